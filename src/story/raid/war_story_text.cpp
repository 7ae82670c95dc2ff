/*
 * Makes raid captions and controls their voices: the factory only stores the voice name, so
 * InitChat has to run before PlayChat for a sound to be heard, and while Chat is null playing and
 * hiding do nothing.
 */
#include "story/raid/war_story_text.h"

#include "app/sound/global_snd.h"
#include "framework/core/data_folder.h"
#include "platform/system/files.h"

void TWarStoryText::InitChat() {
  const String path = bDir + "sfx/Story/" + ChatUrl;
  // An absent voice name leaves the bare folder, so only a file counts.
  if (FileType(path) != FileKind::File) return;
  Chat = LoadAppSound(path, 0, 0);
  if (Chat) Chat->name = ChatUrl;
}

void TWarStoryText::PlayChat() {
  if (Chat) Chat->Play(1, 1, 0.05f);
}

void TWarStoryText::HideText() {
  if (Chat) Chat->Hide(0.05f);
}

TWarStoryTextPtr CreateWarStoryText(const String& text, int time, const String& voice) {
  auto caption = std::make_shared<TWarStoryText>();
  caption->txt = text;
  caption->Time = time;
  caption->ChatUrl = voice;
  return caption;
}
