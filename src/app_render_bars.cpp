// The three bars along the bottom: the delete list, the legend and the status bar.
#include <algorithm>
#include <vector>

#include "app.h"
#include "file_category.h"
#include "format.h"
#include "i18n.h"
#include "tree_figures.h"

namespace {

constexpr const char* MINUS_SIGN = "\u2212";

using paint::JUNK_YELLOW;
constexpr const char* JUNK_TEXT_LIGHT = "#8A6A00";    // pill text on the light palette
using paint::WHITE;
constexpr double CHIP_NAME_MAX = 200;                 // widest name a delete-list chip shows
constexpr const char* CHIP_MARK = "\u2715";           // the ✕ at a chip's end
constexpr double CHIP_MARK_GAP = 6;                   // between a chip's name and its ✕
constexpr double SHARE_NAME_MAX = 160;                // widest folder name the selection's share shows

}  // namespace

void App::draw_basket_bar() {
    const RectF bar = m_r_basket;
    fill_rect(bar, m_palette.danger_bg);
    draw_hairline(bar.y, 0, m_width);

    const std::string title = I18n::instance().trf("Delete list: %s · %s", fmt::count((std::int64_t)m_view.basket.size()).c_str(),
                                                   fmt::bytes(basket_total_bytes()).c_str());
    const double title_w = draw_label(title, Font::CaptionBold, RectF{12, bar.y, (float)(m_width - 24), bar.h},
                                      m_palette.danger_fg);
    const double chips_x0 = 12 + title_w + 14;

    const std::string move = tr("Move to Trash");
    const double move_w = measure_text(move, Font::Caption) + 20;
    const RectF move_r{(float)(m_width - 12 - move_w), bar.y + (bar.h - 22) / 2, (float)move_w, 22};
    fill_round_rect(move_r, 4, m_palette.danger_fg, m_deleting ? 0.5 : 1.0);
    draw_label(move, Font::Caption, RectF{move_r.x + 10, move_r.y, move_r.w - 10, move_r.h}, WHITE);
    if (!m_deleting) add_target(move_r, Act::BasketDelete);

    const std::string clear = tr("Clear");
    const double clear_w = measure_text(clear, Font::Caption) + 20;
    const RectF clear_r{(float)(move_r.x - 6 - clear_w), move_r.y, (float)clear_w, 22};
    stroke_round_rect(clear_r, 4, m_palette.danger_fg, 1);
    draw_label(clear, Font::Caption, RectF{clear_r.x + 10, clear_r.y, clear_r.w - 10, clear_r.h}, m_palette.danger_fg);
    add_target(clear_r, Act::BasketClear);

    // Chips fill the room between the title and the buttons; when not all fit, the note that
    // counts the rest takes the place of the first left out. That note must fit before the limit
    // too (it would otherwise run under "Clear"), so chips are given back until it does.
    const double limit = clear_r.x - 10;
    // A very long name is cut so that one item cannot take the whole bar. Name and ✕ are two
    // labels: in one text, a right-to-left name would carry the mark to its own end, the left.
    // Two items of one name say which folder each is in; the chip's tooltip gives the path.
    auto chip_name = [&](std::size_t i) { return truncate_to_width(basket_label(i), Font::Caption, CHIP_NAME_MAX); };
    const double mark_w = measure_text(CHIP_MARK, Font::Caption);
    std::vector<double> chip_w;
    double x = chips_x0;
    for (std::size_t i = 0; i < m_view.basket.size(); ++i) {
        const double w = measure_text(chip_name(i), Font::Caption) + CHIP_MARK_GAP + mark_w + 16;
        if (x + w > limit) break;
        chip_w.push_back(w);
        x += w + 6;
    }
    std::string more;
    auto more_text = [&](std::size_t shown) {
        const auto rest = (std::int64_t)(m_view.basket.size() - shown);
        return I18n::instance().trn("%s more item|%s more items", rest, fmt::count(rest).c_str());
    };
    if (chip_w.size() < m_view.basket.size()) {
        more = more_text(chip_w.size());
        while (!chip_w.empty() && x + measure_text(more, Font::Caption) > limit) {
            chip_w.pop_back();
            x = chips_x0;
            for (double w : chip_w) x += w + 6;
            more = more_text(chip_w.size());
        }
    }

    x = chips_x0;
    for (std::size_t i = 0; i < chip_w.size(); ++i) {
        const FileNodePtr& item = m_view.basket[i];
        const RectF chip{(float)x, bar.y + (bar.h - 20) / 2, (float)chip_w[i], 20};
        fill_round_rect(chip, 10, m_palette.danger_fg, 0.16);
        draw_label(chip_name(i), Font::Caption, RectF{chip.x + 8, chip.y, (float)(chip.w - 16 - CHIP_MARK_GAP - mark_w), chip.h},
                   m_palette.danger_fg);
        draw_label(CHIP_MARK, Font::Caption, RectF{(float)(chip.x + chip.w - 8 - mark_w), chip.y, (float)mark_w, chip.h},
                   m_palette.danger_fg);
        add_target(chip, Act::BasketRemove, (int)i, item);
        x += chip_w[i] + 6;
    }
    if (!more.empty()) {
        // Limitation: in a window too narrow even for the note alone it is cut with "…".
        const double room = std::max(0.0, limit - x);
        draw_label(truncate_to_width(more, Font::Caption, room), Font::Caption,
                   RectF{(float)x, bar.y, (float)room, bar.h}, m_palette.danger_fg, 0.8);
    }
}

