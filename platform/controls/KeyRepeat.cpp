#include "KeyRepeat.h"

#include "config-duoflip.h"

#include <QGuiApplication>

#include <algorithm>
#include <vector>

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

// Asks the server for the option's state, changing it first when Change: the reply carries
// the flags as they are once the request is done.
bool PerClientDetectable(xcb_connection_t* Connection, bool Change, bool On)
{
    // Qt has already agreed the extension's version on this connection; saying it again is
    // what the protocol asks of a client before its first XKB request, and harmless.
    std::free(xcb_xkb_use_extension_reply(Connection, xcb_xkb_use_extension(Connection, 1, 0), nullptr));
    xcb_xkb_per_client_flags_reply_t* Reply = xcb_xkb_per_client_flags_reply(
        Connection,
        xcb_xkb_per_client_flags(Connection, XCB_XKB_ID_USE_CORE_KBD, Change ? Detectable : 0,
                                 On ? Detectable : 0, 0, 0, 0),
        nullptr);
    const bool Now = Reply && (Reply->value & Detectable);
    std::free(Reply);
    return Now;
}

#endif

// The control the held keys were pressed on, the keys, and whether the option was turned on
// for them (and is to be turned off again).
struct THold {
    const QWidget* Control = nullptr;
    std::vector<int> Keys;
    bool TurnedOn = false;
};

THold Hold;

void EndHold()
{
#if DUOFLIP_HAVE_X11
    if (Hold.TurnedOn)
        if (xcb_connection_t* Connection = X11Connection())
            PerClientDetectable(Connection, true, false);
#endif
    Hold = {};
}

} // namespace

void KeyHoldBegins(const QWidget& Control, int Key)
{
    if (Hold.Control != &Control)
        EndHold();
    if (std::find(Hold.Keys.begin(), Hold.Keys.end(), Key) != Hold.Keys.end())
        return;
    const bool First = Hold.Keys.empty();
    Hold.Control = &Control;
    Hold.Keys.push_back(Key);
#if DUOFLIP_HAVE_X11
    // Asked before the server's first repeat, which follows the press by its repeat delay.
    // A host that asked for the option itself keeps it.
    if (First)
        if (xcb_connection_t* Connection = X11Connection(); Connection && !PerClientDetectable(Connection, false, false))
            Hold.TurnedOn = PerClientDetectable(Connection, true, true);
#else
    (void)First;
#endif
}

void KeyHoldEnds(const QWidget& Control, int Key)
{
    if (Hold.Control != &Control)
        return;
    std::erase(Hold.Keys, Key);
    if (Hold.Keys.empty())
        EndHold();
}

void KeyHoldEnds(const QWidget& Control)
{
    if (Hold.Control == &Control)
        EndHold();
}

} // namespace Platform
