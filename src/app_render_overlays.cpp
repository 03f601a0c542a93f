// What replaces or covers the views: the empty state, the scanning screen, and the overlays
// (pop-up menu, dialog with the packing progress, settings panel, about box) over a dimmed canvas.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app.h"
#include "commands.h"
#include "build_config.h"
#include "format.h"
#include "i18n.h"
#include "icon_data.h"
#include "strutil.h"
#include "paths.h"
#include "settings.h"
#include "shortcuts.h"

namespace {

using paint::WHITE;
constexpr const char* DIM = "#000000";

using paint::rect;

// Returns a reference that the caller owns, or null when the embedded image can't be decoded.
// draw_about keeps the result, so the decoding is not repeated once it has succeeded.
GdkPixbuf* decode_icon() {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    GdkPixbuf* pix = nullptr;
    if (gdk_pixbuf_loader_write(loader, icon_data::PNG, icon_data::PNG_SIZE, nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
        // The loader only lends its pixbuf, so an extra reference is taken; without it the image
        // would go away with the loader's own reference below.
        pix = gdk_pixbuf_loader_get_pixbuf(loader);
        if (pix) g_object_ref(pix);
    } else {
        // A failed write skips the close in the condition, and a loader has to be closed before
        // its last reference is dropped, so it is closed here.
        gdk_pixbuf_loader_close(loader, nullptr);
    }
    g_object_unref(loader);
    return pix;
}

}  // namespace

// Gives the amount done, and with a known total also the total and a rounded percentage. A total
// of zero or less counts as unknown, which also avoids dividing by zero.
std::string compress_progress_text(std::int64_t done, std::int64_t total) {
    std::string text = fmt::bytes(done);
    if (total <= 0) return text;
    // The ratio is clamped, so a done count past the total still reads 100 %, though the byte
    // amount in front shows the real figure. Adding 0.5 before the cast rounds to the nearest
    // percent: 2 of 3 gives 66.67 + 0.5 = 67.17, shown as 67, and 999 of 1000 already shows 100.
    const double f = std::clamp((double)done / (double)total, 0.0, 1.0);
    return text + " / " + fmt::bytes(total) + "  \u00B7  " + std::to_string((int)(f * 100 + 0.5)) + " %";
}

std::string about_version_text() {
    std::string version = std::string("Version ") + KELVORA_VERSION + " (Build " + KELVORA_BUILD + ")";
    // Snap sets this variable for the programs it runs. When it is unset or empty, the text ends
    // after the build number.
    const char* rev = std::getenv("SNAP_REVISION");
    if (rev && *rev) version += std::string("  \u00B7  Snap ") + rev;
    return version;
}

void App::draw_empty_state() {
    const RectF c = m_r_content;
    // The block starts 60 pixels above the middle of the content area, and y then moves down past
    // each piece as it is drawn.
    double y = c.y + c.h / 2 - 60;
    const std::string title = tr("Kelvora");
    const double tw = measure_text(title, Font::Title);
    const double th = font_height(Font::Title);
    draw_label(title, Font::Title, rect(c.x + (c.w - tw) / 2, y, tw, th), m_palette.text);
    y += th + 14;

    // The line break is part of the translated text, so a translation may have a different number
    // of lines. Each line is measured and centred by itself.
    const std::string text = tr("Choose a folder or volume to see\nwhere your space is being used.");
    const double bh = font_height(Font::Body);
    std::size_t start = 0;
    // The comparison includes the end of the text because a search or substring starting exactly
    // there is still valid: a text ending in a line break gets one last, empty line. The loop is
    // left by the break once no further line break is found.
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        const std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        const double lw = measure_text(line, Font::Body);
        draw_label(line, Font::Body, rect(c.x + (c.w - lw) / 2, y, lw, bh), m_palette.secondary);
        y += bh + 3;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    y += 18;
    const std::string label = tr("Choose folder");
    const double lw = measure_text(label, Font::Body);
    // Placed as if it were 24 pixels wider than it is (the button is the label + 22 wide), so it
    // sits 12 pixels left of the exact centre.
    const RectF b = draw_button(c.x + (c.w - (lw + 46)) / 2, y, label, true, true);
    // The click target is the rectangle returned by draw_button, so it matches the button as
    // painted.
    add_target(b, Act::ChooseFolder);
}

App::ScanningTexts App::scanning_texts() const {
    // Only the strings are made here, without measuring or shortening; draw_scanning fits them to
    // the window.
    I18n& i18n = I18n::instance();
    ScanningTexts out;
    // The noun agrees with the total ("on 2 of 8 cores"), the number the sentence ends with.
    const int cores = scanner::total_core_count();
    // The raw core count picks the singular or plural form, while the formatted counts are what
    // the sentence shows. The temporary strings behind the c_str() pointers live until the whole
    // call has ended, so they must stay inside this expression.
    out.head = m_opening ? i18n.trf("Opening “%s” …", su::basename_of(m_opening_file).c_str())
                         : i18n.trn("Scanning … on %s of %s CPU core|Scanning … on %s of %s CPU cores", cores,
                                    fmt::count(scanner::worker_count()).c_str(), fmt::count(cores).c_str());
    // The amount is isolated before it is joined to the rest, so that its digits and unit stay
    // together beside right-to-left text; the joined line is then treated as one sentence.
    out.counts = i18n.bidi_sentence(
        i18n.bidi_isolate(fmt::bytes(m_scanned_bytes)) + "  ·  " +
        i18n.trn(m_opening ? "%s file read|%s files read" : "%s file scanned|%s files scanned", m_scanned_files,
                 fmt::count(m_scanned_files).c_str()));
    out.folder = to_display_path(m_current_path);
    return out;
}

void App::draw_scanning() {
    const RectF c = m_r_content;
    double y = c.y + c.h / 2 - 50;
    // Draws one line centred in the content area and returns its height, so the caller moves y by
    // that height plus the gap it wants.
    auto centred = [&](const std::string& text, Font font, const std::string& hex) {
        const double w = measure_text(text, font);
        const double h = font_height(font);
        draw_label(text, font, rect(c.x + (c.w - w) / 2, y, w, h), hex);
        return h;
    };
    const ScanningTexts texts = scanning_texts();
    y += centred(texts.head, Font::BodyBold, m_palette.text) + 10;
    y += centred(texts.counts, Font::Body, m_palette.text) + 8;

    // The folder being read: its start is dropped first, so the end of the path stays visible.
    // The work is bounded by the width to fill, not by the path's length, which has no limit.
    const std::string shown = truncate_path_start(texts.folder, Font::Caption, 0.8 * c.w);
    y += centred(shown, Font::Caption, m_palette.secondary) + 18;

    const std::string cancel = tr("Cancel scan");
    // The 22 pixels are what draw_button adds to the label's width. The sum is needed before
    // drawing, because the left edge depends on it.
    const double cw = measure_text(cancel, Font::Body) + 22;
    const RectF b = draw_button(c.x + (c.w - cw) / 2, y, cancel, false, true);
    add_target(b, Act::CancelScan);
}

void App::draw_overlay() {
    // The dimming has to come first, so that the box painted after it keeps its full colours.
    fill_rect(rect(0, 0, m_width, m_height), DIM, 0.35);
    m_dialog_rect = RectF{};   // each painter records its box: clicks inside it do not dismiss
    switch (m_overlay) {
    case Overlay::Settings: draw_settings(); break;
    case Overlay::About: draw_about(); break;
    case Overlay::Shortcuts: draw_shortcuts(); break;
    case Overlay::Menu: draw_menu(); break;
    case Overlay::Dialog: draw_dialog(); break;
    case Overlay::Largest: draw_largest_files(); break;
    case Overlay::Sizes: draw_size_distribution(); break;
    case Overlay::None: break;
    }
}

void App::draw_menu() {
    // A row with a note (why it is disabled) gets a second, smaller line below its label.
    const double note_h = font_height(Font::Caption) + 4;
    // Both the height sum and the drawing loop take row heights from here: 9 pixels for a
    // separator, 26 for a plain row, 24 plus the note's line for a row with a note. The loop's own
    // step for separators has to stay equal to the 9.
    auto row_h = [&](const MenuEntry& e) { return e.separator ? 9.0 : e.note.empty() ? 26.0 : 24.0 + note_h; };
    // The menu is as wide as its widest label or note plus 34 pixels, and at least 180. Drawing
    // leaves 28 pixels for the insets, so a text is shortened only when the window's width limits
    // the menu below.
    double width = 180;
    for (const auto& e : m_menu) {
        width = std::max(width, measure_text(strip_emoji(e.label), Font::Body) + 34);
        if (!e.note.empty()) width = std::max(width, measure_text(e.note, Font::Caption) + 34);
    }
    width = std::min(width, m_width - 20);
    // The 8 pixels are 4 above the first row and 4 below the last, which is why drawing starts at
    // y + 4.
    double height = 8;
    for (const auto& e : m_menu) height += row_h(e);

    // The rectangle the menu opens from. The menu goes 4 pixels below it, moves left if it would
    // pass the right edge, and goes above it if it would pass the bottom.
    const RectF a = m_menu_rect;
    double x = a.x;
    if (x + width > m_width - 8) x = m_width - width - 8;
    double y = a.y + a.h + 4;
    // In a window 600 high, a menu of 200 opened from a rectangle at y 560 with height 20 would
    // start at 584 and end at 784. That is past 592, so it starts at 560 - 200 - 4 = 356 instead.
    if (y + height > m_height - 8) y = a.y - height - 4;
    // These limits come last and so win over the adjustments above: the menu's left and top edges
    // stay at least 8 pixels inside the window even when it fits on neither side.
    x = std::max(x, 8.0);
    y = std::max(y, 8.0);

    const RectF box = rect(x, y, width, height);
    m_dialog_rect = box;
    fill_round_rect(box, 8, m_palette.bar);
    stroke_round_rect(box, 8, m_palette.control_edge, 1);

    double row_y = y + 4;
    for (const auto& e : m_menu) {
        if (e.separator) {
            draw_hairline(row_y + 4, x + 8, x + width - 8);
            row_y += 9;
            continue;
        }
        const double h = row_h(e);
        // One rectangle, inset 3 pixels from the box, serves as both the hover highlight and the
        // click target, so the two can't differ.
        const RectF row = rect(x + 3, row_y, width - 6, h);
        // An entry with id 0 is a heading. Headings and disabled entries get neither a highlight
        // nor a click target, so a click on them selects nothing.
        const bool choosable = e.enabled && e.id != 0;
        if (choosable && e.id == m_menu_hover) fill_round_rect(row, 5, m_palette.accent, 0.16);
        const double alpha = e.enabled ? 1.0 : 0.4;
        std::string label = strip_emoji(e.label);
        // A path too long for the window (a recent folder, a mount point) loses its middle.
        if (measure_text(label, Font::Body) > width - 28)
            label = label.starts_with('/') ? truncate_path_middle(label, Font::Body, width - 28)
                                           : truncate_to_width(label, Font::Body, width - 28);
        // Beside a note the label's box is 24 pixels high and the note begins 20 below the row's
        // top, so the two boxes overlap by 4 pixels. The note then ends 4 pixels before the row
        // does.
        const RectF text_box = rect(x + 14, row_y, width - 28, e.note.empty() ? 26 : 24);
        if (e.id == 0) draw_label(label, Font::CaptionBold, text_box, m_palette.secondary, alpha);
        else draw_label(label, Font::Body, text_box, m_palette.text, alpha);
        if (!e.note.empty())
            draw_label(truncate_to_width(e.note, Font::Caption, width - 28), Font::Caption,
                       rect(x + 14, row_y + 20, width - 28, note_h), m_palette.secondary);
        if (choosable) add_target(row, Act::MenuItem, e.id);
        row_y += h;
    }
}

void App::draw_dialog() {
    // The box must have its final height before anything is painted, because it is centred and its
    // background goes down first. The first half of this method therefore measures each block and
    // the second half draws the same blocks; a change of spacing in one half has to be repeated in
    // the other.
    const double dw = std::min(m_width - 60, 460.0);
    const double tw = dw - 40;
    const std::vector<std::string> lines = wrap_text(m_dialog_message, Font::Body, tw);
    const double lh = font_height(Font::Body) + 3;
    const double title_h = font_height(Font::Title);
    // These are the name's line, a gap of 4, the path's line and a gap of 14, the same steps by
    // which y moves when the file is drawn below.
    const double file_block = m_dialog_file.empty()
                                  ? 0
                                  : font_height(Font::BodyBold) + 4 + font_height(Font::Caption) + 14;
    const double progress_block = m_compressing ? font_height(Font::Caption) + 26 : 0;
    // The last 20 is the bottom padding; the 36 for the buttons is the gap of 8 above them plus
    // their height of 28.
    double height = 20 + title_h + 12 + file_block + (double)lines.size() * lh + progress_block + 20 +
                    (m_dialog_buttons.empty() ? 0 : 36);
    // The items, as many as the window has room for; the last row that fits counts the rest.
    const double item_h = font_height(Font::Body) + 4;
    std::size_t shown = 0;
    std::string more;
    if (!m_dialog_items.empty()) {
        // What is left for items is the window's height less a margin of 8 above and below, the
        // rest of the dialog, and the gap of 8 before the list. It is held at zero because the
        // dialog alone can already be taller than the window.
        const double room = std::max(0.0, m_height - 16 - height - 8);
        const std::size_t rows = (std::size_t)std::floor(room / item_h);
        shown = std::min(m_dialog_items.size(), rows);
        // The total can exceed the number of items held in the list. When items remain uncounted
        // and every row is taken, one row is given up for the line that counts them. With room
        // 276, item height 20 and 40 items, 13 rows fit: 12 show items and the thirteenth shows
        // the count. With no rows, neither is shown.
        if (shown < (std::size_t)m_dialog_items_total && shown == rows) shown = rows > 0 ? rows - 1 : 0;
        more = rows > 0 ? dialog_more_text(shown) : std::string();
        height += 8 + (double)(shown + (more.empty() ? 0 : 1)) * item_h;
    }
    // Set at each painting, since the number that fits changes with the window's height; it is 0
    // for a dialog without items.
    m_dialog_items_shown = shown;

    const RectF box = rect((m_width - dw) / 2, (m_height - height) / 2, dw, height);
    m_dialog_rect = box;
    fill_round_rect(box, 10, m_palette.bar);
    stroke_round_rect(box, 10, m_palette.control_edge, 1);

    const double left = box.x + 20;
    double y = box.y + 20;
    draw_label(truncate_to_width(m_dialog_title, Font::Title, tw), Font::Title, rect(left, y, tw, title_h), m_palette.text);
    y += title_h + 12;

    if (!m_dialog_file.empty()) {
        const double bh = font_height(Font::BodyBold);
        // The size is measured first and keeps its full width at the right. The name gets the
        // remainder less a gap of 12 and is shortened to fit, so the two don't overlap.
        const double sw = measure_text(m_dialog_file_size, Font::Body);
        draw_label(m_dialog_file_size, Font::Body, rect(box.x + dw - 20 - sw, y, sw, bh), m_palette.secondary);
        draw_label(truncate_to_width(m_dialog_file, Font::BodyBold, tw - sw - 12), Font::BodyBold,
                   rect(left, y, tw - sw - 12, bh), m_palette.text);
        y += bh + 4;
        const double ch = font_height(Font::Caption);
        draw_label(truncate_path_middle(m_dialog_path, Font::Caption, tw), Font::Caption, rect(left, y, tw, ch),
                   m_palette.secondary);
        y += ch + 14;
    }

    for (const auto& line : lines) {
        draw_label(line, Font::Body, rect(left, y, tw, lh), m_palette.secondary);
        y += lh;
    }

    // When neither an item nor the counting line fits, the list is skipped together with the gap
    // above it.
    if (shown > 0 || !more.empty()) {
        y += 8;
        for (std::size_t i = 0; i < shown; ++i) {
            const DialogItem& item = m_dialog_items[i];
            const double sw = measure_text(item.size, Font::Caption);
            draw_label(item.size, Font::Caption, rect(left + tw - sw, y, sw, item_h), m_palette.secondary);
            draw_label(truncate_to_width(item.name, Font::Body, tw - sw - 12), Font::Body, rect(left, y, tw - sw - 12, item_h),
                       m_palette.text);
            y += item_h;
        }
        if (!more.empty()) {
            draw_label(truncate_to_width(more, Font::Body, tw), Font::Body, rect(left, y, tw, item_h), m_palette.secondary);
            y += item_h;
        }
    }

    if (m_compressing) {
        // The counter is read once, so the bar and the text below it show the same state even if
        // it advances during painting. The progress object must exist whenever m_compressing is
        // set, as it is used here without a check.
        const std::int64_t done = m_compress_progress->done.load();
        const double f =
            m_compress_total > 0 ? std::clamp((double)done / (double)m_compress_total, 0.0, 1.0) : 0.0;
        fill_round_rect(rect(left, y + 8, tw, 10), 5, m_palette.control);
        // The filled part is at least 10 pixels wide, because its rounded ends have a radius of 5
        // each. At 1 % of a 420 pixel bar the true width would be 4.2. At zero nothing is filled.
        if (f > 0) fill_round_rect(rect(left, y + 8, std::max(tw * f, 10.0), 10), 5, m_palette.accent);
        draw_label(compress_progress_text(done, m_compress_total), Font::Caption,
                   rect(left, y + 26, tw, font_height(Font::Caption)), m_palette.secondary);
        y += font_height(Font::Caption) + 34;
    }

    if (!m_dialog_buttons.empty()) {
        double right = box.x + dw - 20;
        const double by = y + 8;
        // Buttons are placed from the right edge inwards, so the list is walked backwards: its
        // last button ends up rightmost and the row reads in list order.
        for (auto it = m_dialog_buttons.rbegin(); it != m_dialog_buttons.rend(); ++it) {
            const double bw = measure_text(it->label, Font::Body) + 24;
            const RectF b = rect(right - bw, by, bw, 28);
            // Destructive is tested before cancel, so a button marked as both gets the danger
            // colour; the label's colour below follows the same precedence.
            if (it->destructive) {
                fill_round_rect(b, 5, m_palette.danger_fg);
            } else if (it->cancel) {
                fill_round_rect(b, 5, m_palette.control);
                stroke_round_rect(b, 5, m_palette.control_edge, 1);
            } else {
                fill_round_rect(b, 5, m_palette.accent);
            }
            draw_label(it->label, Font::Body, rect(b.x + 12, b.y, bw - 12, 28),
                       it->cancel && !it->destructive ? m_palette.text : WHITE);
            add_target(b, Act::DialogButton, it->id);
            right = b.x - 8;
        }
    }
}

void App::draw_settings() {
    using settings::Section;
    using settings::Spec;
    using settings::Type;
    // The panel is built from the settings table: a spec names its section, its kind of control
    // and, by a member pointer, the field of these settings that holds its value. The sections are
    // walked twice, first for the height and then for drawing, and both walks must use the same
    // heights.
    const Settings& s = SettingsStore::instance().get();
    const std::vector<LanguageInfo> langs = I18n::instance().available();
    const std::span<const Spec> table = settings::table();
    // Both walks go through this list, so a section left out of it is neither measured nor drawn.
    constexpr Section SECTIONS[] = {Section::Theme, Section::Language, Section::Sizes, Section::Scan};   // top to bottom
    const double pw = std::min(m_width - 60, 560.0);
    const double x0_off = 20;
    const double title_h = font_height(Font::Title);
    const double head_h = font_height(Font::CaptionBold);
    const double cap_h = font_height(Font::Caption);
    // One cell more than there are languages, for "Automatic" in front.
    const int cells = (int)langs.size() + 1;
    // The height of one setting's control: a row of buttons, the grid of languages (22 languages
    // in 4 columns: 6 rows), a check box with its explanation below it.
    auto control_height = [&](const Spec& spec, int columns, bool notes) {
        switch (spec.type) {
        case Type::Choice: return 44.0 + (notes && spec.note ? 18 : 0);
        // Dividing, rounding down and adding one leaves room for the extra "Automatic" cell. With
        // 22 languages there are 23 cells: 4 columns give 5 + 1 = 6 rows, 172 pixels in all, and 6
        // columns give 3 + 1 = 4 rows, 120 pixels.
        case Type::Language: return 26 * (std::floor((double)langs.size() / columns) + 1) + 16;
        case Type::List: return notes ? 30.0 + (spec.note ? 18 : 0) : 26.0;
        case Type::Flag: break;
        }
        // The height of a check box, which leaves the switch by its break.
        return 24.0 + (notes && spec.note ? 18 : 0);
    };
    // In a compact panel, a section of one row of buttons (the theme, the units) is one line: its
    // title at the left of its buttons.
    constexpr double INLINE_TITLE_W = 120, INLINE_ROW_H = 32;
    // Gives the section's single spec if it can share a line with its title, otherwise null: when
    // the panel isn't compact, when the section is empty, has more than one spec, or holds a
    // control other than a row of buttons.
    auto inline_section = [&](Section section, bool compact_panel) -> const Spec* {
        if (!compact_panel) return nullptr;
        const Spec* only = nullptr;
        for (const Spec& spec : table) {
            if (spec.section != section) continue;
            if (only || spec.type != Type::Choice) return nullptr;
            only = &spec;
        }
        return only;
    };
    // Adds up the height that the drawing loop near the end of this method will use, title and
    // closing note included. Explanations are shown exactly when the panel isn't compact, so the
    // negated flag stands for compact here.
    auto sections_for = [&](int columns, bool notes) {
        double h = title_h + 16;   // title
        for (Section section : SECTIONS) {
            if (inline_section(section, !notes)) {
                h += INLINE_ROW_H;
                continue;
            }
            bool headed = false;
            for (const Spec& spec : table) {
                if (spec.section != section) continue;
                // The heading is counted at the first spec found, so a section without any takes
                // no room; the drawing loop follows the same rule.
                if (!headed) h += head_h + 6;
                headed = true;
                h += control_height(spec, columns, notes);
            }
        }
        return h + cap_h + 8;   // note
    };
    // The full panel needs about 550 pixels, more than a window at its minimum size offers; Close
    // would then lie below the window's edge. Such a window gets a compact panel instead: six
    // language columns, the check boxes without their explanations, and Close on the title's
    // line rather than in a row of its own.
    int columns = 4;
    // The fixed parts are 20 pixels of padding above and below and 40 for the row with Close.
    double height = 20 + sections_for(columns, true) + 20 + 40;
    bool compact = false;
    // Tests where the panel's lower edge would lie, given that its top is kept at least 20 pixels
    // down. A panel of 550 in a window of 560 would be shorter than the window but end at 570, so
    // it becomes compact.
    if (std::max(20.0, (m_height - height) / 2) + height > m_height) {
        compact = true;
        columns = 6;
        height = 20 + sections_for(columns, false) + 20;
    }
    const double px = (m_width - pw) / 2;
    const double py = std::max(20.0, (m_height - height) / 2);
    const RectF panel = rect(px, py, pw, height);
    m_dialog_rect = panel;
    fill_round_rect(panel, 10, m_palette.bar);
    stroke_round_rect(panel, 10, m_palette.control_edge, 1);

    const double x0 = px + x0_off;
    double y = py + 20;
    draw_label(tr("Settings"), Font::Title, rect(x0, y, pw - 40, title_h), m_palette.text);
    y += title_h + 16;

    // The value passed on depends on the control: the index of a choice, the index of a language
    // with -1 for "Automatic", and 0 for check boxes and lists.
    auto add_setting_target = [&](const RectF& r, const Spec& spec, int value) {
        const auto [act, index] = setting_target(spec, value);
        add_target(r, act, index);
    };
    // A row of buttons, the chosen one filled.
    auto draw_choice = [&](const Spec& spec, double x) {
        for (std::size_t i = 0; i < spec.choices.size(); ++i) {
            // A choice without a label shows its stored word untranslated.
            const std::string label = spec.choices[i].label ? tr(spec.choices[i].label) : spec.choices[i].word;
            const double bw = measure_text(label, Font::Body) + 24;
            const RectF b = rect(x, y, bw, 26);
            // The selection is found by comparing the stored word, not an index, so a stored value
            // that matches no choice leaves all buttons unfilled.
            const bool selected = s.*spec.text == spec.choices[i].word;
            if (selected) {
                fill_round_rect(b, 5, m_palette.accent);
            } else {
                fill_round_rect(b, 5, m_palette.control);
                stroke_round_rect(b, 5, m_palette.control_edge, 1);
            }
            draw_label(label, Font::Body, rect(x + 12, y, bw - 12, 26), selected ? WHITE : m_palette.text);
            add_setting_target(b, spec, (int)i);
            x += bw + 8;
        }
        // control_height adds room for the explanation under the same two conditions; drawing it
        // in a compact panel would put it over the next control.
        if (compact || !spec.note) return;
        draw_label(truncate_to_width(tr(spec.note), Font::Caption, pw - 40), Font::Caption,
                   rect(x0, y + 30, pw - 40, cap_h), m_palette.secondary);
    };
    // "Automatic", then every language in its own name.
    auto draw_languages = [&](const Spec& spec) {
        const double cw = (pw - 40) / columns;
        for (int c = 0; c < cells; ++c) {
            // Cells fill row by row: with 4 columns, c = 9 lands in column 1 of row 2, at x0 + cw
            // and y + 52. The cell is 4 pixels narrower and 3 lower than its step, which leaves
            // gaps between neighbours.
            const RectF cell = rect(x0 + (c % columns) * cw, y + (c / columns) * 26, cw - 4, 23);
            const std::string label = c == 0 ? std::string(tr("Automatic")) : langs[(std::size_t)c - 1].native_name;
            const bool selected = s.*spec.text == (c == 0 ? std::string("auto") : langs[(std::size_t)c - 1].code);
            if (selected) fill_round_rect(cell, 4, m_palette.accent, 0.18);
            draw_label(truncate_to_width(label, Font::Caption, cw - 16), Font::Caption,
                       rect(cell.x + 8, cell.y, cw - 16, cell.h), selected ? m_palette.accent : m_palette.text);
            // Subtracting one undoes the shift caused by the first cell, so "Automatic" becomes -1
            // and the languages count from 0.
            add_setting_target(cell, spec, c - 1);
        }
    };
    // A check box, its label and, unless compact, the explanation below.
    auto draw_flag = [&](const Spec& spec) {
        const RectF box = rect(x0, y + 4, 15, 15);
        if (s.*spec.flag) {
            fill_round_rect(box, 3, m_palette.accent);
            draw_label("\u2713", Font::Caption, rect(box.x + 3, box.y, 12, 15), WHITE);
        } else {
            fill_round_rect(box, 3, m_palette.control);
            stroke_round_rect(box, 3, m_palette.control_edge, 1);
        }
        draw_label(truncate_to_width(tr(spec.label), Font::Body, pw - 64), Font::Body, rect(x0 + 24, y, pw - 64, 22),
                   m_palette.text);
        // The target covers the whole row, so a click on the label works like one on the box.
        add_setting_target(rect(x0, y, pw - 40, 22), spec, 0);
        if (compact || !spec.note) return;
        draw_label(truncate_to_width(tr(spec.note), Font::Caption, pw - 64), Font::Caption,
                   rect(x0 + 24, y + 24, pw - 64, cap_h), m_palette.secondary);
    };

    // Its label, the items on one line (shortened) and an Edit button at the right; unless
    // compact, the explanation below.
    auto draw_list = [&](const Spec& spec) {
        const std::string edit = tr("Edit…");
        const double bw = measure_text(edit, Font::Body) + 24;
        const RectF b = rect(x0 + pw - 40 - bw, y, bw, 26);
        fill_round_rect(b, 5, m_palette.control);
        stroke_round_rect(b, 5, m_palette.control_edge, 1);
        draw_label(edit, Font::Body, rect(b.x + 12, y, bw - 12, 26), m_palette.text);
        add_setting_target(b, spec, 0);
        const std::string label = tr(spec.label);
        // The label gets at most half of the space left of the button, so a long translation still
        // leaves something for the summary.
        const double lw = std::min(measure_text(label, Font::Body), (pw - 40 - bw) / 2);
        draw_label(truncate_to_width(label, Font::Body, lw), Font::Body, rect(x0, y, lw, 26), m_palette.text);
        const double sx = x0 + lw + 12, sw = b.x - 12 - sx;
        // With 20 pixels or less remaining, the summary is left out rather than cut down to almost
        // nothing.
        if (sw > 20)
            draw_label(truncate_to_width(setting_list_summary(spec), Font::Caption, sw), Font::Caption,
                       rect(sx, y, sw, 26), m_palette.secondary);
        if (compact || !spec.note) return;
        draw_label(truncate_to_width(tr(spec.note), Font::Caption, pw - 40), Font::Caption,
                   rect(x0, y + 30, pw - 40, cap_h), m_palette.secondary);
    };

    // The second walk, now drawing. It makes the same decisions as sections_for, so the last
    // control ends where the measured height expects it.
    for (Section section : SECTIONS) {
        if (const Spec* only = inline_section(section, compact)) {
            draw_label(truncate_to_width(tr(settings::section_title(section)), Font::CaptionBold, INLINE_TITLE_W - 8),
                       Font::CaptionBold, rect(x0, y, INLINE_TITLE_W - 8, 26), m_palette.secondary);
            draw_choice(*only, x0 + INLINE_TITLE_W);
            y += INLINE_ROW_H;
            continue;
        }
        bool headed = false;
        for (const Spec& spec : table) {
            if (spec.section != section) continue;
            if (!headed) {
                draw_label(tr(settings::section_title(section)), Font::CaptionBold, rect(x0, y, 200, head_h),
                           m_palette.secondary);
                y += head_h + 6;
                headed = true;
            }
            switch (spec.type) {
            case Type::Choice: draw_choice(spec, x0); break;
            case Type::Language: draw_languages(spec); break;
            case Type::Flag: draw_flag(spec); break;
            case Type::List: draw_list(spec); break;
            }
            // The drawing helpers read y but don't move it; it is advanced only here, by the
            // height that was measured for this control.
            y += control_height(spec, columns, !compact);
        }
    }

    draw_label(tr("Sizes show the space actually occupied on disk."), Font::Caption, rect(x0, y, pw - 40, cap_h),
               m_palette.secondary, 0.8);

    const std::string close = tr("Close");
    const double bw = measure_text(close, Font::Body) + 28;
    // In a compact panel the button is centred on the title's line, for which no extra height was
    // reserved; otherwise it stands 20 pixels above the panel's lower edge.
    const RectF b = compact ? rect(px + pw - 20 - bw, py + 20 + (title_h - 28) / 2, bw, 28)
                            : rect(px + pw - 20 - bw, py + height - 20 - 28, bw, 28);
    fill_round_rect(b, 5, m_palette.accent);
    draw_label(close, Font::Body, rect(b.x + 14, b.y, bw - 14, 28), WHITE);
    add_target(b, Act::DialogButton, cmd(Command::DialogOk));
}

void App::draw_about() {
    const double aw = std::min(m_width - 60, 460.0);
    const double text_w = aw - 44;
    const double title_h = font_height(Font::Title);
    const double cap_h = font_height(Font::Caption);
    const double bold_h = font_height(Font::BodyBold);
    const double head_h = font_height(Font::CaptionBold);
    // Wrapped before the height is computed, because the number of lines depends on the language
    // and the window's width.
    const std::vector<std::string> disclaimer =
        wrap_text(tr("This software is provided \"as is\", without warranty of any kind, express or implied. Use at "
                     "your own risk. The author shall not be liable for any damages arising from the use of this "
                     "software."),
                  Font::Caption, text_w);
    // The 104 is made up of 22 above the icon, 76 for the icon with its gap, and 6 below the
    // title. The text is placed by separate steps further down, so a change there needs a matching
    // one here.
    const double height = title_h + 104 + 4 * cap_h + bold_h + 34 + head_h + 4 +
                          (double)disclaimer.size() * (cap_h + 2) + 66;
    const double ax = (m_width - aw) / 2;
    const double ay = std::max(20.0, (m_height - height) / 2);
    const RectF box = rect(ax, ay, aw, height);
    m_dialog_rect = box;
    fill_round_rect(box, 10, m_palette.bar);
    stroke_round_rect(box, 10, m_palette.control_edge, 1);

    // Returns the rectangle of the text, which makes the link's click target just as wide as its
    // words.
    auto centred = [&](const std::string& text, Font font, double y, const std::string& hex, double h) {
        const double w = measure_text(text, font);
        const RectF r = rect(ax + (aw - w) / 2, y, w, h);
        draw_label(text, font, r, hex);
        return r;
    };

    double y = ay + 22;
    if (!m_about_icon) m_about_icon = decode_icon();   // tried again next time when it fails
    if (m_about_icon && m_cr) {
        const double iw = gdk_pixbuf_get_width(m_about_icon);
        const double ih = gdk_pixbuf_get_height(m_about_icon);
        cairo_save(m_cr);
        // The origin is moved before scaling, so the position is in canvas pixels and only the
        // image is resized. An icon 256 pixels wide is scaled by 64 / 256 = 0.25. Saving and
        // restoring keeps both changes away from the text that follows.
        cairo_translate(m_cr, ax + (aw - 64) / 2, y);
        cairo_scale(m_cr, 64 / iw, 64 / ih);
        gdk_cairo_set_source_pixbuf(m_cr, m_about_icon, 0, 0);
        // The filter belongs to the current source pattern, so it can only be set after the pixbuf
        // has become the source.
        cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_BEST);
        cairo_paint(m_cr);
        cairo_restore(m_cr);
    }
    // The icon's space is skipped even when no icon was drawn, so the text keeps its place.
    y += 76;
    centred("Kelvora", Font::Title, y, m_palette.text, title_h);
    y += title_h + 6;
    centred(about_version_text(), Font::Caption, y, m_palette.secondary, cap_h);
    y += cap_h + 2 + 8;
    centred(tr("Developed by"), Font::Caption, y, m_palette.secondary, cap_h);
    y += cap_h + 2;
    centred(KELVORA_DEVELOPER, Font::BodyBold, y, m_palette.text, bold_h);
    y += bold_h + 2;
    centred(KELVORA_RIGHTS, Font::Caption, y, m_palette.secondary, cap_h);
    y += cap_h + 2 + 6;
    const RectF link = centred(KELVORA_WEBSITE, Font::Caption, y, m_palette.accent, cap_h);
    add_target(link, Act::LinkWebsite);
    y += cap_h + 2 + 18;
    draw_label(tr("Disclaimer"), Font::CaptionBold, rect(ax + 22, y, text_w, head_h), m_palette.secondary);
    y += head_h + 4;
    for (const auto& line : disclaimer) {
        draw_label(line, Font::Caption, rect(ax + 22, y, text_w, cap_h), m_palette.secondary, 0.85);
        y += cap_h + 2;
    }
    y += 16;
    const std::string close = tr("Close");
    const double bw = measure_text(close, Font::Body) + 28;
    const RectF b = rect(ax + aw - 22 - bw, y, bw, 28);
    fill_round_rect(b, 5, m_palette.accent);
    draw_label(close, Font::Body, rect(b.x + 14, b.y, bw - 14, 28), WHITE);
    add_target(b, Act::DialogButton, cmd(Command::DialogOk));
}

