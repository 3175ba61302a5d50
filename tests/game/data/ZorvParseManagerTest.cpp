/*
 * Feeds master texts to the parser and reads the resulting tables back from a test database. A
 * text passes through two gates: as a whole it must be a readable master, or the import returns
 * false and no completion is reported; then each table is judged by itself, and a bad one is
 * logged and keeps its rows while the others are imported. The parser writes through a reader it
 * is handed by pointer, and the fixture looks at the rows through a separate one. Further tests
 * pin down how a single JSON cell becomes text.
 */
#include "game/data/ZorvParseManager.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "game/data/BaseDAO.h"
#include "support/DeepJson.h"
#include "support/LogCapture.h"

namespace {

// Each table is an array whose first element names the columns, whose second gives their SQL
// attributes, and whose remaining elements are rows. Here `parameter` has two rows and
// `stage_order` one.
constexpr const char* kParameterMaster = R"({"gameMaster": {
  "parameter": [
    {"id": "id", "keyword": "keyword", "number": "number"},
    {"id": "INTEGER PRIMARY KEY NOT NULL", "keyword": "TEXT NOT NULL", "number": "REAL NOT NULL"},
    {"id": 1, "keyword": "move_speed", "number": 3},
    {"id": 2, "keyword": "swim_speed", "number": 1.25}
  ],
  "stage_order": [
    {"id": "id", "is_show_ads": "is_show_ads"},
    {"id": "INTEGER PRIMARY KEY NOT NULL", "is_show_ads": "INTEGER NOT NULL"},
    {"id": 1, "is_show_ads": true}
  ]
}})";

// The member order matters: the folder must exist before the database is opened in it, and the
// reader needs that database. Destruction runs the other way, so the reader outlives the parser
// that points to it.
class ZorvParseManagerTest : public ::testing::Test {
 protected:
  TempDir folder_;
  std::shared_ptr<EncryptedDatabase> database_ = OpenTestDatabase(FileIn(folder_, "tmp.png"));
  BaseDAO reader_{database_};
  ZorvParseManager parser_;
  LogCapture log_;
  std::vector<DownloadTypes> completed_;

  ZorvParseManagerTest() { parser_.SetReader(&reader_); }

  // The callback records the type of each completed import, so `completed_` tells a refused text
  // from one that went through with bad tables in it.
  bool Import(const std::string& text, DownloadTypes type = DownloadTypes::Game) {
    return parser_.StartParseData(type, text, [this](DownloadTypes done) { completed_.push_back(done); });
  }

  // Uses a BaseDAO of its own so that looking at a table does not change the table name set on the
  // parser's reader.
  DataTable Rows(const std::string& table) {
    BaseDAO dao(database_);
    dao.SetTableName(table);
    return dao.GetAllData();
  }

  // A parameter master whose table is replaced by `parameterArray`.
  static std::string ParameterMaster(const std::string& parameterArray) {
    return R"({"gameMaster": {"parameter": )" + parameterArray + "}}";
  }
};

// The two leading elements without the array brackets: callers add the brackets and, for rows, a
// comma after it.
constexpr const char* kHeader =
    R"({"id": "id", "keyword": "keyword", "number": "number"},
       {"id": "INTEGER PRIMARY KEY NOT NULL", "keyword": "TEXT NOT NULL", "number": "REAL NOT NULL"})";

}  // namespace

