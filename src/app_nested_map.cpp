// The nested map in the App: View › Map depth, the nested levels laid out a slice per frame,
// the way from the shown folder down to a nested tile (for zooming, the path bar and the keyboard
// walk into and out of a folder's tiles).
#include <algorithm>

#include "accessible.h"
#include "app.h"
#include "debug_log.h"
#include "settings.h"

void App::set_map_depth(int depth) {
    depth = nested_map::depth_from_setting(nested_map::setting_from_depth(depth));
    if (m_map_depth == depth) return;
    m_map_depth = depth;
    SettingsStore& store = SettingsStore::instance();
    store.mutable_get().map_depth = nested_map::setting_from_depth(depth);
    store.save();
    m_tiles_node_id = 0;   // a new layout, nested to the new depth
    discard_treemap_cache();
    a11y::notify(*this, a11y::Change::View);
    request_repaint();
}

void App::nest_more() {
    ++m_nest_slices;
    const auto deadline = std::chrono::steady_clock::now() + m_nest_slice;
    if (m_nesting.run(m_tiles, m_nested_bands, deadline)) {
        debug_log::line("map levels laid out: %zu tiles", m_tiles.size());
        return;
    }
    // The rest comes in the next frames; the frame that asked shows what is laid out so far.
    if (!m_nest_source) m_nest_source = g_idle_add(nest_continue, this);
}

gboolean App::nest_continue(gpointer self) {
    auto* app = static_cast<App*>(self);
    app->m_nest_source = 0;
    app->request_repaint();
    return G_SOURCE_REMOVE;
}

int App::tile_index(const FileNode& node) const {
    for (std::size_t i = 0; i < m_tiles.size(); ++i)
        if (m_tiles[i].node && m_tiles[i].node->id == node.id) return (int)i;
    return -1;
}

std::vector<FileNodePtr> App::tile_way(int index) const {
    std::vector<FileNodePtr> way;
    if (index < 0 || (std::size_t)index >= m_tiles.size()) return way;
    for (int p = m_tiles[(std::size_t)index].parent; p >= 0 && (std::size_t)p < m_tiles.size();
         p = m_tiles[(std::size_t)p].parent)
        way.push_back(m_tiles[(std::size_t)p].node);
    std::reverse(way.begin(), way.end());
    return way;
}
