/*
 * Runs small GUI scripts and checks the objects, draw calls and printed text they lead to. Each
 * fixture test writes its script with any pictures or Lua files and loads it through LoadGui. Most
 * then set the mouse with Point, let update work out hover, clicks and blend progress, and have
 * draw turn that state into recorded calls. Order matters: draw shows what the last update left,
 * and the recorder is cleared before each measured draw. The last test needs no GUI and calls the
 * look-copying and blending functions directly.
 */
#include <regex>
#include <vector>

#include "app/scripts/property_steps.h"
#include "platform/core/math.h"
#include "platform/graphics/font.h"
#include "script_fixture.h"

using ScriptRuntime = ScriptFixture;

namespace {

// The test pictures are 40 x 40, so back covers 0 to 40 and front 10 to 50 in both directions. The
// point (20, 20) therefore lies on both. STEPDELTA 0.25 gives front a blend of four updates.
const char* kTwoButtons = R"(
OBJECT back {
  GFX = a.png
  POSITION = "0 0"
}
OBJECT front {
  GFX = a.png
  POSITION = "10 10"
  STEPDELTA = 0.25
  OVER { RGB = "255 0 0" }
  CLICK { RGB = "0 255 0" }
}
)";

}  // namespace

TEST_F(ScriptRuntime, TheLaterObjectUnderThePointerIsOverAndAReleaseClicks) {
  Picture("a.png", 40, 40, 0xFFFFFFFF);
  const auto gui = LoadGui(Write("s.txt", kTwoButtons), 0);
  Point(20, 20, false);
  gui->update();
  EXPECT_EQ(gui->overItem("FRONT"), 1);
  // An object's own over flag tells just that the pointer is on it, so back has it too although
  // front lies on top.
  EXPECT_EQ(gui->GetObject("back")->over, 1);
  const auto front = gui->GetObject("front");
  EXPECT_FLOAT_EQ(front->per, 0.25f);
  // Pressing swaps the OVER look for CLICK. A blend that went on would stand at 0.5 after this
  // second update; it starts again instead and stands at 0.25.
  Point(20, 20, true);
  gui->update();
  EXPECT_EQ(front->holded, 1);
  EXPECT_EQ(front->per, 0.25f);  // a new target look restarts the blend
  EXPECT_EQ(gui->clickedItem("front"), 0);
  Point(20, 20, false);
  gui->update();
  EXPECT_EQ(gui->clickedItem("front"), 1);
  gui->hide();
  Point(500, 500, false);
  gui->update();
  EXPECT_EQ(gui->clickedItem("FRONT"), 1);  // hidden: the last answers stand
  gui->show();
  gui->update();
  EXPECT_EQ(gui->clickedItem("FRONT"), 0);
  EXPECT_EQ(gui->over, nullptr);

  // The two calls together move the centre by 50, from 30 to 80, while x stays at 10. Code that
  // needs the moved place must read cx, not x.
  gui->VectorMe(100, 0, 0.5f);
  gui->VectorMe(100, 0, 0.5f);
  EXPECT_FLOAT_EQ(front->dim->cx, 30 + 50);
  EXPECT_FLOAT_EQ(front->dim->x, 10);
}

TEST_F(ScriptRuntime, DrawsTheLooksAndSkipsLooksWithoutImages) {
  Picture("a.png", 40, 40, 0xFFFFFFFF);
  const auto gui = LoadGui(Write("s.txt", std::string(kTwoButtons) + R"(
OBJECT caption {
  TXT = Hello
  POSITION = "200 200"
  TEXTOUTLINE = "0 0 0"
  OVER { TXT = Hi }
}
)"),
                           0);
  Recorder().ClearCalls();
  gui->draw();
  std::size_t images = 0, texts = 0;
  for (const auto& call : Recorder().Calls()) {
    images += call.kind == TDrawCall::Kind::Image;
    texts += call.kind == TDrawCall::Kind::Text;
  }
  EXPECT_EQ(images, 2u);
  EXPECT_EQ(texts, 5u);  // four outline copies and the text

  // Over the caption its text cross-fades; it has no image, and nothing is handed over.
  const auto caption = gui->GetObject("caption");
  Point(caption->dim->cx, caption->dim->cy, false);
  gui->update();
  Recorder().ClearCalls();
  caption->draw();
  for (const auto& call : Recorder().Calls()) EXPECT_NE(call.kind, TDrawCall::Kind::Image);

  gui->setGuiAlpha(0);
  EXPECT_EQ(caption->alpha, 0);
  EXPECT_EQ(Printed([&] { gui->printObjects(); }),
            "ob.id = BACK\nob.id = FRONT\nob.id = CAPTION\n");
}

