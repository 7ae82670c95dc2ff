/*
 * Holds one replaceable environment pointer that it never frees, so whoever installs one keeps it
 * alive.
 */
#include "match3/support/m3_env.h"

#include "match3/support/m3_game_env.h"

namespace {

TM3Env* installed = nullptr;

}  // namespace

TM3Env& M3Env() {
  if (installed) return *installed;
  static TM3GameEnv game;
  return game;
}

TM3Env* SetM3Env(TM3Env* env) {
  TM3Env* previous = installed;
  installed = env;
  return previous;
}
