/*
 * Checks what image widgets and light buttons actually draw, by reading the calls kept by the
 * fixture's recorder. A widget takes its size and hit area from its picture, while SetRect alters
 * only the part drawn. Drawn runs one calculate and draw of a node and returns its calls of one
 * kind, so a test can change a property and call it again to see the effect. The light button adds
 * a second, additive image over the first.
 */
#include "app/widgets/ui_image.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/scene/scene_fixture.h"
#include "app/widgets/ui_light_button.h"
#include "platform/graphics/draw.h"

namespace {

class ImageWidgets : public SceneFixture {
 protected:
  TImagePtr picture = CreateImage(100, 40);
  // The images drawn by one draw of the node.
  std::vector<TDrawCall> Drawn(TAppObj& node, TDrawCall::Kind kind = TDrawCall::Kind::Image) {
    // The node's position has to be worked out before it draws, and the record is cleared after
    // that so that it holds this draw alone.
    node.Calculate();
    Recorder().ClearCalls();
    node.Draw();
    std::vector<TDrawCall> out;
    for (const auto& call : Recorder().Calls()) {
      if (call.kind == kind) out.push_back(call);
    }
    return out;
  }
};

}  // namespace

TEST_F(ImageWidgets, AnEmptyWidgetGetsItsSizeAndAWholeImageDrawFromSetImage) {
  auto widget = CreateUIImage(kEmptyImage, 10, 20, nullptr);
  EXPECT_EQ(widget->w, 0);
  EXPECT_EQ(widget->obj, nullptr);
  EXPECT_TRUE(Drawn(*widget).empty());
  EXPECT_FLOAT_EQ(widget->StandardX, 10);
  widget->SetImage(picture);
  EXPECT_EQ(widget->w, 100);
  EXPECT_EQ(widget->h, 40);
  const auto calls = Drawn(*widget);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].x, 10);
  EXPECT_FLOAT_EQ(calls[0].width, 100);
  // The marker is case-sensitive: in small letters it is a path, here of no file.
  auto path = CreateUIImage("[empty]", 0, 0, nullptr);
  EXPECT_EQ(path->obj, nullptr);
  EXPECT_EQ(path->w, 0);
  EXPECT_FALSE(path->isAvailableForClicking);
}

TEST_F(ImageWidgets, ARectangleDrawsPartOfThePictureWhileTheHitAreaStays) {
  auto widget = CreateUIImage(picture, 0, 0, nullptr);
  // The first two arguments are the size drawn, 50 by 40 here, while w stays at the picture's 100.
  widget->SetRect(50, 40, 0, 0, 50, 40);
  EXPECT_EQ(widget->w, 100);
  auto calls = Drawn(*widget);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].width, 50);
  widget->SetRect(100, 20, 0, 0, 100, 40);  // width equal, height not: still a part
  calls = Drawn(*widget);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].height, 20);
}

TEST_F(ImageWidgets, DrawnOutsideOnlyByItsOwnerAndWithoutTheSpecialFunction) {
  auto widget = CreateUIImage(picture, 0, 0, nullptr);
  int specials = 0;
  widget->SetSpecialDrawFunction([&] { ++specials; });
  EXPECT_EQ(Drawn(*widget).size(), 1u);
  EXPECT_EQ(specials, 1);
  // With the flag set, the normal draw does nothing at all, and the special function is skipped
  // too. The owner calls OnDrawOutside, which draws the picture once without running the function,
  // so the count stays at 1.
  widget->isToBeDrawAtOutside = true;
  EXPECT_TRUE(Drawn(*widget).empty());
  Recorder().ClearCalls();
  widget->OnDrawOutside();
  EXPECT_EQ(Recorder().Calls().size(), 1u);
  EXPECT_EQ(specials, 1);
}

TEST_F(ImageWidgets, WithoutAPictureTheDrawLeavesTheNeutralState) {
  auto widget = CreateUIImage(kEmptyImage, 0, 0, nullptr);
  widget->SetRGB(10, 20, 30);
  widget->SetS(2, 2);
  widget->Calculate();
  // The colour and scale set above must not be left in the shared drawing state, even when there
  // is no picture to draw, or they would affect whatever is drawn next.
  widget->OnDraw();
  int r = 0, g = 0, b = 0;
  GetColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(b, 255);
  float sx = 0, sy = 0;
  GetScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 1);
}

TEST_F(ImageWidgets, TheLightButtonsGlowIsAnAdditiveCopyScaledByAlphaAndPower) {
  auto button = CreateUILightButton(picture, 5, 5, nullptr, 0.5f);
  EXPECT_TRUE(button->isAvailableForClicking);
  EXPECT_EQ(button->w, 100);
  button->SetA(0.5f);
  button->o = 1;
  const auto calls = Drawn(*button);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].state.blend, Blend::Alpha);
  EXPECT_FLOAT_EQ(calls[0].state.alpha, 0.5f);
  EXPECT_EQ(calls[1].state.blend, Blend::Light);
  // The button's alpha 0.5 times the glow level o of 1 times the power 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(calls[1].state.alpha, 0.25f);
  button->o = 0;
  // At a glow level of 0 the second image is not drawn at all, rather than drawn fully
  // transparent.
  EXPECT_EQ(Drawn(*button).size(), 1u);
  auto bare = CreateUILightButton(kEmptyImage, 0, 0, nullptr, 0.5f);
  EXPECT_EQ(bare->w, 0);
  EXPECT_TRUE(Drawn(*bare).empty());
}
