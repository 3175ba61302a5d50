/*
 * Draws one road-map entry and offers a replay of its order. Init returns the cell to its template
 * look, looks up the player's clear record and then takes the locked or the cleared path. Random
 * picks are stored in the Draw and made only while it lacks them, so passing the same Draw again
 * keeps the same picture. A tap on a cleared cell asks for a rewarded video, and its reward calls
 * the handler given to Init.
 */
#include "game/popups/RoadMapCell.h"
#include "game/core/MasterText.h"
#include "game/data/entity/BgEntity.h"
#include "game/data/entity/CountryEntity.h"
#include "game/data/entity/StageOrderEntity.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/text/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerClearStageService.h"
#include "game/services/StageService.h"
#include "game/services/WordService.h"
#include "game/util/ZorvDebug.h"
#include "game/util/ZorvUtil.h"

namespace {

// The rewarded video that pays for a replay of a cleared order.
constexpr const char* kReplayAdPosition = "pass_mfzs";
constexpr const char* kUnknownCountry = "Tokyo";
constexpr int32_t kThumbnailsPerBackground = 3;

// The engine's colour equality: each component within a tiny tolerance.
bool SameColor(const engine::Color& a, const engine::Color& b) {
  constexpr float kTolerance = 1e-5f;
  // Alpha counts too, so an image of the same hue but another transparency does not match.
  for (int i = 0; i < 4; ++i) {
    if (std::abs(a[i] - b[i]) > kTolerance) return false;
  }
  return true;
}

engine::Color WordColor(const char* keyword) { return ZorvUtil::GetColorFromCode(Service::Word()->GetWord(keyword)); }

// The colours are read from the word service when an instance is made, so SetLockColor makes one
// and hands it down the whole recursion.
struct LockColors {
  engine::Color activeFrame = WordColor("active_cell_frame");
  engine::Color deactiveFrame = WordColor("deactive_cell_frame");
  engine::Color activeInside = WordColor("active_cell_inside");
  engine::Color deactiveInside = WordColor("deactive_cell_inside");
};

// Swaps the two active colours for their dimmed partners on this node and all its descendants;
// images of other colours keep theirs. The else keeps an image from being changed twice, should
// the dimmed frame colour equal the active inside colour.
void Dim(engine::Transform* node, const LockColors& colors) {
  if (auto* image = node->gameObject()->GetComponent<engine::Image>()) {
    if (SameColor(image->color(), colors.activeFrame)) {
      image->SetColor(colors.deactiveFrame);
    } else if (SameColor(image->color(), colors.activeInside)) {
      image->SetColor(colors.deactiveInside);
    }
  }
  for (size_t i = 0; i < node->childCount(); ++i) Dim(node->GetChild(i), colors);
}

void SetShown(engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

void SetSprite(engine::Image* image, const std::string& path) {
  if (image) image->SetSprite(ZorvResource::LoadSprite(path, ZorvResource::LoadType::BuildIn));
}

std::string CountryName(int32_t countryId) {
  const std::optional<CountryEntity> country = Service::Stage()->GetCountryEntity(countryId);
  return country ? MasterText::Of("country.name", std::to_string(country->Id), country->Name) : kUnknownCountry;
}

}  // namespace

std::string RoadMapCell::BestTimeText(int32_t clearSeconds) {
  // Negative times count as 0. Minutes are not split into hours: 75 gives "01:15" and 3725 gives
  // "62:05".
  const int32_t seconds = std::max(clearSeconds, 0);
  char digits[32];
  std::snprintf(digits, sizeof digits, "%02d:%02d", seconds / 60, seconds % 60);
  return engine::FormatText(engine::Tr("BEST TIME\n{0}"), {digits});
}

void RoadMapCell::Awake() {
  if (_roadStageButton) {
    _roadStageButton->onClick.AddListener([this] { OnTap(); });
  }
}

void RoadMapCell::Init(int32_t orderId, std::function<void(int32_t)> onClick) {
  // Starts empty, so this form makes its random picks again on every call.
  Draw fresh;
  Init(orderId, std::move(onClick), fresh);
}

void RoadMapCell::Init(int32_t orderId, std::function<void(int32_t)> onClick, Draw& draw) {
  // Has to come first: ShowLocked dims images and switches parts off, and ShowCleared does not
  // switch them on again itself.
  RestoreTemplateLook();
  orderId_ = orderId;
  onClick_ = std::move(onClick);
  const std::optional<PlayerClearStageEntity> record = Service::PlayerClearStage()->GetPlayerStageEntity(orderId);
  cleared_ = record.has_value();
  SetShown(_rockIcon.get(), !cleared_);
  SetShown(_movieIcon.get(), cleared_);
  if (_stageNum) _stageNum->SetText(std::to_string(orderId));
  if (!cleared_) {
    ShowLocked(draw);
    return;
  }
  ShowCleared(record->StageId, record->ItemCount, record->ClearTime, draw);
}

void RoadMapCell::ShowLocked(Draw& draw) {
  if (_roadStageButton) _roadStageButton->SetInteractable(false);
  SetLockColor(transform());
  const auto& countries = Service::Stage()->GetCountries();
  // Picked once per Draw. With no countries the index stays empty and the name below is left
  // blank.
  if (!draw.countryIndex && !countries.empty()) {
    draw.countryIndex = engine::Random::Range(0, static_cast<int>(countries.size()));
  }
  if (_stageName) {
    // The index may come from an earlier call with the same Draw, so it is checked against the
    // present list before use.
    const bool known = draw.countryIndex && *draw.countryIndex < static_cast<int32_t>(countries.size());
    _stageName->SetText(known ? CountryName(countries[static_cast<size_t>(*draw.countryIndex)].Id) : std::string());
  }
  if (_stageTypeIcon) {
    // Switches off the icon's parent, so the frame around the icon goes with it.
    if (engine::GameObject* frame = _stageTypeIcon->gameObject()->parent()) frame->SetActive(false);
  }
  // A stage still to come shows its area's road, dimmed like the rest of the cell; where its area
  // is not known yet, the mystery picture.
  SetSprite(_thumbnail.get(), std::string(ResourcesData::StageThumbPath) + "/" + UpcomingThumbnail(draw));
  if (_scoreTransform) _scoreTransform->SetActive(false);
}

std::string RoadMapCell::UpcomingThumbnail(Draw& draw) const {
  // From this order on every stage's area is drawn by lot.
  const auto randomFrom = static_cast<int32_t>(Service::Param()->GetParam("random_bg_start_order"));
  if (orderId_ >= randomFrom) return kLockedThumbnail;
  const StageService& stages = *Service::Stage();
  const std::optional<StageEntity> stage =
      stages.GetStageEntity(stages.GetStageOrderEntityByPlayerStageNum(orderId_).StageId);
  const std::optional<BgEntity> bg = stage ? stages.GetBgEntity(stage->BgId) : std::nullopt;
  if (!bg) return kLockedThumbnail;
  // The upper bound is exclusive, so the digit is 1, 2 or 3. A background named "Road" with digit
  // 2 gives "Road2".
  if (!draw.thumbDigit) draw.thumbDigit = engine::Random::Range(1, kThumbnailsPerBackground + 1);
  return bg->Name + std::to_string(*draw.thumbDigit);
}

void RoadMapCell::ShowCleared(int32_t stageId, int32_t itemCount, int32_t clearTime, Draw& draw) {
  StageService& stages = *Service::Stage();
  const std::optional<StageEntity> stage = stages.GetStageEntity(stageId);
  // A stage missing from the masters is looked up as country 0, and CountryName falls back to
  // kUnknownCountry when there is no such country.
  if (_stageName) _stageName->SetText(CountryName(stage ? stage->CountryId : 0));
  if (const std::optional<BgEntity> bg = stages.GetBgEntity(stage ? stage->BgId : 0)) {
    if (!draw.thumbDigit) draw.thumbDigit = engine::Random::Range(1, kThumbnailsPerBackground + 1);
    SetSprite(_stageTypeIcon.get(), std::string(ResourcesData::BgThumbPath) + "/" + bg->Name);
    SetSprite(_thumbnail.get(),
              std::string(ResourcesData::StageThumbPath) + "/" + bg->Name + std::to_string(*draw.thumbDigit));
  }
  if (_bestTime) _bestTime->SetText(BestTimeText(clearTime));
  if (_itemCount) _itemCount->SetColor(stages.GetRankColor(stages.GetItemCountRank(itemCount, stage)));
  if (_clearTimeIcon) {
    _clearTimeIcon->SetColor(stages.GetRankColor(stages.GetClearTimeRank(static_cast<float>(clearTime), stage)));
  }
}

void RoadMapCell::OnTap() {
  if (!cleared_) return;
  NalvexManager* sdk = NalvexManager::instance.get();
  if (!sdk) {
    ZorvDebug::LogError("RoadMapCell: no publisher SDK manager to play the replay video");
    return;
  }
  // While the video plays, the cell may be destroyed or filled for another order. The Ref and the
  // copied order id let the callback notice either and do nothing.
  engine::Ref<RoadMapCell> self = this;
  const int32_t orderId = orderId_;
  sdk->OnShowAd(kReplayAdPosition, [self, orderId] {
    RoadMapCell* cell = self.get();
    if (!cell || cell->orderId_ != orderId || !cell->onClick_) return;
    if (NalvexManager* manager = NalvexManager::instance.get()) {
      manager->OnTjCustom("ad_video_ready", "ad_pos", kReplayAdPosition);
    }
    // Called through a copy, because the handler may lead to another Init of this cell, which
    // would replace onClick_ while it is still running.
    const auto onClick = cell->onClick_;
    onClick(orderId);
  });
}

void RoadMapCell::SetLockColor(engine::Transform* transform) {
  if (!transform) return;
  Dim(transform, LockColors{});
}

void RoadMapCell::RestoreTemplateLook() {
  // The first build records the template's colours; every later one goes back to them.
  if (!templateLookRecorded_) {
    templateLookRecorded_ = true;
    for (engine::Image* image : GetComponentsInChildren<engine::Image>(true))
      templateLook_.emplace_back(image, image->color());
    return;
  }
  for (auto& [image, color] : templateLook_) {
    if (image) image->SetColor(color);
  }
  // Together with the two steps below, this undoes what ShowLocked switched off, so a cell that
  // was locked can be filled as a cleared one.
  if (_roadStageButton) _roadStageButton->SetInteractable(true);
  if (_stageTypeIcon) {
    if (engine::GameObject* frame = _stageTypeIcon->gameObject()->parent()) frame->SetActive(true);
  }
  if (_scoreTransform) _scoreTransform->SetActive(true);
}
