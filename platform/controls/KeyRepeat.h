// Holding a key down on X11 makes the server repeat it as a release and a press, both with the
// same time stamp. Qt marks such a pair as a repeat only when it finds the press already
// queued behind the release, which it often does not, so a held space bar would flip a switch
// over and over. Asking the server for detectable auto-repeat (an XKB option of each client)
// makes it send repeated presses alone, and the one release when the key goes up.
#pragma once

namespace Platform {

// Asks for detectable auto-repeat when the application runs on X11 and the library was built
// with X11 support (DUOFLIP_X11); elsewhere (Wayland repeats keys in the client and marks
// them) does nothing.
void UseDetectableAutoRepeat();

} // namespace Platform
