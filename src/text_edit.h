#pragma once
// The editing model of a one-line text field, as a GTK entry has it: a caret and a selection
// (the text between the anchor and the caret), moved by characters, words and to either end,
// extended with Shift, replaced by what is typed or pasted. Offsets are bytes of UTF-8 text and
// always stand at character boundaries. No display or GTK state; any thread.
#include <cstddef>
#include <string>
#include <string_view>

namespace text_edit {

struct State {
    std::string text;
    std::size_t caret = 0;    // where typing goes
    std::size_t anchor = 0;   // the selection's other end; equal to caret when nothing is selected
    bool has_selection() const { return caret != anchor; }
    std::size_t selection_start() const { return caret < anchor ? caret : anchor; }
    std::size_t selection_end() const { return caret < anchor ? anchor : caret; }
    std::string selected() const { return text.substr(selection_start(), selection_end() - selection_start()); }
};

enum class Unit { Character, Word, Whole };

// Puts caret and anchor back inside the text at character boundaries (after the text was
// replaced from outside).
void clamp(State& s);
// Moves the caret `direction` (-1 back, +1 forward) by `unit`. With `extend` the anchor stays
// (Shift); without it a selection collapses to the side moved to, as GTK does, and only an
// empty selection moves the caret.
void move(State& s, int direction, Unit unit, bool extend);
// Places the caret at `offset` (a pointer press or drag); with `extend` the anchor stays.
void place(State& s, std::size_t offset, bool extend);
void select_all(State& s);
// Selects the word at `offset` (a double click): letters and digits around it, or the run of
// other characters there.
void select_word(State& s, std::size_t offset);
// Replaces the selection (or inserts at the caret) with `text`: line breaks and other control
// characters become spaces, invalid UTF-8 is dropped. The caret ends after the inserted text.
void insert(State& s, std::string_view text);
// Deletes the selection, or else the character or word (Ctrl) before (-1) or after (+1) the
// caret. False when there was nothing to delete.
bool erase(State& s, int direction, Unit unit);

}  // namespace text_edit
