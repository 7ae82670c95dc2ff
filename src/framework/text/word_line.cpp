#include "framework/text/word_line.h"

#include "platform/graphics/font.h"

void TWordLine::AddWord(const TWordPtr& word) {
  words.AddLast(word);
}

float TWordLine::CountWidth() {
  float sum = 0;
  int index = 0;
  for (const auto& word : words) {
    sum += word->width;
    if (++index < words.Count()) sum += static_cast<float>(TextWidth(" "));
  }
  width = sum;
  return width;
}
