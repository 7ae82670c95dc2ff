/*
 * Turns the tokens of a GUI script into objects and named property classes. For each declaration,
 * addObject or addPropClass takes the name and the brace, has readEntrys collect the body, and
 * lets ReadProperties build a standard look plus further looks for blocks and class references.
 * ApplyEntry sets one part of a look per entry, with the GetObject helpers parsing the values.
 * Classes are looked up while a body is being read, so a class must be declared before its use.
 */
#include "app/scripts/gui.h"
#include "app/scripts/property_steps.h"
#include "app/text/font_cache.h"
#include "framework/core/data_folder.h"
#include "framework/formats/txt_file.h"
#include "framework/text/string_helpers.h"

namespace {

// Number lists split at every single space; a missing or empty part reads as 0.
std::vector<String> Parts(const String& text) {
  return SplitTextToArray(text, " ");
}

float FloatPart(const std::vector<String>& parts, std::size_t i) {
  return i < parts.size() ? parts[i].ToFloat() : 0;
}

}  // namespace

TGuiObjectPtr TGui::GetObject(const String& objectId) const {
  for (const auto& object : objects) {
    if (object->id.EqualsIgnoreCase(objectId)) return object;
  }
  return nullptr;
}

// The scan stops at the first match, so a second class declared under the same name is stored but
// not found here.
TPropertiesPtr TGui::GetPropertiesClass(const String& name) const {
  for (const auto& set : propClasses) {
    if (set->id.EqualsIgnoreCase(name)) return set;
  }
  return nullptr;
}

int TGui::GetObjectAlign(const String& text) const {
  const String word = text.Upper();
  if (word == "LEFT") return 1;
  if (word == "UP") return 2;
  if (word == "DOWN") return 3;
  if (word == "RIGHT") return 4;
  return 0;
}

TImgPtr TGui::GetObjectGFX(const String& path) const {
  TImgPtr image = LoadImg2(bDir + path, -1, loadToResources != 0 ? 1 : 0, 0);
  // A region that the atlas lacks gives no image, and so nothing to centre.
  if (image) MidHandleImg(image);
  return image;
}

TDimPtr TGui::GetObjectDim(const String& text) const {
  const auto parts = Parts(text);
  return CreateFullDim(FloatPart(parts, 0), FloatPart(parts, 1), FloatPart(parts, 2),
                       FloatPart(parts, 3));
}

// Channels left out stay at 255: "10 20" gives 10, 20, 255. Values are not clamped here.
TRGBPtr TGui::GetObjectRGB(const String& text) const {
  const auto parts = Parts(text);
  int channels[3] = {255, 255, 255};
  for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) channels[i] = parts[i].ToInt();
  return CreateRGB(channels[0], channels[1], channels[2], 1, 1);
}

// Offsets are read as whole numbers, the alpha as a fraction. An alpha of 0 gives null, and a
// missing one reads as 0, so "2 2" yields no shadow while "2 2 0.5" yields one.
TShadowPtr TGui::GetObjectShadowData(const String& text) const {
  const auto parts = Parts(text);
  auto shadow = std::make_shared<TShadow>();
  shadow->x = !parts.empty() ? static_cast<float>(parts[0].ToInt()) : 0;
  shadow->y = parts.size() > 1 ? static_cast<float>(parts[1].ToInt()) : 0;
  shadow->a = FloatPart(parts, 2);
  return shadow->a == 0 ? nullptr : shadow;
}

// Both factors are needed: with fewer than two parts the look keeps the scale it had, if any.
void TGui::GetObjectScaleData(TProperties& set, const String& text) const {
  const auto parts = Parts(text);
  if (parts.size() < 2) return;
  set.scale = CreateScale(parts[0].ToFloat(), parts[1].ToFloat());
}

void TGui::GetTextScaleData(TProperties& set, const String& text) const {
  const auto parts = Parts(text);
  if (parts.size() < 2) return;
  set.tScale = CreateScale(parts[0].ToFloat(), parts[1].ToFloat());
}