TEST_F(ScriptRuntime, AlignedObjectsSitInsideTheTargetTheyArePinnedTo) {
  Picture("box.png", 200, 100, 0xFFFFFFFF);
  Picture("tag.png", 50, 20, 0xFFFFFFFF);
  const auto gui = LoadGui(Write("s.txt", R"(
OBJECT box {
  GFX = box.png
  POSITION = "0 0 999 999"
}
OBJECT left { GFX = tag.png; PINTO = box; ALIGN = left }
OBJECT up { GFX = tag.png; PINTO = BOX; ALIGN = up }
OBJECT down { GFX = tag.png; PINTO = box; ALIGN = down }
OBJECT right { GFX = tag.png; PINTO = box; ALIGN = right; ADDDIM = "5 6" }
OBJECT beside { GFX = tag.png; PINTO = right; POSITION = "1 2" }
OBJECT lost { GFX = tag.png; PINTO = nobody; ALIGN = right }
OBJECT self { GFX = tag.png; PINTO = self; POSITION = "3 4" }
)"),
                           0);
  // The box is 200 x 100 and a tag 50 x 20. Centring gives x = (200 - 50) / 2 = 75 and y = (100 -
  // 20) / 2 = 40; the far edges give 200 - 50 = 150 and 100 - 20 = 80. ADDDIM comes on top, so
  // right ends at 150 + 5 = 155 and 40 + 6 = 46. A target that does not exist leaves the object at
  // 0, 0.
  const struct {
    const char* name;
    float x, y;
  } cases[] = {
      {"left", 0, 40},
      {"up", 75, 0},
      {"down", 75, 80},
      {"right", 155, 46},
      // Pinned without alignment: the target's script position and offset are added, not
      // where its alignment put it.
      {"beside", 6, 8},
      {"lost", 0, 0},
      {"self", 6, 8},  // its own script position, added once more as its target's
  };
  for (const auto& c : cases) {
    const auto object = gui->GetObject(c.name);
    ASSERT_NE(object, nullptr) << c.name;
    EXPECT_EQ(object->dim->x, c.x) << c.name;
    EXPECT_EQ(object->dim->y, c.y) << c.name;
    EXPECT_EQ(object->dim->cx, c.x + 25) << c.name;
  }
  const auto box = gui->GetObject("box");
  EXPECT_EQ(box->dim->w, 200);  // its image, not the script's 999
  box->InitDim();
  EXPECT_EQ(box->dim->w, 200);
}

TEST_F(ScriptRuntime, LeavingWithTheButtonHeldClicksAndAnInactiveObjectShowsItsUnactiveLook) {
  Picture("a.png", 40, 40, 0xFFFFFFFF);
  const auto gui = LoadGui(Write("s.txt", R"(
OBJECT b {
  GFX = a.png
  OVER { RGB = "255 0 0" }
  UNACTIVE { GFX = a.png; RGB = "1 2 3" }
}
)"),
                           0);
  const auto b = gui->GetObject("b");
  Point(20, 20, true);
  gui->update();
  EXPECT_EQ(b->holded, 1);
  mouse->leftPressed = 0;
  mouse->leftHolded = 1;
  mouse->x = 300;
  gui->update();
  // Leaving with the button held counts as a click although the pointer is no longer over the
  // object. The flag lasts one update, so it must be read before the next.
  EXPECT_EQ(b->clicked, 1);
  EXPECT_EQ(b->over, 0);
  gui->update();
  EXPECT_EQ(b->clicked, 0);

  // From here the object is inactive: the pointer is put back on it, yet over stays 0 and actProps
  // holds the UNACTIVE look.
  b->SetState(1, 0);
  Point(20, 20, false);
  gui->update();
  EXPECT_EQ(b->over, 0);
  ASSERT_NE(b->actProps, nullptr);
  EXPECT_EQ(b->actProps->action, 3);
  Recorder().ClearCalls();
  gui->draw();
  int images = 0;
  for (const auto& call : Recorder().Calls()) {
    if (call.kind != TDrawCall::Kind::Image) continue;
    ++images;
    EXPECT_EQ(call.state.red, 1);
    EXPECT_EQ(call.state.blue, 3);
  }
  EXPECT_EQ(images, 1);
  // The lookup by action name does not return the inactive look, though the object has one;
  // actProps does.
  EXPECT_EQ(b->GetPropertiesByActionString("UNACTIVE"), nullptr);
}

