#include <exception>

#include "app/scene/control.h"
#include "app/scene/screen.h"
#include "app/system/system_folders.h"
#include "framework/text/string_helpers.h"
#include "frontend/profile/game_links.h"
#include "frontend/profile/profile.h"
#include "platform/core/console.h"
#include "platform/core/failure.h"
#include "platform/system/files.h"

namespace {

// Ids each followed by one space.
String JoinIds(const std::vector<int>& ids) {
  String out;
  for (const int id : ids) out += String::FromInt(id) + " ";
  return out;
}

// The parts between single spaces as ints: a space at the end adds nothing, two spaces in a
// row give an empty part, which reads as 0, at the end as anywhere else.
std::vector<int> SplitIds(const String& text) {
  std::vector<int> out;
  for (const auto& part : ExplodeText(text, " ", "", "")) out.push_back(part.ToInt());
  return out;
}

// Read as a whole number, so that large money and scores come back exactly; a fraction is
// cut toward zero and a value past the int range saturates.
int ReadInt(const TBlockFilePtr& block, const String& entry, int index = 0) {
  return GetBFString(block, entry, index).ToInt();
}

}  // namespace

TBlockFilePtr LoadSaveFile(const String& path, const String& what) {
  try {
    return LoadBlockFile(path);
  } catch (const ProgramExit& failure) {
    // Status 0 is a quit, which must go on ending the program.
    if (failure.Status() == 0) throw;
    Print(what + " unreadable: " + failure.Cause());
    return nullptr;
  }
}

String TProfile::FilePath() {
  return MyDocsFolder + "Profiles/" + GetCodedName() + ".txt";
}

void TProfile::SaveBasicData(const TBlockFilePtr& root) {
  const auto data = CreateBlockFile("Data", root);
  AddStringToBlock(data, "Name", Name, 0, 0);
  if (CurrScreen) AddStringToBlock(data, "CurrScreen", CurrScreen->Name, 0, 0);
  AddIntToBlock(data, "Level", CurrLevelId, 0, 0);
  AddIntToBlock(data, "Stage", CurrStageID, 0, 0);
  AddIntToBlock(data, "Money", Cash, 0, 0);
  AddIntToBlock(data, "Score", Score, 0, 0);
  AddIntToBlock(data, "Mode", Mode, 0, 0);
  AddIntToBlock(data, "CurrBG", CurrBG, 0, 0);
  AddIntToBlock(data, "HitPoints", HitPoints, 0, 0);
  AddIntToBlock(data, "HitPoints", MaxHitPoints, 1, 0);
  AddIntToBlock(data, "WasAtUpgradesScreen", WasAtUpgradesScreen, 0, 0);
  std::vector<int> bought;
  for (const auto& record : BoughtUpgrades) bought.push_back(record->id);
  AddStringToBlock(data, "BoughtUpgrades", JoinIds(bought), 0, 0);
  AddStringToBlock(data, "Tutorial", JoinIds(Tips).Trim(), 0, 0);
  AddStringToBlock(data, "Dialogs", JoinIds(DialogsShowed).Trim(), 0, 0);
}

void TProfile::SavePowerups(const TBlockFilePtr& root) {
  const auto block = CreateBlockFile("PowerUps", root);
  for (int i = 0; i < kPowerUps; ++i) {
    AddIntToBlock(block, "PowerUp" + String::FromInt(i + 1),
                  CurrPowerUp[static_cast<std::size_t>(i)], 0, 0);
  }
}

void TProfile::SaveMap(const TBlockFilePtr& root) {
  if (!Map) return;
  Map->Save(CreateBlockFile("Map", root));
}

void TProfile::Save() {
  const auto root = CreateBlockFile(FilePath(), nullptr);
  SaveBasicData(root);
  SavePowerups(root);
  SaveMap(root);
  SaveBlockFile(root);
}

void TProfile::LoadBasicData(const TBlockFilePtr& root) {
  const auto data = GetBlockFile(root, "Data");
  CurrScreen = GetScreen(GetBFString(data, "CurrScreen", 0));
  CurrLevelId = ReadInt(data, "Level");
  CurrStageID = ReadInt(data, "Stage");
  Cash = ReadInt(data, "Money");
  Score = ReadInt(data, "Score");
  Mode = ReadInt(data, "Mode");
  CurrBG = ReadInt(data, "CurrBG");
  // Only so many backgrounds exist; any other index from a damaged file means the first.
  if (CurrBG < 0 || CurrBG >= kBackgrounds) CurrBG = 0;
  HitPoints = ReadInt(data, "HitPoints", 0);
  MaxHitPoints = ReadInt(data, "HitPoints", 1);
  WasAtUpgradesScreen = ReadInt(data, "WasAtUpgradesScreen");
  Tips.clear();
  for (const int id : SplitIds(GetBFString(data, "Tutorial", 0))) {
    if (!GameLinks::IsTipId || GameLinks::IsTipId(id)) Tips.push_back(id);
  }
  DialogsShowed.clear();
  for (const int id : SplitIds(GetBFString(data, "Dialogs", 0))) {
    if (!GameLinks::IsDialogId || GameLinks::IsDialogId(id)) DialogsShowed.push_back(id);
  }
  BoughtUpgrades.Clear();
  for (const int id : SplitIds(GetBFString(data, "BoughtUpgrades", 0))) {
    BoughtUpgrades.AddLast(std::make_shared<TProfBuildData>(id));
  }
}

void TProfile::LoadPowerups(const TBlockFilePtr& root) {
  const auto block = GetBlockFile(root, "PowerUps");
  for (int i = 0; i < kPowerUps; ++i) {
    CurrPowerUp[static_cast<std::size_t>(i)] = ReadInt(block, "PowerUp" + String::FromInt(i + 1));
  }
}

void TProfile::LoadMap(const TBlockFilePtr& root) {
  if (!Map && ProfileMaps::CreateEmptyMap) Map = ProfileMaps::CreateEmptyMap();
  if (Map) Map->Load(GetBlockFile(root, "Map"));
}

bool TProfile::Load() {
  // A missing or unreadable file costs this one player the saved progress, never the others
  // their game: it is reported and left untouched.
  const String path = FilePath();
  if (FileType(path) != FileKind::File) {
    Print("Profile file missing: " + path);
    return false;
  }
  const TBlockFilePtr root = LoadSaveFile(path, "Profile file");
  if (!root) return false;
  LoadBasicData(root);
  LoadPowerups(root);
  LoadMap(root);
  LoadCurrLevel();
  return true;
}
