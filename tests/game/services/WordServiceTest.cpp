/*
 * Tests keyword lookup over the master word rows: a found text, a missing keyword and a repeated
 * one. The fixture creates the data manager component, each test adds its rows before it
 * constructs a WordService, and the captured log shows what was reported.
 */
#include "game/services/WordService.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/GD.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/WordEntity.h"
#include "tests/support/LogCapture.h"

namespace {

class WordServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::GameObject::Create("ZorvDataManager")->AddComponent<ZorvDataManager>(); }
  // Ids count up from 1 with the size of the list. A repeated keyword is not refused here, which
  // the duplicate test relies on.
  static void AddRow(const char* keyword, const char* text) {
    WordEntity row;
    row.Id = static_cast<int32_t>(GD::M()->WordList.size()) + 1;
    row.Keyword = keyword;
    row.Text = text;
    GD::M()->WordList.push_back(row);
  }

  LogCapture log;
  // The runtime is a member, so it exists before SetUp creates the game object.
  engine::Runtime runtime;
};

}  // namespace

TEST_F(WordServiceTest, AKnownKeywordGivesItsText) {
  AddRow("rank_gold", "#FFC934");
  const WordService words;
  EXPECT_EQ(words.GetWord("rank_gold"), "#FFC934");
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

// The caller gets a visible text that names the keyword, not an empty string or an exception.
TEST_F(WordServiceTest, AMissingKeywordGivesThePlaceholderAndLogs) {
  const WordService words;
  EXPECT_EQ(words.GetWord("rank_gold"), "key :rank_gold is none!");
  EXPECT_TRUE(log.Contains("[Master] no word rank_gold"));
}

TEST_F(WordServiceTest, OfTwoRowsWithOneKeywordTheFirstIsKeptAndTheSecondReported) {
  AddRow("rank_gold", "#FFC934");
  AddRow("rank_gold", "#000000");
  const WordService words;
  EXPECT_EQ(words.GetWord("rank_gold"), "#FFC934");
  EXPECT_TRUE(log.Contains("rank_gold"));
  // One error for two rows: only the second row is reported, not the one that is kept.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
}
