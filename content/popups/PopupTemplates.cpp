/*
 * Registers the game's dialog prefabs and builds the shell they share. Add stores a build function
 * for each dialog; when it runs, it adds the dialog's component, calls BuildShell to create and
 * wire the standard parts, and only then calls the dialog's layout, which may therefore move or
 * restyle parts through the popup's fields. The dialogs' animators all use the one controller from
 * ShowHideController.
 */
#include "content/popups/PopupTemplates.h"

#include "content/popups/ChallengeTemplates.h"
#include "content/popups/ResultPopupTemplates.h"
#include "content/popups/SelectBoxPopupTemplate.h"
#include "content/popups/UiBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/text/Tr.h"
#include "engine/ui/CanvasGroup.h"
#include "game/popups/BootFailurePopup.h"
#include "game/popups/CommonPopup.h"

namespace {

const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kWindow{0.98f, 0.96f, 0.9f, 1.0f};
const engine::Color kInk{0.2f, 0.16f, 0.12f, 1.0f};
const engine::Color kYes{0.2f, 0.7f, 0.35f, 1.0f};
const engine::Color kNo{0.55f, 0.55f, 0.6f, 1.0f};
const engine::Color kClose{0.85f, 0.3f, 0.25f, 1.0f};
const engine::Color kFileInk{0.42f, 0.36f, 0.3f, 1.0f};

// A taller window: the text names a file and says what the player can do.
void LayOutBootFailure(engine::GameObject& window, BootFailurePopup& popup) {
  // The pieces are stacked by hand, so changing one height means checking its neighbours. The text
  // covers 350 down to -130, the file line -155 to -215, yes -240 to -330 and no -355 to -435,
  // inside a window that ends at -470.
  UiBuilder::Place(window, {0, 0}, {600, 940});
  UiBuilder::Place(*popup._title->gameObject(), {0, 400}, {540, 80});
  UiBuilder::Place(*popup._description->gameObject(), {0, 110}, {540, 480});
  popup._description->SetFontSize(25);
  popup._file = UiBuilder::AddLabel(window, "File", {0, -185}, {540, 60}, 20, kFileInk);
  UiBuilder::Place(*popup._yesBtn->gameObject(), {0, -285}, {320, 90});
  UiBuilder::Place(*popup._noBtn->gameObject(), {0, -395}, {320, 80});
}

}  // namespace

void PopupTemplates::Register() {
  Add<CommonPopup>("CmnPopup");
  Add<BootFailurePopup>("BootFailurePopup", LayOutBootFailure);
  SelectBoxPopupTemplate::Register();
  ChallengeTemplates::Register();
  ResultPopupTemplates::Register();
}

std::shared_ptr<const engine::AnimatorController> PopupTemplates::ShowHideController() {
  // Made on the first call and then shared by each dialog; it is const, so one dialog can't change
  // the animation of another.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    using State = engine::AnimatorController::State;
    using engine::PropertyCurve;
    auto made = std::make_shared<engine::AnimatorController>("Popup");
    // OutBack overshoots: the scale passes 1 shortly before the end and settles back on it.
    made->AddState(0, State("Show", kShowSeconds)
                          .WithCurve(PropertyCurve::LocalScale(kClosedScale, 1.0f, engine::tween::Ease::OutBack))
                          .WithCurve(PropertyCurve::CanvasGroupAlpha(0.0f, 1.0f)));
    // Starts at the scale and alpha where Show ends, so a dialog that has finished opening closes
    // without a jump.
    made->AddState(0, State("Hide", kHideSeconds)
                          .WithCurve(PropertyCurve::LocalScale(1.0f, kClosedScale, engine::tween::Ease::InQuad))
                          .WithCurve(PropertyCurve::CanvasGroupAlpha(1.0f, 0.0f)));
    return made;
  }();
  return controller;
}

engine::GameObject& PopupTemplates::BuildShell(engine::GameObject& root, BasePopup& popup) {
  UiBuilder::Stretch(root);
  // The alpha curves of Show and Hide act on this group, which fades background and window
  // together.
  root.AddComponent<engine::CanvasGroup>();
  auto* animator = root.AddComponent<engine::Animator>(ShowHideController());
  // Dialogs also open while the race is paused.
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;

  // Created before the window so that it lies behind it.
  engine::Image* background = UiBuilder::AddPanel(root, "BgPanel", {0, 0}, {0, 0}, kDim);
  UiBuilder::Stretch(*background->gameObject());

  engine::GameObject& window = *UiBuilder::AddPanel(root, "Window", {0, 0}, {560, 640}, kWindow)->gameObject();
  popup._title = UiBuilder::AddLabel(window, "Title", {0, 250}, {500, 80}, 40, kInk);
  popup._description = UiBuilder::AddLabel(window, "Description", {0, 50}, {500, 280}, 30, kInk);

  engine::Button* yes = UiBuilder::AddButton(window, "YesBtn", {0, -170}, {300, 90}, kYes, engine::TrText("OK"));
  popup._yesBtn = yes;
  popup._yesTxt = UiBuilder::CaptionOf(*yes);
  // Yes and no start hidden, so a layout that wants them up from the start has to activate them
  // itself.
  yes->gameObject()->SetActive(false);

  engine::Button* no = UiBuilder::AddButton(window, "NoBtn", {0, -270}, {300, 80}, kNo, engine::TrText("Cancel"));
  popup._noBtn = no;
  popup._noTxt = UiBuilder::CaptionOf(*no);
  no->gameObject()->SetActive(false);

  // Centred at {245, 285} and 70 wide, the button ends at 280 and 320, exactly the top right
  // corner of the 560 by 640 window. A layout that resizes the window has to place it anew.
  popup._closeBtn = UiBuilder::AddButton(window, "CloseBtn", {245, 285}, {70, 70}, kClose, "×");
  return window;
}
