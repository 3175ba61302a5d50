/*
 * Picks the list of rival names for the current language, trying the language's own file, then the
 * fallback language's file, then the master data. An empty list is the signal to try the next
 * source, and files are read again on every call.
 */
#include "game/ingame/RivalNames.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/text/Language.h"
#include "game/core/Service.h"
#include "game/services/StageService.h"
#include "game/util/ZorvDebug.h"

namespace {

std::vector<std::string> MasterNames() { return Service::Stage()->GetNPCNames(); }

std::vector<std::string> ListFile(const std::string& code) {
  const auto file = engine::Application::dataPath() / "BuildIn" / "Master" / ("npc_name." + code + ".json");
  std::ifstream in(file);
  if (!in) return {};
  // Exceptions are off, so malformed JSON yields a discarded value that fails the is_object test
  // below and is logged. A missing file returns earlier, without a log.
  const auto json = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> names;
  if (!json.is_object() || !json.contains("gameMaster") || !json["gameMaster"].contains("npc_name")) {
    ZorvDebug::LogError("The rival name list " + file.string() + " has no npc_name table");
    return names;
  }
  const auto& rows = json["gameMaster"]["npc_name"];
  // The first two rows name the columns and their types, as in every master table.
  for (size_t i = 2; rows.is_array() && i < rows.size(); ++i) {
    if (rows[i].contains("name") && rows[i]["name"].is_string()) names.push_back(rows[i]["name"].get<std::string>());
  }
  return names;
}

}  // namespace

std::vector<std::string> RivalNames::ForCurrentLanguage() {
  const std::string& code = engine::Language::Current();
  // A prefix test, so regional codes such as "zh-TW" also take the master names.
  if (code.rfind("zh", 0) == 0) return MasterNames();
  std::vector<std::string> names = ListFile(code);
  if (names.empty()) names = ListFile(engine::Language::Fallback);
  return names.empty() ? MasterNames() : names;
}
