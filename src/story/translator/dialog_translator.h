#pragma once

#include <memory>
#include <vector>

#include "platform/core/string.h"
#include "story/translator/trans_dialog.h"
#include "story/translator/trans_line.h"

/// The two texts that the dialog translator writes: the compiled dialog file and the
/// language's dialog lines, one talk's text per line.
struct TCompiledDialogs {
  String compiled;
  String lines;
};

using TTransDialogs = std::vector<std::unique_ptr<TTransDialog>>;

/// Compiles the language's dialog source into the compiled dialog file and its lines, once:
/// when anything exists at "data/Dialogs.dat" it does nothing at all.
void TranslateDialogs();
/// The source's token lines, one per line in file order.
std::vector<std::unique_ptr<TTL>> LoadTransLines();
/// The same for a source text.
std::vector<std::unique_ptr<TTL>> SplitTransLines(const String& source);
/// Compiles the whole source and writes the two files.
void TranslateDialogFile();
/// The dialogs of the token lines, with the character ids of the table.
TTransDialogs CompileTransLines(const std::vector<std::unique_ptr<TTL>>& lines);
/// "LEFT" when the speaker, trimmed, is exactly the left name, trimmed; else "RIGHT".
String CheckTransSide(const String& leftName, const String& speaker);
/// The texts of both files for the dialogs.
TCompiledDialogs WriteTransDialogs(const TTransDialogs& dialogs);
/// Writes the dialog lines, then the compiled file: the compiled file marks the work done,
/// so it is written only once the lines are safely there.
void TranslateTransDialogsToNewFiles(const TTransDialogs& dialogs);
/// The voice file of a talk on source line n: at least three digits, then ".ogg".
String GetSoundStringByLine(int n);
