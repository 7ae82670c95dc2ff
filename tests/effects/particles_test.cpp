/*
 * Drives particles through their whole course: an emitter takes a slot in a package, draw moves
 * and shows the particle by the clock, and its end frees the slot or hands it to a chained
 * sub-particle. Most tests use a package with ten slots for each blend, step the hand-set clock
 * and then read the recorded image draws. Others set fields on a bare particle and call its update
 * methods for a given progress. The last tests read the list of particle images from a text file.
 */
#include <cmath>

#include "effects/particles/emitters.h"
#include "effects/particles/particle_images.h"
#include "effects/support/effects_fixture.h"
#include "framework/core/data_folder.h"
#include "platform/core/math.h"
#include "support/temp_folder.h"

namespace {

class Particles : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    package = CreateParticlePackage(10);
  }

  // Emits one particle on a straight line from (0, 0) to (100, 200). The package keeps ownership,
  // and the result is null when the blend's slots are full or the blend is unknown.
  TParticle* Spark(int blend = kParticleLight, int delay = 0, int life = 1000) {
    return EmitRouteParticle({.image = 2,
                              .route = StraightRoute({0, 0}, {100, 200}),
                              .blend = blend,
                              .delay = delay,
                              .life = life,
                              .package = package.get()});
  }

  TParticlePackagePtr package;
};

TEST_F(Particles, AFullPoolDropsOnlyItsOwnBlend) {
  for (int k = 0; k < 10; ++k) ASSERT_NE(Spark(kParticleAlpha), nullptr);
  EXPECT_EQ(Spark(kParticleAlpha), nullptr);
  EXPECT_EQ(package->CountInUse(kParticleAlpha), 10);
  EXPECT_NE(Spark(kParticleLight), nullptr);
  EXPECT_EQ(Spark(5), nullptr);
}

TEST_F(Particles, AnEndedSlotIsTheNextToBeTaken) {
  std::vector<TParticle*> taken;
  // Only the sixth particle has a short life, so 150 ms later slot 5 alone is free and the next
  // particle has to take it.
  for (int k = 0; k < 10; ++k) taken.push_back(Spark(kParticleLight, 0, k == 5 ? 100 : 5000));
  EXPECT_EQ(taken[5]->myPackageIndex, 5);
  Advance(150);
  package->draw();
  EXPECT_EQ(package->CountInUse(kParticleLight), 9);
  TParticle* next = Spark();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->myPackageIndex, 5);
  EXPECT_EQ(next, taken[5]) << "slots keep their objects";
}

TEST_F(Particles, ADelayedParticleShowsFromItsStartToTheFrameThatPassesItsEnd) {
  Spark(kParticleLight, 200, 1000);
  // One millisecond before the delay of 200 is over, nothing may be drawn or counted.
  Advance(199);
  package->draw();
  EXPECT_EQ(package->Counter, 0);
  EXPECT_TRUE(Images().empty());
  Advance(1);
  package->draw();
  ASSERT_EQ(Images().size(), 1u);
  EXPECT_FLOAT_EQ(Images()[0].x, 0);
  EXPECT_FLOAT_EQ(Images()[0].state.alpha, 1);
  ForgetDraws();
  // This brings the clock to 1201, past the end at 200 + 1000. The draw clamps the progress to the
  // end of the route and then gives up the slot.
  Advance(1001);
  package->draw();
  ASSERT_EQ(Images().size(), 1u) << "the last frame still draws, with the end values";
  EXPECT_FLOAT_EQ(Images()[0].x, 100);
  EXPECT_FLOAT_EQ(Images()[0].y, 200);
  EXPECT_EQ(package->CountInUse(kParticleLight), 0);
  ForgetDraws();
  package->draw();
  EXPECT_TRUE(Images().empty());
}

