/*
 * Splits start-up into small steps, so that frames can be shown between them. InitLoader gathers
 * the work into one queue, and a LoadNextLoader call sets up one item of it. Once the queue is
 * empty, one call goes to the profile hook, and the calls after it go to the sounds, whose loader
 * decides when everything is done.
 */
#include "app/loading/loader.h"

#include "app/debug/debug.h"
#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/sound/global_snd.h"
#include "app/system/delta_time.h"
#include "app/system/system_update.h"
#include "platform/graphics/image.h"

std::unique_ptr<TList<TScreen>> ToLoadList;
TList<TLoader> LoadersList;
int StartLoadingCounter = kStartLoadingCounter;
int AreProfilesAllreadyLoaded = 0;
std::function<void()> LoadProfilesHook;
const TScreen* ShownAfterLoading = nullptr;

namespace {

/// Pictures loaded meanwhile wait off the pages, for the set-up of anything but the screen
/// shown first: the first screen switch gives back every picture that screen does not draw.
class TPicturesWait {
 public:
  // While ShownAfterLoading is null no picture waits, whatever the item.
  explicit TPicturesWait(const TScreen& item)
      : on_(ShownAfterLoading && &item != ShownAfterLoading) {
    if (on_) SetLoadedImagesWait(true);
  }
  ~TPicturesWait() {
    if (on_) SetLoadedImagesWait(false);
  }
  TPicturesWait(const TPicturesWait&) = delete;
  TPicturesWait& operator=(const TPicturesWait&) = delete;

 private:
  bool on_;
};

}  // namespace

void TLoader::Init(int /*id*/, const String& name, bool /*registerIt*/) {
  Name = name;
  Free();
  // shared_from_this needs a shared_ptr that already owns the loader, so Init cannot run from a
  // constructor.
  LoadersList.AddLast(std::static_pointer_cast<TLoader>(shared_from_this()));
}

int InitLoader() {
  auto queue = std::make_unique<TList<TScreen>>();
  for (const auto& screen : Control::Screens) {
    if (screen) queue->AddLast(screen);
  }
  for (const auto& loader : LoadersList) {
    if (loader) queue->AddLast(loader);
  }
  for (const auto& popUp : Control::PopUps) {
    if (popUp) queue->AddLast(popUp);
  }
  ToLoadList = std::move(queue);
  StartLoadingCounter = ToLoadList->Count();
  if (AppLoadingScreen) AppLoadingScreen->Setup();
  return 0;
}

int LoadNextLoader() {
  if (ToLoadList && !ToLoadList->IsEmpty()) {
    // Leaves the queue before its set-up, so LoaderPer counts it as done while Setup still runs.
    const auto item = ToLoadList->RemoveFirst();
    PrintDebug("Setting Up '" + item->Name + "'...");
    {
      const TPicturesWait wait(*item);
      item->Setup();
    }
    PrepareDelta();
    return 0;
  }
  if (AreProfilesAllreadyLoaded == 0) {
    if (LoadProfilesHook) LoadProfilesHook();
    AreProfilesAllreadyLoaded = 1;
    return 0;
  }
  return GlobalSnd::LoadSingleSound() != 0 ? 1 : 0;
}

float LoaderPer() {
  // An empty queue is all done.
  if (StartLoadingCounter <= 0) return 1.0f;
  if (!ToLoadList) return 0.0f;
  // With 20 items at first and 5 left this gives 1 - 5/20 = 0.75. Profiles and sounds are not
  // counted, so 1 is reached before loading ends.
  return 1.0f - static_cast<float>(ToLoadList->Count()) / static_cast<float>(StartLoadingCounter);
}
