// The effect pictures: every particle recipe, the board debris and the lightning bolts drawn
// with the shipped particle images on the OpenGL back end, sixteen to a sheet, and every
// shipped background after a few seconds of animation, saved as PNG files into the folder
// named on the command line. The data folder is the repository's assets/ (VELMORA_SOURCE_DIR,
// or the second argument). Without a display it draws offscreen.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/system/app_clock.h"
#include "backgrounds/core/background.h"
#include "backgrounds/map/map_bird_route.h"
#include "backgrounds/map/map_cloud.h"
#include "backgrounds/map/map_water_fall.h"
#include "backgrounds/objects/background_car.h"
#include "backgrounds/objects/background_lightning.h"
#include "backgrounds/objects/background_many_cars.h"
#include "effects/debris/board_effect.h"
#include "effects/debris/debris_pieces.h"
#include "effects/effects_values.h"
#include "effects/lightning/lightning_bolt.h"
#include "effects/particles/emitters.h"
#include "effects/particles/particle_images.h"
#include "effects/recipes/blast_recipes.h"
#include "effects/recipes/explosion_recipes.h"
#include "effects/recipes/flame_recipes.h"
#include "effects/recipes/scenery_recipes.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "platform/core/clock.h"
#include "platform/core/failure.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixmap.h"

namespace {

// Time stands still until someone adds to `now`: reading it changes nothing, and a Delay adds its
// milliseconds and returns at once. Effects therefore age by the steps the sheets ask for, not by
// how long drawing or PNG saving takes.
class TToolClock : public TClock {
 public:
  int now = 1;
  int MilliSecs() override { return now; }
  void Delay(int ms) override { now += ms; }
  bool IsStepped() const override { return true; }
};

// A borrowed pointer to the clock that main hands over to SetClock, which takes the ownership.
// Advance uses it without a null check, so main has to set it before the first step.
TToolClock* clockNow = nullptr;

// Moves the clock and then calls AppMilliSecs with its result dropped, so that the app clock is
// asked for the time once at each step, before any effect needs it. Change the time through here
// rather than through `now` directly.
void Advance(int ms) {
  clockNow->now += ms;
  AppMilliSecs();
}

// One recipe in its cell: it emits around the cell's centre (cx, cy) into the package, and
// is shown `showAt` ms later.
struct TRecipe {
  const char* name;
  // Milliseconds from emission to the last of the three drawings. Sheet takes the earlier two from
  // it in whole numbers, so 350 gives 175, 262 and 350.
  int showAt;
  std::function<void(int cx, int cy, TParticlePackage* package)> emit;
};

// The Flip here belongs to the caller's last frame, so callers leave that frame drawn but not
// flipped. A failed grab or save is reported on stderr and the run goes on with the next sheet;
// the null test comes first, so a missing pixmap is not dereferenced.
void Save(const std::string& path) {
  Flip();
  const auto pixels = GrabPixmap(0, 0, GraphicsWidth(), GraphicsHeight());
  if (!pixels || !SavePixmapPNG(*pixels, String(path)))
    std::fprintf(stderr, "cannot save %s\n", path.c_str());
  std::printf("%s\n", path.c_str());
}

void DrawGrid() {
  // Starts from a default draw state, so that colour, blend, scale or rotation left by earlier
  // drawing does not reach the grid lines.
  SetDrawState(TDrawState{});
  SetColor(60, 60, 70);
  // Only the three inner lines each way are drawn. Cells are 256 by 192, so four by four of them
  // fill the 1024 by 768 window; Sheet works out its cell centres from the same numbers, and the
  // two must change together.
  for (int k = 1; k < 4; ++k) {
    DrawLine(static_cast<float>(256 * k), 0, static_cast<float>(256 * k), 768);
    DrawLine(0, static_cast<float>(192 * k), 1024, static_cast<float>(192 * k));
  }
}

// Draws up to sixteen recipes, each at three moments around its show time so that motion
// leaves a trace.
void Sheet(const std::vector<TRecipe>& recipes, const std::string& path) {
  SetClsColor(20, 20, 30);
  Cls();
  DrawGrid();
  for (std::size_t k = 0; k < recipes.size(); ++k) {
    // Cells fill from left to right, then downwards. Recipe 6 is in column 2 of row 1, so its
    // centre is 128 + 512 = 640 across and 96 + 192 = 288 down. A seventeenth recipe would be
    // centred at 864, below the window.
    const int cx = 128 + 256 * static_cast<int>(k % 4);
    const int cy = 96 + 192 * static_cast<int>(k / 4);
    // A new package for each cell keeps the earlier recipes' particles out of this one's drawings
    // and out of its printed count.
    auto package = CreateParticlePackage(2000);
    recipes[k].emit(cx, cy, package.get());
    // For a showAt of 700 the moments are 350, 525 and 700 ms after emission.
    const int steps[3] = {recipes[k].showAt / 2, recipes[k].showAt * 3 / 4, recipes[k].showAt};
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
      // The clock cannot be set to a moment, only moved on, so each pass adds the difference from
      // the one before: 350, 175 and 175 ms for a showAt of 700. There is no Cls between passes,
      // so the two faint early pictures stay under the full-strength last one.
      Advance(steps[i] - shown);
      shown = steps[i];
      package->PackageAlpha = i == 2 ? 1.0f : 0.35f;
      package->draw();
    }
    // The sheet carries no text, so these printed lines are the key that tells which recipe is in
    // which cell. Cells are numbered from 0 in the order they are filled.
    std::printf("  cell %zu: %s (%d particles drawn)\n", k, recipes[k].name, package->Counter);
  }
  Save(path);
}

