#pragma once
// Exclude patterns as du --exclude and ncdu --exclude read them: each pattern is a glob in
// fnmatch's syntax without flags ("*", "?" and brackets match "/" too, a leading dot is not
// special, "\" escapes), tried against an entry's whole path and against every part of that path
// that follows a "/" (so "a/b" also excludes "x/a/b", and "b" a name at any depth). The patterns
// are compiled into one automaton whose state a walk carries from folder to sub-folder, so that
// an entry is tested on its name alone and no full path is ever put together. No file-system
// access; a compiled set is immutable and may be shared by any number of threads.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace exclude {

// Where the automaton stands after a folder's path and the "/" that follows it: what the walk
// keeps per folder. Empty when there are no patterns.
using State = std::vector<std::uint64_t>;

class Matcher {
public:
    explicit Matcher(std::vector<std::string> patterns);
    ~Matcher();
    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;
    // The patterns as given, in order (also those that can never match, such as one ending in a
    // lone "\", which fnmatch never matches either).
    const std::vector<std::string>& patterns() const { return m_patterns; }

    // The state for the entries of the folder at `folder_path` (the root of a walk).
    State folder_state(std::string_view folder_path) const;
    // Whether the entry `name` of the folder whose state is `folder` is excluded.
    bool excludes(const State& folder, std::string_view name) const;
    // The state of the sub-folder `name` of the folder whose state is `folder`.
    State below(const State& folder, std::string_view name) const;
    // Whether the whole path is excluded (the same answer, for one path at a time).
    bool excludes_path(std::string_view path) const;

    struct Automaton;

private:
    // Feeds `text` to every automaton from `s`; `restart_after_slash`: a new try begins after
    // every "/" not followed by another one (and at the end, where a name follows).
    void feed(State& s, std::string_view text, bool restart_after_slash, bool restart_at_end) const;
    bool accepts(const State& s) const;

    std::vector<std::string> m_patterns;
    // The patterns read by characters (in a multibyte locale) and by bytes: in a UTF-8 locale
    // glibc's fnmatch matches a name when either reading matches ("?" is "é", and so is "??").
    std::vector<Automaton> m_automata;
    State m_starts;
};

using MatcherPtr = std::shared_ptr<const Matcher>;

// The compiled patterns, leaving out empty ones; null when none is left (no pattern: a walk does
// no work for excludes at all).
MatcherPtr compile(const std::vector<std::string>& patterns);

// The patterns of a file as du --exclude-from reads it: one per line, white space at a line's end
// (a "\r" included) taken off, lines left empty by that left out.
std::vector<std::string> patterns_from_text(std::string_view text);

}  // namespace exclude
