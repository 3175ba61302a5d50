#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/entity/RouletteEntity.h"
#include "game/popups/RouletteCell.h"
#include "game/race/goal/BaseChallenge.h"

// The challenge roulette behind the goal: a wheel of equal sectors, one per roulette master row
// in table order. A spin turns it five to six times and stops on one sector, whose count becomes
// ItemCount (items added, or taken when negative); then "ChallengeEnd" is published.
//
// The pointer stands at the top of the wheel. Sector i covers the angles from (i - 1) to i
// sectors counter-clockwise from the top, so a wheel turned by z degrees shows under the pointer
// the first row for z in [0, w) and row n - k for z in [k w, (k + 1) w), k >= 1, w = 360 / n.
class Roulette : public BaseChallenge {
 public:
  static constexpr int kMinSpinDegrees = 1800;
  static constexpr int kMaxSpinDegrees = 2160;  // exclusive
  static constexpr float kPrizePopSeconds = 0.35f;

  void Launch() override;
  // The row (table position) under the pointer when the wheel stands at `angle` degrees
  // (any value, taken modulo 360); -1 without rows. Every angle selects exactly one row.
  static int RowIndexAt(float angle, int rowCount);
  // Books the row under the pointer at `angle` and tells the race the challenge has ended.
  void ApplyResult(float angle);
  // The wheel's board leaves the screen for good, so it never covers the judge.
  void Leave() override;
  bool IsSpinning() const { return spinning_; }
  const std::vector<engine::Ref<RouletteCell>>& Cells() const { return cells_; }
  // The whole turn the last spin was given, in degrees.
  int LastSpinDegrees() const { return lastSpin_; }

  // Set by the template.
  engine::Ref<engine::Transform> _transform;
  std::shared_ptr<engine::Prefab> _cell;
  engine::Ref<engine::Transform> _roulettePanel;
  // The wheel's board on the screen, kept over the point where the roulette stands.
  engine::Ref<engine::RectTransform> _board;
  engine::Ref<engine::Transform> _anchor;
  // "+10" over the hub once the wheel has stopped, popping in; hidden until then.
  engine::Ref<engine::Text> _prizeText;
  // The board's scale when the roulette is this far from the camera.
  float boardReferenceDistance = 10.0f;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void BuildWheel();
  void FollowAnchorOnScreen();
  // The sector under the pointer lights up and its count pops over the hub.
  void AnnouncePrize(int row);

  std::vector<RouletteEntity> rows_;
  std::vector<engine::Ref<RouletteCell>> cells_;
  engine::tween::Tween spin_;
  bool spinning_ = false;
  bool left_ = false;
  int lastSpin_ = 0;
};
