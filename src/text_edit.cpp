/*
 * Edits a one-line text held in a State by moving two byte offsets, the caret and the anchor, and
 * changing the bytes between them. Moving, inserting and erasing first clamp both offsets, because
 * the stepping helpers decode UTF-8 at the offset they are given. A step turns a direction and a
 * unit into a target offset: a move stores it in the caret, an erase takes it as the far end of
 * the range to delete. Nothing is kept between calls outside the State.
 */
#include "text_edit.h"

#include <glib.h>

#include <algorithm>

namespace text_edit {
namespace {

std::size_t next_char(const std::string& t, std::size_t at) {
    if (at >= t.size()) return t.size();
    const char* p = g_utf8_next_char(t.c_str() + at);
    return std::min(t.size(), (std::size_t)(p - t.c_str()));
}

std::size_t prev_char(const std::string& t, std::size_t at) {
    if (at == 0) return 0;
    const char* p = g_utf8_find_prev_char(t.c_str(), t.c_str() + at);
    return p ? (std::size_t)(p - t.c_str()) : 0;
}

// Decodes the character at `at`, so callers keep `at` below the text's size and on a character
// boundary.
bool is_word_char(const std::string& t, std::size_t at) {
    const gunichar c = g_utf8_get_char(t.c_str() + at);
    return g_unichar_isalnum(c) || c == '_';
}

// GTK's word moves: forward to the end of the next word, back to the start of the previous one.
std::size_t word_forward(const std::string& t, std::size_t at) {
    while (at < t.size() && !is_word_char(t, at)) at = next_char(t, at);
    while (at < t.size() && is_word_char(t, at)) at = next_char(t, at);
    return at;
}

std::size_t word_back(const std::string& t, std::size_t at) {
    while (at > 0 && !is_word_char(t, prev_char(t, at))) at = prev_char(t, at);
    while (at > 0 && is_word_char(t, prev_char(t, at))) at = prev_char(t, at);
    return at;
}

std::size_t step(const std::string& t, std::size_t at, int direction, Unit unit) {
    switch (unit) {
    case Unit::Character: return direction < 0 ? prev_char(t, at) : next_char(t, at);
    case Unit::Word: return direction < 0 ? word_back(t, at) : word_forward(t, at);
    case Unit::Whole: return direction < 0 ? 0 : t.size();
    }
    return at;
}

// The nearest character boundary at or before `at`.
std::size_t boundary(const std::string& t, std::size_t at) {
    // An offset past the end becomes the end. In "é" (two bytes) offset 1 is a continuation byte
    // and goes back to 0.
    at = std::min(at, t.size());
    while (at > 0 && at < t.size() && (static_cast<unsigned char>(t[at]) & 0xC0) == 0x80) --at;
    return at;
}

// With nothing selected this erases zero bytes and leaves the caret in place, so insert calls it
// unconditionally.
void delete_selection(State& s) {
    const std::size_t a = s.selection_start();
    s.text.erase(a, s.selection_end() - a);
    s.caret = s.anchor = a;
}

}  // namespace

void clamp(State& s) {
    s.caret = boundary(s.text, s.caret);
    s.anchor = boundary(s.text, s.anchor);
}

void move(State& s, int direction, Unit unit, bool extend) {
    clamp(s);
    // Only character moves collapse a selection without a step; word and whole moves start from
    // the caret even when text is selected.
    if (!extend && s.has_selection() && unit == Unit::Character) {
        s.caret = s.anchor = direction < 0 ? s.selection_start() : s.selection_end();
        return;
    }
    s.caret = step(s.text, s.caret, direction, unit);
    if (!extend) s.anchor = s.caret;
}

void place(State& s, std::size_t offset, bool extend) {
    s.caret = boundary(s.text, offset);
    if (!extend) s.anchor = s.caret;
    else s.anchor = boundary(s.text, s.anchor);
}

void select_all(State& s) {
    s.anchor = 0;
    s.caret = s.text.size();
}

void select_word(State& s, std::size_t offset) {
    const std::size_t at = boundary(s.text, offset);
    if (s.text.empty()) {
        s.caret = s.anchor = 0;
        return;
    }
    // At the end of the text there is no character to test, so the last one decides: in "foo bar",
    // offset 7 probes 6 and selects 4 to 7.
    const std::size_t probe = at < s.text.size() ? at : prev_char(s.text, at);
    const bool word = is_word_char(s.text, probe);
    std::size_t start = probe, end = next_char(s.text, probe);
    while (start > 0 && is_word_char(s.text, prev_char(s.text, start)) == word) start = prev_char(s.text, start);
    while (end < s.text.size() && is_word_char(s.text, end) == word) end = next_char(s.text, end);
    s.anchor = start;
    s.caret = end;
}

void insert(State& s, std::string_view text) {
    clamp(s);
    std::string clean;
    clean.reserve(text.size());
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (p < end) {
        const gunichar c = g_utf8_get_char_validated(p, end - p);
        if (c == (gunichar)-1 || c == (gunichar)-2) {
            ++p;   // not UTF-8: dropped byte by byte
            continue;
        }
        const char* next = g_utf8_next_char(p);
        if (g_unichar_iscntrl(c)) clean += ' ';
        else clean.append(p, (std::size_t)(next - p));
        p = next;
    }
    // The cleaned copy is complete before the text changes, so `text` may view the State's own
    // string.
    delete_selection(s);
    s.text.insert(s.caret, clean);
    s.caret += clean.size();
    s.anchor = s.caret;
}

bool erase(State& s, int direction, Unit unit) {
    clamp(s);
    if (s.has_selection()) {
        delete_selection(s);
        return true;
    }
    // At either end of the text the step returns the caret itself, which means nothing to delete.
    const std::size_t other = step(s.text, s.caret, direction, unit);
    if (other == s.caret) return false;
    const std::size_t a = std::min(other, s.caret), b = std::max(other, s.caret);
    s.text.erase(a, b - a);
    s.caret = s.anchor = a;
    return true;
}

}  // namespace text_edit
