#pragma once

#include <optional>
#include <string>

class PlayerEntity;

// The master-data environment the player record is on. An environment may also be none (the
// remote configuration gives no value), which the record's text column cannot hold: it is
// written as the empty text. The none chosen at this boot is remembered here, so a second
// choice in the same boot sees none again, while the empty text read back at the next boot
// counts as a text of its own.
class MasterEnvChoice {
 public:
  static std::optional<std::string> Stored(const PlayerEntity& record);
  static void Store(PlayerEntity& record, const std::optional<std::string>& env);
  // A boot reads the player record anew; what an earlier boot chose no longer applies.
  static void Forget();

 private:
  static inline bool noneChosen_ = false;
};
