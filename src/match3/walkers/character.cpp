/*
 * Moves a walker along its route and draws it. Each update picks a default animation if there is
 * none, starts a step if the walker is idle, then advances the step under way. State 4 means idle,
 * while 0 to 3 are both the direction and the step in progress: up, left, down, right. Move hands
 * the walker to the next tile at once, and StepUpdate then slides its drawn offset from the old
 * tile toward the new one.
 */
#include "match3/walkers/character.h"

#include "match3/board/tile.h"
#include "match3/data/character_data.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/support/m3_canvas.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"

// A walker is returned even when its type is not found, so the methods that use cd check it first.
std::shared_ptr<TM3Character> CreateM3Character(TM3Game* game, int typeId, int id) {
  auto walker = std::make_shared<TM3Character>();
  walker->cd = GetCharData(game, typeId);
  if (!walker->cd) M3Env().MessageBox("NO CHAR: " + String::FromInt(typeId));
  walker->id = id;
  walker->myM3Game = game;
  return walker;
}

void SetCharacterHp(TM3Character& walker, int value) {
  walker.SetHp(value);
}
void SetCharacterMaxHp(TM3Character& walker, int value) {
  walker.SetMaxHP(value);
}

void TM3Character::GetStandardAnim() {
  if (!cd) return;
  actAnim = cd->standardAnim;
  CountDirection();
}

// The direction picks a row, the frame picks an entry in it, and that entry is an index into gfx:
// with row {4, 5, 6} and actFrame 1 the picture is gfx[5]. An index out of range at any stage
// gives null.
std::shared_ptr<TM3Img> TM3Character::GetActFrame() const {
  if (!cd || !actAnim || actDir < 0 || actDir > 3) return nullptr;
  const auto& row = actAnim->frame[static_cast<std::size_t>(actDir)];
  if (actFrame < 0 || actFrame >= static_cast<int>(row.size())) return nullptr;
  const int index = row[static_cast<std::size_t>(actFrame)];
  if (index < 0 || index >= static_cast<int>(cd->gfx.size())) return nullptr;
  return cd->gfx[static_cast<std::size_t>(index)];
}

float TM3Character::GetHpPer() const {
  // The casts matter: 3 of 4 points must give 0.75, where whole-number division would give 0.
  return maxHp == 0 ? 0 : static_cast<float>(hp) / static_cast<float>(maxHp);
}

float TM3Character::GetManaPer() const {
  return maxMana == 0 ? 0 : static_cast<float>(mana) / static_cast<float>(maxMana);
}

float TM3Character::CountAtLevelPosX() const {
  const auto at = myTile.lock();
  return at ? at->drawX + adx : adx;
}

float TM3Character::CountAtLevelPosY() const {
  const auto at = myTile.lock();
  return at ? at->drawY + ady : ady;
}

// Stores the screen position and returns true when a tile-sized box centred on it lies wholly off
// the screen.
bool TM3Character::CountDrawPosition() {
  actDrawX = (myM3Level ? myM3Level->mx : 0) + CountAtLevelPosX();
  actDrawY = (myM3Level ? myM3Level->my : 0) + CountAtLevelPosY();
  const float w = myM3Game ? myM3Game->tileW : 0;
  const float h = myM3Game ? myM3Game->tileH : 0;
  TM3Env& env = M3Env();
  return actDrawX + w / 2 < 0 || actDrawX - w / 2 > static_cast<float>(env.GraphicsWidth()) ||
         actDrawY + h / 2 < 0 || actDrawY - h / 2 > static_cast<float>(env.GraphicsHeight());
}

// Rows are compared before columns, so a next tile that differs in both turns the walker up or
// down. Without a next tile the old direction stays.
void TM3Character::CountDirection() {
  const auto at = myTile.lock();
  if (!isPlayer || !at || !at->nextTile) return;
  const TM3Tile& next = *at->nextTile;
  if (next.r > at->r) {
    actDir = 2;
  } else if (next.r < at->r) {
    actDir = 0;
  } else if (next.c > at->c) {
    actDir = 3;
  } else if (next.c < at->c) {
    actDir = 1;
  }
}

void TM3Character::CountMovePer() {
  const int total = cd ? cd->moveTime : 0;
  // A step time of 0 ends the step at once.
  if (total <= 0) {
    movePer = 1;
    return;
  }
  // This is the time left: with a 400 ms step and 100 ms to go, movePer is 1 - 100 / 400 = 0.75.
  const int t = moveTime - M3Env().SystemMilliSecs();
  if (t < 0) return;
  movePer = 1 - static_cast<float>(t) / static_cast<float>(total);
  if (movePer > 1) movePer = 1;
}

void TM3Character::CountAnimFrameByPer(float per) {
  if (!actAnim) return;
  // Truncation shows the last frame only when per reaches 1: with 5 frames, 0.5 gives frame 2 and
  // 0.99 gives frame 3.
  actFrame = M3Int(per * static_cast<float>(actAnim->frames - 1));
}

