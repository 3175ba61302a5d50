/*
 * Reads and changes the one cached player record, with the setters following a common path: change
 * the field, apply it to a running subsystem where one is concerned, then save. Two save routes
 * exist, one for the player record and a wider one for the player data. The exceptions that leave
 * saving to a later call are the two volume Change methods, the item gauge and the choice of
 * master environment. Because the getters read the same cached record, a change is visible to them
 * before it is saved.
 */
#include "game/services/PlayerService.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "game/core/GD.h"
#include "game/core/GlobalMasterEnv.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/services/AnalyticsService.h"
#include "game/services/DebugService.h"
#include "game/services/GameAudioVolumes.h"
#include "game/services/MasterEnvChoice.h"
#include "game/util/CountMath.h"
#include "game/util/ZorvDebug.h"
#include "game/util/ZorvVibrateManager.h"

::PlayerEntity& PlayerService::Record() { return GD::M()->PlayerEntity.Value(); }
const ::PlayerEntity& PlayerService::ReadRecord() { return GD::M()->PlayerEntity.Value(); }
void PlayerService::SaveRecord() { GD::M()->SavePlayerEntity(); }
void PlayerService::SaveAll() { GD::M()->SavePlayerData(); }

int32_t PlayerService::Coin() const { return ReadRecord().Coin; }
int32_t PlayerService::Key() const { return ReadRecord().Key; }
float PlayerService::SeVolume() const { return ReadRecord().SeVolume; }
float PlayerService::BgmVolume() const { return ReadRecord().BgmVolume; }
bool PlayerService::Vibe() const { return ReadRecord().EnableVibe; }
bool PlayerService::Noti() const { return ReadRecord().EnableNoti; }
bool PlayerService::LightMode() const { return ReadRecord().EnableLightMode; }
bool PlayerService::BgMovie() const { return ReadRecord().EnableBgMovie; }
bool PlayerService::IsTutorial() const { return ReadRecord().IsTutorial; }
std::string PlayerService::PlayerName() const { return ReadRecord().PlayerName; }
bool PlayerService::IsAgreeServiceTerms() const { return ReadRecord().IsAgreeServiceTerms; }
// Goes through MasterEnvChoice, not a plain field, so this getter and the comparison in
// SetMasterEnv see the same value.
std::optional<std::string> PlayerService::MasterEnv() const { return MasterEnvChoice::Stored(ReadRecord()); }
int32_t PlayerService::CurrentStageNum() const { return ReadRecord().CurrentStageNum; }
int32_t PlayerService::PlayerSkinId() const { return ReadRecord().PlayerSkinId; }
int32_t PlayerService::PlayerNormalSkinParamCount() const { return ReadRecord().PlayerNormalSkinParamCount; }
int32_t PlayerService::PlayerItemId() const { return ReadRecord().PlayerItemId; }
int32_t PlayerService::PlayerLaserParamCount() const { return ReadRecord().PlayerItemParamCount; }
bool PlayerService::IsShareMyData() const { return ReadRecord().IsShareMyData; }

int32_t PlayerService::AddCoin(int32_t num) {
  // Zero passes this check: the balance stays the same, but the record is still saved and the
  // current balance returned.
  if (num < 0) {
    ZorvDebug::LogError("[PlayerService] refused to add an invalid number of gems: num=" + std::to_string(num));
    return 0;
  }
  Record().Coin = CountMath::AddCapped(Record().Coin, num);
  SaveRecord();
  return Record().Coin;
}

bool PlayerService::PayCoin(int32_t num) {
  // An empty result means the payment is refused, and the sign of the price then only selects the
  // log message. The balance is written after both refusals are ruled out, so a price of 50
  // against 30 held leaves memory and database as they were.
  const auto left = CountMath::Pay(Record().Coin, num);
  if (!left && num < 0) {
    ZorvDebug::LogError("[PlayerService] a negative price is refused: " + std::to_string(num));
    return false;
  }
  if (!left) {
    ZorvDebug::LogError("[PlayerService] not enough coins: held " + std::to_string(Record().Coin) + ", to spend " +
                        std::to_string(num));
    return false;
  }
  Record().Coin = *left;
  SaveRecord();
  return true;
}

int32_t PlayerService::ClearCoin() {
  Record().Coin = 0;
  Record().CurrentStageNum = 9;
  SaveRecord();
  return Record().Coin;
}

void PlayerService::SetSeVolume(float val) {
  ChangeSeVolume(val);
  SaveRecord();
}

void PlayerService::SetBgmVolume(float val) {
  ChangeBgmVolume(val);
  SaveRecord();
}

void PlayerService::ChangeSeVolume(float val) {
  // The record must hold the new value before the restore call, which takes no argument and works
  // from the stored settings. Out-of-range input is clamped: 1.4 is kept as 1 and -0.2 as 0.
  Record().SeVolume = std::clamp(val, 0.0f, 1.0f);
  GameAudioVolumes::RestoreFromPlayerSettings();
}

