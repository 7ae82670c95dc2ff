#pragma once

#include <memory>
#include <vector>

#include "framework/core/object.h"

/// The quad that a vector node's image covers on screen: four corners in whole pixels, in
/// order top-left, top-right, bottom-right, bottom-left of the image, turned and scaled with
/// the node. Its outline is a debug view.
class TAppVectorRect : public TObject {
 public:
  std::shared_ptr<std::vector<int>> polyX = std::make_shared<std::vector<int>>(4, 0);
  std::shared_ptr<std::vector<int>> polyY = std::make_shared<std::vector<int>>(4, 0);

  /// The previous corner while `Draw` runs.
  static int px;
  static int py;

  /// Outlines the quad in half-transparent green at unit scale; the state stays so.
  void Draw() const;
};

using TAppVectorRectPtr = std::shared_ptr<TAppVectorRect>;

/// A quad that shares the corner arrays it is given.
TAppVectorRectPtr CreateVectorRect(std::shared_ptr<std::vector<int>> xs,
                                   std::shared_ptr<std::vector<int>> ys);
