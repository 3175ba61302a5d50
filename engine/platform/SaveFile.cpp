/*
 * Holds one tag-to-value map per file, converts it to and from JSON, and offers one-line reads and
 * writes by file name. The one-line calls share a cache of parsed files guarded by one mutex, and
 * each call compares the file's stamp on disk with the cached one before it trusts the copy. Reads
 * go through CachedRead, which turns any failure into the caller's default. Writes go through
 * StoreTag, which changes a copy, saves it, and only then puts it in the cache. Instance methods
 * touch neither the cache nor the mutex.
 */
#include "engine/platform/SaveFile.h"

#include <sys/stat.h>

#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

std::string Quoted(std::string_view tag) { return "\"" + std::string(tag) + "\""; }

// Null, arrays and objects have no matching Value and give nothing. An integer that
// JsonLimits::Integer refuses also gives nothing; it does not fall through to double, which would
// silently lose digits.
std::optional<SaveFile::Value> ValueFromJson(const nlohmann::json& json) {
  if (json.is_string()) return SaveFile::Value(json.get<std::string>());
  if (json.is_boolean()) return SaveFile::Value(json.get<bool>());
  if (json.is_number_integer()) {
    const auto number = JsonLimits::Integer<std::int64_t>(json);
    if (!number) return std::nullopt;
    return SaveFile::Value(*number);
  }
  if (json.is_number_float()) return SaveFile::Value(json.get<double>());
  return std::nullopt;
}

// What the file on disk looked like when it was last read, to notice changes cheaply. Every
// save renames a new file into place, so the inode changes even within one clock tick.
struct FileStamp {
  bool exists = false;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// Whatever is not a regular file, a folder for example, gets the default stamp and so counts as
// missing.
FileStamp StampOf(const std::filesystem::path& path) {
  struct stat info {};
  FileStamp stamp;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return stamp;
  stamp.exists = true;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  // Seconds and nanoseconds fold into one number: 2 s and 5 ns become 2'000'000'005.
  stamp.modifiedNanoseconds = std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
  return stamp;
}

struct CachedFile {
  FileStamp stamp;
  std::optional<SaveFile> file;  // nothing when the file is missing or malformed
  bool malformed = false;
};

// The mutex is not recursive, so code that holds it must not call the static getters or setters,
// which lock it again.
std::mutex& CacheMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<std::filesystem::path, CachedFile>& Cache() {
  static std::map<std::filesystem::path, CachedFile> cache;
  return cache;
}

// Caller holds CacheMutex.
CachedFile& CurrentCopy(const std::filesystem::path& path) {
  // A path seen for the first time gets a default entry, whose stamp equals that of a missing
  // file. A missing file therefore returns just below without a load.
  CachedFile& cached = Cache()[path];
  const FileStamp stamp = StampOf(path);
  if (stamp == cached.stamp) return cached;
  // The stamp was taken before the load, so a file replaced in between shows a different stamp on
  // the next call and is read again. Storing it even when the load fails means a bad file is
  // logged once per change, not on every read.
  cached = CachedFile{stamp, std::nullopt, false};
  if (!stamp.exists) return cached;
  std::string error;
  cached.file = SaveFile::Load(path, &error);
  if (!cached.file) {
    // Any failed load of a file that was there counts as malformed, an unreadable one included.
    // StoreTag relies on this to avoid overwriting it.
    cached.malformed = true;
    Log::Error("Save file " + path.string() + " cannot be read: " + error);
  }
  return cached;
}

// The lock is held until the value has been copied out, because another thread could replace the
// cached entry once it is released.
template <typename T, typename Reader>
T CachedRead(const std::filesystem::path& file, std::string_view tag, T defaultValue, Reader read) {
  const std::filesystem::path path = SaveFile::ResolvePath(file);
  std::lock_guard lock(CacheMutex());
  const CachedFile& cached = CurrentCopy(path);
  // A missing tag is an ordinary case and gives the default silently. Testing it first leaves only
  // a type mismatch to reach the warning below.
  if (!cached.file || !cached.file->HasTag(tag)) return defaultValue;
  auto entry = read(*cached.file);
  if (!entry) {
    Log::Warning("Save file " + path.string() + ": " + entry.error);
    return defaultValue;
  }
  return *entry;
}

}  // namespace

