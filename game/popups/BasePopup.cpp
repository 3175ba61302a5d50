#include "game/popups/BasePopup.h"

#include <utility>

#include "game/core/GameReport.h"
#include "game/popups/ZorvPopupManager.h"

void BasePopup::Awake() {
  BaseAnimator::Awake();
  YesEvent = [this] { Hide(); };
  NoEvent = [this] { Hide(); };
  CloseEvent = [this] { Hide(); };
  BgPanelEvent = [this] { Hide(); };
}

void BasePopup::Start() {
  BindOnce(_yesBtn.get(), _isOk, YesEvent);
  BindOnce(_noBtn.get(), _isNo, NoEvent);
  BindOnce(_closeBtn.get(), _isClose, CloseEvent);
}

// The handler keeps references to the flag and the event, so an event replaced after Start is
// still the one that runs. Both are members of this dialog, and AddTo ties the subscription to it.
void BasePopup::BindOnce(engine::Button* button, bool& fired, std::function<void()>& event) {
  if (!button) return;
  button->OnClickAsObservable()
      .Subscribe([&fired, &event](const engine::Unit&) {
        if (fired) return;
        fired = true;
        if (event) {
          // The event may replace itself (or destroy the dialog's state); run a copy.
          const std::function<void()> run = event;
          run();
        }
      })
      .AddTo(this);
}

void BasePopup::Show(std::function<void()> ShowCB) {
  if (shownAs_.empty()) {
    shownAs_ = gameObject()->name();
    GameReport::PopupShown(shownAs_);
  }
  StartRoutine(ShowCoroutine(std::move(ShowCB)));
}

void BasePopup::ReportGone() {
  if (shownAs_.empty()) return;
  GameReport::PopupHidden(std::exchange(shownAs_, {}));
}

engine::Routine BasePopup::ShowCoroutine(std::function<void()> ShowCB) {
  co_await PlayCoroutine(ShowStateName, std::move(ShowCB));
}

void BasePopup::Hide(std::function<void()> HideCB) { StartRoutine(HideCoroutine(std::move(HideCB))); }

engine::Routine BasePopup::HideCoroutine(std::function<void()> HideCB) {
  co_await PlayCoroutine(HideStateName, std::move(HideCB));
  // A second Hide while the first one runs closes the same dialog; it is gone only once.
  if (!_hideNotified) {
    _hideNotified = true;
    _onHide.OnNext();
  }
  ReportGone();
  Destroy(gameObject());
}

void BasePopup::OnDestroy() {
  // A dialog can go with its scene without closing first.
  ReportGone();
  if (ZorvPopupManager* manager = ZorvPopupManager::InstanceIfAny()) manager->DecreaseCount();
  _onHide.Dispose();
}
