#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The game's key-value save file: one JSON object of tag -> value (text, 64-bit integer,
// double or bool) per file. It holds secrets (the key file "Data.bytes") as well as debug
// switches, so values are never written to the log; errors name the file and the tag only.
class SaveFile {
 public:
  using Value = std::variant<std::string, std::int64_t, double, bool>;

  // The outcome of reading one tag: a value, or the reason there is none.
  template <typename T>
  struct Entry {
    std::optional<T> value;
    std::string error;  // empty when value is set
    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
  };

  static constexpr std::string_view kDefaultFileName = "SaveFile.json";

  // Nothing (and the reason in `error`) for a missing, unreadable or malformed file.
  static std::optional<SaveFile> Load(const std::filesystem::path& path, std::string* error = nullptr);
  static std::optional<SaveFile> FromJson(std::string_view text, std::string* error = nullptr);
  std::string ToJson() const;
  // Atomic: the old file stays whole if the write fails. Returns the error text on failure.
  std::optional<std::string> Save(const std::filesystem::path& path) const;

  Entry<std::string> ReadString(std::string_view tag) const;
  Entry<std::int64_t> ReadInt64(std::string_view tag) const;
  Entry<double> ReadDouble(std::string_view tag) const;  // integers read as doubles too
  Entry<bool> ReadBool(std::string_view tag) const;

  void SetString(std::string_view tag, std::string value);
  void SetInt64(std::string_view tag, std::int64_t value);
  void SetDouble(std::string_view tag, double value);
  void SetBool(std::string_view tag, bool value);
  bool HasTag(std::string_view tag) const;
  bool DeleteTag(std::string_view tag);
  size_t size() const { return entries_.size(); }

  // One-line access to a file by name. A relative name lives in the persistent-data folder. A
  // missing file or tag gives the default; a mistyped tag or a malformed file is logged and
  // gives the default. Reads are cached and reloaded when the file changes on disk.
  static std::filesystem::path ResolvePath(const std::filesystem::path& file);
  static bool GetBool(const std::filesystem::path& file, std::string_view tag, bool defaultValue);
  static std::int64_t GetInt64(const std::filesystem::path& file, std::string_view tag, std::int64_t defaultValue);
  static std::string GetString(const std::filesystem::path& file, std::string_view tag, std::string_view defaultValue);
  // Read-modify-write of one tag. A malformed file is kept as "<name>.bad" before it is replaced.
  static bool SetBool(const std::filesystem::path& file, std::string_view tag, bool value);
  static bool SetInt64(const std::filesystem::path& file, std::string_view tag, std::int64_t value);
  static bool SetString(const std::filesystem::path& file, std::string_view tag, std::string value);

 private:
  template <typename T>
  Entry<T> ReadAs(std::string_view tag, const char* typeName) const;
  static bool StoreTag(const std::filesystem::path& file, std::string_view tag, Value value);

  std::map<std::string, Value, std::less<>> entries_;
};

}  // namespace engine
