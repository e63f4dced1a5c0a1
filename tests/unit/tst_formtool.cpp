// The real duoflip-form program: what the build relies on when it compiles the demo's layout.
// It must convert without a display, exit 0 on success, and on any failure leave the output
// untouched, exit 1 and say why in exactly one line on stderr.
#include "TestSupport.h"

#include "FormStream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Platform;

namespace {

// The tool lies in its own folder of the same build tree as this test.
QString ToolPath()
{
    // The path starts from the test binary's own folder, which is absolute, so it still resolves
    // while optionsStandAnywhere has changed the current directory.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tools/duoflip-form/duoflip-form"));
}

// What one run of the tool left behind. A default TRun stands for a run that didn't end normally:
// its ExitCode of -1 matches neither the 0 nor the 1 the tests compare with, so a crash or a
// timeout fails the exit code check even where an empty Stderr is expected.
struct TRun {
    int ExitCode = -1;
    QByteArray Stdout;
    QByteArray Stderr;
};

// Modifier runs in the child before the tool starts: a resource limit, for instance.
TRun RunTool(const QStringList& Args, const std::function<void()>& Modifier = {})
{
    // Blocks until the tool has ended. An empty Modifier is left out altogether; one that is given
    // runs between fork and exec, so a limit it sets binds the tool and not the test process. It
    // should do no more than plain system calls there.
    QProcess Process;
    if (Modifier)
        Process.setChildProcessModifier(Modifier);
    // No display of any kind: the build may run where there is none.
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is passed on unchanged; a platform chosen by the caller through
    // QT_QPA_PLATFORM would otherwise hide a tool that can't run without a display.
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        Environment.remove(QLatin1String(Name));
    Process.setProcessEnvironment(Environment);
    Process.start(ToolPath(), Args);
    // waitForFinished is also false when the program couldn't be started, so a failed start, a run
    // of over 30 seconds and a death by signal all give the same default result. Output collected
    // up to then is dropped.
    if (!Process.waitForFinished(30000) || Process.exitStatus() != QProcess::NormalExit)
        return TRun{};
    return TRun{Process.exitCode(), Process.readAllStandardOutput(), Process.readAllStandardError()};
}

// Opening with WriteOnly truncates, so a path reused by a later data row holds just the new bytes.
// A short or failed write gives false, which callers turn into a test failure with QVERIFY.
bool WriteFile(const QString& Path, const QByteArray& Data)
{
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Data) == Data.size();
}

// A file that can't be opened yields a marker text rather than an empty array, so a comparison
// tells a lost file from one that was emptied.
QByteArray ReadFile(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("(missing)");
}

// A tmpfs mounted for one test function and off again however the function ends: a failed
// check between mounting and unmounting would otherwise leave it mounted past the test
// process, holding its folder.
class TTmpfsMount {
public:
    // A failed mount, for instance without the privilege, is not an error here: it leaves FMounted
    // false, and the caller asks Mounted() before using the folder.
    TTmpfsMount(const QString& Path, const char* Options)
        : FPath(Path.toLocal8Bit()), FMounted(::mount("tmpfs", FPath.constData(), "tmpfs", 0, Options) == 0)
    {
    }
    // Each object stands for one mount. A copy would unmount it a second time, or while the first
    // object still counts on it.
    TTmpfsMount(const TTmpfsMount&) = delete;
    TTmpfsMount& operator=(const TTmpfsMount&) = delete;
    ~TTmpfsMount()
    {
        // Reached when an ordinary unmount fails, as when an early return from a failed check
        // comes while a file is in use. MNT_DETACH takes the mount out of the tree at once and
        // lets the kernel finish when the last user is gone, so the folder can be deleted.
        if (!Unmount())
            ::umount2(FPath.constData(), MNT_DETACH);
    }

    bool Mounted() const { return FMounted; }

    // False while the file system is in use: a file on it still open.
    bool Unmount()
    {
        // Clearing the flag makes a second call do nothing, so the destructor is harmless after an
        // explicit Unmount. An object whose mount failed gives true straight away, there being
        // nothing to undo.
        if (FMounted && ::umount(FPath.constData()) == 0)
            FMounted = false;
        return !FMounted;
    }

private:
    // Must stay declared before FMounted: members are initialised in this order, and the
    // initialiser of FMounted passes FPath to mount.
    QByteArray FPath;
    bool FMounted;
};

