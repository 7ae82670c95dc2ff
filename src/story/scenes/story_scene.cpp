/*
 * Advances a story scene's two progress values, Per for its layers and DonePer for its end, and
 * starts its voice once when the scene is fully opaque.
 */
#include "story/scenes/story_scene.h"

#include "app/sound/global_snd.h"
#include "framework/core/data_folder.h"
#include "framework/values/timing.h"
#include "platform/system/files.h"
#include "story/scenes/story_settings.h"

void TStoryScene::OnFree() {
  if (Chat) Chat->Free();
  Chat = nullptr;
}

void TStoryScene::OnUpdate() {
  Per = MoveTowards(Per, 1, StepPerFrame(LifeTime, 60), -1);
  DonePer = AdvanceDonePer(DonePer, LifeTime);
  // Does nothing when the voice was read ahead or the scene has none.
  if (Showed() && byloShowed == 0) LoadChat();
  if (Chat && Showed() && byloShowed == 0) {
    Chat->Play(1, -1, 0.05f);
    byloShowed = 1;
  }
  if (Per > 1) Per = 1;
  // Done compares with exactly 1, so an overshoot has to be cut back.
  if (DonePer > 1) DonePer = 1;
}

void TStoryScene::InitChat(const String& name) {
  const String path = bDir + "sfx/Story/" + name + ".ogg";
  ChatPath = FileType(path) == FileKind::File ? path : String();
}

void TStoryScene::LoadChat() {
  if (Chat || ChatPath.IsEmpty()) return;
  Chat = LoadAppSound(ChatPath, 0, 0);
  // Clearing the path means a voice that failed to load is not tried again.
  ChatPath = String();
}

bool TStoryScene::Showed() {
  return GetA() == 1;
}
