/*
 * Reads a gettext plural header and computes which form a number takes. Parse cuts the form count
 * and the expression out of the header with Field, and ExpressionParser builds the expression into
 * a tree of nodes. FormFor evaluates that tree for n and keeps the result inside the form count. A
 * syntax error at any depth comes back as a null node and travels up until the whole rule is
 * refused.
 */
#include "engine/text/PluralRule.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

// One node of the expression tree, owning its operands. The parser gives a node out only with the
// children its kind needs, which is why Evaluate follows them without null checks.
struct PluralRule::Node {
  enum class Kind { Number, N, Not, Binary, Choice };
  Kind kind = Kind::Number;
  std::uint64_t value = 0;
  std::string op;  // for Binary
  // Not uses `a`; Binary uses `a` and `b`; Choice uses `a` as the condition, `b` when it is
  // nonzero and `c` otherwise.
  std::unique_ptr<Node> a, b, c;

  // Works in unsigned 64-bit numbers, with truth as 1 or 0. For "n%10==1 && n%100!=11", 21 gives 1
  // and 11 gives 0. Subtraction wraps, so "n-1" for 0 is a huge number, which FormFor turns into
  // form 0.
  std::uint64_t Evaluate(std::uint64_t n) const {
    switch (kind) {
      case Kind::Number: return value;
      case Kind::N: return n;
      case Kind::Not: return a->Evaluate(n) == 0 ? 1 : 0;
      case Kind::Choice: return a->Evaluate(n) != 0 ? b->Evaluate(n) : c->Evaluate(n);
      case Kind::Binary: break;
    }
    const std::uint64_t x = a->Evaluate(n);
    // The right side of && and || is evaluated only when the left has not settled the result, as
    // in C.
    if (op == "&&") return x != 0 && b->Evaluate(n) != 0;
    if (op == "||") return x != 0 || b->Evaluate(n) != 0;
    const std::uint64_t y = b->Evaluate(n);
    if (op == "==") return x == y;
    if (op == "!=") return x != y;
    if (op == "<") return x < y;
    if (op == ">") return x > y;
    if (op == "<=") return x <= y;
    if (op == ">=") return x >= y;
    if (op == "+") return x + y;
    if (op == "-") return x - y;
    if (op == "*") return x * y;
    // A zero divisor gives 0, here and for the remainder, since dividing by zero is undefined in
    // C++.
    if (op == "/") return y == 0 ? 0 : x / y;
    // Whatever operator is left counts as the remainder, so a new one needs its own test above
    // this line as well as a place in kLevels.
    return y == 0 ? 0 : x % y;  // "%"
  }
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::unique_ptr<Node>;

// Recursive descent over the C precedence levels, lowest first. Depth is bounded so a hostile
// header cannot exhaust the stack.
class ExpressionParser {
 public:
  explicit ExpressionParser(std::string_view text) : text_(text) {}

  NodePtr ParseWhole() {
    NodePtr node = Choice();
    Skip();
    // Leftover text is an error too: "n 1" parses the "n" and is then refused.
    if (!node || pos_ != text_.size()) return nullptr;
    return node;
  }

 private:
  // Choice and Unary each count one level, so a pair of parentheses costs two and 31 nested pairs
  // are the most that fit.
  static constexpr int kMaxDepth = 64;

  void Skip() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  // Consumes the token only on a match, but skips the spaces before it either way.
  bool Take(std::string_view token) {
    Skip();
    if (text_.substr(pos_, token.size()) != token) return false;
    // "<" must not take the first half of "<=", "!" not of "!=", "=" never stands alone.
    if (token.size() == 1 && pos_ + 1 < text_.size() && text_[pos_ + 1] == '=' &&
        (token == "<" || token == ">" || token == "!")) {
      return false;
    }
    if (token.size() == 1 && pos_ + 1 < text_.size() && (token == "&" || token == "|")) return false;
    pos_ += token.size();
    return true;
  }
  static NodePtr Binary(std::string op, NodePtr a, NodePtr b) {
    // Passes an operand's failure upwards, so Binaries need not check its right side.
    if (!a || !b) return nullptr;
    auto node = std::make_unique<Node>();
    node->kind = Node::Kind::Binary;
    node->op = std::move(op);
    node->a = std::move(a);
    node->b = std::move(b);
    return node;
  }

