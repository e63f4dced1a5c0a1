// Where the form tool's results go, as each of its two ways of writing handles it: the POSIX
// one the tool uses on Linux and the Qt-only one (QSaveFile) it uses where there is no POSIX.
// This suite is built once against each (tst_outputfile_posix, tst_outputfile_qt); both must
// write, follow links and refuse alike. What only POSIX does (pipes, permissions, full disks)
// is tested through the real tool in tst_formtool.
#include "OutputFile.h"

#include "SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using DuoflipForm::TOutputFile;

namespace {

const QByteArray Picture = QByteArrayLiteral("the new contents\n");

QByteArray ReadAll(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<unreadable>");
}

bool WriteFile(const QString& Path, const QByteArray& Data)
{
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Data) == Data.size();
}

// The message of the exception the output raises, checked or written; empty when none.
QString Refusal(const QString& In, const QString& Out)
{
    try {
        TOutputFile(In, Out).Write(Picture);
    } catch (const Platform::Exception& E) {
        return E.Message();
    }
    return {};
}

} // namespace

class TestOutputFile : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    QString FIn;

    QString Path(const QString& Name) const { return FDir.filePath(Name); }

private slots:
    void init()
    {
        QVERIFY(FDir.isValid());
        for (const QString& Name : QDir(FDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            QVERIFY(QFile::remove(Path(Name)) || QDir(Path(Name)).removeRecursively());
        FIn = Path(QStringLiteral("in.txt"));
        QVERIFY(WriteFile(FIn, "the input\n"));
    }

    // What OUT is before the write, and which file then holds the result.
    void writes_data()
    {
        QTest::addColumn<QString>("Kind");
        QTest::addColumn<QString>("Written");
        QTest::newRow("a new file") << "new" << "out.bin";
        QTest::newRow("a file replaced") << "existing" << "out.bin";
        QTest::newRow("a link to a file: its target, the link kept") << "link" << "target.bin";
        QTest::newRow("a dangling link: a new target, the link kept") << "dangling" << "target.bin";
    }

    void writes()
    {
        QFETCH(QString, Kind);
        QFETCH(QString, Written);
        const QString Out = Path(QStringLiteral("out.bin"));
        if (Kind == QLatin1String("existing"))
            QVERIFY(WriteFile(Out, "old contents that are longer than the new ones\n"));
        if (Kind == QLatin1String("link") || Kind == QLatin1String("dangling")) {
#ifdef Q_OS_WIN
            QSKIP("QFile::link makes a shortcut file on Windows, which the file system does not follow");
#endif
            if (Kind == QLatin1String("link"))
                QVERIFY(WriteFile(Path(QStringLiteral("target.bin")), "old target\n"));
            QVERIFY(QFile::link(QStringLiteral("target.bin"), Out));
        }

        TOutputFile(FIn, Out).Write(Picture);

        QCOMPARE(ReadAll(Path(Written)), Picture);
        QCOMPARE(QFileInfo(Out).isSymLink(), Kind == QLatin1String("link") || Kind == QLatin1String("dangling"));
        QCOMPARE(ReadAll(FIn), QByteArray("the input\n"));
        // Nothing else is left behind: no temporary file next to the result.
        QStringList Expected{QStringLiteral("in.txt"), QStringLiteral("out.bin")};
        if (Written != QLatin1String("out.bin"))
            Expected << Written;
        Expected.sort();
        QCOMPARE(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name), Expected);
    }

    void device_is_written_in_place()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no /dev/null, and its NUL device is no path a file dialog gives");
#endif
        TOutputFile(FIn, QStringLiteral("/dev/null")).Write(Picture);
        QVERIFY(!QFileInfo(QStringLiteral("/dev/null")).isFile());
        QVERIFY(QFileInfo::exists(QStringLiteral("/dev/null")));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("Out");
        QTest::addColumn<QString>("Message");
        QTest::newRow("no name") << "" << "cannot write '': no file name given";
        QTest::newRow("a folder") << "@DIR" << "cannot write @DIR: it is a folder";
        QTest::newRow("the input itself") << "@IN" << "@IN is the same file as @IN: the output would destroy the input";
        QTest::newRow("the input through a link") << "@LINK" << "@LINK is the same file as @IN: the output would destroy the input";
        QTest::newRow("a folder that does not exist") << "@DIR/none/out.bin" << "cannot write @DIR/none/out.bin: ";
    }

    void refusals()
    {
        QFETCH(QString, Out);
        QFETCH(QString, Message);
#ifdef Q_OS_WIN
        if (Out == QLatin1String("@LINK"))
            QSKIP("QFile::link makes a shortcut file on Windows, which the file system does not follow");
#endif
        const QString Link = Path(QStringLiteral("link-to-in"));
        QVERIFY(QFile::link(FIn, Link));
        for (QString* Text : {&Out, &Message})
            Text->replace(QLatin1String("@DIR"), FDir.path()).replace(QLatin1String("@IN"), FIn).replace(QLatin1String("@LINK"), Link);

        const QString Said = Refusal(FIn, Out);
        QVERIFY2(Said.startsWith(Message), qPrintable(Said));
        QVERIFY2(Said.size() > Message.size() || !Message.endsWith(QLatin1String(": ")), "the reason is missing");
        QCOMPARE(ReadAll(FIn), QByteArray("the input\n"));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("none"))));
    }
};

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
