#pragma once

#include "map/objects/map_object.h"

/// A building. With a background index and no raid scene, the end of its fade-in opens the
/// dialog-show window in place of the build dialog check.
class TBuildObject : public TMapObject {
 public:
  String GetType() override { return "BuildObject"; }
};

/// A unit with a raid scene. Its purchase leaves its hide list to the end of the raid scene,
/// another object's hide list cannot remove it, and its pictures stay through the raid
/// until `HideAfterWarStory` fades them out.
class TWarObject : public TMapObject {
 public:
  String GetType() override { return "WarObject"; }
  void Hide() override;
  /// Fades every draw object out, as the end of its raid scene asks.
  virtual void HideAfterWarStory();
};

/// An extra: opens the dialog-show window like a building does.
class TExtraObject : public TMapObject {
 public:
  String GetType() override { return "ExtObject"; }
};

/// The map object made for an upper-cased "Type" word; none for an unknown word.
TMapObjectPtr CreateMapObjectOfType(const String& type);

/// The end of a raid scene on the map: the objects that `objectToHide` replaces fade out, a
/// war object fades out with them, and the map forgets its object waiting for a raid.
void FinishWarStory(const TMapObjectPtr& objectToHide);
