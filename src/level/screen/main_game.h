#pragma once

#include <array>
#include <memory>

#include "frontend/profile/profile.h"
#include "level/screen/main_game_settings.h"
#include "match3/host/m3_game_effects.h"
#include "match3/host/m3_host.h"
#include "platform/core/list.h"
#include "platform/graphics/image.h"

class TBackground;
class TLightningBolt;
class TM3Chip;
class TM3ChipData;
class TM3Drop;
class TM3Game;
class TM3Level;
class TM3Tile;
class TParticlePackage;
class TPowerUpObj;
class TSwapHint;
class TUIImage;
class TUILightButton;
class TUIStar;
class TUIText;

/// The level screen: the one screen that hosts a level of the board game and surrounds it
/// with the panels, the counters, the time line, six power-up buttons, particles, bolts,
/// flights, captions and the tutorial tip. The board game, the particle packages and every
/// picture are made once when the screen is set up; each level is handed over with `SetData`
/// and the screen is prepared at every entry. A level runs from its tile fly-in (state 1)
/// through play (state 0, with the power-up modes inside it) to the win (2) or the loss on
/// time (3), which end in the summary or the lost-level window. The screen is also the board's
/// host: it keeps the score and the coins, takes the cleared chips to its buttons and carries
/// the board's flights.
class TMainGame : public MainGameSettings, public TM3Host {
 public:
  TMainGame();
  ~TMainGame() override;

  std::unique_ptr<TM3Game> Game;
  std::shared_ptr<TM3Level> Level;
  std::shared_ptr<TBackground> Background;
  std::array<String, TProfile::kBackgrounds> BackgroundUrls;
  TImagePtr PistolImage;
  std::shared_ptr<TUIImage> UpperPanel;
  std::shared_ptr<TUIImage> LeftPanel;
  std::shared_ptr<TUIImage> TimePanel;
  std::shared_ptr<TUIImage> LifePanel;
  std::shared_ptr<TUIImage> LowerPanel;
  std::array<std::shared_ptr<TPowerUpObj>, 6> PowerUp;
  std::shared_ptr<TUIImage> TimeLine;
  std::shared_ptr<TUIImage> LifeLine;
  std::array<std::shared_ptr<TUIStar>, 3> Star;
  std::shared_ptr<TUILightButton> MenuButton;
  std::shared_ptr<TUIText> LevelText;
  /// Never made.
  std::shared_ptr<TUIText> StageText;
  std::shared_ptr<TUIText> ScoreText;
  std::shared_ptr<TUIText> GoldText;
  std::shared_ptr<TParticlePackage> MainPackage;
  std::shared_ptr<TParticlePackage> SecondPackage;
  std::shared_ptr<TParticlePackage> TimeLinePackage;
  TList<TM3Drop> Drops;
  TList<TLightningBolt> Lightnings;
  TList<TLightningBolt> LightningsAtEnd;
  /// The values of `State`.
  enum : int {
    kStateNormal = 0,
    kStateBegin = 1,
    kStateWin = 2,
    kStateLose = 3,
    kStateNoMoreMoves = 4,
    kStateNoMoreMovesLose = 5,
  };
  /// The values of `Mode`: the aim of power-up i is mode i + 1, and 4 is never used.
  enum : int {
    kModePlay = 0,
    kModeHammer = 1,
    kModePotion = 2,
    kModeAmulet = 3,
    kModeShuffle = 5,
    kModeBook = 6,
    kModeHammerSlam = 7,
  };
  int State = kStateNormal;
  int Mode = kModePlay;
  /// The border frame's alpha (`FrameA` is the host's reading of it).
  float FrameA_ = 1;
  float dFrameA = 0;
  float HammerPer = 0;
  /// The cursor of mode m at m − 1; only 0, 1 and 5 are filled.
  std::array<TImagePtr, 6> Cursor;
  int LastLoadedBG = 0;
  float CurrHitPoints = 0;
  int HintTime = 0;
  std::shared_ptr<TSwapHint> CurrHint;
  int NoMoreMovesTime = 0;
  int NextLightTime = 0;
  float TimeLineCurrPer = 0;
  std::shared_ptr<TM3Tile> HammerSlamTile;
  /// "Bylo" is "there was": the slam's hit has landed.
  bool ByloHammerSlam = false;
  int TimeLinePart = 0;
  int NextSecond = 0;
  int CurAdX = 70;
  int curAdY = 0;

  // Screen hooks.
  void OnDrawEnd() override;
  void OnDraw() override;
  void OnUpdate() override;
  void OnSetup() override;
  void OnPrepare() override;
  void OnLeave() override;
  void Interface() override;

  // Set-up (main_game_setup.cpp).
  virtual void SetupM3Game();
  virtual void SetupUI();
  /// Fills `BackgroundUrls` with `BackgroundUrl` of each index.
  virtual void SetupBGUrls();
  /// The folder of the background with that index (from 0): "gfx/Backgrounds/Background-1"
  /// onwards, of the data folder. The dialog-show window builds its backgrounds from it too.
  static String BackgroundUrl(int index);
  virtual void SetupPowerUps();
  virtual void SetupEffects();
  static void Func_DrawTimeLine();
  static void Func_DrawLifeLine();

