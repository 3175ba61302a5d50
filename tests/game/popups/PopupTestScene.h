/*
 * Builds the small world the popup tests run in: an engine runtime, a popup manager with its
 * overlays, and a message-box template made in code. The fixture registers the template under the
 * path the manager loads from and wires the manager's fields by hand. The scene ties both to a
 * runtime, opens boxes through the manager and steps time in fixed frames. The template must be
 * registered before the first box is created, which the scene's constructor sees to.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"
#include "engine/text/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/popups/CommonPopup.h"
#include "game/popups/ZorvPopupManager.h"

// A popup manager on its own canvas, and a small message-box template at the path the manager
// loads ("BuildIn/Prefabs/Popup/CmnPopup"): 0.25 s "Show" and "Hide" states, a title, a text and
// the three buttons, yes and no hidden until shown.
class PopupFixture {
 public:
  static constexpr const char* kTemplatePath = "BuildIn/Prefabs/Popup/CmnPopup";

  // Registers the build function rather than a finished object, so what a box contains is decided
  // in BuildBox.
  static void RegisterBox() {
    engine::Resources::Register<engine::Prefab>(kTemplatePath, std::make_shared<engine::Prefab>("CmnPopup", BuildBox));
  }
  static void UnregisterBox() { engine::Resources::Unregister(kTemplatePath); }

  // Needs a live runtime, since it creates scene objects. The blocker and the wallet start
  // inactive and the loading indicator active; the manager tests rely on these starting states.
  static ZorvPopupManager* CreateManager() {
    engine::GameObject* root = engine::GameObject::Create("ZorvPopupManager");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::RectTransform>();
    auto* manager = root->AddComponent<ZorvPopupManager>();
    engine::GameObject* blocker = root->AddChild("InputBlockPanel");
    blocker->AddComponent<engine::RectTransform>()->SetStretch();
    // Fully transparent: the panel is there to cover the canvas, not to be seen.
    blocker->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    blocker->SetActive(false);
    manager->_inputBlockPanel = blocker;
    engine::GameObject* dialogs = root->AddChild("Root");
    dialogs->AddComponent<engine::RectTransform>()->SetStretch();
    manager->_root = dialogs->transform();
    manager->_loading = root->AddChild("Loading");
    auto* wallet = root->AddChild("Wallet")->AddComponent<WalletPanel>();
    wallet->_coin = wallet->gameObject()->AddChild("Coin")->AddComponent<engine::Text>();
    wallet->gameObject()->SetActive(false);
    manager->_wallet = wallet;
    return manager;
  }

  // The one message box open now, or null.
  static CommonPopup* OpenBox() { return engine::Object::FindObjectOfType<CommonPopup>(); }

 private:
  // Creates a 200 by 80 button. When `caption` is given, a text child is added and stored through
  // it; null makes a button without a text, as for close.
  static engine::Button* AddButton(engine::GameObject& parent, const std::string& name, glm::vec2 at,
                                   engine::Ref<engine::Text>* caption) {
    engine::GameObject* object = parent.AddChild(name);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta({200, 80});
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    if (caption) *caption = object->AddChild("Text")->AddComponent<engine::Text>();
    return button;
  }

  static void BuildBox(engine::GameObject& root) {
    using State = engine::AnimatorController::State;
    // Built once and shared by the boxes of all tests in the process, so it must not be changed
    // after this.
    static const auto controller = [] {
      auto made = std::make_shared<engine::AnimatorController>("Box");
      // The alpha curves let a test read progress from the canvas group: 0 as Show begins, 1 when
      // it has finished, and the reverse for Hide.
      made->AddState(0, State("Show", 0.25f).WithCurve(engine::PropertyCurve::CanvasGroupAlpha(0, 1)));
      made->AddState(0, State("Hide", 0.25f).WithCurve(engine::PropertyCurve::CanvasGroupAlpha(1, 0)));
      return made;
    }();
    root.AddComponent<engine::RectTransform>()->SetStretch();
    root.AddComponent<engine::CanvasGroup>();
    // Unscaled time keeps the dialog's animation independent of the game's time scale.
    root.AddComponent<engine::Animator>(controller)->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto* box = root.AddComponent<CommonPopup>();
    box->_title = root.AddChild("Title")->AddComponent<engine::Text>();
    box->_description = root.AddChild("Description")->AddComponent<engine::Text>();
    // Yes and no are 100 apart and 80 high, which leaves a gap of 20, so a tap on one cannot land
    // on the other.
    box->_yesBtn = AddButton(root, "YesBtn", {0, -100}, &box->_yesTxt);
    box->_noBtn = AddButton(root, "NoBtn", {0, -200}, &box->_noTxt);
    box->_closeBtn = AddButton(root, "CloseBtn", {200, 300}, nullptr);
    // Init with captions has to switch these on; without captions they stay hidden.
    box->_yesBtn->gameObject()->SetActive(false);
    box->_noBtn->gameObject()->SetActive(false);
  }
};

// A runtime with the fixture's popup manager and message box.
class PopupTestScene {
 public:
  // 15 frames make the 0.25 s of an animation, so the 20 of AnimationFrames leave about 0.08 s for
  // what follows it.
  static constexpr double kFrame = 1.0 / 60.0;

  // The runtime member already exists when this body runs, so the manager's objects can be created
  // here.
  PopupTestScene() {
    engine::Ui::SetScreenSize({540.0f, 960.0f});
    PopupFixture::RegisterBox();
    manager = PopupFixture::CreateManager();
    loading = manager->_loading.get();
    wallet = manager->_wallet.get();
  }
  // The registration is static and would outlive the scene. This body runs before the runtime
  // member is destroyed.
  ~PopupTestScene() { PopupFixture::UnregisterBox(); }

  // Creates and fills a box with both captions but does not call Show; a test that wants the
  // animation calls it itself. Returns null when the manager could not make the box.
  CommonPopup* OpenBox() {
    auto* box = manager->Create<CommonPopup>(Popup::Common);
    if (box) box->Init(engine::TrText("Title"), engine::TrText("Text"), engine::TrText("Yes"), engine::TrText("No"));
    return box;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Step(kFrame);
  }
  // Long enough for a show or hide animation and the routine around it.
  void AnimationFrames() { Frames(20); }
  bool BlockerShown() const { return manager->_inputBlockPanel->activeSelf(); }

  // Declared first, so it is constructed before the other members and destroyed after them. The
  // pointers below do not own their objects.
  engine::Runtime runtime;
  ZorvPopupManager* manager = nullptr;
  engine::GameObject* loading = nullptr;
  WalletPanel* wallet = nullptr;
};
