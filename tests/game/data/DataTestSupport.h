/*
 * Opens encrypted databases under a test key and moves whole files in and out of strings, so that
 * tests can damage a file at chosen bytes and compare it afterwards.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "game/data/EncryptedDatabase.h"
#include "support/TempDir.h"

// The path of `name` inside a test folder.
inline std::string FileIn(const TempDir& folder, const std::string& name) { return (folder / name).string(); }

inline constexpr const char* kTestDatabaseKey = "test-key-0123456789";

inline std::shared_ptr<EncryptedDatabase> OpenTestDatabase(const std::string& path,
                                                           ConnectionPolicy policy = ConnectionPolicy::KeepOpen,
                                                           std::string key = kTestDatabaseKey) {
  return std::make_shared<EncryptedDatabase>(
      path, [key] { return key; }, policy);
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, not as an error.
inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}
