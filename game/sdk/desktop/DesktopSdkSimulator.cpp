/*
 * Plays the publisher's device side on the desktop from a table of method names, accepted
 * signatures and handlers. Call checks the arguments against the table, records the call in memory
 * and, unless it is a query, in the JSON lines log, then runs the handler. Queries answer from the
 * config, and most other methods only leave their record. Opening a rewarded position also sends a
 * video answer back through NativeMessageChannel, at once or after a delay. Install puts one
 * simulator in place as both the bridge class and the current activity.
 */
#include "game/sdk/desktop/DesktopSdkSimulator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/routine/Wait.h"
#include "game/sdk/AndroidBridge.h"
#include "game/sdk/NativeEnvironment.h"
#include "game/sdk/NativeMessageChannel.h"

namespace Nalvex {

namespace {

constexpr std::array<std::string_view, 5> kInterstitials = {"level_win", "level_up", "level_fail", "activity_fail",
                                                            "exit_game"};
constexpr std::array<std::string_view, 2> kNativeAds = {"mini_video", "load_msg"};

// Neither the index nor the type is checked beforehand here, so handlers rely on Call having
// matched the signature first.
const std::string& StringArg(const NativeArgs& args, size_t index) { return std::get<std::string>(args[index]); }
int IntArg(const NativeArgs& args, size_t index) { return std::get<int>(args[index]); }

nlohmann::ordered_json ToJson(const NativeValue& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::ordered_json {
        using V = std::decay_t<decltype(v)>;
        // An empty value is written as null and a map as an object; a bool, int or string keeps
        // its own JSON type.
        if constexpr (std::is_same_v<V, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<V, NativeMap>) {
          nlohmann::ordered_json object = nlohmann::ordered_json::object();
          for (const auto& [key, text] : v) object[key] = text;
          return object;
        } else {
          return v;
        }
      },
      value);
}

}  // namespace

DesktopSdkSimulator::DesktopSdkSimulator(DesktopSdkConfig config)
    : config_(std::move(config)), log_(std::make_shared<JsonLinesLog>([path = config_.logPath] {
        // The default folder is looked up inside the callable instead of in the constructor, so it
        // is read only when the log asks for its path.
        return path.empty() ? engine::Application::persistentDataPath() / DesktopSdkConfig::kDefaultLogName : path;
      })) {
  DefineMethods();
}

std::shared_ptr<DesktopSdkSimulator> DesktopSdkSimulator::Install(DesktopSdkConfig config) {
  auto simulator = std::make_shared<DesktopSdkSimulator>(std::move(config));
  NativeEnvironment::RegisterClass(AndroidBridge::kClassName, simulator);
  NativeEnvironment::SetCurrentActivity(simulator);
  // Released after both registrations, so the new device side is already in place when the bridge
  // is next used.
  AndroidBridge::Release();
  return simulator;
}

void DesktopSdkSimulator::DefineMethods() {
  const auto none = [](const NativeArgs&) { return NativeValue{}; };
  Define("openAd", {"S"}, [this](const NativeArgs& a) { return OpenAd(StringArg(a, 0)); });
  Define("openYsAd", {"SIIII"}, none);
  Define("closeAd", {"S"}, none);
  Define("isAdReady", {"S"}, [this](const NativeArgs& a) { return NativeValue(config_.IsReady(StringArg(a, 0))); });
  // Levels below 1 never open an interstitial: level 0 answers false even for a ready position,
  // level 1 answers true.
  Define("isAdBeOpenInLevel", {"SI"},
         [this](const NativeArgs& a) { return NativeValue(IntArg(a, 1) >= 1 && config_.IsReady(StringArg(a, 0))); });
  Define("getChannel", {""}, [this](const NativeArgs&) { return NativeValue(config_.channel); });
  Define("TJCustomEvent", {"S", "SM"}, none);
  Define("startLevel", {"S"}, none);
  Define("finishLevel", {"SS"}, none);
  Define("failLevel", {"SS"}, none);
  Define("openPrivacyPolicy", {""}, none);
  Define("openUserAgreementByWeb", {""}, none);
  Define("isSupportExit", {""}, [this](const NativeArgs&) { return NativeValue(config_.supportsExit); });
  Define("openExitGame", {""}, none);
  Define("openMoreGame", {""}, none);
}

void DesktopSdkSimulator::Define(std::string name, std::vector<std::string> signatures, Handler handler) {
  // Worked out before name is moved from. "isAdReady" and "getChannel" count as queries, "openAd"
  // does not.
  const bool query = name.starts_with("is") || name.starts_with("get");
  methods_[std::move(name)] = Method{std::move(signatures), std::move(handler), query};
}

NativeValue DesktopSdkSimulator::Call(std::string_view method, const NativeArgs& args) {
  const auto found = methods_.find(method);
  if (found == methods_.end()) throw NativeMethodError("no static method " + std::string(method));
  // A position with four ints gives "SIIII", which openYsAd takes; the same call without the last
  // int gives "SIII" and throws.
  const std::string signature = SignatureOf(args);
  const auto& signatures = found->second.signatures;
  if (std::find(signatures.begin(), signatures.end(), signature) == signatures.end()) {
    throw NativeMethodError(std::string(method) + " does not take the arguments (" + signature + ")");
  }
  // Rejected calls have thrown by now and leave no record. Recording before the handler puts the
  // call's line ahead of an answer given at once.
  Record(method, args, found->second.query);
  return found->second.handler(args);
}

