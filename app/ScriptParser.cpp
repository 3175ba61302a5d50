/*
 * Turns the text of a play script into a list of ScriptCommand values, or throws a ScriptError at
 * the first thing it cannot accept. ParseFile reads the whole file through ReadFile and hands the
 * text to Parse, which cuts each line's comment and blanks off and gives what is left to a fresh
 * LineParser. That one splits the line into words, picks a method by the first word, checks the
 * arguments and fills one command. Names of scenes, events, states and keys are checked here
 * against the game's own tables, so the runner can look them up again without handling a miss.
 */
#include "app/ScriptParser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <sstream>

#include "app/ScriptError.h"
#include "app/ScriptText.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Numbers.h"
#include "game/core/GameState.h"
#include "game/core/GlobalEventName.h"
#include "game/core/GlobalSceneName.h"

namespace {

using Kind = ScriptCommand::Kind;

// "stage_end" is written out here because it must match the literal that ScriptRunner passes to
// EventCount.
constexpr std::array<const char*, 8> kEventNames = {
    GlobalEventName::GameOver, GlobalEventName::Clear,          GlobalEventName::NPCClear,     GlobalEventName::Key,
    GlobalEventName::Finish,   GlobalEventName::ChallengeStart, GlobalEventName::ChallengeEnd, "stage_end",
};
constexpr std::array<const char*, 4> kSceneNames = {GlobalSceneName::Loading, GlobalSceneName::Home,
                                                    GlobalSceneName::InGame, GlobalSceneName::Skin};

// The words of one line, and the rest of the line after each word (for `type`).
struct Words {
  std::vector<std::string> words;
  // rests[i] is the trimmed text after words[i], so both vectors have the same length.
  std::vector<std::string> rests;
};

// Everything from a word that begins with '#' on is a comment.
std::string WithoutComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // A '#' inside a word stays: `click a#b` keeps its name whole, while `click a #b` becomes
    // `click a `.
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return line.substr(0, i);
  }
  return line;
}

std::string Trimmed(const std::string& text) {
  // Cutting '\r' as well lets a script with Windows line ends parse, since getline leaves that
  // character on the line.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Splits at spaces and tabs. `type Box Ann  Lee` gives the words type, Box, Ann, Lee, and rests[1]
// is `Ann  Lee` with its inner blanks kept.
Words Split(const std::string& line) {
  Words split;
  size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) break;
    // For the last word find_first_of gives npos, and min turns that into the line's length.
    const size_t end = std::min(line.find_first_of(" \t", at), line.size());
    split.words.push_back(line.substr(at, end - at));
    split.rests.push_back(Trimmed(line.substr(end)));
    at = end;
  }
  return split;
}

