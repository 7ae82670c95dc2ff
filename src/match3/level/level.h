#pragma once

#include <memory>
#include <vector>

#include "platform/core/list.h"
#include "platform/core/string.h"

class TM3Character;
class TM3ChipData;
class TRCMFile;
class TM3Game;
class TM3Tile;

/// One level of the board: the grid of tiles with their layers, chips, obstacles and creators,
/// the chip kinds it plays with, the walkers and their route, the board's place on screen, the
/// time limit and the running counters of seconds, score and coins. It is read from a level
/// file and then set up against the board that owns the catalogues.
class TM3Level : public std::enable_shared_from_this<TM3Level> {
 public:
  /// The time limit of a level file that gives none, in seconds.
  static constexpr int kDefaultSeconds = 420;

  virtual ~TM3Level();

  TM3Game* myM3Game = nullptr;
  TList<TM3ChipData> availableChips;
  TList<TM3ChipData> chipCreators;
  TList<TM3Character> characters;
  TList<TM3ChipData> Targets;
  /// The grid, row by row: `rows` × `cols` tiles.
  std::vector<std::shared_ptr<TM3Tile>> tile;
  int rows = 0;
  int cols = 0;
  int width = 0;
  int height = 0;
  float mx = 0;
  float my = 0;
  int Seconds = 0;
  int MaxSeconds = 0;
  int Score = 0;
  int Cash = 0;
  int TotalCoins = 0;
  float tileW = 0;
  float tileH = 0;
  /// The file could not be read or named no board; such a level is never played or won.
  bool isEmptyLevel = true;

  /// The tile at (r, c), which must lie inside the grid.
  const std::shared_ptr<TM3Tile>& At(int r, int c) const {
    return tile[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                static_cast<std::size_t>(c)];
  }

  void Free();
  void _loadData(const TRCMFile& file);
  void _loadTiles(const TRCMFile& file);
  void _loadCreators(const TRCMFile& file);
  void _loadCharacters(const TRCMFile& file);
  void Load(const String& path);
  /// Reads a level from a file already open.
  void LoadFrom(const TRCMFile& file);
  std::vector<int> GetAroundArray(int r, int c) const;
  bool isTileHere(int r, int c) const;
  String GetAvailablesString() const;
  std::shared_ptr<TM3Tile> GetTileByPosition(int r, int c) const;
  int GetLevelWidth() const;
  int GetLevelHeight() const;
  std::shared_ptr<TM3Tile> GetRouteStartTile() const;
  std::shared_ptr<TM3Tile> GetRouteEndTile() const;
  std::shared_ptr<TM3Character> GetPlayerCharacter() const;
  std::shared_ptr<TM3Character> GetFirstNPCCharacter() const;
  void DeleteCharacter(const std::shared_ptr<TM3Character>& walker);
  void InitTileArray();
  void InitData();
  void InitPositions();
  void InitCharacters();
  void InitTrace();
  void InitFrame();
  void Init(int flag);
  void CountTotalCoins();
  void CenterAtTile(const TM3Tile& at);
  void CenterAtPosition(float x, float y);
  void CenterMove(float dx, float dy);
  void CenterLevelCenterAt(int x, int y);
  void PutCharacter(const std::shared_ptr<TM3Character>& walker);
  void AddSecond() { Seconds += 1; }
};

/// A new level of the board, read from the file at path and set up.
std::shared_ptr<TM3Level> CreateM3Level(const String& path, TM3Game* game, int flag);
/// The same from a file already open.
std::shared_ptr<TM3Level> CreateM3LevelFrom(const TRCMFile& file, TM3Game* game, int flag);
