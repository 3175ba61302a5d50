/*
 * Passes positive shortages of the user's character to subscribers through one subject shared by
 * the whole program.
 */
#include "game/race/ItemShortage.h"

#include "engine/reactive/Subject.h"
#include "game/race/character/CharacterModel.h"

namespace {

engine::Subject<int32_t>& Shortages() {
  // Built on first use, so reporting and subscribing may come in either order.
  static engine::Subject<int32_t> subject;
  return subject;
}

}  // namespace

void ItemShortage::Report(const CharacterModel& model, int32_t missing) {
  if (!model.IsUser() || missing <= 0) return;
  Shortages().OnNext(missing);
}

engine::IObservable<int32_t> ItemShortage::Reports() { return Shortages().AsObservable(); }
