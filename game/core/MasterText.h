#pragma once

#include <string>
#include <string_view>

#include "engine/text/Language.h"

// A player-visible text of a master row in the player's language. The row keeps its own
// (Chinese) text; the catalogue holds its translations under the context "<table>.<column>" and
// the row's key (a word's keyword, other rows' id), so a downloaded master with a new row shows
// the row's own text until the catalogue has a translation. scripts/master-texts-pot lists
// which columns are texts.
//
//   MasterText::Of("push.title", std::to_string(row.Id), row.Title)
class MasterText {
 public:
  static std::string Of(std::string_view tableColumn, std::string_view key, std::string_view shipped) {
    return std::string(engine::Language::Text(tableColumn, key, shipped));
  }
};
