#pragma once

// The library half of C++20 coroutines, under one name for every standard library the game
// builds with. libstdc++ and newer libc++ have <coroutine>; the browser build's libc++ 13 still
// keeps the same types in <experimental/coroutine> (clang 14 finds its coroutine_traits there).
#if __has_include(<coroutine>)
#include <coroutine>
namespace ab::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace ab::coro
#else
#include <experimental/coroutine>
namespace ab::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace ab::coro
#endif