  // Both branches are parsed by Choice again, so "a ? b : c ? d : e" groups to the right. The
  // early returns leave depth_ raised, which has no effect because a null result fails the whole
  // parse.
  NodePtr Choice() {
    if (++depth_ > kMaxDepth) return nullptr;
    NodePtr condition = Binaries();
    if (condition && Take("?")) {
      NodePtr yes = Choice();
      if (!Take(":")) return nullptr;
      NodePtr no = Choice();
      if (!yes || !no) return nullptr;
      auto node = std::make_unique<Node>();
      node->kind = Node::Kind::Choice;
      node->a = std::move(condition);
      node->b = std::move(yes);
      node->c = std::move(no);
      condition = std::move(node);
    }
    --depth_;
    return condition;
  }
  // The binary operators by precedence, lowest first, as C has them.
  static constexpr std::array<std::array<std::string_view, 4>, 6> kLevels{
      {{"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}}};

  // One precedence level, left to right: the operands are the next level up.
  NodePtr Binaries(size_t level = 0) {
    if (level == kLevels.size()) return Unary();
    NodePtr left = Binaries(level + 1);
    while (left) {
      // The search itself consumes the operator it finds. The empty strings that pad the shorter
      // levels must be skipped, since Take would match an empty token anywhere.
      const auto op = std::find_if(kLevels[level].begin(), kLevels[level].end(),
                                   [this](std::string_view token) { return !token.empty() && Take(token); });
      if (op == kLevels[level].end()) break;
      // The tree so far becomes the left operand, so "n-2-1" means (n-2)-1. A missing right
      // operand makes `left` null and ends the loop.
      left = Binary(std::string(*op), std::move(left), Binaries(level + 1));
    }
    return left;
  }
  // Calls itself for the operand, so "!!n" works, and "!" binds tighter than the binary operators.
  NodePtr Unary() {
    if (++depth_ > kMaxDepth) return nullptr;
    NodePtr result;
    if (Take("!")) {
      NodePtr inner = Unary();
      if (inner) {
        result = std::make_unique<Node>();
        result->kind = Node::Kind::Not;
        result->a = std::move(inner);
      }
    } else {
      result = Primary();
    }
    --depth_;
    return result;
  }
  NodePtr Primary() {
    Skip();
    if (Take("(")) {
      // Parentheses start again at the lowest precedence; without the closing one the inner tree
      // is dropped.
      NodePtr inner = Choice();
      return Take(")") ? std::move(inner) : nullptr;
    }
    // The only variable is "n". In a longer name the rest stays unread and makes the parse fail.
    if (pos_ < text_.size() && text_[pos_] == 'n') {
      ++pos_;
      auto node = std::make_unique<Node>();
      node->kind = Node::Kind::N;
      return node;
    }
    if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      auto node = std::make_unique<Node>();
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
        node->value = node->value * 10 + static_cast<std::uint64_t>(text_[pos_] - '0');
        ++pos_;
      }
      return node;
    }
    return nullptr;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int depth_ = 0;
};

// The text after "name =" up to the next ';' (or the end). The name stands alone: "plural" is
// not found inside "nplurals".
std::optional<std::string_view> Field(std::string_view header, std::string_view name) {
  // Keeps searching after a rejected hit. In "nplurals=2; plural=n != 1;" the first "plural"
  // follows an "n" and is passed over; the second yields "n != 1".
  for (size_t at = header.find(name); at != std::string_view::npos; at = header.find(name, at + 1)) {
    const bool startsAlone =
        at == 0 || header[at - 1] == ';' || std::isspace(static_cast<unsigned char>(header[at - 1]));
    size_t eq = at + name.size();
    while (eq < header.size() && std::isspace(static_cast<unsigned char>(header[eq]))) ++eq;
    if (!startsAlone || eq >= header.size() || header[eq] != '=') continue;
    const size_t end = header.find(';', eq + 1);
    return header.substr(eq + 1, end == std::string_view::npos ? std::string_view::npos : end - eq - 1);
  }
  return std::nullopt;
}

}  // namespace

// Defined here because deleting the owned tree needs the complete Node type.
PluralRule::PluralRule() = default;
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

std::optional<PluralRule> PluralRule::Parse(std::string_view pluralForms) {
  const auto count = Field(pluralForms, "nplurals");
  const auto expression = Field(pluralForms, "plural");
  if (!count) return std::nullopt;
  int forms = 0;
  for (char c : *count) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    // Testing the size before the next digit is added keeps `forms` from overflowing: "1234" is
    // refused at the 4, when the value is already 123.
    if (!std::isdigit(static_cast<unsigned char>(c)) || forms > 100) return std::nullopt;
    forms = forms * 10 + (c - '0');
  }
  // Also refuses a count with no digits, which leaves `forms` at 0.
  if (forms < 1 || forms > 100) return std::nullopt;
  PluralRule rule;
  rule.count_ = forms;
  // The expression may be absent only with a single form, where the answer is 0 for every n.
  if (expression) {
    rule.expression_ = ExpressionParser(*expression).ParseWhole();
    if (!rule.expression_) return std::nullopt;
  } else if (forms != 1) {
    return std::nullopt;
  }
  return rule;
}

// With two forms and "n != 1", 1 gives form 0 and 5 gives form 1. The comparison is made in 64
// bits before narrowing, so a huge result becomes 0 and not a negative index.
int PluralRule::FormFor(std::uint64_t n) const {
  if (!expression_) return 0;
  const std::uint64_t form = expression_->Evaluate(n);
  return form < static_cast<std::uint64_t>(count_) ? static_cast<int>(form) : 0;
}

}  // namespace engine
