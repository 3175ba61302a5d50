#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// One order number of the road map. A cleared order shows its stage's country, background
// picture and a thumbnail, "BEST TIME" with its best clear time, and its ranks as colours; a tap
// plays a rewarded video and, once it was watched, replays that order. An order not cleared yet
// shows a lock, a random country and dimmed colours, and takes no tap.
//
//   cell->Init(12, [](int orderId) { RoadMapPopup::StartRewardReplay(orderId); });
class RoadMapCell : public engine::Behaviour {
 public:
  // The stage picture of a cell not yet played.
  static constexpr const char* kLockedThumbnail = "Random1";
  // The random choices a cell makes for its look. The road map keeps them per order while it is
  // open, so a cell built again for the same order (scrolled out and back) looks the same.
  struct Draw {
    std::optional<int32_t> countryIndex;  // the random country row of a locked cell
    std::optional<int32_t> thumbDigit;    // 1, 2 or 3: which thumbnail of the background
  };

  // "BEST TIME\n01:15" for 75 seconds.
  static std::string BestTimeText(int32_t clearSeconds);

  void Init(int32_t orderId, std::function<void(int32_t)> onClick);
  void Init(int32_t orderId, std::function<void(int32_t)> onClick, Draw& draw);
  // Dims `transform` and everything below it: active frame and inside colours become the
  // inactive ones; other colours stay.
  static void SetLockColor(engine::Transform* transform);

  int32_t orderId() const { return orderId_; }
  bool isCleared() const { return cleared_; }

  // Set by the cell's template.
  engine::Ref<engine::Button> _roadStageButton;
  engine::Ref<engine::Text> _stageNum;
  engine::Ref<engine::Text> _stageName;
  engine::Ref<engine::Image> _movieIcon;
  engine::Ref<engine::Image> _stageTypeIcon;
  engine::Ref<engine::Image> _thumbnail;
  engine::Ref<engine::Text> _bestTime;
  engine::Ref<engine::Image> _itemCount;
  engine::Ref<engine::Image> _clearTimeIcon;
  engine::Ref<engine::GameObject> _scoreTransform;
  engine::Ref<engine::Image> _rockIcon;

 protected:
  void Awake() override;

 private:
  void ShowLocked(Draw& draw);
  // The stage thumbnail of the area this order will play, or the mystery picture.
  std::string UpcomingThumbnail(Draw& draw) const;
  void ShowCleared(int32_t stageId, int32_t itemCount, int32_t clearTime, Draw& draw);
  void OnTap();
  // A cell built again starts from its template's look.
  void RestoreTemplateLook();

  int32_t orderId_ = 0;
  bool cleared_ = false;
  std::function<void(int32_t)> onClick_;
  bool templateLookRecorded_ = false;
  std::vector<std::pair<engine::Ref<engine::Image>, engine::Color>> templateLook_;
};
