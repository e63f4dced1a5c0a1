// The demo program: one window showing the switches, until it is closed.
#include "DisplayCheck.h"
#include "Main.h"
#include "SysUtils.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const HelpText =
    "usage: duoflip-demo [-reverse] [Qt options]\n"
    "       duoflip-demo --help | --version\n"
    "\n"
    "Shows a window of 32 on/off switches until it is closed.\n"
    "\n"
    "options:\n"
    "  -reverse             right to left: each switch mirrors its knob and caption\n"
    "  -h, --help           shows this text\n"
    "  -v, --version        shows the version\n"
    "\n"
    "The window opens on the X server DISPLAY names or, when none answers, on the Wayland\n"
    "compositor WAYLAND_DISPLAY names; QT_QPA_PLATFORM chooses the platform instead.\n"
    "Exit code 0 once the window is closed; when no display opens or the window cannot be\n"
    "built, one line on stderr and exit code 1.\n";

// --help and --version answer on standard output, without a display; every other argument
// is left to Qt, which takes its own (-reverse, -style) and ignores the rest.
bool PrintedHelpOrVersion(int argc, char** argv)
{
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "-h") == 0 || std::strcmp(argv[I], "--help") == 0) {
            std::fputs(HelpText, stdout);
            return true;
        }
        if (std::strcmp(argv[I], "-v") == 0 || std::strcmp(argv[I], "--version") == 0) {
            std::printf("duoflip-demo %s\n", DUOFLIP_VERSION);
            return true;
        }
    }
    return false;
}

// Qt 6.4's Wayland client can hang for good while the application object closes its
// connection: when the main thread has just handed a prepared read to Qt's event thread and
// the event thread is told to stop before it wakes (a busy machine), it leaves without
// cancelling that read, and its second event thread then waits for it forever inside
// libwayland while the main thread waits for that thread. A plain Qt window hangs the same
// way. Once the forms are gone the program has nothing left to do, so on Wayland it ends
// there, without that teardown; the compositor sees the connection close as it would anyway.
[[noreturn]] void EndWithoutPlatformTeardown(int Code)
{
    Platform::Application->DestroyForms();
    std::fflush(nullptr);
    std::_Exit(Code);
}

} // namespace

int main(int argc, char** argv)
{
    if (PrintedHelpOrVersion(argc, argv))
        return 0;
    // Without a display Qt would abort with a plug-in message that says little to a user.
    if (const std::string Problem = DisplayCheck::Problem(); !Problem.empty()) {
        std::fprintf(stderr, "duoflip-demo: %s\n", Problem.c_str());
        return 1;
    }
    Platform::TApplication App(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(DUOFLIP_VERSION));
    Platform::Application->Initialize();
    Platform::Application->SetMainFormOnTaskBar(true);
    try {
        Platform::Application->CreateForm(Main::Form2);
    } catch (const Platform::Exception& E) {
        std::fprintf(stderr, "duoflip-demo: %s\n", qPrintable(E.Message()));
        return 1;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "duoflip-demo: %s\n", E.what());
        return 1;
    }
    const int Code = Platform::Application->Run();
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        EndWithoutPlatformTeardown(Code);
    return Code;
}