TEST_F(ZorvParseManagerTest, ImportsEveryTableWithItsCellsAsTheColumnsTakeThem) {
  ASSERT_TRUE(Import(kParameterMaster));
  EXPECT_EQ(completed_, std::vector<DownloadTypes>{DownloadTypes::Game});
  const DataTable parameters = Rows("parameter");
  ASSERT_EQ(parameters.RowCount(), 2u);
  // The cell is the whole number 3 in the JSON; the REAL column makes it come back as a double. In
  // the same way `true` comes back as 1 from an INTEGER column.
  EXPECT_EQ(std::get<double>(parameters[0]["number"]), 3.0);
  EXPECT_EQ(std::get<double>(parameters[1]["number"]), 1.25);
  EXPECT_EQ(std::get<std::string>(parameters[1]["keyword"]), "swim_speed");
  EXPECT_EQ(std::get<int32_t>(Rows("stage_order")[0]["is_show_ads"]), 1);

  // A second text (as the version master after the game master) leaves the first one's tables.
  ASSERT_TRUE(Import(R"({"gameMaster": {"version_info": [{"id": "id"}, {"id": "INTEGER PRIMARY KEY NOT NULL"},
                         {"id": 1}]}})",
                     DownloadTypes::Version));
  EXPECT_EQ(Rows("parameter").RowCount(), 2u);
  EXPECT_EQ(Rows("version_info").RowCount(), 1u);
}

TEST_F(ZorvParseManagerTest, EmptyArraysKeepTheTableAndTwoElementsEmptyIt) {
  ASSERT_TRUE(Import(kParameterMaster));
  // An empty array has no column names to build from, so both rows stay. With just the two leading
  // elements the table is rebuilt with three columns and no rows.
  ASSERT_TRUE(Import(ParameterMaster("[]")));
  EXPECT_EQ(Rows("parameter").RowCount(), 2u);
  ASSERT_TRUE(Import(ParameterMaster(std::string("[") + kHeader + "]")));
  const DataTable rows = Rows("parameter");
  EXPECT_EQ(rows.RowCount(), 0u);
  EXPECT_EQ(rows.Columns().size(), 3u);
}

// Every bad table is named in the log and keeps its previous rows; the rest of the text imports.
TEST_F(ZorvParseManagerTest, BadTablesKeepTheirPreviousRows) {
  struct Case {
    const char* name;
    std::string parameterArray;
    const char* logged;
  };
  const std::string header = kHeader;
  // Rows and columns in the messages count from 1 and leave out the two leading elements: "fast"
  // is in the first data row, third column.
  const std::vector<Case> cases = {
      {"null cell", "[" + header + R"(, {"id": 3, "keyword": "a", "number": null}])", "a cell is null"},
      {"object cell", "[" + header + R"(, {"id": 3, "keyword": {"x": 1}, "number": 1}])", "a cell is an object"},
      {"extra member", "[" + header + R"(, {"id": 3, "keyword": "a", "number": 1, "more": 2}])", "4 cells for 3"},
      {"word in a REAL column", "[" + header + R"(, {"id": 3, "keyword": "a", "number": "fast"}])",
       "row 1: the value 'fast' does not fit column 3 (REAL NOT NULL)"},
      {"fraction in an INTEGER column", "[" + header + R"(, {"id": 3.5, "keyword": "a", "number": 1}])",
       "row 1: the value '3.5' does not fit column 1 (INTEGER PRIMARY KEY NOT NULL)"},
      {"quoted attribute", R"([{"id": "id"}, {"id": "INTEGER DEFAULT '1'"}])", "not a plain SQLite type"},
      {"statement in an attribute", R"([{"id": "id"}, {"id": "INTEGER); DROP TABLE stage_order; --"}])",
       "not a plain SQLite type"},
      {"quoted column name", R"([{"id": "id\" TEXT, x"}, {"id": "INTEGER"}])", "not a plain identifier"},
      {"no attribute row", R"([{"id": "id"}])", "has no column attributes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the two good rows back before each case, so the count of 2 below does not depend on the
    // case before.
    ASSERT_TRUE(Import(kParameterMaster));
    log_.Clear();
    const std::string text = R"({"gameMaster": {"parameter": )" + c.parameterArray +
                             R"(, "npc_name": [{"id": "id", "name": "name"},
                                 {"id": "INTEGER PRIMARY KEY NOT NULL", "name": "TEXT NOT NULL"},
                                 {"id": 1, "name": "Bo"}]}})";
    // True although `parameter` is refused, because the result speaks for the text and not for
    // each table. `npc_name` comes after the bad table and shows that the import goes on.
    ASSERT_TRUE(Import(text));
    EXPECT_EQ(Rows("parameter").RowCount(), 2u);
    EXPECT_EQ(Rows("npc_name").RowCount(), 1u);
    EXPECT_EQ(log_.Count("master table parameter was not imported"), 1);
    EXPECT_TRUE(log_.Contains(c.logged));
  }
}

