// The allocator every RapidJSON reader of the program parses with.
//
// It throws when memory runs out (RapidJSON's default one would go on with a null pointer), so a
// reader can turn that into a refusal. RapidJSON's stack gets its memory on the first push, and
// its test for room adds the size of what is pushed to the null pointer it starts with (undefined
// behaviour, reported by the sanitizers on every document, since the parser pushes its state at
// the first array). No constructor argument or allocator gives it memory earlier, so for the
// parser's stack with this allocator the test for room first asks whether there is a stack at all.
// The parser pushes characters (strings, keys) and SizeType counters (open arrays and objects),
// nothing else; a DOM document would push values too, so readers use the SAX parser.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#include <rapidjson/reader.h>

namespace json_stack {

class ThrowingAllocator {
public:
    [[maybe_unused]] static const bool kNeedFree = true;
    void* Malloc(std::size_t size) {
        if (size == 0) return nullptr;
        void* p = std::malloc(size);
        if (!p) throw std::bad_alloc();
        return p;
    }
    void* Realloc(void* original, std::size_t, std::size_t size) {
        if (size == 0) {
            std::free(original);
            return nullptr;
        }
        void* p = std::realloc(original, size);
        if (!p) throw std::bad_alloc();
        return p;
    }
    static void Free(void* p) { std::free(p); }
};

// The SAX parser the program reads JSON with.
using Reader = rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, ThrowingAllocator>;

}  // namespace json_stack

namespace rapidjson::internal {
template <>
template <>
inline void Stack<json_stack::ThrowingAllocator>::Reserve<char>(size_t count) {
    if (stack_ == nullptr || static_cast<size_t>(stackEnd_ - stackTop_) < sizeof(char) * count) Expand<char>(count);
}
template <>
template <>
inline void Stack<json_stack::ThrowingAllocator>::Reserve<SizeType>(size_t count) {
    if (stack_ == nullptr || static_cast<size_t>(stackEnd_ - stackTop_) < sizeof(SizeType) * count)
        Expand<SizeType>(count);
}
}  // namespace rapidjson::internal
