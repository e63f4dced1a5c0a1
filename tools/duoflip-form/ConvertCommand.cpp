// convert IN OUT: between the binary form stream and its readable text form.
#include "Commands.h"

#include "FormFiles.h"
#include "FormStream.h"
#include "OutputFile.h"

namespace DuoflipForm {

int RunConvert(const QStringList& Files, const std::optional<QString>& Scale)
{
    if (Files.size() != 2 || Scale)
        throw EUsage();
    const QString& InPath = Files[0];
    const TOutputFile Output(InPath, Files[1]);

    const QByteArray Input = ReadInput(InPath);
    const bool FromBinary = Platform::IsBinaryForm(Input);
    const Platform::TStoredObject Form = ReadDescription(InPath, Input);
    Output.Write(FromBinary ? Platform::WriteTextForm(Form) : Platform::WriteBinaryForm(Form));
    return 0;
}

} // namespace DuoflipForm
