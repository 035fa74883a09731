#pragma once
// The program's global operator new, counting each allocation, where the build keeps the standard operator (the
// pooled one cannot be replaced here: kCounted is false and nothing is counted). Include it in one file of a
// benchmark program only.
#include <atomic>
#include <cstdlib>
#include <new>

namespace tarvos::bench {
inline std::atomic<long> allocations{0};
}  // namespace tarvos::bench

#if !defined(TARVOS_POOLED_NEW)
void* operator new(std::size_t size) {
    tarvos::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
namespace tarvos::bench {
constexpr bool kCounted = true;
}
#else
namespace tarvos::bench {
constexpr bool kCounted = false;
}
#endif
