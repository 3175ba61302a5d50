/*
 * Draws the race's on-screen readouts by projecting world positions through the main camera into
 * the canvas space of `layer`. Bind pairs the model's runners and the user's gimmicks with the
 * template's slots, and LateUpdate then re-reads the model each frame to show, hide and move them.
 * Bind must run before anything but the shortage message can appear, and the bound model has to
 * outlive its use here because only its address is kept. Shortage reports arrive separately
 * through a subscription and run on their own countdown.
 */
#include "game/ingame/RaceHud.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/autoplay/GimmickNeeds.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/ingame/InGameModel.h"
#include "game/ingame/RaceWords.h"
#include "game/race/ItemShortage.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/character/CharacterPresenter.h"
#include "game/race/gimmicks/Gimmick.h"
#include "game/race/view/CharacterView.h"

namespace {

// Accepts null, so callers can pass unset slots, and calls SetActive only on a real change because
// this runs every frame for every element.
void SetShown(engine::Component* component, bool shown) {
  if (component && component->gameObject()->activeSelf() != shown) component->gameObject()->SetActive(shown);
}

}  // namespace

// The material name comes from the id: 1 gives "Player1", 3 gives "NPC3". White stands in when the
// material cannot be loaded.
engine::Color RaceHud::LaneColorOf(int32_t playerId) {
  const std::string name = playerId == 1 ? "Player1" : "NPC" + std::to_string(playerId);
  const auto material = ZorvResource::LoadMaterial(std::string(ResourcesData::MaterialPath) + "/" + name,
                                                   ZorvResource::LoadType::BuildIn);
  return material ? material->color() : engine::Colors::White;
}

void RaceHud::Awake() {
  // The callback captures `this`, so the subscription is attached to this object rather than left
  // on its own.
  ItemShortage::Reports().Subscribe([this](int32_t missing) { ShowShortage(missing); }).AddTo(this);
}

// Can be called again for another model: runners and price tags are rebuilt from scratch, which
// also resets each shown count to -1.
void RaceHud::Bind(const InGameModel& model) {
  model_ = &model;
  runners_.clear();
  for (const auto& entry : model.PlayerList) {
    CharacterPresenter* character = entry.get();
    if (!character || !character->Model) continue;
    // Ids start at 1, so id 1 takes slot 0. An id of 0 wraps to a huge index, fails the size
    // checks below and gets no label or dot.
    const auto slot = static_cast<size_t>(character->Model->PlayerId - 1);
    Runner runner;
    runner.character = character;
    runner.isUser = character->Model->IsUser();
    if (slot < countLabels.size()) runner.label = countLabels[slot];
    if (slot < stripDots.size()) runner.dot = stripDots[slot];
    const engine::Color lane = LaneColorOf(character->Model->PlayerId);
    if (engine::Text* label = runner.label.get()) label->SetColor(lane);
    if (engine::Image* dot = runner.dot.get()) dot->SetColor(lane);
    runners_.push_back(runner);
  }
  // A slot no runner took (a race of three) stays hidden.
  for (const auto& label : countLabels) SetShown(label.get(), false);
  // Slots that were taken are switched off here too; LateUpdate turns them on once the race is in
  // play.
  for (const auto& dot : stripDots) SetShown(dot.get(), false);
  BindPriceTags(model);
}

// Tags are handed out in gimmickList order until they run out, so further gimmicks of the user get
// none. The need is worked out once here, from the user's stock limit at binding time, and is not
// refreshed during the race.
void RaceHud::BindPriceTags(const InGameModel& model) {
  prices_.clear();
  for (const auto& tag : priceTags) SetShown(tag.get(), false);
  const CharacterPresenter* user = model.Player.get();
  const int32_t most = user && user->Model ? user->Model->MaxStockItemCount : 0;
  for (const auto& entry : model.gimmickList) {
    Gimmick* gimmick = entry.get();
    if (!gimmick || gimmick->PlayerId != 1 || prices_.size() >= priceTags.size()) continue;
    const int32_t need = GimmickNeeds::ItemsFor(GimmickNeeds::KindOf(*gimmick), gimmick->Length(), most);
    // The current size of prices_ is the index of the next free tag, so this has to come before
    // the push_back.
    PriceTag price{gimmick, priceTags[prices_.size()], need};
    if (engine::Text* tag = price.tag.get()) tag->SetText(RaceWords::Need(need));
    prices_.push_back(price);
  }
}

