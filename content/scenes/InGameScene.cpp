/*
 * Assembles the race scene from parts built elsewhere and connects them. Light and camera come
 * first, then the screen, whose record of buttons, texts and panels is copied into the fields of
 * the in-game view. View and presenter sit on one manager object, and the presenter is handed the
 * view rather than the screen itself. The pause view on the same object shares the resume button
 * with the in-game view, so a change to that button affects both.
 */
#include "content/scenes/InGameScene.h"

#include "content/popups/ChallengeTemplates.h"
#include "content/popups/ResultPopupTemplates.h"
#include "content/scenes/InGameCameraRig.h"
#include "content/scenes/InGameLight.h"
#include "content/screens/InGameScreen.h"
#include "content/screens/RoadMapPanel.h"
#include "content/screens/SettingPanel.h"
#include "content/screens/StageProgressBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ingame/InGameModel.h"
#include "game/ingame/InGamePauseView.h"
#include "game/ingame/InGamePresenter.h"
#include "game/ingame/InGameView.h"
#include "game/ingame/RaceHud.h"
#include "game/popups/ChallengePopup.h"
#include "game/popups/MaxPowerPopup.h"
#include "game/popups/RoadMapPopup.h"
#include "game/popups/SettingView.h"
#include "game/popups/StageProgress.h"
#include "game/popups/UserSkinPopup.h"

namespace {

// Where the user's character waits before the model places it: the middle lane's start mark.
constexpr glm::vec3 kStartMark{0.0f, 0.0f, 1.0f};
// Under the name box.
constexpr float kStageProgressFromTop = 300.0f;

// Turns a null object into a null component, so a popup that yields no object leaves its view
// field null instead of being dereferenced here.
template <class T>
T* ComponentOf(engine::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

void WireView(InGameView& view, const InGameScreen::Built& screen) {
  view._stageText = screen.stageLabel;
  view._skinBtn = screen.skinButton;
  view._skinNotiIcon = screen.skinDot;
  view.StartBtn = screen.startButton;
  view.RewardItemBtn = screen.rewardItemButton;
  view._rewardItemText = screen.rewardItemText;
  view.ResumeBtn = screen.resumeButton;
  view._homePanel = screen.homePanel;
  view._joyStick = screen.joyStick;
  view._raceHud = screen.raceHud;
  view.NameBox = screen.nameBox;
  view.ConfigBtn = screen.configButton;
  view.RoadMapBtn = screen.roadMapButton;
  // The bar is built on the home panel but the dialogs on the canvas, so hiding the home panel
  // does not take an open dialog with it.
  view._stageProgress = StageProgressBar::Build(*screen.homePanel, kStageProgressFromTop);
  // The dialogs lie over the home interface and the buttons, in this order.
  engine::Transform* canvas = screen.canvas->transform();
  view._challengePopup = ComponentOf<ChallengePopup>(ChallengeTemplates::InstantiateChallengePopup(canvas));
  view._maxPowerPopup = ComponentOf<MaxPowerPopup>(ChallengeTemplates::InstantiateMaxPowerPopup(canvas));
  view._userSkinPopup = ComponentOf<UserSkinPopup>(ResultPopupTemplates::BuildUserSkinPopup(*screen.canvas));
  view._roadMap = RoadMapPanel::Build(*screen.canvas);
  view._settingPanel = SettingPanel::Build(*screen.canvas);
}

}  // namespace

void InGameScene::Build(engine::Scene&) {
  InGameLight::Build();
  InGameCameraRig::Build(kStartMark, InGameCameraRig::MasterView());
  const InGameScreen::Built screen = InGameScreen::Build();
  engine::GameObject* manager = engine::GameObject::Create(kManagerName);
  auto* view = manager->AddComponent<InGameView>();
  WireView(*view, screen);
  // The view is assigned once the component has been added, so nothing that runs inside
  // AddComponent can count on `_view`.
  manager->AddComponent<InGamePresenter>()->_view = view;
  // The resume button of a race paused because the player turned away.
  auto* pause = manager->AddComponent<InGamePauseView>();
  pause->ResumeBtn = screen.resumeButton;
  pause->PausePanel = screen.pausePanel;
}
