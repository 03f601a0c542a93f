#pragma once
// The desktop's light or dark preference (portal Settings, then GTK's settings) and its changes.
#include <functional>
#include <string>

namespace desktop_theme {

bool prefers_dark();
// The GTK theme itself is a dark one: GTK_THEME names a ":dark" variant ("Adwaita:dark"), or the
// theme's name is a dark one ("Adwaita-dark"). `gtk_theme_env` may be null, `theme_name` empty.
bool gtk_theme_is_dark(const char* gtk_theme_env, const std::string& theme_name);
// Runs `callback` on the main loop whenever the desktop's colour scheme changes. Replaces any
// earlier callback; without a session bus nothing happens.
void watch(std::function<void()> callback);

}  // namespace desktop_theme