TEST_F(Particles, ChannelsFollowTheirEasing) {
  TParticle particle;
  particle.a1 = 0;
  particle.a2 = 1;
  particle.isAlphaBack = 1;
  const struct {
    float per, alpha;
  } back[] = {{0.125f, 0.5f}, {0.25f, 1}, {0.7499f, 1}, {0.875f, 0.5f}, {1, 0}};
  for (const auto& row : back) {
    particle.per = row.per;
    particle._updateAlpha();
    EXPECT_NEAR(particle.alpha, row.alpha, 1e-4) << row.per;
  }
  particle.isAlphaBack = 0;
  particle.isAlphaSin = 1;
  particle.sx1 = particle.sy1 = 0;
  particle.sx2 = particle.sy2 = 2;
  particle.r1 = 255;
  particle.r2 = 0;
  particle.per = 0.5f;
  particle._updateAlpha();
  particle._updateScale();
  particle._updateColor();
  // The sine easing runs over a quarter turn, so half way is the sine of 45 degrees, about 0.707,
  // where a linear channel would give 0.5.
  EXPECT_NEAR(particle.alpha, Sin(45), 1e-6);
  EXPECT_FLOAT_EQ(particle.sx, 1);
  // Half way from 255 to 0 is 127.5, which is cut to 127.
  EXPECT_EQ(particle.r, 127);
}

TEST_F(Particles, RoutesByKind) {
  TParticle particle;
  particle.x1 = 0;
  particle.x2 = 100;
  particle.mx1 = 100;
  particle.mx2 = 0;
  particle.per = 0.5f;
  const struct {
    int kind;
    float x;
  } kinds[] = {{-1, 50}, {0, 75}, {2, 75}, {1, 50}};
  for (const auto& row : kinds) {
    particle.isUsingBothPoints = row.kind;
    particle._updatePosition();
    EXPECT_FLOAT_EQ(particle.x, row.x) << row.kind;
  }
  // With the earlier points the cubic gives the same 50 as the straight line. Moving the second
  // control point tells them apart: 37.5 + 37.5 + 12.5 = 87.5. Kind 1 is still set from the last
  // row.
  particle.mx2 = 100;
  particle._updatePosition();
  EXPECT_FLOAT_EQ(particle.x, 87.5f);
}

TEST_F(Particles, AnOrbitEndsWhereItsAnglesPoint) {
  EmitOrbitParticle({.centre = {100, 100},
                     .width = {50, 50},
                     .height = {50, 50},
                     .angleX = {0, 90},
                     .angleY = {0, 90},
                     .life = 100,
                     .package = package.get()});
  // Twice the life has passed, so the angles must stop at 90 degrees: x = 100 + 50 * cos 90 = 100
  // and y = 100 + 50 * sin 90 = 150.
  Advance(200);
  package->draw();
  ASSERT_EQ(Images().size(), 1u);
  EXPECT_NEAR(Images()[0].x, 100, 1e-3);
  EXPECT_NEAR(Images()[0].y, 150, 1e-3);
}

TEST_F(Particles, AnUnknownPositioningKeepsThePlace) {
  TParticle* particle = Spark();
  particle->PositioningType = 2;
  // Half way along the route the particle would be at (50, 100); the unknown type leaves it where
  // it began.
  Advance(500);
  package->draw();
  ASSERT_EQ(Images().size(), 1u);
  EXPECT_FLOAT_EQ(Images()[0].x, 0);
  EXPECT_FLOAT_EQ(Images()[0].y, 0);
}

