// check IN: whether a description builds its window.
#include "Commands.h"

#include "FormBuild.h"

namespace DuoflipForm {

int RunCheck(const QStringList& Files, const std::optional<QString>& Scale)
{
    if (Files.size() != 1 || Scale)
        throw EUsage();
    Platform::TForm Form;
    BuildForm(Files[0], Form);
    return 0;
}

} // namespace DuoflipForm
