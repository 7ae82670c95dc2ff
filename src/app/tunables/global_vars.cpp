#include "app/tunables/global_vars.h"

#include "framework/core/data_folder.h"
#include "framework/formats/ini_file.h"

namespace GlobalVars {
TList<TRegVar> RegisteredVariables;
}  // namespace GlobalVars

namespace {

template <typename Entry, typename Variable>
int Register(Variable& variable, const String& name) {
  auto entry = std::make_shared<Entry>();
  entry->name = name.Upper();
  entry->v = &variable;
  GlobalVars::RegisteredVariables.AddLast(entry);
  return 0;
}

}  // namespace

int Register_FloatVar(float& variable, const String& name) {
  return Register<TRegVarFloat>(variable, name);
}

int Register_IntVar(int& variable, const String& name) {
  return Register<TRegVarInt>(variable, name);
}

int Register_BoolVar(int& variable, const String& name) {
  return Register<TRegVarBool>(variable, name);
}

int Register_BoolVar(bool& variable, const String& name) {
  // The shared template would set `v`, which is an int pointer, so a bool is registered by hand
  // through `flag` and its `v` stays null.
  auto entry = std::make_shared<TRegVarBool>();
  entry->name = name.Upper();
  entry->flag = &variable;
  GlobalVars::RegisteredVariables.AddLast(entry);
  return 0;
}

int InitGlobalVars_Settings(const TIniBlock& block) {
  for (const auto& param : block.params) {
    const String key = param->id.Trim().Upper();
    for (const auto& entry : GlobalVars::RegisteredVariables) {
      if (entry->name != key) continue;
      // A flag is an integer tunable too, so its kind is asked for first.
      if (auto* asFloat = dynamic_cast<TRegVarFloat*>(entry.get())) {
        asFloat->SetFloatV(param->GetFloat());
      } else if (auto* asBool = dynamic_cast<TRegVarBool*>(entry.get())) {
        // SetIntV is not virtual: called through TRegVarInt it would write to `v`, which is null
        // for a bool.
        asBool->SetIntV(param->GetBool());
      } else if (auto* asInt = dynamic_cast<TRegVarInt*>(entry.get())) {
        asInt->SetIntV(param->GetInt());
      }
      break;
    }
  }
  return 0;
}

int InitGlobalVars() {
  const auto blocks = LoadIniFile(bDir + "Data/GlobalVars.txt");
  // Blocks and their parameters are applied in order, so the last value given for a name stays.
  for (const auto& block : *blocks) InitGlobalVars_Settings(*block);
  return 0;
}
