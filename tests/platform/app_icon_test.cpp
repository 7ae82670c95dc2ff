#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixmap.h"
#include "support/temp_folder.h"

namespace {

using Sizes = std::vector<std::pair<int, int>>;

/// Notes the size of each icon that a window is given.
class TIconBackend : public TNullDrawBackend {
 public:
  explicit TIconBackend(Sizes& given) : given_(given) {}
  void SetIcon(const TPixmap& icon) override { given_.emplace_back(icon.Width(), icon.Height()); }

 private:
  Sizes& given_;
};

TEST(AppIcon, EveryWindowShowsTheIconFileAndAMissingFileGivesNone) {
  const TempFolder folder;
  ASSERT_TRUE(SavePixmapPNG(TPixmap(16, 8), folder.Path("icon.png")));
  Sizes given;
  UseDrawBackend(std::make_unique<TIconBackend>(given));

  SetAppIcon(folder.Path("missing.png"));
  Graphics(320, 200, false);
  EXPECT_TRUE(given.empty());
  // The open window takes it at once, and the full screen's new window again.
  SetAppIcon(folder.Path("icon.png"));
  Graphics(320, 200, true);
  EXPECT_EQ(given, (Sizes{{16, 8}, {16, 8}}));
  // A missing file drops the icon: the next window has none.
  SetAppIcon(folder.Path("missing.png"));
  Graphics(320, 200, false);
  EXPECT_EQ(given.size(), 2u);

  EndGraphics();
  UseDrawBackend(nullptr);
}

}  // namespace
