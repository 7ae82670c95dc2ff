#pragma once

#include <map>
#include <vector>

#include "framework/core/data_folder.h"
#include "match3/host/m3_host.h"
#include "match3/pieces/drop.h"
#include "match3/support/m3_canvas.h"
#include "match3/support/m3_env.h"
#include "platform/core/random.h"
#include "support/m3_null_canvas.h"

/// A drawing surface that records what is drawn, with the drawing state of each draw.
class TRecordingCanvas : public TM3NullCanvas {
 public:
  struct TDraw {
    String what;
    float x, y;
    int frame;
    float alpha;
    M3Blend blend;
    float sx, rotation;
    int r, g, b;
  };
  std::vector<TDraw> draws;
  int rects = 0, lines = 0;
  std::vector<String> texts;

  void DrawImage(TM3Img& img, float x, float y, int frame) override {
    draws.push_back({img.spec, x, y, frame, alpha_, blend_, sx_, rotation_, r_, g_, b_});
  }
  void DrawRect(float, float, float, float) override { ++rects; }
  void DrawLine(float, float, float, float) override { ++lines; }
  void DrawText(const String& text, float, float) override { texts.push_back(text); }
  int Count(const String& what) const {
    int n = 0;
    for (const auto& d : draws) n += d.what == what ? 1 : 0;
    return n;
  }
};

/// A world for a board inside a test: clocks that advance only when told, a seeded generator,
/// a scripted pointer and keys, records of the console, message boxes and cues, and the data
/// folder "/data/".
class TTestEnv : public TM3Env {
 public:
  int appMs = 1000;
  int systemMs = 1000;
  float delta = 1;
  float mouseX = -1000, mouseY = -1000;
  int leftPressed = 0, rightPressed = 0;
  bool leftHolded = false;
  bool cheats = false;
  std::map<M3Key, int> keys;
  std::vector<String> lines;
  std::vector<String> boxes;
  std::vector<M3Cue> cues;
  TM3NullCanvas nullCanvas;
  TM3Canvas* canvas = &nullCanvas;
  int graphicsWidth = 1024, graphicsHeight = 768;

  explicit TTestEnv(std::uint64_t seed = 1) {
    SeedRnd(seed);
    previous_ = SetM3Env(this);
    previousFolder_ = bDir;
    bDir = "/data/";
  }
  ~TTestEnv() override {
    SetM3Env(previous_);
    bDir = previousFolder_;
  }

  /// Moves both clocks on by one frame of the current delta.
  void Step() {
    const int ms = static_cast<int>(delta * 1000.0f / 60.0f);
    appMs += ms;
    systemMs += ms;
  }

  int AppMilliSecs() override { return appMs; }
  int SystemMilliSecs() override { return systemMs; }
  float Delta() override { return delta; }
  int Rand(int a, int b) override { return ::Rand(a, b); }
  float Rnd(float a, float b) override { return ::Rnd(a, b); }
  float MouseX() override { return mouseX; }
  float MouseY() override { return mouseY; }
  int MouseLeftPressed() override { return leftPressed; }
  int MouseRightPressed() override { return rightPressed; }
  bool MouseLeftHolded() override { return leftHolded; }
  void MouseClear() override {
    leftPressed = rightPressed = 0;
    leftHolded = false;
    mouseX = mouseY = -1000;
  }
  bool CheatsMode() override { return cheats; }
  int KeyHit(M3Key key) override {
    const int hits = keys[key];
    keys[key] = 0;
    return hits;
  }
  void Print(const String& line) override { lines.push_back(line); }
  void MessageBox(const String& text) override { boxes.push_back(text); }
  int GraphicsWidth() override { return graphicsWidth; }
  int GraphicsHeight() override { return graphicsHeight; }
  void PlayCue(M3Cue cue) override { cues.push_back(cue); }
  TM3Canvas& Canvas() override { return *canvas; }

  int CueCount(M3Cue cue) const {
    int n = 0;
    for (const auto c : cues) n += c == cue ? 1 : 0;
    return n;
  }

 private:
  TM3Env* previous_ = nullptr;
  String previousFolder_;
};

/// Counts of the effects a board asked for.
class TTestEffects : public TM3Effects {
 public:
  int sparks = 0, flames = 0, rings = 0, staggeredRings = 0, tileCrashes = 0, chests = 0,
      chains = 0, bolts = 0;
  float lastRingStep = 0;
  void EmitChipBurstSpark(int, int, int, int, int, float, int, int) override { ++sparks; }
  void EmitHammerSpark(int, int, int, int, int, float, int, int) override { ++sparks; }
  void EmitPotionSpark(int, int, int, int, int, float, int, int) override { ++sparks; }
  void EmitBookSpark(int, int, int, int, int, float, int, int) override { ++sparks; }
  void EmitCrossFireFlames(int, int, float, float, int, int, int) override { ++flames; }
  void EmitExplosionRing(int, int, float, int, int, float step, int, int, int, float) override {
    ++rings;
    lastRingStep = step;
  }
  void EmitExplosionRingStaggered(int, int, float, int, int, float step, int, int, int,
                                  float) override {
    ++staggeredRings;
    lastRingStep = step;
  }
  void SpawnCrashedTileParts(const TM3TileData&, float, float) override { ++tileCrashes; }
  void SpawnChestPieces(float, float) override { ++chests; }
  void SpawnChainPiecesA(float, float) override { ++chains; }
  void SpawnChainPiecesB(float, float) override { ++chains; }
  void CreateLightningBolt(int, int, int, int, float, int, int, int, int) override { ++bolts; }
};

/// A screen for a board inside a test: it keeps the score and coins, collects no chip unless
/// told to, holds the dropping chips and counts the reshuffle flights and hint hides.
class TTestHost : public TM3Host {
 public:
  int score = 0;
  int coins = 0;
  int collected = 0;
  int flights = 0;
  int hintHides = 0;
  TPowerUpObj* collector = nullptr;
  TList<TM3Drop> drops;
  TTestEffects effects;

  TPowerUpObj* isChipToBeCollected(const TM3ChipData&) override { return collector; }
  void CreateFlyCollectChip(const TM3ChipData&, TPowerUpObj&, int, int) override { ++collected; }
  void AddScore(int, int, int points) override { score += points; }
  void CreateFlyingCash(int, int) override { ++coins; }
  void CreateFlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>&, TM3ChipData*, int, int, int,
                                int) override {
    ++flights;
  }
  TList<TM3Drop>& DropsList() override { return drops; }
  void HideCurrHint() override { ++hintHides; }
  float FrameA() override { return 1; }
  TM3Effects& Effects() override { return effects; }

  /// Runs the drops as the screen's drawing does, once a frame.
  void Draw() { UpdateAndDrawDrops(drops); }
};