  // Power-ups and modes (main_game_modes.cpp).
  /// "Amuleth" is "amulet", as everywhere in these names; it does nothing.
  virtual void UsePowerUp_Amuleth() {}
  virtual void UsePowerUp_Shield();
  /// "Cristal" is "crystal".
  virtual void UsePowerUp_Cristal();
  virtual void UsePowerUp(int i);
  virtual void AddPowerUpCollect(int i);
  virtual void ReverseMode();
  virtual void ReversePowerUpNow(int i);
  virtual void RevealPowerUp(int i);
  TPowerUpObj* isChipToBeCollected(const TM3ChipData& cd) override;
  virtual void UpdateMode();
  virtual void Update_MODE_Amuleth();
  virtual void Update_MODE_Hammer_Slam();
  virtual void Update_MODE_Hammer();
  virtual void Update_MODE_Potion();
  virtual void Update_MODE_Shuffle();
  /// The book's aim: a bomb on the hovered tile or, while `LastPowerUpIsBomb` is 0, every chip
  /// of the hovered kind.
  virtual void Update_MODE_DeletePicked();
  virtual void DrawCursor();
  /// Lands the hammer's hit once per slam.
  void LandHammerHit();
  /// A tool being aimed goes back on a right click, which flies it home, or on a click on its
  /// own button; true when the aim has ended so.
  bool CancelAim();
  /// The book's other form, on the hovered tile.
  void Update_MODE_DeleteKind(TM3Tile& tile);
  /// The book is used: play goes on and its charge is spent.
  void SpendBook();

  // States, timers and scoring (main_game_states.cpp).
  void AddScore(int x, int y, int points) override;
  virtual void AddCash();
  virtual int GetStars();
  virtual String GetTotalTimeString();
  virtual void ShowReds(int duration);
  virtual void ShowLights();
  virtual void ShowHint();
  virtual void HideHint();
  virtual void SetData(const std::shared_ptr<TM3Level>& level);
  virtual void SetState(int state) { State = state; }
  virtual void SetMode(int mode) { Mode = mode; }
  virtual int isStateGameNormal() { return State == kStateNormal ? 1 : 0; }
  virtual int isNeedToLoadBackground();
  virtual void UpdateTimeLineParticles(float h);
  virtual void UpdateLifeLineParticles(float h);
  virtual void UpdateTime();
  virtual void UpdateHint();
  virtual void UpdateState_NORMAL();
  virtual void UpdateState_BEGIN();
  virtual void UpdateState_WIN();
  virtual void UpdateState_LOSE();
  virtual void UpdateState_NO_MORE_MOVES();
  virtual void UpdateState_NO_MORE_MOVES_LOSE();
  virtual void UpdateFrame();
  virtual void GoMenu();
  virtual void CheatWin();
  virtual void WIN();
  virtual void LOSE();
  virtual void LOSE_MONSTER();
  virtual void LOSE_NO_MORE_MOVES();
  virtual void Shuffle();
  virtual void NoMoreMoves();
  virtual void HitPlayer(int points);

  // Entry and exit flights (main_game_flights.cpp).
  virtual void Begin_One();
  virtual void Begin_Two();
  virtual void Begin_Three();
  virtual void Begin_Four();
  virtual void Begin_Five();
  virtual void Win_One();
  virtual void Win_Two();
  virtual void Win_Three();
  /// The loss fly-off of every cell.
  virtual void LoseFlyOff();

  // Preparation (main_game_prepare.cpp).
  virtual void PrepareBackground();
  virtual void PrepareClearings();
  virtual void PrepareBegin();
  virtual void PrepareGame();
  virtual void PrepareStars();
  virtual void PrepareHint();
  virtual void PreparePowerUps();

  // Drawing (main_game_draw.cpp).
  virtual void DrawM3Game();
  virtual void DrawPowerUps();
  virtual void DrawLightnings();
  virtual void DrawLightnigsAtEnd();  // "Lightnings"

  // The board's host.
  void CreateFlyCollectChip(const TM3ChipData& cd, TPowerUpObj& button, int x, int y) override;
  void CreateFlyingCash(int x, int y) override;
  void CreateFlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>& chip, TM3ChipData* nextCd, int x,
                                int y, int delay, int life) override;
  TList<TM3Drop>& DropsList() override { return Drops; }
  void HideCurrHint() override { HideHint(); }
  float FrameA() override { return FrameA_; }
  TM3Effects& Effects() override;

 private:
  std::unique_ptr<TM3GameEffects> effects_;
};

/// The level screen, made at start.
inline std::shared_ptr<TMainGame> MainGame;

/// A new level screen, initialised as screen 1 "MainGame" and registered.
std::shared_ptr<TMainGame> CreateMainGameScreen();
