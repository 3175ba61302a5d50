#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "game/core/GameReport.h"

// Writes what happens in the game to a stream as JSON lines, one object per line, and remembers
// what it wrote for the script driver:
//   {"event":"race","name":"Finish","t":41.5}          every event of the race
//   {"event":"game_state","state":"Play","t":12.1}
//   {"event":"reward","type":"ClearCoin","amount":120}
//   {"event":"popup","name":"CmnPopup","action":"show"}   ... "action":"hide"
//   {"event":"stage_end","stage_num":3,"order":3,"stage":12,"result":"clear","play_time":38.2,
//    "items":14,"pose":"Pose3","coins":420,"keys":2}
// `t` is the game's clock in seconds. A line waits for the saves asked for before it: what it
// tells (a reward paid, a stage ended) is on the disk when it is read, so a game stopped right
// after a line keeps what the line showed. The counts the script driver reads do not wait.
class GameEventReport {
 public:
  explicit GameEventReport(std::ostream& out);
  ~GameEventReport();
  GameEventReport(const GameEventReport&) = delete;
  GameEventReport& operator=(const GameEventReport&) = delete;

  // How many times the race event (or "stage_end") has been reported so far.
  int64_t EventCount(const std::string& name) const;
  // How many times the in-game state has been reported entering `state`.
  int64_t StateCount(GameState state) const;
  // The in-game state of the scene now: the last one reported since it was loaded.
  std::optional<GameState> CurrentGameState() const;
  // The dialogs on screen, oldest first.
  const std::vector<std::string>& OpenPopups() const { return openPopups_; }

 private:
  void WriteRaceEvent(const std::string& name);
  void WriteGameState(GameState state);
  void WriteReward(const RewardPaid& reward);
  void WritePopup(const PopupChange& change);
  void WriteStageEnd(const StageEndReport& report);
  void Write(const std::string& line);
  // Lines held for saves still being written, each with the save ticket it waits for.
  struct HeldLines {
    std::ostream* out = nullptr;
    std::vector<std::pair<unsigned long, std::string>> lines;
    bool waiting = false;
  };
  static void WriteLanded(const std::shared_ptr<HeldLines>& held);
  // Counts scene loads, the one being built included, so a state reported while a scene is
  // built belongs to that scene.
  static int SceneSerial();

  std::ostream& out_;
  std::shared_ptr<HeldLines> held_;
  engine::CompositeDisposable subscriptions_;
  std::map<std::string, int64_t> eventCounts_;
  std::map<GameState, int64_t> stateCounts_;
  std::optional<GameState> lastState_;
  int lastStateSerial_ = -1;
  std::vector<std::string> openPopups_;
};
