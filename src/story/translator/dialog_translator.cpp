/*
 * Compiles a language's dialog source into a script of parts and a plain file of talk texts. The
 * source is cut into token lines, TCompiler turns these into dialogs of show, hide and talk
 * entries, and WriteTransDialogs renders both outputs. The character table must be filled before
 * compiling, because portraits are looked up there by name. The two outputs are tied by position:
 * Text = 1 in the script means the first line of the text file.
 */
#include "story/translator/dialog_translator.h"

#include "app/system/language.h"
#include "framework/core/data_folder.h"
#include "platform/core/failure.h"
#include "platform/system/files.h"
#include "platform/system/message_box.h"
#include "story/translator/dialog_char_id.h"

namespace {

String SourcePath() {
  return bDir + "Local/" + Lang + "/txt/DialogsInput.txt";
}

/// The compiling state of one run: the current dialog and the names that hold each side.
struct TCompiler {
  TTransDialogs dialogs;
  TTransDialog* current = nullptr;
  String left;
  String right;
  int nextId = 1;

  void ShowOnSide(const TTL& line, String& holder, bool leftSide) {
    const String name = line.GetLast();
    // A side is hidden first only when a different name holds it. With Anna on the left, showing
    // Bob adds a hide and then a show, while showing Anna again adds just the show.
    if (!holder.IsEmpty() && holder != name)
      current->AddLine(leftSide ? CreateTransHideLeft() : CreateTransHideRight());
    const int id = GetDialogCharId(name);
    current->AddLine(leftSide ? CreateTransShowLeft(id) : CreateTransShowRight(id));
    holder = name;
  }

  void Take(const TTL& line, int number) {
    if (line.isEmpty()) return;
    const String keyword = line.First.Upper();
    if (keyword == "SHOWCONDITION") {
      auto dialog = std::make_unique<TTransDialog>();
      dialog->id = nextId++;
      dialog->Condition = line.GetLast();
      current = dialog.get();
      dialogs.push_back(std::move(dialog));
      // WriteTransDialogs closes each dialog by hiding both sides, so the next one starts with no
      // holder; a kept name would add a needless hide to its first show.
      left = right = String();
      return;
    }
    // Statements before the first condition belong to no dialog.
    if (current == nullptr) return;
    if (keyword == "SHOWLEFTCHAR") {
      ShowOnSide(line, left, true);
    } else if (keyword == "SHOWRIGHTCHAR") {
      ShowOnSide(line, right, false);
    } else if (line.GetSecondToken() == "#") {
      auto talk = std::make_unique<TTransDialogLine>();
      // The line number later names the voice file, so adding or removing a source line, even a
      // blank one, changes the sound of every talk below it.
      talk->Line = number;
      talk->tag = line.First;
      talk->Value = line.GetAfterHash();
      // Only the left holder is compared, case included, so a speaker who is on neither side is
      // placed on the right.
      talk->Side = CheckTransSide(left, line.First);
      current->AddLine(std::move(talk));
    }
  }
};

String SidePart(const String& type, const String& side) {
  return "\tPart { type = \"" + type + "\"; Side = \"" + side + "\" }\n";
}

}  // namespace

void TranslateDialogs() {
  if (FileType(bDir + "data/Dialogs.dat") != FileKind::None) return;
  // Must come before TranslateDialogFile: with an empty table every portrait would be compiled
  // with character id 0.
  InitDialogCharsIds();
  if (FileType(SourcePath()) == FileKind::None) {
    const String message = "No source file '" + SourcePath() + "' found! App terminated!";
    Notify(message, true);
    Fail(message);
  }
  TranslateDialogFile();
}

std::vector<std::unique_ptr<TTL>> SplitTransLines(const String& source) {
  std::vector<std::unique_ptr<TTL>> lines;
  std::u16string current;
  for (const char16_t c : source.Units()) {
    if (c == u'\n') {
      lines.push_back(Tokenize(String(current)));
      current.clear();
    } else {
      current += c;
    }
  }
  // Keeps a last line that has no line break. Blank lines inside the text also give an entry, so
  // positions match the source's line numbers; a final line break adds none.
  if (!current.empty()) lines.push_back(Tokenize(String(current)));
  return lines;
}

