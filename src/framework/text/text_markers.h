#pragma once

#include <vector>

#include "platform/core/string.h"

/// The regions of a text between an open and a close mark, each mark one character. With
/// quote mode 0 double quotes are ordinary characters; with 1 the marks do nothing between
/// double quotes; any other mode turns the marks off. Marks and double quotes never reach the
/// result, and a region that never closes is dropped.
std::vector<String> wyciagnijZnaczniki(const String& text, const String& open, const String& close,
                                       int quoteMode);  // "pull out marks"
/// The text without its marked regions, by the same rules; everything after an open mark
/// that never closes is dropped.
String usunZnaczniki(const String& text, const String& open, const String& close,
                     int quoteMode);  // "remove marks"
