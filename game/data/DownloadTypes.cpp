/*
 * Maps a type to its name; combined bits such as 3 come out as "3".
 */
#include "game/data/DownloadTypes.h"

std::string DownloadTypeName(DownloadTypes type) {
  switch (type) {
    case DownloadTypes::Version: return "Version";
    case DownloadTypes::Game: return "Game";
    case DownloadTypes::BroadCast: return "BroadCast";
  }
  return std::to_string(static_cast<int32_t>(type));
}
