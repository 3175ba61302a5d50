#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/Tr.h"
#include "engine/tween/Tween.h"
#include "game/sdk/ChanelType.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The game's one entry to the publisher's SDK: rewarded videos that pay through a callback,
// interstitials at level events, the banner and native ads, statistics, the channel's own rules,
// the toast, and the back key. Sits on a scene object with the children "mainHT" and "bottomHT"
// (native ad areas), "Tip" (the toast text) and "ExitPanel" (the game's exit dialog).
// The back key is Escape, and on the desktop also the window's close button: it opens the exit
// dialog, unless the channel's SDK shows an exit dialog of its own (then only that) or the
// channel is oppo, vivo or xiaomi. A close button pressed while the exit dialog is up, or where
// the game shows none, closes the window.
//
//   NalvexManager::instance->OnShowAd("double_mfzs", [this] { PayDoubleBonus(); });
class NalvexManager : public engine::Behaviour {
 public:
  static constexpr const char* kNoVideoTip = engine::TrNoop("No video available right now");
  static constexpr const char* kVideoFailedTip = engine::TrNoop("The video could not be played");
  static constexpr float kTipStartY = 300.0f;
  static constexpr float kTipEndY = 600.0f;
  static constexpr float kTipSeconds = 1.0f;
  static constexpr double kBannerDelaySeconds = 0.1;

  // The live manager, set when it wakes.
  static inline engine::Ref<NalvexManager> instance;

  engine::Ref<engine::RectTransform> m_mainHT;
  engine::Ref<engine::RectTransform> m_bottomHT;
  engine::Ref<engine::Text> Tip;
  engine::Ref<engine::GameObject> exitPanel;
  bool isSettingWindow = false;
  bool isExitWindow = false;
  // Switches set in the scene; the in-game screen applies them when it opens.
  bool isClearLevel = false;
  bool isClearPlayerSkin = false;
  bool isClearCoin = false;
  bool isSetKey = false;

  // Plays the rewarded video of `title` and calls `callback` only when it was watched. On the
  // "sucai" and "common" channels there is no video and the callback runs at once.
  void OnShowAd(const std::string& title, std::function<void()> callback);
  // The same; `noReward` runs when no video was ready or it was not watched through, so a dialog
  // can take the press again.
  void OnShowAd(const std::string& title, std::function<void()> callback, std::function<void()> noReward);
  // The interstitial `title`, when the SDK has it on at stage `level`.
  void OnShowAdPlaque(const std::string& title, int level, std::function<void()> callback = nullptr);
  void ShowAdBanner();
  void HideAdBanner();
  bool CheckAdReady(const std::string& title);
  // Shows `btn` exactly when the video can be played.
  void CheckAdReady(const std::string& title, engine::GameObject* btn);
  void OnShowMSG(const std::string& title);
  void OnHideMSG(const std::string& title);
  void OnShowNalvex();
  void OnHideNalvex();

  void OnTjCustom(const std::string& eventId);
  void OnTjCustom(const std::string& eventId, const std::string& key, const std::string& value);
  void OnTjStartLevel(int level);
  void OnTjStartWin(int level);
  void OnTjLevelFail(int level);

  // The channel is "sucai" or "common".
  bool GetChannel();
  bool GetChannel(ChanelType channel);
  bool GetOppoChannel();
  bool GetVivoChannel();
  bool GetXiaomiChannel();

  void OpenUser();
  void OpenPrivacy();
  void OnMoreGame();

  // Floats `tip` up the screen for a second of real time.
  void ShowTip(const std::string& tip);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // True when the game showed its own exit dialog.
  bool OnBackKey();
  // The window's close button: false keeps the window open for the exit dialog.
  bool OnWindowClose();
  static void SetActive(const engine::Ref<engine::RectTransform>& area, bool active);

  engine::tween::Tween tipMove_;
};
