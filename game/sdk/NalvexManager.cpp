/*
 * Passes the game's requests for ads, statistics, channel rules and exit handling on to the
 * ADManager, TjManager and CoreManager singletons, testing each for null before use. Awake has to
 * run first, since it publishes the static instance, finds the scene children and installs the
 * window's close handler, which OnDestroy takes back. A rewarded video ends later through a
 * callback, and its failures show in the toast, whose tween is kept in tipMove_. Escape and the
 * close button share OnBackKey, whose result tells whether the game's own dialog has just opened.
 */
#include "game/sdk/NalvexManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/sdk/ADManager.h"
#include "game/sdk/CoreManager.h"
#include "game/sdk/TjManager.h"
#include "game/util/ZorvDebug.h"

namespace {

constexpr const char* kBanner = "banner";
constexpr const char* kHomeNativeAd = "mini_video";
constexpr const char* kBottomNativeAd = "load_msg";

// Level 12 becomes "L_12"; the start, win and fail reports share this form so that they name the
// same level.
std::string LevelName(int level) { return "L_" + std::to_string(level); }

template <class T>
T* ChildComponent(engine::Transform* parent, const char* name) {
  // A missing child gives null, so the Ref stays empty; SetActive and ShowTip test for that and do
  // nothing.
  engine::Transform* child = parent->Find(name);
  return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void NalvexManager::Awake() {
  instance = this;
  m_mainHT = ChildComponent<engine::RectTransform>(transform(), "mainHT");
  Tip = ChildComponent<engine::Text>(transform(), "Tip");
  m_bottomHT = ChildComponent<engine::RectTransform>(transform(), "bottomHT");
  engine::Transform* exit = transform()->Find("ExitPanel");
  exitPanel = exit ? exit->gameObject() : nullptr;
  // The handler captures nothing and asks for the live manager on each request, so it holds no
  // pointer to a destroyed one; with no manager it answers true and the window may close.
  engine::Application::SetCloseRequestHandler([] {
    NalvexManager* manager = instance.get();
    return !manager || manager->OnWindowClose();
  });
}

void NalvexManager::OnDestroy() {
  if (tipMove_.IsActive()) tipMove_.Kill(false);
  // If another manager has woken since, instance and the handler belong to it, and clearing the
  // handler here would cut that one off.
  if (instance.get() == this) engine::Application::SetCloseRequestHandler({});
}

void NalvexManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

bool NalvexManager::OnBackKey() {
  auto* core = Nalvex::CoreManager::Instance();
  // The SDK's own exit dialog replaces the game's.
  if (core && core->IsSupportExit()) {
    core->OpenExitGame();
    return false;
  }
  engine::GameObject* panel = exitPanel.get();
  // A panel that is already open counts as nothing shown, so pressing Escape again neither closes
  // nor reopens it.
  if (!panel || panel->activeSelf()) return false;
  if (GetOppoChannel() || GetVivoChannel() || GetXiaomiChannel()) return false;
  panel->SetActive(true);
  return true;
}

bool NalvexManager::OnWindowClose() {
  // A second press while the dialog is up means it.
  if (engine::GameObject* panel = exitPanel.get(); panel && panel->activeInHierarchy()) return true;
  // On "common" with the panel closed, OnBackKey opens it and returns true, so this returns false
  // and the window stays; on "vivo" it returns false and the window closes.
  return !OnBackKey();
}

void NalvexManager::OnShowAd(const std::string& title, std::function<void()> callback) {
  OnShowAd(title, std::move(callback), nullptr);
}

void NalvexManager::OnShowAd(const std::string& title, std::function<void()> callback, std::function<void()> noReward) {
  // This comes before the readiness check, so these channels pay even with no ad manager, and
  // noReward is not run.
  if (GetChannel()) {
    if (callback) callback();
    return;
  }
  auto* ads = Nalvex::ADManager::Instance();
  if (!ads || !ads->IsAdReady(title)) {
    ShowTip(kNoVideoTip);
    if (noReward) noReward();
    return;
  }
  // The answer can arrive after this manager is gone, so the Ref is tested before the toast;
  // noReward runs either way.
  engine::Ref<NalvexManager> self = this;
  ads->OpenAd(title, [self, callback = std::move(callback), noReward = std::move(noReward)](Nalvex::ADResult result,
                                                                                            const Nalvex::ADParam&) {
    if (result == Nalvex::ADResult::Success) {
      if (callback) callback();
      return;
    }
    if (auto* manager = self.get()) manager->ShowTip(kVideoFailedTip);
    if (noReward) noReward();
  });
}

void NalvexManager::OnShowAdPlaque(const std::string& title, int level, std::function<void()> /*callback*/) {
  auto* ads = Nalvex::ADManager::Instance();
  if (!ads || !ads->IsAdBeOpenInLevel(title, level)) return;
  ads->OpenAd(title);
  ZorvDebug::Log("OnShowAdPlaque:" + title);
}

void NalvexManager::ShowAdBanner() {
  if (auto* ads = Nalvex::ADManager::Instance()) ads->OpenAd(kBanner);
  ZorvDebug::Log("open banner:");
}

void NalvexManager::HideAdBanner() {
  if (auto* ads = Nalvex::ADManager::Instance()) ads->CloseAd(kBanner);
  ZorvDebug::Log("close banner:");
}

bool NalvexManager::CheckAdReady(const std::string& title) {
  auto* ads = Nalvex::ADManager::Instance();
  return ads && ads->IsAdReady(title);
}

void NalvexManager::CheckAdReady(const std::string& title, engine::GameObject* btn) {
  if (btn) btn->SetActive(CheckAdReady(title));
}

void NalvexManager::OnShowMSG(const std::string& title) {
  // The banner goes 0.1 seconds after the call, while the native ad is opened within it.
  Invoke([this] { HideAdBanner(); }, kBannerDelaySeconds);
  SetActive(m_bottomHT, true);
  if (auto* ads = Nalvex::ADManager::Instance()) ads->OpenYsAd(m_bottomHT.get(), kBottomNativeAd);
  ZorvDebug::Log("OnShowMSG:" + title);
}

// Pass "load_msg" to close the ad OnShowMSG opened: that method puts its title only in the log,
// whereas here the title picks the ad to close.
void NalvexManager::OnHideMSG(const std::string& title) {
  SetActive(m_bottomHT, false);
  if (auto* ads = Nalvex::ADManager::Instance()) ads->CloseAd(title);
  Invoke([this] { ShowAdBanner(); }, kBannerDelaySeconds);
  ZorvDebug::Log("OnHideMSG:" + title);
}

void NalvexManager::OnShowNalvex() {
  SetActive(m_mainHT, true);
  if (auto* ads = Nalvex::ADManager::Instance()) ads->OpenYsAdWhenReady(m_mainHT.get(), kHomeNativeAd);
  ZorvDebug::Log("show NALVEX:");
}

void NalvexManager::OnHideNalvex() {
  SetActive(m_mainHT, false);
  if (auto* ads = Nalvex::ADManager::Instance()) ads->CloseAd(kHomeNativeAd);
  ZorvDebug::Log("hide NALVEX:");
}

void NalvexManager::OnTjCustom(const std::string& eventId) {
  if (auto* tj = Nalvex::TjManager::Instance()) tj->TJCustomEvent(eventId);
}

void NalvexManager::OnTjCustom(const std::string& eventId, const std::string& key, const std::string& value) {
  if (auto* tj = Nalvex::TjManager::Instance()) tj->TJCustomEvent(eventId, Nalvex::NativeMap{{key, value}});
}

void NalvexManager::OnTjStartLevel(int level) {
  if (auto* tj = Nalvex::TjManager::Instance()) tj->StartLevel(LevelName(level));
  ZorvDebug::Log("StartLevel:" + std::to_string(level));
}

void NalvexManager::OnTjStartWin(int level) {
  // The game has no score to give, but the argument must be there because the device's finishLevel
  // takes two strings.
  if (auto* tj = Nalvex::TjManager::Instance()) tj->FinishLevel(LevelName(level), "");
  ZorvDebug::Log("FinishLevel:" + std::to_string(level));
}

void NalvexManager::OnTjLevelFail(int level) {
  if (auto* tj = Nalvex::TjManager::Instance()) tj->FailLevel(LevelName(level), "");
  ZorvDebug::Log("FailLevel:" + std::to_string(level));
}

bool NalvexManager::GetChannel() { return GetChannel(ChanelType::sucai) || GetChannel(ChanelType::common); }

bool NalvexManager::GetChannel(ChanelType channel) {
  auto* core = Nalvex::CoreManager::Instance();
  // The match is on the exact name, so without a manager or with a name outside ChanelType every
  // channel test is false, and OnShowAd then takes the video path.
  return core && core->GetChannel() == ChanelTypeName(channel);
}

bool NalvexManager::GetOppoChannel() { return GetChannel(ChanelType::oppo); }
bool NalvexManager::GetVivoChannel() { return GetChannel(ChanelType::vivo); }
bool NalvexManager::GetXiaomiChannel() { return GetChannel(ChanelType::xiaomi); }

void NalvexManager::OpenUser() {
  if (auto* core = Nalvex::CoreManager::Instance()) core->OpenUserAgreementByWeb();
}

void NalvexManager::OpenPrivacy() {
  if (auto* core = Nalvex::CoreManager::Instance()) core->OpenPrivacyPolicy();
}

void NalvexManager::OnMoreGame() {
  if (auto* core = Nalvex::CoreManager::Instance()) core->OpenMoreGame();
}

void NalvexManager::ShowTip(const std::string& tip) {
  engine::Text* text = Tip.get();
  if (!text) return;
  // A new toast replaces the one still floating, so the older one cannot hide it halfway.
  if (tipMove_.IsActive()) tipMove_.Kill(false);
  engine::GameObject* object = text->gameObject();
  engine::RectTransform* rect = text->rectTransform();
  object->SetActive(true);
  // Translation happens here, so callers pass the source text, as the TrNoop constants do.
  text->SetText(engine::TrText(tip));
  if (!rect) return;
  rect->SetAnchoredPosition({0.0f, kTipStartY});
  // The tween's functions hold Refs rather than raw pointers because the scene objects may go away
  // while it runs.
  engine::Ref<engine::RectTransform> moving = rect;
  engine::Ref<engine::GameObject> shown = object;
  // Each toast climbs from 300 to 600 in one second; SetUpdate(true) keeps it on real time, so it
  // also finishes while game time stands still. If the rect is gone, the getter reports the end
  // height and nothing is left to move.
  tipMove_ = engine::tween::To([moving] { return moving ? moving->anchoredPosition().y : kTipEndY; },
                               [moving](float y) {
                                 if (moving) moving->SetAnchoredPosition({moving->anchoredPosition().x, y});
                               },
                               kTipEndY, kTipSeconds, rect)
                 .SetUpdate(true)
                 .OnComplete([shown] {
                   if (shown) shown->SetActive(false);
                 });
}

void NalvexManager::SetActive(const engine::Ref<engine::RectTransform>& area, bool active) {
  if (auto* rect = area.get()) rect->gameObject()->SetActive(active);
}