// The order of the list decides the cells, and these sixteen fill the sheet completely. Random
// offsets come from the sequence main seeds once, so adding, removing or moving a recipe also
// changes the scatter of those after it.
std::vector<TRecipe> SceneryRecipes() {
  return {
      {"EmitYellowGlowRise", 700,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 12; ++i) EmitYellowGlowRise(x + Rand(-60, 60), y + Rand(-30, 50), p);
       }},
      {"EmitRedGlowRise", 700,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 12; ++i) EmitRedGlowRise(x + Rand(-60, 60), y + Rand(-30, 50), p);
       }},
      {"EmitCyanGlowRiseLong", 3500,
       [](int x, int y, TParticlePackage* p) {
         // Starts 90 pixels below the centre, just inside the cell's lower edge at 96, which
         // leaves nearly the whole height of the cell for the movement during the long 3500 ms
         // wait.
         for (int i = 0; i < 30; ++i) EmitCyanGlowRiseLong(x + Rand(-80, 80), y + 90, p);
       }},
      {"EmitCyanGlowRiseShort", 3500,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 30; ++i) EmitCyanGlowRiseShort(x + Rand(-80, 80), y + 90, p);
       }},
      {"EmitLargeYellowGlowRise", 1200,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 6; ++i)
           EmitLargeYellowGlowRise(x + Rand(-60, 60), y + 60, Rand(0, 300), p);
       }},
      {"EmitMagentaGlowFlash", 150,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 8; ++i) EmitMagentaGlowFlash(x + Rand(-60, 60), y + Rand(-40, 40), p);
       }},
      {"EmitCyanGlowFlash", 150,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 8; ++i) EmitCyanGlowFlash(x + Rand(-60, 60), y + Rand(-40, 40), p);
       }},
      {"EmitFountainDrop", 600,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 80; ++i) EmitFountainDrop(x, y, 40, 60, 40, Rand(0, 300), 1200, p);
       }},
      {"EmitFountainArc", 600,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 80; ++i) EmitFountainArc(x, y + 30, 60, 80, Rand(0, 300), 1200, p);
       }},
      {"EmitFallingDrop", 500,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 40; ++i)
           EmitFallingDrop(x + Rand(-80, 80), y - 80, 160, Rand(0, 300), 900, p);
       }},
      {"EmitWaterfallDropSmall", 500,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 60; ++i)
           EmitWaterfallDropSmall(x + Rand(-40, 40), y - 80, static_cast<float>(x + Rand(-60, 60)),
                                  160, Rand(0, 300), 900, p);
       }},
      {"EmitWaterfallDropLarge", 500,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 60; ++i)
           EmitWaterfallDropLarge(x + Rand(-40, 40), y - 80, static_cast<float>(x + Rand(-60, 60)),
                                  160, Rand(0, 300), 900, p);
       }},
      {"EmitMapWaterfallDropSmall", 500,
       [](int x, int y, TParticlePackage* p) {
         // Of the eight coordinates only the third varies, by up to 20 pixels either side of x +
         // 40; the other seven are the same for all sixty drops.
         for (int i = 0; i < 60; ++i)
           EmitMapWaterfallDropSmall(x - 60, y - 70, x + 40 + Rand(-20, 20), y + 80, x, y - 70,
                                     x + 30, y - 40, Rand(0, 300), 900, p);
       }},
      {"EmitMapWaterfallDropLarge", 500,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 60; ++i)
           EmitMapWaterfallDropLarge(x - 60, y - 70, x + 40 + Rand(-20, 20), y + 80, x, y - 70,
                                     x + 30, y - 40, Rand(0, 300), 900, p);
       }},
      {"EmitWaterSparkle", 250,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 60; ++i)
           EmitWaterSparkle(x + Rand(-100, 100), y + Rand(-60, 60), Rand(0, 100), 500, p);
       }},
      {"EmitLinear/Stretched/CurvedParticle", 400,
       [](int x, int y, TParticlePackage* p) {
         // Three emitters share this cell to keep the list at sixteen. Ten rows 12 pixels apart
         // run from y - 60 to y + 48, ten upright strokes 20 pixels apart stand between y + 20 and
         // y + 80, and the curved ones all use the same points.
         for (int i = 0; i < 10; ++i) {
           EmitLinearParticle(12, x - 100, y - 60 + 12 * i, x + 100, y - 60 + 12 * i, 255, 200, 80,
                              1, 0.2f, 0.3f, 0.6f, 4, i * 30, 800, p);
           EmitStretchedLinearParticle(7, x - 100 + 20 * i, y + 20, x - 100 + 20 * i, y + 80, 120,
                                       255, 120, 1, 0.3f, 0.3f, 0.6f, 4, 0, 800, p);
           EmitCurvedParticle(3, x - 100, y, x + 100, y, x, y - 150, 0, 255, 255, 0, 1, 0.3f, 0.6f,
                              4, i * 40, 800, p);
         }
       }},
  };
}

