#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/data/entity/SkinEntity.h"
#include "game/popups/BasePopup.h"
#include "game/popups/BoxCell.h"
#include "game/popups/KeyCell.h"
#include "game/services/TreasureChest.h"

// The treasure chest: nine closed boxes and three keys. Each key opens one box and pays what it
// holds (coins from the box-coin masters, or in one box the prize skin). With the keys used up
// the player may watch a video for three more keys, twice at most: nine keys for nine boxes.
// While the player's chest is open (TreasureChest) the dialog takes its keys and refills from it
// and keeps them there; hiding the dialog closes the chest.
//
//   SelectBoxPopup* chest = SelectBoxPopup::Open(Service::Skin()->GetLockSkinGacha());
//   chest->CloseBtn->onClick.AddListener([chest] { ...; chest->Hide(); });
class SelectBoxPopup : public BasePopup {
 public:
  static constexpr int kKeysPerRefill = TreasureChest::kKeysPerRefill;
  static constexpr int kMaxRetry = TreasureChest::kMaxRefills;
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr int kTextureSize = 1024;
  static constexpr const char* kKeyReadyPosition = "dj_mfzs";
  static constexpr const char* kRefillPosition = "rotary_mfzs";

  // Creates the dialog through the popup manager, sets it up with the prize (none possible) and
  // shows it; null when it cannot be created.
  static SelectBoxPopup* Open(const std::optional<SkinEntity>& skin);

  using BasePopup::Init;
  void Init(const std::optional<SkinEntity>& skin);
  void GenerateSkin(const SkinEntity& skin);
  // After a box has paid: one key less; with none left the refill block fades in.
  void DecreaseKey();
  void ResetKey();
  void SetAllBoxCellKeys();
  void SetAllBoxCellInteractable(bool enable);
  void CreateRenderTexture();
  void ReleaseRenderTexture();

  int KeyCount() const { return _keyCount; }
  int RetryCount() const { return _retryCount; }
  // The box that holds the prize skin, or -1.
  int SkinBoxIndex() const { return skinBoxIndex_; }
  engine::GameObject* SkinModel() const { return skinModel_.get(); }

  // Set by the template.
  engine::Ref<engine::Camera> _renderTextureCamera;
  std::shared_ptr<engine::RenderTexture> _renderTexture;
  engine::Ref<engine::RawImage> _rawImage;
  std::vector<engine::Ref<BoxCell>> _boxCells;
  std::vector<engine::Ref<KeyCell>> _keyCells;
  engine::Ref<engine::Button> _retryKeyBtn;
  engine::Ref<engine::CanvasGroup> _btnGroup;
  engine::Ref<engine::GameObject> _keyArea;
  engine::Ref<engine::GameObject> _getItemBtn;
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Image> _coinImage;
  // Where the prize model stands in front of the dialog's camera, and the layer that camera
  // alone draws (0: the camera draws every layer).
  engine::Ref<engine::Transform> _modelStage;
  int _modelLayer = 0;

 private:
  static void PutOnLayer(engine::Transform& node, int layer);
  // The box-coin values in random order; the boxes take them in turn, and take them again from
  // the start when the masters hold fewer than `needed` rows.
  std::vector<int32_t> ShuffledBoxCoins(int needed) const;
  void ResumeTries(int keys, int refills);
  // With no key left: the boxes take no more taps and the refill block fades in.
  void OnKeysUsedUp();
  void OnRetryKeyTap();
  void GrantRefill();
  void FadeButtonGroup(float alpha);

  int _keyCount = kKeysPerRefill;
  int _retryCount = 0;
  int _boxCount = 9;
  int skinBoxIndex_ = -1;
  bool retryBound_ = false;
  engine::Ref<engine::GameObject> skinModel_;
  engine::tween::Tween groupFade_;
};
