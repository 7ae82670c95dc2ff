/*
 * Animates the film scratches held in one shared list. UpdateAll adds a line when AddTime has
 * passed and then draws the list; each Draw also advances that line's life, Per, from 0 to 1, and
 * the call after it reaches 1 removes the line.
 */
#include "story/scenes/movie_line.h"

#include "app/system/app_clock.h"
#include "framework/core/frame_delta.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

std::shared_ptr<TMovieLine> CreateMovieLine() {
  auto line = std::make_shared<TMovieLine>();
  line->x = static_cast<float>(Rand(-171, 1195));
  line->MoveDist = static_cast<float>(Rand(-96, 96));
  line->PerSpeed = Rnd(0.015f, 0.04f);
  line->n = Rand(0, 1);
  line->BlinkTime = AppMilliSecs() + 75 * Rand(1, 4);
  return line;
}

void TMovieLine::UpdateAll() {
  if (AppMilliSecs() > AddTime) {
    AddTime = AppMilliSecs() + Rand(250, 300);
    List.AddLast(CreateMovieLine());
  }
  // A line may leave the list during its own draw; the walk goes on past it.
  for (const auto& line : List) line->Draw();
}

void TMovieLine::Destroy() {
  for (auto it = List.begin(); it != List.end(); ++it) {
    if (it->get() == this) {
      List.RemoveLink(it.Link());
      return;
    }
  }
}

void TMovieLine::Draw() {
  if (Per == 1) {
    // The list may hold the last reference to this line, so no member is touched after this call.
    Destroy();
    return;
  }
  const int now = AppMilliSecs();
  if (now > BlinkTime) {
    // The delay depends on the state being left, so it is chosen before the flip: 0 is shown, 1 is
    // hidden.
    BlinkTime = BlinkSwitch == 0 ? now + 200 + 75 * Rand(1, 5) : now + 150 + 50 * Rand(1, 4);
    BlinkSwitch = BlinkSwitch == 0 ? 1 : 0;
  }
  Per += PerSpeed * delta;
  // The removal test above needs exactly 1.
  if (Per > 1) Per = 1;
  if (Per <= 0.3f) {
    // A Per of 0.15 gives an Alpha of 0.5, drawn at 0.25 after the halving below; 0.85 gives the
    // same on the way out.
    Alpha = Per / 0.3f;
  } else if (Per <= 0.7f) {
    Alpha = 1;
  } else {
    Alpha = 1 - (Per - 0.7f) / 0.3f;
  }
  SetAlpha(Alpha * 0.5f);
  SetColor(255, 255, 255);
  SetBlend(Blend::Alpha);
  SetRotation(0);
  SetScale(1, 1);
  if (BlinkSwitch != 0) return;
  DrawImage(MovieLine[n], x + MoveDist * Per, 0);
}
