/*
 * Writes JSON objects to an append-mode file whose path comes from a callback asked on each
 * append. The stream is kept while the path is unchanged and the stream is good; otherwise it is
 * reopened, so a later append can recover from a failure.
 */
#include "game/sdk/desktop/JsonLinesLog.h"

#include <system_error>
#include <utility>

#include "engine/platform/Log.h"

namespace Nalvex {

JsonLinesLog::JsonLinesLog(PathProvider path) : pathProvider_(std::move(path)) {}

std::filesystem::path JsonLinesLog::path() const { return openedPath_.empty() ? pathProvider_() : openedPath_; }

bool JsonLinesLog::Append(const nlohmann::ordered_json& line) {
  if (!Open()) return false;
  // Compact output keeps an object on one line, and the replace handler substitutes invalid UTF-8
  // where the default would throw.
  out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out_.flush();
  return static_cast<bool>(out_);
}

bool JsonLinesLog::Open() {
  const std::filesystem::path wanted = pathProvider_();
  if (out_.is_open() && wanted == openedPath_ && out_) return true;
  out_.close();
  // Closing a stream that is not open sets its fail flag, so the flags are cleared before
  // reopening.
  out_.clear();
  std::error_code error;
  if (wanted.has_parent_path()) std::filesystem::create_directories(wanted.parent_path(), error);
  out_.open(wanted, std::ios::app);
  openedPath_ = wanted;
  if (!out_ && !failureLogged_) {
    engine::Log::Error("cannot append to " + wanted.string());
    failureLogged_ = true;
  }
  return static_cast<bool>(out_);
}

}  // namespace Nalvex
