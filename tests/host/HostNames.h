// What the suite asks of HostNames.cpp, the translation unit that has names of its own beside
// the switches' headers. Declared without those headers, so each side keeps its own names.
#pragma once

#include <QStringList>

class QWidget;

namespace HostNames {

// Makes a TDuoflip and a TRoundDuoflip in Parent, set up with the host's own String, TColor
// and TFont values; returns them in that order.
QList<QWidget*> SwitchesBesideOwnNames(QWidget& Parent);

// Calls every free function the installed headers declare and checks what each gives;
// returns a line for each that did not give what it should. Makes and deletes its own
// switch in Parent.
QStringList CallEveryFreeFunction(QWidget& Parent);

} // namespace HostNames
