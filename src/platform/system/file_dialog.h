#pragma once

#include "platform/core/string.h"

/// Asks the player for a file to open through the desktop's own dialog (zenity, or else
/// kdialog), started directly, without a shell, so that no text of the request can become a
/// command. `filter` lists groups as "Image Files:png,jpg;All Files:*"; the dialog starts in
/// `startFolder`. The result is the chosen file's full path, or empty text when the dialog was
/// cancelled or neither program is installed.
String RequestFile(const String& title, const String& filter, const String& startFolder);
