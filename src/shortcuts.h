#pragma once
// The keys the canvas answers to besides the menu bar's accelerators, in one table that
// Help › Keyboard shortcuts lists (with the menu bar's accelerators after it, read from the menu
// tables). A key added to the canvas gets its row here.
#include <span>
#include <string>

namespace shortcuts {

enum class Section : int { Navigation = 0, Focus = 1, Search = 2, DeleteList = 3 };
constexpr int SECTION_COUNT = 4;
const char* section_title(Section section);   // English key for tr()

struct Key {
    Section section;
    // The keys in GTK's accelerator syntax ("<Control>f"), alternatives separated by "|".
    const char* accels;
    const char* action;   // English key for tr()
};

std::span<const Key> canvas_keys();

// "Ctrl+F / F3": each accelerator as GTK labels it, alternatives joined by " / ".
std::string label_of(const char* accels);

}  // namespace shortcuts
