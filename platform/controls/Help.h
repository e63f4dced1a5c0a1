// Help requests: what F1 on a focused control asks for, and the program's one handler of
// them. The framework shows no help itself; the host decides what a keyword or a context
// number opens.
#pragma once

#include "Types.h"

#include <functional>

namespace Platform {

class TWinControl;

// Which of a control's two help settings names its help.
enum class THelpType { htKeyword, htContext };
using enum THelpType;

struct THelpRequest {
    // The control whose help is asked for: the focused one, or the nearest container of it
    // that names help when it names none itself.
    TWinControl* Control = nullptr;
    THelpType HelpType = htContext;
    String HelpKeyword;
    int HelpContext = 0;
};

using THelpEvent = std::function<void(const THelpRequest& Request)>;

// The handler F1 reports to; none at first, and F1 then does nothing. Returns the one it
// replaces.
THelpEvent SetHelpHandler(THelpEvent Handler);

// Reports the help of Control, or of its nearest container that names help, to the handler.
// Returns whether a handler was told.
bool RequestHelp(TWinControl& Control);

} // namespace Platform