void TGui::GetObjectTextData(TProperties& set, const String& text) const {
  // A reference without its line number names no line: the text is empty.
  const bool reference = text.Length() > 5 && text.StartsWith("[") && text.EndsWith("]");
  // The brackets are passed on with the reference. Length decides for short texts: "[abc]" has
  // five characters and stays literal, "[abcd]" has six and is read from a file.
  set.txt = reference ? ReadTextFromFile(text, bDir) : text;
}

// The value has the form path|number. Without the bar there is only one piece, and the font stays
// as it was.
void TGui::GetObjectFontData(TProperties& set, const String& text) const {
  const auto pieces = SplitTextToArray(text, "|");
  if (pieces.size() < 2) return;
  set.font = myLoadImageFont(bDir + pieces[0], pieces[1].ToInt());
}

// Keys are compared exactly, which works because readEntrys has put the names in upper case;
// unknown keys are ignored. Entries act in script order, and this matters for PROPCLASS: it leaves
// an image or colour already set alone but always brings the class's speed, so a STEPDELTA before
// it is overwritten and one after it holds.
void TGui::ApplyEntry(TProperties& set, const TGuiEntry& entry) const {
  const String& key = entry.name;
  const String& value = entry.value;
  if (key == "PROPCLASS") {
    // A class that is not declared (yet) leaves the look as it is.
    if (const auto source = GetPropertiesClass(value)) set.copyFromProperties(*source);
  } else if (key == "GFX") {
    set.img = GetObjectGFX(value);
  } else if (key == "POSITION") {
    set.dim = GetObjectDim(value);
  } else if (key == "RGB") {
    set.rgb = GetObjectRGB(value);
  } else if (key == "SCALE") {
    GetObjectScaleData(set, value);
  } else if (key == "TXT") {
    GetObjectTextData(set, value);
  } else if (key == "FONT") {
    GetObjectFontData(set, value);
  } else if (key == "ALPHA") {
    set.alpha = CreateAlpha(value.ToFloat());
  } else if (key == "TEXTOUTLINE") {
    set.outRgb = GetObjectRGB(value);
  } else if (key == "TEXTALPHA") {
    set.tAlpha = CreateAlpha(value.ToFloat());
  } else if (key == "TEXTSCALE") {
    GetTextScaleData(set, value);
  } else if (key == "TEXTRGB") {
    set.tRgb = GetObjectRGB(value);
  } else if (key == "TEXTADDDIM") {
    set.textAddDim = GetObjectDim(value);
  } else if (key == "TEXTSHADOW") {
    set.tShadow = GetObjectShadowData(value);
  } else if (key == "STEPDELTA") {
    set.stepP = value.ToFloat();
  } else if (key == "LUAONCLICK") {
    set.onClick = value;
  } else if (key == "LUAONOVER") {
    set.onOver = value;
  } else if (key == "ADDDIM") {
    set.addDim = GetObjectDim(value);
  } else if (key == "ALIGN") {
    set.dimAlign = GetObjectAlign(value);
  } else if (key == "PINTO") {
    set.pinToString = value;
  }
}

TPropertiesPtr TGui::ReadPropertiesOnly(const TList<TGuiEntry>& entries) const {
  auto set = CreateProperties();
  for (const auto& entry : entries) {
    if (!As<TGuiBlock>(entry)) ApplyEntry(*set, *entry);
  }
  return set;
}

// Works on a copy, because the action differs from use to use and the class itself must stay
// unchanged for others. The action is set last, since copying brings the class's own.
int TGui::addPropertiesClassToList(TList<TProperties>& list, const TGuiEntry& entry,
                                   int action) const {
  const auto source = GetPropertiesClass(entry.value);
  if (!source) return 0;
  auto set = copyProperties(source);
  set->action = action;
  list.AddLast(set);
  return 1;
}