TEST_F(Particles, ASubParticleTakesOverItsParentsSlot) {
  Spark(kParticleLight, 0, 5000);  // slot 0 stays busy
  auto sub = MakeRouteSubParticle({.image = 7,
                                   .route = StillRoute({300, 300}),
                                   .alpha = {1, 1},
                                   .delay = 300,
                                   .life = 500,
                                   .package = package.get()});
  TParticle* parent = EmitRouteParticle({.image = 4,
                                         .route = StraightRoute({0, 0}, {10, 0}),
                                         .life = 100,
                                         .package = package.get(),
                                         .subPart = std::move(sub)});
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->myPackageIndex, 1);
  Advance(100);
  package->draw();
  // The parent's last frame is drawn with its end values although its slot changed hands.
  ASSERT_EQ(Images().size(), 2u);
  EXPECT_FLOAT_EQ(Images()[1].x, 10);
  EXPECT_FLOAT_EQ(Images()[1].width, 5);
  TParticle* heir = package->lightBlend_particles[1].get();
  EXPECT_EQ(heir->n, 7);
  EXPECT_EQ(heir->myPackageIndex, 1);
  // The sub-particle's delay and life count from the moment it takes the slot, not from when it
  // was made: it starts at 300 and ends at 300 + 500 = 800 ms from now.
  EXPECT_EQ(heir->startTime, Now() + 300);
  EXPECT_EQ(heir->endTime, Now() + 800);
  ForgetDraws();
  Advance(299);
  package->draw();
  EXPECT_EQ(Images().size(), 1u);
  Advance(1);
  package->draw();
  // The draws were not forgotten in between: one from the previous frame, then slot 0 and the heir
  // in this one.
  EXPECT_EQ(Images().size(), 3u);
  Advance(501);
  package->draw();
  EXPECT_EQ(package->CountInUse(kParticleLight), 1);
}

TEST_F(Particles, AFreeStandingParticleIsNeverDrawnUnchained) {
  auto loose = MakeRouteSubParticle({.life = 100, .package = package.get()});
  EXPECT_EQ(loose->startTime, 0);
  // Naming a package when making a sub-particle does not take a slot there; only the end of its
  // parent does.
  EXPECT_EQ(package->CountInUse(kParticleLight), 0);
  package->draw();
  EXPECT_TRUE(Images().empty());
}

TEST_F(Particles, ClearingFreesEverySlot) {
  Spark();
  Spark();
  package->Clear();
  package->draw();
  EXPECT_TRUE(Images().empty());
  EXPECT_EQ(Spark()->myPackageIndex, 0);
}

TEST_F(Particles, EmptyAndFreedPackagesTakeNothingAndDrawNothing) {
  TParticlePackage fresh;
  EXPECT_EQ(fresh.Max_Particles, 1500);
  package->Free();
  const auto negative = CreateParticlePackage(-5);
  // Three ways to have no slots: never set up, freed, and created with a negative size.
  for (TParticlePackage* empty : {&fresh, package.get(), negative.get()}) {
    EXPECT_EQ(EmitRouteParticle({.package = empty}), nullptr);
    empty->draw();
    empty->Clear();
    EXPECT_EQ(empty->Counter, 0);
  }
  // The three packages still exist as objects, so one without slots is not kept in the shared
  // list.
  EXPECT_TRUE(TParticlePackage::allPackages.IsEmpty());
}

TEST_F(Particles, NoPackageMeansTheDefaultOne) {
  DefaultParticlePackage = CreateParticlePackage(4);
  EXPECT_NE(EmitRouteParticle({.life = 100}), nullptr);
  EXPECT_EQ(DefaultParticlePackage->CountInUse(kParticleLight), 1);
  DrawParticles();
  EXPECT_EQ(DefaultParticlePackage->Counter, 1);
  ClearParticles();
  EXPECT_EQ(DefaultParticlePackage->CountInUse(kParticleLight), 0);
  // The default package is global, so it is dropped here to keep it out of later tests.
  DefaultParticlePackage.reset();
}

TEST_F(Particles, AnImageIndexPastTheListRunsWithoutDrawing) {
  TParticle* particle = EmitRouteParticle({.image = 40, .life = 100, .package = package.get()});
  Advance(50);
  package->draw();
  EXPECT_TRUE(Images().empty());
  // The particle still counts as live and its progress moves on, to 50 / 100 = 0.5; only the
  // drawing is left out.
  EXPECT_EQ(package->Counter, 1);
  EXPECT_FLOAT_EQ(particle->per, 0.5f);
}

TEST_F(Particles, ALifeOfZeroEndsAtItsStart) {
  // Start and end are the same moment, yet the particle gets its one frame before the slot is
  // freed.
  Spark(kParticleLight, 10, 0);
  Advance(10);
  package->draw();
  EXPECT_EQ(Images().size(), 1u);
  EXPECT_EQ(package->CountInUse(kParticleLight), 0);
}