// ---------------------------------------------------------------------------------------------
// Help › Keyboard shortcuts

std::vector<App::ShortcutRow> App::shortcut_rows() const {
    // Headings and shortcuts share one list: a row with empty keys is a heading, and the rows
    // after it up to the next heading belong to it. draw_shortcuts divides the list by this rule.
    std::vector<ShortcutRow> rows;
    for (int s = 0; s < shortcuts::SECTION_COUNT; ++s) {
        const auto section = static_cast<shortcuts::Section>(s);
        rows.push_back(ShortcutRow{"", tr(shortcuts::section_title(section))});
        for (const shortcuts::Key& k : shortcuts::canvas_keys())
            if (k.section == section) rows.push_back(ShortcutRow{shortcuts::label_of(k.accels), tr(k.action)});
    }
    // The menu bar's accelerators, under their menus' titles (without the mnemonic's marker).
    for (const MenuTable& table : commands::menu_bar()) {
        // A menu's rows are collected separately first, so that a menu without any accelerator
        // adds no heading.
        std::vector<ShortcutRow> keyed;
        for (const MenuRow& row : table.rows) {
            if (row.shortcut.key == 0) continue;
            // GTK returns a newly allocated string; the row takes a copy of it before it is freed.
            gchar* label = gtk_accelerator_get_label(row.shortcut.key, row.shortcut.mods);
            keyed.push_back(ShortcutRow{label ? label : "", strip_emoji(commands::label_of(*this, row))});
            g_free(label);
        }
        if (keyed.empty()) continue;
        std::string title = tr(table.title);
        std::erase(title, '&');
        rows.push_back(ShortcutRow{"", title});
        rows.insert(rows.end(), keyed.begin(), keyed.end());
    }
    return rows;
}

