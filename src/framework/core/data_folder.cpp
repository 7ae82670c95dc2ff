/*
 * Expands folder markers in paths, reading the shared folder at each call.
 */
#include "framework/core/data_folder.h"

String bDir;

String ConvertPath(const String& path) {
  return path.Replace("[BDIR]", bDir).Replace("[LANG]", bDir);
}
