#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "game/data/entity/SkinEntity.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// One skin of the grid: the picture of its model on a tile, in a frame of its kind's colour, a
// mark on the worn skin and the equipped item. An owned skin is chosen with a tap; a locked one
// shows its model's dark silhouette on a grey tile, and only a locked special skin reacts: it
// opens its purchase dialog.
class SkinCell : public engine::Behaviour {
 public:
  SkinCell() { SkipFrameCallbacks(); }

  // The cell takes the name NameFor(skin's name), so a script can tap a skin by its name.
  void Init(const SkinEntity& skin, std::function<void(const SkinEntity&)> onClick);
  static std::string NameFor(const std::string& skinName) { return "SkinCell_" + skinName; }
  void Reset();
  void SetNormal(bool owned);
  void SetSpecial(bool owned);
  void SetItem(bool owned);

  const SkinEntity& skin() const { return _skin; }

  // Set in the scene.
  engine::Ref<engine::Image> _skinImage;
  engine::Ref<engine::Button> _skinBtn;
  engine::Ref<engine::GameObject> _selectImage;
  engine::Ref<engine::Image> _outLine;
  engine::Ref<engine::GameObject> _quetion;
  // The tile behind the picture, in one colour for an owned skin and another for a locked one.
  engine::Ref<engine::Image> _thumbTile;
  engine::Color _ownedTileColor = engine::Colors::White;
  engine::Color _lockedTileColor = engine::Colors::White;

 private:
  void ChooseOnTap();
  void ShowLocked();
  void SetFrameColor(const char* colorWord);
  void OpenSpecialSkinPopup();

  SkinEntity _skin;
  std::function<void(const SkinEntity&)> _onClick;
};