template <size_t N>
std::string Listed(const std::array<const char*, N>& names) {
  std::string list;
  for (const char* name : names) list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

// Parses a single line and is then done: command_ is filled step by step and returned, so an
// instance must not be used for a second line.
class LineParser {
 public:
  // split_ is built from `source` in the initialiser list, before the body moves the string into
  // command_.
  LineParser(const std::string& origin, int line, std::string source)
      : origin_(origin), line_(line), split_(Split(source)) {
    command_.line = line;
    command_.source = std::move(source);
  }

  ScriptCommand Parse() {
    // Word 0 exists because ScriptParser::Parse passes only trimmed lines that are not empty.
    const std::string& verb = Word(0);
    if (verb == "wait") return Wait();
    if (verb == "until") return Until();
    if (verb == "click") return Named(Kind::Click, 2);
    if (verb == "stick") return Stick();
    if (verb == "press") return Press();
    if (verb == "release") return Bare(Kind::Release);
    if (verb == "key") return Key();
    if (verb == "type") return Type();
    if (verb == "autoplay") return Autoplay();
    if (verb == "dump") return Bare(Kind::Dump);
    if (verb == "screenshot") return Named(Kind::Screenshot, 2);
    if (verb == "quit") return Bare(Kind::Quit);
    Fail("unknown command '" + verb + "'");
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw ScriptError(origin_ + ":" + std::to_string(line_) + ": " + why + " (in '" + command_.source + "')");
  }

  size_t Count() const { return split_.words.size(); }
  const std::string& Word(size_t index) const { return split_.words.at(index); }

  void RequireWords(size_t least, size_t most, const char* usage) const {
    if (Count() < least || Count() > most) Fail(std::string("expected '") + usage + "'");
  }

  double Number(size_t index, const char* what) const {
    const auto value = engine::Numbers::ParseDouble(Word(index));
    // ParseDouble may yield an infinity or a NaN, which would slip through the range checks that
    // follow, so they are refused here.
    if (!value || !std::isfinite(*value)) Fail(std::string(what) + " '" + Word(index) + "' is not a number");
    return *value;
  }

  // Both ends are allowed: 0 and kMaxSeconds (3600) pass, 3600.5 fails.
  double Seconds(size_t index) const {
    const double seconds = Number(index, "the time");
    if (seconds < 0) Fail("the time '" + Word(index) + "' is negative");
    if (seconds > ScriptCommand::kMaxSeconds) {
      Fail("the time '" + Word(index) + "' is longer than a script may wait (" +
           engine::Numbers::Format(static_cast<int>(ScriptCommand::kMaxSeconds)) + " s)");
    }
    return seconds;
  }

  ScriptCommand Bare(Kind kind) {
    RequireWords(1, 1, Word(0).c_str());
    command_.kind = kind;
    return command_;
  }

  ScriptCommand Named(Kind kind, size_t words) {
    RequireWords(words, words, kind == Kind::Click ? "click NAME" : "screenshot FILE");
    command_.kind = kind;
    // The name is a single word, so a screenshot file with a blank in its path fails the word
    // count above.
    command_.name = Word(1);
    return command_;
  }

  ScriptCommand Wait() {
    RequireWords(2, 2, "wait S");
    command_.kind = Kind::Wait;
    command_.seconds = Seconds(1);
    return command_;
  }

  ScriptCommand Until() {
    RequireWords(3, 4, "until scene|event|state|button NAME [S]");
    const std::string& what = Word(1);
    command_.name = Word(2);
    // With three words there is no time given, and the default of 120 s applies.
    command_.seconds = Count() == 4 ? Seconds(3) : ScriptCommand::kDefaultTimeoutSeconds;
    if (what == "scene") {
      command_.kind = Kind::UntilScene;
      RequireListed(kSceneNames, "scene");
    } else if (what == "event") {
      command_.kind = Kind::UntilEvent;
      RequireListed(kEventNames, "event");
    } else if (what == "state") {
      command_.kind = Kind::UntilState;
      // ScriptRunner dereferences its own lookup of this name without a check, so a state that is
      // not in the table must not get past here.
      const auto& states = EnumNames<GameState>::Values;
      if (std::find(states.begin(), states.end(), command_.name) == states.end()) {
        Fail("no game state is called '" + command_.name + "'");
      }
    } else if (what == "button") {
      // A button's name is taken as written, since it is looked up on the screen only when the
      // command runs.
      command_.kind = Kind::UntilButton;
    } else {
      Fail("expected 'until scene|event|state|button NAME [S]'");
    }
    return command_;
  }

  template <size_t N>
  void RequireListed(const std::array<const char*, N>& names, const char* what) const {
    if (std::find(names.begin(), names.end(), command_.name) != names.end()) return;
    Fail(std::string("no ") + what + " is called '" + command_.name + "' (" + Listed(names) + ")");
  }

  ScriptCommand Stick() {
    RequireWords(3, 3, "stick X Y");
    command_.kind = Kind::Stick;
    command_.point = {static_cast<float>(Number(1, "X")), static_cast<float>(Number(2, "Y"))};
    // Each axis is checked by itself, so the corner `stick 1 1` is accepted although its length is
    // about 1.41.
    if (std::abs(command_.point.x) > 1.0f || std::abs(command_.point.y) > 1.0f) {
      Fail("the stick goes from -1 to 1 on each axis");
    }
    return command_;
  }

  ScriptCommand Press() {
    // One word is a press without a point; two words, such as `press 100`, fail like four do.
    if (Count() != 1) RequireWords(3, 3, "press [X Y]");
    command_.kind = Kind::Press;
    if (Count() == 3) {
      // Without this flag the runner ignores `point` and presses the middle of the screen.
      command_.hasPoint = true;
      command_.point = {static_cast<float>(Number(1, "X")), static_cast<float>(Number(2, "Y"))};
      if (command_.point.x < 0 || command_.point.y < 0) Fail("screen pixels are not negative");
    }
    return command_;
  }

  ScriptCommand Key() {
    RequireWords(3, 3, "key NAME down|up");
    command_.kind = Kind::Key;
    command_.name = Word(1);
    // The runner dereferences the result of the same lookup, so an unknown key has to end the
    // parse.
    if (!engine::KeyCodeFromControlName(command_.name)) Fail("no key is called '" + command_.name + "'");
    command_.on = OnOff(2, "down", "up");
    return command_;
  }

  ScriptCommand Type() {
    if (Count() < 2) RequireWords(2, 2, "type NAME TEXT");
    command_.kind = Kind::Type;
    command_.name = Word(1);
    // Takes the rest of the line instead of the third word, so the text may hold blanks. It is
    // empty when nothing follows the name.
    command_.text = split_.rests.at(1);
    return command_;
  }

  ScriptCommand Autoplay() {
    RequireWords(2, 2, "autoplay on|off");
    command_.kind = Kind::Autoplay;
    command_.on = OnOff(1, "on", "off");
    return command_;
  }

  bool OnOff(size_t index, const char* on, const char* off) const {
    if (Word(index) == on) return true;
    if (Word(index) == off) return false;
    Fail("expected '" + std::string(on) + "' or '" + off + "', not '" + Word(index) + "'");
  }

  // Only a reference: the string must outlive the parser, as the argument of ScriptParser::Parse
  // does.
  const std::string& origin_;
  int line_;
  Words split_;
  ScriptCommand command_;
};

// Closes the descriptor on every way out of ReadFile, including its throws; a failed open (-1) is
// left alone.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

// Names what was found in place of a script. Call it only for a mode that is not a regular file,
// as the last line assumes that.
std::string KindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string TooLarge() {
  return "larger than a script may be (" + engine::Numbers::Format(static_cast<int>(ScriptParser::kMaxFileBytes)) +
         " bytes)";
}

}  // namespace