// All or nothing: one entry of an unsupported kind rejects the whole text, so a later save cannot
// drop that entry unnoticed.
std::optional<SaveFile> SaveFile::FromJson(std::string_view text, std::string* error) {
  const auto root = JsonLimits::Parse(text, error);
  if (!root) return std::nullopt;
  if (!root->is_object()) {
    SetError(error, "not a JSON object of tags");
    return std::nullopt;
  }
  SaveFile file;
  for (const auto& [tag, json] : root->items()) {
    auto value = ValueFromJson(json);
    if (!value) {
      SetError(error, "entry " + Quoted(tag) + " is not text, a 64-bit integer, a number or a bool");
      return std::nullopt;
    }
    file.entries_.emplace(tag, std::move(*value));
  }
  return file;
}

std::optional<SaveFile> SaveFile::Load(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  // With the error-code overload a failed lookup does not throw; it is reported as a missing file.
  if (!std::filesystem::exists(path, ec)) {
    SetError(error, "no such file");
    return std::nullopt;
  }
  const auto text = AtomicFile::Read(path);
  if (!text) {
    SetError(error, "the file cannot be read");
    return std::nullopt;
  }
  return FromJson(*text, error);
}

// An empty file object gives "{}" and a newline, which FromJson accepts as a file without tags.
std::string SaveFile::ToJson() const {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& entry : entries_) {
    const std::string& tag = entry.first;
    std::visit([&root, &tag](const auto& v) { root[tag] = v; }, entry.second);
  }
  return root.dump(2) + "\n";
}

std::optional<std::string> SaveFile::Save(const std::filesystem::path& path) const {
  return AtomicFile::Write(path, ToJson());
}

// The stored type must match exactly, with one exception: a whole number can be read as a double.
// JSON text 5 is held as an integer, so ReadDouble gives 5.0, while ReadInt64 on 5.0 is an error.
template <typename T>
SaveFile::Entry<T> SaveFile::ReadAs(std::string_view tag, const char* typeName) const {
  const auto found = entries_.find(tag);
  if (found == entries_.end()) return {std::nullopt, "no entry " + Quoted(tag)};
  if (const T* value = std::get_if<T>(&found->second)) return {*value, {}};
  if constexpr (std::is_same_v<T, double>) {
    if (const auto* whole = std::get_if<std::int64_t>(&found->second)) return {static_cast<double>(*whole), {}};
  }
  return {std::nullopt, "entry " + Quoted(tag) + " is not " + typeName};
}

SaveFile::Entry<std::string> SaveFile::ReadString(std::string_view tag) const {
  return ReadAs<std::string>(tag, "text");
}
SaveFile::Entry<std::int64_t> SaveFile::ReadInt64(std::string_view tag) const {
  return ReadAs<std::int64_t>(tag, "an integer");
}
SaveFile::Entry<double> SaveFile::ReadDouble(std::string_view tag) const { return ReadAs<double>(tag, "a number"); }
SaveFile::Entry<bool> SaveFile::ReadBool(std::string_view tag) const { return ReadAs<bool>(tag, "a bool"); }

// The setters replace whatever the tag held, even a value of another type. They change memory
// only; Save writes the file.
void SaveFile::SetString(std::string_view tag, std::string value) {
  entries_.insert_or_assign(std::string(tag), std::move(value));
}
void SaveFile::SetInt64(std::string_view tag, std::int64_t value) {
  entries_.insert_or_assign(std::string(tag), value);
}
void SaveFile::SetDouble(std::string_view tag, double value) { entries_.insert_or_assign(std::string(tag), value); }
void SaveFile::SetBool(std::string_view tag, bool value) { entries_.insert_or_assign(std::string(tag), value); }

