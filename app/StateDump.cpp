/*
 * Builds one JSON line from the live game: its scene, player, race, popups and what the UI paints.
 * Line fills a single ordered object from top to bottom, so the order of its steps is the order of
 * the keys. Some helpers return the value of one key, while AddPlayer and AddRace write several
 * keys into the shared object and must run in that order.
 */
#include "app/StateDump.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameEventReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiReach.h"
#include "game/core/GameReport.h"
#include "game/core/GameStandstill.h"
#include "game/core/Service.h"
#include "game/services/PlayerService.h"

namespace {

using Json = nlohmann::ordered_json;

// An empty optional becomes an explicit null, so its key stays in the line.
template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json Runner(const RaceRunnerState& runner, bool withIdentity) {
  Json json;
  if (withIdentity) {
    json["id"] = runner.Id;
    json["name"] = runner.Name;
  }
  json["items"] = runner.Items;
  json["state"] = runner.State;
  json["field"] = runner.Field;
  json["x"] = runner.X;
  json["z"] = runner.Z;
  json["clear"] = runner.Clear;
  json["death"] = runner.Death;
  json["goal"] = runner.DistanceToGoal;
  return json;
}

Json PressableButtonNames() {
  std::vector<std::string> names;
  for (engine::GameObject* control : engine::UiReach::Pressable()) {
    // The linear search keeps the order in which names were first met: A, B, A gives A, B.
    // Controls that share a name therefore show up as one entry.
    if (std::find(names.begin(), names.end(), control->name()) == names.end()) names.push_back(control->name());
  }
  return Json(names);
}

// The texts a player reads now, in drawing order, as the screen paints them.
Json ShownTexts(const engine::UiPaintList& list) {
  // Starts as an array, so a screen without text gives [] and not null.
  Json texts = Json::array();
  for (const engine::UiPaintCommand& command : list.commands()) {
    if (const auto* text = std::get_if<engine::UiPaintText>(&command)) {
      // Text with zero alpha is in the paint list but cannot be seen, so it is left out.
      if (text->color.a > 0.0f) texts.push_back(text->text);
    }
  }
  return texts;
}

// The model pictures painted now (a skin's own picture or its silhouette), by sprite name, once each.
Json ShownModelPictures(const engine::UiPaintList& list) {
  std::vector<std::string> names;
  for (const engine::UiPaintCommand& command : list.commands()) {
    const auto* image = std::get_if<engine::UiPaintImage>(&command);
    // The null tests must stay ahead of modelTemplate(): other kinds of command give no image, and
    // an image may have no sprite.
    if (image == nullptr || image->sprite == nullptr || image->sprite->modelTemplate().empty()) continue;
    if (std::find(names.begin(), names.end(), image->sprite->name()) == names.end())
      names.push_back(image->sprite->name());
  }
  return Json(names);
}

void AddPlayer(Json& line) {
  const auto player = Service::Player();
  const bool known = static_cast<bool>(player);
  line["stage_num"] = known ? Json(player->CurrentStageNum()) : Json(nullptr);
  // Holds the place of this key between stage_num and coins. AddRace overwrites the value later,
  // and ordered_json leaves an existing key where it is.
  line["order"] = nullptr;
  line["coins"] = known ? Json(player->Coin()) : Json(nullptr);
  line["keys"] = known ? Json(player->Key()) : Json(nullptr);
  line["skin"] = known ? Json(player->PlayerSkinId()) : Json(nullptr);
  line["item"] = known ? Json(player->PlayerItemId()) : Json(nullptr);
}

void AddRace(Json& line) {
  const IRaceStateProvider* race = GameReport::RaceState();
  line["user"] = nullptr;
  line["rivals"] = Json::array();
  // By now user is null and rivals is [], and order still has the null from AddPlayer, so a scene
  // without a race has the same keys.
  if (race == nullptr) return;
  line["order"] = OrNull(race->Order());
  if (const auto user = race->User()) line["user"] = Runner(*user, false);
  for (const RaceRunnerState& rival : race->Rivals()) line["rivals"].push_back(Runner(rival, true));
}

}  // namespace

std::string StateDump::Line(const GameEventReport& events) {
  Json line;
  line["event"] = "state";
  line["scene"] = engine::SceneManager::GetActiveScene().name();
  const auto state = events.CurrentGameState();
  // The enum value is the index into the name table, so the names must stand in the order of the
  // values, counted from 0.
  line["game_state"] =
      state ? Json(std::string(EnumNames<GameState>::Values[static_cast<size_t>(*state)])) : Json(nullptr);
  AddPlayer(line);
  AddRace(line);
  line["popups"] = events.OpenPopups();
  line["standstill"] = GameStandstill::HeldReasons();
  line["buttons"] = PressableButtonNames();
  // One paint pass feeds both texts and pictures, so the two lists describe the same screen.
  engine::UiPaintList painted;
  engine::Ui::PaintAll(painted);
  line["texts"] = ShownTexts(painted);
  line["pictures"] = ShownModelPictures(painted);
  const double sceneScale = engine::RenderSettings::DrawnSceneScale();
  // Rounds to two decimals: 0.6667 becomes 66.67, then 67, then 0.67. A scale of zero or less is
  // written as null.
  line["scene_scale"] = sceneScale > 0.0 ? Json(std::round(sceneScale * 100.0) / 100.0) : Json(nullptr);
  // An indent of -1 keeps the object on one line. The replace handler substitutes U+FFFD for
  // invalid UTF-8, where the default one would throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