// Also exactly sixteen entries, so a new one needs another sheet or has to share a cell, as the
// two ray emitters at the end do.
std::vector<TRecipe> ExplosionRecipes() {
  return {
      {"EmitExplosionRing (bomb)", 250,
       [](int x, int y, TParticlePackage* p) {
         EmitExplosionRing(x, y, 70, 0, 750, 10, 255, 150, 50, 2, p);
       }},
      {"EmitExplosionRingAlpha", 250,
       [](int x, int y, TParticlePackage* p) {
         EmitExplosionRingAlpha(x, y, 70, 0, 750, 10, 255, 150, 50, 2, p);
       }},
      {"EmitExplosionRingStaggered (cross)", 350,
       [](int x, int y, TParticlePackage* p) {
         EmitExplosionRingStaggered(x, y, 64, 0, 750, 20, 255, 255, 0, 0.25f, p);
       }},
      {"EmitExplosionRingScattered", 400,
       [](int x, int y, TParticlePackage* p) {
         EmitExplosionRingScattered(x, y, 70, 0, 500, 10, 0, 255, 0, 0.5f, p);
       }},
      {"EmitExplosionRingLayered", 500,
       [](int x, int y, TParticlePackage* p) {
         EmitExplosionRingLayered(x, y, 70, 0, 600, 10, 255, 150, 50, 1, p);
       }},
      {"EmitFireballRings", 500,
       [](int x, int y, TParticlePackage* p) { EmitFireballRings(x, y, 80, 0, 1000, 90, p); }},
      {"EmitFireSpark", 250,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 40; ++i)
           EmitFireSpark(static_cast<float>(x + Rand(-60, 60)), static_cast<float>(y + 40), 1, -90,
                         80, Rand(0, 200), 500, p);
       }},
      {"EmitMagentaPuff", 300,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 8; ++i)
           EmitMagentaPuff(static_cast<float>(x + Rand(-70, 70)),
                           static_cast<float>(y + Rand(-50, 50)), 1.5f, Rand(0, 100), 700, p);
       }},
      {"EmitGreenPuff", 300,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 8; ++i)
           EmitGreenPuff(static_cast<float>(x + Rand(-70, 70)),
                         static_cast<float>(y + Rand(-50, 50)), 2, Rand(0, 100), 700, p);
       }},
      {"EmitRisingGlint", 350,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 30; ++i)
           EmitRisingGlint(x + Rand(-80, 80), y + 60, 700, 255, 220, 120, 120, Rand(0, 200), p);
       }},
      {"EmitDustPuff", 300,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 20; ++i) EmitDustPuff(x, y, p);
       }},
      {"EmitChipBurstSpark", 300,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 20; ++i)
           EmitChipBurstSpark(x + Rand(-24, 24), y - 30 + Rand(-24, 24), 0, 0, 0, 16, 500,
                              Rand(0, 200), p);
       }},
      {"EmitHammerSpark", 300,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 20; ++i)
           EmitHammerSpark(x + Rand(-24, 24), y + Rand(-24, 24), 0, 0, 0, 16, 500, Rand(0, 200), p);
       }},
      {"EmitPotionSpark", 300,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 20; ++i)
           EmitPotionSpark(x + Rand(-24, 24), y + Rand(-24, 24), 0, 0, 0, 16, 500, Rand(0, 200), p);
       }},
      {"EmitBookSpark", 300,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 20; ++i)
           EmitBookSpark(x + Rand(-24, 24), y + Rand(-24, 24), 0, 0, 0, 16, 500, Rand(0, 200), p);
       }},
      {"EmitExplosionRay x12 / EmitCyanExplosionRay x12", 300,
       [](int x, int y, TParticlePackage* p) {
         // The two ray colours are emitted side by side, 50 pixels left and right of the centre,
         // for comparison in one cell.
         for (int i = 0; i < 12; ++i) {
           EmitExplosionRay(x - 50, y, 60, 0, 600, 255, 150, 50, 1, p);
           EmitCyanExplosionRay(x + 50, y, 60, 0, 600, 0, 200, 255, 1, p);
         }
       }},
  };
}

