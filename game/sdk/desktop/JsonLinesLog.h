#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace Nalvex {

// Appends one JSON object per line to a file, flushed line by line, so a crash loses at most the
// line being written and another tool can follow the file as it grows. The path is asked for on
// the first write, so it can follow a data folder chosen after start.
class JsonLinesLog {
 public:
  using PathProvider = std::function<std::filesystem::path()>;

  explicit JsonLinesLog(PathProvider path);
  // Returns false (and logs why, once) when the file cannot be written.
  bool Append(const nlohmann::ordered_json& line);
  std::filesystem::path path() const;

 private:
  bool Open();

  PathProvider pathProvider_;
  std::filesystem::path openedPath_;
  std::ofstream out_;
  bool failureLogged_ = false;
};

}  // namespace Nalvex