void App::draw_chip_tooltip() {
    if (m_hovered_chip == 0 || m_overlay != Overlay::None || !m_pointer_inside) return;
    for (const HitTarget& t : m_targets) {
        if (t.act != Act::BasketRemove || !t.node || t.node->id != m_hovered_chip) continue;
        if (!t.rect.contains(m_hover_x, m_hover_y)) return;
        draw_tooltip_lines({t.node->path(), fmt::size_and_files(size_of(*t.node), t.node->file_count)}, m_hover_x, m_hover_y);
        return;
    }
}

std::vector<App::LegendEntry> App::legend_entries() const {
    std::vector<LegendEntry> out;
    const FileNodePtr folder = current();
    if (!folder) return out;
    // Counted once per shown folder: a node never changes, and a tree update makes new folder
    // objects (with the old ids) for what it changed, so the object says whether the sums hold.
    std::erase_if(m_legend_memo, [](const LegendSums& m) { return m.folder.expired(); });
    auto it = std::find_if(m_legend_memo.begin(), m_legend_memo.end(),
                           [&](const LegendSums& m) { return m.folder.lock() == folder; });
    if (it == m_legend_memo.end()) {
        if (m_legend_memo.size() >= LEGEND_MEMO) m_legend_memo.erase(m_legend_memo.begin());
        m_legend_memo.push_back(LegendSums{folder, tree_figures::category_totals(*folder, m_size_kind)});
        ++m_legend_counted;
    } else if (it + 1 != m_legend_memo.end()) {
        std::rotate(it, it + 1, m_legend_memo.end());   // the latest last
    }
    const CategorySums& sums = m_legend_memo.back().sums;
    for (FileCategory c : category::legend_order()) {
        const std::int64_t bytes = sums[static_cast<std::size_t>(c)];
        if (bytes > 0) out.push_back(LegendEntry{c, bytes});
    }
    std::stable_sort(out.begin(), out.end(), [](const LegendEntry& a, const LegendEntry& b) { return a.bytes > b.bytes; });
    return out;
}

std::string App::legend_entry_text(const LegendEntry& entry) const {
    return std::string(tr(category::label_key(entry.category))) + " " + I18n::instance().bidi_isolate(fmt::bytes(entry.bytes));
}

