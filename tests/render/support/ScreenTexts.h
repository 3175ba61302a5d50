#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/render/UiPaintList.h"
#include "engine/text/Language.h"
#include "engine/ui/Ui.h"
#include "render/UiPainter.h"

// What a drawn screen says: every text inside its box (shrunk or wrapped as laid out), and every
// text in the language of the run, Chinese (the suites run again with LANG=zh_CN) or English.
// Names are names in any language: the game's, and each language's own on its settings button.
inline void ExpectTextsFitAndReadInTheLanguage(const engine::UiPaintList& painted) {
  for (const std::string& text : render::UiPainter::TextsOutsideTheirBoxes()) {
    ADD_FAILURE() << "text outside its box: \"" << text << "\"";
  }
  static const std::set<std::string> kNames = {"Plimbo Yard", "English", "简体中文"};
  static const std::regex kEnglishWord("[A-Za-z]{2,}");
  static const std::regex kChinese("[\xE4-\xE9][\x80-\xBF][\x80-\xBF]");
  const bool chinese = engine::Language::Current().rfind("zh", 0) == 0;
  for (const engine::UiPaintCommand& command : painted.commands()) {
    const auto* text = std::get_if<engine::UiPaintText>(&command);
    if (text == nullptr || kNames.count(text->text) > 0) continue;
    if (chinese) {
      EXPECT_FALSE(std::regex_search(text->text, kEnglishWord)) << "English in Chinese: \"" << text->text << "\"";
    } else {
      EXPECT_FALSE(std::regex_search(text->text, kChinese)) << "Chinese in English: \"" << text->text << "\"";
    }
  }
}

// The same for what the UI paints now (after a window driver's run).
inline void ExpectTextsFitAndReadInTheLanguage() {
  engine::UiPaintList painted;
  engine::Ui::PaintAll(painted);
  ExpectTextsFitAndReadInTheLanguage(painted);
}
