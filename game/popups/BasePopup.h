#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/BaseAnimator.h"

// The base of every dialog: the standard buttons (each fires once per dialog), the opening and
// closing animations, and the notice that the dialog has gone. A dialog template sets the
// fields of the controls it has; a missing button is simply not bound.
//
//   auto* popup = ZorvPopupManager::Instance()->Create<CommonPopup>(Popup::Common);
//   popup->Init(engine::TrText("Notice"), engine::TrText(GlobalWord::ForceUpdateDesc));
//   popup->YesEvent = [] { engine::Application::Quit(); };
//   popup->Show();
class BasePopup : public BaseAnimator {
 public:
  virtual void Init() {}
  virtual void Show(std::function<void()> ShowCB = {});
  engine::Routine ShowCoroutine(std::function<void()> ShowCB);
  virtual void Hide(std::function<void()> HideCB = {});
  // Plays the closing animation, runs HideCB, tells OnHide, then destroys the dialog.
  virtual engine::Routine HideCoroutine(std::function<void()> HideCB);
  // Emits once, when the dialog has finished hiding, just before it is destroyed.
  engine::IObservable<engine::Unit> OnHide() const { return _onHide.AsObservable(); }

  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _description;
  engine::Ref<engine::Button> _yesBtn;
  engine::Ref<engine::Button> _noBtn;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Text> _yesTxt;
  engine::Ref<engine::Text> _noTxt;

  // What each button does; each hides the dialog unless the caller says otherwise.
  std::function<void()> YesEvent;
  std::function<void()> NoEvent;
  std::function<void()> CloseEvent;
  // For dialogs whose background closes them; no control is bound to it here.
  std::function<void()> BgPanelEvent;

  std::string ShowStateName = "Show";
  std::string HideStateName = "Hide";

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool _isOk = false;
  bool _isNo = false;
  bool _isClose = false;
  engine::Subject<engine::Unit> _onHide;

 private:
  // Runs `event` the first time the button is clicked, for the life of the dialog.
  void BindOnce(engine::Button* button, bool& fired, std::function<void()>& event);
  // Tells onlookers (GameReport) that the dialog left the screen, once per showing.
  void ReportGone();

  bool _hideNotified = false;
  // The name the dialog was reported shown under; empty while it is not on screen.
  std::string shownAs_;
};
