/*
 * Stamps each boot step with game time and wall time and passes it on to observers through a
 * process-wide subject; failures go through a second one. No list of past steps is kept here.
 */
#include "game/boot/BootProgress.h"

#include <chrono>

#include "engine/core/Time.h"
#include "engine/reactive/Subject.h"

namespace {

const auto kProcessStart = std::chrono::steady_clock::now();

// Made on first use, so code that runs during another file's static initialisation still finds it
// ready.
engine::Subject<BootStep>& StepSubject() {
  static engine::Subject<BootStep> subject;
  return subject;
}

engine::Subject<BootFailure>& FailureSubject() {
  static engine::Subject<BootFailure> subject;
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

void BootProgress::Fail(const BootFailure& failure) { FailureSubject().OnNext(failure); }

engine::IObservable<BootFailure> BootProgress::Failures() { return FailureSubject().AsObservable(); }
