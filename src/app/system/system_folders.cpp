#include "app/system/system_folders.h"

#include "app/system/settings.h"
#include "framework/core/data_folder.h"
#include "platform/core/console.h"
#include "platform/system/files.h"

String DataFolder;
String MyDocsFolder;

String GetAppFolder() {
  const String exe = AppFile();
  const int at = exe.Find("/MacOS");
  const String resources = (at == String::kNotFound ? String() : exe.Left(at + 1)) + "Resources/";
  String folder = FileType(resources + "Gfx") != FileKind::None ? resources : String("_Game/");
  Print(folder);
  return folder;
}

int GiveDirectoryAccess(const String& /*folder*/) {
  return 0;
}

String GetSpecialFolder() {
  return String();
}

int SetupSystem_Folders() {
  const String home = HomeDir();
  if (home.IsEmpty()) {
    // Without a home the folder would land at the root of the file system.
    MyDocsFolder = String();
    Print("No home folder: the settings and the profiles are not kept.");
    return 0;
  }
  MyDocsFolder = home + "/Library/Preferences/." + DataFolder;
  if (FileType(MyDocsFolder) == FileKind::None) CreateDir(MyDocsFolder, true);
  MyDocsFolder += "/";
  GiveDirectoryAccess(MyDocsFolder);
  for (const char* name : {"Data", "Profiles"}) {
    if (FileType(MyDocsFolder + name) == FileKind::None) CreateDir(MyDocsFolder + name, true);
    GiveDirectoryAccess(MyDocsFolder + name);
    // A save killed inside its write left its temporary file here, perhaps of a profile
    // that is gone since and so never saved again.
    RemoveStaleSaves(MyDocsFolder + name);
  }
  MyDocsFolder = MyDocsFolder.Replace("\\", "/");
  return 0;
}

int InitSystem() {
  SetupSystem_Folders();
  Settings::Load();
  return 0;
}
