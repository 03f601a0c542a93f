#include "desktop_theme.h"

#include <cctype>

#include <gio/gio.h>
#include <gtk/gtk.h>

#include <cstring>
#include <memory>
#include <utility>

namespace desktop_theme {
namespace {

constexpr const char* PORTAL_NAME = "org.freedesktop.portal.Desktop";
constexpr const char* PORTAL_PATH = "/org/freedesktop/portal/desktop";
constexpr const char* SETTINGS_IFACE = "org.freedesktop.portal.Settings";
constexpr const char* APPEARANCE_NS = "org.freedesktop.appearance";
constexpr const char* COLOR_SCHEME_KEY = "color-scheme";
constexpr int PORTAL_TIMEOUT_MS = 500;

// The change callback set by watch(); read by the signal handler, both on the main thread.
std::unique_ptr<std::function<void()>> g_callback;

enum class Scheme { NoPreference, Dark, Light };

// Asks the portal for the colour scheme. Anything but a clear 1 or 2 (no bus, no portal, an
// error, a time-out, another type) is no preference.
Scheme portal_scheme() {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return Scheme::NoPreference;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, PORTAL_NAME, PORTAL_PATH, SETTINGS_IFACE, "Read",
        g_variant_new("(ss)", APPEARANCE_NS, COLOR_SCHEME_KEY), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NONE, PORTAL_TIMEOUT_MS, nullptr, nullptr);
    g_object_unref(bus);
    if (!reply) return Scheme::NoPreference;
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    g_variant_unref(reply);
    // Portal versions differ in how many variant layers they wrap the value in.
    while (value && g_variant_is_of_type(value, G_VARIANT_TYPE_VARIANT)) {
        GVariant* inner = g_variant_get_variant(value);
        g_variant_unref(value);
        value = inner;
    }
    Scheme scheme = Scheme::NoPreference;
    if (value && g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32)) {
        guint32 v = g_variant_get_uint32(value);
        if (v == 1) scheme = Scheme::Dark;
        else if (v == 2) scheme = Scheme::Light;
    }
    if (value) g_variant_unref(value);
    return scheme;
}

// GTK's own settings: an explicit dark preference, or a theme whose name says "dark".
bool gtk_prefers_dark() {
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings) return false;
    gboolean prefer_dark = FALSE;
    gchar* theme_name = nullptr;
    g_object_get(settings, "gtk-application-prefer-dark-theme", &prefer_dark, "gtk-theme-name",
                 &theme_name, nullptr);
    bool dark = prefer_dark;
    if (!dark && theme_name) {
        gchar* lower = g_ascii_strdown(theme_name, -1);
        dark = std::strstr(lower, "dark") != nullptr;
        g_free(lower);
    }
    g_free(theme_name);
    return dark;
}

void on_setting_changed(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                        GVariant* parameters, gpointer) {
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)"))) return;
    const gchar* ns = nullptr;
    const gchar* key = nullptr;
    GVariant* value = nullptr;
    g_variant_get(parameters, "(&s&sv)", &ns, &key, &value);
    // The new value is not used: the callback asks prefers_dark() again.
    if (value) g_variant_unref(value);
    if (std::strcmp(ns, APPEARANCE_NS) != 0 || std::strcmp(key, COLOR_SCHEME_KEY) != 0) return;
    if (g_callback && *g_callback) (*g_callback)();
}

}  // namespace

bool prefers_dark() {
    switch (portal_scheme()) {
    case Scheme::Dark: return true;
    case Scheme::Light: return false;
    case Scheme::NoPreference: break;
    }
    return gtk_prefers_dark();
}

void watch(std::function<void()> callback) {
    // The connection and the subscription stay for the life of the process; a second watch only
    // replaces the callback, so the signal is never delivered twice.
    static GDBusConnection* bus = nullptr;
    if (!bus) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return;
    g_callback = std::make_unique<std::function<void()>>(std::move(callback));
    static bool subscribed = false;
    if (subscribed) return;
    g_dbus_connection_signal_subscribe(bus, PORTAL_NAME, SETTINGS_IFACE, "SettingChanged", PORTAL_PATH,
                                       nullptr, G_DBUS_SIGNAL_FLAGS_NONE, on_setting_changed, nullptr,
                                       nullptr);
    subscribed = true;
}

}  // namespace desktop_theme

namespace desktop_theme {

bool gtk_theme_is_dark(const char* gtk_theme_env, const std::string& theme_name) {
    auto dark_name = [](std::string name) {
        for (char& c : name) c = (char)std::tolower((unsigned char)c);
        const std::size_t colon = name.rfind(':');
        if (colon != std::string::npos) return name.substr(colon + 1) == "dark";
        return name.size() >= 5 && name.compare(name.size() - 5, 5, "-dark") == 0;
    };
    // GTK_THEME overrides the theme setting, so when it is set, it alone decides.
    if (gtk_theme_env && *gtk_theme_env) return dark_name(gtk_theme_env);
    return !theme_name.empty() && dark_name(theme_name);
}

}  // namespace desktop_theme
