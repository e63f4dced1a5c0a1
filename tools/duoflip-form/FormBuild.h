// Building the window a description holds against the real control classes, as the demo
// builds its own: what render draws and check stops after.
#pragma once

#include "Forms.h"

#include <QString>

namespace DuoflipForm {

// Loads the description in the file InPath into Form, whatever the form's class is called:
// a plain form with the stored components, publishing no handler methods. The first fault
// raises Platform::Exception naming the file, the object, the property and the place.
void BuildForm(const QString& InPath, Platform::TForm& Form);

} // namespace DuoflipForm