// Thirteen recipes, so the last three cells of the bottom row show only the grid.
std::vector<TRecipe> BlastRecipes() {
  return {
      {"EmitRayFan (dir -90)", 300,
       [](int x, int y, TParticlePackage* p) { EmitRayFan(x, y + 40, -90, 1.5f, 600, p); }},
      {"EmitImplosionRing", 1400,
       [](int x, int y, TParticlePackage* p) { EmitImplosionRing(x, y, 255, 150, 50, p); }},
      {"EmitImplosionRingThin", 1400,
       [](int x, int y, TParticlePackage* p) { EmitImplosionRingThin(x, y, 255, 150, 50, p); }},
      {"EmitFireballRingsLarge", 500,
       [](int x, int y, TParticlePackage* p) { EmitFireballRingsLarge(x, y, 80, 0, 1000, 90, p); }},
      {"EmitStarShower", 600,
       [](int x, int y, TParticlePackage* p) { EmitStarShower(x, y - 80, p); }},
      {"EmitFlame x20", 1000,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 20; ++i) EmitFlame(x + Rand(-20, 20), y + 70, 2000, 0.6f, p);
       }},
      {"EmitFlameLayered x20", 1000,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 20; ++i) EmitFlameLayered(x + Rand(-20, 20), y + 70, 2000, 0.6f, p);
       }},
      {"EmitCrossFireFlames x4", 350,
       [](int x, int y, TParticlePackage* p) {
         // One call for each arm, with the directions a quarter turn apart, so that the four
         // together make the cross.
         for (float d : {-90.0f, 0.0f, 90.0f, 180.0f})
           EmitCrossFireFlames(x, y, d, 90, 500, 32, 200, p);
       }},
      {"EmitYellowTwinkle x20", 500,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 20; ++i)
           EmitYellowTwinkle(x + Rand(-90, 90), y + Rand(-70, 70), 1000, 1, p, 1);
       }},
      {"EmitEmberScatter", 700,
       [](int x, int y, TParticlePackage* p) { EmitEmberScatter(x, y, 1000, 70, 40, p); }},
      {"EmitGreenSmoke / EmitGreySmoke", 1500,
       [](int x, int y, TParticlePackage* p) {
         EmitGreenSmoke(x - 50, y + 70, 100, 0, 3000, 500, 20, p);
         EmitGreySmoke(x + 50, y + 70, 100, 0, 3000, 500, 20, p);
       }},
      {"EmitGreySmokeLarge", 1500,
       [](int x, int y, TParticlePackage* p) {
         EmitGreySmokeLarge(x, y + 70, 100, 0, 3000, 500, 20, p);
       }},
      {"EmitDarkSmokeDrift (from the right edge)", 1500,
       [](int x, int y, TParticlePackage* p) {
         // Emits 120 pixels right of the centre, 8 short of the cell's edge at 128, to leave the
         // width of the cell for the drift to the left.
         EmitDarkSmokeDrift(x + 120, y + 70, 100, 0, 3000, 500, 20, p);
       }},
  };
}

