#include "content/scenes/InGameScene.h"

#include <optional>

#include "content/scenes/InGameCameraRig.h"
#include "content/scenes/InGameCourse.h"
#include "content/screens/InGameScreen.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/Service.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/services/PlayerService.h"
#include "game/services/StageService.h"

void InGameScene::Build(engine::Scene&) {
  const std::string lanes = CurrentLaneList();
  const int laneCount = InGameCourse::LaneCountOf(lanes);
  const int playerLane = InGameCourse::PlayerLaneOf(lanes);
  InGameCourse::Build(laneCount, playerLane);
  const glm::vec3 startMark{InGameCourse::LaneX(playerLane, laneCount), 0.0f, InGameCourse::kPlayerStartZ};
  InGameCameraRig::Build(startMark, InGameCameraRig::MasterView());
  const InGameScreen::Built screen = InGameScreen::Build();
  ShowHomeNumbers(*screen.stageLabel);
}

std::string InGameScene::StageLabelText(int32_t currentStageNum, bool isRewardReplay) {
  return isRewardReplay ? "奖励关卡" : "关卡 " + std::to_string(currentStageNum);
}

std::string InGameScene::CurrentLaneList() {
  const PlayerService* player = Service::Player().get();
  const StageService* stages = Service::Stage().get();
  if (player == nullptr || stages == nullptr) return {};
  if (stages->NowStageEntity) return stages->NowStageEntity->NpcIds;
  const int32_t orderNum = stages->RewardStageOrder != 0 ? stages->RewardStageOrder : player->CurrentStageNum();
  const std::optional<StageEntity> stage =
      stages->GetUnlockStageEntityByOrder(stages->GetStageOrderEntityByPlayerStageNum(orderNum));
  return stage ? stage->NpcIds : std::string{};
}

void InGameScene::ShowHomeNumbers(engine::Text& stageLabel) {
  const PlayerService* player = Service::Player().get();
  const StageService* stages = Service::Stage().get();
  if (player == nullptr || stages == nullptr) return;
  stageLabel.SetText(StageLabelText(player->CurrentStageNum(), stages->RewardStageOrder != 0));
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) {
    popups->ShowKey(player->Key());
    popups->ShowWallet();
  }
}
