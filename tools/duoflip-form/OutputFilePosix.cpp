// Writing OUT with POSIX calls, as OutputFile.h describes for POSIX systems.
#include "OutputFile.h"

#include "SysUtils.h"

#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DuoflipForm {

namespace {

// The kernel's own limit on links followed in one path.
constexpr int MaxLinkDepth = 40;

QString Reason(int Error)
{
    return QString::fromLocal8Bit(std::strerror(Error));
}

[[noreturn]] void Fail(const QString& Shown, const QString& Why)
{
    throw Platform::Exception(QStringLiteral("cannot write %1: %2").arg(Shown, Why));
}

QByteArray FolderOf(const QByteArray& Path)
{
    const int Slash = Path.lastIndexOf('/');
    return Slash < 0 ? QByteArray(".") : Slash == 0 ? QByteArray("/") : Path.left(Slash);
}

// A failed write must not end the tool by a signal: a pipe whose reader left (SIGPIPE) and
// a file beyond the size limit (SIGXFSZ) are reported like any other failed write.
void ReportSignalledWriteFailures()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

// 0 when all of Data was written, else the reason.
int WriteAll(int Fd, const QByteArray& Data)
{
    const char* Next = Data.constData();
    qsizetype Left = Data.size();
    while (Left > 0) {
        const ssize_t Written = ::write(Fd, Next, std::size_t(Left));
        if (Written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        Next += Written;
        Left -= Written;
    }
    return 0;
}

mode_t NewFileMode()
{
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    return 0666 & ~Mask;
}

} // namespace

TOutputFile::TOutputFile(const QString& InPath, const QString& OutPath)
    : FShownPath(OutPath), FTarget(QFile::encodeName(OutPath)), FMode(NewFileMode())
{
    if (OutPath.isEmpty())
        Fail(QStringLiteral("''"), QStringLiteral("no file name given"));

    struct stat In {};
    struct stat Out {};
    if (::stat(QFile::encodeName(InPath).constData(), &In) == 0 && ::stat(FTarget.constData(), &Out) == 0
        && In.st_dev == Out.st_dev && In.st_ino == Out.st_ino)
        throw Platform::Exception(QStringLiteral("%1 is the same file as %2: the output would destroy the input").arg(OutPath, InPath));

    // Follow the links to the file that is finally written; a dangling link names a new one.
    for (int Depth = 0;; ++Depth) {
        struct stat Info {};
        if (::lstat(FTarget.constData(), &Info) != 0) {
            if (errno != ENOENT)
                Fail(FShownPath, Reason(errno));
            return;
        }
        if (S_ISLNK(Info.st_mode)) {
            if (Depth == MaxLinkDepth)
                Fail(FShownPath, Reason(ELOOP));
            const QByteArray Link = QFile::encodeName(QFileInfo(QFile::decodeName(FTarget)).symLinkTarget());
            if (Link.isEmpty())
                Fail(FShownPath, QStringLiteral("cannot read the symbolic link"));
            FTarget = Link;
            continue;
        }
        FMode = Info.st_mode & 07777;
        if (S_ISCHR(Info.st_mode) || S_ISBLK(Info.st_mode) || S_ISFIFO(Info.st_mode))
            FInPlace = true;
        else if (!S_ISREG(Info.st_mode))
            Fail(FShownPath, S_ISDIR(Info.st_mode) ? QStringLiteral("it is a folder")
                                                   : QStringLiteral("it is neither a regular file, a device nor a pipe"));
        return;
    }
}

void TOutputFile::Write(const QByteArray& Data) const
{
    ReportSignalledWriteFailures();
    if (FInPlace) {
        const int Fd = ::open(FTarget.constData(), O_WRONLY | O_CLOEXEC);
        if (Fd < 0)
            Fail(FShownPath, Reason(errno));
        const int Error = WriteAll(Fd, Data);
        if (::close(Fd) != 0 && Error == 0)
            Fail(FShownPath, Reason(errno));
        if (Error != 0)
            Fail(FShownPath, Reason(Error));
        return;
    }

    const QByteArray Folder = FolderOf(FTarget);
    QByteArray Temporary = Folder + "/.duoflip-form-XXXXXX";
    const int Fd = ::mkstemp(Temporary.data());
    if (Fd < 0) {
        // Some kernel file systems (/proc, /sys) say "no such file" to any new name in a
        // folder that does exist.
        const int Error = errno;
        if (Error == ENOENT && QFileInfo(QFile::decodeName(Folder)).isDir())
            Fail(FShownPath, QStringLiteral("the folder %1 does not take new files").arg(QFile::decodeName(Folder)));
        Fail(FShownPath, Reason(Error));
    }
    int Error = 0;
    if (::fchmod(Fd, FMode) != 0)
        Error = errno;
    if (Error == 0)
        Error = WriteAll(Fd, Data);
    // A full disk may only show when the data reaches it.
    if (Error == 0 && ::fsync(Fd) != 0)
        Error = errno;
    if (::close(Fd) != 0 && Error == 0)
        Error = errno;
    if (Error == 0 && ::rename(Temporary.constData(), FTarget.constData()) != 0)
        Error = errno;
    if (Error != 0) {
        ::unlink(Temporary.constData());
        Fail(FShownPath, Reason(Error));
    }
}

} // namespace DuoflipForm
