#pragma once

#include <memory>

#include "platform/core/string.h"

/// One script run by a screen script: a Lua chunk with an environment table of its own, in
/// the program's one Lua state (made on first use with the standard libraries). The table
/// holds `self` (itself), `super` (one shared host object without members) and everything
/// the chunk defines; names it lacks are looked up among the Lua globals. A Lua error is
/// printed on the console and never unwinds through the program.
class TLuaScript {
 public:
  ~TLuaScript();
  TLuaScript(const TLuaScript&) = delete;
  TLuaScript& operator=(const TLuaScript&) = delete;

  /// Calls the environment's function "start", if there is one, with no arguments.
  void CallStart();
  /// The environment's value under the name as text (nil gives empty text).
  String GetString(const String& name) const;

  /// Compiles and runs the text; null when it does not compile.
  static std::unique_ptr<TLuaScript> Run(const String& text, const String& chunkName);

 private:
  explicit TLuaScript(int reference) : reference_(reference) {}
  int reference_;
};
