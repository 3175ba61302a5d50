#include "game/boot/LoadingPresenter.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/SceneManager.h"
#include "game/boot/BootProgress.h"
#include "game/boot/ZorvGameManager.h"
#include "game/core/GD.h"
#include "game/core/GM.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/data/LastGoodCopy.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/services/MasterEnvChoice.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerClearStageService.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/util/ZorvDebug.h"
#include "game/util/ZorvTimeUtil.h"

void LoadingPresenter::Start() { StartRoutine(RunBoot()); }

engine::Routine LoadingPresenter::RunBoot() {
  try {
    auto road = LoadingAppAsync();
    co_await road;
  } catch (const std::exception& error) {
    StopBoot(BootFailure::FromException(error.what()));
  } catch (...) {
    StopBoot(BootFailure::FromException("an unknown error"));
  }
  if (!failure_) co_return;
  auto dialog = ShowBootFailurePopup(*failure_);
  co_await dialog;
}

engine::Routine LoadingPresenter::LoadingAppAsync() {
  // This boot reads the player record anew.
  MasterEnvChoice::Forget();
  BootProgress::Report("InitSetting");
  co_await GM::I()->InitSettingInOrder();
  // Configured servers are asked first: the clock before anything is stamped with it, the
  // master server before the shipped masters would be imported.
  co_await GM::I()->SyncConfiguredServerTime();
  co_await GM::I()->DownloadConfiguredMasterData();
  BootProgress::Report("InitInvoke");
  InitInvoke();
}

void LoadingPresenter::InitInvoke() {
  GM::I()->LoadMasterDataAsync([] {});
  if (!GM::I()->IsInitialized()) {
    ZorvDebug::LogError("[LoadingPresenter] the game data could not be loaded; the game stays on the loading screen");
    StopBoot(FailureOfDataLayer());
    return;
  }
  BootProgress::Report("LoadMasterData", {{"skinRows", Service::Skin()->GetPlayerSkinListCount()},
                                          {"currentStageNum", Service::Player()->CurrentStageNum()}});
  StampGameStart();
  GiveNewPlayerDefaults();
  RebuildOldClearRecords();
  Service::Skin()->SetNextRewardSkin();
  const auto next = Service::Skin()->GetRewardSkin();
  BootProgress::Report("SetNextRewardSkin", {{"nextRewardSkinId", next ? next->Id : 0}});
  // This start completed: its progress is the one a damaged database can go back to.
  GD::I()->KeepLastGoodCopy();
  engine::SceneManager::LoadScene(GlobalSceneName::InGame);
  BootProgress::Report("LoadScene", {{"skinRows", Service::Skin()->GetPlayerSkinListCount()}});
}

void LoadingPresenter::StampGameStart() {
  // Written with the next save of the player record.
  GD::M()->PlayerEntity.Value().GameStartedAt = ZorvTimeUtil::GetNow();
}

void LoadingPresenter::GiveNewPlayerDefaults() {
  // A new database holds only its seeded placeholder row.
  if (Service::Skin()->GetPlayerSkinListCount() != 1) return;
  const auto skin = static_cast<int32_t>(Service::Param()->GetParam("default_skin_id"));
  const auto item = static_cast<int32_t>(Service::Param()->GetParam("default_item_id"));
  // One commit for all of it: a start that dies half way leaves the new player as it was, and
  // the next start gives the defaults again.
  GD::M()->SaveAsOne([skin, item] {
    Service::Skin()->CreatePlayerSkin(skin);
    Service::Player()->SetPlayerSkinId(skin);
    Service::Skin()->CreatePlayerSkin(item);
    Service::Player()->SetPlayerItemId(item);
  });
  BootProgress::Report("NewPlayerDefaults", {{"skinId", skin}, {"itemId", item}});
}

void LoadingPresenter::RebuildOldClearRecords() {
  if (Service::PlayerClearStage()->GetPlayerStageEntity(1) || Service::Player()->CurrentStageNum() <= 1) return;
  Service::PlayerClearStage()->CreateOldClearStageDatas();
  BootProgress::Report("OldClearRecords", {{"records", static_cast<int64_t>(GD::M()->PlayerClearStageList.Count())}});
}

BootFailure LoadingPresenter::FailureOfDataLayer() {
  const auto data = GD::I();
  if (data == nullptr || data->DatabaseProblem().IsNone()) return BootFailure::DataNotLoaded();
  // A copy as damaged as the database is no way back: it is not offered.
  const bool usable = data->IsLastGoodCopyUsable();
  const std::string keptAt = usable ? LastGoodCopy::WrittenAt(data->DatabasePath()) : std::string();
  return BootFailure::FromDatabase(data->DatabaseProblem(), keptAt, !usable && data->HasLastGoodCopy());
}

void LoadingPresenter::StopBoot(BootFailure failure) {
  ZorvDebug::LogError("[LoadingPresenter] the start cannot go on: " + failure.Message());
  BootProgress::Report("BootFailed");
  BootProgress::Fail(failure);
  failure_ = std::move(failure);
}
