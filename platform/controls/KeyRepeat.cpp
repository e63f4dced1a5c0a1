#include "KeyRepeat.h"

#include "config-duoflip.h"

#include <QGuiApplication>

#if DUOFLIP_HAVE_X11
#include <xcb/xcb.h>
// The C header names a field "explicit", a word C++ keeps for itself.
#define explicit explicit_field
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#endif

namespace Platform {

#if DUOFLIP_HAVE_X11

void UseDetectableAutoRepeat()
{
    // Built with X11 support, the program may still run on any other platform (Wayland,
    // offscreen), where there is no X server to ask.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* Connection = X11 ? X11->connection() : nullptr;
    if (!Connection)
        return;
    // Qt has already agreed the extension's version on this connection; saying it again is
    // what the protocol asks of a client before its first XKB request, and harmless.
    std::free(xcb_xkb_use_extension_reply(Connection, xcb_xkb_use_extension(Connection, 1, 0), nullptr));
    const auto Flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::free(xcb_xkb_per_client_flags_reply(
        Connection, xcb_xkb_per_client_flags(Connection, XCB_XKB_ID_USE_CORE_KBD, Flag, Flag, 0, 0, 0), nullptr));
}

#else

// Without X11 support a held key on an X server reaches the program as Qt reports it: Qt
// marks most repeats itself, so a held space bar may flip a switch again now and then.
void UseDetectableAutoRepeat() {}

#endif

} // namespace Platform