// The smoke blasts reach 320 pixels out, so each has a row of the sheet to itself.
void SmokeSheet(const std::string& path) {
  SetClsColor(20, 20, 30);
  Cls();
  // Plain function pointers are enough here because each emitter takes just a position and a
  // package; one that needs more arguments would have to be wrapped as in TRecipe.
  const struct {
    const char* name;
    int x, y, showAt;
    void (*emit)(int, int, TParticlePackage*);
  } blasts[] = {{"EmitSmokeExplosion", 200, 384, 1500, EmitSmokeExplosion},
                {"EmitSmokeExplosionShort", 512, 384, 1200, EmitSmokeExplosionShort},
                {"EmitSmokeImplosion", 830, 384, 2500, EmitSmokeImplosion}};
  for (const auto& blast : blasts) {
    auto package = CreateParticlePackage(2000);
    blast.emit(blast.x, blast.y, package.get());
    // The clock runs on from blast to blast, but each one is emitted only after the previous one
    // has been drawn, so its showAt counts from its own start. The third is drawn 1500 + 1200 +
    // 2500 = 5200 ms after the first was emitted.
    Advance(blast.showAt);
    package->draw();
    std::printf("  %s (%d particles drawn)\n", blast.name, package->Counter);
  }
  Save(path);
}

// Eight recipes, which take the upper two rows of the sheet.
std::vector<TRecipe> TrailRecipes() {
  return {
      {"EmitGreenPuffRise x30", 1500,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 30; ++i) EmitGreenPuffRise(x, y + 40, p);
       }},
      {"EmitDustDrift", 800,
       [](int x, int y, TParticlePackage* p) {
         EmitDustDrift(x - 60, y + 40, 120, -80, 1500, 300, 30, p);
       }},
      {"EmitSootBurst", 800,
       [](int x, int y, TParticlePackage* p) { EmitSootBurst(x, y, 80, 1500, 300, 40, p); }},
      {"EmitSootPuff x20", 800,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 20; ++i) EmitSootPuff(x + Rand(-40, 40), y + 60, 120, 1500, 300, 1, p);
       }},
      {"EmitTrailPuff x30", 400,
       [](int x, int y, TParticlePackage* p) {
         for (int i = 0; i < 30; ++i)
           EmitTrailPuff(x - 80, y, x + 80, y, 1, 30, 255, 200, 0, 255, 0, 0, Rand(0, 200), 800, p);
       }},
      {"EmitPuffTrailLine", 300,
       [](int x, int y, TParticlePackage* p) {
         EmitPuffTrailLine(x - 110, y + 60, x + 110, y - 60, 1, 6, 255, 255, 0, 255, 80, 0, 800, p);
       }},
      {"EmitPuffTrailQuadratic", 300,
       [](int x, int y, TParticlePackage* p) {
         EmitPuffTrailQuadratic(x - 110, y + 60, x + 110, y + 60, x, y - 140, 1, 6, 0, 255, 255, 0,
                                80, 255, 800, p);
       }},
      {"EmitPuffTrailCubic", 300,
       [](int x, int y, TParticlePackage* p) {
         EmitPuffTrailCubic(x - 110, y, x + 110, y, x - 40, y - 160, x + 40, y + 160, 1, 6, 255, 0,
                            255, 255, 255, 255, 800, p);
       }},
  };
}

