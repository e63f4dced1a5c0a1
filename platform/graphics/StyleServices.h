// Visual-style services over the application's QStyle: themed push buttons for controls that
// want to look like the platform's own buttons.
#pragma once

#include "Canvas.h"
#include "Types.h"

namespace Platform {

// The push-button elements a style can draw, with the numbers of their enumeration.
enum class TThemedButton {
    tbButtonDontCare = 0,
    tbButtonRoot = 1,
    tbPushButtonNormal = 2,
    tbPushButtonHot = 3,
    tbPushButtonPressed = 4,
    tbPushButtonDisabled = 5,
    tbPushButtonDefaulted = 6,
};
using enum TThemedButton;

// The style's description of one element to draw.
struct TThemedElementDetails {
    int Element = 0; // 0: none; 1: button
    int Part = 0;    // 1: push button
    int State = 0;   // normal 1, hot 2, pressed 3, disabled 4, defaulted 5
    friend bool operator==(const TThemedElementDetails&, const TThemedElementDetails&) = default;
};

class TCustomStyleServices {
public:
    // Styles can be used: a GUI application with a style is running.
    bool Available() const;
    // Styles are in use: available and not turned off by the host.
    bool Enabled() const;

    TThemedElementDetails GetElementDetails(TThemedButton Detail) const;
    // Draws the element into R on the context; ClipRect, when given, limits the drawing.
    bool DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R,
                     const TRect* ClipRect = nullptr) const;
    // The part of an element drawn in BoundingRect that the style keeps for content.
    TRect ContentRect(HDC DC, const TThemedElementDetails& Details, const TRect& BoundingRect) const;
};

class TStyleManager {
public:
    // The active style's services: the application's own style.
    static TCustomStyleServices& ActiveStyle();
    // Lets a host turn visual styles off (and on again); controls then draw classically.
    static void SetSystemStylesEnabled(bool Value);
    static bool SystemStylesEnabled();
};

// Shorthand for the active style's services, fetched afresh at each use.
TCustomStyleServices& StyleServices();

} // namespace Platform
