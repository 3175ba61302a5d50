#pragma once

#include <filesystem>
#include <string>

#include "game/services/platform/MemoryLocalNotifications.h"

// The desktop's local notifications: channels and notifications live in one JSON file of the
// persistent-data folder ("notifications.json" unless told otherwise), rewritten atomically after
// each change and read back at start, so another tool can see what the game scheduled:
//   {"channels": [{"id", "name", "description", "importance"}],
//    "notifications": [{"id", "channel", "title", "text", "smallIcon", "number",
//                       "fireTime": "2024-05-01T10:00:00Z", "fireTimeUnix": 1714557600}]}
// An unreadable file is kept aside as "<name>.corrupt" and the schedule starts empty.
class JsonFileLocalNotifications : public MemoryLocalNotifications {
 public:
  static constexpr const char* kDefaultFileName = "notifications.json";

  explicit JsonFileLocalNotifications(std::filesystem::path path = {}, Clock clock = nullptr);
  const std::filesystem::path& path() const { return path_; }

 protected:
  void Changed() override;

 private:
  void Load();
  // Renames an unreadable file to "<name>.corrupt" so the next start begins afresh.
  void SetAside(const std::string& reason);

  std::filesystem::path path_;
};
