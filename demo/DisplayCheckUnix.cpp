// The display check where Qt's platform is a display server's client: X11 or Wayland (Linux
// and the other Unix systems but macOS). POSIX sockets for Wayland, libxcb for X11 when the
// build has X11 support.
#include "DisplayCheck.h"

#include "config-duoflip.h"

#if DUOFLIP_HAVE_X11
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace DisplayCheck {

namespace {

std::string Env(const char* Name)
{
    const char* Value = std::getenv(Name);
    return Value ? Value : "";
}

bool CanOpenX11()
{
#if DUOFLIP_HAVE_X11
    // xcb takes DISPLAY itself; an empty or unset one fails here as it would in Qt.
    xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
    const bool Opened = xcb_connection_has_error(Connection) == 0;
    xcb_disconnect(Connection);
    return Opened;
#else
    // Without libxcb a named display is trusted; Qt says so itself if it cannot open it.
    return !Env("DISPLAY").empty();
#endif
}

// The compositor's socket: WAYLAND_DISPLAY, relative to XDG_RUNTIME_DIR unless absolute.
bool CanOpenWayland()
{
    std::string Name = Env("WAYLAND_DISPLAY");
    if (Name.empty())
        return false;
    if (Name[0] != '/') {
        const std::string RuntimeDir = Env("XDG_RUNTIME_DIR");
        if (RuntimeDir.empty())
            return false;
        Name = RuntimeDir + "/" + Name;
    }
    sockaddr_un Address{};
    if (Name.size() >= sizeof(Address.sun_path))
        return false;
    Address.sun_family = AF_UNIX;
    std::memcpy(Address.sun_path, Name.c_str(), Name.size() + 1);
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Socket < 0)
        return false;
    const bool Opened = ::connect(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0;
    ::close(Socket);
    return Opened;
}

std::string Shown(const char* Name)
{
    const char* Value = std::getenv(Name);
    return !Value ? std::string(Name) + " is not set" : !*Value ? std::string(Name) + " is empty" : std::string(Name) + "=" + Value;
}

} // namespace

std::string Problem()
{
    // The platform chosen by QT_QPA_PLATFORM ("xcb", "wayland;xcb", "offscreen", ...) is
    // checked by its first entry; one that needs no display server is trusted.
    const std::string Chosen = Env("QT_QPA_PLATFORM");
    const std::string First = Chosen.substr(0, Chosen.find(';'));
    const bool WantsX11 = First == "xcb";
    const bool WantsWayland = First.rfind("wayland", 0) == 0;
    if (!Chosen.empty() && !WantsX11 && !WantsWayland)
        return {};
    if (!WantsWayland && CanOpenX11())
        return {};
    if (!WantsX11 && CanOpenWayland()) {
        // Qt picks X11 by default outside a Wayland session; the compositor is what works.
        if (Chosen.empty())
            ::setenv("QT_QPA_PLATFORM", "wayland", 1);
        return {};
    }
    return "cannot open a display (" + Shown("DISPLAY") + ", " + Shown("WAYLAND_DISPLAY")
        + "): run it on a desktop, or set DISPLAY to a running X server";
}

} // namespace DisplayCheck
