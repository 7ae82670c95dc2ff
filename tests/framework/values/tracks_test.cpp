/*
 * Everything here yields a value that changes over time: tracks blend rectangles between keys,
 * transforms blend scale and rotation, and pulsars, percenters and timers advance by one step per
 * Update or Count. The step depends on the global frame delta, so tests of timing set it through
 * FrameDelta and count updates at 60 frames a second, where 50 milliseconds make 3 frames. Tracks
 * and transforms share rules on keys: ascending order, the last key for places outside the range,
 * and no change to the target without keys. The last tests store keys in files and read the same
 * entries back as several types.
 */
#include <gtest/gtest.h>

#include "framework/core/frame_delta.h"
#include "framework/values/adv_time_pulsar.h"
#include "framework/values/app_per_timer.h"
#include "framework/values/key_arrays.h"
#include "framework/values/percenter.h"
#include "framework/values/pulsar.h"
#include "framework/values/time_pulsar.h"
#include "framework/values/timing.h"
#include "framework/values/track.h"
#include "framework/values/transform.h"
#include "platform/system/message_box.h"
#include "support/temp_folder.h"

namespace {

// The four trailing zeros are the control points, which a straight segment does not use.
TDimPtr Key(float x, float y, float w, float h, float position) {
  return CreateDim(x, y, w, h, position, 0, 0, 0, 0);
}

// Sets the frame delta for one test.
class FrameDelta {
 public:
  // The old value has to be saved before the global is overwritten, hence the initializer. A test
  // may then assign delta freely, since the destructor restores it even when an ASSERT leaves the
  // test early.
  explicit FrameDelta(float value) : before_(delta) { delta = value; }
  ~FrameDelta() { delta = before_; }

 private:
  float before_;
};

}  // namespace

TEST(Track, StraightSegmentsBlendPointAndSize) {
  const auto track = CreateTrack({Key(0, 0, 10, 10, 0), Key(100, 50, 30, 20, 1)});
  const auto mid = track->GetDim(0.5f);
  // Halfway from 0 to 100 is 50, and the width goes from 10 to 30 by way of 20.
  EXPECT_EQ(mid->x, 50);
  EXPECT_EQ(mid->y, 25);
  EXPECT_EQ(mid->w, 20);
  EXPECT_EQ(mid->position, 0.5f);
  // Places before the start also give the last key and not the first.
  for (const float t : {1.0f, 1.3f, -0.2f}) EXPECT_EQ(track->GetDim(t)->x, 100) << t;
  EXPECT_EQ(track->GetDim(0)->w, 10);
  // The middle key of three is reached with a fraction of 0.
  const auto three = CreateTrack({Key(0, 0, 0, 0, 0), Key(10, 0, 0, 0, 0.5f), Key(20, 0, 0, 0, 1)});
  EXPECT_EQ(three->GetDim(0.5f)->x, 10);
  // Equal positions form a segment that nothing matches.
  const auto equal =
      CreateTrack({Key(0, 0, 0, 0, 0.2f), Key(5, 0, 0, 0, 0.2f), Key(15, 0, 0, 0, 1)});
  // The zero-length segment at 0.2 is passed over, so 0.6 lies halfway between 0.2 and 1: 5 + 10 *
  // 0.5 = 10.
  EXPECT_EQ(equal->GetDim(0.6f)->x, 10);
}

TEST(Track, CurvesFollowTheFirstKeysControlPoints) {
  const auto a = CreateDim(0, 0, 10, 10, 0, 40, 80, 0, 0);
  a->isBezier = 1;
  const auto track = CreateTrack({a, Key(100, 0, 30, 30, 1)});
  const auto mid = track->GetDim(0.5f);
  // At the middle of a curve with one control point the weights are 1/4, 1/2 and 1/4, which gives
  // (80 + 100) / 4 = 45 and not the 50 of a straight line.
  EXPECT_EQ(mid->x, (0 + 2 * 40 + 100) / 4.0f);
  EXPECT_EQ(mid->y, (0 + 2 * 80 + 0) / 4.0f);
  // A curve moves the point only; the size of the new target is left at 0.
  EXPECT_EQ(mid->w, 0);
  a->isBezier = 2;
  a->x2 = 100;
  a->y2 = 80;
  // With two control points the middle weights are 1/8, 3/8, 3/8 and 1/8. Both end points have y =
  // 0 and drop out, leaving 480 / 8 = 60.
  EXPECT_FLOAT_EQ(track->GetDim(0.5f)->y, (3 * 80 + 3 * 80) / 8.0f);
  a->isBezier = 3;
  TDim target;
  target.x = 7;
  // No curve matches the value 3, so x stays as it was, yet the position is still written.
  track->PutDim(target, 0.4f);
  EXPECT_EQ(target.x, 7);
  EXPECT_EQ(target.position, 0.4f);
  // A copy is straight.
  a->isBezier = 1;
  // The copy does not take over isBezier, so its middle is 50 again and not 45.
  EXPECT_EQ(track->Copy()->GetDim(0.5f)->x, 50);
}

