// The demo program: one window showing the switches, until it is closed.
#include "DisplayCheck.h"
#include "Main.h"
#include "SysUtils.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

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
