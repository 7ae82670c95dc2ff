/*
 * Builds and animates jagged bolts between two points and fires them at a chip. The builder
 * scatters sorted random positions along the straight line, pushes each point sideways and joins
 * them with segments up to the target. Drawing then runs a growth front and later an erase front
 * over the segment indices and shows what lies between. The builder's working values are static,
 * so one shape must be finished before the next is begun. A source fires its bolts in pairs,
 * starting each pair where the last one aimed.
 */
#include "effects/lightning/lightning_bolt.h"

#include <algorithm>
#include <cmath>

#include "app/system/app_clock.h"
#include "framework/core/frame_delta.h"
#include "platform/core/console.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

std::array<TImagePtr, 3> TLGLine::img{};
float TLGLine::pomA = 1;

std::vector<float> TLightningBolt::list;
int TLightningBolt::i = 0;
std::vector<TLGLine> TLightningBolt::tab;
TLGVector TLightningBolt::lastPoint;
TLGVector TLightningBolt::point;
float TLightningBolt::lastPos = 0;
float TLightningBolt::displacement = 0;
float TLightningBolt::prevDisplacement = 0;
float TLightningBolt::movePer = 0;
float TLightningBolt::scale = 0;
float TLightningBolt::envelope = 0;
int TLightningBolt::colMove = 0;
float TLightningBolt::jaggedness = 1.0f / TLightningBolt::sway;

void TLGVector::Move(float angle, float distance) {
  x += Cos(angle) * distance;
  y += Sin(angle) * distance;
}