void BoardSheet(const std::string& path) {
  SetClsColor(20, 20, 30);
  Cls();
  DrawGrid();
  // The class values, the piece images and the waiting resources come before the first spawn, so
  // the pieces are created with their set-up already done.
  InitEffectsClassValues();
  LoadBoardEffectImages();
  LoadWaitingResources();
  // The list is shared by the whole program, so it is emptied first to leave only this sheet's
  // pieces in it. The six spawns below use the centres of cells 0 to 5 in Sheet's layout.
  BoardEffectsList.Clear();
  SpawnChestPieces(128, 96);
  SpawnChainPiecesA(384, 96);
  SpawnChainPiecesB(640, 96);
  SpawnCrashedTileParts(2, 896, 96);
  SpawnCrashedTileParts(3, 128, 288);
  SpawnCrashedTileParts(7, 384, 288);
  // The pieces drawn every fourth frame of their first 400 ms, so their flight leaves a trace.
  for (int frame = 0; frame < 25; ++frame) {
    // Frames 0, 4, 8 and so on to 24 are drawn, seven pictures at 16, 80 and up to 400 ms, laid
    // over each other because nothing clears the screen in between.
    Advance(16);
    if (frame % 4 == 0) {
      DrawBoardEffects();
    } else {
      // Move the pieces without drawing them.
      for (const auto& piece : BoardEffectsList) {
        // A piece whose start time is still ahead is left untouched on this frame.
        if (AppMilliSecs() < piece->startTime) continue;
        // A lifeTime of 0 is taken to mean that the piece has not begun yet, so Start comes before
        // its first CountPer and update.
        if (piece->lifeTime == 0) piece->Start();
        piece->CountPer();
        piece->update();
      }
    }
  }
  // The three line images are loaded before any bolt is created or drawn.
  LoadLightningImages(bDir + "gfx/effects/Lightning/line0.png",
                      bDir + "gfx/effects/Lightning/line1.png",
                      bDir + "gfx/effects/Lightning/line2.png");
  std::vector<TLightningBoltPtr> bolts;
  for (int k = 0; k < 2; ++k) {
    bolts.push_back(CreateLightningBolt(40, 480 + 40 * k, 980, 480 + 40 * k, 0.3f, 0,
                                        Rand(200, 255), Rand(200, 255), 750));
  }
  bolts.push_back(CreateLightningBolt(100, 700, 900, 620, 0.125f, 255, 255, 0, 750));
  // A bolt drawn whole: the growth front set just short of its end, then one frame.
  Advance(16);
  for (const auto& bolt : bolts) {
    // The size is made a float before 5 is taken away: 40 lines give 35, and a bolt of 3 lines
    // gives -2, where unsigned arithmetic would wrap round to a huge number.
    bolt->n = static_cast<float>(bolt->lines.size()) - 5;
    bolt->draw();
  }
  Save(path);
}

// Each shipped background after 25 seconds; in its last half second a car of every road is
// sent, every waiting car set off and every flash fired, so that each of them shows.
void BackgroundSheets(const std::string& folder) {
  for (int k = 1; k <= 10; ++k) {
    const String dir = bDir + "gfx/Backgrounds/Background-" + String::FromInt(k);
    auto background = CreateBackground(dir);
    background->Load();
    // 1500 steps of 16 ms come to 24,000 ms on the tool's clock; the real time taken depends only
    // on the drawing speed.
    constexpr int kFrames = 1500;
    for (int frame = 0; frame < kFrames; ++frame) {
      Advance(16);
      for (const auto& object : background->Objects) {
        // Frame 1470, which leaves 29 more steps, or 464 ms, before the saved picture for the cars
        // to come into view. The casts give null for other kinds of object, which are passed over.
        if (frame == kFrames - 30) {
          if (auto road = std::dynamic_pointer_cast<TBackgroundManyCars>(object)) road->AddCar();
          if (auto car = std::dynamic_pointer_cast<TBackgroundCar>(object)) car->WaitTime = 1;
        }
        // Much later than the cars, so that a flash is still showing: the wait time is put 1 ms in
        // the past at frame 1497, and frame 1499 is the one saved.
        if (frame == kFrames - 3) {
          if (auto flash = std::dynamic_pointer_cast<TBackgroundLightning>(object)) {
            flash->WaitTime = AppMilliSecs() - 1;
          }
        }
      }
      // Each frame starts from the default state, so what the last object drawn left behind does
      // not affect the first one of the next frame. No clear colour is chosen here; the last one
      // set stays in force.
      SetDrawState(TDrawState{});
      Cls();
      background->Draw();
      // The last frame is left for Save to flip.
      if (frame < kFrames - 1) Flip();
    }
    std::printf("  background %d: %d objects\n", k, background->Objects.Count());
    Save(folder + "/background-" + std::to_string(k) + ".png");
    background->Free();
  }
}

