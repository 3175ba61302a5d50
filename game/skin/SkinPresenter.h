#pragma once

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/SkinType.h"
#include "game/data/entity/SkinEntity.h"
#include "game/skin/SkinSceneModel.h"
#include "game/skin/SkinView.h"

namespace engine {
class Transform;
}

// The skin scene's rules: the worn skin and the equipped item follow the selection (owned from
// the moment they are chosen), the two buy buttons draw a random normal or item skin for its
// price, and the back button returns to the race.
//
// A purchase is one change of the player's data: the coins, the new skin and its wearing are
// written in one database transaction, so a game that stops half-way never keeps the coins'
// payment without the skin. Nothing is paid when no skin is left to draw, and a double tap buys
// once.
class SkinPresenter : public engine::Behaviour {
 public:
  // A second tap on a buy or back button within this many seconds does nothing.
  static constexpr double kInputInterval = 0.5;
  // How long the note that the coins are short stays up.
  static constexpr double kNonPayTextSeconds = 1.5;

  void Bind();
  void SetEvents();
  // Draws skins of the kind until none is left, each one chosen (and so owned) in turn.
  void UnlockAllSkinOrItem(SkinType skinType);
  void ChangeSkin(const SkinEntity& skin);
  void HidePaySkinText();
  // Loads the race scene again, from the next frame.
  void BackToRace();

  // Buys a random skin of the kind for its price; false when nothing was bought.
  bool BuyRandomSkin(SkinType skinType);

  SkinSceneModel* Model() const { return _model.get(); }

  // Set in the scene.
  engine::Ref<SkinView> _view;
  engine::Ref<engine::Transform> _turntable;

 protected:
  void Start() override;

 private:
  void OnSkinChanged(const SkinEntity& skin);
  void ShowPaySkinText();
  static std::optional<SkinEntity> WornSkin();

  std::unique_ptr<SkinSceneModel> _model;
};
