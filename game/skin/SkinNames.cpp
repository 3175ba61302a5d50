/*
 * Builds the skin's keyword and passes MasterText the dictionary's word for it, or the record's
 * own name when the service or the word is absent.
 */
#include "game/skin/SkinNames.h"

#include "game/core/MasterText.h"
#include "game/core/Service.h"
#include "game/services/WordService.h"

std::string SkinNames::Of(const SkinEntity& skin) {
  const std::string keyword = KeywordOf(skin.Name);
  const WordService* words = Service::Word().get();
  if (words != nullptr) {
    const auto found = words->WordDict.find(keyword);
    if (found != words->WordDict.end()) return MasterText::Of("word.text", keyword, found->second);
  }
  return MasterText::Of("word.text", keyword, skin.Name);
}
