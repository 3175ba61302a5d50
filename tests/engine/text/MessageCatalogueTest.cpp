/*
 * Checks the reading of compiled message catalogues: lookup by context, id and plural form, and
 * the refusal of damaged or absent files. Lookups return a pointer that is null when there is no
 * translation, and loading reports its reason through whyNot.
 */
#include "engine/text/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/TempDir.h"
#include "tests/engine/text/CompiledCatalogue.h"

using engine::MessageCatalogue;

TEST(MessageCatalogueTest, FindsTextsByIdContextAndPluralForm) {
  TempDir dir;
  const std::string mo = CompileCatalogue(dir.path(), "xx", R"(msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "Start"
msgstr "开始"

msgctxt "word.text"
msgid "cs_mail_subject"
msgstr "Feedback"

msgid "{0} key"
msgid_plural "{0} keys"
msgstr[0] "{0} clé"
msgstr[1] "{0} clés"

msgid "Untranslated"
msgstr ""
)");
  std::string whyNot;
  const auto catalogue = MessageCatalogue::Load(mo, &whyNot);
  ASSERT_TRUE(catalogue) << whyNot;
  EXPECT_EQ(*catalogue->Find("", "Start"), "开始");
  EXPECT_EQ(*catalogue->Find("word.text", "cs_mail_subject"), "Feedback");
  // The id exists only under the context "word.text", so asking without a context must not find
  // it.
  EXPECT_EQ(catalogue->Find("", "cs_mail_subject"), nullptr);
  EXPECT_EQ(catalogue->Find("", "Missing"), nullptr);
  // msgfmt leaves out entries with an empty translation, so this looks the same as a missing id.
  EXPECT_EQ(catalogue->Find("", "Untranslated"), nullptr);
  EXPECT_EQ(*catalogue->FindPlural("", "{0} key", 1), "{0} clé");
  EXPECT_EQ(*catalogue->FindPlural("", "{0} key", 3), "{0} clés");
}

TEST(MessageCatalogueTest, DamagedFilesAreRefusedWithAReason) {
  std::string whyNot;
  EXPECT_FALSE(MessageCatalogue::Parse("", &whyNot));
  EXPECT_EQ(whyNot, "not a compiled message catalogue");
  // The right magic, then a table that points far past the end.
  std::string bytes("\xde\x12\x04\x95\0\0\0\0\x01\0\0\0\x1c\0\0\0\x24\0\0\0", 20);
  bytes += std::string("\x05\0\0\0\xff\xff\0\0\x05\0\0\0\xff\xff\0\0", 16);
  EXPECT_FALSE(MessageCatalogue::Parse(bytes, &whyNot));
  EXPECT_NE(whyNot.find("past the end"), std::string::npos);
  EXPECT_FALSE(MessageCatalogue::Load("/nonexistent/x.mo", &whyNot));
}