void PlayerService::ChangeBgmVolume(float val) {
  Record().BgmVolume = std::clamp(val, 0.0f, 1.0f);
  GameAudioVolumes::RestoreFromPlayerSettings();
}

void PlayerService::SetVibe(bool enable) {
  Record().EnableVibe = enable;
  // The vibration manager keeps its own switch, so it has to be told here as well; changing only
  // the record would take effect no sooner than the next PlayerSettings::ApplyAll.
  ZorvVibrateManager::SetEnabled(enable);
  SaveRecord();
}

void PlayerService::SetNoti(bool enable) {
  Record().EnableNoti = enable;
  SaveRecord();
}

void PlayerService::SetLightMode(bool enable) {
  Record().EnableLightMode = enable;
  engine::RenderSettings::SetLightMode(enable);
  SaveRecord();
}

bool PlayerService::MarkMyItems() const { return ReadRecord().EnableMarkMyItems; }

void PlayerService::SetMarkMyItems(bool enable) {
  Record().EnableMarkMyItems = enable;
  SaveRecord();
}

std::string PlayerService::Language() const { return ReadRecord().Language; }

void PlayerService::SetLanguage(const std::string& code) {
  Record().Language = code;
  SaveRecord();
}

void PlayerService::SetBgMovie(bool enable) {
  Record().EnableBgMovie = enable;
  SaveRecord();
}

void PlayerService::ClearTutorial() {
  Record().IsTutorial = false;
  // Uses the wider save of the player data, as do the setters for the name, the worn skin and the
  // carried item.
  SaveAll();
}

void PlayerService::SetPlayerName(const std::string& playerName) {
  Record().PlayerName = playerName;
  SaveAll();
}

void PlayerService::SetAgreeServiceTerms(bool agree) {
  Record().IsAgreeServiceTerms = agree;
  SaveRecord();
}

void PlayerService::SetMasterEnv() {
  std::optional<std::string> env =
      Service::Analytics()->GetRemoteConfigValue(GlobalMasterEnv::Key, GlobalMasterEnv::Dev);
  // The debug switch replaces the remote value before the comparison below, so a forced
  // environment also counts as a change when it differs from the stored one.
  if (DebugService::IsForceUpdateMaster) env = DebugService::MasterEnv;

  auto& record = Record();
  // The old choice has to be read before Store overwrites it, otherwise no change could be
  // detected.
  const std::optional<std::string> stored = MasterEnvChoice::Stored(record);
  // An absent choice differs from every present one, so the first choice in a process resets
  // GameVersion too, even if an earlier process used the same environment. Two absent values are
  // equal and reset nothing.
  if (stored != env) {
    ZorvDebug::Log("Master environment changed from '" + stored.value_or("") + "' to '" + env.value_or("") +
                   "': GameVersion is reset");
    record.GameVersion = 0;
  }
  MasterEnvChoice::Store(record, env);
}

void PlayerService::SetPlayerSkinId(int32_t skinId) {
  Record().PlayerSkinId = skinId;
  SaveAll();
}

void PlayerService::InCreaseCurrentStageNum() {
  // CreateOldClearStageDatas treats every order below this number as cleared, so a step here also
  // widens the range it would fill.
  Record().CurrentStageNum += 1;
  SaveRecord();
}

void PlayerService::RestartFromFirstStage() {
  Record().CurrentStageNum = 1;
  SaveRecord();
}

void PlayerService::AddToPlayerNormalSkinParamCount(int32_t count) {
  Record().PlayerNormalSkinParamCount = CountMath::AddCapped(Record().PlayerNormalSkinParamCount, count);
  SaveRecord();
}

void PlayerService::ClearPlayerNormalSkinParamCount() {
  // GetGachaSkin divides this gauge by the amount needed per skin. With 5 per skin, a gauge of 1
  // gives 0 filled steps, so the release order starts again at 1.
  Record().PlayerNormalSkinParamCount = 1;
  SaveRecord();
}

void PlayerService::SetPlayerItemId(int32_t itemId) {
  Record().PlayerItemId = itemId;
  SaveAll();
}

void PlayerService::AddToPlayerItemParamCount(int32_t count) {
  // When a clear is booked, the skin gauge is raised right after this one, and that call's save
  // writes both. A caller without such a follow-up must save the record itself to keep the points.
  Record().PlayerItemParamCount = CountMath::AddCapped(Record().PlayerItemParamCount, count);
}

void PlayerService::SetKey(int32_t num) {
  Record().Key = num;
  SaveRecord();
}

void PlayerService::SetShareMyData(bool isShare) {
  Record().IsShareMyData = isShare;
  SaveRecord();
}