// Over the start of a gimmick the user has still to take on, while the camera sees it.
void RaceHud::PlacePriceTag(const PriceTag& price, const Runner& user) {
  engine::Text* tag = price.tag.get();
  const Gimmick* gimmick = price.gimmick.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!tag) return;
  const engine::GameObject* start = gimmick ? gimmick->Start.get() : nullptr;
  const CharacterModel& model = *user.character->Model;
  // Distance along z, negative once the user has passed the start. With the default range of 40, a
  // start at z 100 stays hidden for a user at z 55 (45 ahead) and may show from z 60 on.
  const float ahead = start ? start->transform()->position().z - user.character->transform()->position().z : 0.0f;
  // The order matters: a missing gimmick leaves `start` null, which ends the test before
  // gimmick->FieldNum is read. The field number hides gimmicks already behind the user, which the
  // range test alone would let through.
  if (!start || !camera || !layer || gimmick->FieldNum < model.FieldNum() || ahead > priceTagRange) {
    SetShown(tag, false);
    return;
  }
  const glm::vec3 over = start->transform()->position() + glm::vec3(0.0f, priceTagHeight, 0.0f);
  const glm::vec3 screen = camera->WorldToScreenPoint(over);
  // A point behind the camera still projects to screen coordinates, so depth is checked before
  // they are used.
  const auto local = screen.z > 0.0f ? layer->ScreenPointToLocalPoint({screen.x, screen.y}) : std::nullopt;
  SetShown(tag, local.has_value());
  if (!local) return;
  tag->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(*local);
  tag->SetColor(model.ItemCount() >= price.need ? priceAffordable : priceShort);
}

// A new report replaces the text and restarts the full display time, even while an earlier message
// is still up.
void RaceHud::ShowShortage(int32_t missing) {
  if (missing <= 0 || !message) return;
  message->SetText(RaceWords::Shortage(missing));
  messageLeft_ = messageSeconds;
}

// Also the guard for the Place methods, which dereference the runner's character without checking
// it themselves.
bool RaceHud::Shows(const Runner& runner) const {
  if (!model_ || !runner.character) return false;
  const GameState state = model_->GameState;
  return state == GameState::Play || (state == GameState::Finish && runner.isUser);
}

// During the race everything shows; at the goal only the user's count and marker stay, clear of
// the wheel and the judge.
void RaceHud::LateUpdate() {
  SetShown(strip.get(), model_ && model_->GameState == GameState::Play);
  // Stays null unless the user's runner is shown this frame; the marker and the price tags both
  // depend on it.
  const Runner* user = nullptr;
  for (Runner& runner : runners_) {
    const bool shown = Shows(runner);
    if (!shown) {
      SetShown(runner.label.get(), false);
      SetShown(runner.dot.get(), false);
      continue;
    }
    // Labels are placed before PlaceMarker runs below, since the marker copies the user's label
    // position and visibility from this same frame.
    PlaceLabel(runner);
    PlaceDot(runner);
    if (runner.isUser) user = &runner;
  }
  if (user) {
    PlaceMarker(*user);
  } else {
    SetShown(userMarker.get(), false);
  }
  const bool racing = model_ && model_->GameState == GameState::Play;
  for (const PriceTag& price : prices_) {
    if (racing && user) {
      PlacePriceTag(price, *user);
    } else {
      SetShown(price.tag.get(), false);
    }
  }
  FadeMessage();
}

