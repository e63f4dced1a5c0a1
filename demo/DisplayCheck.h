// Whether the program can open a display. Qt aborts (exit 134) with a multi-line plug-in
// message when the display it picks cannot be opened; the demo tries first and says what is
// wrong in one line instead. DisplayCheckUnix.cpp checks X11 and Wayland servers,
// DisplayCheckDesktop.cpp stands where the desktop is the system's own (Windows, macOS).
#pragma once

#include <string>

namespace DisplayCheck {

// Empty when a display can be opened (or an explicitly chosen Qt platform needs none),
// else why not, in one line.
std::string Problem();

} // namespace DisplayCheck
