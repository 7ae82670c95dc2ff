/*
 * Reads the language code first, because the title's path is built from it.
 */
#include "app/system/language.h"

#include "framework/core/data_folder.h"
#include "platform/system/files.h"

String Lang;
String AppTitle;

void ReadLanguage() {
  Lang = LoadText(bDir + "Local.txt").Trim();
  AppTitle = LoadText(bDir + "local/" + Lang + "/appname.txt");
}