bool SaveFile::HasTag(std::string_view tag) const { return entries_.find(tag) != entries_.end(); }

// False means there was nothing to delete.
bool SaveFile::DeleteTag(std::string_view tag) {
  const auto found = entries_.find(tag);
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

std::filesystem::path SaveFile::ResolvePath(const std::filesystem::path& file) {
  if (file.is_absolute()) return file;
  return Application::persistentDataPath() / file;
}

// The lambda keeps only a view of the tag, which is enough because CachedRead calls it before
// returning.
bool SaveFile::GetBool(const std::filesystem::path& file, std::string_view tag, bool defaultValue) {
  return CachedRead(file, tag, defaultValue, [tag](const SaveFile& f) { return f.ReadBool(tag); });
}

std::int64_t SaveFile::GetInt64(const std::filesystem::path& file, std::string_view tag, std::int64_t defaultValue) {
  return CachedRead(file, tag, defaultValue, [tag](const SaveFile& f) { return f.ReadInt64(tag); });
}

std::string SaveFile::GetString(const std::filesystem::path& file, std::string_view tag,
                                std::string_view defaultValue) {
  return CachedRead(file, tag, std::string(defaultValue), [tag](const SaveFile& f) { return f.ReadString(tag); });
}

// One lock covers reading, changing and writing, so two threads of this process that set different
// tags cannot undo each other's change.
bool SaveFile::StoreTag(const std::filesystem::path& file, std::string_view tag, Value value) {
  const std::filesystem::path path = ResolvePath(file);
  std::lock_guard lock(CacheMutex());
  CachedFile& cached = CurrentCopy(path);
  if (cached.malformed) {
    std::filesystem::path keep = path;
    keep += ".bad";
    std::error_code ec;
    // The bad file must be out of the way before the new one is written. If the rename fails,
    // nothing is written and the bad file stays where it was.
    std::filesystem::rename(path, keep, ec);
    if (ec) {
      Log::Error("Save file " + path.string() + " is malformed and cannot be set aside: " + ec.message());
      return false;
    }
    Log::Warning("Save file " + path.string() + " was malformed; kept as " + keep.string());
  }
  // The change is made on a copy, so if the write fails the cached entry still holds what was
  // loaded, not a value that never reached the disk. A missing or set-aside file starts from an
  // empty one.
  SaveFile updated = cached.file.value_or(SaveFile{});
  // The variant's held type picks the setter, so the value keeps its type in the file.
  std::visit(
      [&updated, tag](auto&& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) updated.SetString(tag, std::move(v));
        if constexpr (std::is_same_v<T, std::int64_t>) updated.SetInt64(tag, v);
        if constexpr (std::is_same_v<T, double>) updated.SetDouble(tag, v);
        if constexpr (std::is_same_v<T, bool>) updated.SetBool(tag, v);
      },
      std::move(value));
  // Save returns an error text, so a filled optional here means failure.
  if (auto error = updated.Save(path)) {
    Log::Error("Save file " + path.string() + " cannot be written: " + *error);
    return false;
  }
  // Stamping the file just written lets the next read use this copy without parsing it again.
  cached = CachedFile{StampOf(path), std::move(updated), false};
  return true;
}

bool SaveFile::SetBool(const std::filesystem::path& file, std::string_view tag, bool value) {
  return StoreTag(file, tag, Value(value));
}

bool SaveFile::SetInt64(const std::filesystem::path& file, std::string_view tag, std::int64_t value) {
  return StoreTag(file, tag, Value(value));
}

bool SaveFile::SetString(const std::filesystem::path& file, std::string_view tag, std::string value) {
  return StoreTag(file, tag, Value(std::move(value)));
}

}  // namespace engine
