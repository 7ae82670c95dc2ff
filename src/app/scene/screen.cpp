#include "app/scene/screen.h"

#include "app/motion/orvel_pop_up.h"
#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/system/graphics_mode.h"
#include "app/system/language.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/formats/block_file.h"
#include "framework/formats/txt_file.h"
#include "platform/core/console.h"
#include "platform/graphics/image.h"
#include "platform/input/input.h"
#include "platform/system/files.h"

TScreen::TScreen() = default;
TScreen::~TScreen() = default;

void TScreen::Init(int id, const String& name, bool registerIt) {
  Id = id;
  Name = name;
  if (registerIt) Control::AddScreen(std::static_pointer_cast<TScreen>(shared_from_this()));
  OnInit();
}

void TScreen::SetupTexts() {
  if (Name.IsEmpty()) return;
  const String path = bDir + "Local/" + Lang + "/txt/" + Name + ".txt";
  if (FileType(path) != FileKind::File) {
    TxtFile = CreateEmptyTextFile();
  } else {
    TxtFile = LoadTxtFile(path);
  }
}

void TScreen::SetupObjects() {
  if (Name.IsEmpty()) return;
  const String path = bDir + "Local/" + Lang + "/Data/" + Name + "/Objects.txt";
  if (FileType(path) != FileKind::File) return;
  // Children made by code before set-up stay under the loaded ones, in their order.
  const auto kept = Objects.ToVector();
  Objects.Clear();
  const auto root = LoadBlockFile(path);
  LoadSubObjects(root);
  // (Reverse iterators: the clang build's standard library has no ranges.)
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto object = kept.rbegin(); object != kept.rend(); ++object) Objects.AddFirst(*object);
}

void TScreen::Setup() {
  const bool loader = IsLoader();
  // The pictures a screen loads as it is set up are its own, released while other screens
  // show; a window's stay until it is drawn over a screen, so that it opens without a wait.
  const bool window = dynamic_cast<TPopUp*>(this) != nullptr;
  const void* scope = SetImageDrawScope(loader || window ? nullptr : this);
  if (!loader) {
    SetupTexts();
    SetupObjects();
    Calculate();
  }
  OnSetup();
  if (!loader) Calculate();
  SetImageDrawScope(scope);
}

String TScreen::GetTxt(int n) {
  if (!TxtFile) {
    Print("Text File '" + Name + "' not loaded for screen: " + Name);
    return String();
  }
  return ReadTxtData(*TxtFile, n);
}

void TScreen::PreparePopUps() {
  // Hiding takes each window off the stack, so walk a copy.
  for (const auto& popup : ShowedPopUps.ToVector()) popup->Hide();
}

void TScreen::Prepare() {
  PreparePopUps();
  OnPrepare();
}

void TScreen::Leave() {
  if (DontUseLeaveThisTime) {
    DontUseLeaveThisTime = false;
    return;
  }
  OnLeave();
}

void TScreen::Update() {
  UpdatePopUpFade();
  if (!ShowedPopUps.IsEmpty()) {
    UpdatePopUps();
    return;
  }
  TAppObj::Update();
}

void TScreen::UpdatePopUps() {
  // The window may hide itself, or show another, inside its own update.
  const auto top = ShowedPopUps.Last();
  if (top) top->Update();
}

void TScreen::UpdatePopUpFade() {
  if (dynamic_cast<TPopUp*>(this)) return;
  if (ShowedPopUps.IsEmpty()) {
    dPopUpFade = 0;
  } else if (!(ShowedPopUps.Count() == 1 && ShowedPopUps.First()->IsTutorialPopUp())) {
    dPopUpFade = 1;
  }
  StepTowards(PopUpFade, dPopUpFade, TOrvelPopUp::PopUpFadeSpeed);
}

void TScreen::Draw() {
  if (!isEnabled) return;
  TAppObj::Draw();
  DrawPopUps();
}

void TScreen::DrawPopUps() {
  DrawPopUpDarkFade();
  for (const auto& popup : ShowedPopUps) popup->Draw();
}

void TScreen::DrawPopUpDarkFade() {
  if (PopUpFade == 0) return;
  // Wide enough to cover the whole canvas wherever the letterbox puts the origin.
  DrawBlackRect(-200, 0, 2000, 768, PopUpFade * 0.5f);
}

void TScreen::ShowPopUpOnScreen(TPopUp& popup) {
  FlushKeys();
  FlushMouse();
  popup.ClearButtons();
  popup.Screen = this;
  ShowedPopUps.AddLast(std::static_pointer_cast<TPopUp>(popup.shared_from_this()));
}