TLGVector CreateLGVector(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

TLGLine CreateLGLine(const TLGVector& start, const TLGVector& end, float thickness, int r, int g,
                     int b) {
  TLGLine line;
  line.p1 = start;
  line.p2 = end;
  line.thick = thickness;
  line.r = r;
  line.g = g;
  line.b = b;
  line.odx = end.x - start.x;
  line.ody = end.y - start.y;
  line.rot = ATan2(line.ody, line.odx);
  line.odl = std::sqrt(line.odx * line.odx + line.ody * line.ody);
  return line;
}

void TLGLine::draw() {
  const float step = 0.2f * delta;
  if (a < da) {
    a = std::min(a + step, da);
  } else if (a > da) {
    a = std::max(a - step, da);
  }
  // The alpha found here is put back at the end; otherwise each segment would multiply its factor
  // onto the one before.
  pomA = GetAlpha();
  // Colours may run past 0…255 here; the drawing layer clamps them.
  SetColor(r, g, b);
  SetScale(thick, thick);
  SetAlpha(a * pomA);
  SetRotation(rot);
  DrawImage(img[0], p1.x, p1.y);
  // The horizontal scale is the length itself, so a body image one pixel wide spans the segment
  // exactly.
  SetScale(odl, thick);
  DrawImage(img[1], p1.x, p1.y);
  SetScale(1, 1);
  SetRotation(0);
  SetAlpha(pomA);
}

int CompareBoltPositions(float a, float b) {
  return Int((a - b) * 1000);
}

String TLightningBolt::ToString() const {
  return "n = " + String::FromFloat(n) + " e = " + String::FromFloat(e) +
         " lifeTime = " + String::FromInt(lifeTime) + "  stepTime = " + String::FromInt(stepTime);
}

float TLightningBolt::CountAlpha(int index) const {
  const float k = static_cast<float>(index);
  // With e at 2 and n at 5, segments 3, 4 and 5 are shown.
  return e < k && k <= n ? 1.0f : 0.0f;
}

void TLightningBolt::CreateBasicInfo(float fromX, float fromY, float toX, float toY, int r, int g,
                                     int b) {
  x1 = fromX;
  y1 = fromY;
  x2 = toX;
  y2 = toY;
  red = r;
  green = g;
  blue = b;
  odx = x2 - x1;
  ody = y2 - y1;
  length = std::sqrt(odx * odx + ody * ody);
  rot = ATan2(y2 - y1, x2 - x1);
  // At right angles to the bolt; the builder moves its points along this direction.
  sideRot = rot + 90;
  firstPoint = CreateLGVector(Int(x1), Int(y1));
}

void TLightningBolt::CreateInitialization(float thickness, int r, int g, int b) {
  _r = r;
  _g = g;
  _b = b;
  _thick = thickness;
  // About one position per 10 pixels: a bolt of 200 pixels gets 20 positions and, with the closing
  // segment, 21 lines. A very short one has the closing segment alone.
  const int count = Int(length / 10);
  list.assign(static_cast<std::size_t>(std::max(count, 0)), 0.0f);
  for (float& position : list) position = Rnd(0, 1);
  // A plain ascending sort; the 0.001 tolerance of CompareBoltPositions is no strict order.
  std::sort(list.begin(), list.end());
  lastPoint = firstPoint;
  prevDisplacement = 0;
  lastPos = 0;
}

void TLightningBolt::CreateBasicLine(float thickness, int r, int g, int b) {
  CreateInitialization(thickness, r, g, b);
  tab.clear();
  i = 0;
  for (const float pos : list) {
    // The distance from the previous point divided by sway. On a bolt of 400 pixels a gap of 0.05
    // is 20 pixels and gives 0.25, so below, a previous displacement of 0 and a draw of 40 yield
    // 10: close neighbours cannot jump far apart.
    scale = length * jaggedness * (pos - lastPos);
    // Draws the bolt in towards its target over the last twentieth: the factor is 1 at 0.95, 0.4
    // at 0.98 and 0 at 1.
    envelope = pos > 0.95f ? 20 * (1 - pos) : 1;
    displacement = static_cast<float>(Rand(-Int(sway), Int(sway)));
    displacement -= (displacement - prevDisplacement) * (1 - scale);
    displacement *= envelope;
    movePer = displacement;
    // Each point starts from the straight line, not from the previous point, so sideways moves do
    // not pile up.
    point = CreateLGVector(Int(x1 + (x2 - x1) * pos), Int(y1 + (y2 - y1) * pos));
    point.Move(sideRot, movePer);
    const int segmentBlue = _b + Rand(-25, 25);
    const int segmentGreen = _g + Rand(-25, 25);
    const int segmentRed = _r + Rand(-25, 25);
    const float segmentThick = _thick * (1 + Rnd(-0.5f, 0.5f));
    tab.push_back(
        CreateLGLine(lastPoint, point, segmentThick, segmentRed, segmentGreen, segmentBlue));
    lastPoint = point;
    lastPos = pos;
    prevDisplacement = displacement;
    ++i;
  }
  colMove = Rand(-15, 15);
  // Added whatever the number of positions, so a built bolt has at least one segment and ends at
  // its target.
  tab.push_back(CreateLGLine(lastPoint, CreateLGVector(Int(x2), Int(y2)), _thick, _r + colMove,
                             _g + colMove, _b + colMove));
  lines.swap(tab);
}

void TLightningBolt::RandomizeMe() {
  length = std::sqrt(odx * odx + ody * ody);
  rot = ATan2(y2 - y1, x2 - x1);
  colMove = Rand(-25, 25);
  // Starts from red, green and blue, because the call overwrites _r, _g and _b; starting from
  // those would add up the random shifts from shape to shape.
  CreateBasicLine(_thick, red + colMove, green + colMove, blue + colMove);
}

int TLightningBolt::draw() {
  const int now = AppMilliSecs();
  if (now < StartTime) return 0;
  // 0 means unset: the hold time then counts from the first draw.
  if (lifeTime == 0) lifeTime = now + lifetime2;
  if (now > stepTime) {
    stepTime = now + 40;
    // While the length is unchanged the new shape has as many segments as the old, so both fronts
    // keep their meaning.
    RandomizeMe();
  }
  const float segments = static_cast<float>(lines.size());
  const bool holding = now <= lifeTime;
  if (!holding) e = std::min(e + 10 * delta, segments);
  // At a frame delta of 1 a bolt of 21 segments is full grown in three frames, the clamp stopping
  // the front at exactly 21.
  n = std::min(n + 10 * delta, segments);
  SetColor(_r, _g, _b);
  SetBlend(Blend::Light);
  SetAlpha(1);
  for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
    const float shown = CountAlpha(k);
    lines[k].a = lines[k].da = shown;
    lines[k].draw();
  }
  // The growth front stays at the end once there, so the chip is heated during the erasing too.
  if (n == segments && chip) chip->HeatUp();
  // A bolt ends only once its hold time is over: at a first draw with no time passed the
  // fronts are both 0, and that is no end.
  const bool erased = e == n && !lines.empty() && lines.back().a == 0 && lines.back().da == 0;
  return erased && !holding ? 1 : 0;
}

