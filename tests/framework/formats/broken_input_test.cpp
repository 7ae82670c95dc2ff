/*
 * Feeds random texts rich in structural characters to the readers of several formats and to the
 * text helpers. No result is compared: the test passes when each call returns without a crash or
 * an endless loop.
 */
#include <gtest/gtest.h>

#include <random>

#include "framework/formats/block_file.h"
#include "framework/formats/ini_file.h"
#include "framework/formats/rcm_file.h"
#include "framework/text/string_helpers.h"
#include "framework/values/dim.h"
#include "framework/values/track.h"

namespace {

// Texts made of the characters that carry structure in the formats, and a few others.
std::vector<String> BrokenTexts(int count) {
  const std::u16string alphabet = u"{}=,;\"\n\r\t \\:[]|#-.0123456789aZé$%";
  // The fixed seed and the plain remainder give the same texts on each platform; the standard
  // distributions may differ between libraries.
  std::mt19937 random(1234);
  std::vector<String> texts;
  for (int i = 0; i < count; ++i) {
    std::u16string text;
    const int length = static_cast<int>(random() % 200);
    for (int k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
    texts.emplace_back(text);
  }
  return texts;
}

}  // namespace

TEST(BrokenInput, EveryReaderTakesAnyText) {
  testing::internal::CaptureStdout();
  for (const auto& text : BrokenTexts(3000)) {
    const auto root = ParseBlockText(text, "x");
    // What the writer makes of a damaged tree must be readable too.
    ParseBlockText(BlockFileText(*root), "y");
    GetBFInt(root, text, 0);
    CutBFPath(text);

    TRCMFile rcm;
    rcm._txt = text;
    if (rcm.checkTxt()) rcm._grupa = rcm.readAll(rcm._txt, "MAINGROUP");
    rcm.getFloat(text, 0, 0);
    rcm._grupa->save("");
    rcm.readEntry(text);

    const auto tokens = CreateIniTokensList(text);
    // ReadIniBlock takes its tokens from this same list.
    while (const auto token = tokens->RemoveFirst()) {
      if (token->StartsWith("[")) ReadIniBlock(*token, *tokens);
    }
    rozbijTekst(text, ":", "[", "]");
    rozbijTekstQ(text, ",", "\"", "\"");
    TrackFromString(text)->GetDim(0.5f);
    DimFromString(text);
  }
  // Ending the capture discards the many parse messages.
  testing::internal::GetCapturedStdout();
  SUCCEED();
}
