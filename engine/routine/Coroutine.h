#pragma once

// The C++ library's coroutine support under one name: the standard header where the library has
// it, the experimental one of older libraries (the browser build's) otherwise. The compiler
// finds the coroutine traits in either.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace engine {
namespace coro = std::experimental;
}
#endif
