// View › Sizes in the App: which of a node's two sizes every figure counts (the space on disk or
// the bytes in the files) and the sparse mark.
#include "accessible.h"
#include "app.h"
#include "format.h"
#include "i18n.h"
#include "settings.h"

void App::set_size_kind(SizeKind kind) {
    if (m_size_kind == kind) return;
    m_size_kind = kind;
    SettingsStore& store = SettingsStore::instance();
    store.mutable_get().size_kind = kind == SizeKind::Apparent ? "apparent" : "disk";
    store.save();
    // Every figure is counted again: the tiles' areas, the rows' order, the junk total, the lists
    // and statistics made for the other size.
    m_tiles_node_id = 0;
    discard_treemap_cache();
    recompute_reclaimable();
    if (m_largest) m_reaper.drop(std::move(m_largest));   // it holds files of the tree
    m_legend_memo.clear();
    m_details_wraps.clear();
    a11y::notify(*this, a11y::Change::View);
    request_repaint();
}

std::string App::sparse_mark(const FileNode& n) {
    return n.is_sparse() ? std::string(" \u00B7 ") + tr("sparse") : std::string();
}

std::string App::size_text(const FileNode& n) const { return fmt::bytes(size_of(n)) + sparse_mark(n); }

std::string App::sparse_sizes_text(std::int64_t apparent, std::int64_t on_disk) {
    return I18n::instance().trf("%s apparent · %s on disk", fmt::bytes(apparent).c_str(), fmt::bytes(on_disk).c_str());
}
