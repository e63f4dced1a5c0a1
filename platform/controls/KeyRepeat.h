// Holding a key down on X11 makes the server repeat it as a release and a press, both with the
// same time stamp. Qt marks such a pair as a repeat only when it finds the press already
// queued behind the release, which a busy program often does not, so a held space bar would
// flip a switch over and over. Detectable auto-repeat (an XKB option of each client) makes the
// server send repeated presses alone, and the one release when the key goes up.
//
// The option is the whole program's, and Qt's own widgets rely on the release and press
// pairs to mark repeats (a QShortcut that does not repeat, a key handler that ignores
// repeats). So it is asked for only while the space bar is held on the control that has the
// focus, and the program's own setting comes back when the key goes up, the control loses
// the focus or is deleted.
#pragma once

class QWidget;

namespace Platform {

// A press that is not a repeat reached Control, which has the focus: from now on, on X11,
// the server reports the key's repeats as presses alone; a hold begun before ends. Elsewhere
// (Wayland repeats keys in the client and marks them; builds without X11 support) nothing
// happens.
void KeyHoldBegins(const QWidget& Control, int Key);

// The key's real release reached Control.
void KeyHoldEnds(const QWidget& Control, int Key);

// Control lost the focus or is going: its key is held no more.
void KeyHoldEnds(const QWidget& Control);

} // namespace Platform