void App::draw_legend() {
    const RectF bar = m_r_legend;
    fill_rect(bar, m_palette.bar);
    draw_hairline(bar.y, 0, m_width);
    const float stop_y = bar.y + bar.h / 2 - 5;

    // The reclaimable pill sits at the right end; the categories stop before it rather than run
    // under it in a narrow window.
    std::string pill_text;
    double pill_w = 0;
    if (m_reclaimable > 0) {
        pill_text = I18n::instance().trf("%s reclaimable", fmt::bytes(m_reclaimable).c_str());
        pill_w = measure_text(pill_text, Font::CaptionBold) + 20;
    }
    const double legend_end = pill_w > 0 ? m_width - 12 - pill_w - 12 : m_width - 12;

    if (m_color_mode == ColorMode::Heat) {
        const double older_w = draw_label(tr("older"), Font::Caption, RectF{12, bar.y, 200, bar.h}, m_palette.secondary);
        const double x0 = 12 + older_w + 8;
        for (int i = 0; i < 5; ++i)
            fill_rgb(RectF{(float)(x0 + 38 * i), stop_y, 38, 10}, tile_color::heat_stop(i));
        draw_label(tr("newer"), Font::Caption, RectF{(float)(x0 + 198), bar.y, 200, bar.h}, m_palette.secondary);
    } else if (m_color_mode == ColorMode::Growth) {
        const double shrunk_w =
            draw_label(tr("shrunk"), Font::Caption, RectF{12, bar.y, 200, bar.h}, m_palette.secondary);
        const double x0 = 12 + shrunk_w + 8;
        Rgb neutral{0.79, 0.79, 0.80};
        hex_to_rgb(m_palette.tile_neutral, neutral);
        // The fixed scale's ticks, labelled in bytes: a loss or gain of 1 TB, 1 GB and 1 MB, and
        // none (under 4 KB).
        const std::int64_t ticks[] = {-(std::int64_t{1} << 40), -(std::int64_t{1} << 30), -(std::int64_t{1} << 20), 0,
                                      std::int64_t{1} << 20, std::int64_t{1} << 30, std::int64_t{1} << 40};
        const char* const tick_units[] = {"TB", "GB", "MB", "", "MB", "GB", "TB"};
        const double seg = 42, swatch_y = bar.y + 4, label_h = bar.h - 14;
        for (int i = 0; i < 7; ++i) {
            const double sx = x0 + seg * i;
            fill_rgb(RectF{(float)sx, (float)swatch_y, (float)seg, 7}, tile_color::growth_bytes(ticks[i], neutral));
            const std::string label = ticks[i] == 0 ? std::string("0")
                                                    : std::string(ticks[i] < 0 ? MINUS_SIGN : "+") + "1 " + tick_units[i];
            const double lw = measure_text(label, Font::Caption);
            draw_label(label, Font::Caption, RectF{(float)(sx + (seg - lw) / 2), (float)(bar.y + 12), (float)lw, (float)label_h},
                       m_palette.secondary);
        }
        const double grown_w =
            draw_label(tr("grown"), Font::Caption, RectF{(float)(x0 + 7 * seg + 8), bar.y, 200, bar.h}, m_palette.secondary);
        const std::string text = growth_legend_text();
        double tx = x0 + 7 * seg + 8 + grown_w + 18;
        // The shown folder's gone subfolders, counted: a click lists them in the details panel.
        const std::string gone = m_comparison ? gone_text(current()) : std::string();
        const double gone_w = gone.empty() ? 0 : measure_text(gone, Font::Caption);
        const double text_end = gone.empty() ? legend_end : legend_end - gone_w - 18;
        if (!text.empty() && text_end - tx > 12)
            tx += draw_label(truncate_to_width(text, Font::Caption, text_end - tx), Font::Caption,
                             RectF{(float)tx, bar.y, (float)(text_end - tx), bar.h}, m_palette.text) + 18;
        if (!gone.empty() && tx + gone_w <= legend_end) {
            const double w = draw_label(gone, Font::Caption, RectF{(float)tx, bar.y, (float)gone_w, bar.h}, m_palette.accent);
            add_target(RectF{(float)tx, bar.y, (float)w, bar.h}, Act::GoneFolders);
        }
    } else {
        // Each kind with its bytes below the shown folder, the largest first (so that a narrow
        // window keeps the ones that matter); a folder without any shows the kinds alone.
        std::vector<LegendEntry> entries = legend_entries();
        const bool sized = !entries.empty();
        if (!sized)
            for (FileCategory c : category::legend_order()) entries.push_back(LegendEntry{c, 0});
        double x = 12;
        for (const LegendEntry& e : entries) {
            const std::string label = sized ? legend_entry_text(e) : std::string(tr(category::label_key(e.category)));
            const double lw = measure_text(label, Font::Caption);
            if (x + lw + 22 > legend_end) break;
            fill_rgb(RectF{(float)x, stop_y, 10, 10}, tile_color::swatch(e.category));
            draw_label(label, Font::Caption, RectF{(float)(x + 14), bar.y, (float)lw, bar.h}, m_palette.secondary);
            x += 14 + lw + 14;
        }
    }

    if (pill_w > 0) {
        const std::string& text = pill_text;
        const double tw = pill_w - 20;
        const RectF pill{(float)(m_width - 12 - pill_w), bar.y + (bar.h - 20) / 2, (float)pill_w, 20};
        fill_round_rect(pill, 10, JUNK_YELLOW, 0.22);
        stroke_round_rect(pill, 10, JUNK_YELLOW, 1);
        draw_label(text, Font::CaptionBold, RectF{pill.x + 10, pill.y, (float)tw, pill.h},
                   m_dark ? JUNK_YELLOW : JUNK_TEXT_LIGHT);
        add_target(pill, Act::MarkReclaimable);
    }
}

