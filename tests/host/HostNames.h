// What the suite asks of HostNames.cpp, the translation unit that has names of its own beside
// the switches' headers. Declared without those headers, so each side keeps its own names.
#pragma once

#include <QList>

class QWidget;

namespace HostNames {

// Makes a TDuoflip and a TRoundDuoflip in Parent, in that order, and writes every property of
// theirs through its setter, from the host's own String and TColor values: the rectangular one
// with colours, the round one with palette roles (see the suite for what each reads back).
QList<QWidget*> SwitchesBesideOwnNames(QWidget& Parent);

} // namespace HostNames
