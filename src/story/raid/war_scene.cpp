/*
 * Loads a raid scene from its data file and plays it by drawing: Draw first advances the time,
 * then paints the picture. Two progresses run side by side, Per for the picture's movement and
 * DonePer for the moment the scene counts as done.
 */
#include "story/raid/war_scene.h"

#include "framework/core/data_folder.h"
#include "framework/formats/block_file.h"
#include "framework/values/timing.h"
#include "platform/graphics/draw.h"
#include "platform/system/files.h"
#include "platform/system/message_box.h"
#include "story/raid/war_story.h"
#include "story/scenes/story_settings.h"

void TWarScene::Free() {
  if (Chat) Chat->Free();
  OnFree();
}

// WarStory has to be set first; without it the captions get empty texts.
void TWarScene::LoadStoryTexts(const String& path) {
  const auto file = LoadBlockFile(path);
  LifeTime = GetBFInt(file, "LifeTime", 0);
  const auto blocks = GetBlockFilesList(file, "Text");
  for (const auto& block : *blocks) {
    const String text = WarStory ? WarStory->GetTxt(GetBFInt(block, "Line", 0)) : String();
    Texts.AddLast(
        CreateWarStoryText(text, GetBFInt(block, "Delay", 0), GetBFString(block, "Chat", 0)));
  }
  for (const auto& caption : Texts) caption->InitChat();
}

void TWarScene::Update() {
  Per = MoveTowards(Per, 1, StepPerFrame(LifeTime, 60), -1);
  DonePer = AdvanceDonePer(DonePer, LifeTime);
}

void TWarScene::OnDraw() {
  SetRotation(0);
  SetBlend(Blend::Alpha);
  SetColor(255, 255, 255);
  SetAlpha(WarStory ? WarStory->GetA() : 1);
  // Halfway, at Per 0.5, the picture is 1.05 times its size and stands at x 496; at the end it is
  // 1.1 times and at 480.
  SetScale(1 + 0.1f * Per, 1 + 0.1f * Per);
  DrawImage(Back, 512 - 32 * Per, 384);
  SetScale(1, 1);
}

void TWarScene::Draw() {
  // The scene ages with each call, so drawing it twice in a frame would run it at double speed.
  Update();
  OnDraw();
}

void TWarScene::Hide() {
  for (const auto& caption : Texts) caption->HideText();
}

TWarScenePtr CreateWarScene(int n) {
  const String path = bDir + "data/WarStory-" + String::FromInt(n) + ".txt";
  if (FileType(path) != FileKind::File) Notify("No war story file \"" + path + "\" found!");
  auto scene = std::make_shared<TWarScene>();
  scene->LoadStoryTexts(path);
  SetMaskColor(255, 0, 255);
  scene->Back = LoadImage(bDir + "gfx/story/Raid" + String::FromInt(n) + ".jpg");
  // OnDraw places the picture by its centre, so that it grows evenly to all sides.
  MidHandleImage(scene->Back);
  return scene;
}
