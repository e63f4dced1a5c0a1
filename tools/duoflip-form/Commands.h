// The subcommands of duoflip-form. A command reports failure by throwing Platform::Exception,
// whose message becomes the tool's one line on stderr, or EUsage when its arguments do not
// fit its usage line.
#pragma once

#include <QStringList>

#include <optional>

namespace DuoflipForm {

struct EUsage {};

struct TCommand {
    const char* Name;
    const char* Arguments; // as the usage line shows them
    // Files: the arguments after the command; Scale: the value of --scale, if given.
    int (*Run)(const QStringList& Files, const std::optional<QString>& Scale);
    bool NeedsWidgets; // runs with a (headless) GUI application
};

// convert IN OUT: reads IN in either form, recognised by its first bytes, and writes OUT in
// the other one. It reads the stream's syntax only, knowing no classes or properties. It takes
// no --scale.
int RunConvert(const QStringList& Files, const std::optional<QString>& Scale);

// check IN: builds the window IN describes against the real control classes, without showing
// it, and fails with the first fault exactly as render does.
int RunCheck(const QStringList& Files, const std::optional<QString>& Scale);

// render [--scale S] IN OUT.png: builds the window IN describes, without showing it on any
// screen, and writes a picture of its client area, drawn exactly as the demo draws it on a
// screen of device pixel ratio S (1 unless given).
int RunRender(const QStringList& Files, const std::optional<QString>& Scale);

} // namespace DuoflipForm
