#pragma once

#include <memory>
#include <vector>

#include "framework/vector/avo_image.h"
#include "framework/vector/vector.h"

/// The drawing rotation, scale, alpha and colour that a vector object's drawing functions
/// keep while they draw and give back afterwards.
struct TAVODrawState {
  float rotation = 0;
  float scaleX = 0;
  float scaleY = 0;
  float alpha = 0;
  int red = 0;
  int green = 0;
  int blue = 0;

  void Store();
  void Restore() const;
};

/// A vector object as a whole: the root node of the tree, which also holds what the nodes
/// share: the image list, the object's animations and the list of every node in drawing
/// order (lower layers first). It measures its bounding box in each pose, draws the nodes
/// layer by layer, and lives in a folder of three block files and an "images" folder. The
/// root's own place is what the caller sets, its turn and scale those of the drawing state.
class TAppVectorObj : public TAppVector {
 public:
  float HandleX = 0;
  float HandleY = 0;
  float HandleRot = 0;
  float HandleOdl = 0;  // "distance"
  TList<TObject> rectangles;
  /// Every node, the root included, in drawing order; it owns none of them.
  std::vector<std::weak_ptr<TAppVector>> AllVectors;
  std::vector<TAVOImagePtr> gfx;

  static constexpr int CenterR = 0;
  static constexpr int CenterG = 0;
  static constexpr int CenterB = 0;
  static constexpr int LineR = 255;
  static constexpr int LineG = 255;
  static constexpr int LineB = 0;
  /// The one saved drawing state of every vector drawing function.
  static TAVODrawState SavedDrawState;

  void CountMyPosition() override {}
  void CountMyRotation() override;
  void CountMyScale() override;
  void CountMyAlpha() override;
  void DrawDebug() override;

  /// An empty slot writes an empty name.
  void SaveGFX(const TBlockFilePtr& block) const;
  void SaveAnims(const String& folder) const;
  void LoadGFX(const TBlockFilePtr& block, const String& folder, int keep);
  void LoadAnims(const TBlockFilePtr& block);
  void CountPoints(int flag);
  void CountCorners(int temp);
  void OnlyCount();
  void CalculateObj(int boxes);
  void Draw();
  void DrawState(int index);
  void DrawDebugFrame();
  void SetCurrStateName(const String& stateName);
  void AddImage(const TAVOImagePtr& image);
  void AddNewState();
  void ReCountAnimData();
  /// Also numbers the animation on the root, so it can be selected by number everywhere.
  void AddAnim(const TAppVectorAnimPtr& anim);
  void ResizeGFX(int size);
  void SortVectorsDraw();
  /// Ignoring case.
  TAppVectorPtr GetVector(const String& vectorName) const;

  std::shared_ptr<TAppVectorObj> Self();
};

using TAppVectorObjPtr = std::shared_ptr<TAppVectorObj>;

TAppVectorObjPtr CreateAVO();
int CompareAVOLayers(const TAppVector& a, const TAppVector& b);
void DrawAVO(TAppVectorObj& object, float x, float y);
void DrawAVODebug(TAppVectorObj& object, float x, float y);
void DrawAVOState(TAppVectorObj& object, int index, float x, float y);

/// Saves the object as the folder named after the path's file name, beside it (in the
/// current folder when the path has no folder part).
void SaveAVO(TAppVectorObj& object, const String& path);
void SaveAVOImages(const TAppVectorObj& object, const String& folder);
void SaveAVOGfxs(const TAppVectorObj& object, const String& folder);
void SaveAVOVectors(const TAppVectorObj& object, const TBlockFilePtr& root);
void SaveAVOAnims(const TAppVectorObj& object, const String& folder);
/// From a folder, or the path of its "Vectors.avo"; null for anything else, archives
/// included (no archive support is built).
TAppVectorObjPtr LoadAVO(const String& path, int keep);
/// The folder prefix ends with "/"; its files are found ignoring case.
TAppVectorObjPtr LoadAVOFolder(const String& folder, int keep);
void LoadAVOGfxs(TAppVectorObj& object, const String& folder, int keep);
void LoadAVOVectors(TAppVectorObj& object, const String& folder);
void LoadAVOAnims(TAppVectorObj& object, const String& folder);
