#pragma once

#include <array>
#include <memory>

#include "map/editor/map_editor.h"

class TMap;
class TMapBuyButton;
class TMapBuyWindow;
class TMapObject;
class TUIImage;
class TUILightButton;
class TUIText;

/// The screen between levels: the current profile's city map with the four buy slots of the
/// current map chapter, the progress panel at the top, the Play panel at the bottom right,
/// two scroll arrows at the canvas edges and the buy window. The player scrolls, buys map
/// objects chapter by chapter and presses Play for the next level. A purchase takes the
/// money, builds the object, slides the interface aside until the object's end, and is saved
/// at once.
class TMapScreen : public TMapEditor {
 public:
  std::shared_ptr<TMapBuyWindow> BuyWindow;
  std::shared_ptr<TMap> Map;
  std::shared_ptr<TUIImage> PlayPanel;
  std::shared_ptr<TUILightButton> ButtonPlay;
  std::array<std::shared_ptr<TMapBuyButton>, 4> ButtonMap{};
  std::shared_ptr<TAppObj> UpperPanel;
  std::shared_ptr<TUILightButton> MoveLeft;
  std::shared_ptr<TUILightButton> MoveRight;
  std::shared_ptr<TUIText> ProgressText;
  std::shared_ptr<TUIImage> ProgressBarBack;
  std::shared_ptr<TUIImage> ProgressBar;
  std::shared_ptr<TUIImage> ProgressPanel;
  /// The object id of slot j in chapter c.
  std::array<std::array<int, 4>, 8> BuyQueue{};
  float ProgressPer = 0;
  float dProgressPer = 0;
  int ThereWillBeDialog = 0;
  /// The object of the latest purchase: only its end clears `ThereWillBeDialog` when that end
  /// starts no dialog.
  std::weak_ptr<TMapObject> BoughtObject;
  int CheckNextChapterDialog = 0;
  int CheckTimeWait = 0;

  void OnDraw() override;
  void OnUpdate() override;
  void OnSetup() override;
  void OnPrepare() override;
  void OnLeave() override;
  void Interface() override;

  virtual void SetupBuyWindow();
  virtual void SetupUI();
  virtual void SetupMap();
  virtual void SetupBuyButtonsObjects();
  virtual void SetupMapEffects();
  virtual void DrawMap();
  virtual void DrawBuyButtons();
  virtual void UpdateScroll();
  virtual void UpdateBuyButtons();
  virtual void UpdateMapInfo();
  virtual void PrepareUI();
  virtual void PrepareMap();
  virtual void PrepareBuyButtons();
  virtual void PrepareFinish();
  virtual void HideUI();
  virtual void ShowUI();
  virtual void BuyWindowShow(const std::shared_ptr<TMapObject>& object,
                             const std::shared_ptr<TMapBuyButton>& slot);
  virtual int isButtonLocked(const TMapBuyButton& slot);
  virtual void Buy(const std::shared_ptr<TMapObject>& object);
  virtual void BuyButtonsCheckShow();
  virtual void IncProgress();
  virtual void FinishObjectHiding(const std::shared_ptr<TMapObject>& object);
  virtual int isSomethingBuildNow();
  virtual int isButtonObjectDone(int i);
  virtual int is3BuildingsBuild();

 private:
  void SetProgressCaption();
};

/// The map screen, made once at start-up.
inline std::shared_ptr<TMapScreen> MapScreen;

/// Makes the map screen as screen 4, "MapScreen", registered with the controller.
std::shared_ptr<TMapScreen> CreateMapScreen();

/// Starts the raid scene of the bought object that waits for one; the buy window runs it
/// once it has faded out.
void StartWarSceneAfterBuy();