void MapDecorationSheet(const std::string& path) {
  // The settings are written here as block text and go through the same LoadData calls that take a
  // parsed block, so the decorations can be shown without a map file. The block names must match
  // those asked for below.
  const auto root = ParseBlockText(R"(
    clouds {
      Dim = "0,0,1024,200"
      Speed = 0.5, 1.5
      Alpha = 0.6, 1
      Emission = 300, 600, 2
      Images {
        url = "cloud0.png"
        url = "cloud1.png"
      }
    }
    birds {
      Dim = "0,300,50,100"
      TargetDim = "1000,250,20,100"
      Speed = 0.002, 0.004
      Emission = 500, 900, 300, 2, 4
      Rotation = 5
      Images {
        url = "bird0.png"
      }
    }
    fall {
      Dim = "500,450,60,4"
      Particles = 800
      Emission = 20, 6
      Distance = 180, 220
      LifeTime = 900, 1300
      Side = 1
      Turn = 20
      Size = 1
    }
  )",
                                   "map");
  const String dir = bDir + "gfx/Backgrounds/Background-1";
  TMapCloud clouds;
  clouds.LoadStandard(dir, GetBlockFile(root, "clouds"));
  clouds.LoadData(GetBlockFile(root, "clouds"), dir);
  clouds.OnLoad();
  TMapBirdRoute birds;
  // The bird image is taken from another background's folder than the clouds and the waterfall
  // use.
  birds.LoadData(GetBlockFile(root, "birds"), bDir + "gfx/Backgrounds/Background-5");
  TMapWaterFall fall;
  fall.LoadData(GetBlockFile(root, "fall"), dir);
  SetClsColor(90, 130, 170);
  for (int frame = 0; frame < 900; ++frame) {
    Advance(16);
    SetDrawState(TDrawState{});
    Cls();
    // The clouds are moved by a call of their own before they are drawn, while the birds and the
    // waterfall get only a Draw call per frame. 900 frames of 16 ms give them 14.4 seconds to
    // spread out.
    clouds.update();
    clouds.Draw2(-60);
    birds.Draw(-60);
    fall.Draw(-60);
    if (frame < 899) Flip();
  }
  Save(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER [DATA-FOLDER]\n", argv[0]);
    return 2;
  }
  // The final 0 means that a driver already set in the environment is kept. It has to happen
  // before Graphics opens the window.
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  const std::string out = argv[1];
  std::string data = argc > 2 ? argv[2] : "";
  // The second argument wins; the variable is used only when that argument is absent or empty, and
  // `/assets` is added to the variable's value alone.
  if (data.empty() && std::getenv("VELMORA_SOURCE_DIR")) {
    data = std::string(std::getenv("VELMORA_SOURCE_DIR")) + "/assets";
  }
  return RunProgram([&] {
    auto clock = std::make_unique<TToolClock>();
    // The pointer is taken before the move, because `clock` is null afterwards.
    clockNow = clock.get();
    SetClock(std::move(clock));
    // The app clock is asked once at the starting time of 1, and then again by Advance after the
    // jump of 1000.
    AppMilliSecs();
    Advance(1000);
    // A fixed seed repeats the same random sequence on each run, so pictures from two runs can be
    // compared.
    SeedRnd(5);
    delta = 1;
    // The closing slash matters: the sheets append paths such as "gfx/Backgrounds" straight to
    // bDir.
    bDir = String(data) + "/";
    // The window is opened before any image is loaded, and its size must stay that of the four by
    // four grid.
    Graphics(1024, 768, false);
    DefaultParticlePackage = CreateParticlePackage(1500);
    LoadParticleImages(bDir + "gfx/Effects/Particles/ParticlesList.txt");
    // The sheets share one clock and one random sequence, so changing their order or leaving one
    // out alters the later pictures too.
    Sheet(SceneryRecipes(), out + "/recipes-scenery.png");
    Sheet(ExplosionRecipes(), out + "/recipes-explosions.png");
    Sheet(BlastRecipes(), out + "/recipes-blasts-flames.png");
    Sheet(TrailRecipes(), out + "/recipes-drifts-trails.png");
    SmokeSheet(out + "/recipes-smoke-blasts.png");
    BoardSheet(out + "/board-debris-lightning.png");
    MapDecorationSheet(out + "/map-decorations.png");
    BackgroundSheets(out);
    EndGraphics();
  });
}
