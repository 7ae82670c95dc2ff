/*
 * Throws one ring of puffs: they share one random starting step, while each draws its own reach,
 * colours, image and spin before it goes to EmitOrbitParticle.
 */
#include "effects/recipes/recipe_support.h"

namespace recipe {

void EmitFireballRing(const TFireballRing& ring, int x, int y, int delay, int life,
                      TParticlePackage* package) {
  // The offset counts whole steps, not degrees: with a step of 30, s = 100 and j = 1 give 3030,
  // which points the same way as 150.
  const int s = Rand(0, 360);
  for (int j = 1; j <= ring.count; ++j) {
    const float angle = static_cast<float>(s + j) * ring.angleStep;
    const float reach = static_cast<float>(Rand(ring.reachMin, ring.reachMax));
    const TColour from = NearColour(ring.startCentre.r, ring.startCentre.g, ring.startCentre.b, 50);
    const TColour to = NearColour(ring.endCentre.r, ring.endCentre.g, ring.endCentre.b, 50);
    const int image = Rand(8, 11);
    const float rot1 = static_cast<float>(Rand(0, 360));
    const float rot2 = static_cast<float>(Rand(0, 360));
    TOrbitParticle puff = Ray(image, x, y, angle, {0, reach});
    puff.colour = {from, to};
    puff.scale = ring.scale;
    puff.rotation = {rot1, rot2};
    puff.delay = delay + (ring.wait < 0 ? Rand(0, 100) : ring.wait);
    puff.life = life;
    puff.package = package;
    EmitOrbitParticle(std::move(puff));
  }
}

}  // namespace recipe
