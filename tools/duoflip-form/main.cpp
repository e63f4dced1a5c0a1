// duoflip-form: tools for stored form descriptions. Every failure is one line on stderr,
// prefixed with the tool's name, and exit code 1, so that a build step that calls the tool
// shows exactly what went wrong.
#include "Commands.h"

#include "SysUtils.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

#include <algorithm>
#include <cstdio>
#include <iterator>

using namespace DuoflipForm;

namespace {

const TCommand Commands[] = {
    {"convert", "IN OUT", RunConvert, false},
    {"render", "[--scale S] IN OUT.png", RunRender, true},
};

int Fail(QString Message)
{
    Message.replace(u'\n', u' ');
    std::fprintf(stderr, "duoflip-form: %s\n", Message.toUtf8().constData());
    return 1;
}

QString UsageLine(const TCommand* Only)
{
    QStringList Forms;
    for (const TCommand& Command : Commands)
        if (Only == nullptr || Only == &Command)
            Forms << QStringLiteral("duoflip-form %1 %2").arg(QLatin1String(Command.Name), QLatin1String(Command.Arguments));
    return QStringLiteral("usage: ") + Forms.join(QStringLiteral(" | "));
}

} // namespace

int main(int argc, char** argv)
{
    const auto Found = std::find_if(std::begin(Commands), std::end(Commands), [&](const TCommand& C) {
        return argc > 1 && qstrcmp(argv[1], C.Name) == 0;
    });
    // Converting needs no display, since the build runs it; rendering draws off screen, the
    // same on every machine.
    std::unique_ptr<QCoreApplication> App;
    if (Found != std::end(Commands) && Found->NeedsWidgets) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The toolkit's own chatter about the headless platform would break the promise of
        // one line on stderr; only its fatal messages get through.
        qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext&, const QString& Message) {
            if (Type == QtFatalMsg)
                std::fprintf(stderr, "duoflip-form: %s\n", qPrintable(Message));
        });
        App = std::make_unique<QApplication>(argc, argv);
    } else {
        App = std::make_unique<QCoreApplication>(argc, argv);
    }
    const QStringList Args = App->arguments().mid(1);
    if (Found == std::end(Commands))
        return Fail(UsageLine(nullptr));
    try {
        return Found->Run(Args.mid(1));
    } catch (const EUsage&) {
        return Fail(UsageLine(Found));
    } catch (const Platform::Exception& E) {
        return Fail(E.Message());
    } catch (const std::exception& E) {
        return Fail(QStringLiteral("internal error: ") + QString::fromUtf8(E.what()));
    }
}
