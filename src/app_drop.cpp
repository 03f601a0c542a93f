// Drops from the file manager: the window takes a text/uri-list; its first folder is scanned and
// its first saved scan opened, as the folder button and File › Open scan do. What was left out
// or refused is said in the notice banner below the path bar.
#include <algorithm>

#include "accessible.h"
#include "app.h"
#include "debug_log.h"
#include "format.h"
#include "i18n.h"
#include "uri_drop.h"

namespace {

constexpr const char* URI_LIST = "text/uri-list";

// Only copying and linking are offered to the source: a move would let the file manager
// delete what it sent once the drop is finished.
constexpr GdkDragAction DROP_ACTIONS = static_cast<GdkDragAction>(GDK_ACTION_COPY | GDK_ACTION_LINK);

}  // namespace

void App::enable_drops() {
    if (!m_window) return;
    static const GtkTargetEntry targets[] = {{const_cast<gchar*>(URI_LIST), 0, 0}};
    // Motion is answered by GTK from the targets; the drop itself is taken here, so that the
    // drag is finished without ever asking the source to delete anything.
    gtk_drag_dest_set(m_window, GTK_DEST_DEFAULT_MOTION, targets, 1, DROP_ACTIONS);
    g_signal_connect(m_window, "drag-motion", G_CALLBACK(on_drag_motion_cb), this);
    g_signal_connect(m_window, "drag-leave", G_CALLBACK(on_drag_leave_cb), this);
    g_signal_connect(m_window, "drag-drop", G_CALLBACK(on_drag_drop_cb), this);
    g_signal_connect(m_window, "drag-data-received", G_CALLBACK(on_drag_data_received_cb), this);
}

gboolean App::on_drag_motion_cb(GtkWidget*, GdkDragContext*, gint, gint, guint, gpointer self) {
    static_cast<App*>(self)->set_drop_hover(true);
    return TRUE;
}

void App::on_drag_leave_cb(GtkWidget*, GdkDragContext*, guint, gpointer self) {
    static_cast<App*>(self)->set_drop_hover(false);
}

gboolean App::on_drag_drop_cb(GtkWidget* widget, GdkDragContext* context, gint, gint, guint time, gpointer self) {
    static_cast<App*>(self)->set_drop_hover(false);
    GdkAtom target = gtk_drag_dest_find_target(widget, context, nullptr);
    if (target == GDK_NONE) {
        gtk_drag_finish(context, FALSE, FALSE, time);
        return TRUE;
    }
    gtk_drag_get_data(widget, context, target, time);
    return TRUE;
}

void App::on_drag_data_received_cb(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* data, guint,
                                   guint time, gpointer self) {
    auto* app = static_cast<App*>(self);
    const guchar* bytes = data ? gtk_selection_data_get_data(data) : nullptr;
    const gint length = data ? gtk_selection_data_get_length(data) : -1;
    std::string list;
    if (bytes && length > 0) list.assign(reinterpret_cast<const char*>(bytes), (std::size_t)length);
    const bool taken = app->drop_uri_list(list);
    if (context) gtk_drag_finish(context, taken, FALSE, time);
}

bool App::drop_uri_list(std::string_view uri_list) {
    const uri_drop::Plan plan = uri_drop::plan(uri_drop::parse(uri_list));
    debug_log::line("drop %s %s", plan.action == uri_drop::Action::Scan   ? "scan"
                                  : plan.action == uri_drop::Action::Open ? "open"
                                                                          : "refused",
                    plan.action == uri_drop::Action::Refuse ? plan.reason.c_str() : plan.path.c_str());
    if (plan.action == uri_drop::Action::Refuse) {
        show_notice(plan.reason, true);
        return false;
    }
    // A menu or dialog open over the canvas belonged to the tree that goes.
    if (m_overlay != Overlay::None) close_overlay();
    if (plan.action == uri_drop::Action::Scan) start_scan(plan.path);
    else open_scan_file(plan.path);
    if (plan.others > 0)
        show_notice(I18n::instance().trn("%s more dropped item was not opened: one folder or scan is shown at a time.|"
                                         "%s more dropped items were not opened: one folder or scan is shown at a time.",
                                         (std::int64_t)plan.others, fmt::count((std::int64_t)plan.others).c_str()),
                    false);
    return true;
}

void App::show_notice(std::string text, bool warn) {
    m_notice = std::move(text);
    m_notice_warn = warn;
    a11y::notify(*this, a11y::Change::View);
    request_repaint();
}

void App::set_drop_hover(bool hover) {
    if (m_drop_hover == hover) return;
    m_drop_hover = hover;
    request_repaint();
}

void App::draw_notice_banner() {
    const RectF& b = m_r_notice;
    if (b.h <= 0) return;
    const std::string& bg = m_notice_warn ? m_palette.warn_bg : m_palette.bar;
    const std::string& fg = m_notice_warn ? m_palette.warn_fg : m_palette.text;
    fill_rect(b, bg);
    draw_hairline(b.y + b.h - 1, 0, m_width);
    const double box_w = std::max(0.0, m_width - 60);
    draw_label(truncate_to_width(m_notice, Font::Caption, box_w), Font::Caption, paint::rect(12, b.y, box_w, b.h), fg);
    const RectF box = paint::rect(m_width - 26, b.y, 18, b.h);
    const double mw = measure_text("\u2715", Font::Caption);
    draw_label("\u2715", Font::Caption, paint::rect(box.x + (box.w - mw) / 2, box.y, mw, box.h), fg, 0.8);
    add_target(box, Act::DismissNotice);
}

// A frame in the accent colour round the canvas and, in the middle, what a drop will do.
void App::draw_drop_hint() {
    if (!m_drop_hover || !m_cr) return;
    const RectF whole = paint::rect(0, 0, m_width, m_height);
    fill_rect(whole, m_palette.window, 0.55);
    stroke_round_rect(whole.inset(3, 3), 8, m_palette.accent, 3);
    const std::string text = tr("Drop a folder to scan it, or a saved scan to open it");
    const double tw = std::min(measure_text(text, Font::BodyBold), m_width - 80.0);
    const double th = font_height(Font::BodyBold);
    const RectF box = paint::rect((m_width - tw) / 2 - 20, (m_height - th) / 2 - 14, tw + 40, th + 28);
    fill_round_rect(box, 8, m_palette.bar);
    stroke_round_rect(box, 8, m_palette.accent, 2);
    draw_label(truncate_to_width(text, Font::BodyBold, tw), Font::BodyBold, paint::rect(box.x + 20, box.y + 14, tw, th),
               m_palette.text);
}