std::vector<ScriptCommand> ScriptParser::ParseFile(const std::filesystem::path& file) {
  return Parse(ReadFile(file), file.string());
}

// Opens first and then asks the open descriptor what it is, so the file that is checked is the
// very one that is read, even if the path changes meanwhile.
std::string ScriptParser::ReadFile(const std::filesystem::path& file) {
  const std::string name = file.string();
  // Without blocking, so that opening a pipe nobody writes to returns at once.
  const OpenFile open{::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  const int fd = open.fd;
  if (fd < 0) throw ScriptError(name + ": cannot read the script (" + std::strerror(errno) + ")");
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw ScriptError(name + ": cannot read the script (" + std::strerror(errno) + ")");
  if (!S_ISREG(status.st_mode)) throw ScriptError(name + ": not a script file (" + KindOfFile(status.st_mode) + ")");
  // Refuses a large file before reading any of it; the loop below checks again by the bytes that
  // really arrive.
  if (status.st_size > static_cast<off_t>(kMaxFileBytes)) throw ScriptError(name + ": " + TooLarge());
  std::string script;
  char buffer[16384];
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal that interrupts the read is no failure: the read is simply tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw ScriptError(name + ": cannot read the script (" + std::strerror(errno) + ")");
    if (got == 0) break;
    script.append(buffer, static_cast<size_t>(got));
    // A file that grows while it is read is held to the same limit.
    if (script.size() > kMaxFileBytes) throw ScriptError(name + ": " + TooLarge());
  }
  return script;
}

// Stops at the first bad line by letting its ScriptError through, so a caller gets either the
// whole list or nothing. A script with only comments gives an empty list.
std::vector<ScriptCommand> ScriptParser::Parse(const std::string& script, const std::string& origin) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(script);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank lines are skipped, so the number in a message matches the line in a
    // text editor.
    ++number;
    const std::string source = Trimmed(WithoutComment(line));
    if (source.empty()) continue;
    commands.push_back(LineParser(origin, number, source).Parse());
  }
  return commands;
}
