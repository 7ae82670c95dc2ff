#pragma once

#include <memory>
#include <vector>

#include "framework/vector/vector_anim.h"
#include "framework/vector/vector_rect.h"
#include "framework/vector/vector_state.h"
#include "platform/core/list.h"

class TAppVectorObj;

/// A node of a vector object: placed at a polar offset from its parent, it shows one image
/// of the object's list turned, scaled and faded by its working pose. Each node keeps a list
/// of poses, and pose k of the object is pose k of every node, so selecting, adding or
/// removing a pose acts on a whole subtree with one index. An animation in force blends two
/// poses into the working pose at a progress its caller sets. The parent and the root are
/// back links that own nothing; a node without a root is neither measured nor drawn.
class TAppVector : public TObject, public std::enable_shared_from_this<TAppVector> {
 public:
  std::weak_ptr<TAppVectorObj> Root;
  std::weak_ptr<TAppVector> Hook;
  TList<TAppVector> vectors;
  TList<TAppVectorAnim> anims;
  std::vector<TAppVectorAnimPtr> animsTab;
  TAppVectorAnimPtr CurrAnim;
  float CurrAnimPer = 0;
  float DrawX = 0;
  float DrawY = 0;
  float DrawRot = 0;
  float DrawScaleX = 0;
  float DrawScaleY = 0;
  float DrawAngle = 0;
  float DrawAlpha = 1;
  int Layer = 0;
  TAppVectorRectPtr rect;
  String name = "Vector";
  int over = 0;
  int isImageDisabled = 0;
  TList<TAppVectorState> States;
  int CurrStateInd = 0;
  /// The working pose: never one of `States`.
  TAppVectorStatePtr CurrState = std::make_shared<TAppVectorState>();
  int PrintMyData = 0;
  TAppVectorStatePtr PopState;

  /// The debug marker's colour and the colour of the link to each child.
  static constexpr int CenterR = 255;
  static constexpr int CenterG = 0;
  static constexpr int CenterB = 255;
  static constexpr int LineR = 0;
  static constexpr int LineG = 0;
  static constexpr int LineB = 255;
  static int CurrX;
  static int CurrY;
  /// How many levels below the root a loaded file's nodes may stand.
  static constexpr int kDeepestLoadedNode = 256;

  ~TAppVector() override = default;

  void _SaveBaseData(const TBlockFilePtr& block) const;
  void _SaveStates(const TBlockFilePtr& block) const;
  void _SaveSubVectors(const TBlockFilePtr& block) const;
  /// Adds this node as a "VECTOR" block under the parent block.
  void SaveVector(const TBlockFilePtr& parent) const;
  void _LoadBaseData(const TBlockFilePtr& block);
  void _LoadStates(const TBlockFilePtr& block);
  void _LoadSubVectors(const TBlockFilePtr& block);
  /// Appends what the block holds to this node; selects no pose.
  void LoadVector(const TBlockFilePtr& block);
  void InitStates(float dist, float angle);
  /// Detaches this node and its subtree from their root and parents.
  void Free();
  void ReCountAnimsData();
  void CountVectors(std::vector<std::weak_ptr<TAppVector>>& list, int flag);
  virtual void CountMyPosition();
  virtual void CountMyRotation();
  virtual void CountMyScale();
  virtual void CountMyAlpha();
  void CountMyRect();
  void CountCurrentState();
  /// This node, then each child: preorder.
  void Calculate(int withRect);
  /// Attaches a node, with its subtree, as the last child.
  void AddVector(const std::shared_ptr<TAppVector>& node);
  /// Detaches a child, with its subtree, and takes them out of the root's node list.
  void RemoveVector(const std::shared_ptr<TAppVector>& node);
  void DrawMyGFX();
  void DrawSubsDebug();
  void DrawMyRect();
  virtual void DrawDebug();
  int GetWidth() const;
  int GetHeight() const;
  TAppVectorStatePtr GetState(int index) const;
  /// Case counts.
  TAppVectorAnimPtr GetAnim(const String& animName) const;
  void SetCurrStateInd(int index);
  void SetCurrAnim(const String& animName, float per);
  void SetCurrAnimInd(int index, float per);
  /// Ends the animation on the subtree; each node returns to its pushed pose or pose 0.
  void SetCurrAnimClear();
  /// A node without poses gains a default one.
  void CopyLastState();
  void RemoveState(int index);
  void PushCurrState();
  void PopCurrState();
  void PrintAnim(const String& prefix);

 protected:
  void DrawDebugMarker(int red, int green, int blue);
  /// The root's image at the working pose's index, or none.
  std::shared_ptr<class TAVOImage> CurrentImage() const;
};

using TAppVectorPtr = std::shared_ptr<TAppVector>;

TAppVectorPtr CreateAVOVector(float dist, float angle);
