// duoflip-form: tools for stored form descriptions. Every failure is one line on stderr,
// prefixed with the tool's name, and exit code 1, so that a build step that calls the tool
// shows exactly what went wrong; --help and --version answer on stdout with exit code 0.
#include "Commands.h"

#include "SysUtils.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <optional>

#include <algorithm>
#include <cstdio>
#include <iterator>

using namespace DuoflipForm;

namespace {

const TCommand Commands[] = {
    {"convert", "IN OUT", RunConvert, false},
    {"check", "IN", RunCheck, true},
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

// What the help says after the commands' usage lines.
const char* const HelpDetails =
    "       duoflip-form --help | --version\n"
    "\n"
    "Tools for stored form descriptions (the binary stream and its text form).\n"
    "\n"
    "commands:\n"
    "  convert IN OUT       reads IN in either form, recognised by its first bytes, and\n"
    "                       writes OUT in the other one; it reads the stream's syntax\n"
    "                       only and knows no classes or properties (see check)\n"
    "  check IN             builds the window IN describes against the real classes,\n"
    "                       without showing it, and reports the first fault as render\n"
    "                       does; event handlers are refused, as the tool's form\n"
    "                       publishes no methods\n"
    "  render IN OUT.png    draws the window IN describes, exactly as the program draws it;\n"
    "                       the picture's format follows OUT's name (.png, .jpg, .bmp)\n"
    "\n"
    "options:\n"
    "  --scale S            render at device pixel ratio S (0.5 to 8; default 1)\n"
    "  -h, --help           shows this text\n"
    "  -v, --version        shows the version\n"
    "  --                   ends the options: later arguments are file names\n"
    "\n"
    "Exit code 0 on success; on failure one line on stderr and exit code 1.\n";

// The help: every command's usage line, then what this text says.
QString HelpText()
{
    QString Text;
    for (const TCommand& Command : Commands)
        Text += QStringLiteral("%1duoflip-form %2 %3\n")
                    .arg(Text.isEmpty() ? QStringLiteral("usage: ") : QStringLiteral("       "),
                         QLatin1String(Command.Name), QLatin1String(Command.Arguments));
    return Text + QLatin1String(HelpDetails);
}

// The command line as options and positional arguments. Options may stand anywhere, before
// or after the command.
struct TCommandLine {
    bool Help = false;
    bool Version = false;
    std::optional<QString> Scale;
    QStringList Positional;
};

TCommandLine Parse(const QStringList& Arguments)
{
    QCommandLineParser Parser;
    const QCommandLineOption Help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption Version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption Scale(QStringLiteral("scale"), QString(), QStringLiteral("S"));
    Parser.addOptions({Help, Version, Scale});
    if (!Parser.parse(Arguments))
        throw Platform::Exception(Parser.errorText().replace(QLatin1String("Unknown option"), QLatin1String("unknown option")));
    TCommandLine Line;
    Line.Help = Parser.isSet(Help);
    Line.Version = Parser.isSet(Version);
    if (Parser.isSet(Scale))
        Line.Scale = Parser.value(Scale);
    Line.Positional = Parser.positionalArguments();
    return Line;
}

QStringList RawArguments(int argc, char** argv)
{
    QStringList Arguments;
    for (int I = 0; I < argc; ++I)
        Arguments << QString::fromLocal8Bit(argv[I]);
    return Arguments;
}

} // namespace

int main(int argc, char** argv)
{
    TCommandLine Line;
    try {
        Line = Parse(RawArguments(argc, argv));
    } catch (const Platform::Exception& E) {
        return Fail(E.Message());
    }
    if (Line.Help) {
        std::fputs(qPrintable(HelpText()), stdout);
        return 0;
    }
    if (Line.Version) {
        std::printf("duoflip-form %s\n", DUOFLIP_VERSION);
        return 0;
    }
    const QString Name = Line.Positional.value(0);
    const auto Found = std::find_if(std::begin(Commands), std::end(Commands),
                                    [&](const TCommand& C) { return Name == QLatin1String(C.Name); });
    if (Found == std::end(Commands))
        return Fail(UsageLine(nullptr));
    // Converting needs no display, since the build runs it; checking and rendering build the
    // window off screen, the same on every machine.
    std::unique_ptr<QCoreApplication> App;
    if (Found->NeedsWidgets) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
        // There the offscreen platform reads the font files of one folder itself: Windows' own,
        // unless QT_QPA_FONTDIR names another.
        if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
            qputenv("QT_QPA_FONTDIR", QFile::encodeName(qEnvironmentVariable("WINDIR") + QStringLiteral("\\Fonts")));
#endif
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
    try {
        return Found->Run(Line.Positional.mid(1), Line.Scale);
    } catch (const EUsage&) {
        return Fail(UsageLine(Found));
    } catch (const Platform::Exception& E) {
        return Fail(E.Message());
    } catch (const std::exception& E) {
        return Fail(QStringLiteral("internal error: ") + QString::fromUtf8(E.what()));
    }
}