TEST_F(ZorvParseManagerTest, NamesThatAreNotPlainOrPlayerTablesAreRefused) {
  reader_.SetTableName("player_info");
  // The values are given by column, so this is one row with id 1 and coin 500.
  ASSERT_EQ(
      reader_.RebuildTable({"INTEGER PRIMARY KEY NOT NULL", "INTEGER NOT NULL"}, {"id", "coin"}, {{"1"}, {"500"}}), 0);
  // SQLite compares table names without regard to case, so "Player_Info" would reach the player's
  // own table; sqlite_master is the name of its schema table.
  for (const char* table : {"Player_Info", "x; DROP TABLE player_info", "sqlite_master"}) {
    SCOPED_TRACE(table);
    log_.Clear();
    const std::string text =
        std::string(R"({"gameMaster": {")") + table + R"(": [{"id": "id"}, {"id": "INTEGER PRIMARY KEY NOT NULL"}]}})";
    ASSERT_TRUE(Import(text));
    EXPECT_TRUE(log_.Contains("was not imported"));
  }
  EXPECT_EQ(std::get<int32_t>(Rows("player_info")[0]["coin"]), 500);
}

TEST_F(ZorvParseManagerTest, TextsThatAreNotMastersImportNothing) {
  // In turn: no JSON at all, an object without `gameMaster`, a `gameMaster` that is no object, and
  // a top level that is no object. Each is logged as exactly one error.
  for (const char* text : {"not json", R"({"master": {}})", R"({"gameMaster": []})", "[1, 2]"}) {
    SCOPED_TRACE(text);
    log_.Clear();
    EXPECT_FALSE(Import(text));
    EXPECT_EQ(log_.CountLevel(engine::LogLevel::Error), 1);
  }
  EXPECT_TRUE(completed_.empty());
}

TEST(ZorvParseManager, CellTexts) {
  using Node = ZorvParseManager::Node;
  EXPECT_EQ(ZorvParseManager::CellText(Node("a b")), "a b");
  EXPECT_EQ(ZorvParseManager::CellText(Node(-3)), "-3");
  // The largest unsigned 64-bit value; going through a signed integer or a double would change its
  // digits.
  EXPECT_EQ(ZorvParseManager::CellText(Node(18446744073709551615ull)), "18446744073709551615");
  EXPECT_EQ(ZorvParseManager::CellText(Node(0.1)), "0.1");
  EXPECT_EQ(ZorvParseManager::CellText(Node(1e21)), "1E+21");
  EXPECT_EQ(ZorvParseManager::CellText(Node(false)), "False");
  EXPECT_THROW(ZorvParseManager::CellText(Node::array()), std::runtime_error);
}

// Fractional JSON numbers are written as a double prints, so whole values fit INTEGER columns.
TEST(ZorvParseManager, FractionalCellsTakeTheGeneralFormOfADouble) {
  struct Case {
    const char* json;
    const char* text;
  };
  // The texts follow a general format with 15 significant digits. 1e14 still prints in full, while
  // 1e15 needs a sixteenth digit and takes an exponent; 1e-4 stays plain and 1e-5 does not;
  // 0.30000000000000004 rounds to 0.3.
  const Case cases[] = {
      {"1e5", "100000"}, {"100000.0", "100000"}, {"1e-4", "0.0001"}, {"1e-5", "1E-05"}, {"1e14", "100000000000000"},
      {"1e15", "1E+15"}, {"0.1", "0.1"},         {"2.50", "2.5"},    {"-3e2", "-300"},  {"0.30000000000000004", "0.3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZorvParseManager::CellText(ZorvParseManager::Node::parse(c.json)), c.text) << c.json;
  }
}

TEST_F(ZorvParseManagerTest, AWholeValueWrittenAsAFractionFitsAnIntegerColumn) {
  // 1.0 becomes "1" and 1e5 becomes "100000", which an INTEGER column accepts. 1E14 fits the
  // column as well but not an int32_t, so its value is not read back below.
  ASSERT_TRUE(Import(R"({"gameMaster": {"stage_order": [
    {"id": "id", "count": "count", "rate": "rate"},
    {"id": "INTEGER PRIMARY KEY NOT NULL", "count": "INTEGER NOT NULL", "rate": "REAL NOT NULL"},
    {"id": 1.0, "count": 1e5, "rate": 1e-4},
    {"id": 2, "count": 1E14, "rate": 0.1}
  ]}})"));
  EXPECT_FALSE(log_.Contains("was not imported"));
  const DataTable rows = Rows("stage_order");
  ASSERT_EQ(rows.RowCount(), 2u);
  EXPECT_EQ(std::get<int32_t>(rows[0]["count"]), 100000);
  EXPECT_DOUBLE_EQ(std::get<double>(rows[0]["rate"]), 1e-4);
  EXPECT_DOUBLE_EQ(std::get<double>(rows[1]["rate"]), 0.1);
}

