/*
 * Checks a parsed master table by table and returns the first fault as text, or nothing.
 * CheckTable finds a table, maps each entity column to a position through the first array element,
 * and hands the rows to CheckRow. That picks a kind from the C++ type of the entity's field and a
 * range from the column or keyword, and CellFault judges the cell by both. Cells are matched to
 * columns by position, not by key, so the code depends on JSON objects keeping their written
 * order, as ordered_json does.
 */
#include "game/data/MasterValueCheck.h"

#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/platform/Numbers.h"
#include "game/data/Entities.h"
#include "game/data/SqlText.h"

namespace {

using Node = MasterValueCheck::Node;
using Fault = std::optional<std::string>;

constexpr double kIntegerMax = INT32_MAX;
// The largest whole number a float holds exactly: parameters are floats that callers truncate.
constexpr double kFloatWholeMax = 16777216.0;
constexpr size_t kShownValueLength = 40;

// Both ends belong to the range unless leastExcluded is set: kCount accepts 0, while
// kPositiveCount starts at 1 for whole numbers.
struct Range {
  double least;
  double most;
  bool leastExcluded = false;
};
constexpr Range kCount{0, kIntegerMax};
constexpr Range kPositiveCount{0, kIntegerMax, true};
// A roulette cell's items land one at a time: more than this would hold the goal for hours.
constexpr Range kRouletteCount{-1000, 1000};
constexpr Range kNumber{0, kFloatWholeMax};
constexpr Range kPositiveNumber{0, kFloatWholeMax, true};
constexpr Range kSignedNumber{-kFloatWholeMax, kFloatWholeMax};
constexpr Range kShare{0, 1};

struct ColumnRange {
  std::string_view table;
  std::string_view column;
  Range range;
};
// The columns whose range is not the default of their kind (counts and numbers from 0).
constexpr std::array kColumnRanges = {
    ColumnRange{"stage", "bronze_clear_time", kPositiveCount},
    ColumnRange{"stage", "silver_clear_time", kPositiveCount},
    ColumnRange{"stage", "gold_clear_time", kPositiveCount},
    ColumnRange{"push", "time", kPositiveCount},
    ColumnRange{"roulette", "count", kRouletteCount},  // a roulette cell may take items away
    ColumnRange{"npc", "move_time_span", kPositiveNumber},
    ColumnRange{"npc", "move_speed", kPositiveNumber},
    ColumnRange{"npc", "get_item_rate", kShare},
};

enum class Kind { Integer, Number, Flag, Text };

// Follows the entity's field type; a field of a new type counts as Integer unless it gets a branch
// here.
template <typename Field>
constexpr Kind KindOf() {
  if constexpr (std::is_same_v<Field, float>)
    return Kind::Number;
  else if constexpr (std::is_same_v<Field, bool>)
    return Kind::Flag;
  else if constexpr (std::is_same_v<Field, std::string>)
    return Kind::Text;
  else
    return Kind::Integer;  // int32_t, int64_t and the skin kind are all read as 32-bit integers
}

// Flag and Text columns get kNumber too, but CellFault returns before it looks at their range.
Range RangeOf(std::string_view table, std::string_view column, Kind kind) {
  for (const auto& rule : kColumnRanges) {
    if (rule.table == table && rule.column == column) return rule.range;
  }
  return kind == Kind::Integer ? kCount : kNumber;
}

Range ParameterRange(std::string_view keyword) {
  // The prefix is tested first, so a keyword such as camera_move_time may be 0 or negative,
  // although its ending alone would demand a value above 0.
  if (keyword.starts_with("camera_")) return kSignedNumber;
  if (keyword.ends_with("_time") || keyword.ends_with("_speed") || keyword.ends_with("_timeout")) {
    return kPositiveNumber;
  }
  return kNumber;
}

// A number may come as a JSON number or as text; a boolean, null, array or object gives nothing
// and is reported as not a number.
std::optional<double> NumberOf(const Node& cell) {
  if (cell.is_number()) return cell.get<double>();
  if (cell.is_string()) return SqlText::ParseReal(cell.get_ref<const std::string&>());
  return std::nullopt;
}

// Accepts any number, not just 0 and 1, and the words true and false in upper or lower case.
bool IsFlag(const Node& cell) {
  if (cell.is_boolean() || cell.is_number()) return true;
  if (!cell.is_string()) return false;
  std::string text = cell.get<std::string>();
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text == "true" || text == "false";
}

std::string Shown(const Node& cell) {
  // The replace handler keeps dump from throwing on invalid UTF-8, so a broken value can still be
  // reported.
  std::string text = cell.dump(-1, ' ', false, Node::error_handler_t::replace);
  if (text.size() > kShownValueLength) text = text.substr(0, kShownValueLength) + "...";
  return text;
}

// Why `cell` does not fit, or nothing when it does.
Fault CellFault(const Node& cell, Kind kind, const Range& range) {
  if (kind == Kind::Text) return std::nullopt;
  if (kind == Kind::Flag) return IsFlag(cell) ? Fault() : Fault("is not a flag");
  const auto number = NumberOf(cell);
  // NaN must be stopped here: both range comparisons below are false for it, so it would pass
  // them.
  if (!number || !std::isfinite(*number)) return "is not a number";
  // Judged by value, not by spelling: 3.0 passes and 2.5 does not.
  if (kind == Kind::Integer && std::trunc(*number) != *number) return "is not a whole number";
  // For bronze_clear_time the least is 0 and excluded, so 0 is refused and 1 passes. For the
  // roulette count the least is -1000 and included, so -1000 passes and -1001 is refused.
  if (range.leastExcluded ? *number <= range.least : *number < range.least) {
    return std::string(range.leastExcluded ? "is not above " : "is below ") +
           engine::Numbers::FormatDouble(range.least);
  }
  if (*number > range.most) return "is above " + engine::Numbers::FormatDouble(range.most);
  return std::nullopt;
}

// Compares the values of the names element, not its keys; when a name appears twice, the first
// position wins.
std::optional<size_t> PositionOf(const Node& names, std::string_view column) {
  size_t position = 0;
  for (const auto& name : names) {
    if (name.is_string() && name.get_ref<const std::string&>() == column) return position;
    ++position;
  }
  return std::nullopt;
}

// The position of each column of T in the table's first element, or the missing column's name.
template <typename T>
std::variant<std::vector<size_t>, std::string> ColumnPositions(const Node& names) {
  // Kept in the order of T::Columns(), which lets CheckRow pair the two by index.
  std::vector<size_t> positions;
  for (const auto& column : T::Columns()) {
    const auto position = PositionOf(names, column.Name);
    if (!position) return std::string(column.Name);
    positions.push_back(*position);
  }
  return positions;
}

std::optional<std::string_view> TextOf(const Node& cell) {
  if (!cell.is_string()) return std::nullopt;
  return cell.get_ref<const std::string&>();
}

const Node& CellAt(const Node& row, size_t position) {
  // Object iterators of the JSON library refuse offsets, so the row is walked one cell at a time.
  // Needs a position below row.size().
  auto it = row.begin();
  std::advance(it, static_cast<std::ptrdiff_t>(position));
  return *it;
}

template <typename T>
Fault CheckRow(const Node& row, size_t number, const std::vector<size_t>& positions) {
  const std::string table = T::TableName;
  if (!row.is_object()) return "table " + table + ", row " + std::to_string(number) + " is not an object";
  size_t index = 0;
  for (const auto& column : T::Columns()) {
    const size_t position = positions[index++];
    if (position >= row.size()) {
      return "table " + table + ", row " + std::to_string(number) + " has no cell for " + column.Name;
    }
    const Node& cell = CellAt(row, position);
    // The visit serves only to learn the field's type from the member pointer; no entity object is
    // made.
    const Kind kind = std::visit(
        [](auto member) {
          using Field = std::remove_cvref_t<decltype(std::declval<T&>().*member)>;
          return KindOf<Field>();
        },
        column.Member);
    Range range = RangeOf(table, column.Name, kind);
    if constexpr (std::is_same_v<T, ParameterEntity>) {
      // A parameter's range follows its keyword, the entity's second column.
      if (const auto keyword = TextOf(CellAt(row, positions[1]))) range = ParameterRange(*keyword);
    }
    if (auto fault = CellFault(cell, kind, range)) {
      return "table " + table + ", row " + std::to_string(number) + ", " + column.Name + " = " + Shown(cell) + " " +
             *fault;
    }
  }
  return std::nullopt;
}

template <typename T>
Fault CheckTable(const Node& gameMaster, bool required) {
  const std::string table = T::TableName;
  const auto found = gameMaster.find(table);
  // A table the text leaves out, or gives as [], keeps the rows it has.
  if (found == gameMaster.end() || (found->is_array() && found->empty())) return std::nullopt;
  const Node& array = *found;
  if (!array.is_array()) return "table " + table + " is not an array";
  // Element 0 gives the column names and element 1 is passed over, so rows start at element 2,
  // which messages call row 1. An optional table with no rows passes before its column names are
  // looked at.
  if (array.size() <= 2) return required ? Fault("table " + table + " has no rows") : Fault();
  if (!array[0].is_object()) return "table " + table + " has no column names";
  const auto positions = ColumnPositions<T>(array[0]);
  if (const auto* missing = std::get_if<std::string>(&positions)) {
    return "table " + table + " has no column " + *missing;
  }
  for (size_t i = 2; i < array.size(); ++i) {
    if (auto fault = CheckRow<T>(array[i], i - 1, std::get<std::vector<size_t>>(positions))) return fault;
  }
  return std::nullopt;
}

// A required table is refused when it is given without rows; left out or given as [], it passes
// either way.
constexpr bool kRequired = true;
constexpr bool kOptional = false;

// All tables have been checked by the time this runs, since the list is built first; its order
// decides which fault is reported.
Fault FirstFault(std::initializer_list<Fault> faults) {
  for (const auto& fault : faults) {
    if (fault) return fault;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> MasterValueCheck::Check(DownloadTypes type, const Node& gameMaster) {
  // Any type other than Version is checked against the game tables below.
  if (type == DownloadTypes::Version) {
    return FirstFault(
        {CheckTable<VersionEntity>(gameMaster, kRequired), CheckTable<ReleasedResourceEntity>(gameMaster, kOptional)});
  }
  return FirstFault({
      CheckTable<ParameterEntity>(gameMaster, kRequired),  CheckTable<WordEntity>(gameMaster, kOptional),
      CheckTable<SdkIdsEntity>(gameMaster, kOptional),     CheckTable<PushEntity>(gameMaster, kOptional),
      CheckTable<SkinEntity>(gameMaster, kRequired),       CheckTable<BoxCoinEntity>(gameMaster, kRequired),
      CheckTable<StageEntity>(gameMaster, kRequired),      CheckTable<StageContentEntity>(gameMaster, kOptional),
      CheckTable<GimmickEntity>(gameMaster, kRequired),    CheckTable<FieldEntity>(gameMaster, kRequired),
      CheckTable<StageOrderEntity>(gameMaster, kRequired), CheckTable<BgEntity>(gameMaster, kRequired),
      CheckTable<NPCEntity>(gameMaster, kRequired),        CheckTable<ChallengeEntity>(gameMaster, kRequired),
      CheckTable<GoalEntity>(gameMaster, kRequired),       CheckTable<RouletteEntity>(gameMaster, kRequired),
      CheckTable<NPCNameEntity>(gameMaster, kRequired),    CheckTable<GDPRPartnerLinkEntity>(gameMaster, kOptional),
      CheckTable<CountryEntity>(gameMaster, kRequired),
  });
}