TLightningBoltPtr CreateLightningBolt(int x1, int y1, int x2, int y2, float thickness, int r, int g,
                                      int b, int life, std::shared_ptr<TBoltTarget> chip) {
  auto bolt = std::make_shared<TLightningBolt>();
  bolt->chip = std::move(chip);
  bolt->lifeTime = AppMilliSecs() + life;
  bolt->CreateBasicInfo(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                        static_cast<float>(y2), r, g, b);
  bolt->CreateBasicLine(thickness, r, g, b);
  Print(String(std::string(102, '-')));
  Print(bolt->ToString());
  return bolt;
}

void LoadLightningImages(const String& path0, const String& path1, const String& path2) {
  TLGLine::img[0] = LoadImage(path0, kDefaultImageFlags);
  TLGLine::img[1] = LoadImage(path1, kDefaultImageFlags);
  TLGLine::img[2] = LoadImage(path2, kDefaultImageFlags);
  const float half = static_cast<float>(ImageHeight(TLGLine::img[0]) / 2);
  // The cap's handle is on its right edge and the body's on its left, so the two meet at the
  // segment's start and turn about it. All three handles use half the cap's height.
  SetImageHandle(TLGLine::img[0], static_cast<float>(ImageWidth(TLGLine::img[0]) - 1), half);
  SetImageHandle(TLGLine::img[1], 0, half);
  SetImageHandle(TLGLine::img[2], 0, half);
}

int TLightning::update() {
  const int now = AppMilliSecs();
  if (now < timeToNext) return 0;
  float tileX = 0, tileY = 0;
  // Leaves timeToNext as it is, so the next frame tries again.
  if (!ActChip || !ActChip->TilePosition(tileX, tileY)) return 0;
  const int toX = Int(tileX), toY = Int(tileY);
  // Two bolts on the same path, green and yellow, each with its own random shape.
  lightnings.AddLast(
      CreateLightningBolt(startX, startY, toX, toY, 0.125f, 0, 255, 0, life, ActChip));
  lightnings.AddLast(
      CreateLightningBolt(startX, startY, toX, toY, 0.125f, 255, 255, 0, life, ActChip));
  timeToNext = now + 50;
  startX = toX;
  startY = toY;
  return 0;
}

int TLightning::draw() {
  wyn = update();
  for (auto it = lightnings.begin(); it != lightnings.end(); ++it) {
    const auto& bolt = *it;
    bolt->draw();
    // True once the erase front has passed the whole bolt, so the chip is destroyed then and not
    // when the bolt first touches it.
    if (bolt->e == static_cast<float>(bolt->lines.size()) && bolt->chip) {
      bolt->chip->Destroy(0, 0);
      lightnings.RemoveLink(it.Link());
    }
  }
  // The list is also empty before the first pair is fired, so 1 is returned then too.
  return lightnings.IsEmpty() ? 1 : 0;
}

std::shared_ptr<TLightning> CreateLightning(int x, int y, int entries) {
  auto source = std::make_shared<TLightning>();
  source->startX = x;
  source->startY = y;
  source->timeToNext = 150;
  source->life = 150 + 20 * entries;
  return source;
}
