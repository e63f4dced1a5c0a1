// Names as the framework matches them: published properties, classes, methods and components,
// colour and cursor identifiers. Stored descriptions are written by people too, and the
// language they come from does not tell identifiers apart by case.
#pragma once

#include <QLatin1String>
#include <QStringView>

namespace Platform {

// Whether A and B are the same name in any case, as Qt's case-insensitive comparison says.
bool SameName(QStringView A, QStringView B);
bool SameName(QStringView A, QLatin1StringView B);

} // namespace Platform