TEST_F(ScriptRuntime, ATextShadowIsDrawnBlackAtItsOffsetBeforeTheText) {
  const auto gui = LoadGui(Write("s.txt", R"(
OBJECT caption {
  TXT = Hello
  POSITION = "100 100"
  TEXTSHADOW = "3 2 0.5"
  TEXTRGB = "10 20 30"
}
)"),
                           0);
  Recorder().ClearCalls();
  gui->draw();
  // The order of the calls is the order on screen, so the shadow must come first or it would cover
  // the text.
  std::vector<TDrawCall> texts;
  for (const auto& call : Recorder().Calls()) {
    if (call.kind == TDrawCall::Kind::Text) texts.push_back(call);
  }
  ASSERT_EQ(texts.size(), 2u);
  const auto& shadow = texts[0];
  const auto& text = texts[1];
  EXPECT_EQ(shadow.x, text.x + 3);
  EXPECT_EQ(shadow.y, text.y + 2);
  EXPECT_EQ(shadow.state.red, 0);
  EXPECT_FLOAT_EQ(shadow.state.alpha, 0.5f);
  EXPECT_EQ(text.state.red, 10);
  // Centred on the object's centre, each half a whole pixel.
  const auto caption = gui->GetObject("caption");
  EXPECT_EQ(text.x, caption->dim->cx - static_cast<float>(TextWidth("Hello") / 2));
}

TEST_F(ScriptRuntime, AnOverLookWithAnImageCrossFadesAndOneWithoutMovesTheImage) {
  Picture("a.png", 40, 40, 0xFFFFFFFF);
  Picture("b.png", 40, 40, 0xFFFFFFFF);
  const auto gui = LoadGui(Write("s.txt", R"(
OBJECT fade {
  GFX = a.png
  STEPDELTA = 0.5
  OVER { GFX = b.png }
}
OBJECT step {
  GFX = a.png
  POSITION = "100 0"
  ADDDIM = "2 1"
  STEPDELTA = 0.5
  OVER { ADDDIM = "10 4"; ALPHA = 0 }
}
)"),
                           0);
  const auto images = [&](const TGuiObjectPtr& object) {
    Recorder().ClearCalls();
    object->draw();
    std::vector<TDrawCall> out;
    for (const auto& call : Recorder().Calls()) {
      if (call.kind == TDrawCall::Kind::Image) out.push_back(call);
    }
    return out;
  };
  // Progress follows a quarter of a sine wave: 0.5 of 90 degrees is 45, where the sine is about
  // 0.707. A blend is thus 71 percent done at half its updates.
  const float eased = Sin(45);  // half way, eased
  const auto fade = gui->GetObject("fade");
  Point(20, 20, false);
  gui->update();
  auto drawn = images(fade);
  // The standard image stays opaque below while the over image fades in on it, so the object does
  // not turn see-through half way.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].state.alpha, 1);  // the standard look, fully
  EXPECT_FLOAT_EQ(drawn[1].state.alpha, eased);
  gui->update();
  drawn = images(fade);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].state.alpha, 1);  // on top, fully

  const auto step = gui->GetObject("step");
  Point(120, 20, false);
  gui->update();
  drawn = images(step);
  // OVER has no GFX here, so the one image is blended itself. Its offset goes from 2 1 to 10 4, a
  // way of 8 and 3; at 0.707 that is about 5.66 in x and 2.12 in y. Alpha falls from 1 to about
  // 0.29.
  ASSERT_EQ(drawn.size(), 1u);
  // Drawn from its centre, not its own offset, moving toward the over look's.
  EXPECT_FLOAT_EQ(drawn[0].x, step->dim->cx + 8 * eased);
  EXPECT_FLOAT_EQ(drawn[0].y, step->dim->cy + 3 * eased);
  EXPECT_FLOAT_EQ(drawn[0].state.alpha, 1 - eased);
}

