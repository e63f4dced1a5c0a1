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
};

// convert IN OUT: reads IN in either form, recognised by its first bytes, and writes OUT in
// the other one.
int RunConvert(const QStringList& Args);

} // namespace DuoflipForm