TEST(Track, OneKeyAndNoKeys) {
  const auto key = CreateDim(1, 2, 3, 4, 0.7f, 5, 6, 7, 8);
  key->isBezier = 2;
  const auto one = CreateTrack({key});
  EXPECT_EQ(one->GetDim(-5)->ToString(), [&] {
    TDim copy;
    // The expected text comes from a copy, so the check covers just what SetDataFromOtherDim
    // carries over.
    copy.SetDataFromOtherDim(*key);
    return copy.ToString();
  }());
  // Without keys nothing is read outside the keys and the target stays as it was.
  TTrack empty;
  TDim target;
  target.x = 3;
  empty.PutDim(target, 0.5f);
  EXPECT_EQ(target.x, 3);
  EXPECT_EQ(empty.GetDim(0.5f)->x, 0);
  // Indexes outside the keys are ignored, both on an empty track and below zero.
  empty.RemoveDim(0);
  empty.RemoveDim(-1);
  EXPECT_TRUE(empty.dim.empty());
}

TEST(Track, CreateAdoptsKeysAndMovesASecondKeyAtZero) {
  const auto second = Key(1, 0, 0, 0, 0);
  CreateTrack({Key(0, 0, 0, 0, 0), second});
  // The track stores the pointers it is given, so the moved position shows up in the caller's key.
  // This happens for exactly two keys with the second at 0, as the next two cases confirm.
  EXPECT_EQ(second->position, 1);
  const auto half = Key(1, 0, 0, 0, 0.5f);
  CreateTrack({Key(0, 0, 0, 0, 0), half});
  EXPECT_EQ(half->position, 0.5f);
  const auto last = Key(1, 0, 0, 0, 0);
  CreateTrack({Key(0, 0, 0, 0, 0), Key(0, 0, 0, 0, 0.5f), last});
  EXPECT_EQ(last->position, 0);
}

TEST(Track, InsertingSortsStablyAtAThousandth) {
  const auto track = CreateTrack({Key(0, 0, 0, 0, 0), Key(1, 0, 0, 0, 0.3f), Key(2, 0, 0, 0, 1)});
  const auto added = Key(9, 0, 0, 0, 0.3f);
  track->PutIn(added);
  // The newcomer goes behind the key that already sits at 0.3, so it lands at index 2.
  EXPECT_EQ(track->dim[2], added);
  const auto close = CreateTrack({Key(1, 0, 0, 0, 0.3004f), Key(2, 0, 0, 0, 0.3f)});
  close->Sort();
  // The positions differ by 0.0004, less than a thousandth, so they count as equal and keep their
  // order although the first is larger.
  EXPECT_EQ(close->dim[0]->x, 1);
  const auto unsorted =
      CreateTrack({Key(1, 0, 0, 0, 0.9f), Key(2, 0, 0, 0, 0.1f), Key(3, 0, 0, 0, 0.5f)});
  unsorted->Sort();
  EXPECT_EQ(unsorted->ToString(),
            CreateTrack({Key(2, 0, 0, 0, 0.1f), Key(3, 0, 0, 0, 0.5f), Key(1, 0, 0, 0, 0.9f)})
                ->ToString());
  const auto split = track->SplitIn(0.65f);
  EXPECT_EQ(track->dim.size(), 5u);
  // Two keys sit at 0.3 behind the one at 0, so 0.65 lands at index 3, just before the last key.
  EXPECT_EQ(track->dim[3], split);
  EXPECT_EQ(split->position, 0.65f);
  track->RemoveDim(3);
  EXPECT_EQ(track->dim.size(), 4u);
}

