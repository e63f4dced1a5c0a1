// The real duoflip-form program: what the build relies on when it compiles the demo's layout.
// It must convert without a display, exit 0 on success, and on any failure leave the output
// untouched, exit 1 and say why in exactly one line on stderr.
#include "TestSupport.h"

#include "FormStream.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace Platform;

namespace {

// The tool lies in its own folder of the same build tree as this test.
QString ToolPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tools/duoflip-form/duoflip-form"));
}

struct TRun {
    int ExitCode = -1;
    QByteArray Stdout;
    QByteArray Stderr;
};

TRun RunTool(const QStringList& Args)
{
    QProcess Process;
    // No display of any kind: the build may run where there is none.
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        Environment.remove(QLatin1String(Name));
    Process.setProcessEnvironment(Environment);
    Process.start(ToolPath(), Args);
    if (!Process.waitForFinished(30000) || Process.exitStatus() != QProcess::NormalExit)
        return TRun{};
    return TRun{Process.exitCode(), Process.readAllStandardOutput(), Process.readAllStandardError()};
}

bool WriteFile(const QString& Path, const QByteArray& Data)
{
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Data) == Data.size();
}

QByteArray ReadFile(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("(missing)");
}

const QByteArray GoodText = QByteArrayLiteral(
    "object Form2: TForm2\n"
    "  Caption = 'Form2'\n"
    "  object Duoflip1: TDuoflip\n"
    "    Width = 124\n"
    "    Font.Style = [fsBold]\n"
    "  end\n"
    "end\n");

} // namespace

class FormToolTest : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(ToBinary.Stderr, QByteArray());
        QCOMPARE(ToBinary.ExitCode, 0);
        QCOMPARE(ReadFile(Binary), WriteBinaryForm(ReadTextForm(GoodText)));

        const TRun ToText = RunTool({QStringLiteral("convert"), Binary, Back});
        QCOMPARE(ToText.Stderr, QByteArray());
        QCOMPARE(ToText.ExitCode, 0);
        QCOMPARE(ReadFile(Back), GoodText);
    }

    void failuresSayWhyInOneLine_data()
    {
        QTest::addColumn<QStringList>("Args");
        QTest::addColumn<QByteArray>("Input");
        QTest::addColumn<QString>("Line");
        const QString Usage = QStringLiteral("duoflip-form: usage: duoflip-form convert IN OUT | duoflip-form render [--scale S] IN OUT.png");
        const QString ConvertUsage = QStringLiteral("duoflip-form: usage: duoflip-form convert IN OUT");
        const QString RenderUsage = QStringLiteral("duoflip-form: usage: duoflip-form render [--scale S] IN OUT.png");
        const QByteArray Binary = WriteBinaryForm(ReadTextForm(GoodText));

        QTest::newRow("no command") << QStringList() << QByteArray() << Usage;
        QTest::newRow("unknown command") << QStringList{"frob"} << QByteArray() << Usage;
        QTest::newRow("missing output") << QStringList{"convert", "@IN"} << GoodText << ConvertUsage;
        QTest::newRow("render without output") << QStringList{"render", "@IN"} << GoodText << RenderUsage;
        QTest::newRow("render of a bad value") << QStringList{"render", "@IN", "@OUT"}
                                               << QByteArray("object Form2: TForm2\n  ClientWidth = -5\nend\n")
                                               << "duoflip-form: @IN: Error reading Form2.ClientWidth at line 2, column 3: value -5 is out of range 0..32767";
        QTest::newRow("missing input") << QStringList{"convert", "@DIR/none.txt", "@OUT"} << QByteArray()
                                       << "duoflip-form: cannot read @DIR/none.txt: No such file or directory";
        QTest::newRow("bad text") << QStringList{"convert", "@IN", "@OUT"}
                                  << QByteArray("object Form2: TForm2\n  Left = 12px\nend\n")
                                  << "duoflip-form: @IN: Error reading Form2.Left at line 2, column 10: malformed number";
        QTest::newRow("truncated binary") << QStringList{"convert", "@IN", "@OUT"} << Binary.left(Binary.size() - 1)
                                          << "duoflip-form: @IN: Error reading Form2 at byte " + QString::number(Binary.size() - 1)
                                                 + ": the data ends before the end of the child list";
        QTest::newRow("output folder missing") << QStringList{"convert", "@IN", "@DIR/none/out.bin"} << GoodText
                                               << "duoflip-form: cannot write @DIR/none/out.bin: ";
    }

    void failuresSayWhyInOneLine()
    {
        QFETCH(QStringList, Args);
        QFETCH(QByteArray, Input);
        QFETCH(QString, Line);
        const QString In = FDir.filePath(QStringLiteral("in"));
        const QString Out = FDir.filePath(QStringLiteral("out"));
        QVERIFY(WriteFile(In, Input));
        QVERIFY(WriteFile(Out, "previous content"));
        const auto Expand = [&](QString S) {
            return S.replace(QStringLiteral("@IN"), In).replace(QStringLiteral("@OUT"), Out).replace(QStringLiteral("@DIR"), FDir.path());
        };
        for (QString& Arg : Args)
            Arg = Expand(Arg);

        const TRun Run = RunTool(Args);
        QCOMPARE(Run.ExitCode, 1);
        QCOMPARE(Run.Stdout, QByteArray());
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

private:
    QTemporaryDir FDir;
};

DUOFLIP_TEST_MAIN(FormToolTest)
#include "tst_formtool.moc"