TEST_F(Particles, MovingInTimeShiftsBothEnds) {
  TParticle* particle = Spark(kParticleLight, 0, 1000);
  const int start = particle->startTime;
  package->MoveInTime(-0.25f);
  // Both times move back by 250 ms, so the particle jumps ahead while its length stays at 1000 ms.
  EXPECT_EQ(particle->startTime, start - 250);
  EXPECT_EQ(particle->endTime, start + 750);
}

TEST_F(Particles, TheOneColourFormsRunBothAxesTogether) {
  TParticle* particle =
      EmitRouteParticleRGB(1, 0, 0, 100, 0, 50, 80, *CreateRGB(255, 200, 0, 0.3f, 1), 1, 0, 0.5f, 2,
                           0, 0, kParticleLight, 0, 100, package.get());
  ASSERT_NE(particle, nullptr);
  EXPECT_EQ(particle->r1, 255);
  EXPECT_EQ(particle->g2, 200);
  EXPECT_EQ(particle->sy2, 2);
  EXPECT_EQ(particle->isUsingBothPoints, 0);
  EXPECT_EQ(particle->my1, 80);
  TParticle* cubic =
      EmitCubicParticleRGB(1, 0, 0, 100, 0, 50, 80, 60, 90, *CreateRGB(1, 2, 3, 1, 1), 1, 0, 1, 1,
                           0, 0, kParticleAlpha, 0, 100, package.get());
  EXPECT_EQ(cubic->isUsingBothPoints, 1);
  EXPECT_EQ(cubic->my2, 90);
}

TEST_F(Particles, AnOrbitKeepsItsRouteEasingOff) {
  TParticle* particle = EmitOrbitParticle(
      {.package = package.get(), .easing = {.route = true, .routeRotation = true, .angleX = true}});
  // An orbit takes its place from the angles, so the two route easings asked for are dropped and
  // only the angle easing is kept.
  EXPECT_EQ(particle->isRouteSin, 0);
  EXPECT_EQ(particle->isRouteRotationSin, 0);
  EXPECT_EQ(particle->isRouteRotRotationXSin, 1);
}

class ParticleImageList : public EffectsTest {
 protected:
  TempFolder folder;
  void SetUp() override {
    EffectsTest::SetUp();
    bDir = folder.Path("") + "";
    // Picture paths are made by appending the name directly to bDir, so it has to end with a
    // slash.
    if (!bDir.EndsWith("/")) bDir += u'/';
  }
};

TEST_F(ParticleImageList, LinesTakeIndexesWhateverTheirEnds) {
  folder.Write("lf.txt", "a.png\n\nb.png");
  folder.Write("crlf.txt", "a.png\r\n\r\nb.png\r\n");
  for (const char* name : {"lf.txt", "crlf.txt"}) {
    const auto images = LoadParticleImageList(folder.Path(name));
    // The blank line keeps index 1, so b.png stays at index 2, while the line end after the last
    // name adds no fourth entry. The pictures are not on disk; the entries are made all the same.
    ASSERT_EQ(images.size(), 3u) << name;
    EXPECT_EQ(images[0]->url, bDir + "a.png");
    EXPECT_EQ(images[2]->url, bDir + "b.png");
  }
}

TEST_F(ParticleImageList, TheStandardImagesAreCentred) {
  TPixmap pixels(8, 6);
  pixels.Fill(0xffffffff);
  ASSERT_TRUE(SavePixmapPNG(pixels, folder.Path("dot.png")));
  folder.Write("list.txt", "dot.png\n");
  LoadParticleImages(folder.Path("list.txt"));
  ASSERT_EQ(TParticle::standardImg.size(), 1u);
  TParticle::standardImg[0]->draw(0, 0);
  // The handle is half the picture's size: 8 by 6 gives 4 and 3.
  EXPECT_FLOAT_EQ(TParticle::standardImg[0]->hx, 4);
  EXPECT_FLOAT_EQ(TParticle::standardImg[0]->hy, 3);
}

}  // namespace
