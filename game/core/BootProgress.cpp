/*
 * Stamps each reported step with game time and wall time and pushes it into one process-wide
 * subject, which Steps exposes as an observable.
 */
#include "game/core/BootProgress.h"

#include <chrono>

#include "engine/core/Time.h"
#include "engine/reactive/Subject.h"

namespace {

// A steady clock, so changes to the system time cannot distort the measured seconds.
const auto kProcessStart = std::chrono::steady_clock::now();

engine::Subject<BootStep>& StepSubject() {
  static engine::Subject<BootStep> subject;
  return subject;
}

}  // namespace

void BootProgress::Report(std::string name, std::vector<std::pair<std::string, int64_t>> details) {
  StepSubject().OnNext(BootStep{std::move(name), engine::Time::timeAsDouble(), WallSeconds(), std::move(details)});
}

engine::IObservable<BootStep> BootProgress::Steps() { return StepSubject().AsObservable(); }

double BootProgress::WallSeconds() {
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - kProcessStart;
  return wall.count();
}
