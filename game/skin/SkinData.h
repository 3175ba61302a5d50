#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/data/entity/SkinEntity.h"

// One page of the skin grid: up to six skins and what a tap on an owned one does.
struct SkinData {
  SkinData(std::vector<SkinEntity> skinList, std::function<void(const SkinEntity&)> onClick)
      : SkinList(std::move(skinList)), OnClick(std::move(onClick)) {}

  std::vector<SkinEntity> SkinList;
  std::function<void(const SkinEntity&)> OnClick;
};
