/*
 * Mirrors the in-memory notifications of the base class in a JSON file. The constructor loads the
 * file and hands its contents to Restore; from then on the base calls Changed after each change,
 * and the whole document is written again from Channels and Notifications. The ToJson functions
 * and their counterparts ChannelFrom and NotificationFrom must agree on the key names, since a
 * missing key makes the load give up the whole file.
 */
#include "game/services/platform/JsonFileLocalNotifications.h"

#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Log.h"

namespace {

using nlohmann::ordered_json;

// For human readers only: loading takes the time from fireTimeUnix. 1714557600 becomes
// "2024-05-01T10:00:00Z".
std::string UtcText(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

ordered_json ToJson(const NotificationChannel& channel) {
  return {{"id", channel.id},
          {"name", channel.name},
          {"description", channel.description},
          {"importance", channel.importance}};
}

ordered_json ToJson(const ScheduledNotification& scheduled) {
  const auto& n = scheduled.notification;
  return {{"id", scheduled.id},
          {"channel", scheduled.channelId},
          {"title", n.title},
          {"text", n.text},
          {"smallIcon", n.smallIcon},
          {"number", n.number},
          {"fireTime", UtcText(n.fireTime)},
          {"fireTimeUnix", std::chrono::duration_cast<std::chrono::seconds>(n.fireTime.time_since_epoch()).count()}};
}

// Throws a JSON exception when the key is absent and std::out_of_range when the value does not
// fit; Load catches both.
template <class Int>
Int IntegerAt(const ordered_json& j, const char* name) {
  const auto number = engine::JsonLimits::Integer<Int>(j.at(name));
  if (!number) throw std::out_of_range(std::string("\"") + name + "\" is not a whole number in range");
  return *number;
}

NotificationChannel ChannelFrom(const ordered_json& j) {
  return {j.at("id").get<std::string>(), j.at("name").get<std::string>(), j.at("description").get<std::string>(),
          IntegerAt<int>(j, "importance")};
}

ScheduledNotification NotificationFrom(const ordered_json& j) {
  LocalNotification n{
      j.at("title").get<std::string>(), j.at("text").get<std::string>(), j.at("smallIcon").get<std::string>(),
      std::chrono::system_clock::time_point(std::chrono::seconds(IntegerAt<int64_t>(j, "fireTimeUnix"))),
      IntegerAt<int>(j, "number")};
  return {IntegerAt<int>(j, "id"), j.at("channel").get<std::string>(), std::move(n)};
}

}  // namespace

JsonFileLocalNotifications::JsonFileLocalNotifications(std::filesystem::path path, Clock clock)
    : MemoryLocalNotifications(std::move(clock)),
      path_(path.empty() ? engine::Application::persistentDataPath() / kDefaultFileName : std::move(path)) {
  Load();
}

void JsonFileLocalNotifications::Load() {
  const auto text = engine::AtomicFile::Read(path_);
  // With nothing to read, the schedule starts empty and no file is set aside.
  if (!text) return;
  std::string error;
  const auto document = engine::JsonLimits::Parse<ordered_json>(*text, &error);
  if (!document) {
    SetAside(error);
    return;
  }
  try {
    // Both lists are built in full before Restore, so a bad entry near the end of the file leaves
    // nothing half loaded.
    std::vector<NotificationChannel> channels;
    for (const auto& c : document->at("channels")) channels.push_back(ChannelFrom(c));
    std::vector<ScheduledNotification> notifications;
    for (const auto& n : document->at("notifications")) notifications.push_back(NotificationFrom(n));
    Restore(std::move(channels), std::move(notifications));
  } catch (const nlohmann::json::exception& e) {
    SetAside(e.what());
  } catch (const std::out_of_range& e) {
    SetAside(e.what());
  }
}

void JsonFileLocalNotifications::SetAside(const std::string& reason) {
  // The error_code overload keeps a failed rename from throwing out of the constructor. A .corrupt
  // file from an earlier time is replaced.
  std::error_code ignored;
  std::filesystem::rename(path_, path_.string() + ".corrupt", ignored);
  engine::Log::Warning("Local notifications file " + path_.string() + " is unreadable (" + reason +
                       "); kept aside as .corrupt, starting empty");
}

void JsonFileLocalNotifications::Changed() {
  ordered_json document;
  // Both arrays are created even when they stay empty, because Load asks for both keys with at()
  // and would set aside a file that lacks one.
  document["channels"] = ordered_json::array();
  for (const auto& channel : Channels()) document["channels"].push_back(ToJson(channel));
  document["notifications"] = ordered_json::array();
  for (const auto& scheduled : Notifications()) document["notifications"].push_back(ToJson(scheduled));
  // A failed write is only logged; the lists in memory stay as they are, and the next change
  // writes them whole.
  if (const auto error = engine::AtomicFile::Write(path_, document.dump(2))) {
    engine::Log::Error("cannot write " + path_.string() + ": " + *error);
  }
}
