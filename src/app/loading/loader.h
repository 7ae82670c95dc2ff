#pragma once

#include <functional>
#include <memory>

#include "app/scene/screen.h"
#include "platform/core/list.h"

/// A unit of start-up work shaped like a screen and never shown: it exists to run its
/// set-up hook in the loading list. Its `Init` keeps only the name and queues it on the
/// loaders list, whatever id and registration flag it is given.
class TLoader : public TScreen {
 public:
  void Init(int id, const String& name, bool registerIt) override;
  bool IsLoader() const override { return true; }
};

/// The loading queue: the registered screens, then the loaders, then the registered
/// windows, each set up while the loading screen shows. Made empty at start.
extern std::unique_ptr<TList<TScreen>> ToLoadList;
/// Every loader, in the order of their `Init`.
extern TList<TLoader> LoadersList;
/// How many items the queue held when it was filled (20 until then).
/// What the progress counts from until the loading list is filled.
inline constexpr int kStartLoadingCounter = 20;
extern int StartLoadingCounter;
extern int AreProfilesAllreadyLoaded;  // "already"
/// What loads every player profile; start-up plugs it in.
extern std::function<void()> LoadProfilesHook;
/// The screen shown when loading ends. The pictures that other screens load as they are set
/// up are not put on the pages yet: entering that screen would give them back before any of
/// them is drawn, and each comes back when its screen is prepared or draws it.
extern const TScreen* ShownAfterLoading;

/// Fills the queue and sets up the loading screen.
int InitLoader();
/// Does one item of loading work; 1 once nothing is left.
int LoadNextLoader();
/// The share of the queue done, 0 to 1.
float LoaderPer();
