// The settings panel's controls as settings::table() describes them: which hit target stands for
// which setting and value, what a click on one does, what the window does after a change, and
// the labels and states the painter, the keyboard focus and the screen reader read. Adding a
// setting is adding its row to the table in settings.cpp; nothing here names one.
#include <cstring>

#include "accessible.h"
#include "app.h"
#include "commands.h"
#include "exclude_patterns.h"
#include "format.h"
#include "i18n.h"

using settings::Spec;
using settings::Type;

namespace {

// The switches that had actions of their own before the table: their hit targets keep them (the
// frames' targets, the tests and the screen reader's keys name them). Every other switch is an
// Act::SettingsFlag.
struct OwnAct {
    // Compared with Spec::key by strcmp, so it must match the table's text exactly. A key that
    // matches no row makes setting_target fall through to Act::SettingsFlag for that switch.
    const char* key;
    App::Act act;
};
// Read in both directions: setting_target goes from key to act, the default case of setting_hit
// from act to key. Keys and acts must each stay unique here, or a target would no longer lead back
// to its own setting.
constexpr OwnAct OWN_ACTS[] = {{"dedupe_hard_links", App::Act::SettingsDedupe},
                               {"one_filesystem", App::Act::SettingsOneFs},
                               {"keep_history", App::Act::SettingsHistory}};

// Subtracts addresses, so the Spec must be an element of settings::table() itself; a copy of a row
// has no place.
int place_of(const Spec& spec) { return static_cast<int>(&spec - settings::table().data()); }

}  // namespace

// The inverse of setting_hit. The value is a position in the choices for a Choice and in the
// available languages for a Language, where a negative one means automatic; Flag and List ignore
// it.
std::pair<App::Act, int> App::setting_target(const Spec& spec, int value) const {
    switch (spec.type) {
    case Type::Language:
        return {Act::SettingsLang, value < 0 ? cmd(Command::LanguageAuto) : cmd(Command::LanguageFirst, (std::size_t)value)};
    case Type::Choice:
        if (std::strcmp(spec.key, "theme") == 0) return {Act::SettingsTheme, cmd(Command::ThemeAuto, (std::size_t)value)};
        // Place and value share one int: place 3 with value 2 gives 770, which setting_hit splits
        // again as 770 / 256 = 3 and 770 % 256 = 2. This holds for values 0 to 255; 256 would read
        // as value 0 of the next row.
        return {Act::SettingsChoice, place_of(spec) * 256 + value};
    case Type::Flag:
        for (const OwnAct& own : OWN_ACTS)
            if (std::strcmp(own.key, spec.key) == 0) return {own.act, 0};
        return {Act::SettingsFlag, place_of(spec)};
    case Type::List: return {Act::SettingsList, place_of(spec)};
    }
    return {Act::None, 0};
}

// Turns a hit target back into its row and value. A target that stands for no setting gives a hit
// with a null spec, which callers must test before using the value.
App::SettingHit App::setting_hit(Act act, int index) const {
    const std::span<const Spec> table = settings::table();
    auto by_key = [&](const char* key, int value) {
        const Spec* spec = settings::find(key);
        return spec ? SettingHit{spec, value} : SettingHit{};
    };
    switch (act) {
    case Act::SettingsTheme: {
        // The position within the theme commands doubles as the position in the row's choices, so
        // the two must keep the same order and the row needs a choice for each command from
        // ThemeAuto to ThemeDark.
        const int i = index_in(index, Command::ThemeAuto, Command::ThemeDark);
        return i >= 0 ? by_key("theme", i) : SettingHit{};
    }
    case Act::SettingsLang: {
        // Tested before the range because automatic is carried as -1, while a negative result from
        // index_in below means that no language was hit.
        if (index == cmd(Command::LanguageAuto)) return by_key("language", -1);
        const int i = index_in(index, Command::LanguageFirst, Command::LanguageLast);
        // The command range can be wider than the list of languages present. Turning away the
        // surplus here lets setting_chosen and setting_label index available() directly.
        if (i < 0 || (std::size_t)i >= I18n::instance().available().size()) return {};
        return by_key("language", i);
    }
    case Act::SettingsChoice: {
        const std::size_t place = (std::size_t)(index / 256);
        const int value = index % 256;
        // The sign is tested on index itself: -1 would split into place 0 and value -1, and so
        // seem to name the first row.
        if (index < 0 || place >= table.size() || table[place].type != Type::Choice) return {};
        if ((std::size_t)value >= table[place].choices.size()) return {};
        return SettingHit{&table[place], value};
    }
    case Act::SettingsFlag:
        if (index < 0 || (std::size_t)index >= table.size() || table[(std::size_t)index].type != Type::Flag) return {};
        return SettingHit{&table[(std::size_t)index], 0};
    case Act::SettingsList:
        if (index < 0 || (std::size_t)index >= table.size() || table[(std::size_t)index].type != Type::List) return {};
        return SettingHit{&table[(std::size_t)index], 0};
    default:
        // These acts carry no place, so index is ignored and the row is looked up by its key.
        for (const OwnAct& own : OWN_ACTS)
            if (own.act == act) return by_key(own.key, 0);
        return {};
    }
}

