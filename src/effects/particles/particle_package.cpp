/*
 * Keeps two pools of reusable particles, one per blend mode, and hands out, draws and clears them.
 * A particle is free or taken by its isOnUse flag alone, so starting and ending one needs no
 * allocation. Each pool has a high-water mark that limits how far a draw scans: taking a slot
 * raises it, and each draw lowers it to what is still in use. Particles replaced by their
 * sub-particle during a draw are parked in ended_ until that draw is over.
 */
#include "effects/particles/particle_package.h"

#include <algorithm>

#include "app/system/app_clock.h"

TList<TParticlePackage> TParticlePackage::allPackages;
TParticlePackagePtr DefaultParticlePackage;

namespace {

constexpr int kAlphaBlend = 3;
constexpr int kLightBlend = 4;

int PoolSize(const TParticlePackage::Pool& pool) {
  return static_cast<int>(pool.size());
}

}  // namespace

TParticlePackage::Pool* TParticlePackage::PoolOf(int blend) {
  if (blend == kAlphaBlend) return &alphaBlend_particles;
  if (blend == kLightBlend) return &lightBlend_particles;
  return nullptr;
}

int TParticlePackage::Free() {
  const int count = std::max(PoolSize(lightBlend_particles), PoolSize(alphaBlend_particles));
  for (i = 0; i < count; ++i) {
    if (i < PoolSize(lightBlend_particles) && lightBlend_particles[i]) {
      lightBlend_particles[i]->Free();
      lightBlend_particles[i].reset();
    }
    if (i < PoolSize(alphaBlend_particles) && alphaBlend_particles[i]) {
      alphaBlend_particles[i]->Free();
      alphaBlend_particles[i].reset();
    }
  }
  lightBlend_particles.clear();
  alphaBlend_particles.clear();
  alphaHighWater_ = lightHighWater_ = 0;
  for (auto it = allPackages.begin(); it != allPackages.end(); ++it) {
    if (it->get() == this) {
      // The loop stops right after the removal, so it does not step on from a link that is gone.
      allPackages.RemoveLink(it.Link());
      break;
    }
  }
  return 0;
}

void TParticlePackage::DrawPool(Pool& pool, int& highWater, int now) {
  const int size = std::min(highWater, PoolSize(pool));
  int lastInUse = -1;
  // The scan position is a member, so nothing that a particle's draw calls may start another scan
  // of this package; PutSubParticle works by index and leaves it alone.
  for (i = 0; i < size; ++i) {
    TParticle* particle = pool[i].get();
    // The particles live apart on the heap: the next one is fetched while this one is drawn.
    if (i + 1 < size) {
      const char* next = reinterpret_cast<const char*>(pool[i + 1].get());
      for (std::size_t line = 0; line < sizeof(TParticle); line += 64) {
        __builtin_prefetch(next + line);
      }
    }
    if (!particle || !particle->isOnUse) continue;
    // A particle still waiting for its start adds 0 here but is in use, so it keeps the scan
    // reaching its slot.
    Counter += particle->draw(now, PackageAlpha, Ax, Ay);
    // The slot may now hold a sub-particle that took over; it counts as in use.
    if (pool[i] && pool[i]->isOnUse) lastInUse = i;
  }
  // If only slots 3 and 17 are still in use, the mark becomes 18; with none in use it becomes 0.
  highWater = lastInUse + 1;
}

int TParticlePackage::draw() {
  ended_.clear();
  Counter = 0;
  // Read once, so that both pools advance to the same moment.
  const int now = AppMilliSecs();
  DrawPool(alphaBlend_particles, alphaHighWater_, now);
  DrawPool(lightBlend_particles, lightHighWater_, now);
  ended_.clear();
  return 0;
}