// The standard look goes first whatever the order of the entries; both callers rely on that and on
// the list not being empty. A body with GFX, an OVER block and CLICK naming a known class gives
// three looks, with actions 0, 1 and 2.
std::unique_ptr<TList<TProperties>> TGui::ReadProperties(const TList<TGuiEntry>& entries) const {
  auto looks = std::make_unique<TList<TProperties>>();
  auto standard = ReadPropertiesOnly(entries);
  standard->action = 0;
  looks->AddLast(standard);
  for (const auto& entry : entries) {
    const int action = GetActionByString(entry->name);
    if (const auto block = As<TGuiBlock>(entry)) {
      auto set = ReadPropertiesOnly(block->entrys);
      set->action = action;
      looks->AddLast(set);
    } else if (action != 0 && !addPropertiesClassToList(*looks, *entry, action)) {
      errorMsg("Couldn't find properties class '" + entry->value + "'!");
    }
  }
  return looks;
}

std::vector<TPropertiesPtr> TGui::CheckPropertiesArray(const TList<TProperties>& list) const {
  std::vector<TPropertiesPtr> out;
  for (const auto& set : list) out.push_back(set);
  return out;
}

// Fills gaps with neutral values. The text parts are completed only when there is text; without it
// they may stay null.
void TGui::CheckStandardData(TProperties& set) const {
  if (!set.rgb) set.rgb = CreateRGB(255, 255, 255, 1, 1);
  if (!set.scale) set.scale = CreateScale(1, 1);
  if (!set.alpha) set.alpha = CreateAlpha(1);
  if (!set.addDim) set.addDim = CreateFullDim(0, 0, 0, 0);
  if (set.txt.IsEmpty()) return;
  if (!set.tScale) set.tScale = CreateScale(1, 1);
  if (!set.tAlpha) set.tAlpha = CreateAlpha(1);
  if (!set.tRgb) set.tRgb = CreateRGB(255, 255, 255, 1, 1);
}

// The standard look is also the current look at the start and the first of the actions. All three
// refer to one shared object, so a change through one shows in the others.
TGuiObjectPtr TGui::GiveObjectData(const TPropertiesPtr& standard,
                                   const std::vector<TPropertiesPtr>& actions,
                                   const String& objectId) {
  auto object = std::make_shared<TGuiObject>();
  object->standardProps = standard;
  object->actProps = standard;
  object->properties = actions;
  object->stepDelta = standard->stepP;
  object->id = objectId;
  object->InitDim();
  return object;
}

void TGui::addObject() {
  // The keyword is already taken, so even an empty body leaves three tokens: the id, "{" and "}".
  if (!tokens || tokens->Count() <= 2) {
    errorMsg("Not enough tokens in object declaration!");
    return;
  }
  const String objectId = TakeToken()->txt.Upper();
  TakeToken();
  const auto entries = readEntrys();
  if (!entries) {
    errorMsg("No data for object '" + objectId + "'!");
    return;
  }
  const auto looks = ReadProperties(*entries);
  const std::vector<TPropertiesPtr> all = CheckPropertiesArray(*looks);
  // The vector shares its looks with the list. Only the standard look gets defaults; the looks of
  // other states keep their gaps.
  CheckStandardData(*all.front());
  objects.AddLast(GiveObjectData(all.front(), all, objectId));
}

// Keeps only the standard look of the class: state blocks in its body are read and then dropped.
void TGui::addPropClass() {
  if (!tokens || tokens->Count() <= 2) return;
  const String name = TakeToken()->txt;
  TakeToken();
  const auto entries = readEntrys();
  if (!entries) return;
  const auto looks = ReadProperties(*entries);
  const TPropertiesPtr standard = *looks->begin();
  standard->id = name;
  propClasses.AddLast(standard);
}

void TGui::CheckObjectsDims() {
  for (const auto& object : objects) object->InitObject();
}

// Runs once all objects are in the list, so a pin may name an object declared further down.
// PinMeTo receives null when no object has the id.
void TGui::CheckObjectsPins() {
  for (const auto& object : objects) {
    const String& target = object->standardProps->pinToString;
    if (!target.IsEmpty()) object->PinMeTo(GetObject(target.Upper()));
  }
}

void TGui::InitObjectsDims() {
  for (const auto& object : objects) {
    object->InitDim();
    object->InitObject();
  }
}
