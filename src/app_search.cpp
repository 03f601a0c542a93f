// Incremental search by name below the current folder: hits are marked by the views, stepped
// through with Return or Next, and a single hit pulses so that it can be found on the map.
#include <cmath>
#include <cstring>

#include "app.h"

namespace {

constexpr int MAX_DEPTH = 5;             // levels below the current folder that are searched
constexpr std::size_t MAX_HITS = 500;    // the search ends soon after this many hits
constexpr guint PULSE_INTERVAL_MS = 40;

// Unicode case folding of a UTF-8 string (folding "ß" to "ss", so "STRASSE" finds "straße").
std::string fold(const std::string& s) {
    gchar* f = g_utf8_casefold(s.c_str(), (gssize)s.size());
    std::string out = f ? f : "";
    g_free(f);
    return out;
}

// Depth-first pre-order over at most five levels; a level that went past the cap stops, and its
// caller resumes with its own next child, so a few more than MAX_HITS can be held. With
// `expanded`, every folder on the way from the starting folder (included) down to a hit
// (excluded) is recorded there; `way` holds the ids of the folders above the current child.
void collect_hits(const FileNodePtr& node, const std::string& folded_query, std::vector<FileNodePtr>& out,
                  int depth, std::vector<std::uint64_t>& way, std::set<std::uint64_t>* expanded) {
    if (depth == MAX_DEPTH || !node) return;
    way.push_back(node->id);
    for (const auto& child : node->children) {
        if (std::strstr(fold(child->name).c_str(), folded_query.c_str()) != nullptr) {
            out.push_back(child);
            if (expanded) expanded->insert(way.begin(), way.end());
        }
        if (out.size() > MAX_HITS) break;
        collect_hits(child, folded_query, out, depth + 1, way, expanded);
    }
    way.pop_back();
}

gboolean on_pulse_tick(gpointer self) {
    auto* app = static_cast<App*>(self);
    if (app->m_search_hits.size() != 1) {
        app->m_search_pulse_source = 0;
        return G_SOURCE_REMOVE;
    }
    app->request_repaint();
    return G_SOURCE_CONTINUE;
}

}  // namespace

void App::open_search() {
    m_search_open = true;
    update_search();
    request_repaint();
}

bool App::matches_search(const FileNodePtr& node) const {
    if (!node || m_search_query.empty()) return false;
    return std::strstr(fold(node->name).c_str(), fold(m_search_query).c_str()) != nullptr;
}

void App::update_search() {
    m_search_hits.clear();
    m_search_index = 0;
    FileNodePtr cur = current();
    if (cur && !m_search_query.empty()) {
        // In the Tree view every hit is made visible: the folders above it are expanded (and stay
        // so; nothing is ever collapsed here).
        std::vector<std::uint64_t> way;
        collect_hits(cur, fold(m_search_query), m_search_hits, 0, way,
                     m_view_mode == ViewMode::Tree ? &m_expanded : nullptr);
    }

    if (m_search_hits.size() == 1 && m_search_pulse_source == 0) {
        m_search_pulse_start = g_get_monotonic_time();
        m_search_pulse_source = g_timeout_add(PULSE_INTERVAL_MS, on_pulse_tick, this);
    } else if (m_search_hits.size() != 1 && m_search_pulse_source != 0) {
        g_source_remove(m_search_pulse_source);
        m_search_pulse_source = 0;
    }

    discard_treemap_cache();
    request_repaint();
}

void App::search_jump_next() {
    if (m_search_hits.empty()) return;
    m_search_index = (m_search_index + 1) % m_search_hits.size();
    m_selected = m_search_hits[m_search_index];
    request_repaint();
}

void App::close_search() {
    m_search_open = false;
    m_search_query.clear();
    m_search_hits.clear();
    m_search_index = 0;
    if (m_search_pulse_source != 0) {
        g_source_remove(m_search_pulse_source);
        m_search_pulse_source = 0;
    }
    discard_treemap_cache();
    request_repaint();
}

double App::search_pulse() const {
    if (m_search_hits.size() != 1) return 0;
    double t = (double)(g_get_monotonic_time() - m_search_pulse_start) / 1e6;
    return 0.5 + 0.5 * std::sin(7.5 * t);
}
