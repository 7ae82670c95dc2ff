/*
 * Runs a loaded GUI frame by frame: update refreshes the objects and records which one is hovered
 * or clicked, and clickedItem and overItem answer from that record until the next update. Hidden
 * screens skip both update and draw. addScript belongs to loading and attaches the Lua script.
 */
#include "app/scripts/gui.h"
#include "app/sound/global_snd.h"
#include "framework/text/string_helpers.h"
#include "platform/core/console.h"
#include "platform/system/files.h"

void TGui::setGuiAlpha(float newAlpha) {
  for (const auto& object : objects) object->alpha = newAlpha;
}

void TGui::setLuaUpdate(int flag) {
  mustUpdateLua = flag;
}

void TGui::printObjects() const {
  for (const auto& object : objects) Print("ob.id = " + object->id);
}

void TGui::show() {
  visible = 1;
}

void TGui::hide() {
  visible = 0;
}

void TGui::update() {
  if (visible == 0) return;
  over = nullptr;
  click = nullptr;
  holded = nullptr;
  // Later objects overwrite earlier ones, so where several are hit the last in the list wins; draw
  // also handles it last.
  for (const auto& object : objects) {
    object->update();
    if (object->over != 0) over = object;
    if (object->clicked != 0) click = object;
  }
  if (click) GlobalSnd::Click();
}

void TGui::VectorMe(float dx, float dy, float per) {
  for (const auto& object : objects) object->VectorMe(dx, dy, per);
}

int TGui::clickedItem(const String& objectId) const {
  return click && click->id.EqualsIgnoreCase(objectId) ? 1 : 0;
}

int TGui::overItem(const String& objectId) const {
  return over && over->id.EqualsIgnoreCase(objectId) ? 1 : 0;
}

void TGui::draw() {
  if (visible == 0) return;
  for (const auto& object : objects) object->draw();
}

void TGui::addScript() {
  if (!tokens || tokens->Count() <= 2) return;
  const String path = usunCytat(TakeToken()->txt);
  const String text = LoadString(path);
  auto script = TLuaScript::Run(text, path);
  // Null means the script did not load. A chunk that failed while running still gives an object,
  // and its start is called.
  if (!script) {
    luaObject = nullptr;
    return;
  }
  luaObject = std::move(script);
  luaObject->CallStart();
}
