// A control's enabled state: its own flag (Enabled), Qt's effective state of the window, and
// the framework's handler CMEnabledChanged, which must run while the window still reads as
// before, whichever side changed it.
#include "Controls.h"

#include <QScopedValueRollback>

namespace Platform {

void TWinControl::SetEnabled(bool Value)
{
    if (Value == Enabled())
        return;
    // The flag changes now, the window's state in the inherited handler.
    FWidget.setAttribute(Qt::WA_ForceDisabled, !Value);
    CMEnabledChanged();
}

void TWinControl::CMEnabledChanged()
{
    if (FQtEnabledPending) {
        // Qt decided the state already; the window now shows it again.
        FWidget.setAttribute(Qt::WA_Disabled, !*std::exchange(FQtEnabledPending, std::nullopt));
        return;
    }
    QScopedValueRollback<bool> Applying(FApplyingEnabled, true);
    FWidget.setEnabled(Enabled());
}

void TWinControl::QtEnabledChanged()
{
    // Qt changes the window first and tells afterwards, but a control's handler expects to
    // run while the window still reads as before. So the window reads its previous state
    // until the inherited handler makes the new one current again, however the handler ends.
    const bool Now = FWidget.isEnabled();
    FQtEnabledPending = Now;
    FWidget.setAttribute(Qt::WA_Disabled, Now);
    struct Settle {
        TWinControl& Control;
        ~Settle()
        {
            if (Control.FQtEnabledPending)
                Control.TWinControl::CMEnabledChanged();
        }
    } Guard{*this};
    CMEnabledChanged();
}

} // namespace Platform
