#pragma once

#include <memory>
#include <vector>

#include "platform/core/list.h"
#include "platform/core/string.h"

/// Free functions on texts: the splitters that the data formats lean on, joining and
/// filtering, keyword readers, the data-folder marker, number tests and small formatting
/// helpers. None keeps state or changes its inputs. The splitters keep empty pieces between
/// and before separators and drop an empty last piece; they never trim.

using TStringList = TList<String>;

/// Splits at every occurrence of the separator (one or more characters); text between the
/// open and close marks is protected and the marks are dropped. An empty separator never
/// matches.
std::vector<String> rozbijTekst(const String& text, const String& separator, const String& open,
                                const String& close);  // "split text"
std::vector<String> ExplodeText(const String& text, const String& separator, const String& open,
                                const String& close);
/// As `rozbijTekst`, and no split between double quotes, which stay in the piece.
std::vector<String> rozbijTekstQ(const String& text, const String& separator, const String& open,
                                 const String& close);

/// Splits at a one-character separator; a separator of another length never matches.
std::unique_ptr<TStringList> SplitTextToList(const String& text, const String& separator);
std::vector<String> SplitTextToArray(const String& text, const String& separator);
/// Splits into lines at every line feed; a carriage return stays in its line.
std::unique_ptr<TStringList> splitString(const String& text);
/// Splits into words at every single space.
std::unique_ptr<TStringList> splitStringSpaces(const String& text);
std::vector<String> SplitStringToArray(const String& text);
/// Splits at every space and every line feed.
std::unique_ptr<TStringList> CreateSimpleTokensList(const String& text);

/// The list's texts with the separator between them.
String GetStringLineFromList(const TStringList& list, const String& separator);
/// The text without its double quotes.
String usunCytat(const String& text);  // "remove quote"
/// The elements that are not blank, untrimmed.
std::vector<String> usunPuste(const std::vector<String>& texts);  // "remove empty"

/// 0 or 1 for "0", "1", "TRUE" and "FALSE" in any case, else the text's integer value.
int ReadBoolString(const String& text);
/// The blend mode named by "MASKBLEND", "SOLIDBLEND", "ALPHABLEND", "LIGHTBLEND" or
/// "SHADEBLEND" in any case, else the text's integer value.
int ReadBlendString(const String& text);
/// The text with every "[BDIR]" replaced by the data folder.
String ReplaceURLStuff(const String& text);
/// The value with `digits` decimals, truncated: a sign, the integer part, "." and the
/// fraction padded with zeros to `digits` places, as (7.05, 2) gives 7.05.
String CutFloatString(float value, int digits);
String UpperFirst(const String& text);
/// 1 for a float text, 0 for an integer or truth value, 2 for anything else.
int GetStringConvert(const String& text);
int isStringFloat(const String& text);
int isStringInt(const String& text);
int isStringBool(const String& text);
int isASCIIInt(int code);
int isASCIIFloat(int code);
/// 1 when every character is a decimal digit.
int jestCalkowita(const String& text);  // "is whole"
