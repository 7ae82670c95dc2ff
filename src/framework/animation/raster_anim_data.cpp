/*
 * Turns one animation block into two parallel lists, frame indices and display times, which always
 * grow together. With AnimTime 100, the data "1 2|50 3" gives frames 0, 1, 2 and times 100, 50,
 * 50.
 */
#include "framework/animation/raster_anim_data.h"

#include "framework/text/string_helpers.h"
#include "platform/core/math.h"

void TRasterAnimData::Load(const TBlockFilePtr& node) {
  const std::vector<String> items = ExplodeText(GetBFString(node, "Data", 0), " ", "", "");
  int time = Int(GetBFNumber(node, "AnimTime", 0));
  id = Int(GetBFNumber(node, "id", 0));
  name = GetBFString(node, "Name", 0).Upper();
  // A missing or zero first value leaves both scales as they were, 1 on a new object.
  if (GetBFNumber(node, "Scale", 0) != 0) {
    ScaleX = GetBFNumber(node, "Scale", 0);
    ScaleY = GetBFNumber(node, "Scale", 1);
  }
  Frames.clear();
  TimeStep.clear();
  for (const auto& item : items) {
    // Two spaces in a row, or one at the start, leave an item without a frame number.
    if (item.IsEmpty()) continue;
    const std::vector<String> pieces = SplitTextToArray(item, "|");
    if (pieces.empty()) continue;
    Frames.push_back(pieces[0].ToInt() - 1);
    if (pieces.size() == 2) time = pieces[1].ToInt();
    TimeStep.push_back(time);
  }
}