App::StatusTexts App::status_texts() const {
    I18n& i18n = I18n::instance();
    StatusTexts out;
    if (m_view.selected) {
        const FileNode& n = *m_view.selected;
        out.name = shown_name(n);
        out.figures = fmt::size_and_files(size_of(n), n.file_count) + sparse_mark(n);
        // A long folder name must not push the links off the bar.
        if (std::string share = share_text(n, SHARE_NAME_MAX); !share.empty()) out.figures += "  ·  " + share;
        // With a comparison: the folder's change and the subfolders it lost.
        if (std::string change = change_since_text(folder_change(n)); !change.empty()) out.figures += "  ·  " + change;
        if (std::string gone = gone_text(m_view.selected); !gone.empty()) out.figures += "  ·  " + gone;
        if (m_opened_scan) {
            out.note = opened_scan_reason();
        } else {
            out.mark = is_in_basket(m_view.selected) ? tr("Remove from delete list") : tr("Mark for deletion");
            if (const char* refusal = mark_refusal(n)) out.note = std::string("(") + tr(refusal) + ")";
        }
    } else if (m_volume_total >= 1) {
        std::string text;
        if (!m_volume_name.empty()) text = i18n.bidi_isolate(m_volume_name) + ":  ";
        text += i18n.trf("%s used · %s free of %s", fmt::bytes(m_volume_used).c_str(), fmt::bytes(m_volume_free).c_str(),
                         fmt::bytes(m_volume_total).c_str());
        out.volume = i18n.bidi_sentence(text);
    }
    // The shown folder's subfolders that are gone since the compared scan (without a selection
    // nothing else names them).
    if (!m_view.selected && m_comparison) out.gone = gone_text(current());
    if (m_root && !m_scanning)
        out.summary = i18n.bidi_sentence(i18n.trn("Scan complete: %s file|Scan complete: %s files", m_root->file_count,
                                                  fmt::count(m_root->file_count).c_str()) +
                                         "  ·  " + i18n.bidi_isolate(fmt::seconds(m_scan_duration)));
    return out;
}

