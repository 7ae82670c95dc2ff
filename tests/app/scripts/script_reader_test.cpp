/*
 * Runs script text through the reader in stages and checks each result. parseTokens splits the
 * text into tokens with line numbers, readEntrys and readObjects turn those into nested entries or
 * objects, and LoadGui does the whole job from a path, including classes, images, texts and pins.
 * Errors are printed on the console rather than thrown, so the tests capture the output and
 * compare it word for word.
 */
#include "script_fixture.h"

using ScriptReader = ScriptFixture;

namespace {

std::vector<String> Texts(const TGui& gui) {
  std::vector<String> out;
  for (const auto& token : *gui.tokens) out.push_back(token->txt);
  return out;
}

}  // namespace

TEST_F(ScriptReader, OnlySpacesLineFeedsAndSemicolonsSeparateTokens) {
  TGui gui;
  gui.parseTokens("a = \"two words\"\nb=1;c\td \"\" x\"y z\"w \r\nlast");
  // A token counts only once a separator follows it, so "last" is dropped. An equals sign or a tab
  // without spaces around it stays inside its token, quotes vanish but protect the space between
  // them, and an empty pair of quotes or a lone carriage return gives no token.
  EXPECT_EQ(Texts(gui), (std::vector<String>{"a", "=", "two words", "b=1", "c\td", "xy zw"}));
  const auto& tokens = *gui.tokens;
  std::vector<int> lines;
  for (const auto& token : tokens) lines.push_back(token->line);
  EXPECT_EQ(lines, (std::vector<int>{1, 1, 1, 2, 2, 2}));
}

TEST_F(ScriptReader, ReadsNestedBlocksAndReportsEachLevelOfAnError) {
  TGui gui;
  gui.parseTokens("k = v\nB {\n x = 1\n}\ny = }\n");
  const auto entries = gui.readEntrys();
  ASSERT_NE(entries, nullptr);
  std::vector<String> names;
  for (const auto& entry : *entries) names.push_back(entry->name);
  // Names come back in upper case. The unfinished "y =" at the end adds no entry, yet the read
  // does not fail.
  EXPECT_EQ(names, (std::vector<String>{"K", "B"}));

  struct Case {
    const char* text;
    const char* printed;
  };
  // An unclosed block is reported at the line where it opens, not where the text ends. Each
  // enclosing level then adds its own message, innermost first. Two cases end in a brace with no
  // separator after it, so that brace is never a token.
  const Case cases[] = {
      {"OBJECT a {\n x 1\n}\n",
       "ERROR: Expected '=' or '{' but 1 found in line 2!\n"
       "ERROR: No data for object 'A'!\n"},
      {"OBJECT one {\n b {\n\n\n\n\n c {\n}\n",
       "ERROR: Not enough tokens in line 2!\n"
       "ERROR: No data for object 'ONE'!\n"},
      {"OBJECT a {\n b {\n c {\n x 1\n}\n}\n}\n",
       "ERROR: Expected '=' or '{' but 1 found in line 4!\n"
       "ERROR: Not enough tokens in line 3!\n"
       "ERROR: Not enough tokens in line 2!\n"
       "ERROR: No data for object 'A'!\n"},
      {"OBJECT a {\n}", "ERROR: Not enough tokens in object declaration!\n"},
      {"OBJECT a { x = 1 }", "ERROR: No data for object 'A'!\n"},
      {"stray words ; ;\n", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    // A fresh reader for each case keeps the tokens and objects of one text out of the next.
    TGui broken;
    EXPECT_EQ(Printed([&] {
                broken.parseTokens(c.text);
                broken.readObjects();
              }),
              c.printed)
        << c.text;
    EXPECT_TRUE(broken.objects.IsEmpty()) << c.text;
  }
}

TEST_F(ScriptReader, ReadsAndReleasesBlocksNestedFarDeeperThanTheCallStackReaches) {
  constexpr int kDepth = 200000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "b { ";
  text += "x = 1 ";
  for (int i = 0; i < kDepth; ++i) text += "} ";
  // One closing brace more than was opened; the top-level read must still succeed.
  text += "}\n";
  TGui gui;
  gui.parseTokens(String(text));
  auto entries = gui.readEntrys();
  ASSERT_NE(entries, nullptr);
  int depth = 0;
  std::shared_ptr<TGuiEntry> entry = entries->First();
  // Goes down block by block in a loop, as 200000 nested calls could exhaust the stack.
  while (const auto block = As<TGuiBlock>(entry)) {
    EXPECT_EQ(block->name, "B");
    ++depth;
    entry = block->entrys.First();
  }
  EXPECT_EQ(depth, kDepth);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->name, "X");
  // The innermost entry is let go first, so that dropping the list afterwards releases the whole
  // chain without this reference holding its end.
  entry = nullptr;
  entries = nullptr;

  // Unclosed, the same depth fails with one line for each open block and frees what it read.
  TGui broken;
  // Cutting the text before "x = 1" leaves the 200000 opening braces and none that close.
  broken.parseTokens(String(text.substr(0, text.find("x = 1"))));
  int lines = 0;
  for (const char c : Printed([&] { EXPECT_EQ(broken.readEntrys(), nullptr); })) {
    if (c == '\n') ++lines;
  }
  EXPECT_EQ(lines, kDepth);
}

