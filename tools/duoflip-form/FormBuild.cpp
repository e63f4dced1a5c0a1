#include "FormBuild.h"

#include "Duoflip.h"
#include "FormFiles.h"
#include "FormLoader.h"
#include "RoundDuoflip.h"

namespace DuoflipForm {

void BuildForm(const QString& InPath, Platform::TForm& Form)
{
    const Platform::TStoredObject Root = ReadDescription(InPath, ReadInput(InPath));
    Platform::RegisterClass(Korvane_Duoflip::TDuoflip::ClassInfo());
    Platform::RegisterClass(Korvane_Duoflip::TRoundDuoflip::ClassInfo());
    const Platform::TClassInfo FormClass(Root.ClassName, &Platform::TForm::ClassInfo(), {});
    try {
        Platform::ReadRootComponent(Form, FormClass, {}, Root);
    } catch (const Platform::EReadError& E) {
        throw Platform::Exception(InPath + QStringLiteral(": ") + E.Message());
    }
}

} // namespace DuoflipForm
