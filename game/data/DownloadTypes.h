#pragma once

#include <cstdint>
#include <string>

// The master texts the game imports, also used as bits of the model's ready flag.
enum class DownloadTypes : int32_t { Version = 1, Game = 2, BroadCast = 65535 };

// "Version", "Game", "BroadCast", or the number for any other value.
std::string DownloadTypeName(DownloadTypes type);
