// Fuzzes the reader of saved scans on arbitrary bytes (plain, or behind the gzip and zstd magic).
// Invariants: it never crashes and always answers; a tree it returns is one the views can trust:
// names non-empty valid UTF-8 without "/" (the root's path excepted), children sorted by size, a
// folder's size at least the sum of its children's and its file count their sum, groups without
// children.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "scan_file.h"
#include "strutil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScanProgress progress;
    scanner::Options options;
    options.dedupe_hard_links = size % 2 == 0;
    const scan_file::Opened o = scan_file::read_buffer(data, size, progress, options);
    if ((o.problem == scan_file::Problem::None) != static_cast<bool>(o.root)) std::abort();
    if (!o.root) {
        if (scan_file::problem_text(o).empty()) std::abort();
        return 0;
    }
    std::vector<const FileNode*> stack{o.root.get()};
    while (!stack.empty()) {
        const FileNode* n = stack.back();
        stack.pop_back();
        if (n->name.empty() || !su::is_valid_utf8(n->name)) std::abort();
        if (n != o.root.get() && !n->is_aggregate && n->name.find('/') != std::string::npos) std::abort();
        if (n->size < 0 || n->file_count < 0) std::abort();
        if (n->is_aggregate && (!n->children.empty() || n->is_directory)) std::abort();
        std::int64_t sum = 0, files = 0;
        for (std::size_t i = 0; i < n->children.size(); ++i) {
            const FileNode* c = n->children[i].get();
            if (i > 0 && c->size > n->children[i - 1]->size) std::abort();
            sum = sum > INT64_MAX - c->size ? INT64_MAX : sum + c->size;
            files += c->file_count;
            stack.push_back(c);
        }
        if (n->is_directory && (n->size < sum || n->file_count != files)) std::abort();
    }
    return 0;
}
