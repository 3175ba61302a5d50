#include "game/services/ReviewService.h"

#include "game/core/GD.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/services/ParameterService.h"

void ReviewService::IncreaseClearCountForReview() {
  GD::M()->PlayerEntity.Value().ClearCountForReview += 1;
  GD::M()->SavePlayerEntity();
}

void ReviewService::SetEnabledReview(bool enable) {
  GD::M()->PlayerEntity.Value().EnableReview = enable;
  GD::M()->SavePlayerEntity();
}

// The first-review flag itself is never changed: asking again after an update goes by the
// same permission as the first time.
void ReviewService::SetEnabledFirstReview(bool enable) {
  GD::M()->PlayerEntity.Value().EnableReview = enable;
  GD::M()->SavePlayerEntity();
}

bool ReviewService::ShouldShowReview() const {
  const auto& record = GD::M()->PlayerEntity.Value();
  if (Service::Param()->GetParam("can_review_iOS") == 0.0f || !record.EnableReview) return false;
  const char* threshold = record.IsFirstReview ? "clear_count_for_review" : "stage_clear_count_for_update_review";
  return static_cast<float>(record.ClearCountForReview) >= Service::Param()->GetParam(threshold);
}