// A text nested far deeper than any master is refused before anything walks it; the tables
// already imported stay.
TEST_F(ZorvParseManagerTest, DeeplyNestedTextsImportNothing) {
  ASSERT_TRUE(Import(kParameterMaster));
  const std::string deep = NestedArrays(kHostileDepth);
  // The depth sits in the whole text, in a table and in a single cell. The last text only opens
  // braces and never closes them, yet it must be refused for its depth and not as broken JSON.
  const std::string texts[] = {
      deep,
      R"({"gameMaster": {"parameter": )" + deep + "}}",
      std::string(R"({"gameMaster": {"parameter": [)") + kHeader + R"(, {"id": 3, "keyword": )" + deep +
          R"(, "number": 1}]}})",
      std::string(kHostileDepth, '{'),
  };
  for (const auto& text : texts) {
    log_.Clear();
    EXPECT_FALSE(Import(text));
    EXPECT_TRUE(log_.Contains("nested deeper than 256 levels"));
  }
  EXPECT_EQ(Rows("parameter").RowCount(), 2u);
  // The one completion belongs to the good import at the top; none of the refused texts reported
  // one.
  EXPECT_EQ(completed_.size(), 1u);
}

// Without a batch (a connection per operation) a bad table still keeps its rows.
TEST(ZorvParseManagerPerOperation, BadTablesKeepTheirRows) {
  TempDir folder;
  auto database = OpenTestDatabase(FileIn(folder, "tmp.png"), ConnectionPolicy::OpenPerOperation);
  BaseDAO reader(database);
  ZorvParseManager parser;
  parser.SetReader(&reader);
  LogCapture log;
  ASSERT_TRUE(parser.StartParseData(DownloadTypes::Game, kParameterMaster, {}));
  const std::string bad = std::string(R"({"gameMaster": {"parameter": [)") + kHeader +
                          R"(, {"id": 3, "keyword": "a", "number": "fast"}]}})";
  ASSERT_TRUE(parser.StartParseData(DownloadTypes::Game, bad, {}));
  // The parser works through this same reader, so the table is named again before its rows are
  // read.
  reader.SetTableName("parameter");
  EXPECT_EQ(reader.GetAllData().RowCount(), 2u);
  EXPECT_TRUE(log.Contains("master table parameter was not imported"));
}
