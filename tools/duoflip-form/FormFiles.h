// Reading the files the commands work on (OutputFile writes them); failures raise
// Platform::Exception naming the file.
#pragma once

#include "FormStream.h"

#include <QByteArray>
#include <QString>

namespace DuoflipForm {

// The whole file, refusing what is too large to be a form description.
QByteArray ReadInput(const QString& Path);
// A description in either form, recognised by its first bytes; errors name the file.
Platform::TStoredObject ReadDescription(const QString& Path, const QByteArray& Data);

} // namespace DuoflipForm
