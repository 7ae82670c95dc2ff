#pragma once

#include "map/draw/map_draw_obj.h"

/// A picture on the map, shared through the map's picture cache, with its top-left corner at
/// its place. While it fades in, yellow glows rise from random points of it, and red ones
/// while it fades out; during a fade an additive copy glows over it for the first half of
/// the fade's range. A picture marked "No" is never drawn, yet fades and glows all the same.
/// A picture that failed to load has size 0, draws nothing and throws no glows.
class TMapDrawImage : public TMapDrawObj {
 public:
  int nodraw = 0;
  /// A second opacity factor that decorations animate.
  float SpecAlpha = 1;
  /// Application-clock time of the next glow burst.
  int partTime = 0;

  int isOver() override;
  void UpdateEffect() override;
  void OnDraw() override;
  void OnLoad(const TBlockFilePtr& block) override;
  void OnSave(const TBlockFilePtr& block) override;
  String GetType() override { return "IMAGE"; }
  int GetCenterX() override;
  virtual TImagePtr GetImage();
  /// Extra layers drawn over the picture.
  virtual void OnDraw2() {}

  /// The picture's rectangle in map coordinates; false without a picture.
  bool PictureRect(int& left, int& top, int& width, int& height);
};

/// A picture that alternates with a second one every 400 ms of the application clock. The
/// second picture is loaded for this draw object alone, outside the cache.
class TMapDrawCarImage : public TMapDrawImage {
 public:
  TImagePtr img2;
  String url2;
  /// 1 while the second picture shows. (The name `switch` is a keyword.)
  int switch_ = 0;
  int switchTime = 0;

  TImagePtr GetImage() override;
  void OnLoad(const TBlockFilePtr& block) override;
  void OnSave(const TBlockFilePtr& block) override;
  String GetType() override { return "CAR-IMAGE"; }
};
