#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/sdk/NativeObject.h"
#include "game/sdk/desktop/DesktopSdkConfig.h"
#include "game/sdk/desktop/JsonLinesLog.h"

namespace Nalvex {

// The publisher's device side, played on the desktop: it answers every static method of the
// bridge class by name, with exactly the argument lists the device takes, and refuses any other
// call as the device would. Every call is recorded in memory; every call that is not a question
// (is.../get...) and every answer is appended to a JSON-lines file.
//
// A rewarded video ("..._mfzs") plays for the configured real time and then answers
// "VideoCallBack" on "ADManager", between frames; interstitials, banners and native ads are only
// recorded. Readiness, the channel and the video's outcome come from DesktopSdkConfig.
//
//   auto simulator = DesktopSdkSimulator::Install(config);   // before the SDK is first used
class DesktopSdkSimulator : public NativeObject {
 public:
  struct RecordedCall {
    std::string method;
    NativeArgs args;
    double realtime = 0;
  };

  explicit DesktopSdkSimulator(DesktopSdkConfig config);

  // Makes a simulator the device's bridge class and current activity, and lets the game's
  // bridge bind to it anew.
  static std::shared_ptr<DesktopSdkSimulator> Install(DesktopSdkConfig config);

  NativeValue Call(std::string_view method, const NativeArgs& args) override;

  static bool IsRewardedPosition(std::string_view position);
  // "interstitial", "banner", "native", "rewarded" or "other".
  static std::string KindOf(std::string_view position);

  // The calls kept in memory: a long run (the bot's thousands of stages) keeps the newest ones
  // only; the log file keeps every call that made something happen.
  static constexpr size_t kMaxRecordedCalls = 4096;

  const DesktopSdkConfig& config() const { return config_; }
  const std::vector<RecordedCall>& calls() const { return calls_; }
  int CallCount(std::string_view method) const;
  // The position arguments of every call of `method`, in order.
  std::vector<std::string> PositionsOf(std::string_view method) const;
  std::filesystem::path logPath() const { return log_->path(); }

 private:
  using Handler = std::function<NativeValue(const NativeArgs&)>;
  struct Method {
    std::vector<std::string> signatures;  // "S", "SIIII", "SM": string, int, map
    Handler handler;
    bool query;  // answers a question and changes nothing
  };

  void DefineMethods();
  void Define(std::string name, std::vector<std::string> signatures, Handler handler);
  void Record(std::string_view method, const NativeArgs& args, bool query);
  NativeValue OpenAd(const std::string& position);
  void AnswerVideo(const std::string& position);
  std::string VideoAnswerText(const std::string& position, bool watched);
  static engine::Routine AnswerAfter(double seconds, std::function<void()> answer);
  static std::string SignatureOf(const NativeArgs& args);

  DesktopSdkConfig config_;
  std::shared_ptr<JsonLinesLog> log_;
  std::map<std::string, Method, std::less<>> methods_;
  std::vector<RecordedCall> calls_;
  int videosShown_ = 0;
};

}  // namespace Nalvex
