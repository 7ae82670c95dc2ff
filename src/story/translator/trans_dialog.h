#pragma once

#include <memory>
#include <vector>

#include "platform/core/string.h"

/// One entry of a dialog being compiled: a show or hide of a side's portrait, told by its
/// tag, or a talk, whose tag is the speaker's name as the source writes it.
class TTransDialogLine {
 public:
  /// A talk's source line number, from 1; 0 for the other kinds.
  int Line = 0;
  String tag;
  /// A shown character's id in decimal, or a talk's text.
  String Value;
  /// "LEFT" or "RIGHT" for a talk.
  String Side;

  String ToString() const;
};

/// One dialog being compiled: its number, its show condition as the source gives it and
/// its entries in playing order.
class TTransDialog {
 public:
  int id = 0;
  String Condition;
  std::vector<std::unique_ptr<TTransDialogLine>> Lines;

  void AddLine(std::unique_ptr<TTransDialogLine> line);
  String ToString() const;
};

std::unique_ptr<TTransDialogLine> CreateTransShowLeft(int characterId);
std::unique_ptr<TTransDialogLine> CreateTransShowRight(int characterId);
std::unique_ptr<TTransDialogLine> CreateTransHideLeft();
std::unique_ptr<TTransDialogLine> CreateTransHideRight();
