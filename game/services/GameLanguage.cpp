/*
 * Picks the language at start, reconciles it once the player record is available, and saves later
 * choices. Start works from the preference copy alone; ApplyPlayerRecord then treats the record as
 * the authority and brings the copy into line. A run override shared by both keeps the record from
 * changing what is shown.
 */
#include "game/services/GameLanguage.h"

#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/text/Language.h"
#include "game/core/Service.h"
#include "game/services/PlayerService.h"

std::string& GameLanguage::RunOverride() {
  static std::string code;
  return code;
}

bool GameLanguage::Start(std::string_view runOverride, std::string* whyNot) {
  // Cleared first, so a refused override leaves none behind from an earlier start.
  RunOverride().clear();
  if (!runOverride.empty()) {
    const std::string code = engine::Language::Resolve(runOverride);
    if (code.empty()) {
      if (whyNot) *whyNot = "no catalogue for the language '" + std::string(runOverride) + "'";
      return false;
    }
    RunOverride() = code;
    engine::Language::Use(code);
    return true;
  }
  const std::string kept = engine::Language::Resolve(engine::PlayerPrefs::GetString(kPrefsKey));
  engine::Language::Use(kept.empty() ? engine::Language::FromSystemLocale() : kept);
  return true;
}

void GameLanguage::ApplyPlayerRecord() {
  const auto player = Service::Player();
  if (!player) return;
  const std::string kept = engine::Language::Resolve(player->Language());
  if (kept.empty()) {
    // The first start (or a language whose catalogue has gone): the system locale decides.
    const std::string found = engine::Language::FromSystemLocale();
    player->SetLanguage(found);
    engine::PlayerPrefs::SetString(kPrefsKey, found);
    engine::PlayerPrefs::Save();
    // The found language is kept even under an override, but shown only without one.
    if (RunOverride().empty()) engine::Language::Use(found);
    return;
  }
  // The record wins over the copy: with "en" in the store and "zh" in the record, "zh" is written.
  // Equal values skip the save.
  if (engine::PlayerPrefs::GetString(kPrefsKey) != kept) {
    engine::PlayerPrefs::SetString(kPrefsKey, kept);
    engine::PlayerPrefs::Save();
  }
  if (RunOverride().empty() && engine::Language::Current() != kept) engine::Language::Use(kept);
}

void GameLanguage::Choose(const std::string& code) {
  if (!engine::Language::Use(code)) engine::Log::Warning("Language " + code + " has no catalogue; showing English");
  // With no player service yet, only the preference copy takes the choice.
  if (const auto player = Service::Player()) player->SetLanguage(code);
  engine::PlayerPrefs::SetString(kPrefsKey, code);
  engine::PlayerPrefs::Save();
}

std::vector<std::string> GameLanguage::Offered() { return engine::Language::Available(); }

void GameLanguage::Reset() { RunOverride().clear(); }