void App::draw_status_bar() {
    const RectF bar = m_r_status;
    fill_rect(bar, m_palette.bar);
    draw_hairline(bar.y, 0, m_width);

    const StatusTexts texts = status_texts();
    double left_end = 0;   // right edge of what the left part painted
    if (m_view.selected) {
        double x = 12;
        const std::string name = truncate_to_width(texts.name, Font::CaptionBold, 0.3 * m_width);
        x += draw_label(name, Font::CaptionBold, RectF{(float)x, bar.y, (float)(0.3 * m_width), bar.h}, m_palette.text) + 10;
        x += draw_label(texts.figures, Font::Caption, RectF{(float)x, bar.y, 400, bar.h}, m_palette.secondary) + 14;
        if (m_opened_scan) {
            // Where the file manager and marking links would be, the reason they are not.
            const double room = std::max(0.0, m_width - x - 12);
            left_end = x + draw_label(truncate_to_width(texts.note, Font::Caption, room), Font::Caption,
                                      RectF{(float)x, bar.y, (float)room, bar.h}, m_palette.secondary);
        } else {
            const std::string reveal = tr("In file manager");
            const double rw = draw_label(reveal, Font::Caption, RectF{(float)x, bar.y, 300, bar.h}, m_palette.accent);
            add_target(RectF{(float)x, bar.y, (float)rw, bar.h}, Act::StatusReveal);
            x += rw + 12;
            if (!texts.note.empty()) {
                // A refused mark: faint and not clickable, followed by the reason.
                x += draw_label(texts.mark, Font::Caption, RectF{(float)x, bar.y, 300, bar.h}, m_palette.secondary, 0.6) + 8;
                left_end = x + draw_label(texts.note, Font::Caption, RectF{(float)x, bar.y, 400, bar.h}, m_palette.secondary);
            } else {
                const double mw = draw_label(texts.mark, Font::Caption, RectF{(float)x, bar.y, 300, bar.h}, m_palette.danger_fg);
                add_target(RectF{(float)x, bar.y, (float)mw, bar.h}, Act::StatusToggleBasket);
                left_end = x + mw;
            }
        }
    } else if (!texts.volume.empty()) {
        const double tw = draw_label(texts.volume, Font::Caption, RectF{12, bar.y, (float)(m_width - 24), bar.h}, m_palette.secondary);
        left_end = 12 + tw;
        if (m_width - 200 > 120 + tw + 24) {
            const float cy = bar.y + bar.h / 2;
            const RectF track{(float)(12 + tw + 12), cy - 4, 120, 8};
            fill_round_rect(track, 4, m_palette.meter_track);
            const double used = std::min(1.0, std::max(0.0, (double)m_volume_used / (double)m_volume_total));
            const RectF fill{track.x, track.y, (float)std::max(2.0, used * 120), 8};
            fill_round_rect(fill, 4, used > 0.9 ? m_palette.danger_fg : m_palette.accent, 0.9);
            left_end = track.x + track.w;
        }
    }
    if (!texts.gone.empty()) {
        const double gx = left_end > 0 ? left_end + 16 : 12;
        const double gw = draw_label(texts.gone, Font::Caption, RectF{(float)gx, bar.y, 300, bar.h}, m_palette.accent);
        add_target(RectF{(float)gx, bar.y, (float)gw, bar.h}, Act::GoneFolders);
        left_end = gx + gw;
    }

    if (!texts.summary.empty()) {
        const double tw = measure_text(texts.summary, Font::Caption);
        // In a narrow window the summary gives way to the selection or the volume figures
        // rather than being painted over them.
        if (m_width - 12 - tw >= left_end + 16)
            draw_label(texts.summary, Font::Caption, RectF{(float)(m_width - 12 - tw), bar.y, (float)tw, bar.h}, m_palette.secondary);
    }
}
