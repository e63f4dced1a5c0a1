// The accessible interface of a control, on Qt's accessibility of widgets: Qt's widget
// interface brings focus, visibility and enabled state and its "set focus" action; this one
// adds the role, the name, the checked state and the toggle a checkable control has.
#include "ControlAccessibility.h"

#include "Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <exception>

namespace Platform {

namespace {

class TAccessibleControl final : public QAccessibleWidget {
public:
    explicit TAccessibleControl(TWinControl* Control) : QAccessibleWidget(Control) {}

    // Qt has no role for an on/off switch; a check box is what screen readers read as one.
    QAccessible::Role role() const override
    {
        return Control().AccessibleCheckable() ? QAccessible::CheckBox : QAccessible::Client;
    }

    // The name the host gave, else the hint, which says what the control is for, else the
    // caption.
    QString text(QAccessible::Text Kind) const override
    {
        if (Kind != QAccessible::Name)
            return QAccessibleWidget::text(Kind);
        if (const QString Given = widget()->accessibleName(); !Given.isEmpty())
            return Given;
        return Control().Hint().isEmpty() ? Control().Text() : Control().Hint();
    }

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        if (Control().AccessibleCheckable()) {
            State.checkable = true;
            State.checked = Control().AccessibleChecked();
        }
        return State;
    }

    QStringList actionNames() const override
    {
        QStringList Names;
        if (Control().AccessibleCheckable())
            Names << toggleAction() << pressAction();
        return Names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& Name) override
    {
        if (!Control().AccessibleCheckable() || (Name != toggleAction() && Name != pressAction())) {
            QAccessibleWidget::doAction(Name);
            return;
        }
        // A disabled control takes no input, from a screen reader neither.
        if (!Control().EffectivelyEnabled())
            return;
        // The request comes from the accessibility bus, outside any message handler: errors
        // are shown here, as everywhere else.
        try {
            Control().AccessibleToggle();
        } catch (...) {
            HandleException(std::current_exception());
        }
    }

private:
    TWinControl& Control() const { return *static_cast<TWinControl*>(widget()); }
};

QAccessibleInterface* ControlAccessibleFactory(const QString&, QObject* Object)
{
    auto* Control = qobject_cast<TWinControl*>(Object);
    if (!Control || Control->isWindow())
        return nullptr;
    return new TAccessibleControl(Control);
}

} // namespace

void InstallAccessibleFactory()
{
    QAccessible::installFactory(ControlAccessibleFactory);
}

void RemoveAccessibleFactory()
{
    QAccessible::removeFactory(ControlAccessibleFactory);
}

void TWinControl::AccessibleCheckedChanged()
{
    QAccessible::State Changed;
    Changed.checked = true;
    QAccessibleStateChangeEvent Event(this, Changed);
    QAccessible::updateAccessibility(&Event);
}

} // namespace Platform
