// pexira-cli's heap: every block of 1 MiB and more (the input, its text and
// the output of a conversion) is a mapping of its own, 2 MiB aligned, that
// the kernel may back with 2 MiB pages (madvise MADV_HUGEPAGE). A conversion
// writes each of these blocks once from end to end; in 4 KiB pages that is a
// page fault per 4 KiB, which costs more than the conversion itself. Smaller
// blocks come from malloc as usual. Linked into the pexira-cli program only.
#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kLarge = std::size_t(1) << 20;
constexpr std::size_t kHugePage = std::size_t(2) << 20;
// The block's length is kept in front of it; the block stays aligned for any type.
constexpr std::size_t kHeader = alignof(std::max_align_t) < 64 ? 64 : alignof(std::max_align_t);

// The blocks mapped here, by address: a pointer that lies kHeader past a
// 2 MiB boundary may still be one of malloc's, so it is looked up.
constexpr std::size_t kSlots = 256;
std::atomic<std::uintptr_t> mapped[kSlots];

std::uintptr_t roundUp(std::uintptr_t n, std::size_t to) { return (n + to - 1) & ~std::uintptr_t(to - 1); }

bool remember(std::uintptr_t block) {
    for (std::atomic<std::uintptr_t>& slot : mapped) {
        std::uintptr_t empty = 0;
        if (slot.load(std::memory_order_relaxed) == 0 && slot.compare_exchange_strong(empty, block)) return true;
    }
    return false;
}

bool forget(std::uintptr_t block) {
    for (std::atomic<std::uintptr_t>& slot : mapped) {
        std::uintptr_t same = block;
        if (slot.load(std::memory_order_relaxed) == block && slot.compare_exchange_strong(same, 0)) return true;
    }
    return false;
}

// A mapping of at least n bytes after the header, or null.
void* mapLarge(std::size_t n) {
    const std::size_t length = roundUp(n + kHeader, kHugePage);
    // Mapped with room to spare, then cut at 2 MiB boundaries.
    void* raw = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t base = roundUp(start, kHugePage);
    if (base > start) ::munmap(raw, base - start);
    if (const std::uintptr_t tail = start + length + kHugePage - (base + length); tail > 0) {
        ::munmap(reinterpret_cast<void*>(base + length), tail);
    }
    ::madvise(reinterpret_cast<void*>(base), length, MADV_HUGEPAGE);
    if (!remember(base + kHeader)) {
        ::munmap(reinterpret_cast<void*>(base), length);
        return nullptr;
    }
    *reinterpret_cast<std::size_t*>(base) = length;
    return reinterpret_cast<void*>(base + kHeader);
}

void* allocate(std::size_t n) {
    if (n >= kLarge) {
        if (void* p = mapLarge(n)) return p;
    }
    if (void* p = std::malloc(n > 0 ? n : 1)) return p;
    throw std::bad_alloc();
}

void release(void* p) noexcept {
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    if (p && (address & (kHugePage - 1)) == kHeader && forget(address)) {
        const std::uintptr_t base = address - kHeader;
        ::munmap(reinterpret_cast<void*>(base), *reinterpret_cast<const std::size_t*>(base));
        return;
    }
    std::free(p);
}

}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
