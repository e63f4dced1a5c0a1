// Reading and writing the files the commands work on.
#include "FormFiles.h"

#include "SysUtils.h"

#include <QFile>
#include <QSaveFile>

namespace DuoflipForm {

// Far beyond any real form; a bigger input is a mistake, not something to load into memory.
constexpr qint64 MaxInputSize = 64 * 1024 * 1024;

QByteArray ReadInput(const QString& Path)
{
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

// All or nothing: OUT keeps its old content unless the new one was written completely.
void WriteOutput(const QString& Path, const QByteArray& Data)
{
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Data) != Data.size() || !File.commit())
        throw Platform::Exception(QStringLiteral("cannot write %1: %2").arg(Path, File.errorString()));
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
