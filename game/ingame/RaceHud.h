#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class CharacterPresenter;
class Gimmick;
class InGameModel;

// What the race shows over the 3-D scene so a player can read it from the screen alone:
//   - each runner's item count on a label over its head, in its lane colour, larger for the
//     user, popping when the count changes;
//   - a marker over the user for the whole race;
//   - a slim progress strip with every runner's distance to the goal, the user's dot distinct;
//   - a short message when the user is held back for want of items ("还差 3 个");
//   - over each of the user's gimmicks still ahead, the items it needs ("需要 5"), red while the
//     user carries fewer.
// The template (the in-game screen) lays out the slots; this places and fills them each frame
// from where the main camera projects the runners.
//
//   hud->Bind(model);                 // once the runners and the goal are in the scene
//   hud->ShowShortage(3);             // "还差 3 个" for a moment
class RaceHud : public engine::Behaviour {
 public:
  // Set by the template: one count label and one strip dot per lane, in player-id order.
  engine::Ref<engine::RectTransform> layer;
  std::vector<engine::Ref<engine::Text>> countLabels;
  std::vector<engine::Ref<engine::Image>> stripDots;
  engine::Ref<engine::RectTransform> strip;
  engine::Ref<engine::RectTransform> userMarker;
  engine::Ref<engine::Text> message;
  std::vector<engine::Ref<engine::Text>> priceTags;
  engine::Color priceAffordable = engine::Colors::White;
  engine::Color priceShort{1.0f, 0.35f, 0.32f, 1.0f};
  // How high over the gimmick's start its tag floats, in world units.
  float priceTagHeight = 1.6f;
  // Tags farther ahead of the user than this (world units) wait until it comes closer.
  float priceTagRange = 40.0f;
  // The label's size relative to the template's (the user's is larger), the pop at a change, and
  // how high over the head (in body heights) the label floats.
  float userLabelScale = 1.4f;
  float popScale = 1.6f;
  float popSeconds = 0.3f;
  float messageSeconds = 1.5f;
  float labelHeadroom = 1.25f;
  // The marker's place above the user's label, in canvas units.
  float markerLift = 52.0f;

  void Bind(const InGameModel& model);
  // "还差 N 个" over the user for a moment; nothing for 0 or less.
  void ShowShortage(int32_t missing);
  // The lane colour of a player id, as its lane material holds it.
  static engine::Color LaneColorOf(int32_t playerId);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  struct Runner {
    engine::Ref<CharacterPresenter> character;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> dot;
    int32_t shownCount = -1;
    float popLeft = 0.0f;
    bool isUser = false;
  };

  struct PriceTag {
    engine::Ref<Gimmick> gimmick;
    engine::Ref<engine::Text> tag;
    int32_t need = 0;
  };

  void BindPriceTags(const InGameModel& model);
  void PlacePriceTag(const PriceTag& price, const Runner& user);
  void PlaceLabel(Runner& runner);
  void PlaceDot(const Runner& runner);
  void PlaceMarker(const Runner& user);
  void FadeMessage();
  // Whether the runner's label shows now.
  bool Shows(const Runner& runner) const;

  const InGameModel* model_ = nullptr;
  std::vector<Runner> runners_;
  std::vector<PriceTag> prices_;
  float messageLeft_ = 0.0f;
};
