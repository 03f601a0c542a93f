#pragma once
// What a reader of outside input (a saved scan, a snapshot) may make the program build. Files are
// small and what they unpack to need not be: 12 KB of zstd can hold 20 million nested folders.
// A reader therefore keeps a budget: the memory its entries and open levels hold stays within
// what the process can still get (the least of the system's available memory, the cgroup's limit
// and RLIMIT_DATA), and compressed data may unpack to no more than RATIO times its size once the
// first RATIO_FREE_BYTES are out. What passes the budget is refused with a reason, never read
// until an allocation fails; an allocation that fails all the same becomes the same refusal.
#include <cstdint>
#include <string>

namespace read_budget {

constexpr std::uint64_t RATIO = 1000;                        // unpacked : compressed bytes
constexpr std::uint64_t RATIO_FREE_BYTES = 64ull << 20;      // unpacked bytes read before RATIO applies

// Why a read stopped at the budget.
enum class Exceeded : std::uint8_t {
    None = 0,
    Memory,   // its entries and levels would need more memory than the process can get
    Ratio,    // compressed data unpacking to more than RATIO times its size
};

// The parts memory_allowance is the least of; UINT64_MAX where a part has no limit or cannot
// be read.
struct Limits {
    std::uint64_t available = UINT64_MAX;   // MemAvailable of /proc/meminfo
    std::uint64_t cgroup = UINT64_MAX;      // the cgroup's memory.max (v1: memory.limit_in_bytes) less its use
    std::uint64_t data = UINT64_MAX;        // RLIMIT_DATA (soft) less the data segment in use (VmData)
};
Limits current_limits();
// Bytes this process may still allocate: the least of current_limits().
std::uint64_t memory_allowance();

// What one read holds, counted by the reader as it builds; the allowance is taken once, when the
// read starts. Not thread-safe: one per read.
class Budget {
public:
    explicit Budget(std::uint64_t allowance = memory_allowance()) : m_allowance(allowance) {}
    // Bytes kept for good (a node, a name); false once the total passes the allowance.
    bool hold(std::uint64_t bytes) {
        m_held += bytes;
        return fits();
    }
    // Bytes of the open levels (frames of folders not closed yet), replaced as they change.
    bool open_levels(std::uint64_t bytes) {
        m_levels = bytes;
        return fits();
    }
    bool fits() const { return m_held + m_levels <= m_allowance; }
    std::uint64_t allowance() const { return m_allowance; }
    std::uint64_t held() const { return m_held + m_levels; }

private:
    std::uint64_t m_allowance;
    std::uint64_t m_held = 0;
    std::uint64_t m_levels = 0;
};

// True while `unpacked` bytes made from `packed` compressed ones are within RATIO (always for
// the first RATIO_FREE_BYTES).
bool ratio_fits(std::uint64_t unpacked, std::uint64_t packed);

}  // namespace read_budget