TEST_F(ScriptRuntime, LuaHookRunsInItsOwnEnvironmentAndErrorsArePrinted) {
  Write("hook.lua",
        "greeting = string.upper('hello')\n"
        "function start() started = self.greeting .. '!' end\n");
  // This one never compiles. The next defines start on its first line before the second line
  // fails, so start exists and is still called, which gives the second run-time error.
  Write("broken.lua", "function (\n");
  Write("fails.lua", "function start() error('boom') end\nx = nil + 1\n");
  const String script =
      Write("s.txt", "LUASCRIPT " + folder_.Path("broken.lua").ToUtf8() + " \n" + "LUASCRIPT " +
                         folder_.Path("fails.lua").ToUtf8() + " \n" + "LUASCRIPT " +
                         folder_.Path("hook.lua").ToUtf8() + " \nOBJECT end {\n}\n");
  TGuiPtr gui;
  // The match below must cover the whole output, so one message too many or too few fails the
  // test.
  const std::string printed = Printed([&] { gui = LoadGui(script, 0); });
  // A compile error's message ends its line; a run-time error's message does not, so what is
  // printed next continues it.
  EXPECT_TRUE(std::regex_match(printed, std::regex(R"(Error loading script :\n[^\n]*broken\.lua)"
                                                   R"(.*:1: '<name>' expected near '\('\n)"
                                                   R"(ERROR\n[^\n]*fails\.lua.*:2: attempt to )"
                                                   R"(perform arithmetic on a nil value)"
                                                   R"(ERROR\n[^\n]*fails\.lua.*:1: boom)")))
      << printed;
  ASSERT_NE(gui->luaObject, nullptr);
  EXPECT_EQ(gui->luaObject->GetString("started"), String("HELLO!"));
  // The script's globals stay in its own table.
  const auto other = TLuaScript::Run("seen = tostring(greeting)", "other");
  EXPECT_EQ(other->GetString("seen"), String("nil"));
}

TEST(ScriptLooks, CopyFillsOnlyMissingPartsAndStepsInterpolate) {
  TProperties target;
  target.rgb = CreateRGB(1, 2, 3, 1, 1);
  target.txt = "mine";
  target.addDim = CreateFullDim(5, 5, 0, 0);
  TProperties source;
  source.rgb = CreateRGB(9, 9, 9, 0.5f, 0.5f);
  source.scale = CreateScale(2, 3);
  source.txt = "theirs";
  source.stepP = 0.1f;
  source.action = 2;
  source.pinToString = "x";
  // Parts the target already has, rgb and txt, are kept; scale, stepP and action were unset and
  // come from the source. The pin name is left out of the copy.
  target.copyFromProperties(source);
  EXPECT_EQ(target.rgb->r, 1);
  EXPECT_EQ(target.txt, String("mine"));
  ASSERT_NE(target.scale, nullptr);
  EXPECT_NE(target.scale, source.scale);
  EXPECT_EQ(target.stepP, 0.1f);
  EXPECT_EQ(target.action, 2);
  EXPECT_EQ(target.pinToString, String(""));
  // The copy does not carry the source's 0.5 over; its a is 1.
  EXPECT_EQ(CopyRGB(source.rgb)->a, 1);
  EXPECT_EQ(copyProperties(nullptr), nullptr);

  // Half way between 0 and 255 is 127.5, and the fraction is dropped whether the value rises or
  // falls. The a part comes from the last argument, 0.25, not from the two ends.
  const auto step = GetRGBStep(*CreateRGB(0, 255, 10, 1, 1), *CreateRGB(255, 0, 10, 1, 1), 0.5f,
                               CreateRGB(0, 0, 0, 0.25f, 1));
  EXPECT_EQ(step->r, 127);
  EXPECT_EQ(step->g, 127);
  EXPECT_EQ(step->a, 0.25f);
  EXPECT_FLOAT_EQ(GetDimStep(TDim(), *CreateFullDim(100, 0, 0, 0), 0.25f, nullptr)->x, -12.5f);
  // Unlike object ids, action names are matched with their case; a name that does not match gives
  // 0.
  EXPECT_EQ(GetActionByString("CLICK"), 2);
  EXPECT_EQ(GetActionByString("click"), 0);
}
