/*
 * Picks the class for a kind word and winds up a raid scene. `FinishWarStory` deals with two
 * objects, its argument and the waiting `CurrWarObject`, and clears the latter last, so that
 * `StartWarSceneAfterBuy` has nothing to start.
 */
#include "map/objects/object_kinds.h"

#include "map/objects/car_object.h"

TMapObjectPtr CreateMapObjectOfType(const String& type) {
  if (type == "MAPOBJECT") return std::make_shared<TMapObject>();
  if (type == "BUILDOBJECT") return std::make_shared<TBuildObject>();
  if (type == "WAROBJECT") return std::make_shared<TWarObject>();
  if (type == "EXTOBJECT") return std::make_shared<TExtraObject>();
  if (type == "CAROBJECT") return std::make_shared<TCarObject>();
  return nullptr;
}

void FinishWarStory(const TMapObjectPtr& objectToHide) {
  if (objectToHide) {
    objectToHide->HideMyHidingObjects();
    if (auto* war = dynamic_cast<TWarObject*>(objectToHide.get())) war->HideAfterWarStory();
  }
  if (CurrWarObject && dynamic_cast<TWarObject*>(CurrWarObject.get())) CurrWarObject->Hide();
  CurrWarObject = nullptr;
}
