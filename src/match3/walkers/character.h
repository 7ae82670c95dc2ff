#pragma once

#include <array>
#include <memory>

#include <vector>

#include "platform/core/string.h"

class TM3CharAnim;
class TM3CharacterData;
class TM3Game;
class TM3Level;
class TM3Tile;
struct TM3Img;

/// A walker: a figure standing on a board tile. The player's walker walks the level's route one
/// tile per step whenever the next tile is free; the others stand where the level put them. It
/// carries role-playing values that nothing uses beyond setting them. A walker without a type
/// (the game loads no walker catalogue) stays invisible and still.
class TM3Character : public std::enable_shared_from_this<TM3Character> {
 public:
  virtual ~TM3Character() = default;

  int id = 0;
  TM3Game* myM3Game = nullptr;
  TM3Level* myM3Level = nullptr;
  TM3CharacterData* cd = nullptr;
  TM3CharAnim* actAnim = nullptr;
  float actAnimPer = 0;
  int actAnimFrame = 0;
  int actFrame = 0;
  int actDir = 0;
  int state = 4;
  int moveTime = 0;
  float movePer = 0;
  std::array<int, 4> cechy{};
  int hp = 0;
  int maxHp = 1;
  int mana = 0;
  int maxMana = 1;
  int ActMoves = 0;
  int r = 0;
  int c = 0;
  std::weak_ptr<TM3Tile> myTile;
  float actDrawX = 0;
  float actDrawY = 0;
  float scale = 1;
  float alpha = 1;
  float adx = 0;
  float ady = 0;
  bool isPlayer = false;
  bool isMoving = false;

  void GetStandardAnim();
  std::shared_ptr<TM3Img> GetActFrame() const;
  float GetHpPer() const;
  float GetManaPer() const;
  float CountMyScale() const { return scale; }
  float CountMyAlpha() const { return alpha; }
  float CountAtLevelPosX() const;
  float CountAtLevelPosY() const;
  bool CountDrawPosition();
  void CountDirection();
  void CountMovePer();
  void CountAnimFrameByPer(float per);
  void CountStats();
  int CountAtackPower() const { return cechy[0]; }
  int CountHealAddPower() const { return 1; }
  int CountGoldAddPower() const { return 1; }
  int CountMagicAddPower() const { return 1; }
  int CountMoveAddPower() const { return 1; }
  void ResetMoves() { ActMoves = cechy[1]; }
  void draw();
  void _updateAnim();
  void _updateMove();
  void _update_STATE_Up() { StepUpdate(0); }
  void _update_STATE_Down() { StepUpdate(2); }
  void _update_STATE_Left() { StepUpdate(1); }
  void _update_STATE_Right() { StepUpdate(3); }
  void _updateState();
  void update();
  void SetMaxHP(int v) { maxHp = v; }
  void SetHp(int v) { hp = v; }
  void SetC(const std::vector<int>& values);
  void SetAnim(const String& name);
  void SetData(int newHp, int newMaxHp, const std::vector<int>& values);
  void Move(int dir);
  void Hit(int n);
  void Heal(int n);
  void RiseMana(int n);

 private:
  void StepUpdate(int dir);
};

/// A new walker of the type with that id; a missing type is reported in a message box.
std::shared_ptr<TM3Character> CreateM3Character(TM3Game* game, int typeId, int id);
void SetCharacterHp(TM3Character& walker, int value);
void SetCharacterMaxHp(TM3Character& walker, int value);