// The index is the parent's, but the pool follows the sub-particle's own blend. A sub-particle
// that cannot be placed is destroyed on return, as this method owns it.
int TParticlePackage::PutSubParticle(std::unique_ptr<TParticle> particle, int index) {
  if (!particle) return 0;
  Pool* pool = PoolOf(particle->blend);
  if (!pool || index < 0 || index >= PoolSize(*pool)) return 0;
  auto& slot = (*pool)[index];
  // Only a free slot is taken: a sub-particle of another blend than its parent's must not
  // push out a live particle of the other pool.
  if (slot && slot->isOnUse) return 0;
  particle->myPackageIndex = index;
  // The old particle may be the one whose draw led here, so destroying it now would pull the
  // object out from under its running methods.
  if (slot) ended_.push_back(std::move(slot));
  slot = std::move(particle);
  int& highWater = pool == &alphaBlend_particles ? alphaHighWater_ : lightHighWater_;
  highWater = std::max(highWater, index + 1);
  return 0;
}

// Finds the lowest free slot but does not mark it as taken. The caller has to start the particle
// before the next search, which would otherwise return it again, and before the next draw, which
// may lower the mark below it.
TParticle* TParticlePackage::GetMyFreeParticle(int blend) {
  Pool* pool = PoolOf(blend);
  if (!pool) return nullptr;
  const int size = PoolSize(*pool);
  for (i = 0; i < size; ++i) {
    TParticle* particle = (*pool)[i].get();
    if (particle && !particle->isOnUse) {
      particle->myPackageIndex = i;
      int& highWater = pool == &alphaBlend_particles ? alphaHighWater_ : lightHighWater_;
      highWater = std::max(highWater, i + 1);
      return particle;
    }
  }
  return nullptr;
}

// Only marks the particles as free; the objects stay in their slots for reuse.
int TParticlePackage::Clear() {
  const int count = std::max(PoolSize(lightBlend_particles), PoolSize(alphaBlend_particles));
  for (i = 0; i < count; ++i) {
    if (i < PoolSize(alphaBlend_particles) && alphaBlend_particles[i]) {
      alphaBlend_particles[i]->isOnUse = 0;
    }
    if (i < PoolSize(lightBlend_particles) && lightBlend_particles[i]) {
      lightBlend_particles[i]->isOnUse = 0;
    }
  }
  alphaHighWater_ = lightHighWater_ = 0;
  return 0;
}

// Each particle shifts by its own lifetime: a fraction of 0.5 moves one of 1000 ms by 500 and one
// of 400 ms by 200.
int TParticlePackage::MoveInTime(float fraction) {
  for (auto* pool : {&alphaBlend_particles, &lightBlend_particles}) {
    for (auto& particle : *pool) {
      if (particle && particle->isOnUse) particle->MoveInTime(fraction);
    }
  }
  return 0;
}

int TParticlePackage::CountInUse(int blend) const {
  const Pool& pool = blend == kAlphaBlend ? alphaBlend_particles : lightBlend_particles;
  if (blend != kAlphaBlend && blend != kLightBlend) return 0;
  return static_cast<int>(
      std::count_if(pool.begin(), pool.end(), [](const auto& p) { return p && p->isOnUse; }));
}

TParticlePackagePtr CreateParticlePackage(int n) {
  auto package = std::make_shared<TParticlePackage>();
  package->Max_Particles = n;
  // A negative n would become a huge size in the reserve calls, so it counts as 0.
  const int count = std::max(n, 0);
  package->lightBlend_particles.reserve(count);
  package->alphaBlend_particles.reserve(count);
  package->ReserveEnded(count);
  // Each pool's particles are made one after another, so that a draw, which walks one pool
  // and then the other, mostly reads memory in order.
  for (auto* pool : {&package->alphaBlend_particles, &package->lightBlend_particles}) {
    for (int k = 0; k < count; ++k) pool->push_back(std::make_unique<TParticle>());
  }
  return package;
}

int DrawParticles(TParticlePackage* package) {
  // The default package may not exist yet, in which case nothing is drawn.
  if (!package) package = DefaultParticlePackage.get();
  if (package) package->draw();
  return 0;
}

TParticle* GetFreeParticle(TParticlePackage& package, int blend) {
  return package.GetMyFreeParticle(blend);
}

int ClearParticles(TParticlePackage* package) {
  if (!package) package = DefaultParticlePackage.get();
  if (package) package->Clear();
  return 0;
}

int ClearAllParticlePackages() {
  for (const auto& package : TParticlePackage::allPackages) ClearParticles(package.get());
  return 0;
}

int ParticlesNothing1() {
  return 0;
}

int ParticlesNothing2() {
  return 0;
}
