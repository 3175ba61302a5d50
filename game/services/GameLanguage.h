#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which language the game speaks. The player's record keeps the choice; the system locale
// decides only at the very first start (Chinese for zh*, English otherwise); `--lang`
// (PLIMBO_LANG) overrides both for one run without changing what is kept. The preference
// store holds a copy, so the screens shown before the record can be read (loading, a database
// that cannot be opened) already speak the player's language.
class GameLanguage {
 public:
  static constexpr const char* kPrefsKey = "language";

  // At process start: the run's override ("zh", "en"; empty for none), then the kept choice,
  // then the system locale. An override no catalogue matches is refused with a message.
  static bool Start(std::string_view runOverride, std::string* whyNot = nullptr);
  // Once the player record is read: a first start keeps the language it found; a kept choice
  // is put into effect unless the run overrides it.
  static void ApplyPlayerRecord();
  // The settings' choice: at once, kept in the record (and the preference store).
  static void Choose(const std::string& code);
  // The languages on offer, by code, and the name each gives itself.
  static std::vector<std::string> Offered();
  // Forgets the run's override (tests).
  static void Reset();

 private:
  static std::string& RunOverride();
};
