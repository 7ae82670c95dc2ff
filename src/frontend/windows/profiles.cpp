#include "frontend/windows/profiles.h"

#include "app/system/system_folders.h"
#include "framework/formats/block_file.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile.h"
#include "platform/system/files.h"

std::shared_ptr<TProfiles> CreateProfilesPopUp() {
  auto window = std::make_shared<TProfiles>();
  window->Init(102, "Profiles", true);
  return window;
}

String TProfiles::ListPath() {
  return MyDocsFolder + "Profiles/Profiles.txt";
}

std::shared_ptr<TProfile> TProfiles::FindByName(const String& name) const {
  const String wanted = name.Upper();
  for (const auto& profile : ProfilesList) {
    if (profile->Name.Upper() == wanted) return profile;
  }
  return nullptr;
}

void TProfiles::LoadProfiles() {
  // Without a per-user folder (no home folder) nothing is kept between runs.
  if (MyDocsFolder.IsEmpty()) return;
  const String path = ListPath();
  if (FileType(path) != FileKind::File) return;
  // A list that cannot be read is reported and the game goes on as at a first start, as it
  // does for a player's own file: the players' files are left as they are.
  const TBlockFilePtr root = LoadSaveFile(path, "Profile list");
  if (!root) return;
  const auto blocks = GetBlockFilesList(root, "Profile");
  for (const auto& block : *blocks) {
    auto profile = std::make_shared<TProfile>();
    profile->Name = GetBFString(block, "Name", 0);
    // A profile whose file is missing or damaged is left out for this run, and its file
    // left as it is; the other players keep their games.
    if (!profile->Load()) continue;
    ProfilesList.AddLast(profile);
  }
  const String current = GetBFString(root, "CurrProfile", 0);
  for (const auto& profile : ProfilesList) {
    if (profile->GetCodedName() == current) SetCurrProfile(profile);
  }
}

void TProfiles::Save() {
  if (!CurrProfile || MyDocsFolder.IsEmpty()) return;
  const auto root = CreateBlockFile(ListPath(), nullptr);
  AddStringToBlock(root, "CurrProfile", CurrProfile->GetCodedName(), 0, 0);
  for (const auto& profile : ProfilesList) {
    const auto block = CreateBlockFile("Profile", root);
    AddStringToBlock(block, "Name", profile->Name, 0, 0);
    AddStringToBlock(block, "Id", profile->GetCodedName(), 0, 0);
    profile->Save();
  }
  SaveBlockFile(root);
}

void TProfiles::AddNewProfile(const String& name) {
  if (FindByName(name)) return;
  auto profile = std::make_shared<TProfile>();
  profile->Name = name.Upper();
  ProfilesList.AddLast(profile);
  SetCurrProfile(profile);
  Save();
}

void TProfiles::SetCurrProfile(const std::shared_ptr<TProfile>& profile) {
  CurrProfile = profile;
  if (MainMenu) MainMenu->UpdateProfileData();
}

void TProfiles::DeleteCurrProfile() {
  if (!Profiles) return;
  Profiles->ProfilesList.Remove(CurrProfile);
  Profiles->SetCurrProfile(Profiles->ProfilesList.First());
}

void RequestNewProfile() {
  if (!Profiles) return;
  if (ProfilesSettings::AutoProfileCreate) {
    const String name = Profiles->GetTxt(2);
    Profiles->AddNewProfile(name);
    // With the automatic name taken by a listed profile, that profile is the one to play.
    if (!CurrProfile) {
      if (auto taken = Profiles->FindByName(name)) Profiles->SetCurrProfile(taken);
    }
  } else {
    ShowEnterName();
  }
}