// Writes the value into the settings, saves, then runs the setting's follow-up. A value out of
// range returns before any of that. The old value is not compared, so picking the current choice
// again also saves and runs the follow-up.
void App::choose_setting(const Spec& spec, int value) {
    SettingsStore& store = SettingsStore::instance();
    Settings& s = store.mutable_get();
    switch (spec.type) {
    // The row holds a pointer to a member of Settings, which is how one line serves each switch. A
    // flag is flipped whatever value was passed.
    case Type::Flag: s.*spec.flag = !(s.*spec.flag); break;
    case Type::Choice:
        if (value < 0 || (std::size_t)value >= spec.choices.size()) return;
        // The choice's word is stored, not its position, and setting_chosen compares with that
        // word.
        s.*spec.text = spec.choices[(std::size_t)value].word;
        break;
    case Type::Language: {
        const std::vector<LanguageInfo> languages = I18n::instance().available();
        if (value >= 0 && (std::size_t)value >= languages.size()) return;
        s.*spec.text = value < 0 ? std::string("auto") : languages[(std::size_t)value].code;
        break;
    }
    case Type::List:
        // The canvas has no text field of several lines: the list is edited in a GTK dialog,
        // which calls set_setting_list when it is accepted.
        edit_setting_list(spec);
        // Nothing has changed yet, so the save and the follow-up below are skipped;
        // set_setting_list does both after acceptance.
        return;
    }
    store.save();
    setting_changed(spec);
}

void App::set_setting_list(const Spec& spec, std::vector<std::string> items) {
    if (spec.type != Type::List) return;
    // Done before the comparison, so a list that differs only by empty items counts as unchanged
    // and causes neither a save nor a follow-up such as a rescan.
    std::erase_if(items, [](const std::string& item) { return item.empty(); });
    Settings& s = SettingsStore::instance().mutable_get();
    if (s.*spec.list == items) return;
    s.*spec.list = std::move(items);
    SettingsStore::instance().save();
    setting_changed(spec);
}

namespace {

// The order matters: the row and the text are taken first, since destroying the dialog clears
// m_list_dialog_spec and takes the text view with it. The setting is applied last, when the dialog
// is gone. Responses other than Save only close it.
void on_list_dialog_response(GtkDialog* dialog, gint response, gpointer self) {
    App* app = static_cast<App*>(self);
    const settings::Spec* spec = app->m_list_dialog_spec;
    std::vector<std::string> items;
    bool accepted = response == GTK_RESPONSE_ACCEPT && spec;
    if (accepted) {
        GtkWidget* view = GTK_WIDGET(g_object_get_data(G_OBJECT(dialog), "kelvora-text"));
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
        GtkTextIter from, to;
        gtk_text_buffer_get_bounds(buffer, &from, &to);
        gchar* text = gtk_text_buffer_get_text(buffer, &from, &to, FALSE);
        // One item a line, as a file of patterns is read (white space at a line's end dropped).
        items = exclude::patterns_from_text(text ? text : "");
        g_free(text);
    }
    gtk_widget_destroy(GTK_WIDGET(dialog));   // "destroy" forgets it
    if (accepted) app->set_setting_list(*spec, std::move(items));
}

// Runs for each way the dialog can go, including along with its parent window, when no response is
// handled. Clearing the pointer lets edit_setting_list build a new dialog instead of presenting a
// destroyed one.
void on_list_dialog_destroy(GtkWidget*, gpointer self) {
    App* app = static_cast<App*>(self);
    app->m_list_dialog = nullptr;
    app->m_list_dialog_spec = nullptr;
}

}  // namespace

