#pragma once

#include <memory>

#include "platform/core/list.h"
#include "platform/core/string.h"

class TIniBlock;

/// One tunable: a design number that the tunables file may set at start, registered under
/// its upper-cased name. The kinds below say how the file's value text becomes the number.
class TRegVar {
 public:
  virtual ~TRegVar() = default;
  String name;
};

/// A float tunable; `v` points at a variable that stays in place for the whole run.
class TRegVarFloat : public TRegVar {
 public:
  float* v = nullptr;
  void SetFloatV(float value) { *v = value; }
};

/// An integer tunable; `v` points at a variable that stays in place for the whole run.
class TRegVarInt : public TRegVar {
 public:
  int* v = nullptr;
  void SetIntV(int value) { *v = value; }
};

/// A flag tunable: a variable that becomes on only for the word TRUE, in any case. It is an
/// integer variable that receives 1 or 0, or a `bool`.
class TRegVarBool : public TRegVarInt {
 public:
  bool* flag = nullptr;
  void SetIntV(int value) {
    if (flag != nullptr) {
      *flag = value != 0;
    } else {
      *v = value;
    }
  }
};

/// The registry of tunables, in registration order. The first entry with a name wins, so a
/// name registered twice is reached only through its first registration.
namespace GlobalVars {
// Constant-initialised, so it exists before any code runs.
extern TList<TRegVar> RegisteredVariables;
}  // namespace GlobalVars

int Register_FloatVar(float& variable, const String& name);
int Register_IntVar(int& variable, const String& name);
int Register_BoolVar(int& variable, const String& name);
int Register_BoolVar(bool& variable, const String& name);

/// Applies every block of the data folder's "Data/GlobalVars.txt" to the registered tunables.
int InitGlobalVars();
/// Applies the parameters of one block, in file order.
int InitGlobalVars_Settings(const TIniBlock& block);
