/*
 * Listens to the game's reports, updates the counts, state and open dialogs the script driver asks
 * for, and writes each report as a JSON line. The bookkeeping is done at once; the line goes
 * through Write, which holds it back while saves requested before it are still unfinished. Held
 * lines leave in the order they came, either when WriteLanded finds their saves landed or when the
 * report is destroyed.
 */
#include "app/GameEventReport.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GD.h"
#include "game/data/ZorvDataManagerModel.h"

namespace {

// A value beyond the name table is written as its number, so the line still tells which value it
// was.
template <class E>
std::string NameOf(E value) {
  const auto index = static_cast<size_t>(value);
  const auto& names = EnumNames<E>::Values;
  return index < names.size() ? std::string(names[index]) : std::to_string(index);
}

const char* ResultName(StageEndReport::Result result) {
  switch (result) {
    case StageEndReport::Result::Clear: return "clear";
    case StageEndReport::Result::Lose: return "lose";
    case StageEndReport::Result::GameOver: return "gameover";
  }
  return "clear";
}

}  // namespace

// The held lines are shared because a save callback may come after this object is gone. They keep
// a plain pointer to `out`, which must outlive the report.
GameEventReport::GameEventReport(std::ostream& out) : out_(out), held_(std::make_shared<HeldLines>()) {
  held_->out = &out;
  GameReport::RaceEvents()
      .Subscribe([this](RaceEvent event) { WriteRaceEvent(std::string(RaceEventName(event))); })
      .AddTo(subscriptions_);
  GameReport::GameStates().Subscribe([this](GameState state) { WriteGameState(state); }).AddTo(subscriptions_);
  GameReport::Rewards().Subscribe([this](const RewardPaid& reward) { WriteReward(reward); }).AddTo(subscriptions_);
  GameReport::Popups().Subscribe([this](const PopupChange& change) { WritePopup(change); }).AddTo(subscriptions_);
  GameReport::StageEnds()
      .Subscribe([this](const StageEndReport& report) { WriteStageEnd(report); })
      .AddTo(subscriptions_);
}

GameEventReport::~GameEventReport() {
  // Unsubscribing comes first, so no new line can arrive while the held ones are written out.
  subscriptions_.Dispose();
  // The game has ended: its quit waited for the saves.
  for (const auto& held : held_->lines) out_ << held.second << '\n';
  out_ << std::flush;
}

int64_t GameEventReport::EventCount(const std::string& name) const {
  const auto found = eventCounts_.find(name);
  return found == eventCounts_.end() ? 0 : found->second;
}

int64_t GameEventReport::StateCount(GameState state) const {
  const auto found = stateCounts_.find(state);
  return found == stateCounts_.end() ? 0 : found->second;
}

std::optional<GameState> GameEventReport::CurrentGameState() const {
  // A state reported in an earlier scene does not count. The serial starts at -1, so there is no
  // state before the first report.
  if (lastStateSerial_ != SceneSerial()) return std::nullopt;
  return lastState_;
}

// If the count is 1 while the second scene is being built, this gives 2, and it is still 2 once
// that scene is loaded and counted.
int GameEventReport::SceneSerial() {
  const bool building = !engine::SceneManager::GetActiveScene().isLoaded();
  return engine::SceneManager::sceneLoadCount() + (building ? 1 : 0);
}

void GameEventReport::WriteRaceEvent(const std::string& name) {
  ++eventCounts_[name];
  nlohmann::ordered_json line;
  line["event"] = "race";
  line["name"] = name;
  line["t"] = engine::Time::timeAsDouble();
  Write(line.dump());
}

void GameEventReport::WriteGameState(GameState state) {
  ++stateCounts_[state];
  lastState_ = state;
  lastStateSerial_ = SceneSerial();
  nlohmann::ordered_json line;
  line["event"] = "game_state";
  line["state"] = NameOf(state);
  line["t"] = engine::Time::timeAsDouble();
  Write(line.dump());
}

void GameEventReport::WriteReward(const RewardPaid& reward) {
  nlohmann::ordered_json line;
  line["event"] = "reward";
  // A reward's own name wins over the name of its type.
  line["type"] = reward.Name.empty() ? NameOf(reward.Type) : reward.Name;
  line["amount"] = reward.Amount;
  Write(line.dump());
}

void GameEventReport::WritePopup(const PopupChange& change) {
  if (change.Shown) {
    openPopups_.push_back(change.Name);
  } else if (const auto open = std::find(openPopups_.rbegin(), openPopups_.rend(), change.Name);
             open != openPopups_.rend()) {
    // Removes the newest dialog of that name: with A, B, A open, hiding A leaves A, B. base()
    // points one past the element a reverse iterator stands on, hence the step forward first. A
    // hide that matches nothing changes no list but is still written.
    openPopups_.erase(std::next(open).base());
  }
  nlohmann::ordered_json line;
  line["event"] = "popup";
  line["name"] = change.Name;
  line["action"] = change.Shown ? "show" : "hide";
  Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void GameEventReport::WriteStageEnd(const StageEndReport& report) {
  // Shares the map of the race events, so EventCount answers for "stage_end" as well.
  ++eventCounts_["stage_end"];
  nlohmann::ordered_json line;
  line["event"] = "stage_end";
  line["stage_num"] = report.StageNum;
  line["order"] = report.Order;
  line["stage"] = report.Stage;
  line["result"] = ResultName(report.Outcome);
  line["play_time"] = report.PlayTime;
  line["items"] = report.Items;
  line["pose"] = report.Pose ? nlohmann::ordered_json(*report.Pose) : nlohmann::ordered_json(nullptr);
  line["coins"] = report.Coins;
  line["keys"] = report.Keys;
  Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void GameEventReport::Write(const std::string& line) {
  ZorvDataManagerModel* model = GD::ModelIfAny();
  const unsigned long ticket = model != nullptr ? model->SaveTicket() : 0;
  // A line may go straight out only if none is held; otherwise it would overtake older ones.
  // Without a model there are no saves to wait for.
  if (held_->lines.empty() && (model == nullptr || ticket <= model->LandedTicket())) {
    out_ << line << '\n' << std::flush;
    return;
  }
  held_->lines.emplace_back(ticket, line);
  WriteLanded(held_);
}

// Writes from the front and stops at the first line whose save has not landed. With tickets 4, 5
// and 7 held and 5 landed, two lines go out and the third waits for 7.
void GameEventReport::WriteLanded(const std::shared_ptr<HeldLines>& held) {
  ZorvDataManagerModel* model = GD::ModelIfAny();
  auto& lines = held->lines;
  size_t written = 0;
  while (written < lines.size() && (model == nullptr || lines[written].first <= model->LandedTicket())) {
    *held->out << lines[written].second << '\n';
    ++written;
  }
  if (written > 0) {
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(written));
    *held->out << std::flush;
  }
  // Lines left over mean there is a model, since without one the loop writes them all. `waiting`
  // keeps it to one callback at a time, however many lines join the queue.
  if (lines.empty() || held->waiting) return;
  held->waiting = true;
  // The weak pointer lets a late callback do nothing once the report is gone. `waiting` is cleared
  // before the next call, or no callback would be registered for the lines that remain.
  model->WhenLanded(lines.front().first, [weak = std::weak_ptr<HeldLines>(held)] {
    const auto still = weak.lock();
    if (!still) return;
    still->waiting = false;
    WriteLanded(still);
  });
}
