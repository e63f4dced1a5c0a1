// The demo program: one window showing the switches, until it is closed.
#include "DisplayCheck.h"
#include "Main.h"
#include "SysUtils.h"

#include <cstdio>
#include <string>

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
    return Platform::Application->Run();
}
