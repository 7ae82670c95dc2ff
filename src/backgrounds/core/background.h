#pragma once

#include <memory>

#include "backgrounds/core/background_object.h"
#include "framework/formats/block_file.h"
#include "platform/core/list.h"
#include "platform/core/string.h"

/// A scene behind a screen: a folder of pictures with a "Background.txt" that lists its
/// animated objects, one block each, by type keyword. The background reads the file into
/// typed objects in file order, loads and resets them, and on every draw advances and draws
/// them in that order, each over the ones before it. A block whose name is no keyword is
/// skipped.
class TParticlePackage;

class TBackground {
 public:
  /// Lets go of what its objects share with each other (the sensitive cars' list).
  virtual ~TBackground();

  /// The background number the level screen built it for.
  int index = 0;
  /// The folder, without a trailing "/".
  String Path;
  TList<TBackgroundObject> Objects;
  int isLoaded = 0;

  virtual int Free();
  virtual int Reset();
  virtual int Load();
  virtual int _Load_Objects(const TBlockFilePtr& block);
  virtual int LoadData();
  virtual int Reload();
  virtual int Draw();
};

using TBackgroundPtr = std::shared_ptr<TBackground>;

/// The drawing alpha current when the latest background draw began; every object multiplies
/// its own alpha by it, so a background drawn under a lowered alpha fades as a whole.
extern float BackgroundAlpha;

/// Draws an object's own particle package at `BackgroundAlpha`, which advances its particles.
void DrawBackgroundPackage(TParticlePackage* package);

/// A background of the folder with its objects read; nothing is loaded until `Load`.
TBackgroundPtr CreateBackground(const String& path);
/// The object of a type keyword (any case), or none for a word that is no keyword.
TBackgroundObjectPtr CreateBackgroundObject(const String& keyword);
/// The developer viewer: shows the background in a loop of its own until Escape, which
/// returns, or a quit request, which ends the program; L reads it again from its file.
int TestBackgroundLoop(const TBackgroundPtr& background);
