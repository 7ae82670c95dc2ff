#pragma once

#include <array>
#include <memory>

#include "framework/images/img.h"
#include "platform/core/list.h"

/// A large word image played over the board at a key moment of a level: it waits until its
/// start time, then runs its animation of position, rotation, scale and alpha over its
/// lifetime from the share of that lifetime passed (`per`), and leaves the list of live
/// captions one frame after it ends, drawn once more in that frame. The kinds differ in their
/// image, timing and animation; some stay listed after they end.
class TCaption : public std::enable_shared_from_this<TCaption> {
 public:
  /// The caption images of the language, by slot; slots 0 to 5 are filled while loading.
  static inline std::array<TImgPtr, 11> img;

  virtual ~TCaption() = default;

  int StartTime = 0;
  int LifeTime = 0;
  int BeginTime = 0;
  int n = 0;
  float x = 0;
  float y = 0;
  float rot = 0;
  float scalex = 1;
  float scaley = 1;
  float alpha = 1;
  float per = 0;

  virtual void draw();
  virtual void update() {}
  virtual bool CheckAvailable();
  virtual void CountPer();
  virtual void Destroy();
  virtual void Start() {}
};

/// The live captions in creation order.
inline TList<TCaption> CaptionsList;

/// Appends a new caption to the list.
void AddCaption(const std::shared_ptr<TCaption>& caption);
/// Updates and draws every caption of the list that has started; none for `CaptionsList`.
void DrawCaptions(TList<TCaption>* list);
void ClearCaptions();
/// Fills slots 0 to 5 of the caption images from the language's caption folder.
void LoadCaptionImages();
/// Whether `per` lies in [a, b]; then the phase's own progress goes to `phase`.
bool CheckCaptionPer(float per, float a, float b, float& phase);