NativeValue DesktopSdkSimulator::OpenAd(const std::string& position) {
  if (IsRewardedPosition(position)) AnswerVideo(position);
  return {};
}

void DesktopSdkSimulator::AnswerVideo(const std::string& position) {
  const bool ready = config_.IsReady(position);
  // The text is made when the ad opens, so its number follows the order of opening even if the
  // answer goes out later.
  const std::string text = VideoAnswerText(position, ready && config_.videoSucceeds);
  // Captures the shared log and the text, not this, so a delayed answer can still be sent after
  // the simulator is gone.
  auto answer = [log = log_, text] {
    nlohmann::ordered_json line;
    line["realtime"] = engine::Time::realtimeSinceStartup();
    line["answer"] = "VideoCallBack";
    line["object"] = "ADManager";
    line["text"] = text;
    log->Append(line);
    NativeMessageChannel::Send("ADManager", "VideoCallBack", text);
  };
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  // A position that is not ready fails without delay, and without a runtime there is nothing to
  // run the wait, so the answer is sent directly.
  if (ready && config_.videoSeconds > 0 && runtime) {
    runtime->StartRoutine(AnswerAfter(config_.videoSeconds, std::move(answer)));
  } else {
    answer();
  }
}

// Both parameters are taken by value because the coroutine outlives the AnswerVideo call that
// starts it.
engine::Routine DesktopSdkSimulator::AnswerAfter(double seconds, std::function<void()> answer) {
  co_await engine::Wait::SecondsRealtime(seconds);
  answer();
}

std::string DesktopSdkSimulator::VideoAnswerText(const std::string& position, bool watched) {
  // Counts unwatched answers too. The first watched "double_mfzs" gives
  // "double_mfzs#true#0.00#desktop-1#desktop#video".
  ++videosShown_;
  return position + "#" + (watched ? "true" : "false") + "#0.00#desktop-" + std::to_string(videosShown_) +
         "#desktop#video";
}

void DesktopSdkSimulator::Record(std::string_view method, const NativeArgs& args, bool query) {
  const double realtime = engine::Time::realtimeSinceStartup();
  calls_.push_back({std::string(method), args, realtime});
  // The oldest quarter goes in one pass, so trimming stays cheap.
  if (calls_.size() > kMaxRecordedCalls) {
    calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(kMaxRecordedCalls / 4));
  }
  // Questions change nothing on the device; the file keeps what the game made happen.
  if (query) return;
  const bool names = !args.empty() && std::holds_alternative<std::string>(args[0]);
  // Only methods with "Ad" in the name get a kind, so the level string of startLevel is not
  // mistaken for a position.
  const std::string kind = names && method.find("Ad") != std::string_view::npos ? KindOf(StringArg(args, 0)) : "";
  nlohmann::ordered_json line;
  line["realtime"] = realtime;
  line["call"] = method;
  line["args"] = nlohmann::ordered_json::array();
  for (const auto& arg : args) line["args"].push_back(ToJson(arg));
  if (!kind.empty()) line["kind"] = kind;
  log_->Append(line);
}

bool DesktopSdkSimulator::IsRewardedPosition(std::string_view position) {
  constexpr std::string_view kSuffix = "_mfzs";
  // The size test keeps the subtraction from wrapping below zero on short names; a bare "_mfzs" is
  // not rewarded, "double_mfzs" is.
  return position.size() > kSuffix.size() && position.substr(position.size() - kSuffix.size()) == kSuffix;
}

std::string DesktopSdkSimulator::KindOf(std::string_view position) {
  if (IsRewardedPosition(position)) return "rewarded";
  if (position == "banner") return "banner";
  if (std::find(kInterstitials.begin(), kInterstitials.end(), position) != kInterstitials.end()) return "interstitial";
  if (std::find(kNativeAds.begin(), kNativeAds.end(), position) != kNativeAds.end()) return "native";
  return "other";
}

// Counts queries as well, but only calls still held in memory; those trimmed by Record no longer
// count.
int DesktopSdkSimulator::CallCount(std::string_view method) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                        [method](const RecordedCall& call) { return call.method == method; }));
}

// Positions come in call order with repeats kept; calls whose first argument is not a string are
// passed over.
std::vector<std::string> DesktopSdkSimulator::PositionsOf(std::string_view method) const {
  std::vector<std::string> positions;
  for (const auto& call : calls_) {
    if (call.method == method && !call.args.empty() && std::holds_alternative<std::string>(call.args[0])) {
      positions.push_back(std::get<std::string>(call.args[0]));
    }
  }
  return positions;
}

std::string DesktopSdkSimulator::SignatureOf(const NativeArgs& args) {
  std::string signature;
  for (const auto& arg : args) {
    signature += std::visit(
        [](const auto& v) -> char {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::string>) return 'S';
          if constexpr (std::is_same_v<V, int>) return 'I';
          if constexpr (std::is_same_v<V, bool>) return 'Z';
          if constexpr (std::is_same_v<V, NativeMap>) return 'M';
          // Left for the empty value; no signature in the table contains V, so passing one makes
          // Call throw.
          return 'V';
        },
        arg);
  }
  return signature;
}

}  // namespace Nalvex
