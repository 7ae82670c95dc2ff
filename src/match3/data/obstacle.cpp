/*
 * Builds obstacle types from entries of the obstacles file and draws their images. An entry's
 * values are read key by key and handed to the creation function, which loads the image and stores
 * the lower and higher forms only as ids. The pointers to those forms stay null until the game's
 * Init_ObstaclesHigherAndLower looks the ids up, so that step has to follow the filling of its
 * catalogue.
 */
#include "match3/data/obstacle.h"

#include "framework/formats/rcm_file.h"
#include "framework/text/string_helpers.h"
#include "match3/game/game.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"

void TM3Obstacle::draw(float x, float y) {
  if (gfx) M3Env().Canvas().DrawImage(*gfx, x, y);
}

std::shared_ptr<TM3Obstacle> LoadM3ObstacleEntry(const TRCMFile& file, int n, TM3Game* game,
                                                 bool queueLoad, bool deferLoad) {
  // Entry n = 3 is read from keys such as "obstacles::obst3::id".
  const String key = "obstacles::obst" + String::FromInt(n);
  const int id = M3Int(file.getFloat(key + "::id", 0, 0));
  const String gfx = file.getString(key + "::gfx", 0);
  const int lower = M3Int(file.getFloat(key + "::LowerObstacle", 0, 0));
  const int higher = M3Int(file.getFloat(key + "::HigherObstacle", 0, 0));
  const int typ = M3Int(file.getFloat(key + "::type", 0, 0));
  const bool nonMatch = M3Int(file.getFloat(key + "::isNonMatch", 0, 0)) != 0;
  return CreateM3Obstacle(ReplaceURLStuff(gfx), id, typ, lower, higher, game, nonMatch, queueLoad,
                          deferLoad);
}

std::shared_ptr<TM3Obstacle> CreateM3Obstacle(const String& gfxSpec, int id, int typ, int lowerId,
                                              int higherId, TM3Game* game, bool isNonMatch,
                                              bool queueLoad, bool deferLoad) {
  auto obstacle = std::make_shared<TM3Obstacle>();
  obstacle->gfx = M3LoadImg2(gfxSpec, -1, queueLoad, deferLoad);
  // The load may give no image; the type is still created, and its draw then shows nothing.
  if (obstacle->gfx) M3MidHandleImg(*obstacle->gfx);
  obstacle->id = id;
  obstacle->LowerId = lowerId;
  obstacle->HigherId = higherId;
  obstacle->myM3Game = game;
  obstacle->Typ = typ;
  obstacle->isNonMatch = isNonMatch;
  return obstacle;
}

TM3Obstacle* GetObstacle(TM3Game& game, int id) {
  return game.GetObstacleById(id);
}
