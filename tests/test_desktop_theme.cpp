// The desktop's colour scheme: the portal's answer in its several wrappings, GTK's settings as
// the fallback, and the change notification.
#include <gtest/gtest.h>

#include <gio/gio.h>
#include <gtk/gtk.h>

#include <chrono>
#include <map>
#include <string>

#include "app.h"
#include "desktop_theme.h"
#include "settings.h"
#include "theme.h"
#include "fake_desktop.h"
#include "test_env.h"

namespace {

using testenv::FakeDesktop;
using Answer = FakeDesktop::Answer;

void expect_child_passes(const std::string& name) {
    testenv::RunResult r = testenv::run_child_test("DesktopThemeChild." + name);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

// See test_shell_ops: the shared connection must not end the process when the private bus stops.
void keep_bus_alive_on_close() {
    if (GDBusConnection* c = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr))
        g_dbus_connection_set_exit_on_close(c, FALSE);
}

struct SchemeCase {
    const char* name;
    Answer answer;
    unsigned value;
    bool dark;
};

void run_cases(FakeDesktop& desktop, const SchemeCase* begin, const SchemeCase* end) {
    for (const SchemeCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        desktop.set_color_scheme(c->answer, c->value);
        const int reads = desktop.read_count();
        EXPECT_EQ(desktop_theme::prefers_dark(), c->dark);
        EXPECT_EQ(desktop.read_count(), reads + 1);   // the portal was asked every time
    }
}

TEST(DesktopTheme, PortalAnswers) { expect_child_passes("DISABLED_PortalAnswersWithoutGtk"); }

TEST(DesktopThemeChild, DISABLED_PortalAnswersWithoutGtk) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    FakeDesktop desktop(false, true);
    ASSERT_TRUE(desktop.ok());
    // Without a display there are no GTK settings, so everything but a clear "dark" is light.
    const SchemeCase cases[] = {
        {"1 is dark", Answer::Plain, 1, true},
        {"2 is light", Answer::Plain, 2, false},
        {"0 is no preference", Answer::Plain, 0, false},
        {"unknown value", Answer::Plain, 7, false},
        {"wrapped dark", Answer::Wrapped, 1, true},
        {"wrapped light", Answer::Wrapped, 2, false},
        {"double-wrapped dark", Answer::DoubleWrapped, 1, true},
        {"double-wrapped light", Answer::DoubleWrapped, 2, false},
        {"a string is no scheme", Answer::String, 0, false},
        {"error", Answer::Error, 0, false},
    };
    run_cases(desktop, std::begin(cases), std::end(cases));
}

TEST(DesktopTheme, GtkFallback) { expect_child_passes("DISABLED_GtkSettingsWhenPortalHasNoPreference"); }

TEST(DesktopThemeChild, DISABLED_GtkSettingsWhenPortalHasNoPreference) {
    testenv::VirtualDisplay display;
    ASSERT_TRUE(display.ok());
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    FakeDesktop desktop(false, true);
    ASSERT_TRUE(desktop.ok());
    GtkSettings* settings = gtk_settings_get_default();
    ASSERT_NE(settings, nullptr);

    g_object_set(settings, "gtk-application-prefer-dark-theme", FALSE, "gtk-theme-name", "Adwaita-dark", nullptr);
    const SchemeCase dark_theme[] = {
        {"0 with a dark theme", Answer::Plain, 0, true},
        {"2 wins over a dark theme", Answer::Plain, 2, false},
        {"double-wrapped 2 wins over a dark theme", Answer::DoubleWrapped, 2, false},
        {"double-wrapped 0 with a dark theme", Answer::DoubleWrapped, 0, true},
        {"error with a dark theme", Answer::Error, 0, true},
        {"a string with a dark theme", Answer::String, 0, true},
        {"no answer in time with a dark theme", Answer::Silent, 0, true},
    };
    run_cases(desktop, std::begin(dark_theme), std::end(dark_theme));

    g_object_set(settings, "gtk-theme-name", "HighContrast", nullptr);
    const SchemeCase light_theme[] = {
        {"0 with a light theme", Answer::Plain, 0, false},
        {"1 with a light theme", Answer::Plain, 1, true},
    };
    run_cases(desktop, std::begin(light_theme), std::end(light_theme));

    g_object_set(settings, "gtk-theme-name", "MY-DARK-THEME", nullptr);
    const SchemeCase upper_case[] = {{"theme name compared in lower case", Answer::Plain, 0, true}};
    run_cases(desktop, std::begin(upper_case), std::end(upper_case));

    g_object_set(settings, "gtk-theme-name", "Adwaita", "gtk-application-prefer-dark-theme", TRUE, nullptr);
    const SchemeCase prefer_dark[] = {
        {"explicit dark preference", Answer::Plain, 0, true},
        {"2 wins over the preference", Answer::Plain, 2, false},
    };
    run_cases(desktop, std::begin(prefer_dark), std::end(prefer_dark));
}

TEST(DesktopTheme, NoPortal) { expect_child_passes("DISABLED_NoBusUsesGtkSettings"); }

