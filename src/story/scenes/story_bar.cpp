#include "story/scenes/story_bar.h"

#include "app/system/language.h"
#include "framework/core/data_folder.h"

TStoryBar CreateStoryBar(TAppObj* parent) {
  TStoryBar bar;
  // The layout is 1024 wide and centred: the strip reaches both edges of a 1366-wide screen.
  bar.strip = CreateUIImage(bDir + "gfx/story/bar.png", -171, 648, parent);
  bar.strip->SetS(1366, 1);
  bar.strip->SetA(0.7f);
  bar.skip = CreateUILightButton(bDir + "local/" + Lang + "/gfx/story/storyskipbutton.png", 1071,
                                 710, parent, 0.5f);
  return bar;
}
