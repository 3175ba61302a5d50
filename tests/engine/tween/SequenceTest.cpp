/*
 * Tests sequences, which place child tweens, pauses and callbacks on one timeline and play them as
 * a single tween. The tests step time to chosen points and compare positions with hand-worked
 * values, for plain runs, restart and yoyo loops, refused additions and a child whose target
 * disappears. Children must be added before the sequence starts.
 */
#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace {

using tween::Ease;

TEST_F(TweenTest, ASequenceIsLinearByDefaultAndTakesItsOwnEase) {
  auto* eased = engine::GameObject::Create("Eased");
  tween::DOSequence().Append(tween::DOMoveX(Moved(), 10, 1).SetEase(Ease::Linear));
  // The sequence's ease bends the timeline itself, and the child then applies its own. At 0.5 s
  // InQuad gives 0.5² = 0.25, and the linear child turns that into 2.5.
  tween::DOSequence().Append(tween::DOMoveX(*eased->transform(), 10, 1).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
  StepSeconds(0.5);
  EXPECT_NEAR(X(), 5, 1e-4);
  EXPECT_NEAR(eased->transform()->position().x, 2.5f, 1e-4);
}

TEST_F(TweenTest, AppendJoinInsertIntervalAndCallbacksShareOneTimeline) {
  std::vector<std::string> calls;
  auto sequence = tween::DOSequence();
  // The timeline is: move and scale from 0 to 1, callback at 1, pause from 1 to 2, second move
  // from 2 to 3. Insert takes an absolute time, so the vertical move runs from 0.5 to 1 and does
  // not lengthen the sequence.
  sequence.Append(tween::DOMoveX(Moved(), 4, 1).SetEase(Ease::Linear))
      .Join(tween::DOScale(Moved(), 3, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { calls.push_back("first leg"); })
      .AppendInterval(1)
      .Append(tween::DOMoveX(Moved(), 0, 1).SetEase(Ease::Linear))
      .Insert(0.5f, tween::DOMoveY(Moved(), 2, 0.5f).SetEase(Ease::Linear))
      .OnComplete([&] { calls.push_back("done"); });
  EXPECT_FLOAT_EQ(sequence.Duration(), 3);
  EXPECT_EQ(tween::ActiveTweenCount(), 1u) << "the children belong to the sequence";
  StepSeconds(0.5);
  EXPECT_NEAR(X(), 2, 1e-4);
  EXPECT_NEAR(Moved().localScale().x, 2, 1e-4) << "joined: plays alongside";
  EXPECT_EQ(Moved().position().y, 0) << "inserted at 0.5 s: starts now";
  StepSeconds(0.5);
  EXPECT_NEAR(Moved().position().y, 2, 1e-4);
  EXPECT_EQ(calls, (std::vector<std::string>{"first leg"}));
  StepSeconds(1);
  EXPECT_NEAR(X(), 4, 1e-4) << "the interval holds";
  StepSeconds(0.5);
  EXPECT_NEAR(X(), 2, 1e-4) << "the second move starts where the first ended";
  StepSeconds(0.5);
  EXPECT_EQ(calls, (std::vector<std::string>{"first leg", "done"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, ARestartLoopRewindsTheChildrenAndFiresCallbacksEachLoop) {
  int pulses = 0;
  tween::DOSequence()
      .Append(tween::DOScale(Moved(), 1.5f, 0.5f).SetEase(Ease::Linear))
      .Append(tween::DOScale(Moved(), 1.0f, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++pulses; })
      .SetLoops(3);
  // A loop lasts 1 s, so this is 0.25 s into the second: half of the first leg, from 1 to 1.5,
  // gives 1.25.
  StepSeconds(1.25);
  EXPECT_NEAR(Moved().localScale().x, 1.25f, 1e-4) << "second loop, first leg again from 1";
  StepSeconds(1.75);
  // The callback sits at the very end of the timeline and must still fire in each loop, the last
  // one included.
  EXPECT_EQ(pulses, 3);
  EXPECT_EQ(tween::ActiveTweenCount(), 0u);
}

TEST_F(TweenTest, AYoyoSequencePlaysItsChildrenBackward) {
  tween::DOSequence()
      .Append(tween::DOMoveX(Moved(), 4, 1).SetEase(Ease::Linear))
      .Append(tween::DOMoveZ(Moved(), 4, 1).SetEase(Ease::Linear))
      .SetLoops(-1, tween::LoopType::Yoyo);
  // The timeline is 2 s long and turns back there. At 2.5 s it stands at 1.5, half-way through the
  // z move; at 3.5 s it is at 0.5, with z undone and x half-way; at 4.5 s it is at 0.5 again,
  // going forward.
  StepSeconds(2.5);
  EXPECT_NEAR(Moved().position().z, 2, 1e-4);
  StepSeconds(1);
  EXPECT_NEAR(Moved().position().z, 0, 1e-4);
  EXPECT_NEAR(X(), 2, 1e-4);
  StepSeconds(1);
  EXPECT_NEAR(X(), 2, 1e-4) << "and forward again";
}

TEST_F(TweenTest, ASequenceRefusesStartedTweensAndLateAdditions) {
  auto started = tween::DOMoveX(Moved(), 1, 1);
  StepSeconds(0.25);
  auto sequence = tween::DOSequence().AppendInterval(1).Append(started);
  EXPECT_TRUE(log.Contains("only a tween that has not started"));
  // The refused tween adds nothing to the duration; only the interval counts.
  EXPECT_EQ(sequence.Duration(), 1);
  StepSeconds(0.25);
  sequence.AppendInterval(1);
  EXPECT_TRUE(log.Contains("it has started already"));
}

TEST_F(TweenTest, AChildWhoseTargetIsDestroyedIsSkippedAndTheSequenceGoesOn) {
  auto* doomed = engine::GameObject::Create("Doomed");
  bool done = false;
  tween::DOSequence()
      .Append(tween::DOMoveX(*doomed->transform(), 4, 1))
      .Join(tween::DOMoveX(Moved(), 4, 1).SetEase(Ease::Linear))
      .OnComplete([&] { done = true; });
  StepSeconds(0.25);
  // Destroyed a quarter of the way in. The skipped child must neither block completion nor stop
  // the one joined to it.
  engine::Object::Destroy(doomed);
  StepSeconds(1);
  EXPECT_TRUE(done);
  EXPECT_NEAR(X(), 4, 1e-4);
}

}  // namespace
