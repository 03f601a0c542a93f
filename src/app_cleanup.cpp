// The delete list, the reclaimable-junk figure, the deletion jobs and the packing job. The jobs
// run on their own threads; each hands its result back through m_result_mutex and one idle
// callback, and the tree is then updated in place by rebuilding only the ancestors of what went.
#include <sys/stat.h>

#include <algorithm>

#include "accessible.h"
#include "app.h"
#include "deletion_guard.h"
#include "format.h"
#include "i18n.h"
#include "paths.h"
#include "shell_ops.h"
#include "strutil.h"

namespace {

// P lies strictly inside folder F: F is a proper prefix of P followed by "/".
bool strictly_inside(const std::string& p, const std::string& f) {
    return !f.empty() && p.size() > f.size() && su::starts_with(p, f) && p[f.size()] == '/';
}

bool contains_path(const std::vector<std::string>& list, const std::string& p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

// Nodes that no file operation may touch: their shown path was repaired from invalid UTF-8 and
// does not name them on disk, or the guard protects it.
bool refused_for_cleanup(const FileNode& n) { return n.path_repaired || deletion_guard::is_protected(n.path()); }

App::DialogButton ok_button() { return App::DialogButton{602, "OK", false, true}; }

gboolean on_trash_done(gpointer self);
gboolean on_permanent_done(gpointer self);
gboolean on_compress_done(gpointer self);
gboolean on_compress_tick(gpointer self);

// Steps shared by the trash and the permanent completion; returns the failed count.
int finish_deletion(App& app, std::string& error_text) {
    app.unlist_posted();
    if (app.m_delete_thread.joinable()) app.m_delete_thread.join();
    app.m_deleting = false;
    std::vector<std::string> removed;
    int failed = 0;
    {
        std::lock_guard<std::mutex> lock(app.m_result_mutex);
        removed = std::move(app.m_trashed);
        app.m_trashed.clear();
        error_text = app.m_trash_error;
        failed = app.m_trash_failed;
    }
    std::int64_t freed = 0;
    for (const auto& item : app.m_basket)
        if (contains_path(removed, item->path())) freed += item->size;
    app.apply_deletion(removed);
    app.m_last_freed = freed;
    std::erase_if(app.m_basket, [&](const FileNodePtr& n) { return contains_path(removed, n->path()); });
    if (failed > 0) {
        std::string msg = I18n::instance().trf("%s item(s) could not be moved to Trash.", fmt::count(failed).c_str());
        if (!error_text.empty()) {
            msg += " " + error_text;
            if (!su::ends_with(msg, ".")) msg += ".";
        }
        app.m_delete_error = msg;
    }
    return failed;
}

gboolean on_trash_done(gpointer self) {
    auto& app = *static_cast<App*>(self);
    std::string error_text;
    int failed = finish_deletion(app, error_text);
    if (failed > 0) {
        std::size_t no_trash = 0;
        {
            std::lock_guard<std::mutex> lock(app.m_result_mutex);
            no_trash = app.m_no_trash.size();
        }
        if (no_trash == 0) {
            app.show_dialog(tr("Delete error"), app.m_delete_error, {ok_button()});
        } else {
            std::string msg = app.m_delete_error + "\n\n" +
                              I18n::instance().trf("Delete %s item(s) permanently instead? This cannot be undone.",
                                                   fmt::count((std::int64_t)no_trash).c_str());
            app.show_dialog(tr("Delete error"), msg,
                            {App::DialogButton{600, tr("Cancel"), false, true},
                             App::DialogButton{603, tr("Delete permanently"), true, false}});
        }
    }
    app.request_repaint();
    return G_SOURCE_REMOVE;
}

gboolean on_permanent_done(gpointer self) {
    auto& app = *static_cast<App*>(self);
    std::string error_text;
    if (finish_deletion(app, error_text) > 0) app.show_dialog(tr("Delete error"), app.m_delete_error, {ok_button()});
    app.request_repaint();
    return G_SOURCE_REMOVE;
}

gboolean on_compress_tick(gpointer self) {
    auto& app = *static_cast<App*>(self);
    if (!app.m_compressing) {
        app.m_compress_tick = 0;
        return G_SOURCE_REMOVE;
    }
    app.request_repaint();
    return G_SOURCE_CONTINUE;
}

gboolean on_compress_done(gpointer self) {
    auto& app = *static_cast<App*>(self);
    app.unlist_posted();
    if (app.m_compress_thread.joinable()) app.m_compress_thread.join();
    app.m_compressing = false;
    std::string result;
    std::int64_t size = 0;
    {
        std::lock_guard<std::mutex> lock(app.m_result_mutex);
        result = app.m_compress_result;
        size = app.m_compress_size;
    }
    app.close_overlay();
    if (result.empty()) {
        app.show_dialog(tr("Packing failed"), tr("The archive could not be created."), {ok_button()});
    } else {
        std::string note = std::string(tr("The original is kept — usage goes up at first, until you delete it yourself.")) +
                           " " + tr("The scan does not know about the new archive yet");
        app.show_result_dialog(tr("Folder packed"), su::basename_of(result), fmt::bytes(size), su::parent_of(result),
                               note,
                               {App::DialogButton{604, tr("In file manager"), false, true},
                                App::DialogButton{602, "OK", false, false}});
    }
    return G_SOURCE_REMOVE;
}

}  // namespace

void collect_reclaimable(const FileNodePtr& node, std::vector<FileNodePtr>& out) {
    if (!node) return;
    if (node->is_junk) {
        if (node->size > 0 && !node->is_readonly && !refused_for_cleanup(*node)) out.push_back(node);
        return;   // a junk folder counts once as a whole; its junk descendants are never counted again
    }
    for (const auto& c : node->children) collect_reclaimable(c, out);
}

bool App::is_in_basket(const FileNodePtr& node) const {
    if (!node) return false;
    return std::any_of(m_basket.begin(), m_basket.end(), [&](const FileNodePtr& n) { return n->id == node->id; });
}

std::int64_t App::basket_total_bytes() const {
    std::int64_t total = 0;
    for (const auto& n : m_basket) total += n->size;
    return total;
}

void App::toggle_basket(const FileNodePtr& node) {
    if (!node || !m_root || node->id == m_root->id || node->is_aggregate) return;
    auto same = std::find_if(m_basket.begin(), m_basket.end(), [&](const FileNodePtr& n) { return n->id == node->id; });
    if (same != m_basket.end()) {
        m_basket.erase(same);
        request_repaint();
        return;
    }
    for (const auto& n : m_basket)
        if (!n->path().empty() && strictly_inside(node->path(), n->path())) return;   // covered by a listed folder
    std::erase_if(m_basket, [&](const FileNodePtr& n) { return strictly_inside(n->path(), node->path()); });
    if (node->path_repaired) {
        request_repaint();   // its shown path does not name it on disk; it cannot be listed
        return;
    }
    if (deletion_guard::is_protected(node->path())) {
        m_protected_note = I18n::instance().trf("“%s” is protected and cannot be moved to Trash.", node->name.c_str());
        show_dialog(tr("Protected"), m_protected_note, {ok_button()});
        return;
    }
    m_basket.push_back(node);
    request_repaint();
}

void App::remove_from_basket(const FileNodePtr& node) {
    if (!node) return;
    std::erase_if(m_basket, [&](const FileNodePtr& n) { return n->id == node->id; });
    request_repaint();
}

void App::recompute_reclaimable() {
    m_reclaimable = 0;
    if (!m_root) return;
    std::vector<FileNodePtr> junk;
    collect_reclaimable(m_root, junk);
    for (const auto& n : junk) m_reclaimable += n->size;
}

void App::add_reclaimable_to_basket() {
    if (!m_root) return;
    std::vector<FileNodePtr> junk;
    collect_reclaimable(m_root, junk);
    for (const auto& n : junk)
        if (!is_in_basket(n)) m_basket.push_back(n);
    request_repaint();
}

void App::empty_basket_to_trash() {
    if (m_deleting) return;
    std::erase_if(m_basket, [](const FileNodePtr& n) { return refused_for_cleanup(*n); });
    if (m_basket.empty()) {
        request_repaint();
        return;
    }
    std::vector<std::string> paths;
    paths.reserve(m_basket.size());
    for (const auto& n : m_basket) paths.push_back(n->path());
    m_delete_error.clear();
    m_deleting = true;
    if (m_delete_thread.joinable()) m_delete_thread.join();
    m_delete_thread = std::thread([this, paths = std::move(paths)]() {
        shell_ops::TrashResult r = shell_ops::move_to_trash(paths);
        {
            std::lock_guard<std::mutex> lock(m_result_mutex);
            m_trashed = std::move(r.trashed);
            m_trash_error = std::move(r.error);
            m_trash_failed = r.failed_count;
            m_no_trash = std::move(r.no_trash_available);
        }
        post_to_main(on_trash_done, this);
    });
    request_repaint();
}

void App::delete_no_trash_items() {
    if (m_deleting) return;
    std::vector<std::string> list;
    {
        std::lock_guard<std::mutex> lock(m_result_mutex);
        list = std::move(m_no_trash);
        m_no_trash.clear();
    }
    if (list.empty()) return;
    m_deleting = true;
    m_delete_error.clear();
    if (m_delete_thread.joinable()) m_delete_thread.join();
    m_delete_thread = std::thread([this, list = std::move(list)]() {
        shell_ops::TrashResult r = shell_ops::delete_permanently(list);
        {
            std::lock_guard<std::mutex> lock(m_result_mutex);
            m_trashed = std::move(r.trashed);
            m_trash_error = std::move(r.error);
            m_trash_failed = r.failed_count;
            m_no_trash.clear();
        }
        post_to_main(on_permanent_done, this);
    });
    request_repaint();
}

FileNodePtr App::removing(const std::vector<std::string>& removed, const FileNodePtr& node) const {
    if (!node) return node;
    if (contains_path(removed, node->path())) return nullptr;
    if (!node->is_directory || node->children.empty()) return node;
    std::vector<FileNodePtr> kept;
    kept.reserve(node->children.size());
    bool changed = false;
    for (const auto& child : node->children) {
        FileNodePtr c = removing(removed, child);
        if (!c || c != child) changed = true;
        if (c) kept.push_back(std::move(c));
    }
    if (!changed) return node;
    auto n = std::make_shared<FileNode>();
    n->id = node->id;
    n->name = node->name;
    n->place = node->place;
    n->created = node->created;
    n->category = node->category;
    n->is_junk = node->is_junk;
    n->is_denied = node->is_denied;
    n->is_timeout = node->is_timeout;
    n->skip_reason = node->skip_reason;
    n->is_readonly = node->is_readonly;
    n->path_repaired = node->path_repaired;
    n->is_directory = true;
    n->is_aggregate = false;
    n->modified = node->modified;
    for (const auto& c : kept) {
        n->size += c->size;
        n->file_count += c->file_count;
        n->modified = std::max(n->modified, c->modified);
    }
    // Children keep their order: removing items never changes the order of the rest.
    n->children = std::move(kept);
    n->seal();
    return n;
}

void App::apply_deletion(const std::vector<std::string>& removed) {
    if (!m_root || removed.empty()) return;
    FileNodePtr rebuilt = removing(removed, m_root);
    if (!rebuilt) return;   // the root itself went: the tree stays as it was
    m_root = rebuilt;
    std::vector<FileNodePtr> chain;
    FileNodePtr at = m_root;
    for (const auto& old : m_path) {
        FileNodePtr found;
        for (const auto& c : at->children) {
            if (c->path() == old->path()) {
                found = c;
                break;
            }
        }
        if (!found) break;
        chain.push_back(found);
        at = found;
    }
    m_path = std::move(chain);
    m_hovered.reset();
    m_selected.reset();
    recompute_reclaimable();
    m_tiles_node_id = 0;
    discard_treemap_cache();
    a11y::notify(*this, a11y::Change::Tree);
    request_repaint();
}

void App::compress_folder(const FileNodePtr& node) {
    if (!node || !node->is_directory || m_compressing || node->path_repaired) return;
    if (m_compress_thread.joinable()) m_compress_thread.join();
    if (!shell_ops::can_write_archive_beside(node->path())) {
        show_dialog(tr("Packing failed"),
                    tr("The archive is placed next to the folder, and that location is write-protected."),
                    {ok_button()});
        return;
    }
    m_compressing = true;
    m_compress_name = node->name;
    {
        std::lock_guard<std::mutex> lock(m_result_mutex);
        m_compress_result.clear();
        m_compress_size = 0;
    }
    m_compress_done.store(0);
    m_compress_total = node->size;
    show_dialog(I18n::instance().trf("Compressing “%s” …", node->name.c_str()),
                tr("This can take a while for large folders."), {});
    if (m_compress_tick != 0) g_source_remove(m_compress_tick);
    m_compress_tick = g_timeout_add(100, on_compress_tick, this);
    m_compress_thread = std::thread([this, path = node->path()]() {
        std::string result = shell_ops::compress_folder(path, [this](std::int64_t bytes) { m_compress_done.store(bytes); });
        std::int64_t size = 0;
        if (!result.empty()) {
            struct stat st;
            if (::stat(to_scan_path(result).c_str(), &st) == 0) size = (std::int64_t)st.st_size;
        }
        {
            std::lock_guard<std::mutex> lock(m_result_mutex);
            m_compress_result = result;
            m_compress_size = size;
        }
        post_to_main(on_compress_done, this);
    });
}
