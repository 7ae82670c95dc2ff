/*
 * Runs Lua chunks in one shared Lua state, each with its own environment table. Run compiles the
 * text, builds the environment, ties it to the chunk and executes it; the resulting object holds
 * the table through a registry reference and releases it when destroyed. CallStart and GetString
 * fetch the table again by that reference. Each function must leave the shared stack as high as it
 * found it.
 */
#include "app/scripts/lua_script.h"

#include <lua.hpp>

#include "platform/core/console.h"

namespace {

lua_State* luaState = nullptr;
int superReference = LUA_NOREF;

lua_State* State() {
  if (!luaState) {
    luaState = luaL_newstate();
    luaL_openlibs(luaState);
    lua_newtable(luaState);
    superReference = luaL_ref(luaState, LUA_REGISTRYINDEX);
  }
  return luaState;
}

// __index(table, key): the members of `super`, then the globals.
int LookUp(lua_State* L) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, superReference);
  lua_pushvalue(L, 2);
  // Raw access reads only what `super` itself holds. If that is nil, the nil and the table are
  // popped before the globals are tried.
  lua_rawget(L, -2);
  if (!lua_isnil(L, -1)) return 1;
  lua_pop(L, 2);
  lua_pushvalue(L, 2);
  lua_gettable(L, LUA_GLOBALSINDEX);
  return 1;
}

// __newindex(table, key, value): kept in the table itself.
int Store(lua_State* L) {
  lua_settop(L, 3);
  lua_rawset(L, 1);
  return 0;
}

// Run under lua_cpcall: builds the environment of the chunk on the stack's top and leaves it
// in the registry slot that the light userdata points at. No C++ object lives in this frame.
int MakeEnvironment(lua_State* L) {
  int* reference = static_cast<int*>(lua_touserdata(L, 1));
  lua_newtable(L);
  lua_pushvalue(L, -1);
  lua_setfield(L, -2, "self");
  lua_rawgeti(L, LUA_REGISTRYINDEX, superReference);
  lua_setfield(L, -2, "super");
  lua_pushcfunction(L, LookUp);
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, Store);
  lua_setfield(L, -2, "__newindex");
  // The environment serves as its own metatable, which is why __index and __newindex are stored in
  // the table itself.
  lua_pushvalue(L, -1);
  lua_setmetatable(L, -2);
  *reference = luaL_ref(L, LUA_REGISTRYINDEX);
  return 0;
}

String PopMessage(lua_State* L) {
  // The text is copied before the pop, since Lua may free the string once it has left the stack.
  const char* text = lua_tostring(L, -1);
  String message = text ? String::FromLatin1(text) : String("(no message)");
  lua_pop(L, 1);
  return message;
}

}  // namespace

TLuaScript::~TLuaScript() {
  if (luaState) luaL_unref(luaState, LUA_REGISTRYINDEX, reference_);
}

std::unique_ptr<TLuaScript> TLuaScript::Run(const String& text, const String& chunkName) {
  lua_State* L = State();
  const std::string bytes = text.ToLatin1();
  const std::string name = chunkName.ToLatin1();
  if (luaL_loadbuffer(L, bytes.data(), bytes.size(), name.c_str()) != 0) {
    PrintWithoutLineEnd("Error loading script :\n" + PopMessage(L) + "\n");
    return nullptr;
  }
  int reference = LUA_NOREF;
  if (lua_cpcall(L, MakeEnvironment, &reference) != 0) {
    PrintWithoutLineEnd("ERROR\n" + PopMessage(L));
    // The compiled chunk still lies beneath the message just popped.
    lua_pop(L, 1);
    return nullptr;
  }
  // Ownership of the registry slot starts before the chunk runs. A chunk that fails halfway is
  // reported but still returned, with whatever it had defined by then.
  std::unique_ptr<TLuaScript> script(new TLuaScript(reference));
  lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
  lua_setfenv(L, -2);
  if (lua_pcall(L, 0, 0, 0) != 0) PrintWithoutLineEnd("ERROR\n" + PopMessage(L));
  return script;
}

void TLuaScript::CallStart() {
  lua_State* L = State();
  lua_rawgeti(L, LUA_REGISTRYINDEX, reference_);
  // This lookup honours __index, so a "start" among the globals is found too; GetString reads the
  // table alone.
  lua_getfield(L, -1, "start");
  lua_remove(L, -2);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    return;
  }
  if (lua_pcall(L, 0, 1, 0) != 0) {
    PrintWithoutLineEnd("ERROR\n" + PopMessage(L));
    return;
  }
  lua_pop(L, 1);
}

String TLuaScript::GetString(const String& name) const {
  lua_State* L = State();
  lua_rawgeti(L, LUA_REGISTRYINDEX, reference_);
  const std::string key = name.ToLatin1();
  lua_pushlstring(L, key.data(), key.size());
  lua_rawget(L, -2);
  // Numbers convert to text; a boolean or table gives null and so an empty string.
  const char* text = lua_isnil(L, -1) ? nullptr : lua_tostring(L, -1);
  String out = text ? String::FromLatin1(text) : String();
  lua_pop(L, 2);
  return out;
}
