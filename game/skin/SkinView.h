#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/SkinType.h"
#include "game/data/entity/SkinEntity.h"
#include "game/skin/SkinScrollView.h"
#include "game/skin/SkinTabButton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The skin scene's screen: three tabs (normal, special and item skins), the paged grid of the
// chosen kind on a panel of its colour, the buttons that buy a random normal or item skin, the
// note that the coins are short, and the way back to the race.
class SkinView : public engine::Behaviour {
 public:
  static constexpr int kSkinsPerPage = 6;

  void Init(const SkinEntity& skin, std::function<void(const SkinEntity&)> changeSkinAction);
  void UpdateNormalSkinView(const SkinEntity& skin);
  void UpdateSpecialSkinView(const SkinEntity& skin);
  void UpdateItemView(const SkinEntity& skin);
  // Each shows its buy button exactly when a skin of that kind is left to draw.
  void ShowGachaBtn();
  void ShowItemGachaBtn();
  void ShowPaySkinText();
  void HidePaySkinText();

  // The kind whose tab is shown; None before Init.
  SkinType shownKind() const { return _shownKind; }
  // The buttons' captions: the prices, in the default decimal form ("1000").
  static std::string PriceCaption(float price);

  // Set in the scene.
  engine::Ref<SkinScrollView> _scrollView;
  engine::Ref<engine::Image> _scrollPanel;
  engine::Ref<SkinTabButton> _normalTabBtn;
  engine::Ref<SkinTabButton> _specialTabBtn;
  engine::Ref<SkinTabButton> _itemTabBtn;
  engine::Ref<engine::GameObject> _nonPaySkinText;
  engine::Ref<engine::Button> UnlockSkinBtn;
  engine::Ref<engine::Button> UnlockItemBtn;
  engine::Ref<engine::Button> BackBtn;
  engine::Ref<engine::GameObject> _normalUnderOutLine;
  engine::Ref<engine::GameObject> _specialUnderOutLine;
  engine::Ref<engine::GameObject> _itemUnderOutLine;

 private:
  void ShowTab(SkinType kind, const SkinEntity& skin);
  void ShowUnderline(SkinType kind);
  static void SetShown(const engine::Ref<engine::Button>& button, bool shown);

  std::function<void(const SkinEntity&)> _changeSkinAction;
  SkinType _shownKind = SkinType::None;
};
