#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/list.h"
#include "platform/core/string.h"

class TM3Character;
class TM3CharacterData;
class TM3Chip;
class TM3ChipData;
class TRCMFile;
class TM3Drop;
class TM3Host;
class TM3Level;
class TM3Obstacle;
class TM3Pair;
class TM3Tile;
class TM3TileData;
class TScreen;
class TSwapHint;
struct TM3Img;

/// The board game of one level, without a screen of its own. It owns the type catalogues read
/// from the engine's data files (tile, chip and obstacle types, walker characters), holds the
/// level being played, the state of the three input modes (swap, chain, group), the swaps in
/// progress, the engine settings, the counters that the host reads after each update and the
/// event values. One object lives for the whole run; each level is bound to it with `SetLevel`
/// and it is driven every frame by `update`, `CONTROL_INTERFACE`, `CHEATS` and `draw`. It
/// reaches its screen only through its host.
class TM3Game {
 public:
  /// The board-border image: 24 frames of 72 × 72 pixels, loaded by the level screen.
  static std::shared_ptr<TM3Img> Frame;
  /// Twelve image slots that nothing fills or reads.
  static std::array<std::shared_ptr<TM3Img>, 12> Frames;
  /// An array of whole numbers, empty at start, that nothing fills or reads.
  static std::vector<int> FrameInt;
  /// The scratch results of the area queries: each query empties both and refills one, so a
  /// result is valid only until the next query. Tiles go in `PomList`, chips in `PomChipList`.
  static TList<TM3Tile> PomList;
  static TList<TM3Chip> PomChipList;

  TM3Game();
  virtual ~TM3Game();
  TM3Game(const TM3Game&) = delete;
  TM3Game& operator=(const TM3Game&) = delete;

  // ---- fields -------------------------------------------------------------------------------
  TList<TM3ChipData> chipsList;
  TList<TM3TileData> tilesList;
  TList<TM3Drop> dropsList;
  TList<TM3CharacterData> charsList;
  TList<TM3Obstacle> obstaclesList;
  /// The screen that hosts the board; the engine never reads it.
  const TScreen* scr = nullptr;
  /// Everything the board reaches of its screen.
  TM3Host* host = nullptr;
  std::shared_ptr<TM3Level> level;
  std::shared_ptr<TM3Chip> pickedChip;
  std::shared_ptr<TM3Tile> pickedTile;
  TList<TM3Pair> pairsList;
  std::shared_ptr<TM3Tile> lastOverTile;
  std::shared_ptr<TM3Tile> overTile;
  std::shared_ptr<TM3Tile> oTile;
  std::shared_ptr<TM3Tile> pTile;
  std::unique_ptr<TList<TM3Chip>> chainList;
  std::shared_ptr<TList<TM3Chip>> groupList;
  std::shared_ptr<TM3Character> lockedChar;
  float tileW = 0;
  float tileH = 0;
  float centerLevelX = 512;
  float centerLevelY = 384;
  float MinMoveX = 0;
  float MinMoveY = 0;
  float speedScroll = 0.02f;
  float speedChip = 0;
  float speedFallChip = 0;
  float speedFallAcc = 0;
  float speedLandAcc = 0;
  float ChipShadowAlpha = 0;
  float ChipShadowAdX = 0;
  float ChipShadowAdY = 0;
  bool isSideFallAvailable = false;
  bool isSlowFallAvailable = false;
  /// The input mode, read from the settings: swap two chips, draw a chain or click a group.
  enum : int { kMatchSwap = 0, kMatchChain = 1, kMatchGroup = 2 };
  int MatchType = kMatchSwap;
  int oneFrameTime = 1000;
  int actFrameTime = 0;
  int UnclearedTiles = 0;
  bool M3EVENT_ChangedOverTile = false;
  bool M3EVENT_SomethingIshappening = false;
  bool M3EVENT_NothingHappeningStarts = false;
  int M3EVENT_ObstacleRemove = 0;
  std::shared_ptr<TM3Character> M3EVENT_EnemyEncounter;
  bool M3EVENT_SwapPerformed = false;
  int lastCDrawX = 0;
  int lastCDrawY = 0;
  bool ChipsAreMoving = false;
  int hx = 0;
  int hy = 0;
  bool holded = false;
  std::shared_ptr<TM3Chip> lastOChip;
  std::shared_ptr<TM3Chip> chainCHip;

  // ---- catalogues (game.cpp, catalogue_loader.cpp) -------------------------------------------
  void Init_TilesYoungerAndOlder();
  void Init_ObstaclesHigherAndLower();
  void Init_Characters();
  void SetupArrays() {}
  void _FreeTiles();
  void _FreeChips();
  void _FreeObstacles();
  void _FreeCharacters();
  void FreeAll();
  void FreeLevel();
  void LoadM3Settings(const String& path);
  void LoadM3SettingsFrom(const TRCMFile& file);
  void LoadM3Tiles(const String& path, bool queued, bool lazy);
  void LoadM3TilesFrom(const TRCMFile& file, bool queued, bool lazy);
  void LoadM3Chips(const String& path, bool queued, bool lazy);
  void LoadM3ChipsFrom(const TRCMFile& file, bool queued, bool lazy);
  void LoadM3Obstacles(const String& path, bool queued, bool lazy);
  void LoadM3ObstaclesFrom(const TRCMFile& file, bool queued, bool lazy);
  void LoadM3Characters(const String& path, bool queued, bool lazy);
  void _LoadNeededTiles();
  void _LoadNeededChips();
  void _LoadNeededCharacters();
  void _LoadNeededObstacles();
  void LoadNeeded();

