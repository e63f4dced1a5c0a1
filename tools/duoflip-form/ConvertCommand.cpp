// convert IN OUT: between the binary form stream and its readable text form.
#include "Commands.h"

#include "FormFiles.h"
#include "FormStream.h"
#include "OutputFile.h"

namespace DuoflipForm {

int RunConvert(const QStringList& Args)
{
    if (Args.size() != 2)
        throw EUsage();
    const QString& InPath = Args[0];
    const TOutputFile Output(InPath, Args[1]);

    const QByteArray Input = ReadInput(InPath);
    const bool FromBinary = Platform::IsBinaryForm(Input);
    const Platform::TStoredObject Form = ReadDescription(InPath, Input);
    Output.Write(FromBinary ? Platform::WriteTextForm(Form) : Platform::WriteBinaryForm(Form));
    return 0;
}

} // namespace DuoflipForm