std::vector<std::unique_ptr<TTL>> LoadTransLines() {
  return SplitTransLines(LoadText(SourcePath()));
}

TTransDialogs CompileTransLines(const std::vector<std::unique_ptr<TTL>>& lines) {
  TCompiler compiler;
  int number = 0;
  for (const auto& line : lines) compiler.Take(*line, ++number);
  // The explicit move is needed: a member of a local object is not moved by itself, and a vector
  // of unique pointers cannot be copied.
  return std::move(compiler.dialogs);
}

void TranslateDialogFile() {
  TranslateTransDialogsToNewFiles(CompileTransLines(LoadTransLines()));
}

String CheckTransSide(const String& leftName, const String& speaker) {
  return speaker.Trim() == leftName.Trim() ? "LEFT" : "RIGHT";
}

TCompiledDialogs WriteTransDialogs(const TTransDialogs& dialogs) {
  TCompiledDialogs out;
  // Runs on across dialogs, because all talks share one text file: if the first dialog has two
  // talks, the second dialog begins with Text = 3.
  int talk = 1;
  for (const auto& dialog : dialogs) {
    out.compiled += "Dialog {\n";
    out.compiled += "\tid = " + String::FromInt(dialog->id) + "\n";
    out.compiled += "\tShowCondition = \"" + dialog->Condition.Trim() + "\"\n";
    for (const auto& line : dialog->Lines) {
      // The create functions write mixed-case tags such as "ShowLeftChar", so the tag is
      // upper-cased before it is compared. Any tag that is none of the four is taken as a
      // speaker's name.
      const String kind = line->tag.Upper();
      if (kind == "SHOWLEFTCHAR" || kind == "SHOWRIGHTCHAR") {
        const String side = kind == "SHOWLEFTCHAR" ? "left" : "right";
        out.compiled +=
            "\tPart { type = \"ShowChar\"; Side = \"" + side + "\"; Char = " + line->Value + " }\n";
      } else if (kind == "HIDELEFTCHAR") {
        out.compiled += SidePart("HideChar", "left");
      } else if (kind == "HIDERIGHTCHAR") {
        out.compiled += SidePart("HideChar", "right");
      } else {
        const String side = line->Side.Lower();
        out.compiled += "\tPart { type = \"ShowTalk\"; Side = \"" + side +
                        "\"; Text = " + String::FromInt(talk) + "; Sound = \"" +
                        GetSoundStringByLine(line->Line) + "\"; }\n";
        out.compiled += "\tPart { type = \"WaitForClick\" }\n";
        out.compiled += SidePart("HideTalk", side);
        out.lines += line->Value + "\n";
        ++talk;
      }
    }
    out.compiled += "\t\tPart { type = \"HideChar\"; Side = \"Left\" }\n";
    out.compiled += "\t\tPart { type = \"HideChar\"; Side = \"Right\" }\n";
    out.compiled += "}\n";
  }
  return out;
}

void TranslateTransDialogsToNewFiles(const TTransDialogs& dialogs) {
  const TCompiledDialogs out = WriteTransDialogs(dialogs);
  SaveText(out.lines, bDir + "Local/" + Lang + "/txt/Dialogs.txt");
  SaveText(out.compiled, bDir + "Data/Dialogs.Dat");
}

// Pads with zeros to three digits: 7 gives "007.ogg", 42 gives "042.ogg" and 1234 stays
// "1234.ogg".
String GetSoundStringByLine(int n) {
  if (n < 10) return "00" + String::FromInt(n) + ".ogg";
  if (n < 100) return "0" + String::FromInt(n) + ".ogg";
  return String::FromInt(n) + ".ogg";
}
