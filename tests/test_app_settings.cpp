// The settings panel as the settings table describes it, enumerated from the table: every setting
// of a panel section has a control for each of its values, a click on it changes that setting in
// the store and the file and nothing else, the keyboard focus and the screen reader name it with
// its label, and every stored setting's values survive the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "accessible.h"
#include "app.h"
#include "app_fixture.h"
#include "i18n.h"
#include "paths.h"
#include "settings.h"
#include "test_env.h"

#include <gtk/gtk.h>
#include <memory>

namespace {

using Act = App::Act;
using settings::Spec;
using settings::Type;

constexpr double W = 1100;
constexpr double H = 720;

struct Point {
    double x, y;
};

// The values a setting's control offers: its choices' places, the languages (-1: "auto"), the
// one switch or the one Edit button of a list.
std::vector<int> values_of(const Spec& spec) {
    std::vector<int> out;
    if (spec.type == Type::Flag || spec.type == Type::List) return {0};
    if (spec.type == Type::Choice) {
        for (std::size_t i = 0; i < spec.choices.size(); ++i) out.push_back((int)i);
        return out;
    }
    out.push_back(-1);
    for (std::size_t i = 0; i < I18n::instance().available().size(); ++i) out.push_back((int)i);
    return out;
}

std::string words(const Settings& s) {
    std::string out;
    for (const Spec& spec : settings::table()) out += std::string(spec.key) + "=" + settings::word(s, spec) + " ";
    return out;
}

class AppSettings : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override {
        reset();
        I18n::instance().set_language("auto");
    }
    static void reset() {
        SettingsStore::instance().mutable_get() = Settings{};
        SettingsStore::instance().save();
    }
    App app;
};

TEST_F(AppSettings, EveryPanelSettingHasAControlPerValueThatChangesOnlyIt) {
    int controls = 0;
    for (const Spec& spec : settings::table()) {
        if (spec.section == settings::Section::None) continue;
        for (int value : values_of(spec)) {
            reset();
            I18n::instance().set_language("auto");
            app.open_settings();
            fixture::paint(app, W, H);
            const auto [act, index] = app.setting_target(spec, value);
            const App::HitTarget* t = fixture::target(app, act, index);
            ASSERT_NE(t, nullptr) << spec.key << " " << value;
            ++controls;
            // The panel names it as the table does, and the screen reader and the painter agree.
            const std::string label = app.setting_label(act, index);
            EXPECT_FALSE(label.empty()) << spec.key << " " << value;
            const a11y::Model model = a11y::describe(app);
            bool named = false;
            for (const a11y::Element& e : model.elements)
                if (e.act == act && e.index == index) named = e.name == label && e.checkable == (spec.type != Type::List);
            EXPECT_TRUE(named) << spec.key << " " << value;

            Settings expected = SettingsStore::instance().get();
            if (spec.type == Type::Flag) {
                expected.*spec.flag = !(expected.*spec.flag);
            } else if (spec.type == Type::List) {
                // Its button opens the GTK dialog (a window test edits in it); nothing changes yet.
            } else if (spec.type == Type::Choice) {
                expected.*spec.text = spec.choices[(std::size_t)value].word;
            } else {
                expected.*spec.text = value < 0 ? std::string("auto") : I18n::instance().available()[(std::size_t)value].code;
            }
            const Point c{t->rect.x + t->rect.w / 2, t->rect.y + t->rect.h / 2};
            app.on_click(c.x, c.y, false);
            EXPECT_EQ(words(SettingsStore::instance().get()), words(expected)) << spec.key << " " << value;
            // A switch may have turned off; a list's button is no state.
            const bool on = spec.type == Type::List ? false : spec.type != Type::Flag || expected.*spec.flag;
            EXPECT_EQ(app.setting_chosen(act, index), on) << spec.key << " " << value;
            // What the store holds is what the file says.
            SettingsStore::instance().mutable_get() = Settings{};
            SettingsStore::instance().load();
            EXPECT_EQ(words(SettingsStore::instance().get()), words(expected)) << spec.key << " " << value;
            app.close_overlay();
        }
    }
    EXPECT_GE(controls, 3 + 23 + 3);   // the theme's buttons, "Automatic" and 22 languages, the switches
}

TEST_F(AppSettings, EveryValueOfEverySettingSurvivesTheFileAndOthersAreRefused) {
    for (const Spec& spec : settings::table()) {
        std::vector<std::string> allowed;
        if (spec.type == Type::Flag) allowed = {"yes", "no"};
        if (spec.type == Type::List) allowed = {"[]", R"(["*.o"])", R"(["a b","x\\y","\"q\"","é/*"])"};
        for (const settings::Choice& c : spec.choices) allowed.push_back(c.word);
        if (spec.type == Type::Language) {
            allowed.push_back("auto");
            for (const LanguageInfo& l : I18n::instance().available()) allowed.push_back(l.code);
        }
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), std::string(spec.initial)), allowed.end()) << spec.key;
        EXPECT_EQ(settings::word(Settings{}, spec), spec.initial) << spec.key;
        for (const std::string& value : allowed) {
            Settings s;
            ASSERT_TRUE(settings::take(s, spec, value)) << spec.key << " " << value;
            SettingsStore::instance().mutable_get() = s;
            SettingsStore::instance().save();
            SettingsStore::instance().mutable_get() = Settings{};
            SettingsStore::instance().load();
            EXPECT_EQ(settings::word(SettingsStore::instance().get(), spec), value) << spec.key;
            EXPECT_EQ(words(SettingsStore::instance().get()), words(s)) << spec.key << " " << value;
        }
        Settings s;
        for (const char* refused : {"", "maybe", "Yes", "auto ", "zz"}) {
            if (std::find(allowed.begin(), allowed.end(), std::string(refused)) != allowed.end()) continue;
            EXPECT_FALSE(settings::take(s, spec, refused)) << spec.key << " " << refused;
        }
        EXPECT_EQ(words(s), words(Settings{})) << spec.key;
        EXPECT_EQ(settings::find(spec.key), &spec);
    }
}

