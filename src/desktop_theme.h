#pragma once
// The desktop's light or dark preference (portal Settings, then GTK's settings) and its changes.
#include <functional>

namespace desktop_theme {

bool prefers_dark();
// Runs `callback` on the main loop whenever the desktop's colour scheme changes. Replaces any
// earlier callback; without a session bus nothing happens.
void watch(std::function<void()> callback);

}  // namespace desktop_theme
