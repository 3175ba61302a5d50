/*
 * Copies the master's word list into a map and answers lookups from that copy, so a changed list
 * shows only after CacheMasterData runs again.
 */
#include "game/services/WordService.h"

#include "game/core/GD.h"
#include "game/core/MasterText.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/WordEntity.h"
#include "game/util/ZorvDebug.h"

WordService::WordService() { CacheMasterData(); }

void WordService::CacheMasterData() {
  WordDict.clear();
  for (const auto& entity : GD::M()->WordList) {
    // emplace leaves an existing entry untouched and returns false, which is how the first row
    // wins and the repeat is noticed.
    if (!WordDict.emplace(entity.Keyword, entity.Text).second) {
      ZorvDebug::LogError("[Master] word " + entity.Keyword + " is there twice; the first row is used");
    }
  }
}

std::string WordService::GetWord(std::string_view Key) const {
  const auto found = WordDict.find(std::string(Key));
  if (found != WordDict.end()) return MasterText::Of("word.text", found->first, found->second);
  ZorvDebug::LogError(std::string("[Master] no word ").append(Key));
  return std::string("key :").append(Key).append(" is none!");
}