TEST(DesktopThemeChild, DISABLED_NoBusUsesGtkSettings) {
    // The test main points the session bus at a socket that does not exist.
    EXPECT_FALSE(desktop_theme::prefers_dark());   // no GTK settings either
    testenv::VirtualDisplay display;
    ASSERT_TRUE(display.ok());
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    g_object_set(gtk_settings_get_default(), "gtk-theme-name", "Adwaita-dark", nullptr);
    EXPECT_TRUE(desktop_theme::prefers_dark());
    g_object_set(gtk_settings_get_default(), "gtk-theme-name", "Adwaita", nullptr);
    EXPECT_FALSE(desktop_theme::prefers_dark());
}

// ---- Change notification ----

// Iterates the default main context until `count` reaches `want` or a generous bound passes.
bool wait_for_count(const int& count, int want) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (count < want && std::chrono::steady_clock::now() < deadline) g_main_context_iteration(nullptr, FALSE);
    // Anything already queued behind it is dispatched too, so a stray extra call would show.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    return count >= want;
}

// Emits SettingChanged from a connection that does not own the portal's name, and waits until
// the bus has routed it (a round trip on the same connection comes back after it).
void emit_as_impostor(const char* ns, const char* key) {
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    GDBusConnection* conn = g_dbus_connection_new_for_address_sync(
        address,
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    g_free(address);
    ASSERT_NE(conn, nullptr);
    g_dbus_connection_set_exit_on_close(conn, FALSE);
    g_dbus_connection_emit_signal(conn, nullptr, "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
                                  "SettingChanged", g_variant_new("(ssv)", ns, key, g_variant_new_uint32(1)),
                                  nullptr);
    GVariant* r = g_dbus_connection_call_sync(conn, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                              "org.freedesktop.DBus", "GetId", nullptr, nullptr,
                                              G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    if (r) g_variant_unref(r);
    g_dbus_connection_close_sync(conn, nullptr, nullptr);
    g_object_unref(conn);
}

TEST(DesktopTheme, Watch) { expect_child_passes("DISABLED_WatchRunsForColorSchemeOnly"); }

TEST(DesktopThemeChild, DISABLED_WatchRunsForColorSchemeOnly) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    FakeDesktop desktop(false, true);
    ASSERT_TRUE(desktop.ok());

    int first = 0;
    desktop_theme::watch([&first] { ++first; });
    // Signals from one sender arrive in order: once the last one has been seen, the earlier ones
    // have been handled, so an extra call for them would already be counted.
    ASSERT_TRUE(desktop.emit_setting_changed("org.freedesktop.appearance", "accent-color", 1));
    ASSERT_TRUE(desktop.emit_setting_changed("org.gnome.desktop.interface", "color-scheme", 1));
    ASSERT_TRUE(desktop.emit_setting_changed("org.freedesktop.appearance", "contrast", 1));
    emit_as_impostor("org.freedesktop.appearance", "color-scheme");
    ASSERT_TRUE(desktop.emit_setting_changed("org.freedesktop.appearance", "color-scheme", 1));
    EXPECT_TRUE(wait_for_count(first, 1));
    EXPECT_EQ(first, 1);

    ASSERT_TRUE(desktop.emit_setting_changed("org.freedesktop.appearance", "color-scheme", 2));
    EXPECT_TRUE(wait_for_count(first, 2));
    EXPECT_EQ(first, 2);

    // A second watch replaces the callback; the change is still delivered once.
    int second = 0;
    desktop_theme::watch([&second] { ++second; });
    ASSERT_TRUE(desktop.emit_setting_changed("org.freedesktop.appearance", "color-scheme", 0));
    EXPECT_TRUE(wait_for_count(second, 1));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 2);
}

TEST(DesktopTheme, WatchWithoutBusDoesNothing) {
    // The test main points the session bus at a socket that does not exist.
    bool called = false;
    desktop_theme::watch([&called] { called = true; });
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    EXPECT_FALSE(called);
}

}  // namespace

namespace {

// The GTK theme's own dark variant counts as a dark desktop: GTK_THEME=Adwaita:dark paints the
// menu bar dark, so the canvas's palette is the dark one too (theme "auto").
TEST(DesktopTheme, TheGtkThemesDarkVariantIsDark) {
    struct Case {
        const char* env;
        const char* name;
        bool dark;
    } cases[] = {
        {"Adwaita:dark", "", true},      {"Adwaita:Dark", "Adwaita", true}, {"Adwaita-dark", "", true},
        {"Adwaita", "Adwaita-dark", false},   // GTK_THEME wins over the setting
        {"Adwaita:light", "", false},     {nullptr, "Adwaita-dark", true},   {"", "Yaru-dark", true},
        {nullptr, "Adwaita", false},      {nullptr, "", false},              {nullptr, "darkness", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop_theme::gtk_theme_is_dark(c.env, c.name), c.dark) << (c.env ? c.env : "(unset)") << " / " << c.name;

    const char* before = std::getenv("GTK_THEME");
    const std::string saved = before ? before : "";
    setenv("GTK_THEME", "Adwaita:dark", 1);
    {
        App app;
        ASSERT_EQ(SettingsStore::instance().get().theme, "auto");
        app.reload_theme();
        EXPECT_TRUE(app.m_dark);
        EXPECT_EQ(app.m_palette.window, Palette::dark_().window);
    }
    setenv("GTK_THEME", "Adwaita", 1);
    {
        App app;
        app.reload_theme();
        EXPECT_FALSE(app.m_dark);
    }
    if (before) setenv("GTK_THEME", saved.c_str(), 1);
    else unsetenv("GTK_THEME");
}

}  // namespace
