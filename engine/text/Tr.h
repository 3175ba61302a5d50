#pragma once

// The lookup of every text the player reads. Write the text in English in the code, through one
// of these; `scripts/update-po` extracts them into po/ for the translators, and the catalogue
// of the player's language gives it back translated (the English text itself where there is no
// translation yet). Log messages are not texts for the player: never route them through here.
//
//   label->SetText(engine::TrText("Start"));                      // follows a language switch
//   label->SetText(engine::TrText("Stage {0}").Arg(stageNum));
//   label->SetText(engine::TrTextN("{0} more needed", "{0} more needed", missing));  // {0}: the count
//   const std::string title(engine::Tr("Settings"));              // once, in today's language
//   static constexpr const char* kCaption = engine::TrNoop("Play on");   // a table of texts;
//   ... engine::TrText(kCaption) ...                                     // looked up where shown
//
// A text a label shows should be a LocalText (TrText, TrTextN) so that a language switch
// redraws it; Tr and TrN give today's words for texts made anew whenever they are shown.
// Short texts that could mean two things can take a context, as gettext's msgctxt:
// TrContext("button", "Close"). A translator's note goes in a comment starting "TRANSLATORS:"
// on the line before.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Language.h"
#include "engine/text/LocalText.h"

namespace engine {

// Marks a text for extraction where it is not looked up (constant tables); returns it unchanged.
constexpr const char* TrNoop(const char* id) { return id; }

// The same for a text with a context.
constexpr const char* TrContextNoop(const char* /*context*/, const char* id) { return id; }

// Today's translation; the view stays valid until the next language switch.
inline std::string_view Tr(std::string_view id) { return Language::Text(id); }
inline std::string_view TrContext(std::string_view context, std::string_view id) {
  return Language::Text(context, id, id);
}
// Today's plural form for n, "{0}" filled with n.
inline std::string TrN(std::string_view singular, std::string_view plural, std::uint64_t n) {
  return TrTextN(singular, plural, n).Resolve();
}

}  // namespace engine
