#pragma once

#include <array>

#include "platform/core/string.h"
#include "story/dialogs/dialog_part.h"

/// The chapter title card: a black card over the whole canvas with two ornaments and three
/// centred lines (the chapter's number, its offence and its suspect). It fades in, holds
/// until its time is up, fades out and is done once it is clear again; it moves only while
/// it is drawn.
class TNewChapterPart : public TDialogPart {
 public:
  float Alpha = 0;
  float dAlpha = 0;
  int Number = 0;
  /// When the hold ends, on the application clock.
  int CurrTime = 0;

  static inline String ChapterTxt;
  static inline String OffenceTxt;
  static inline String SuspectTxt;
  static inline std::array<String, 8> ChapterOffence;
  static inline std::array<String, 8> ChapterSuspect;
  static inline int DelayTime = 4000;

  bool Update() override;
  void OnDraw() override;
  void OnReset() override;
  /// Reads the card's words from the language's "Chapters.txt".
  static void Setup();
};

std::shared_ptr<TNewChapterPart> CreateNewChapterPart(int number);
