#pragma once

#include <memory>
#include <vector>

#include "effects/particles/particle.h"
#include "platform/core/list.h"

/// A fixed pool of particles that a screen or object holds and draws: two arrays of equal
/// size, one for alpha-blended and one for light-blended particles, made once and never
/// grown. Drawing the package advances every particle in it; there is no other update. The
/// slot objects are made once and stay where they are, so a particle that an emitter hands
/// out may be changed by its caller until it ends. The scan skips the tail of a pool past
/// its last particle in use, so a package with nothing in it costs next to nothing to draw.
class TParticlePackage {
 public:
  using Pool = std::vector<std::unique_ptr<TParticle>>;

  Pool lightBlend_particles;
  Pool alphaBlend_particles;
  /// The size each pool was made with; the loops go by the pools' real size.
  int Max_Particles = 1500;
  /// The scan position; after a successful free-slot search, the index found.
  int i = 0;
  /// The number of particles that the last draw drew.
  int Counter = 0;
  float PackageAlpha = 1;
  float Ax = 0;
  float Ay = 0;
  int PrintMe = 0;

  /// The packages that `ClearAllParticlePackages` clears; nothing adds to it.
  static TList<TParticlePackage> allPackages;

  TParticlePackage() = default;
  TParticlePackage(const TParticlePackage&) = delete;
  TParticlePackage& operator=(const TParticlePackage&) = delete;

  int Free();
  int draw();
  /// Puts the particle into slot `index` of the pool of its blend.
  int PutSubParticle(std::unique_ptr<TParticle> particle, int index);
  TParticle* GetMyFreeParticle(int blend);
  int Clear();
  int MoveInTime(float fraction);

  /// The number of particles in use in the pool of a blend (3 or 4).
  int CountInUse(int blend) const;
  /// Room for the particles that may leave their slots in one draw, so a draw allocates
  /// nothing.
  void ReserveEnded(int count) { ended_.reserve(static_cast<std::size_t>(count)); }

 private:
  Pool* PoolOf(int blend);
  void DrawPool(Pool& pool, int& highWater, int now);
  /// One past the highest slot that may be in use, per pool.
  int alphaHighWater_ = 0;
  int lightHighWater_ = 0;
  /// Particles that left their slot during this draw; they live until the draw ends.
  std::vector<std::unique_ptr<TParticle>> ended_;
};

using TParticlePackagePtr = std::shared_ptr<TParticlePackage>;

/// The package that an emitter given no package uses (1500 particles per pool).
extern TParticlePackagePtr DefaultParticlePackage;

/// A package with both pools filled with n particles each; n of 0 or less gives empty pools.
TParticlePackagePtr CreateParticlePackage(int n);
/// Draws the package, or the default package when given none.
int DrawParticles(TParticlePackage* package = nullptr);
TParticle* GetFreeParticle(TParticlePackage& package, int blend);
int ClearParticles(TParticlePackage* package = nullptr);
int ClearAllParticlePackages();
/// Two hooks of the package module that do nothing.
int ParticlesNothing1();
int ParticlesNothing2();
