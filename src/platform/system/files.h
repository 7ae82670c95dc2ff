#pragma once

#include <functional>
#include <string>

#include "platform/core/string.h"

/// Files and folders. Every path is looked up ignoring letter case, one component at a time,
/// for reading and for writing alike, because the data files name their folders in mixed
/// case; a component that exists exactly as written is taken first, otherwise the first
/// entry in name order that matches ignoring case. Whatever cannot be read or written ends
/// the program with one line naming the file and the reason, unless a function here says
/// otherwise. Every save writes a temporary
/// file beside the target, syncs it and renames it into place, so the file on disk is always
/// either the old one or the new one whole.
///
/// Text files come in four encodings: one byte per character without a mark, UTF-8 with its
/// mark, and UTF-16 little- or big-endian with its mark. Text whose characters all fit in one
/// byte is written one byte per character; other text as UTF-16 little-endian with a mark.

enum class FileKind { None = 0, File = 1, Folder = 2 };

/// Puts a watcher on the look-ups of FileType: it is called with each path at which nothing
/// was found. A whole-game test uses it to see that no file the game asks for is missing;
/// none is set in the game, and an empty function takes it off.
void SetMissingFileWatcher(std::function<void(const String& path)> watcher);

/// What is at the path: nothing, a file or a folder.
FileKind FileType(const String& path);

/// Makes the folder; with `withParents` also every missing folder above it. True when the
/// folder exists afterwards.
bool CreateDir(const String& path, bool withParents = false);

/// Removes from the folder the temporary files that saves cut short by a kill left behind,
/// whatever file they were saving; one that a live save still holds, or one made a moment
/// ago, stays.
void RemoveStaleSaves(const String& folder);

/// The path as it is on disk: each existing component in its stored case; the components
/// after the first one that matches nothing stay as given.
String ResolvePath(const String& path);

/// The whole file as text, in whichever of the four encodings it is.
String LoadText(const String& path);
void SaveText(const String& text, const String& path);

/// The whole file with each byte one character.
String LoadString(const String& path);
/// One byte per character. A character that does not fit one byte would be lost, so such
/// text is saved as SaveText saves it, which LoadText reads back unchanged.
void SaveString(const String& text, const String& path);
/// The bytes as the whole file, as every save writes it, but a write that fails leaves the old
/// file in place and gives false, where every other save ends the program.
bool TrySaveBytes(const std::string& bytes, const String& path);

/// Text from a file's bytes by its mark, and bytes for saving text, as described above.
String DecodeText(const std::string& bytes);
std::string EncodeText(const String& text);

/// The full path of the running executable, and its folder with a trailing "/".
String AppFile();
String AppDir();
/// Makes the executable's folder the working folder, as it is at every start.
void EnterAppDir();
/// The user's home folder without a trailing "/", or empty text when it cannot be found.
String HomeDir();
