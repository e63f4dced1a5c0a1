/*
 * Parses the description into a stored object tree, then fills the caller's form from it, with
 * read errors rethrown under the file's path.
 */
#include "FormBuild.h"

#include "FormFiles.h"
#include "FormLoader.h"
#include "PublishedSwitches.h"

namespace DuoflipForm {

void BuildForm(const QString& InPath, Platform::TForm& Form)
{
    // Stays outside the try: ReadDescription already puts the path in its read errors.
    const Platform::TStoredObject Root = ReadDescription(InPath, ReadInput(InPath));
    Platform::RegisterClass(Platform::ClassInfoOf<Korvane_Duoflip::TDuoflip>());
    Platform::RegisterClass(Platform::ClassInfoOf<Korvane_Duoflip::TRoundDuoflip>());
    const Platform::TClassInfo FormClass(Root.ClassName, &Platform::TForm::ClassInfo(), {});
    try {
        Platform::ReadRootComponent(Form, FormClass, {}, Root);
    } catch (const Platform::EReadError& E) {
        throw Platform::Exception(InPath + QStringLiteral(": ") + E.Message());
    }
}

} // namespace DuoflipForm
