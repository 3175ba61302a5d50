/*
 * Builds the wheel from the stage service's rows and turns a random spin into a prize. Launch
 * picks the final angle before the wheel moves, and the end of the tween hands that angle to
 * ApplyResult, which finds the row, sets the item count, shows the prize and publishes the end of
 * the challenge. rows_ gives both the sector size and the result, so the drawing angles in
 * BuildWheel and the lookup in RowIndexAt must change together. Meanwhile LateUpdate keeps the
 * board over its anchor until Leave.
 */
#include "game/popups/Roulette.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/Service.h"
#include "game/race/RaceParam.h"
#include "game/services/StageService.h"
#include "game/util/ZorvVibrateManager.h"

namespace {

void Vibrate(VibrateType type) {
  if (auto* vibrate = ZorvVibrateManager::Instance()) vibrate->PlayVibrate(type);
}

}  // namespace

void Roulette::Start() { BuildWheel(); }

void Roulette::BuildWheel() {
  if (auto stages = Service::Stage()) rows_ = stages->GetRouletteRows();
  if (rows_.empty() || !_cell || !_transform) return;
  const int n = static_cast<int>(rows_.size());
  const float rate = 1.0f / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    engine::GameObject* object = Instantiate(*_cell, _transform.get());
    auto* cell = object->GetComponent<RouletteCell>();
    if (!cell) continue;
    // With 8 rows the sector is 45 degrees: row 2 has its slice turned to 90 and its content to
    // 67.5, the middle of the slice.
    const float a = rate * 360.0f * static_cast<float>(i);
    cell->Init(rows_[i], rate, a, a - rate * 360.0f * 0.5f);
    cells_.emplace_back(cell);
  }
}

int Roulette::RowIndexAt(float angle, int rowCount) {
  if (rowCount <= 0) return -1;
  float a = std::fmod(angle, 360.0f);
  if (a < 0.0f) a += 360.0f;
  const float sector = 360.0f / static_cast<float>(rowCount);
  // With 8 rows, 100 degrees gives k = 2 and row 6. The clamp matters for a tiny negative angle,
  // which can round up to exactly 360 and give k = 8.
  const int k = std::clamp(static_cast<int>(std::floor(a / sector)), 0, rowCount - 1);
  return k == 0 ? 0 : rowCount - k;
}

// A spin already running is not started again: one launch, one result.
void Roulette::Launch() {
  if (spinning_ || !_roulettePanel) return;
  spinning_ = true;
  const int z = engine::Random::Range(kMinSpinDegrees, kMaxSpinDegrees);
  lastSpin_ = z;
  // The wheel may be destroyed before the tween ends, so the callback holds a Ref and checks it.
  engine::Ref<Roulette> self = this;
  spin_ = engine::tween::DOLocalRotate(*_roulettePanel, {0.0f, 0.0f, static_cast<float>(z)},
                                       RaceParam::Float("roulette_spin_time"), engine::tween::RotateMode::FastBeyond360)
              .OnUpdate([] { Vibrate(VibrateType::Medium); })
              .OnComplete([self, z] {
                // Whole turns do not change the result: 1930 leaves 130.
                if (self) self->ApplyResult(static_cast<float>(z % 360));
              });
}

void Roulette::ApplyResult(float angle) {
  spinning_ = false;
  Vibrate(VibrateType::Heavy);
  const int row = RowIndexAt(angle, static_cast<int>(rows_.size()));
  // Without a row the count is left alone, but the event below still goes out. The count is set
  // first, so listeners to the event come after it.
  if (row >= 0) {
    SetItemCount(rows_[row].Count);
    AnnouncePrize(row);
  }
  Publish(RaceEvent::ChallengeEnd);
}

void Roulette::AnnouncePrize(int row) {
  if (row < static_cast<int>(cells_.size())) {
    if (RouletteCell* cell = cells_[static_cast<size_t>(row)].get(); cell && cell->_bg) {
      const engine::Color base = cell->_bg->color();
      cell->_bg->SetColor(
          {std::min(base.r + 0.3f, 1.0f), std::min(base.g + 0.3f, 1.0f), std::min(base.b + 0.3f, 1.0f), base.a});
    }
  }
  engine::Text* prize = _prizeText.get();
  if (!prize) return;
  const int32_t count = rows_[static_cast<size_t>(row)].Count;
  // to_string already writes the minus sign, and zero is shown without a sign.
  prize->SetText((count > 0 ? "+" : "") + std::to_string(count));
  prize->gameObject()->SetActive(true);
  engine::Transform& shown = *prize->transform();
  shown.SetLocalScale({0.2f, 0.2f, 1.0f});
  engine::tween::DOScale(shown, {1.0f, 1.0f, 1.0f}, kPrizePopSeconds).SetEase(engine::tween::Ease::OutBack);
}

// The wheel and its post both go, so nothing stands before the judge behind them.
void Roulette::Leave() {
  // FollowAnchorOnScreen switches the board on whenever the anchor is in front, so this flag keeps
  // a further LateUpdate from bringing it back.
  left_ = true;
  if (_board) _board->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

void Roulette::LateUpdate() {
  if (!left_) FollowAnchorOnScreen();
}

// The wheel is drawn on the screen over the point where the roulette stands, smaller the
// farther it is, and not at all behind the camera.
void Roulette::FollowAnchorOnScreen() {
  if (!_board || !_anchor) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec3 screen = camera->WorldToScreenPoint(_anchor->position());
  // The limit also keeps screen.z well away from zero for the division below.
  const bool inFront = screen.z > 0.5f;
  if (_board->gameObject()->activeSelf() != inFront) _board->gameObject()->SetActive(inFront);
  if (!inFront) return;
  const engine::Canvas* canvas = _board->gameObject()->GetComponentInParent<engine::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  // Screen pixels become canvas units: x = 1080 at a scale factor of 2 is 540.
  _board->SetAnchoredPosition(glm::vec2(screen.x, screen.y) / std::max(scale, 1e-3f));
  // At a reference distance of 10, a depth of 20 gives 0.5, and a depth of 5 gives 2, cut to 1.5.
  const float size = std::clamp(boardReferenceDistance / screen.z, 0.05f, 1.5f);
  _board->SetLocalScale({size, size, 1.0f});
}
