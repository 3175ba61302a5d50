#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// One display text (mostly colour codes), looked up by keyword.
class WordEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "word";
  static constexpr const char* EntityName = "WordEntity";

  int32_t Id = 0;
  std::string Keyword;
  std::string Text;

  // The columns in table order; field n holds column n.
  static const EntityColumns<WordEntity>& Columns() {
    static const EntityColumns<WordEntity> columns = {
        {"id", &WordEntity::Id},
        {"keyword", &WordEntity::Keyword},
        {"text", &WordEntity::Text},
    };
    return columns;
  }
};
