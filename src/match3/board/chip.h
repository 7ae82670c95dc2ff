#pragma once

#include <array>
#include <memory>

#include "platform/core/string.h"

class TFlyOutAndFlyInChip;
class TM3ChipData;
class TM3ChipFantom;
class TM3FlyingChip;
class TM3Game;
class TM3Level;
class TM3Pair;
class TM3Tile;
struct TM3AnimData;
struct TM3Img;

/// The debug names of the chip states, indexed by state.
extern const std::array<const char*, 7> ChipStateNames;

/// One chip on the board: a piece of a chip kind held by a tile. The chip owns its motion and
/// life: it falls straight or sideways into the tile it has already been given, hops when it
/// lands, waits before it is destroyed, plays its destroy animation, changes smoothly into
/// another kind, heats up and drops off the board, plays its kind's image animation and swings
/// while its tile is picked. The board decides where it goes; each frame the board's chip pass
/// calls `update`, which reports the end of a fall step. A chip may leave its tile during its
/// own calls, so callers hold a reference to it for the call.
class TM3Chip : public std::enable_shared_from_this<TM3Chip> {
 public:
  /// The glow image of the heat overlay and the fantoms, loaded by the level screen.
  static std::shared_ptr<TM3Img> ChipLight;
  /// The last eased value of a destroy step (shared scratch).
  static float pomCounter;

  /// The values of `state`, in the numbers that the debug table names.
  enum : int {
    kNothing = 0,
    kFall = 1,
    kFallLeft = 2,
    kFallRight = 3,
    kWaitForDestroy = 4,
    kDestroy = 5,
    kLand = 6,
  };
  /// The values of `destroyType`: how a chip goes when it is destroyed.
  enum : int {
    kDestroyBasic = 0,
    kDestroyCrossFire = 1,
    kDestroyBomb = 2,
    kDestroyBurn = 5,
    kDestroyHeat = 6,
  };

  virtual ~TM3Chip() = default;

  TM3Game* myM3Game = nullptr;
  std::weak_ptr<TM3Level> myM3Level;
  std::weak_ptr<TM3Tile> myTile;
  TM3FlyingChip* myM3FlyingChip = nullptr;
  /// Set while a fly-out-and-fly-in flight has the chip, which meanwhile neither updates nor
  /// draws; the engine never looks into the flight itself.
  const TFlyOutAndFlyInChip* myFlyOut = nullptr;
  std::weak_ptr<TM3ChipFantom> myFantom;
  TM3ChipData* cd = nullptr;
  std::weak_ptr<TM3Pair> _pair;
  TM3ChipData* NextCD = nullptr;
  const TM3AnimData* actAnim = nullptr;
  int actAnimTime = 0;
  int animFrame = 0;
  int actFrame = 0;
  bool actAnimLoop = false;
  int state = kNothing;
  float statePer = 0;
  float dStatePer = 0;
  float statePerSpeed = 0;
  float rot = 0;
  float scale = 1;
  float dScale = 1;
  float alpha = 1;
  float dAlpha = 1;
  float lightAlpha = 0;
  float ChangePer = 0;
  float actDrawX = 0;
  float actDrawY = 0;
  float adx = 0;
  float ady = 0;
  float landVY = 0;
  float oAdx = 0;
  float oAdy = 0;
  float dOadx = 0;
  float dOady = 0;
  float Heat = 0;
  float dHeat = 0;
  int waitTime = 0;
  int partTime = 0;
  int destroyType = kDestroyBasic;
  float actFallSpeed = 0;
  int MyPower = 0;
  int CrossInterwal = 0;
  float pickedPer = 0.5f;
  float dPickedPer = 0.5f;

  std::shared_ptr<TM3Tile> Tile() const { return myTile.lock(); }
  bool HasPair() const { return !_pair.expired(); }
  /// The chip still belongs to its tile (it has not been taken off the board).
  bool IsOnItsTile() const;

  virtual void Free();

  // Drawing (chip_draw.cpp).
  virtual float CountMyRot() const { return rot; }
  virtual float CountMyScale() const { return scale; }
  virtual float CountMyAlpha() const { return alpha; }
  virtual float CountMyLightAlpha() const { return lightAlpha; }
  virtual void CountDrawPosition();
  virtual void drawInChain();
  virtual void drawInGroup();
  virtual void _drawDebug();
  virtual void DrawHeat();
  virtual void draw();

  virtual bool isFree() const;
  virtual bool isDestroyed() const { return state == kWaitForDestroy || state == kDestroy; }
  virtual bool isFalling() const { return state >= kFall && state <= kFallRight; }
  virtual bool isMoving() const { return isFalling(); }
  virtual bool isDoingNothing() const { return state == kNothing; }

  virtual void DestroyAsPowerUp();
  virtual void Destroy_Update_Basic();
  virtual void Destroy_Update_CrossFire();
  virtual void Destroy_Update_Bomb() {}
  virtual void Destroy_Update_Burn() {}
  virtual void Destroy_Update_With_Heat();

  virtual void _Update_STATE_Destroy_PowerUp();
  virtual int _update_STATE_WaitForDestroy();
  virtual int _update_STATE_Destroy();
  virtual int _update_STATE_Fall();
  virtual int _update_STATE_Fall_Left();
  virtual int _update_STATE_Fall_Right();
  virtual int _update_STATE_Land();
  virtual int _updateState();
  virtual void _updateStatePer();
  virtual void _updatePicked();
  virtual void _updateAlpha();
  virtual void _updateScale();
  virtual void _updateAnim();
  virtual void _updateOverAdd();
  virtual void _updateHeat();
  virtual void _updateChange();
  /// One frame of the chip; 1 on the frame in which a straight or side fall step ended.
  virtual int update();
  virtual void UpdateSpecialOver_Hammer();
  virtual void UpdateSpecialOver_Potion();
  virtual void UpdateSpecialOver_Book();

  virtual void SetChipData(TM3ChipData* data) { cd = data; }
  virtual void SetState(int s) { state = s; }

  virtual void PlayAnim(int id, bool loop);
  virtual void StopFall();
  virtual void Fall();
  virtual void FallRight();
  virtual void FallLeft();
  virtual void StartDestroy();
  virtual void DestroyNow();
  virtual void Destroy(int delay, int type);
  virtual void DestroyByFall();
  virtual void DestroyStart_MainGame();
  virtual void HeatUp() { dHeat = 1; }
  virtual void ChangeInto(TM3ChipData* data);
  virtual void ChangeInto_NOW(TM3ChipData* data) { cd = data; }
  virtual void FlyOutAndFlyIn(TM3ChipData* data, int delay);

 private:
  void FallInto(int state, int dr, int dc);
  /// The tools whose aim makes the chips under it throw sparks.
  enum class HoverTool { Hammer, Potion, Book };
  void EmitHoverSparks(int count, HoverTool tool);
};

/// A chip class for the board power-ups; nothing creates one, since power-ups are ordinary
/// chips of the kinds above 100.
class TPowerUpChip : public TM3Chip {};