TEST(Track, TextFormsAndFiles) {
  EXPECT_TRUE(TrackFromString("")->dim.empty());
  const String a = Key(1, 2, 3, 4, 0)->ToString();
  const String b = Key(5, 6, 7, 8, 1)->ToString();
  // A bar at the end adds no key, whereas an empty piece between two bars becomes a key of default
  // values, as the next case shows.
  EXPECT_EQ(TrackFromString(a + "|" + b + "|")->dim.size(), 2u);
  const auto three = TrackFromString(a + "||" + b);
  ASSERT_EQ(three->dim.size(), 3u);
  EXPECT_EQ(three->dim[1]->ToString(), TDim().ToString());
  EXPECT_EQ(TrackFromString(a + "|" + b)->ToString(), a + "|" + b);

  TempFolder folder;
  const auto track = TrackFromString(a + "|" + b);
  SaveTrack(*track, folder.Path("one.txt"));
  EXPECT_EQ(LoadTrack(folder.Path("one.txt"))->ToString(), track->ToString());
  SaveTrackArray({track, TrackFromString(b)}, folder.Path("list.txt"));
  const auto back = LoadTrackArray(folder.Path("list.txt"));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0]->ToString(), track->ToString());
  EXPECT_EQ(back[1]->ToString(), b);
}

TEST(Transform, BlendsWithTheFirstKeysEasing) {
  const auto a = CreateTFR(1, 1, 0, 0);
  const auto b = CreateTFR(2, 2, 90, 1);
  const auto transform = CreateTransform({a, b});
  const auto mid = transform->GetTfr(0.5f);
  EXPECT_EQ(mid->sx, 1.5f);
  EXPECT_EQ(mid->Rotation, 45);
  EXPECT_EQ(mid->Position, 0);
  EXPECT_EQ(transform->GetTfr(1)->sx, 2);
  EXPECT_EQ(transform->GetTfr(-0.1f)->sx, 2);
  a->isSplaszczenie = 1;
  // Easing bends the fraction before blending: 0.5 turns into about 0.7071, so the scale is 1 +
  // 0.7071.
  EXPECT_NEAR(transform->GetTfr(0.5f)->sx, 1.70710677f, 1e-6f);
  a->isSplaszczenie = 4;
  // This mode stands at the second key from the very start, while mode 7 below still holds the
  // first key at 0.9.
  EXPECT_EQ(transform->GetTfr(0)->sx, 2);
  a->isSplaszczenie = 7;
  EXPECT_EQ(transform->GetTfr(0.9f)->sx, 1);
  a->isSplaszczenie = 0;
  float sx = 0, sy = 0, rotation = 0;
  transform->PutSolidToVar(sx, sy, rotation, 0.5f);
  // The solid form takes the first key of the segment without blending.
  EXPECT_EQ(sx, 1);
  transform->PutToVar(sx, sy, rotation, 0.5f);
  EXPECT_EQ(sx, 1.5f);
  // CounterTFR is static and belongs to all transforms, so its content holds only until the next
  // call that uses it.
  EXPECT_EQ(TTransform::CounterTFR->Rotation, 45);
  const auto one = CreateTransform({CreateTFR(3, 4, 5, 0.5f)});
  EXPECT_EQ(one->GetTfr(9)->Position, 0.5f);
}

TEST(Transform, KeysSortSplitAndRemove) {
  const auto transform = CreateDefaultTransform();
  EXPECT_EQ(transform->tfr[1]->Position, 1);
  const auto split = transform->SplitIn(0.25f);
  EXPECT_EQ(transform->tfr[1], split);
  EXPECT_EQ(split->Position, 0.25f);
  transform->RemoveTFR(1);
  EXPECT_EQ(transform->tfr.size(), 2u);
  transform->RemoveTFR(5);
  EXPECT_EQ(transform->tfr.size(), 2u);
  // The free function moves a second key at 0 to 1, as CreateTrack does; the member FromString
  // below keeps the position it reads.
  EXPECT_EQ(TransformFromString("1,1,0,0,0#2,2,0,0,0")->tfr[1]->Position, 1);
  TTransform read;
  read.FromString("1,1,0,0,0#2,2,0,0,0");
  EXPECT_EQ(read.tfr[1]->Position, 0);
  EXPECT_EQ(TransformToString(read), String("1.00000000,1.00000000,0.00000000,0.00000000,0#"
                                            "2.00000000,2.00000000,0.00000000,0.00000000,0"));
  // Without keys nothing changes.
  TTransform empty;
  float sx = 7, sy = 7, rotation = 7;
  empty.PutToVar(sx, sy, rotation, 0.5f);
  empty.PutSolidToVar(sx, sy, rotation, 0.5f);
  EXPECT_EQ(sx + sy + rotation, 21);
  // One unit is worth a quarter of the height, so 1 gives 25. At 3 the result would be 75 and is
  // held at half the height, 50.
  EXPECT_EQ(TTransform::CountValue(3, 100), 50);
  EXPECT_EQ(TTransform::CountValue(-3, 100), -50);
  EXPECT_EQ(TTransform::CountValue(1, 100), 25);
  // A rectangle of negative height is the same rectangle drawn upward: the value mirrors and
  // stays within its half height.
  EXPECT_EQ(TTransform::CountValue(3, -100), -50);
  EXPECT_EQ(TTransform::CountValue(-3, -100), 50);
  EXPECT_EQ(TTransform::CountValue(1, -100), -25);
  EXPECT_EQ(TTransform::CountTrackY(0, 3, -100), 0);
}