void App::edit_setting_list(const Spec& spec) {
    if (spec.type != Type::List || !m_window) return;
    // One dialog at a time: a further call brings the open one forward, with the text typed so
    // far, even if it was asked for another list.
    if (m_list_dialog) {
        gtk_window_present(GTK_WINDOW(m_list_dialog));
        return;
    }
    GtkWidget* dialog = gtk_dialog_new_with_buttons(
        tr(spec.label), GTK_WINDOW(m_window), static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        tr("Cancel"), GTK_RESPONSE_CANCEL, tr("Save"), GTK_RESPONSE_ACCEPT, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    gtk_window_set_default_size(GTK_WINDOW(dialog), 480, 340);
    GtkWidget* area = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
    gtk_container_set_border_width(GTK_CONTAINER(area), 12);
    gtk_box_set_spacing(GTK_BOX(area), 8);
    if (spec.note) {
        GtkWidget* note = gtk_label_new(tr(spec.note));
        gtk_label_set_line_wrap(GTK_LABEL(note), TRUE);
        gtk_label_set_xalign(GTK_LABEL(note), 0);
        gtk_box_pack_start(GTK_BOX(area), note, FALSE, FALSE, 0);
    }
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
    GtkWidget* view = gtk_text_view_new();
    gtk_text_view_set_monospace(GTK_TEXT_VIEW(view), TRUE);
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_NONE);
    std::string text;
    // One item a line, the form in which the response handler reads them back: "*.o" and "tmp"
    // become "*.o\ntmp\n".
    for (const std::string& item : SettingsStore::instance().get().*spec.list) text += item + "\n";
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), text.c_str(), (gint)text.size());
    atk_object_set_name(gtk_widget_get_accessible(view), tr(spec.label));
    gtk_container_add(GTK_CONTAINER(scroll), view);
    gtk_box_pack_start(GTK_BOX(area), scroll, TRUE, TRUE, 0);
    // Lets the response handler find the view under the same key. No reference is taken; the view
    // lives as long as the dialog that contains it.
    g_object_set_data(G_OBJECT(dialog), "kelvora-text", view);
    m_list_dialog = dialog;
    // Only the address is kept, and it is read when the user answers, after this call has
    // returned. The Spec must therefore outlive the dialog, as a table row does and a local copy
    // would not.
    m_list_dialog_spec = &spec;
    g_signal_connect(dialog, "response", G_CALLBACK(on_list_dialog_response), this);
    g_signal_connect(dialog, "destroy", G_CALLBACK(on_list_dialog_destroy), this);
    gtk_widget_show_all(dialog);
    gtk_widget_grab_focus(view);
}

// Joins the items with two spaces on one line, as in "*.o  tmp"; setting_label puts the setting's
// name before it.
std::string App::setting_list_summary(const Spec& spec) const {
    if (spec.type != Type::List) return "";
    const std::vector<std::string>& items = SettingsStore::instance().get().*spec.list;
    if (items.empty()) return tr("None");
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += "  ";
        out += item;
    }
    return out;
}

