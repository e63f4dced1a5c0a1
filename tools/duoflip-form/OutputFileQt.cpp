// Writing OUT with Qt alone, where the system is not POSIX (Windows): a regular file is
// replaced through QSaveFile (a temporary file next to it, committed by a rename), links are
// followed to the file finally written, and anything that exists but is neither a regular
// file nor a folder (a device) is written in place. The tool's POSIX build uses
// OutputFilePosix.cpp, which keeps permissions, flushes to the disk and handles pipes.
#include "OutputFile.h"

#include "SysUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace DuoflipForm {

namespace {

// Links followed in one path before giving up, as a POSIX kernel does.
constexpr int MaxLinkDepth = 40;

[[noreturn]] void Fail(const QString& Shown, const QString& Why)
{
    throw Platform::Exception(QStringLiteral("cannot write %1: %2").arg(Shown, Why));
}

} // namespace

TOutputFile::TOutputFile(const QString& InPath, const QString& OutPath)
    : FShownPath(OutPath), FTarget(QFile::encodeName(OutPath))
{
    if (OutPath.isEmpty())
        Fail(QStringLiteral("''"), QStringLiteral("no file name given"));

    const QString In = QFileInfo(InPath).canonicalFilePath();
    if (!In.isEmpty() && In == QFileInfo(OutPath).canonicalFilePath())
        throw Platform::Exception(QStringLiteral("%1 is the same file as %2: the output would destroy the input").arg(OutPath, InPath));

    // Follow the links to the file that is finally written; a dangling link names a new one.
    QString Target = OutPath;
    for (int Depth = 0;; ++Depth) {
        const QFileInfo Info(Target);
        if (Info.isSymLink()) {
            if (Depth == MaxLinkDepth)
                Fail(FShownPath, QStringLiteral("too many levels of symbolic links"));
            Target = Info.symLinkTarget();
            continue;
        }
        if (Info.isDir())
            Fail(FShownPath, QStringLiteral("it is a folder"));
        FInPlace = Info.exists() && !Info.isFile();
        break;
    }
    FTarget = QFile::encodeName(Target);
}

void TOutputFile::Write(const QByteArray& Data) const
{
    const QString Target = QFile::decodeName(FTarget);
    if (FInPlace) {
        QFile Device(Target);
        if (!Device.open(QIODevice::WriteOnly) || Device.write(Data) != Data.size() || !Device.flush())
            Fail(FShownPath, Device.errorString());
        return;
    }
    QSaveFile File(Target);
    if (!File.open(QIODevice::WriteOnly) || File.write(Data) != Data.size() || !File.commit())
        Fail(FShownPath, File.errorString());
}

} // namespace DuoflipForm