void TM3Character::CountStats() {
  maxMana = cechy[3] * 15;
  ResetMoves();
}

void TM3Character::draw() {
  if (!actAnim) return;
  CountDrawPosition();
  TM3Canvas& canvas = M3Env().Canvas();
  // The canvas keeps its settings between draws, so each one used here is set afresh.
  canvas.SetScale(scale, scale);
  canvas.SetAlpha(alpha);
  canvas.SetRotation(0);
  canvas.SetBlend(M3Blend::Alpha);
  canvas.SetColor(255, 255, 255);
  if (const auto img = GetActFrame()) canvas.DrawImage(*img, actDrawX, actDrawY);
  canvas.DrawText(String::FromInt(actDir), actDrawX, actDrawY);
}

void TM3Character::_updateAnim() {
  if (!actAnim) GetStandardAnim();
}

void TM3Character::_updateMove() {
  isMoving = false;
  // A walker without a type has no step time and stays where it is.
  if (!cd) return;
  const auto at = myTile.lock();
  if (!isPlayer || !at || !at->nextTile || state != 4) return;
  const int blocked = at->nextTile->isBlockedForWalk();
  if (blocked == 1) return;
  if (blocked == 2 && myM3Game) myM3Game->EVENT_EnemyEncounter(at->nextTile->character.lock());
  // The direction must be current before the call, because Move stores it as the new state.
  CountDirection();
  Move(actDir);
}

void TM3Character::StepUpdate(int dir) {
  isMoving = true;
  CountMovePer();
  CountAnimFrameByPer(movePer);
  const float w = myM3Game ? myM3Game->tileW : 0;
  const float h = myM3Game ? myM3Game->tileH : 0;
  const float rest = 1 - movePer;
  // The walker already stands on the new tile, so the offset points back to the old one: going
  // left with 64-wide tiles at movePer 0.25, adx is 48.
  adx = dir == 1 ? w * rest : dir == 3 ? -w * rest : 0;
  ady = dir == 0 ? h * rest : dir == 2 ? -h * rest : 0;
  if (M3Env().SystemMilliSecs() > moveTime) movePer = 1;
  // Going idle lets the next update start another step.
  if (movePer == 1) state = 4;
}

void TM3Character::_updateState() {
  switch (state) {
    case 0:
      _update_STATE_Up();
      break;
    case 1:
      _update_STATE_Left();
      break;
    case 2:
      _update_STATE_Down();
      break;
    case 3:
      _update_STATE_Right();
      break;
    default:
      break;
  }
}

void TM3Character::update() {
  // Keeps the walker alive to the end of the update, even if a tile change or event drops its last
  // other owner.
  const auto self = shared_from_this();
  _updateAnim();
  _updateMove();
  _updateState();
}

// Surplus values are ignored, and a short list leaves the remaining entries as they were.
void TM3Character::SetC(const std::vector<int>& values) {
  for (std::size_t i = 0; i < values.size() && i < cechy.size(); ++i) cechy[i] = values[i];
}

// The name is upper-cased but the stored names are not, so they must be in capitals to match. An
// unknown name keeps the current animation and frame.
void TM3Character::SetAnim(const String& name) {
  if (!cd) return;
  const String wanted = name.Upper();
  for (const auto& anim : cd->charAnims) {
    if (anim->name == wanted) {
      actAnim = anim.get();
      actFrame = 0;
      return;
    }
  }
}

void TM3Character::SetData(int newHp, int newMaxHp, const std::vector<int>& values) {
  SetHp(newHp);
  SetMaxHP(newMaxHp);
  SetC(values);
}

void TM3Character::Move(int dir) {
  const auto at = myTile.lock();
  if (!at || !at->nextTile) return;
  state = dir;
  moveTime = M3Env().SystemMilliSecs() + (cd ? cd->moveTime : 0);
  // Taken before the tiles change, so the target stays alive throughout the handover.
  const auto next = at->nextTile->shared_from_this();
  // The old tile lets go first, so the two tiles do not both hold the walker.
  at->SetCharacter(nullptr, true);
  next->SetCharacter(shared_from_this(), true);
  myTile = next;
  r = next->r;
  c = next->c;
  SetAnim("WALK");
  movePer = 0;
}

void TM3Character::Hit(int n) {
  hp -= n;
  if (hp < 0) hp = 0;
}

// Healing stops at the maximum: 8 of 10 points plus 5 gives 10.
void TM3Character::Heal(int n) {
  if (hp == maxHp) return;
  hp += n;
  if (hp > maxHp) hp = maxHp;
}

void TM3Character::RiseMana(int n) {
  if (mana == maxMana) return;
  mana += n;
  if (mana > maxMana) mana = maxMana;
}