// Expects the new value to be in the store already, since it reads the settings from there. What
// happens depends on the row's change kind, not on its type.
void App::setting_changed(const Spec& spec) {
    const Settings& s = SettingsStore::instance().get();
    switch (spec.change) {
    case settings::Change::Stored: break;
    case settings::Change::Theme:
        reload_theme();   // the settings overlay stays open
        return;
    case settings::Change::Language:
        I18n::instance().set_language(s.*spec.text);
        build_menu_bar();
        m_tiles_node_id = 0;       // overflow tiles are named again ("N more items"), nested ones too
        discard_treemap_cache();   // tile labels are translated
        m_details_wraps.clear();   // right-to-left lines carry marks
        a11y::notify(*this, a11y::Change::Language);
        break;   // the settings overlay stays open, now in the new language
    case settings::Change::Recount:
        // The same file, counted the new way; what came through a pipe cannot be read again and
        // keeps its count until it is opened anew.
        if (!m_opened_scan) rescan();
        else if (!scan_file::reads_once(m_opened_file)) open_scan_file(m_opened_file);
        break;
    case settings::Change::Rescan:
        if (!m_opened_scan) rescan();   // a file's tree does not change
        break;
    case settings::Change::Units:
        // Any word other than "si" selects binary units.
        fmt::set_units(s.size_units == "si" ? fmt::Units::Si : fmt::Units::Binary);
        discard_treemap_cache();   // tile labels carry sizes
        m_details_wraps.clear();
        a11y::notify(*this, a11y::Change::Language);   // every name with a size is said again
        break;
    case settings::Change::History:
        // Switching off drops the comparison at once. Switching on starts a job only where history
        // applies and none is pending, so quick toggling does not start a second one.
        if (!s.keep_history) {
            drop_comparison();
        } else if (history_applies() && !m_history_pending) {
            start_history_job(true, true, {});
        }
        discard_treemap_cache();
        break;
    }
    request_repaint();
}

bool App::setting_chosen(Act act, int index) const {
    const SettingHit hit = setting_hit(act, index);
    if (!hit.spec) return false;
    const Settings& s = SettingsStore::instance().get();
    const Spec& spec = *hit.spec;
    switch (spec.type) {
    case Type::Flag: return s.*spec.flag;
    // A stored word that matches none of the row's choices leaves them all unchosen.
    case Type::Choice: return s.*spec.text == spec.choices[(std::size_t)hit.value].word;
    case Type::Language:
        // The same word that choose_setting stores for a negative value.
        if (hit.value < 0) return s.*spec.text == "auto";
        return s.*spec.text == I18n::instance().available()[(std::size_t)hit.value].code;
    case Type::List: return false;
    }
    return false;
}

std::string App::setting_label(Act act, int index) const {
    const SettingHit hit = setting_hit(act, index);
    if (!hit.spec) return "";
    const Spec& spec = *hit.spec;
    switch (spec.type) {
    // A row may have no label; the test keeps a null pointer away from tr().
    case Type::Flag: return spec.label ? tr(spec.label) : "";
    case Type::List: return std::string(tr(spec.label)) + ": " + setting_list_summary(spec);
    case Type::Choice: {
        const char* label = spec.choices[(std::size_t)hit.value].label;
        return label ? tr(label) : "";
    }
    case Type::Language:
        if (hit.value < 0) return tr("Automatic");
        // Languages are shown by their own name, untranslated, so that users can find theirs
        // whatever language is active.
        return I18n::instance().available()[(std::size_t)hit.value].native_name;
    }
    return "";
}

// The result of find is dereferenced untested here and in the functions below, so these keys must
// stay in the table. The 0 is a filler, as a flag ignores its value.
void App::toggle_hard_link_dedupe() { choose_setting(*settings::find("dedupe_hard_links"), 0); }

void App::toggle_one_filesystem() { choose_setting(*settings::find("one_filesystem"), 0); }

void App::toggle_history() { choose_setting(*settings::find("keep_history"), 0); }

void App::apply_theme_choice(int id) {
    const int i = index_in(id, Command::ThemeAuto, Command::ThemeDark);
    // An id outside the theme commands falls back to the first choice, whereas
    // apply_language_choice ignores an id it does not know.
    choose_setting(*settings::find("theme"), i < 0 ? 0 : i);
}

void App::apply_language_choice(int id) {
    if (id == cmd(Command::LanguageAuto)) {
        choose_setting(*settings::find("language"), -1);
        return;
    }
    const int i = index_in(id, Command::LanguageFirst, Command::LanguageLast);
    // A position past the available languages is turned away by choose_setting, so only the lower
    // bound is tested.
    if (i >= 0) choose_setting(*settings::find("language"), i);
}
