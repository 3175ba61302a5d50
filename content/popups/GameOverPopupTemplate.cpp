// The game-over dialog: the coin retry on top, the skip under it, giving up at the bottom.
#include "content/popups/PopupTemplates.h"
#include "content/popups/ResultPopupLook.h"
#include "content/popups/ResultPopupTemplates.h"
#include "content/popups/UiBuilder.h"
#include "content/screens/StageProgressBar.h"
#include "engine/render/Sprite.h"
#include "engine/text/Tr.h"
#include "engine/ui/Image.h"
#include "game/popups/GameOverPopup.h"

namespace {

void LayOutGameOver(engine::GameObject& window, GameOverPopup& popup) {
  UiBuilder::Place(window, {0, 0}, {600, 760});
  ResultPopupLook::HideTitleAndText(popup);
  popup._stageProgress = StageProgressBar::Build(window, 60);
  // Between the progress and the retry, in the ink of the panel.
  popup.OutcomeText = ResultPopupLook::AddOutcomeLine(window, 222, {0.85f, 0.25f, 0.2f, 1.0f});

  // Coin retry: the coins the retry pays, and how many times the stage's coins that is.
  engine::Button* yes = popup._yesBtn.get();
  UiBuilder::Place(*yes->gameObject(), {0, 130}, {460, 130});
  yes->GetComponent<engine::Image>()->SetColor(ResultPopupLook::kReward);
  UiBuilder::CaptionOf(*yes)->SetText("");
  ResultPopupLook::AddVideoMark(*yes->gameObject(), {-175, 0});
  ResultPopupLook::AddCoinMark(*yes->gameObject(), {-95, 0}, 60);
  popup.GetCoinText =
      UiBuilder::AddLabel(*yes->gameObject(), "GetCoinText", {20, 0}, {160, 90}, 56, engine::Colors::White);
  popup.CoinMultText =
      UiBuilder::AddLabel(*yes->gameObject(), "CoinMultText", {160, 0}, {120, 70}, 36, engine::Colors::White);

  engine::Button* no = popup._noBtn.get();
  UiBuilder::Place(*no->gameObject(), {0, -40}, {460, 120});
  no->GetComponent<engine::Image>()->SetColor(ResultPopupLook::kSkip);
  popup._noTxt->SetText(engine::TrText("Skip"));
  popup._noTxt->SetFontSize(34);
  ResultPopupLook::AddVideoMark(*no->gameObject(), {-175, 0});

  ResultPopupLook::MakeWideClose(popup, {0, -250}, {360, 92});
  ResultPopupLook::AddCoinBeforeCaption(*popup._closeBtn->gameObject(), 48);
  popup.EnoughText = UiBuilder::CaptionOf(*popup._closeBtn);
  // The three ways show once the screen has looked at the videos; yes and no are up by default.
  yes->gameObject()->SetActive(true);
  no->gameObject()->SetActive(true);
}

}  // namespace

void ResultPopupTemplates::RegisterGameOverPopup() {
  PopupTemplates::Add<GameOverPopup>("GameOverPopup", LayOutGameOver);
}
