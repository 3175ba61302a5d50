/*
 * Runs the master value check over the shipped master texts and over copies altered in memory.
 * Each altered case parses the shipped text afresh, changes it and compares the whole answer:
 * nullopt for a pass, otherwise one text naming the fault. A table is an array whose element 0
 * holds the column names and element 1 their types, so data row 1 sits at index 2, and the faults
 * count rows in the same way.
 */
#include "game/data/MasterValueCheck.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Application.h"

namespace {

using Node = MasterValueCheck::Node;

Node ShippedGameMaster(const char* name) {
  std::ifstream file(engine::Application::dataPath() / "BuildIn" / "Master" / (std::string(name) + ".json"));
  std::stringstream text;
  text << file.rdbuf();
  return Node::parse(text.str())["gameMaster"];
}

// Row `row` (from 1) of `table`, as the text holds it.
Node& Row(Node& master, const char* table, size_t row) { return master[table][row + 1]; }

}  // namespace

// The other tests start from these texts, so a fault already in a shipped master would surface
// there in place of the planted one.
TEST(MasterValueCheckTest, TheShippedMastersPass) {
  EXPECT_EQ(MasterValueCheck::Check(DownloadTypes::Version, ShippedGameMaster("version")), std::nullopt);
  EXPECT_EQ(MasterValueCheck::Check(DownloadTypes::Game, ShippedGameMaster("game")), std::nullopt);
}

TEST(MasterValueCheckTest, AValueTheGameCannotComputeWithIsNamedByTableRowAndValue) {
  // `spoil` edits the parsed master in place; `fault` is the complete expected answer, with the
  // value printed as JSON: a text keeps its quotes and 1e30 appears as 1e+30.
  struct Case {
    const char* what;
    std::function<void(Node&)> spoil;
    const char* fault;
  };
  const Case cases[] = {
      {"negative price", [](Node& m) { Row(m, "skin", 3)["coin"] = -500; },
       "table skin, row 3, coin = -500 is below 0"},
      {"huge price", [](Node& m) { Row(m, "skin", 2)["coin"] = 10000000000LL; },
       "table skin, row 2, coin = 10000000000 is above 2147483647"},
      {"price as a word", [](Node& m) { Row(m, "skin", 1)["coin"] = "lots"; },
       "table skin, row 1, coin = \"lots\" is not a number"},
      {"fractional count", [](Node& m) { Row(m, "box_coin", 4)["coin"] = 2.5; },
       "table box_coin, row 4, coin = 2.5 is not a whole number"},
      {"reward as an object", [](Node& m) { Row(m, "stage_order", 1)["coin"] = Node::object(); },
       "table stage_order, row 1, coin = {} is not a number"},
      {"zero clear time", [](Node& m) { Row(m, "stage", 5)["gold_clear_time"] = 0; },
       "table stage, row 5, gold_clear_time = 0 is not above 0"},
      {"rate above one", [](Node& m) { Row(m, "npc", 2)["get_item_rate"] = 3; },
       "table npc, row 2, get_item_rate = 3 is above 1"},
      {"zero time parameter", [](Node& m) { Row(m, "parameter", 79)["number"] = 0; },
       "table parameter, row 79, number = 0 is not above 0"},
      {"huge parameter", [](Node& m) { Row(m, "parameter", 3)["number"] = 1e30; },
       "table parameter, row 3, number = 1e+30 is above 16777216"},
      {"negative parameter", [](Node& m) { Row(m, "parameter", 22)["number"] = -1; },
       "table parameter, row 22, number = -1 is below 0"},
      {"endless item shower", [](Node& m) { Row(m, "roulette", 2)["count"] = 2000000000; },
       "table roulette, row 2, count = 2000000000 is above 1000"},
      {"flag as a word", [](Node& m) { Row(m, "stage_order", 2)["is_show_ads"] = "maybe"; },
       "table stage_order, row 2, is_show_ads = \"maybe\" is not a flag"},
      {"empty stage table",
       [](Node& m) {
         // Both header rows stay, so the table is present but has no data. The next case keeps the
         // names row alone and must get the same kind of answer.
         m["stage"] = Node::array({m["stage"][0], m["stage"][1]});
       },
       "table stage has no rows"},
      {"empty stage order table", [](Node& m) { m["stage_order"] = Node::array({m["stage_order"][0]}); },
       "table stage_order has no rows"},
      {"no price column", [](Node& m) { m["skin"][0]["coin"] = "price"; }, "table skin has no column coin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Parsed anew for each case, since the check answers with one fault and a leftover from an
    // earlier case could hide the one under test.
    Node master = ShippedGameMaster("game");
    c.spoil(master);
    EXPECT_EQ(MasterValueCheck::Check(DownloadTypes::Game, master), std::optional<std::string>(c.fault));
  }
  Node version = ShippedGameMaster("version");
  version["version_info"] = Node::array({version["version_info"][0], version["version_info"][1]});
  EXPECT_EQ(MasterValueCheck::Check(DownloadTypes::Version, version), "table version_info has no rows");
}

// All the edits go into one master, so a single refused value fails the test. Limits depend on the
// row as well as the column: parameter row 56 may be -30, while -1 in row 22 is refused above.
TEST(MasterValueCheckTest, SignedValuesAndLeftOutTablesPassWhereTheGameMeansThem) {
  Node master = ShippedGameMaster("game");
  Row(master, "roulette", 1)["count"] = -20;     // a roulette cell that takes items away
  Row(master, "parameter", 56)["number"] = -30;  // a camera offset behind the character
  Row(master, "skin", 1)["coin"] = "250";        // a number written as text is read as one
  master.erase("stage_order");                   // a table the text leaves out keeps the rows it has
  EXPECT_EQ(MasterValueCheck::Check(DownloadTypes::Game, master), std::nullopt);
}
