// convert IN OUT: between the binary form stream and its readable text form.
#include "Commands.h"

#include "FormStream.h"

#include <QFile>
#include <QSaveFile>

namespace DuoflipForm {

namespace {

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

} // namespace

int RunConvert(const QStringList& Args)
{
    if (Args.size() != 2)
        throw EUsage();
    const QString& InPath = Args[0];
    const QString& OutPath = Args[1];

    const QByteArray Input = ReadInput(InPath);
    const bool FromBinary = Platform::IsBinaryForm(Input);
    Platform::TStoredObject Form;
    try {
        Form = FromBinary ? Platform::ReadBinaryForm(Input) : Platform::ReadTextForm(Input);
    } catch (const Platform::EReadError& E) {
        throw Platform::Exception(InPath + QStringLiteral(": ") + E.Message());
    }
    WriteOutput(OutPath, FromBinary ? Platform::WriteTextForm(Form) : Platform::WriteBinaryForm(Form));
    return 0;
}

} // namespace DuoflipForm
