// Reading the files the commands work on.
#include "FormFiles.h"

#include "SysUtils.h"

#include <QFile>

namespace DuoflipForm {

// Far beyond any real form; a bigger input is a mistake, not something to load into memory.
constexpr qint64 MaxInputSize = 64 * 1024 * 1024;

QByteArray ReadInput(const QString& Path)
{
    // Qt would also warn on stderr about an empty name; the one line below says it all.
    if (Path.isEmpty())
        throw Platform::Exception(QStringLiteral("cannot read '': no file name given"));
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        throw Platform::Exception(QStringLiteral("cannot read %1: %2").arg(Path, File.errorString()));
    const QByteArray Data = File.read(MaxInputSize + 1);
    if (File.error() != QFileDevice::NoError)
        throw Platform::Exception(QStringLiteral("cannot read %1: %2").arg(Path, File.errorString()));
    if (Data.size() > MaxInputSize)
        throw Platform::Exception(QStringLiteral("%1 is too large to be a form description").arg(Path));
    return Data;
}

Platform::TStoredObject ReadDescription(const QString& Path, const QByteArray& Data)
{
    try {
        return Platform::IsBinaryForm(Data) ? Platform::ReadBinaryForm(Data) : Platform::ReadTextForm(Data);
    } catch (const Platform::EReadError& E) {
        throw Platform::Exception(Path + QStringLiteral(": ") + E.Message());
    }
}

} // namespace DuoflipForm
