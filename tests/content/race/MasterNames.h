#pragma once

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The shipped masters as the race's tests read them: the template names of a table and the
// lane lists of the stages.
class MasterNames {
 public:
  static const nlohmann::json& Game() {
    static const nlohmann::json game = [] {
      std::ifstream in(PLIMBO_SOURCE_DIR "/assets/BuildIn/Master/game.json");
      return nlohmann::json::parse(in)["gameMaster"];
    }();
    return game;
  }
  // The rows of a table (element 0 names the columns, element 1 their attributes).
  static std::vector<nlohmann::json> Rows(const std::string& table) {
    const auto& all = Game().at(table);
    return {all.begin() + 2, all.end()};
  }
  static std::vector<std::string> Names(const std::string& table) {
    std::vector<std::string> names;
    for (const auto& row : Rows(table)) names.push_back(row.at("name").get<std::string>());
    return names;
  }
  // The most characters any stage races (one per lane entry).
  static int MostLanes() {
    int most = 0;
    for (const auto& row : Rows("stage")) {
      const std::string lanes = row.at("npc_ids").get<std::string>();
      most = std::max(most, 1 + static_cast<int>(std::count(lanes.begin(), lanes.end(), ',')));
    }
    return most;
  }
  // The field ids of each stage, from the stage contents the game builds its courses from.
  static std::set<int> FieldsOfStage(int stageId) {
    std::ifstream in(PLIMBO_SOURCE_DIR "/assets/JsonData.json");
    const nlohmann::json data = nlohmann::json::parse(in);
    std::set<int> fields;
    for (const auto& record : data.at("StageDatas")) {
      if (record.at("StageId").get<int>() == stageId) fields.insert(record.at("FieldId").get<int>());
    }
    return fields;
  }
};
