#pragma once

#include <memory>

#include "app/scene/pop_up.h"
#include "app/text/text_styles.h"

class TChar;
class TParticlePackage;
class TUIImage;
class TUILightButton;
class TUIText;

/// One figure of the summary window.
class TGoldCounter {
 public:
  std::shared_ptr<TUIText> Value;
  virtual ~TGoldCounter() = default;
  virtual void SetValue(const String& text);
};

std::shared_ptr<TGoldCounter> CreateGoldCounter(const TTextStyle& style, int x, int y,
                                                TAppObj* parent);

/// The window that ends every won level: it drops from the top into the centre, shows one to
/// three stars spinning in one after another over rising glows along the lower edge, fades in
/// the level's time, score and coins and the player's new coin total, and adds the coins and
/// the score to the player. Its OK slides it back out at the top, and then the campaign moves
/// on. It does its own slides and never locks itself.
class TSummary : public TPopUp {
 public:
  /// Tunables that nothing reads.
  static inline float ScoreToGoldRatio = 0.1f;
  static inline float TimeToGoldRatio = 0.1f;

  TSummary();

  std::shared_ptr<TParticlePackage> Package;
  /// The speaker of character 10, made at setup; the window runs none of its operations.
  std::shared_ptr<TChar> Char;
  std::shared_ptr<TAppObj> CenterPoint;
  std::shared_ptr<TUIImage> Panel;
  std::shared_ptr<TUILightButton> ButtonOk;
  /// 0 sliding in, 1 waiting for OK, 2 sliding out.
  int state = 0;
  float Per = 0;
  std::shared_ptr<TAppObj> TimedMode;
  std::shared_ptr<TGoldCounter> TimedScore;
  std::shared_ptr<TGoldCounter> TimedTime;
  std::shared_ptr<TGoldCounter> TimedGold;
  std::shared_ptr<TGoldCounter> TimedTotal;
  float ShowAlpha = 0;
  float dShowAlpha = 0;
  int DataTime = 0;

  void OnDrawEnd() override;
  void OnUpdate() override;
  void OnSetup() override;
  void Interface() override;
  void OnShow() override;
  virtual void SetupTimed();
  virtual void Update_Begin();
  virtual void Update_End();
  virtual void UpdateData();
  virtual void PrepareState();
  virtual void PrepareStars();
  virtual void PrepareEffect();
  virtual void PrepareStats();
  virtual void GoHide();
};

inline std::shared_ptr<TSummary> LevelSummary;

/// Makes the window as window 106 "LevelSummary".
std::shared_ptr<TSummary> CreateSummaryPopUp();
