// A compiled message catalogue and its plural rule, from any bytes: refused or read, never a
// crash, and a plural form always within the rule's count.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/text/MessageCatalogue.h"
#include "engine/text/PluralRule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto catalogue = engine::MessageCatalogue::Parse(bytes)) {
    catalogue->Find("", "Start");
    catalogue->FindPlural("", "Get {0} more key", 3);
    catalogue->ForEachText([](const std::string&) {});
  }
  if (const auto rule = engine::PluralRule::Parse(bytes)) {
    for (std::uint64_t n : {0ull, 1ull, 2ull, 11ull, 101ull, ~0ull}) {
      const int form = rule->FormFor(n);
      if (form < 0 || form >= rule->count()) __builtin_trap();
    }
  }
  return 0;
}
