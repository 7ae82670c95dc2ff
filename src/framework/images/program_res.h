#pragma once

#include <memory>

#include "framework/core/object.h"
#include "platform/core/list.h"

/// One entry of the queue of resources loaded in a batch.
class TProgramRes : public TObject {
 public:
  std::shared_ptr<TObject> obj;
  String url;
  int flags = 0;

  void Load_Img();
  void Load_Tex();
  void Load();
};

/// The queued resources, in the order they were queued.
extern std::shared_ptr<TList<TProgramRes>> globalResourceList;

std::shared_ptr<TProgramRes> CreateResourceToLoad(const std::shared_ptr<TObject>& object,
                                                  const String& path, int flags);
/// Loads every queued resource, again at every call.
void LoadWaitingResources();
