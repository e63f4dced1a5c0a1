#include "Help.h"

#include "Controls.h"

#include <utility>

namespace Platform {

namespace {

THelpEvent& Handler()
{
    static THelpEvent Current;
    return Current;
}

bool NamesHelp(const TWinControl& Control)
{
    return Control.HelpType() == htKeyword ? !Control.HelpKeyword().isEmpty() : Control.HelpContext() != 0;
}

} // namespace

THelpEvent SetHelpHandler(THelpEvent NewHandler)
{
    return std::exchange(Handler(), std::move(NewHandler));
}

bool RequestHelp(TWinControl& Control)
{
    // A copy: the handler may replace itself.
    const THelpEvent Report = Handler();
    if (!Report)
        return false;
    // Through any plain widgets a control stands in, up to the window.
    for (QWidget* W = &Control.Widget(); W; W = W->parentWidget())
        if (auto* C = TWinControl::Of(W); C && NamesHelp(*C)) {
            Report(THelpRequest{C, C->HelpType(), C->HelpKeyword(), C->HelpContext()});
            return true;
        }
    return false;
}

} // namespace Platform