TEST_F(ScriptReader, ObjectsTakeTheirLooksClassesAndPins) {
  Picture("button.png", 40, 20, 0xFF2040A0);
  Write("Local/EN/texts.txt", "first\nsecond\n");
  const String path = Write("screen.txt", R"(
propclass Warm {
  RGB = "250 120"
  STEPDELTA = 0.5
}
OBJECT Label {
  TXT = "[Local/EN/texts.txt|2]"
  PINTO = button
  ALIGN = right
}
OBJECT Button {
  GFX = button.png
  POSITION = "100 50 999 999"
  PROPCLASS = Warm
  RGB = "10 20 30"
  OVER { ALPHA = 0.5 }
  OVER { ALPHA = 0.25 }
  CLICK = Warm
  UNACTIVE = Missing
}
OBJECT Plain {
  TXT = [abc]
  TEXTSHADOW = "3 2"
  TEXTSCALE = 2
}
)");
  TGuiPtr gui;
  const std::string printed = Printed([&] { gui = LoadGui(path, 0); });
  EXPECT_EQ(printed, "ERROR: Couldn't find properties class 'Missing'!\n");
  ASSERT_EQ(gui->objects.Count(), 3);
  const auto button = gui->GetObject("button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->dim->w, 40);  // sized by its image, not by the script
  // The centre: x 100 plus half the image's width of 40. The 999 in POSITION has no effect.
  EXPECT_EQ(button->dim->cx, 120);
  EXPECT_EQ(button->standardProps->rgb->r, 10);  // its own key wins over the class
  EXPECT_EQ(button->stepDelta, 0.5f);            // a class always brings its speed
  // One entry at index 0, then the two OVER blocks and CLICK in script order. UNACTIVE adds none,
  // because its class does not exist.
  ASSERT_EQ(button->properties.size(), 4u);
  EXPECT_EQ(button->properties[1]->alpha->a, 0.5f);
  EXPECT_EQ(button->properties[2]->alpha->a, 0.25f);
  EXPECT_EQ(button->properties[3]->action, 2);
  // The class gives only two colour numbers, and blue reads 255 here, not 0.
  EXPECT_EQ(button->properties[3]->rgb->b, 255);

  const auto label = gui->GetObject("LABEL");
  // The number after the bar picks a line of the text file, counted from 1.
  EXPECT_EQ(label->standardProps->txt, String("second"));
  // The label comes before the button in the script, so pins cannot depend on the order of
  // objects, nor on the case of the name.
  EXPECT_EQ(label->pinTo.lock(), button);
  ASSERT_EQ(button->objects.size(), 1u);
  EXPECT_EQ(button->objects[0].lock(), label);
  // Aligned right, the label ends where the button ends, at 140: a label 30 wide would start at
  // 110.
  EXPECT_EQ(label->dim->x, 100 + 40 - label->dim->w);

  const auto plain = gui->GetObject("plain");
  EXPECT_EQ(plain->standardProps->txt, String("[abc]"));
  // Two numbers are too few for a shadow, so none is made.
  EXPECT_EQ(plain->standardProps->tShadow, nullptr);
  EXPECT_EQ(plain->standardProps->tScale->sx, 1);  // a one-number scale is ignored
  EXPECT_EQ(plain->standardProps->scale->sx, 1);
  EXPECT_EQ(plain->standardProps->tRgb->g, 255);
}

TEST_F(ScriptReader, BrokenReferencesGiveNoTextAndNoImage) {
  Picture("atlas.png", 32, 32, 0xFFFFFFFF);
  Write("atlas.txt", "1\nChip\n0\n0\n16\n16\n");
  // Neither the text file nor the picture part "Missing" exists; the atlas lists only "Chip".
  const String path =
      Write("broken.txt", "OBJECT a {\n TXT = [nobar.txt]\n GFX = atlas.png|Missing\n}\n");
  const auto gui = LoadGui(path, 0);
  const auto a = gui->GetObject("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->standardProps->txt, String(""));
  EXPECT_EQ(a->standardProps->img, nullptr);
  a->draw();  // nothing to draw, and nothing breaks

  // Objects pinned to each other, or to themselves, link without holding each other.
  const auto pins = LoadGui(Write("pins.txt",
                                  "OBJECT a {\n PINTO = b\n}\nOBJECT b {\n PINTO = A\n}\n"
                                  "OBJECT c {\n PINTO = c\n}\n"),
                            0);
  // Weak pointers let the test watch the objects without keeping them alive.
  const std::weak_ptr<TGuiObject> first = pins->GetObject("a");
  const std::weak_ptr<TGuiObject> self = pins->GetObject("c");
  EXPECT_EQ(pins->GetObject("b")->pinTo.lock(), first.lock());
  EXPECT_EQ(self.lock()->pinTo.lock(), self.lock());
  // The list holds the owning references. If pins owned their targets, the pair a and b and the
  // self-pinned c would survive this.
  pins->objects.Clear();
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(self.expired());
}
