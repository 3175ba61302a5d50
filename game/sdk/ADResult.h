#pragma once

namespace Nalvex {

// How an advertisement ended.
enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };

}  // namespace Nalvex