// A list setting in the real window: its Edit button opens a GTK dialog of one item a line;
// Save takes the lines (white space at their ends and empty lines dropped), Cancel nothing.
class AppSettingsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testenv::gtk_ready()) GTEST_SKIP() << "no virtual display for GTK";
        I18n::instance().set_language("en");
        SettingsStore::instance().mutable_get() = Settings{};
        SettingsStore::instance().mutable_get().exclude_patterns = {"*.o"};
        SettingsStore::instance().save();
        m_app = std::make_unique<App>();
        m_app->build_window();
        drain();
    }
    void TearDown() override {
        m_app.reset();
        drain();
        SettingsStore::instance().mutable_get() = Settings{};
        SettingsStore::instance().save();
        I18n::instance().set_language("auto");
    }
    static void drain() {
        for (int i = 0; i < 200 && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
    }
    // Opens the dialog from the panel's Edit button; its text view, or null.
    GtkTextView* open_dialog() {
        m_app->open_settings();
        fixture::paint(*m_app, W, H);
        const Spec& spec = *settings::find("exclude_patterns");
        const auto [act, index] = m_app->setting_target(spec, 0);
        const App::HitTarget* t = fixture::target(*m_app, act, index);
        if (!t) return nullptr;
        EXPECT_EQ(m_app->setting_label(act, index), "Exclude patterns: " + m_app->setting_list_summary(spec));
        m_app->on_click(t->rect.x + t->rect.w / 2, t->rect.y + t->rect.h / 2, false);
        drain();
        if (!m_app->m_list_dialog) return nullptr;
        return GTK_TEXT_VIEW(g_object_get_data(G_OBJECT(m_app->m_list_dialog), "kelvora-text"));
    }
    static std::string text_of(GtkTextView* view) {
        GtkTextBuffer* b = gtk_text_view_get_buffer(view);
        GtkTextIter from, to;
        gtk_text_buffer_get_bounds(b, &from, &to);
        gchar* t = gtk_text_buffer_get_text(b, &from, &to, FALSE);
        std::string out = t;
        g_free(t);
        return out;
    }
    std::unique_ptr<App> m_app;
};

TEST_F(AppSettingsWindow, AListIsEditedOneItemALine) {
    EXPECT_EQ(m_app->setting_list_summary(*settings::find("exclude_patterns")), "*.o");
    GtkTextView* view = open_dialog();
    ASSERT_TRUE(view);
    EXPECT_TRUE(gtk_window_get_modal(GTK_WINDOW(m_app->m_list_dialog)));
    EXPECT_EQ(text_of(view), "*.o\n");
    const std::string typed = "*.o\n\nnode_modules  \r\n a/b\nbuild";
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(view), typed.c_str(), -1);
    gtk_dialog_response(GTK_DIALOG(m_app->m_list_dialog), GTK_RESPONSE_ACCEPT);
    drain();
    EXPECT_EQ(m_app->m_list_dialog, nullptr);
    const std::vector<std::string> want{"*.o", "node_modules", " a/b", "build"};
    EXPECT_EQ(SettingsStore::instance().get().exclude_patterns, want);
    EXPECT_NE(testenv::read_file(config_dir() + "/settings.json").find(R"("exclude_patterns": ["*.o","node_modules"," a/b","build"])"),
              std::string::npos);
    EXPECT_EQ(m_app->setting_list_summary(*settings::find("exclude_patterns")), "*.o  node_modules   a/b  build");

    // Cancel keeps the list as it was.
    view = open_dialog();
    ASSERT_TRUE(view);
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(view), "other", -1);
    gtk_dialog_response(GTK_DIALOG(m_app->m_list_dialog), GTK_RESPONSE_CANCEL);
    drain();
    EXPECT_EQ(m_app->m_list_dialog, nullptr);
    EXPECT_EQ(SettingsStore::instance().get().exclude_patterns, want);

    // Emptied, the list is empty and the panel says so.
    view = open_dialog();
    ASSERT_TRUE(view);
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(view), "\n  \n", -1);
    gtk_dialog_response(GTK_DIALOG(m_app->m_list_dialog), GTK_RESPONSE_ACCEPT);
    drain();
    EXPECT_TRUE(SettingsStore::instance().get().exclude_patterns.empty());
    EXPECT_EQ(m_app->setting_list_summary(*settings::find("exclude_patterns")), "None");
}

}  // namespace