TEST(Timing, MoveTowardsNeverPassesTheTarget) {
  FrameDelta frame(2);
  // The step is speed times delta, 0.25 * 2 = 0.5. With a delta of 5 it would be 1.25, so the
  // result stops at the target.
  EXPECT_EQ(MoveTowards(0, 1, 0.25f, -1), 0.5f);
  delta = 5;
  EXPECT_EQ(MoveTowards(0, 1, 0.25f, -1), 1);
  // A last argument of 0 or more replaces the global delta, and -1 selects it: with 2 the step is
  // 0.5, though delta is 5 here.
  EXPECT_EQ(MoveTowards(1, 0, 0.25f, 2), 0.5f);
  EXPECT_EQ(MoveTowards(1, 1, 0.25f, -1), 1);
  // 500 milliseconds at 60 frames a second are 30 frames, so each covers 1/30.
  EXPECT_EQ(StepPerFrame(500, 60), 1.0f / 30);
  // A duration of 0 reaches the target at once, also right after the delta was restarted.
  delta = 0;
  EXPECT_EQ(MoveTowards(0.2f, 1, StepPerFrame(0, 60), -1), 1);
  EXPECT_EQ(MoveTowards(0.2f, 1, StepPerFrame(0, 60), 0), 0.2f);
}

TEST(Timing, PulsarsSwing) {
  FrameDelta frame(1);
  const auto pulsar = CreatePulsar(0.25f, 0);
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) seen.push_back(pulsar->Update());
  // The value turns at 1 without staying there for a second update.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f}));
  // A start of -1 picks one of the two ends at random, so several tries are made to meet both.
  for (int i = 0; i < 20; ++i) {
    const float p = CreatePulsar(1, -1)->p;
    EXPECT_TRUE(p == 0 || p == 1);
  }
  delta = 0;
  const auto adv = CreateAdvTimePulsar(0, 0, 0, 0);
  seen.clear();
  for (int i = 0; i < 8; ++i) seen.push_back(adv->Update());
  // With all times and the delta at 0 the cycle still moves on at each update and does not get
  // stuck.
  EXPECT_EQ(seen, (std::vector<float>{1, 1, 0, 0, 1, 1, 0, 0}));
  delta = 1;
  const auto timed = CreateTimePulsar(50);  // three frames a sweep
  // Start value and direction are set by hand so that the count of three updates does not depend
  // on how the pulsar was created.
  timed->p = 0;
  timed->dp = 1;
  for (int i = 0; i < 3; ++i) timed->Update();
  EXPECT_FLOAT_EQ(timed->p, 1);
  EXPECT_EQ(timed->dp, 0);
}

TEST(Timing, PercenterAndTimers) {
  FrameDelta frame(1);
  const auto now = CreatePercenter(50, 0);
  EXPECT_FLOAT_EQ(now->Update(), 1.0f / 3);
  const auto later = CreatePercenter(50, 50);
  // The wait of 50 takes three updates of its own before the first third is counted.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(later->Update(), 0);
  EXPECT_FLOAT_EQ(later->Update(), 1.0f / 3);
  EXPECT_FLOAT_EQ(later->Update(), 2.0f / 3);
  EXPECT_EQ(later->Update(), 1);
  // After the end the returned value falls back to 0 while the field p stays at 1, so the two must
  // not be used interchangeably.
  EXPECT_EQ(later->Update(), 0);
  EXPECT_EQ(later->p, 1);
  EXPECT_EQ(CreatePercenter(0, 10)->isWorking, TPercenter::kIdle);

  const auto every = CreateAppTimer(0);
  EXPECT_TRUE(every->Update());
  EXPECT_TRUE(every->Update());
  const auto timer = CreateAppTimer(50);
  std::vector<bool> fired;
  for (int i = 0; i < 6; ++i) fired.push_back(timer->Update());
  // A timer fires on the update that completes its time and starts over, here on every third one.
  EXPECT_EQ(fired, (std::vector<bool>{false, false, true, false, false, true}));
  const auto looping = CreateAppPerTimer(50);
  looping->Count(true);
  looping->Count(true);
  // When looping, the third count reaches the end and wraps to 0 at once; without looping it stays
  // at 1.
  EXPECT_EQ(looping->Count(true), 0);
  const auto holding = CreateAppPerTimer(50);
  for (int i = 0; i < 5; ++i) holding->Count(false);
  EXPECT_EQ(holding->Count(false), 1);
  holding->Reset(100);
  EXPECT_EQ(holding->Per, 0);
}

