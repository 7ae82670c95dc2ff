#pragma once

#include <memory>
#include <vector>

#include "app/scripts/gui_block.h"
#include "app/scripts/gui_object.h"
#include "app/scripts/gui_token.h"
#include "app/scripts/lua_script.h"

/// A screen described by a script file: a flat set of objects, each with a look per state,
/// named property classes the looks copy from, and Lua files to run. The reader never stops
/// on an error: it prints a message, abandons the declaration in error and reads on. Its
/// owner updates and draws it each frame and asks which object is under the pointer and
/// which was clicked.
class TGui : public TObject {
 public:
  TList<TGuiObject> objects;
  TList<TProperties> propClasses;
  TGuiObjectPtr over;
  TGuiObjectPtr click;
  TGuiObjectPtr holded;
  int visible = 1;
  String id;
  std::unique_ptr<TList<TGuiTOken>> tokens;
  String txt;
  int line = 0;
  int quote = 0;
  String myPath;
  int mustUpdateLua = 0;
  std::unique_ptr<TLuaScript> luaObject;
  String remPath;
  int loadToResources = 0;

  void setGuiAlpha(float newAlpha);
  void setLuaUpdate(int flag);
  void printObjects() const;
  void show();
  void hide();
  void parseTokens(const String& text);
  /// The entries up to and including the brace that closes the block; null on an error or
  /// when the tokens run out first.
  std::unique_ptr<TList<TGuiEntry>> readEntrys();
  TGuiObjectPtr GetObject(const String& objectId) const;
  TPropertiesPtr GetPropertiesClass(const String& name) const;
  int GetObjectAlign(const String& text) const;
  TImgPtr GetObjectGFX(const String& path) const;
  TDimPtr GetObjectDim(const String& text) const;
  TRGBPtr GetObjectRGB(const String& text) const;
  TShadowPtr GetObjectShadowData(const String& text) const;
  void GetObjectScaleData(TProperties& set, const String& text) const;
  void GetObjectTextData(TProperties& set, const String& text) const;
  void GetObjectFontData(TProperties& set, const String& text) const;
  void GetTextScaleData(TProperties& set, const String& text) const;
  void GetTextRGBData(TProperties&, const String&) const {}
  TPropertiesPtr ReadPropertiesOnly(const TList<TGuiEntry>& entries) const;
  std::unique_ptr<TList<TProperties>> ReadProperties(const TList<TGuiEntry>& entries) const;
  void CheckObjectsPins();
  void CheckObjectsDims();
  std::vector<TPropertiesPtr> CheckPropertiesArray(const TList<TProperties>& list) const;
  void CheckStandardData(TProperties& set) const;
  int addPropertiesClassToList(TList<TProperties>& list, const TGuiEntry& entry, int action) const;
  void addObject();
  void addPropClass();
  void addScript();
  void AddToken();
  TGuiObjectPtr GiveObjectData(const TPropertiesPtr& standard,
                               const std::vector<TPropertiesPtr>& actions, const String& objectId);
  void readObjects();
  void update();
  void VectorMe(float dx, float dy, float per);
  int clickedItem(const String& objectId) const;
  int overItem(const String& objectId) const;
  void draw();
  void clear() {}
  void LoadMe(const String& path, int toResources);
  void InitObjectsDims();

 private:
  // The front token, taken off the queue; null when none is left.
  TGuiTOkenPtr TakeToken();
  void ApplyEntry(TProperties& set, const TGuiEntry& entry) const;
};

using TGuiPtr = std::shared_ptr<TGui>;

/// When set, a script's declarations are read with its own folder as the working folder.
extern int GUI_ChangeDir;

TGuiPtr LoadGui(const String& path, int loadToResources);
/// Prints "ERROR: " and the text on the console.
void errorMsg(const String& text);
