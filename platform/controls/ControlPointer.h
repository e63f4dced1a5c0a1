// A control that may be deleted meanwhile: empty once it is gone, as QPointer is for an
// object. A control is not an object of its own but the part of a widget; the pointer
// watches the widget and asks whether it still shows the same control.
#pragma once

#include "Controls.h"

#include <QPointer>
#include <QWidget>

namespace Platform {

class TControlPointer {
public:
    TControlPointer() = default;
    TControlPointer(TWinControl* Control)
        : FWidget(Control ? &Control->Widget() : nullptr), FControl(Control)
    {
    }

    TWinControl* get() const { return FWidget && TWinControl::Of(FWidget) == FControl ? FControl : nullptr; }
    operator TWinControl*() const { return get(); }
    TWinControl* operator->() const { return get(); }
    // The widget of the control, while it is there.
    QWidget* Widget() const { return get() ? FWidget.data() : nullptr; }

private:
    QPointer<QWidget> FWidget;
    TWinControl* FControl = nullptr;
};

} // namespace Platform