  // ---- chips and power-ups (powerups.cpp) -----------------------------------------------------
  std::shared_ptr<TM3Chip> CreateChipById(int id);
  std::unique_ptr<TList<TM3Chip>> CreateFreeChipsList();
  void CreateBoardPowerUp(const std::shared_ptr<TM3Tile>& at, TList<TM3Tile>& tiles);

  // ---- catalogue and grid queries (queries.cpp) -----------------------------------------------
  std::unique_ptr<TList<TM3CharacterData>> GetAllUsedCharactersFromLevel();
  std::unique_ptr<TList<TM3TileData>> GetAllUsedTilesFromLevel();
  std::unique_ptr<TList<TM3Obstacle>> GetAllUsedObstaclesFromLevel();
  int GetRandomChipId();
  TM3TileData* GetTileDataById(int id) const;
  TM3ChipData* GetChipDataById(int id) const;
  TM3Obstacle* GetObstacleById(int id) const;
  TM3CharacterData* GetCharDataById(int id) const;
  std::unique_ptr<TList<TM3Chip>> GetAllFreeChips();
  /// Swap mode: a new list of the tiles matched through the tile; other modes: none.
  std::shared_ptr<TList<TM3Tile>> GetMatchedTiles(const TM3Tile* at);
  std::shared_ptr<TM3Tile> GetTileByVector(const TM3Tile* at, int dr, int dc) const;
  std::shared_ptr<TM3Chip> GetChipFromTile(const TM3Tile* at) const;
  std::shared_ptr<TM3Tile> GetTileRC(int r, int c) const;

  // ---- area queries (powerups.cpp) ------------------------------------------------------------
  TList<TM3Tile>& GetCrossTiles(int r, int c, int d);
  TList<TM3Tile>& GetBoxTiles(int r, int c, int d);
  TList<TM3Chip>& GetAllChipsOfType(const TM3ChipData* type, bool withObstacled);
  std::unique_ptr<TList<TM3Tile>> GetRandomChipsList(int n);

  // ---- move test and hint (moves.cpp) ---------------------------------------------------------
  std::shared_ptr<TSwapHint> GetSwapHint();
  bool isAnyMoveAvailable_SWAP();
  bool CheckIfSwapPossible(const TM3Tile& at);
  bool CheckIfSwapPossible_LEFT(const TM3Tile& at);
  bool CheckIfSwapPossible_RIGHT(const TM3Tile& at);
  bool CheckIfSwapPossible_UP(const TM3Tile& at);
  bool CheckIfSwapPossible_DOWN(const TM3Tile& at);

  // ---- board queries (queries.cpp) ------------------------------------------------------------
  int CountAllChips() const;
  int CountDistance(int x1, int y1, int x2, int y2) const;
  bool isPositionProper(int row, int col) const;
  bool isTileWithChip(int row, int col) const;
  bool isTileObstacled(const TM3Tile& at) const;
  bool isTileObstacledByPosition(int row, int col) const;
  bool isTileFreeToMove(int row, int col) const;
  bool isTileUnavailable(int row, int col) const;
  bool isTileFreeForFall(int row, int col) const;
  bool isTileANeighbor(const TM3Tile& a, const TM3Tile& b) const;
  bool isChipMatchedAfterFall(const std::shared_ptr<TM3Tile>& at);
  bool isChipBeforeLastInChain(const TM3Chip* chip) const;
  bool isChipMatch(const TM3Chip* a, const TM3Chip* b) const;
  bool isChipInTileByPosition(int row, int col) const;
  bool isTileExisting(int row, int col) const;
  bool isChipExisting(int row, int col) const;
  std::shared_ptr<TM3Tile> isChipOnBoard(int id) const;

  // ---- drawing (draw.cpp) ---------------------------------------------------------------------
  void _drawTiles();
  void _drawFrame();
  void _drawChips();
  void _drawObstacles();
  void _drawPairs();
  void _drawChainLine(int x1, int y1, int x2, int y2);
  void _drawChain();
  void _drawGroup();
  void _drawCharacters();
  void draw();

