#pragma once

// The one way game code reaches SQLite: SQLCipher's build of it. The codec switch must be on
// before the header is read, or sqlite3_key is not declared.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>
