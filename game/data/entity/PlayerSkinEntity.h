#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvPlayerEntityBase.h"

// A skin the player owns.
class PlayerSkinEntity : public ZorvPlayerEntityBase {
 public:
  static constexpr const char* TableName = "player_skin";
  static constexpr const char* EntityName = "PlayerSkinEntity";

  int32_t Id = 0;
  int32_t SkinId = 0;

  int32_t Index() const override { return Id; }

  // The columns in table order; field n holds column n.
  static const EntityColumns<PlayerSkinEntity>& Columns() {
    static const EntityColumns<PlayerSkinEntity> columns = {
        {"id", &PlayerSkinEntity::Id},
        {"skin_id", &PlayerSkinEntity::SkinId},
    };
    return columns;
  }
};
