#pragma once

#include <memory>

#include "platform/core/list.h"
#include "platform/core/string.h"

class TBlockFile;
class TDim;
class TRGB;
class TScreen;
class TTFR;
using TBlockFileRef = std::shared_ptr<TBlockFile>;

/// A node of the scene tree. Every screen and window is the root of its own tree, and the
/// widgets and most drawn objects hang below one. A node keeps its placement relative to its
/// parent (offset, scale and rotation, colour and alpha, blend mode, enabled flag) and, after
/// each update, the world values that drawing uses: the offset is turned by the parent's
/// rotation and then stretched by its scale along the screen axes; scale and alpha multiply
/// down the tree, rotation adds, and colour is not inherited. Subclasses fill the hooks that
/// the fixed update and draw sequences call.
///
/// Nodes are shared: the parent's child list holds each child, and the screen or window that
/// made one often holds it too, so every node is made with std::make_shared (screens and
/// windows put themselves into lists by their own shared pointer). `Parent` is a back link and
/// owns nothing.
class TAppObj : public std::enable_shared_from_this<TAppObj> {
 public:
  TAppObj();
  virtual ~TAppObj();
  TAppObj(const TAppObj&) = delete;
  TAppObj& operator=(const TAppObj&) = delete;

  int Id = 0;
  String Name;
  TList<TAppObj> Objects;
  TAppObj* Parent = nullptr;

  // Local values, set by code and object files; the node owns the three records.
  std::shared_ptr<TDim> Dim;
  std::shared_ptr<TTFR> TFR;
  std::shared_ptr<TRGB> Rgb;
  int Blend = kBlendAlpha;
  bool isEnabled = true;

  // World values, written only by UpdateSettings.
  float x = 0;
  float y = 0;
  float Rotation = 0;
  float ScaleX = 1;
  float ScaleY = 1;
  float Alpha = 1;
  int Red = 255;
  int Green = 255;
  int Blue = 255;

  /// The blend mode numbers that `Blend` holds.
  static constexpr int kBlendAlpha = 3;
  static constexpr int kBlendLight = 4;
  /// How many levels below its screen an object read from an object file may stand.
  static constexpr int kDeepestLoadedObject = 256;

  /// Length and angle (degrees) of the offset last given to CountRotatedX.
  static float CPomDist;
  static float CPomAngle;

  // Releasing.
  virtual void FreeObjects();
  virtual void FreeBasic();
  virtual void Free();
  virtual String ToString2(const String& indent);

  // Drawing.
  virtual void DrawSettings();
  virtual void DrawObjects();
  virtual void OnDrawEnd() {}
  virtual void Draw();

  // Updating.
  virtual void UpdateSettings();
  virtual void UpdateObjectType() {}
  virtual void UpdateObjects();
  virtual void Update();

  // Hooks.
  virtual void OnCountSettings() {}
  virtual void OnFree() {}
  virtual void OnDraw() {}
  virtual void OnUpdate() {}
  virtual void OnDisable() {}
  virtual void OnEnable() {}

  // Geometry and the tree.
  virtual float CountRotatedX(float dx, float dy, float rotation);
  virtual float CountRotatedY(float rotation);
  /// Appends the child when `atEnd`, else puts it first; then links it to this node.
  virtual void AddObject(const std::shared_ptr<TAppObj>& child, bool atEnd);
  virtual void RemoveObject(TAppObj& child);
  virtual void RemoveFromParent();
  /// World values of this node and, below it, of every node, enabled or not.
  virtual void Calculate();
  /// Forgets the hover and press state of every clickable element of the subtree.
  virtual void ClearButtons();
  virtual void Enable();
  virtual void Disable();
  virtual void SetParent(TAppObj* parent);

  // Setters of the local values.
  virtual void SetDim(const TDim& dim);
  virtual void SetTFR(const TTFR& tfr);
  virtual void SetXY(float newX, float newY);
  virtual void SetRot(float rotation);
  virtual void SetS(float sx, float sy);
  virtual void SetA(float alpha);
  virtual void SetRGB(int r, int g, int b);
  /// `ignored` is kept for the shape of the call; nothing reads it.
  virtual void SetStateData(float newX, float newY, float sx, float sy, float rotation,
                            float ignored, int r, int g, int b, float alpha);
  virtual void SetStateDataObjects(const TDim& dim, const TTFR& tfr, const TRGB& rgb);

  // Getters of the local values.
  virtual float GetA();
  virtual float GetX();
  virtual float GetY();

  // Lookups.
  /// A node of the subtree with exactly this name, direct children first.
  virtual std::shared_ptr<TAppObj> FindObject(const String& name);
  virtual std::shared_ptr<TAppObj> FindObjectInd(int index);
  /// The nearest ancestor that is a screen; never the node itself.
  virtual TScreen* FindRootScreen();

  // Object description files.
  virtual void LoadBasic(const TBlockFileRef& block);
  virtual void LoadSubObjects(const TBlockFileRef& block);
  virtual void LoadTypeData(const TBlockFileRef& /*block*/) {}
  virtual void Load(const TBlockFileRef& block);
};

/// A plain node at (x, y), appended to the parent's children when one is given.
std::shared_ptr<TAppObj> CreateEmptyAppObj(const String& name, int x, int y, TAppObj* parent);

/// Enables the one node and disables the other, such as the two faces of a switch; a node
/// already in its state is left alone.
void ShowOneOf(TAppObj& shown, TAppObj& hidden);
