#pragma once

// Master-data environment names. `Key` is the remote-configuration key that names one of them.
struct GlobalMasterEnv {
  static constexpr const char* Key = "masterEnv";
  static constexpr const char* Dev = "dev";
  static constexpr const char* Stg = "stg";
  static constexpr const char* Prd = "prd";
  static constexpr const char* TestA = "testA";
  static constexpr const char* TestB = "testB";
  static constexpr const char* TestC = "testC";
  static constexpr const char* TestD = "testD";
  // From here on the names start with a capital T; the stored environments depend on it.
  static constexpr const char* TestE = "TestE";
  static constexpr const char* TestF = "TestF";
  static constexpr const char* TestG = "TestG";
  static constexpr const char* TestH = "TestH";
  static constexpr const char* TestI = "TestI";
  static constexpr const char* TestJ = "TestJ";
  static constexpr const char* TestK = "TestK";
  static constexpr const char* Ctrl = "Ctrl";
};
