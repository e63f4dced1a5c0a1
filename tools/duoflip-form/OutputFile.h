// Where a command's result goes. OUT is checked before any work is done, so that a refusal
// leaves everything as it was, and written so that nothing is lost on failure. On POSIX
// systems (OutputFilePosix.cpp):
// - a regular file (or a new one) is replaced atomically: a temporary file next to it,
//   written, flushed to the disk and renamed over it;
// - a symbolic link is followed, its final target replaced that way, the link kept;
// - a character or block device or a named pipe is opened and written in place: renaming
//   over it would replace the device node itself;
// - anything else (a folder, a socket) is refused.
// Every failed write, flush, close or rename raises Platform::Exception naming OUT and the
// system's reason. Elsewhere (OutputFileQt.cpp) Qt's QSaveFile replaces a regular file, links
// are followed and a device is written in place, with the same refusals and messages.
#pragma once

#include <QByteArray>
#include <QString>

namespace DuoflipForm {

class TOutputFile {
public:
    // Refuses OUT when it is IN itself (the same file, by any name or link) or of a kind
    // that cannot be written.
    TOutputFile(const QString& InPath, const QString& OutPath);

    void Write(const QByteArray& Data) const;

private:
    QString FShownPath;   // as the user named it
    QByteArray FTarget;   // the file finally written, links followed
    bool FInPlace = false;
    unsigned FMode = 0;   // POSIX: permissions of the file replaced, or those a new file gets
};

} // namespace DuoflipForm