const QByteArray GoodText = QByteArrayLiteral(
    "object Form2: TForm2\n"
    "  Caption = 'Form2'\n"
    "  object Duoflip1: TDuoflip\n"
    "    Width = 124\n"
    "    Font.Style = [fsBold]\n"
    "  end\n"
    "end\n");

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot once for each row of the
// slot with the same name plus _data. All of them share FDir, so files of earlier tests and rows
// are still there: a test either uses names of its own or writes its files anew first.
class FormToolTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the others. If a check fails here, Qt Test doesn't run the test functions,
    // so an unbuilt tool gives one clear message instead of a failure in every test.
    void initTestCase()
    {
        QVERIFY2(QFile::exists(ToolPath()), qPrintable(QStringLiteral("build the duoflip-form target first: ") + ToolPath()));
        QVERIFY(FDir.isValid());
    }

    void convertsBothWays()
    {
        const QString Text = FDir.filePath(QStringLiteral("good.txt"));
        const QString Binary = FDir.filePath(QStringLiteral("good.bin"));
        const QString Back = FDir.filePath(QStringLiteral("back.txt"));
        QVERIFY(WriteFile(Text, GoodText));

        const TRun ToBinary = RunTool({QStringLiteral("convert"), Text, Binary});
        // Stderr is compared before the exit code because the first failing QCOMPARE ends the
        // function: this way the report shows the tool's own reason and not merely 1 against 0.
        QCOMPARE(ToBinary.Stderr, QByteArray());
        QCOMPARE(ToBinary.ExitCode, 0);
        // The expected bytes come from the FormStream functions called in this process, so the
        // tool has to agree with them exactly; the way back is then compared with the original
        // text.
        QCOMPARE(ReadFile(Binary), WriteBinaryForm(ReadTextForm(GoodText)));

        const TRun ToText = RunTool({QStringLiteral("convert"), Binary, Back});
        QCOMPARE(ToText.Stderr, QByteArray());
        QCOMPARE(ToText.ExitCode, 0);
        QCOMPARE(ReadFile(Back), GoodText);
    }

    // A description with every property a control publishes at a value other than its
    // default: check accepts it, render draws it, and both conversions keep every value.
    void everyPropertyIsAccepted()
    {
        // The properties stand in the order in which they are written back, because the text after
        // both conversions must equal this one byte for byte. A property added here has to go in
        // at its place in that order, with a value that isn't its default.
        const QByteArray Text = QByteArrayLiteral(
            "object Form1: TForm1\n"
            "  ClientHeight = 80\n"
            "  ClientWidth = 200\n"
            "  object Duoflip1: TDuoflip\n"
            "    Tag = 7\n"
            "    AlignWithMargins = True\n"
            "    Left = 10\n"
            "    Top = 10\n"
            "    Width = 75\n"
            "    Height = 25\n"
            "    Cursor = crHandPoint\n"
            "    Hint = 'Lights'\n"
            "    HelpType = htKeyword\n"
            "    HelpKeyword = 'lights'\n"
            "    HelpContext = 1200\n"
            "    Margins.Left = 1\n"
            "    Margins.Top = 2\n"
            "    Margins.Right = 4\n"
            "    Margins.Bottom = 5\n"
            "    ParentCustomHint = False\n"
            "    Anchors = [akRight, akBottom]\n"
            "    DragKind = dkDock\n"
            "    DragMode = dmAutomatic\n"
            "    Checked = True\n"
            "  end\n"
            "  object RoundDuoflip1: TRoundDuoflip\n"
            "    Left = 100\n"
            "    Top = 10\n"
            "    HelpContext = 7\n"
            "    Margins.Bottom = 0\n"
            "    DragKind = dkDock\n"
            "  end\n"
            "end\n");
        const QString In = FDir.filePath(QStringLiteral("every.txt"));
        const QString Binary = FDir.filePath(QStringLiteral("every.bin"));
        const QString Back = FDir.filePath(QStringLiteral("every-back.txt"));
        const QString Picture = FDir.filePath(QStringLiteral("every.png"));
        QVERIFY(WriteFile(In, Text));
        // The order matters: the third run makes the binary file that the fourth reads. Qt's loop
        // copies nothing between runs; they are linked only through the files.
        for (const QStringList& Args : {QStringList{"check", In}, QStringList{"render", In, Picture},
                                        QStringList{"convert", In, Binary}, QStringList{"convert", Binary, Back}}) {
            const TRun Run = RunTool(Args);
            QCOMPARE(Run.Stderr, QByteArray());
            QCOMPARE(Run.ExitCode, 0);
            // Success is silent on both streams, which keeps a build log free of output.
            QCOMPARE(Run.Stdout, QByteArray());
        }
        QCOMPARE(ReadFile(Back), Text);
        // The size is the form's client area, ClientWidth = 200 by ClientHeight = 80, and not that
        // of the two controls on it.
        QCOMPARE(QImage(Picture).size(), QSize(200, 80));
        // The same command took the text form in the loop above; here it gets the binary one under
        // the same syntax.
        const TRun CheckBinary = RunTool({QStringLiteral("check"), Binary});
        QCOMPARE(CheckBinary.ExitCode, 0);
    }

    // Args and Line may hold placeholders, which failuresSayWhyInOneLine replaces in both: @IN is
    // a file holding Input, @OUT an existing file that must survive, @DIR the temporary folder and
    // @FULL a device without room. Line is the whole message without its newline.
    void failuresSayWhyInOneLine_data()
    {
        QTest::addColumn<QStringList>("Args");
        QTest::addColumn<QByteArray>("Input");
        QTest::addColumn<QString>("Line");
        const QString Usage = QStringLiteral("duoflip-form: usage: duoflip-form convert IN OUT | duoflip-form check IN | "
                                             "duoflip-form render [--scale S] IN OUT.png");
        const QString CheckUsage = QStringLiteral("duoflip-form: usage: duoflip-form check IN");
        const QString ConvertUsage = QStringLiteral("duoflip-form: usage: duoflip-form convert IN OUT");
        const QString RenderUsage = QStringLiteral("duoflip-form: usage: duoflip-form render [--scale S] IN OUT.png");
        // Source of the truncated row, which cuts off the last byte and so expects the error at
        // byte size - 1, just where the shortened data ends.
        const QByteArray Binary = WriteBinaryForm(ReadTextForm(GoodText));

        QTest::newRow("no command") << QStringList() << QByteArray() << Usage;
        QTest::newRow("unknown command") << QStringList{"frob"} << QByteArray() << Usage;
        QTest::newRow("missing output") << QStringList{"convert", "@IN"} << GoodText << ConvertUsage;
        QTest::newRow("render without output") << QStringList{"render", "@IN"} << GoodText << RenderUsage;
        // The number itself is well formed, so the error points at the property: two spaces of
        // indentation put ClientWidth at column 3.
        QTest::newRow("render of a bad value") << QStringList{"render", "@IN", "@OUT"}
                                               << QByteArray("object Form2: TForm2\n  ClientWidth = -5\nend\n")
                                               << "duoflip-form: @IN: Error reading Form2.ClientWidth at line 2, column 3: value -5 is out of range 0..32767";
        QTest::newRow("missing input") << QStringList{"convert", "@DIR/none.txt", "@OUT"} << QByteArray()
                                       << "duoflip-form: cannot read @DIR/none.txt: No such file or directory";
        // Here the value can't be read at all, and the position is that of the value: after two
        // spaces, "Left" fills columns 3 to 6, "=" is at 8 and "12px" starts at 10.
        QTest::newRow("bad text") << QStringList{"convert", "@IN", "@OUT"}
                                  << QByteArray("object Form2: TForm2\n  Left = 12px\nend\n")
                                  << "duoflip-form: @IN: Error reading Form2.Left at line 2, column 10: malformed number";
        QTest::newRow("truncated binary") << QStringList{"convert", "@IN", "@OUT"} << Binary.left(Binary.size() - 1)
                                          << "duoflip-form: @IN: Error reading Form2 at byte " + QString::number(Binary.size() - 1)
                                                 + ": the data ends before the end of the child list";
        QTest::newRow("empty input name") << QStringList{"convert", "", "@OUT"} << QByteArray()
                                          << "duoflip-form: cannot read '': no file name given";
        QTest::newRow("output is a folder") << QStringList{"convert", "@IN", "@DIR"} << GoodText
                                            << "duoflip-form: cannot write @DIR: it is a folder";
        // /proc refuses new files even to root, so the row gives the same result whoever runs the
        // test.
        QTest::newRow("output under /proc") << QStringList{"convert", "@IN", "/proc/duoflip-form-test"} << GoodText
                                            << "duoflip-form: cannot write /proc/duoflip-form-test: the folder /proc does not take new files";
        QTest::newRow("device that is full") << QStringList{"convert", "@IN", "@FULL"} << GoodText
                                             << "duoflip-form: cannot write @FULL: No space left on device";
        QTest::newRow("render without extension") << QStringList{"render", "@IN", "@DIR/picture"} << GoodText
                                                  << "duoflip-form: cannot write @DIR/picture: the name must end in the picture format wanted: .png, .jpg or .bmp";
        QTest::newRow("render to unknown format") << QStringList{"render", "@IN", "@DIR/picture.xyz"} << GoodText
                                                  << "duoflip-form: cannot write @DIR/picture.xyz: the name must end in the picture format wanted: .png, .jpg or .bmp";
        // Both sizes are given as 0, which differs from giving none: a form without a size takes
        // that of its controls, as the next row shows. The message holds a × sign, hence fromUtf8.
        QTest::newRow("render of no client area")
            << QStringList{"render", "@IN", "@DIR/empty.png"}
            << QByteArray("object Form2: TForm2\n  ClientWidth = 0\n  ClientHeight = 0\nend\n")
            << QString::fromUtf8("duoflip-form: the form's client area is 0×0 pixels: a picture needs at least one pixel each way");
        // A form given no size takes the size of its controls: a single huge switch.
        QTest::newRow("render too large")
            << QStringList{"render", "@IN", "@DIR/huge.png"}
            << QByteArray("object Form2: TForm2\n  object D: TDuoflip\n    Width = 32767\n    Height = 32767\n    UseThemes = True\n  end\nend\n")
            << QString::fromUtf8("duoflip-form: the picture would be 32767×32767 pixels, larger than the 16384 pixels a side and 64 megapixels render draws");
        // Isolates the limit on a side: 20000×1 is just 20,000 pixels, far below 64 megapixels,
        // but 20000 is more than 16384. The row before exceeds both limits at once.
        QTest::newRow("render wider than a side may be")
            << QStringList{"render", "@IN", "@DIR/wide.png"}
            << QByteArray("object Form2: TForm2\n  ClientWidth = 20000\n  ClientHeight = 1\nend\n")
            << QString::fromUtf8("duoflip-form: the picture would be 20000×1 pixels, larger than the 16384 pixels a side and 64 megapixels render draws");
        QTest::newRow("unknown option") << QStringList{"convert", "--frob", "@IN", "@OUT"} << GoodText
                                        << "duoflip-form: unknown option 'frob'.";
        QTest::newRow("scale without value") << QStringList{"render", "@IN", "@OUT", "--scale"} << GoodText
                                             << "duoflip-form: Missing value after '--scale'.";
        // The option itself is known, so the complaint is not "unknown option" but the usage of
        // convert, which has no --scale.
        QTest::newRow("scale given to convert") << QStringList{"convert", "--scale", "2", "@IN", "@OUT"} << GoodText
                                                << ConvertUsage;
        QTest::newRow("check without input") << QStringList{"check"} << QByteArray() << CheckUsage;
        QTest::newRow("check of two files") << QStringList{"check", "@IN", "@OUT"} << GoodText << CheckUsage;
        QTest::newRow("check of a bad value") << QStringList{"check", "@IN"} << QByteArray(GoodText).replace("Width = 124", "Left = abc")
                                              << "duoflip-form: @IN: Error reading Form2.Duoflip1.Left at line 4, column 5: an integer is expected";
        QTest::newRow("check of an unknown handler")
            << QStringList{"check", "@IN"} << QByteArray(GoodText).replace("Width = 124", "OnClick = NoSuchHandler")
            << "duoflip-form: @IN: Error reading Form2.Duoflip1.OnClick at line 4, column 5: TForm2 has no published method NoSuchHandler";
        QTest::newRow("check of an unknown class") << QStringList{"check", "@IN"} << QByteArray(GoodText).replace("TDuoflip", "TSlider")
                                                   << "duoflip-form: @IN: Error reading Form2.Duoflip1 at line 3, column 3: class TSlider not found";
        // No test creates @DIR/none. The trailing ": " is deliberate: it makes the test compare
        // just the start of the message.
        QTest::newRow("output folder missing") << QStringList{"convert", "@IN", "@DIR/none/out.bin"} << GoodText
                                               << "duoflip-form: cannot write @DIR/none/out.bin: ";
    }

    // Help and version answer on standard output, whatever else the line holds.
    void helpAndVersion_data()
    {
        // Starts holds the complete first line with its newline, so extra words on that line fail
        // the test while further lines of help are allowed.
        QTest::addColumn<QStringList>("Args");
        QTest::addColumn<QString>("Starts");
        QTest::newRow("--help") << QStringList{"--help"} << "usage: duoflip-form convert IN OUT\n";
        // render without files would be a usage error with exit code 1; asking for help takes
        // precedence over it.
        QTest::newRow("-h after a command") << QStringList{"render", "-h"} << "usage: duoflip-form convert IN OUT\n";
        QTest::newRow("--version") << QStringList{"--version"} << "duoflip-form 2.0.0\n";
        QTest::newRow("-v") << QStringList{"-v"} << "duoflip-form 2.0.0\n";
    }

    void helpAndVersion()
    {
        QFETCH(QStringList, Args);
        QFETCH(QString, Starts);
        const TRun Run = RunTool(Args);
        QCOMPARE(Run.ExitCode, 0);
        QCOMPARE(Run.Stderr, QByteArray());
        QVERIFY2(QString::fromUtf8(Run.Stdout).startsWith(Starts), Run.Stdout.constData());
    }

    // Options may follow the command and its files; "--" ends them, for a file named like one.
    void optionsStandAnywhere()
    {
        const QString In = FDir.filePath(QStringLiteral("in"));
        QVERIFY(WriteFile(In, GoodText));
        // GoodText gives the form no client size, so the test doesn't name one: it renders once
        // with --scale 2 and once without and compares the two pictures.
        const TRun Scaled = RunTool({QStringLiteral("render"), In, FDir.filePath(QStringLiteral("x2.png")), QStringLiteral("--scale"), QStringLiteral("2")});
        QCOMPARE(Scaled.Stderr, QByteArray());
        QCOMPARE(Scaled.ExitCode, 0);
        const QImage Picture(FDir.filePath(QStringLiteral("x2.png")));
        // The result of this run isn't looked at directly. If it fails, the image can't be loaded
        // and is null, which the check below catches; without that check two null images would
        // pass, since 0×0 doubled is still 0×0.
        const QImage Plain = [&] {
            RunTool({QStringLiteral("render"), In, FDir.filePath(QStringLiteral("x1.png"))});
            return QImage(FDir.filePath(QStringLiteral("x1.png")));
        }();
        QVERIFY(!Plain.isNull());
        QCOMPARE(Picture.size(), Plain.size() * 2);

        const QString Dashed = FDir.filePath(QStringLiteral("-out.bin"));
        // The argument must literally begin with a dash, which a full path would not, so the tool
        // has to run inside FDir; a child process inherits the current directory. The old one is
        // restored before any comparison, because a failing QCOMPARE returns at once and would
        // leave the later tests in the wrong folder.
        const QString Was = QDir::currentPath();
        QVERIFY(QDir::setCurrent(FDir.path()));
        const TRun Run = RunTool({QStringLiteral("convert"), QStringLiteral("--"), In, QStringLiteral("-out.bin")});
        QDir::setCurrent(Was);
        QCOMPARE(Run.Stderr, QByteArray());
        QCOMPARE(Run.ExitCode, 0);
        QVERIFY(IsBinaryForm(ReadFile(Dashed)));
    }

    // Runs one row. Both files are written afresh each time, and @OUT gets its old content even in
    // rows that don't name it, so the last check holds for all rows alike.
    void failuresSayWhyInOneLine()
    {
        QFETCH(QStringList, Args);
        QFETCH(QByteArray, Input);
        QFETCH(QString, Line);
        const QString In = FDir.filePath(QStringLiteral("in"));
        const QString Out = FDir.filePath(QStringLiteral("out.png"));
        QVERIFY(WriteFile(In, Input));
        QVERIFY(WriteFile(Out, "previous content"));
        // Takes its argument by value because replace changes the string in place. The same
        // function treats the arguments and the expected line, so the paths in the message match
        // those the tool was given.
        const auto Expand = [&](QString S) {
            return S.replace(QStringLiteral("@IN"), In)
                .replace(QStringLiteral("@OUT"), Out)
                .replace(QStringLiteral("@FULL"), FullDevice())
                .replace(QStringLiteral("@DIR"), FDir.path());
        };
        for (QString& Arg : Args)
            Arg = Expand(Arg);

        const TRun Run = RunTool(Args);
        QCOMPARE(Run.ExitCode, 1);
        QCOMPARE(Run.Stdout, QByteArray());
        // Together with the next check this means exactly one line: a single newline, and nothing
        // after it.
        QCOMPARE(Run.Stderr.count('\n'), 1);
        QVERIFY(Run.Stderr.endsWith('\n'));
        // A line that ends in ": " only fixes its start; the system's own reason follows.
        const QString Expected = Expand(Line);
        if (Expected.endsWith(QStringLiteral(": ")))
            QVERIFY2(QString::fromUtf8(Run.Stderr).startsWith(Expected), Run.Stderr.constData());
        else
            QCOMPARE(QString::fromUtf8(Run.Stderr), Expected + u'\n');
        QCOMPARE(ReadFile(Out), QByteArray("previous content"));
    }

    // Every name of the input, also through links, is refused as output, and the input is
    // left as it was.
    void refusesToOverwriteItsInput_data()
    {
        QTest::addColumn<QString>("Command");
        // Empty means that OUT is the very same path as IN.
        QTest::addColumn<QString>("Link"); // how OUT names IN
        QTest::newRow("convert, same name") << "convert" << "";
        QTest::newRow("render, same name") << "render" << "";
        QTest::newRow("convert, symbolic link") << "convert" << "symbolic";
        QTest::newRow("render, hard link") << "render" << "hard";
    }
    void refusesToOverwriteItsInput()
    {
        QFETCH(QString, Command);
        QFETCH(QString, Link);
        // The name ends in .png although the content is text: render demands a picture extension
        // of its output, and here the output is the input.
        const QString In = FDir.filePath(QStringLiteral("self.png"));
        QString Out = In;
        QVERIFY(WriteFile(In, GoodText));
        if (!Link.isEmpty()) {
            Out = FDir.filePath(QStringLiteral("other.png"));
            // The row before may have left a link of this name, and neither kind of link can be
            // made over an existing entry. remove takes away the link itself, not the file it
            // points to.
            QFile::remove(Out);
            // QFile::link makes a symbolic link and ::link a hard one. A hard link has no target
            // to resolve: it is a second, equal name, so comparing resolved paths wouldn't reveal
            // that both are one file.
            QVERIFY(Link == QLatin1String("hard") ? ::link(qPrintable(In), qPrintable(Out)) == 0 : QFile::link(In, Out));
        }
        const TRun Run = RunTool({Command, In, Out});
        QCOMPARE(Run.ExitCode, 1);
        QCOMPARE(QString::fromUtf8(Run.Stderr),
                 QStringLiteral("duoflip-form: %1 is the same file as %2: the output would destroy the input\n").arg(Out, In));
        QCOMPARE(ReadFile(In), GoodText);
    }

    // What is not a regular file is written where it is, not replaced by one.
    void writesThroughLinksDevicesAndPipes()
    {
        const QString In = FDir.filePath(QStringLiteral("kinds.txt"));
        QVERIFY(WriteFile(In, GoodText));
        const QByteArray Expected = WriteBinaryForm(ReadTextForm(GoodText));

        // A link (here, relative and through a second link) stays a link; its target changes.
        const QString Target = FDir.filePath(QStringLiteral("target.bin"));
        QVERIFY(WriteFile(Target, "old"));
        // The targets are relative and count from the folder of the link, not from the current
        // directory, so link2 leads to link1 and that to target.bin, all inside FDir.
        QVERIFY(::symlink("target.bin", qPrintable(FDir.filePath(QStringLiteral("link1")))) == 0);
        QVERIFY(::symlink("link1", qPrintable(FDir.filePath(QStringLiteral("link2")))) == 0);
        QCOMPARE(RunTool({QStringLiteral("convert"), In, FDir.filePath(QStringLiteral("link2"))}).ExitCode, 0);
        QVERIFY(QFileInfo(FDir.filePath(QStringLiteral("link2"))).isSymLink());
        QVERIFY(QFileInfo(FDir.filePath(QStringLiteral("link1"))).isSymLink());
        QCOMPARE(ReadFile(Target), Expected);

        // A named pipe gets the data through the pipe, and stays a pipe.
        const QString Pipe = FDir.filePath(QStringLiteral("pipe"));
        QVERIFY(::mkfifo(qPrintable(Pipe), 0600) == 0);
        QProcess Reader;
        // The reader has to be started before the tool, because opening a named pipe for writing
        // normally waits until someone opens it for reading. cat ends when the writer closes the
        // pipe; the time limit below covers the case where no writer ever opened it.
        Reader.start(QStringLiteral("cat"), {Pipe});
        QVERIFY(Reader.waitForStarted());
        QCOMPARE(RunTool({QStringLiteral("convert"), In, Pipe}).ExitCode, 0);
        QVERIFY(Reader.waitForFinished(10000));
        QCOMPARE(Reader.readAllStandardOutput(), Expected);
        struct stat Info {};
        // lstat looks at the entry itself without following links, so a pipe replaced by a regular
        // file or by a link would show.
        QVERIFY(::lstat(qPrintable(Pipe), &Info) == 0 && S_ISFIFO(Info.st_mode));

        // A device node (one of the null device's, made here) stays a device.
        const QString Device = FDir.filePath(QStringLiteral("null"));
        // Placed last because QSKIP leaves the function: the links and the pipe have been checked
        // by then even without root.
        if (::mknod(qPrintable(Device), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root; the pipe above is written in place the same way");
        QCOMPARE(RunTool({QStringLiteral("convert"), In, Device}).ExitCode, 0);
        QVERIFY(::lstat(qPrintable(Device), &Info) == 0 && S_ISCHR(Info.st_mode));
    }

    // A file system without room, or a file-size limit, fails the write; the tool says so and
    // the old output stays byte for byte.
    void fullDiskFailsAndKeepsTheOldOutput_data()
    {
        QTest::addColumn<bool>("Tmpfs"); // a tiny, full tmpfs rather than a file-size limit
        QTest::newRow("file-size limit") << false;
        QTest::newRow("full file system") << true;
    }
    void fullDiskFailsAndKeepsTheOldOutput()
    {
        QFETCH(bool, Tmpfs);
        // About 10 KiB of binary stream: more than the limit, less than a write buffer.
        QByteArray Text = "object Form2: TForm2\n";
        // Each of the 300 switches needs a property that isn't at its default to bring the stream
        // to that size. As it fits in one write buffer, buffered writing meets the error only when
        // the buffer is flushed, not at the first write.
        for (int I = 0; I < 300; ++I)
            Text += "  object D" + QByteArray::number(I) + ": TDuoflip\n    OnText = 'switched on'\n  end\n";
        Text += "end\n";
        const QString In = FDir.filePath(QStringLiteral("many.txt"));
        QVERIFY(WriteFile(In, Text));
        // 3000 bytes stay below the 4096 byte limit and within one page of the tmpfs, so the old
        // output itself can be written in both rows.
        const QByteArray Old(3000, 'o');

        QString Out = FDir.filePath(QStringLiteral("limited.bin"));
        // Stays empty in the tmpfs row, and RunTool then sets no modifier.
        std::function<void()> Limit;
        // Declared before Mount so that it is destroyed after it: the file system must be off the
        // folder before QTemporaryDir deletes that folder.
        QTemporaryDir MountPoint;
        std::optional<TTmpfsMount> Mount;
        if (Tmpfs) {
            if (::geteuid() == 0)
                Mount.emplace(MountPoint.path(), "size=64k");
            if (!Mount || !Mount->Mounted())
                QSKIP("mounting a tmpfs needs root; the file-size limit shows the same fault");
            Out = MountPoint.filePath(QStringLiteral("out.bin"));
            // Must come before the filling, which leaves no room for it.
            QVERIFY(WriteFile(Out, Old));
            // Fill every page left.
            QFile Filler(MountPoint.filePath(QStringLiteral("filler")));
            // Unbuffered, so that each write reaches the file system and a lack of room shows in
            // its return value, ending the loop. The file is closed at the end of this block; left
            // open, it would make the later Unmount fail.
            QVERIFY(Filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            while (Filler.write(QByteArray(4096, 'f')) == 4096) {}
        } else {
            QVERIFY(WriteFile(Out, Old));
            Limit = [] {
                // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default kills the process, and
                // RunTool would then return -1. The row passes only if the tool outlives the
                // signal and reports the "File too large" error of the write.
                const rlimit Small{4096, 4096};
                ::setrlimit(RLIMIT_FSIZE, &Small);
            };
        }
        const TRun Run = RunTool({QStringLiteral("convert"), In, Out}, Limit);
        // Read before unmounting, because the content of a tmpfs is gone afterwards. The
        // comparisons wait until after the unmount.
        const QByteArray After = ReadFile(Out);
        if (Mount)
            QVERIFY(Mount->Unmount());
        QCOMPARE(Run.ExitCode, 1);
        const QString Reason = Tmpfs ? QStringLiteral("No space left on device") : QStringLiteral("File too large");
        QCOMPARE(QString::fromUtf8(Run.Stderr), QStringLiteral("duoflip-form: cannot write %1: %2\n").arg(Out, Reason));
        QCOMPARE(After, Old);
    }

    // A picture within the size limit that memory cannot hold: said plainly, nothing written.
    void renderWithoutMemoryForThePictureSaysSo()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer reserves more address space than any limit a test may set");
#endif
        const QString In = FDir.filePath(QStringLiteral("large.txt"));
        const QString Out = FDir.filePath(QStringLiteral("large.png"));
        // 16000×4000 is 64,000,000 pixels with no side above 16384, so the size check lets it
        // through and the refusal has to come from the memory needed.
        QVERIFY(WriteFile(In, "object Form2: TForm2\n  ClientWidth = 16000\n  ClientHeight = 4000\nend\n"));
        QVERIFY(WriteFile(Out, "previous content"));
        // 400 MB of address space: the program and one 244 MiB picture, not two.
        const TRun Run = RunTool({QStringLiteral("render"), In, Out}, [] {
            // 400 << 20 is 419,430,400 bytes. At 4 bytes a pixel one picture takes 256,000,000,
            // and two would take 512,000,000.
            const rlimit Limit{400LL << 20, 400LL << 20};
            ::setrlimit(RLIMIT_AS, &Limit);
        });
        QCOMPARE(Run.ExitCode, 1);
        QCOMPARE(QString::fromUtf8(Run.Stderr),
                 QString::fromUtf8("duoflip-form: cannot draw the picture: not enough memory for 16000×4000 pixels\n"));
        QCOMPARE(ReadFile(Out), QByteArray("previous content"));
    }

    // A control far larger than the picture, drawn with the style's push buttons, costs
    // about the picture, not the control (the style's own cache of it took 4 GB).
    void renderOfAHugeThemedControlStaysSmall()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer reserves more address space than any limit a test may set");
#endif
        const QString In = FDir.filePath(QStringLiteral("hugechild.txt"));
        const QString Out = FDir.filePath(QStringLiteral("hugechild.png"));
        // The client size is given, since the form would otherwise grow to its control and be
        // refused as too large. The white background lets the check below tell drawn pixels from
        // untouched ones.
        QVERIFY(WriteFile(In, "object Form2: TForm2\n  ClientWidth = 300\n  ClientHeight = 200\n  Color = clWhite\n"
                              "  object D: TDuoflip\n    Width = 32767\n    Height = 32767\n    UseThemes = True\n  end\nend\n"));
        const TRun Run = RunTool({QStringLiteral("render"), In, Out}, [] {
            // 1 GiB is ample for a 300×200 picture, while a buffer for the whole control would
            // need 32767 × 32767 × 4 bytes, about 4 GB, and couldn't be allocated.
            const rlimit Limit{1LL << 30, 1LL << 30};
            ::setrlimit(RLIMIT_AS, &Limit);
        });
        QCOMPARE(Run.Stderr, QByteArray());
        QCOMPARE(Run.ExitCode, 0);
        const QImage Picture(Out);
        QCOMPARE(Picture.size(), QSize(300, 200));
        // The bevel's left edge runs down the picture's left column.
        int Drawn = 0;
        // Exit code 0 alone wouldn't show that the control was drawn. Of the 200 pixels in the
        // left column more than 100 must differ from white; a control left out for want of memory
        // would give 0.
        for (int Y = 0; Y < Picture.height(); ++Y)
            Drawn += Picture.pixelColor(0, Y) != QColor(Qt::white);
        QVERIFY2(Drawn > Picture.height() / 2, qPrintable(QString::number(Drawn)));
    }

    // The picture is in the format the name asks for, and the same picture in each.
    void rendersTheFormatTheNameAsks_data()
    {
        QTest::addColumn<QString>("Name");
        // The first bytes of the file, which show the format actually written whatever the name
        // says.
        QTest::addColumn<QByteArray>("Magic");
        QTest::newRow("png") << "p.png" << QByteArray("\x89PNG");
        QTest::newRow("jpg") << "p.jpg" << QByteArray("\xFF\xD8\xFF");
        // Covers two things in one row: the longer spelling of the extension, and capital letters.
        QTest::newRow("JPEG") << "p.JPEG" << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("bmp") << "p.bmp" << QByteArray("BM");
    }
    void rendersTheFormatTheNameAsks()
    {
        QFETCH(QString, Name);
        QFETCH(QByteArray, Magic);
        const QString In = FDir.filePath(QStringLiteral("picture.txt"));
        QVERIFY(WriteFile(In, "object Form2: TForm2\n  ClientWidth = 40\n  ClientHeight = 30\nend\n"));
        const QString Out = FDir.filePath(Name);
        const TRun Run = RunTool({QStringLiteral("render"), In, Out});
        QCOMPARE(Run.Stderr, QByteArray());
        QCOMPARE(Run.ExitCode, 0);
        QVERIFY(ReadFile(Out).startsWith(Magic));
        QCOMPARE(QImage(Out).size(), QSize(40, 30));
    }

private:
    // A device that is always full. As root, a node of our own: a tool that replaced its
    // output by a regular file would otherwise replace the system's /dev/full.
    QString FullDevice()
    {
        const QString Own = FDir.filePath(QStringLiteral("full"));
        // The first call as root makes the node and later calls find it. The test for existence
        // comes first because mknod fails on a name already taken, which would send later rows to
        // the system's device. Without root mknod fails, and /dev/full is used, which such a user
        // can't replace.
        if (QFileInfo::exists(Own) || ::mknod(qPrintable(Own), S_IFCHR | 0666, makedev(1, 7)) == 0)
            return Own;
        return QStringLiteral("/dev/full");
    }

    // Deleted with all its content when the test object goes, including links, pipes and device
    // nodes.
    QTemporaryDir FDir;
};

// The class is defined in a source file, so its moc output is included below, after the full
// definition that it needs; without it the meta-object code that Q_OBJECT declares would be
// missing at link time.
DUOFLIP_TEST_MAIN(FormToolTest)
#include "tst_formtool.moc"
