/*
 * Checks how languages are discovered, chosen and switched, and how translated texts follow. The
 * fixture compiles two small catalogues with msgfmt into a temporary folder and points Language at
 * it, so the tests need that tool on the path. The chosen language, the catalogue folder and the
 * locale variables belong to the whole process, so they are put back after each test.
 */
#include "engine/text/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Application.h"
#include "engine/text/Tr.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "tests/engine/text/CompiledCatalogue.h"

using engine::Language;

namespace {

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CompileCatalogue(dir.path(), "zh_CN", R"(msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=1; plural=0;\n"

msgctxt "language"
msgid "name"
msgstr "简体中文"

msgid "Start"
msgstr "开始"

msgid "Stage {0}"
msgstr "关卡 {0}"

msgid "{0} more needed"
msgid_plural "{0} more needed"
msgstr[0] "还差 {0} 个"
)");
    // The English catalogue holds only its own name. Other texts asked for in English have no
    // entry here and come out as the source text.
    CompileCatalogue(dir.path(), "en", R"(msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n"

msgctxt "language"
msgid "name"
msgstr "English"
)");
    Language::SetCatalogueFolder(dir.path());
  }
  // Runs before the temporary folder is destroyed, so Language has let go of that path by then.
  void TearDown() override {
    Language::SetCatalogueFolder({});
    Language::Use(Language::Fallback);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
  }
  TempDir dir;
};

}  // namespace

TEST_F(LanguageTest, CataloguesFoundInTheFolderAreTheLanguagesOnOffer) {
  EXPECT_EQ(Language::Available(), (std::vector<std::string>{"en", "zh_CN"}));
  EXPECT_EQ(Language::NativeName("zh_CN"), "简体中文");
  EXPECT_EQ(Language::NativeName("en"), "English");
  EXPECT_EQ(Language::Resolve("zh"), "zh_CN");
  // No zh_TW catalogue exists, so the region and the encoding are set aside and another catalogue
  // of the same language serves. Without any, as for fr, the result is empty.
  EXPECT_EQ(Language::Resolve("zh_TW.UTF-8"), "zh_CN");
  EXPECT_EQ(Language::Resolve("en_GB.UTF-8"), "en");
  EXPECT_EQ(Language::Resolve("fr"), "");
}

TEST_F(LanguageTest, TheSystemLocaleNamesTheFirstLanguage) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  // LC_ALL goes before LC_MESSAGES, and that before LANG. The first one set decides alone: with
  // LC_ALL at de_DE the result is the fallback en, although both others name zh_CN.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "en"},
      {nullptr, nullptr, "C", "en"},
      {nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
      {nullptr, nullptr, "zh_SG", "zh_CN"},
      {nullptr, "zh_TW.UTF-8", "en_US.UTF-8", "zh_CN"},
      {"de_DE.UTF-8", "zh_CN", "zh_CN", "en"},
      {nullptr, nullptr, "fr_FR.UTF-8", "en"},
  };
  for (const Case& c : cases) {
    // Clears what the previous row or the machine's own environment has set, so that each row
    // stands alone.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    if (c.lcAll) setenv("LC_ALL", c.lcAll, 1);
    if (c.lcMessages) setenv("LC_MESSAGES", c.lcMessages, 1);
    if (c.lang) setenv("LANG", c.lang, 1);
    EXPECT_EQ(Language::FromSystemLocale(), c.expected) << (c.lang ? c.lang : "-");
  }
}

TEST_F(LanguageTest, ALabelShowsTheNewLanguageAfterASwitch) {
  engine::Text label;
  // The label receives the source text with its argument, not a finished string, so text() can
  // give a new translation after each switch without another SetText.
  label.SetText(engine::TrText("Stage {0}").Arg(12));
  EXPECT_EQ(label.text(), "Stage 12");
  ASSERT_TRUE(Language::Use("zh_CN"));
  EXPECT_EQ(label.text(), "关卡 12");
  EXPECT_EQ(engine::Tr("Start"), "开始");
  EXPECT_EQ(engine::TrN("{0} more needed", "{0} more needed", 3), "还差 3 个");
  ASSERT_TRUE(Language::Use("en"));
  EXPECT_EQ(label.text(), "Stage 12");
  EXPECT_EQ(engine::TrN("{0} more needed", "{0} more needed", 1), "1 more needed");
  // A plain text stays as it was set.
  label.SetText(std::string("阿强"));
  Language::Use("zh_CN");
  EXPECT_EQ(label.text(), "阿强");
}

TEST_F(LanguageTest, ALanguageWithoutACatalogueReadsTheSourceTextsAndSaysSoOnce) {
  LogCapture log;
  EXPECT_FALSE(Language::Use("fr"));
  EXPECT_FALSE(Language::Use("fr"));
  EXPECT_EQ(engine::Tr("Start"), "Start");
  EXPECT_EQ(log.Count("The catalogue of language fr"), 1);
}

TEST(FormatTextTest, PlaceholdersAreFilledInOrderAndOthersKept) {
  EXPECT_EQ(engine::FormatText("{1} / {0}", {"a", "b"}), "b / a");
  // {5} has no argument and {x} is not a number, so both stay in the text as written.
  EXPECT_EQ(engine::FormatText("{0}$ 继续 {5} {x}", {"50"}), "50$ 继续 {5} {x}");
}

TEST(LanguageFolderTest, TheCataloguesBesideTheInstalledAssetsComeFirst) {
  TempDir assets;
  CompileCatalogue(assets.path() / "locale", "xx",
                   "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n");
  // Works without the fixture, so no catalogue folder has been set explicitly and the one beside
  // the data path is used.
  engine::Application::SetDataPath(assets.path());
  EXPECT_EQ(Language::CatalogueFolder(), assets.path() / "locale");
  EXPECT_EQ(Language::Available(), std::vector<std::string>{"xx"});
  // Assets without catalogues (a build-tree run): the build's own folder.
  TempDir bare;
  engine::Application::SetDataPath(bare.path());
  EXPECT_NE(Language::CatalogueFolder(), bare.path() / "locale");
  // The data path is process-wide and would otherwise still name this test's temporary folder in
  // later tests.
  engine::Application::SetDataPath({});
}
