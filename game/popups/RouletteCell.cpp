/*
 * Dresses one wheel sector from its row: the slice's fill, colour and angle, then the one mark
 * that fits the count, with template parts that are not set being skipped.
 */
#include "game/popups/RouletteCell.h"

#include <string>

#include "game/race/RaceParam.h"
#include "game/util/ZorvUtil.h"

namespace {

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

std::string RouletteCell::CountText(int32_t count, bool jackpot) {
  if (jackpot) return {};
  return count < 0 ? std::to_string(count) : "+" + std::to_string(count);
}

void RouletteCell::Init(const RouletteEntity& entity, float rate, float bgRotate, float cellRotate) {
  if (_bg) {
    _bg->SetFillAmount(rate);
    _bg->SetColor(ZorvUtil::GetColorFromCode(entity.Color));
    _bg->transform()->SetLocalEulerAngles({0.0f, 0.0f, bgRotate});
  }
  if (_cell) _cell->SetLocalEulerAngles({0.0f, 0.0f, cellRotate});
  // The jackpot test goes first, so a row with that count shows neither icon nor number, whatever
  // its sign. A count of zero takes the power icon and reads "+0".
  const bool jackpot = static_cast<float>(entity.Count) == RaceParam::Float("roulette_jackpot_count");
  if (_jackPotIcon) _jackPotIcon->SetActive(jackpot);
  SetShown(_skullIcon, !jackpot && entity.Count < 0);
  SetShown(_powerIcon, !jackpot && entity.Count >= 0);
  SetShown(_itemCountText, !jackpot);
  if (_itemCountText) _itemCountText->SetText(CountText(entity.Count, jackpot));
}
