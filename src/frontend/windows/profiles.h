#pragma once

#include <functional>
#include <memory>

#include "app/motion/orvel_pop_up.h"
#include "platform/core/list.h"
#include "platform/core/string.h"
#include "platform/graphics/image.h"

class TProfile;
class TUIImage;
class TUILightButton;

/// The profiles window's tunable and layout values.
class ProfilesSettings : public TOrvelPopUp {
 public:
  /// Tunable "AutoProfileCreate": with no profile current, make one under the automatic
  /// name instead of asking for a name.
  static inline int AutoProfileCreate = 1;
  static inline int MaxProfiles = 6;
  /// The name rows, from the panel's top-left corner.
  static inline int ProX = 86;
  static inline int ProY = 76;
  static inline int ProWidth = 300;
  static inline int ProHeight = 40;
};

/// Every player profile, and the window in which the player picks the current one, adds
/// one through the name entry or deletes one after a question. It reads and writes the
/// profile list file, which names the profiles in order and the current one; each profile
/// keeps its own file. Saving writes every profile's file and then the list, and writes
/// nothing while no profile is current.
class TProfiles : public ProfilesSettings {
 public:
  std::shared_ptr<TUIImage> Panel;
  std::shared_ptr<TUILightButton> ButtonNew;
  std::shared_ptr<TUILightButton> ButtonDelete;
  std::shared_ptr<TUIImage> ButtonNewDisabled;
  std::shared_ptr<TUIImage> ButtonDeleteDisabled;
  std::shared_ptr<TUILightButton> ButtonOk;
  TImagePtr PickedImage;
  TList<TProfile> ProfilesList;
  /// The profile whose row is under the mouse, found anew each update.
  std::shared_ptr<TProfile> OverProfile;

  void OnDrawEnd() override;
  void OnUpdate() override;
  void OnSetup() override;
  void Interface() override;

  /// Reads the list file and every profile it names.
  virtual void LoadProfiles();
  virtual void Save();
  /// Adds a profile under the upper-cased name and makes it current, unless the name is
  /// taken.
  virtual void AddNewProfile(const String& name);
  virtual void UpdateButtons();
  virtual void UpdateProfiles();
  virtual void SetCurrProfile(const std::shared_ptr<TProfile>& profile);
  /// The yes answer of the delete question: drops the current profile.
  static void DeleteCurrProfile();

  /// The list file, in the per-user folder.
  static String ListPath();
  /// The profile with that name, upper-cased on both sides, or none.
  std::shared_ptr<TProfile> FindByName(const String& name) const;
};

inline std::shared_ptr<TProfiles> Profiles;

std::shared_ptr<TProfiles> CreateProfilesPopUp();
/// With no profile current: a profile under the automatic name, or the name entry.
void RequestNewProfile();
void ShowEnterName();
