/*
 * Pushes values through subjects, properties, timed streams and the message broker, and checks
 * exactly which of them the subscribers received. The subscribers write to variables captured by
 * reference, so the vectors check the order of delivery as well as its content. Subjects and
 * properties deliver inside the call that sends the value, while frame and timer streams move only
 * when runtime.Step advances a frame. Dropping the Disposable that Subscribe returns leaves the
 * subscription running; here it ends through Dispose, AddTo or completion.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "support/LogCapture.h"

namespace {

// GoogleTest builds a new fixture for each test, so seen starts empty. The runtime is declared
// last and therefore destroyed first, while the log and the vector still exist.
class Reactive : public ::testing::Test {
 protected:
  LogCapture log;
  std::vector<int> seen;
  engine::Runtime runtime;
};

TEST_F(Reactive, PropertyNotifiesOnlyOnChangeAndGivesTheCurrentValueFirst) {
  engine::ReactiveProperty<int> count(5);
  std::vector<int> later;
  count.Subscribe([&](int v) { seen.push_back(v); });
  // This subscriber misses the initial 5. Of the four calls below, SetValue(5) and the second
  // SetValue(7) change nothing and are silent, so it gets 7 from the change and 7 from the forced
  // notification.
  count.SkipLatestValueOnSubscribe().Subscribe([&](int v) { later.push_back(v); });
  count.SetValue(5);
  count.SetValue(7);
  count.SetValue(7);
  count.SetValueAndForceNotify(7);
  EXPECT_EQ(seen, (std::vector<int>{5, 7, 7}));
  EXPECT_EQ(later, (std::vector<int>{7, 7}));
  EXPECT_EQ(count.Value(), 7);
}

TEST_F(Reactive, DisposedSubscriptionsGetNothingMoreAlsoWhenDisposedDuringDelivery) {
  engine::Subject<int> subject;
  // Declared before the subscription so that the lambda can capture it by reference. The lambda
  // first runs at OnNext(1), when the handle has already been assigned, and ends its own
  // subscription in the middle of that delivery.
  engine::Disposable first;
  first = subject.Subscribe([&](int v) {
    seen.push_back(v);
    first.Dispose();
  });
  std::vector<int> second;
  auto secondSubscription = subject.Subscribe([&](int v) { second.push_back(v); });
  subject.OnNext(1);
  subject.OnNext(2);
  secondSubscription.Dispose();
  subject.OnNext(3);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  EXPECT_EQ(second, (std::vector<int>{1, 2}));
  // Holds only if both ways of ending, from inside the callback and from outside, really took the
  // observer off the subject.
  EXPECT_FALSE(subject.HasObservers());
}

TEST_F(Reactive, OperatorsFilterSkipAndTakeTheFirst) {
  engine::Subject<int> subject;
  std::vector<int> evens, skipped, first;
  bool firstCompleted = false;
  subject.AsObservable().Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) { evens.push_back(v); });
  subject.AsObservable().Skip(2).Subscribe([&](int v) { skipped.push_back(v); });
  subject.AsObservable()
      .Where([](int v) { return v > 1; })
      .First()
      .Subscribe([&](int v) { first.push_back(v); }, [&] { firstCompleted = true; });
  // Of 1 to 4, Where passes 2 and 4, and Skip(2) drops 1 and 2. In the third chain 1 fails the
  // filter and 2 completes First, so 3 and 4 are not delivered although they would pass the
  // filter.
  for (int v = 1; v <= 4; ++v) subject.OnNext(v);
  EXPECT_EQ(evens, (std::vector<int>{2, 4}));
  EXPECT_EQ(skipped, (std::vector<int>{3, 4}));
  EXPECT_EQ(first, (std::vector<int>{2}));
  EXPECT_TRUE(firstCompleted);
  EXPECT_EQ(subject.AsObservable()
                .Select([](int v) { return std::to_string(v); })
                .Subscribe([](const std::string&) {})
                .IsDisposed(),
            false);
}

TEST_F(Reactive, FirstOfAPropertyTakesTheCurrentValueAndLetsGo) {
  engine::ReactiveProperty<int> value(3);
  // The property hands over its current 3 during Subscribe, which already satisfies First. The
  // subscription is therefore over before SetValue(4), and the property has no observer left.
  value.AsObservable().First().Subscribe([&](int v) { seen.push_back(v); });
  value.SetValue(4);
  EXPECT_EQ(seen, (std::vector<int>{3}));
  EXPECT_FALSE(value.HasObservers());
}

TEST_F(Reactive, ThrottleFirstIgnoresValuesForItsIntervalOfUnscaledTime) {
  engine::Subject<int> clicks;
  clicks.AsObservable().ThrottleFirst(0.5).Subscribe([&](int v) { seen.push_back(v); });
  engine::Time::SetTimeScale(0);  // a paused game still takes one click per interval
  // The 1 passes and opens a 0.5 s interval that swallows 2, and also 3 at 0.3 s. At 0.6 s the
  // interval is over, so 4 passes and opens the next one, which swallows 5. With scaled time the
  // clock would stand still here and 4 would be lost too.
  clicks.OnNext(1);
  clicks.OnNext(2);
  runtime.Step(0.3);
  clicks.OnNext(3);
  runtime.Step(0.3);
  clicks.OnNext(4);
  clicks.OnNext(5);
  EXPECT_EQ(seen, (std::vector<int>{1, 4}));
}

TEST_F(Reactive, AnExceptionInASubscriptionIsLoggedOnceAndOthersStillGetTheValue) {
  engine::Subject<int> subject;
  // The throwing subscriber comes first on purpose: the value reaching the second one shows that
  // delivery goes on past the exception.
  subject.Subscribe([](int) { throw std::runtime_error("subscriber exploded"); });
  subject.Subscribe([&](int v) { seen.push_back(v); });
  subject.OnNext(1);
  EXPECT_EQ(log.Count("subscriber exploded"), 1);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 1);
  EXPECT_EQ(seen, (std::vector<int>{1}));

  // A throw does not end the subscription, so two steps give two log entries.
  engine::Observable::EveryUpdate().Subscribe([](int64_t) { throw std::runtime_error("stream exploded"); });
  runtime.Step(0.1);
  runtime.Step(0.1);
  EXPECT_EQ(log.Count("stream exploded"), 2) << "once per throw, one throw a frame";
}

// Has no behaviour of its own; it only gives AddTo a component whose lifetime the subscription can
// follow.
class Owner : public engine::Behaviour {};

TEST_F(Reactive, AddToEndsTheSubscriptionWhenTheOwnerIsDestroyed) {
  engine::Subject<int> subject;
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
  subject.Subscribe([&](int v) { seen.push_back(v); }).AddTo(owner);
  subject.OnNext(1);
  engine::Object::Destroy(owner->gameObject());
  subject.OnNext(2);  // still alive until the end of the frame
  runtime.Step(0.1);
  subject.OnNext(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(Reactive, CompositeDisposableEndsItsMembersAndLateAdditions) {
  engine::Subject<int> subject;
  {
    engine::CompositeDisposable group;
    subject.Subscribe([&](int v) { seen.push_back(v); }).AddTo(group);
    subject.OnNext(1);
    group.Dispose();
    // A group that has been disposed ends whatever is added later at once. The factors tell the
    // subscriptions apart on failure: a surviving one would leave 200 here, or 3000 from the next
    // addition.
    subject.Subscribe([&](int v) { seen.push_back(v * 100); }).AddTo(group);
    subject.OnNext(2);
    subject.Subscribe([&](int v) { seen.push_back(v * 1000); }).AddTo(group);
  }
  {
    // Leaves its scope without a call to Dispose, so its destruction has to end the subscription;
    // otherwise OnNext(3) would append -3.
    engine::CompositeDisposable dropped;
    subject.Subscribe([&](int v) { seen.push_back(-v); }).AddTo(dropped);
  }
  subject.OnNext(3);
  EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST_F(Reactive, FrameStreamsEmitOncePerFrameAndPerFixedStep) {
  int updates = 0, fixedSteps = 0;
  auto everyUpdate = engine::Observable::EveryUpdate().Subscribe([&](int64_t) { ++updates; });
  engine::Observable::EveryFixedUpdate().Subscribe([&](int64_t) { ++fixedSteps; });
  runtime.Step(0.05);
  runtime.Step(0.05);
  EXPECT_EQ(updates, 2);
  // Two frames of 0.05 s make 0.1 s, which holds five fixed steps of 0.02 s. Fixed steps follow
  // elapsed time, not the number of frames.
  EXPECT_EQ(fixedSteps, 5);
  everyUpdate.Dispose();
  runtime.Step(0.05);
  EXPECT_EQ(updates, 2);
}

TEST_F(Reactive, TimerFiresOnceAfterItsGameTimeAndIntervalRepeats) {
  std::vector<int64_t> timerFrames, intervalValues;
  bool timerCompleted = false;
  engine::Observable::Timer(0.25).Subscribe([&](int64_t) { timerFrames.push_back(engine::Time::frameCount()); },
                                            [&] { timerCompleted = true; });
  engine::Observable::Interval(0.2).Subscribe([&](int64_t n) { intervalValues.push_back(n); });
  // Six steps of 0.1 s. The 0.25 s timer fires in frame 3, the first one to reach its time (0.3
  // s), and the 0.2 s interval fires at about 0.2, 0.4 and 0.6 s, counting from 0.
  for (int i = 0; i < 6; ++i) runtime.Step(0.1);
  EXPECT_EQ(timerFrames, (std::vector<int64_t>{3}));
  EXPECT_TRUE(timerCompleted);
  EXPECT_EQ(intervalValues, (std::vector<int64_t>{0, 1, 2}));

  std::vector<int64_t> frozen, unscaled;
  engine::Observable::Timer(0.1).Subscribe([&](int64_t v) { frozen.push_back(v); });
  engine::Observable::Timer(0.1, /*ignoreTimeScale=*/true).Subscribe([&](int64_t v) { unscaled.push_back(v); });
  // From here game time stands still, so the first timer cannot come due, while the one that
  // ignores the scale fires once during the ten steps and does not repeat.
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) runtime.Step(0.1);
  EXPECT_TRUE(frozen.empty());
  EXPECT_EQ(unscaled.size(), 1u);
}

TEST_F(Reactive, MessageBrokerDeliversTextSynchronously) {
  std::vector<std::string> received;
  auto subscription = engine::MessageBroker::Default().Receive().Subscribe(
      [&](const std::string& message) { received.push_back(message); });
  // No runtime step lies between publishing and the check, so the message must arrive within
  // Publish itself.
  engine::MessageBroker::Default().Publish("GameOver");
  EXPECT_EQ(received, (std::vector<std::string>{"GameOver"}));
  subscription.Dispose();
  engine::MessageBroker::Default().Publish("Clear");
  EXPECT_EQ(received.size(), 1u);
}

TEST_F(Reactive, StreamsOutliveTheirSourceSafely) {
  engine::IObservable<int> stream;
  engine::Disposable subscription;
  {
    engine::Subject<int> shortLived;
    stream = shortLived.AsObservable();
    subscription = stream.Subscribe([&](int v) { seen.push_back(v); });
  }
  // The subject is already destroyed here, and disposing a subscription to it must still work. The
  // later Subscribe on the kept stream completes at once without a value, so a late subscriber is
  // not left waiting for a source that is gone.
  subscription.Dispose();
  bool completed = false;
  stream.Subscribe([&](int v) { seen.push_back(v); }, [&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
