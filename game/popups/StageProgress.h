#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/StageType.h"

class StageEntity;

namespace engine {
class Image;
class Transform;
}  // namespace engine

// The stage progress bar: one cell per stage of the current area (the run of stages that share
// the current stage's background), cleared up to the current stage and locked after it, with
// the area's background picture in front and the next area's behind. From
// "random_bg_start_order" on, areas are random: "random_stage_cell_interval" cells that fill up
// one per stage and start again.
//
//   progress->Init(player->CurrentStageNum(), stage);
class StageProgress : public engine::Behaviour {
 public:
  void Init(int32_t currentStageNum, const StageEntity& stage);
  void SetRandomProgress(int32_t nowStageNum, int32_t randomStartId);
  void SetStageProgress(int32_t nowStageNum, const StageEntity& stage);
  // The picture of background `bgId`; an unknown id (0 among them) shows the random picture.
  void SetStageThumb(engine::Image* thumb, int32_t bgId);
  void GenerateCell(StageType type);

  // Set by the bar's template.
  engine::Ref<engine::Image> _frontStageIcon;
  engine::Ref<engine::Image> _backStageIcon;
  std::shared_ptr<const engine::Prefab> _cell;
  engine::Ref<engine::Transform> _transform;
};