  // ---- falling and the per-frame update (update.cpp) ------------------------------------------
  bool isChipAvailableToMove(const TM3Chip& chip) const;
  bool isChipAvailableToFall(const TM3Chip& chip) const;
  bool isTileWithCharacter(int row, int col) const;
  bool isChipInColumnFalling(int row, int col, bool debug) const;
  bool isChipBlockedBySide(int row, int col) const;
  bool isChipDoingNothing(int row, int col) const;
  bool isChipAvailableToFallLeft(const TM3Chip& chip) const;
  bool isChipAvailableToFallRight(const TM3Chip& chip) const;
  void FallChip(TM3Chip& chip);
  void FallChipLeft(TM3Chip& chip);
  void FalLChipRight(TM3Chip& chip);
  bool FallSideChip(const std::shared_ptr<TM3Tile>& at);
  void _updateTileFall(const std::shared_ptr<TM3Tile>& at);
  void _updateTiles();
  void _updateChips();
  void _updateObstacles() {}
  void _updatePairs();
  void _updateCharacters();
  void _updateLocked();
  void update();

  // ---- input modes and commands (input.cpp) ---------------------------------------------------
  void _CONTROL_SWAP_Holded();
  void _CONTROL_SWAP_CheckPowerUp();
  void _CONTROL_SWAP_NotHolded();
  void _CONTROL_SWAP();
  void _CONTROL_CHAIN_Holded();
  void _CONTROL_CHAIN_NotHolded();
  void _CONTROL_CHAIN_Released();
  void _CONTROL_CHAIN();
  void _CONTROL_GROUP_FindMathes();
  void _CONTROL_GROUP_Match();
  void _CONTROL_GROUP_CheckMoves();
  void _CONTROL_GROUP();
  void CONTROL_INTERFACE();
  void CHEATS();
  void PickTile(const std::shared_ptr<TM3Tile>& at);
  void SwapTiles(const std::shared_ptr<TM3Tile>& a, const std::shared_ptr<TM3Tile>& b);
  void MoveLevel(float dx, float dy);
  void MoveLevelCenterToPosition(int x, int y);
  void CenterLevelAtTile(int r, int c);
  void CenterLockAtCharacter(const std::shared_ptr<TM3Character>& walker);
  void ClearPairs();
  void ClearDebugInfo();
  void ClearTempData();
  void MatchTilesList(const TList<TM3Tile>& tiles);
  void MatchChipsList(const TList<TM3Chip>& chips);
  void MoveChipsCentricFromTile(const TM3Tile& at, float power, float radius);
  std::shared_ptr<TList<TM3Tile>> SwapChipsTemp(int r1, int c1, int r2, int c2);
  void Calculate();

  // ---- board power-ups (powerups.cpp) ---------------------------------------------------------
  void Bomb(TM3Tile& at);
  void Cross(TM3Tile& at);
  void Lightning(TM3Tile& at);
  void LightUpTiles(int time);
  void LightUpBoard();

  // ---- settings and events (game.cpp) ---------------------------------------------------------
  void SetTileSizes(int width, int height);
  void SetSideFallAvailable(bool value) { isSideFallAvailable = value; }
  void SetSlowFallAvailable(bool value) { isSlowFallAvailable = value; }
  void SetSpeedChip(float value) { speedChip = value; }
  void SetSpeedFallAcc(float value) { speedFallAcc = value; }
  void SetSpeedLandAcc(float value) { speedLandAcc = value; }
  void SetSpeedFallChip(float value) { speedFallChip = value; }
  void SetMatchType(int value);
  void SetSpeedScroll(float value);
  /// Binds a level; the input state of the level before is forgotten.
  void SetLevel(const std::shared_ptr<TM3Level>& newLevel);
  /// Forgets the level's swaps in progress, pick, hold, chain and group, which hold its chips
  /// and tiles: a level that ends lets go of them at once, not at the next level's binding.
  void DropLevelPieces();
  void SetChipShadow(float alpha, float x, float y);
  void SetMinMoves(float x, float y);
  void ResetEvents();
  void EVENT_ChangedOverTile() { M3EVENT_ChangedOverTile = true; }
  void EVENT_SomethingIsHappening() { M3EVENT_SomethingIshappening = true; }
  void EVENT_NothingHappeningStarts() { M3EVENT_NothingHappeningStarts = true; }
  void EVENT_ObstacleRemove(int kind) { M3EVENT_ObstacleRemove = kind; }
  void EVENT_EnemyEncounter(const std::shared_ptr<TM3Character>& walker) {
    M3EVENT_EnemyEncounter = walker;
  }
  void EVENT_SwapPerformed() { M3EVENT_SwapPerformed = true; }

  /// The grid's tile at (r, c) when it lies on the grid, else none (no copy of the reference).
  TM3Tile* TileAt(int r, int c) const;

 private:
  bool CellPassesForLine(int r, int c, int id) const;
  bool LineFrom(const TM3Tile& at, int dr, int dc);
  template <typename Visit>
  bool ScanPairs(Visit visit);
};

/// Board-level lookups by id, outside the class.
TM3ChipData* GetChipData(TM3Game& game, int id);
TM3TileData* GetTileData(TM3Game& game, int id);
std::shared_ptr<TM3Chip> CreateM3ChipOfType(TM3Game& game, int id);
/// Creates the engine's class-level values anew, in their order; start-up calls it once.
void InitM3ClassValues();
