// The subcommands of duoflip-form. A command reports failure by throwing Platform::Exception,
// whose message becomes the tool's one line on stderr, or EUsage when its arguments do not
// fit its usage line.
#pragma once

#include <QStringList>

namespace DuoflipForm {

struct EUsage {};

struct TCommand {
    const char* Name;
    const char* Arguments; // as the usage line shows them
    int (*Run)(const QStringList& Args);
    bool NeedsWidgets; // runs with a (headless) GUI application
};

// convert IN OUT: reads IN in either form, recognised by its first bytes, and writes OUT in
// the other one.
int RunConvert(const QStringList& Args);

// render [--scale S] IN OUT.png: builds the window IN describes, without showing it on any
// screen, and writes a picture of its client area, drawn exactly as the demo draws it on a
// screen of device pixel ratio S (1 unless given).
int RunRender(const QStringList& Args);

} // namespace DuoflipForm