TEST(Timing, CopyToListDropsNullObjects) {
  TList<TDim> list;
  list.AddLast(Key(1, 0, 0, 0, 0));
  list.AddLast(nullptr);
  list.AddLast(Key(2, 0, 0, 0, 0));
  const auto copy = CopyToList(list);
  EXPECT_EQ(copy->Count(), 2);
  // The list is new but the objects are shared, so a change to one is seen through both lists.
  EXPECT_EQ(copy->First(), list.First());
  EXPECT_TRUE(CopyToList(TList<TDim>())->IsEmpty());
}

TEST(KeyArrays, SaveAndLoadKeyFiles) {
  TempFolder folder;
  auto boxes = std::make_unique<TRecordedMessageBoxes>();
  // Ownership moves to the backend on the next line, so this raw pointer is kept for reading the
  // recorded texts and is valid only until the backend is reset.
  auto* shown = boxes.get();
  SetMessageBoxBackend(std::move(boxes));
  EXPECT_TRUE(LoadDimArray(folder.Path("none.txt")).empty());
  ASSERT_EQ(shown->Texts().size(), 1u);
  EXPECT_EQ(shown->Texts()[0],
            "ERROR: LoadDimArray '" + folder.Path("none.txt") + "' file not found!");
  SetMessageBoxBackend(nullptr);

  const std::vector<TDimPtr> keys = {CreateDim(1, 2, 3, 4, 0.5f, 5, 6, 7, 8), Key(-1, 0, 0, 0, 1)};
  SaveDimArray(keys, folder.Path("sparks.txt"));
  const auto back = LoadDimArray(folder.Path("sparks.txt"));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0]->ToString(), keys[0]->ToString());
  folder.Write("plain.txt", "Dim = 1.5, 2, 3\nblock {\n Dim = 9\n}\nOther = 4\n");
  const auto plain = LoadDimArray(folder.Path("plain.txt"));
  // Entries named Dim count at the top level as well as inside a block; Other is skipped.
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[0]->x, 1.5f);
  // This entry has just three numbers. As a key it fills x and leaves y at 0, but read as a
  // rectangle below, the second number is y and 1.5 is cut to 1.
  EXPECT_EQ(plain[0]->y, 0);
  const auto rects = LoadRectArray(folder.Path("plain.txt"));
  EXPECT_EQ(rects[0]->x, 1);
  EXPECT_EQ(rects[0]->y, 2);

  TList<TObject> mixed;
  mixed.AddLast(keys[0]);
  mixed.AddLast(std::make_shared<TRGB>());
  const auto array = DimListToArray(mixed);
  ASSERT_EQ(array.size(), 2u);
  // A colour is no TDim, so its slot stays in the array as a null pointer and readers must check
  // for it. Saving the list leaves it out.
  EXPECT_FALSE(array[1]);
  SaveDimList(mixed, folder.Path("list.txt"));
  EXPECT_EQ(LoadDimList(folder.Path("list.txt"))->Count(), 1);

  TList<std::vector<TDimPtr>> arrays;
  arrays.AddLast(std::make_shared<std::vector<TDimPtr>>(keys));
  arrays.AddLast(std::make_shared<std::vector<TDimPtr>>());
  SaveDimArrayList(arrays, folder.Path("arrays.txt"));
  const auto lists = LoadDimArrayList(folder.Path("arrays.txt"))->ToVector();
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0]->size(), 2u);
  // An empty array keeps its place in the file, so the indexes of the lists around it do not
  // shift.
  EXPECT_EQ(lists[1]->size(), 0u);
  const auto colours = LoadRGBArray(folder.Path("sparks.txt"));
  // The same entries can be read as colours, in which case the first number, x = 1, becomes the
  // red channel.
  EXPECT_EQ(colours[0]->r, 1);
}