// Over the head where the camera sees it; a runner behind the camera shows no label.
void RaceHud::PlaceLabel(Runner& runner) {
  engine::Text* label = runner.label.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!label || !camera || !layer) return;
  const CharacterPresenter& character = *runner.character;
  const CharacterView* view = character.View();
  const float height = (view ? view->GetCharaHeight() : CharacterView::_originalHeight) * labelHeadroom;
  const glm::vec3 head = character.transform()->position() + glm::vec3(0.0f, height, 0.0f);
  const glm::vec3 screen = camera->WorldToScreenPoint(head);
  const auto local = screen.z > 0.0f ? layer->ScreenPointToLocalPoint({screen.x, screen.y}) : std::nullopt;
  SetShown(label, local.has_value());
  // Leaving here also freezes the count and the pop, so a change that happens off screen pops when
  // the label comes back into view.
  if (!local) return;
  auto* rect = label->gameObject()->GetComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(*local);

  const int32_t count = character.Model->ItemCount();
  if (count != runner.shownCount) {
    // The first count shown does not pop; each change after it does.
    if (runner.shownCount >= 0) runner.popLeft = popSeconds;
    runner.shownCount = count;
    label->SetText(engine::Numbers::Format(count));
  }
  runner.popLeft = std::max(0.0f, runner.popLeft - engine::Time::deltaTime());
  // Shrinks linearly from popScale to 1 as popLeft runs out. With the defaults, 0.15 s left of 0.3
  // s gives 1 + 0.6 * 0.5 = 1.3, and the user's label is drawn at 1.4 * 1.3 = 1.82. A popSeconds
  // of 0 turns the pop off and avoids the division.
  const float pop = popSeconds > 0.0f ? 1.0f + (popScale - 1.0f) * (runner.popLeft / popSeconds) : 1.0f;
  const float scale = (runner.isUser ? userLabelScale : 1.0f) * pop;
  rect->SetLocalScale({scale, scale, 1.0f});
}

// Along the strip from the start (left) to the goal (right).
void RaceHud::PlaceDot(const Runner& runner) {
  engine::Image* dot = runner.dot.get();
  if (!dot || !strip || !model_) return;
  SetShown(dot, true);
  const float goal = model_->GoalZ();
  // Without a positive goal distance the runner counts as still at the start, which also avoids
  // dividing by zero.
  const float left = goal > 0.0f ? model_->DistanceToGoal(*runner.character) / goal : 1.0f;
  const float progress = std::clamp(1.0f - left, 0.0f, 1.0f);
  const float width = strip->rect().width();
  auto* rect = dot->gameObject()->GetComponent<engine::RectTransform>();
  // x is an offset from the strip's middle: with a goal at 200, 50 left to run and a strip 400
  // wide, progress is 0.75 and x is 100. The template's y is kept.
  rect->SetAnchoredPosition({(progress - 0.5f) * width, rect->anchoredPosition().y});
}

void RaceHud::PlaceMarker(const Runner& user) {
  engine::RectTransform* marker = userMarker.get();
  const engine::Text* label = user.label.get();
  const bool shown = marker && label && label->gameObject()->activeSelf();
  SetShown(marker, shown);
  if (!shown) return;
  const auto* rect = label->gameObject()->GetComponent<engine::RectTransform>();
  // The lift grows with the user's label scale, 52 * 1.4 = 72.8 by default, but not with the pop,
  // so the marker does not jump when the count changes.
  marker->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(0.0f, markerLift * userLabelScale));
}

// Runs in every game state, so a message raised just before the goal still times out. The
// countdown starts at 0, which keeps the message hidden until the first report.
void RaceHud::FadeMessage() {
  if (!message) return;
  messageLeft_ = std::max(0.0f, messageLeft_ - engine::Time::deltaTime());
  SetShown(message.get(), messageLeft_ > 0.0f);
}
