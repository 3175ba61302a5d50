/*
 * Passes failed-save notices to subscribers through one process-wide subject, built on first use
 * so that static initialisation order cannot matter.
 */
#include "game/data/SaveFailureReport.h"

#include "engine/reactive/Subject.h"

namespace {

engine::Subject<SaveFailure>& FailureSubject() {
  static engine::Subject<SaveFailure> subject;
  return subject;
}

}  // namespace

void SaveFailureReport::Publish(const SaveFailure& failure) { FailureSubject().OnNext(failure); }

engine::IObservable<SaveFailure> SaveFailureReport::Failures() { return FailureSubject().AsObservable(); }
