#include "KeyRepeat.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
// The C header names a field "explicit", a word C++ keeps for itself.
#define explicit explicit_field
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

namespace Platform {

void UseDetectableAutoRepeat()
{
    auto* X11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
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

} // namespace Platform
