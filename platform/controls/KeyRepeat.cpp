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

namespace {

#if DUOFLIP_HAVE_X11

constexpr std::uint32_t Detectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;

xcb_connection_t* X11Connection()
{
    // Built with X11 support, the program may still run on any other platform (Wayland,
    // offscreen), where there is no X server to ask.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return X11 ? X11->connection() : nullptr;
}

// Turns the option on for a hold, and answers whether it was off before (and so is to be
// turned off again at the hold's end). Both requests go out at once: the first reads the
// option as the program has it, the second turns it on; each reply carries the flags as they
// are once its request is done. Qt agreed the extension's version on its connection when it
// started, where the server has it.
bool TurnOn(xcb_connection_t* Connection)
{
    const xcb_query_extension_reply_t* Xkb = xcb_get_extension_data(Connection, &xcb_xkb_id);
    if (!Xkb || !Xkb->present)
        return false;
    const auto Read = xcb_xkb_per_client_flags(Connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 0, 0, 0);
    const auto Set =
        xcb_xkb_per_client_flags(Connection, XCB_XKB_ID_USE_CORE_KBD, Detectable, Detectable, 0, 0, 0);
    const auto On = [Connection](xcb_xkb_per_client_flags_cookie_t Cookie) {
        xcb_xkb_per_client_flags_reply_t* Reply = xcb_xkb_per_client_flags_reply(Connection, Cookie, nullptr);
        const bool Result = Reply && (Reply->value & Detectable);
        std::free(Reply);
        return Result;
    };
    const bool Before = On(Read);
    const bool After = On(Set);
    return !Before && After;
}

void TurnOff(xcb_connection_t* Connection)
{
    const auto Set = xcb_xkb_per_client_flags(Connection, XCB_XKB_ID_USE_CORE_KBD, Detectable, 0, 0, 0, 0);
    xcb_discard_reply(Connection, Set.sequence);
    xcb_flush(Connection);
}

#endif

// The control the held key was pressed on, the key, and whether the option was turned on
// for it (and is to be turned off again).
struct THold {
    const QWidget* Control = nullptr;
    int Key = 0;
    bool TurnedOn = false;
};

THold Hold;

void EndHold()
{
#if DUOFLIP_HAVE_X11
    if (Hold.TurnedOn)
        if (xcb_connection_t* Connection = X11Connection())
            TurnOff(Connection);
#endif
    Hold = {};
}

} // namespace

void KeyHoldBegins(const QWidget& Control, int Key)
{
    if (Hold.Control == &Control && Hold.Key == Key)
        return;
    EndHold();
    Hold.Control = &Control;
    Hold.Key = Key;
#if DUOFLIP_HAVE_X11
    // Asked before the server's first repeat, which follows the press by its repeat delay.
    // A host that asked for the option itself keeps it.
    if (xcb_connection_t* Connection = X11Connection())
        Hold.TurnedOn = TurnOn(Connection);
#endif
}

void KeyHoldEnds(const QWidget& Control, int Key)
{
    if (Hold.Control == &Control && Hold.Key == Key)
        EndHold();
}

void KeyHoldEnds(const QWidget& Control)
{
    if (Hold.Control == &Control)
        EndHold();
}

} // namespace Platform
