// The demo program: one window showing the switches, until it is closed.
#include "Main.h"
#include "SysUtils.h"

#include <QtGlobal>

#include <cstdio>

namespace {

// Without a display Qt would abort with a platform-plugin message that says little to a
// user; say plainly what is missing instead.
bool DisplayAvailable()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "duoflip-demo: no display available: set DISPLAY (X11) or WAYLAND_DISPLAY to show the window\n");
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
    return Platform::Application->Run();
}
