#pragma once

#include <cstdint>
#include <optional>
#include <string>

class PlayerEntity;

// The gateway to the player's wallet (coins and keys), stage progress, equipped skin and item,
// the two reward gauges and the stored settings. It holds nothing itself: every read and change
// goes to the one cached player record, and most changes are written to the database at once.
// Owned by the game manager; reached through Service::Player() at the point of use.
class PlayerService {
 public:
  PlayerService() = default;

  int32_t Coin() const;
  int32_t Key() const;
  float SeVolume() const;
  float BgmVolume() const;
  bool Vibe() const;
  bool Noti() const;
  bool LightMode() const;
  bool BgMovie() const;
  bool IsTutorial() const;
  std::string PlayerName() const;
  bool IsAgreeServiceTerms() const;
  // The chosen master-data environment; nothing when none was chosen in this process.
  std::optional<std::string> MasterEnv() const;
  int32_t CurrentStageNum() const;
  int32_t PlayerSkinId() const;
  int32_t PlayerNormalSkinParamCount() const;
  int32_t PlayerItemId() const;
  // The item gauge (stored as PlayerItemParamCount).
  int32_t PlayerLaserParamCount() const;
  bool IsShareMyData() const;
  // A shape under the user's own items as well as the lane colour.
  bool MarkMyItems() const;
  // The language the player chose (or the first start found); empty before the first start.
  std::string Language() const;

  // The new balance, or 0 when `num` is negative (refused, nothing changes).
  int32_t AddCoin(int32_t num);
  // False, with nothing changed, when the balance is smaller than `num`.
  bool PayCoin(int32_t num);
  // Test switch: empties the wallet and moves the progress to stage 9.
  int32_t ClearCoin();
  // The volume settings; heard at once (silent while the sound switch is off) and saved.
  void SetSeVolume(float val);
  void SetBgmVolume(float val);
  // As the Set forms, kept in memory only until the next save (a slider while it is dragged).
  void ChangeSeVolume(float val);
  void ChangeBgmVolume(float val);
  // Off: no vibration at all, from the next pulse on.
  void SetVibe(bool enable);
  void SetNoti(bool enable);
  // Reaches the renderer for the next frame.
  void SetLightMode(bool enable);
  void SetBgMovie(bool enable);
  void ClearTutorial();
  void SetPlayerName(const std::string& playerName);
  void SetAgreeServiceTerms(bool agree);
  // Chooses the master-data environment before the masters are imported; a change of
  // environment marks the local game master as out of date. Nothing is saved here.
  void SetMasterEnv();
  void SetPlayerSkinId(int32_t skinId);
  void InCreaseCurrentStageNum();
  // The player starts over from the first stage (a tester's switch).
  void RestartFromFirstStage();
  void AddToPlayerNormalSkinParamCount(int32_t count);
  // Leaves the skin gauge at 1, not 0.
  void ClearPlayerNormalSkinParamCount();
  void SetPlayerItemId(int32_t itemId);
  // Kept in memory only; the next save of the player record writes it.
  void AddToPlayerItemParamCount(int32_t count);
  // An absolute number of keys; callers add to Key() themselves.
  void SetKey(int32_t num);
  void SetShareMyData(bool isShare);
  void SetMarkMyItems(bool enable);
  void SetLanguage(const std::string& code);

 private:
  static ::PlayerEntity& Record();
  static const ::PlayerEntity& ReadRecord();
  static void SaveRecord();
  static void SaveAll();
};
