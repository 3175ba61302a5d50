/*
 * Decides whether the app or its game master needs an update by comparing the running app version,
 * the player record and the version master. Each question fetches the model anew through a stored
 * function, and a missing model ends in std::logic_error. RefreshAppVersion overwrites the
 * remembered app version, so IsAppVersionUp turns false after it; whoever needs that answer must
 * ask first.
 */
#include "game/data/VersionService.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/core/ZorvAppVersion.h"
#include "game/data/ZorvDataManager.h"
#include "game/util/ZorvDebug.h"
#include "game/util/ZorvUtil.h"

// The manager is looked up when a question is asked, not here, so the service can be built before
// the manager exists.
VersionService::VersionService()
    : VersionService([]() -> ZorvDataManagerModel* {
        ZorvDataManager* manager = ZorvDataManager::Instance();
        return manager != nullptr ? manager->ZorvDataManagerModel() : nullptr;
      }) {}

VersionService::VersionService(ModelSource model) : model_(std::move(model)) {}

ZorvDataManagerModel& VersionService::Model() const {
  ZorvDataManagerModel* model = model_ ? model_() : nullptr;
  if (model == nullptr) throw std::logic_error("VersionService: the data manager's model is not there");
  return *model;
}

// A plain inequality: going back to an earlier app version counts as a change too.
bool VersionService::IsAppVersionUp() const {
  return ZorvAppVersion::GetAppVersion() != Model().PlayerEntity.Value().OldAppVersion;
}

void VersionService::RefreshAppVersion() const {
  if (!IsAppVersionUp()) return;
  auto& model = Model();
  auto& player = model.PlayerEntity.Value();
  player.OldAppVersion = ZorvAppVersion::GetAppVersion();
  player.EnableReview = true;
  player.ClearCountForReview = 0;
  model.SavePlayerEntity();
}

// Equal versions are not old: a local 5 against a master 5 gives false, a local 4 gives true.
bool VersionService::IsLocalGameMasterVersionOld() const {
  auto& model = Model();
  return model.PlayerEntity.Value().GameVersion < model.VersionEntity.GameVersion;
}

bool VersionService::ShouldUpdateGameMaster() const {
  using Color = ZorvDebug::LogColor;
  auto& model = Model();
  // Tested first, so a game master already imported outranks every reason below, the forced update
  // included.
  if (model.IsReady(DownloadTypes::Game)) {
    ZorvDebug::Log("Game master is up to date: already imported", Color::Blue);
    return false;
  }
  if (IsAppVersionUp()) {
    ZorvDebug::Log("Game master needs an update: the app version went up", Color::Yellow);
    return true;
  }
  if (model.VersionEntity.EveryTimeUpdate == 1) {
    ZorvDebug::Log("Game master needs an update: the version master forces it", Color::Yellow);
    return true;
  }
  if (IsLocalGameMasterVersionOld()) {
    ZorvDebug::Log("Game master needs an update: the downloaded one is older", Color::Yellow);
    return true;
  }
  ZorvDebug::Log("Game master is up to date", Color::Blue);
  return false;
}

bool VersionService::IsForceUpdateAppVersion() const {
  const VersionEntity& version = Model().VersionEntity;
  // An empty result means the minimum could not be read; otherwise it tells whether the app has
  // reached it, hence the negation.
  const auto reached = ZorvUtil::TryUnlockTargetAppVer(version.MinVersionAndroid, ZorvAppVersion::GetAppVersion());
  if (reached) return !*reached;
  // A minimum the game cannot read must not lock the player out behind the update notice.
  ZorvDebug::LogError(std::string("[Master] ") + VersionEntity::TableName + " row " + std::to_string(version.Id) +
                      ": the minimum app version \"" + version.MinVersionAndroid +
                      "\" cannot be read; no update is asked for");
  return false;
}
