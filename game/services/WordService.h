#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// The display texts of the game (mostly colour codes and mail texts) by keyword, read from the
// cached word master when the service is made.
// Owned by the game manager; reached through Service::Word() at the point of use.
class WordService {
 public:
  WordService();

  // Reads the cached word list again. Keywords are meant to be unique; of two rows with the
  // same keyword the first is kept and the second is reported.
  void CacheMasterData();
  // The text of `Key`, or "key :<Key> is none!" with an error in the log.
  std::string GetWord(std::string_view Key) const;

  std::unordered_map<std::string, std::string> WordDict;
};