// Sections flow down the first column and on into the second; a section is not split.
void App::draw_shortcuts() {
    const std::vector<ShortcutRow> rows = shortcut_rows();
    const double row_h = font_height(Font::Caption) + 7;
    const double head_h = font_height(Font::CaptionBold) + 12;
    double key_w = 0, text_w = 0;
    for (const ShortcutRow& r : rows) {
        // Headings are left out of the widths because they run across the whole column instead of
        // its key and text parts.
        if (r.keys.empty()) continue;
        key_w = std::max(key_w, measure_text(r.keys, Font::CaptionBold));
        text_w = std::max(text_w, measure_text(r.text, Font::Caption));
    }
    // The caps keep one very long entry from widening both columns; what exceeds them is shortened
    // when drawn.
    key_w = std::min(key_w, 230.0);
    text_w = std::min(text_w, 260.0);
    const double col_w = key_w + 16 + text_w;
    // The sections as blocks of rows; two columns of about equal height.
    std::vector<std::pair<std::size_t, std::size_t>> blocks;   // [first, end)
    // A heading opens a block and each following row extends it. Heading, key, key, heading, key
    // gives the blocks [0, 3) and [3, 5).
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].keys.empty()) blocks.emplace_back(i, i + 1);
        else if (!blocks.empty()) blocks.back().second = i + 1;
    }
    auto block_h = [&](const std::pair<std::size_t, std::size_t>& b) { return head_h + (double)(b.second - b.first - 1) * row_h; };
    double total = 0;
    for (const auto& b : blocks) total += block_h(b);
    std::size_t split = blocks.size();
    double first_h = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // A block starts the second column once its middle lies beyond half the total height; the
        // first block stays in the first column whatever its size. Heights of 100, 80 and 60 have
        // a half of 120: the second block's middle is at 140, so the columns become 100 and 140
        // high.
        if (first_h + block_h(blocks[i]) / 2 > total / 2 && i > 0) {
            split = i;
            break;
        }
        first_h += block_h(blocks[i]);
    }
    const double body_h = std::max(first_h, total - first_h);
    const double title_h = font_height(Font::Title);
    // The 3 * 24 stands for the left margin, the gap between the columns and the right margin. In
    // a narrow window the box shrinks, and the columns are worked out again from its actual width
    // below.
    const double w = std::min(m_width - 40, 2 * col_w + 3 * 24);
    const double h = std::min(m_height - 40, 20 + title_h + 12 + body_h + 20 + 28 + 20);
    const RectF box = rect((m_width - w) / 2, std::max(20.0, (m_height - h) / 2), w, h);
    m_dialog_rect = box;
    fill_round_rect(box, 10, m_palette.bar);
    stroke_round_rect(box, 10, m_palette.control_edge, 1);
    draw_label(tr("Keyboard shortcuts"), Font::Title, rect(box.x + 24, box.y + 20, w - 48, title_h), m_palette.text);

    const double top = box.y + 20 + title_h + 12;
    const double bottom = box.max_y() - 20 - 28 - 12;
    // When the window limits the box's height, rows can reach past the body. The clip cuts them
    // off above the Close button, and it must be undone before that button is drawn. The height is
    // kept from going negative in a very low window.
    cairo_save(m_cr);
    cairo_rectangle(m_cr, box.x, top, box.w, std::max(0.0, bottom - top));
    cairo_clip(m_cr);
    const double column_w = (w - 3 * 24) / 2;
    // In a narrowed column the keys take at most 45 % of the width, so the descriptions keep the
    // larger share.
    const double kw = std::min(key_w, column_w * 0.45);
    double y = top;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const bool second = b >= split;
        const double x = box.x + 24 + (second ? column_w + 24 : 0);
        // Drawing returns to the top where the second column begins. If no split was found, split
        // equals the number of blocks and everything stays in the first column.
        if (b == 0 || b == split) y = top;
        const auto [first, end] = blocks[b];
        draw_label(truncate_to_width(rows[first].text, Font::CaptionBold, column_w), Font::CaptionBold,
                   rect(x, y + 4, column_w, head_h - 6), m_palette.accent);
        y += head_h;
        for (std::size_t i = first + 1; i < end; ++i) {
            draw_label(truncate_to_width(rows[i].keys, Font::CaptionBold, kw), Font::CaptionBold, rect(x, y, kw, row_h),
                       m_palette.text);
            draw_label(truncate_to_width(rows[i].text, Font::Caption, column_w - kw - 16), Font::Caption,
                       rect(x + kw + 16, y, column_w - kw - 16, row_h), m_palette.secondary);
            y += row_h;
        }
    }
    cairo_restore(m_cr);

    const std::string close = tr("Close");
    const double bw = measure_text(close, Font::Body) + 28;
    const RectF button = rect(box.max_x() - 24 - bw, box.max_y() - 20 - 28, bw, 28);
    fill_round_rect(button, 5, m_palette.accent);
    draw_label(close, Font::Body, rect(button.x + 14, button.y, bw - 14, 28), WHITE);
    // Close sends the same command as in the settings panel and the about box. Its target is added
    // by the painter itself, at the place where the button was just drawn.
    add_target(button, Act::DialogButton, cmd(Command::DialogOk));
}
