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
    explicit TAccessibleControl(QWidget* Widget) : QAccessibleWidget(Widget) {}

    // Qt has no role for an on/off switch; a check box is what screen readers read as one.
    QAccessible::Role role() const override
    {
        return Checkable() ? QAccessible::CheckBox : QAccessible::Client;
    }

    // The name the host gave, else the hint, which says what the control is for, else the
    // caption.
    QString text(QAccessible::Text Kind) const override
    {
        const TWinControl* C = Control();
        if (Kind != QAccessible::Name || !C)
            return QAccessibleWidget::text(Kind);
        if (const QString Given = widget()->accessibleName(); !Given.isEmpty())
            return Given;
        return C->Hint().isEmpty() ? C->Text() : C->Hint();
    }

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        if (Checkable()) {
            State.checkable = true;
            State.checked = Control()->AccessibleChecked();
        }
        return State;
    }

    QStringList actionNames() const override
    {
        QStringList Names;
        if (Checkable())
            Names << toggleAction() << pressAction();
        return Names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& Name) override
    {
        TWinControl* C = Control();
        if (!Checkable() || (Name != toggleAction() && Name != pressAction())) {
            QAccessibleWidget::doAction(Name);
            return;
        }
        // A disabled control takes no input, from a screen reader neither.
        if (!C->EffectivelyEnabled())
            return;
        // The request comes from the accessibility bus, outside any message handler: errors
        // are shown here, as everywhere else.
        try {
            C->AccessibleToggle();
        } catch (...) {
            HandleException(std::current_exception());
        }
    }

private:
    // The control goes before its widget: an interface asked while the widget is being
    // destroyed answers as a plain widget.
    TWinControl* Control() const { return TWinControl::Of(widget()); }
    bool Checkable() const { return Control() && Control()->AccessibleCheckable(); }
};

QAccessibleInterface* ControlAccessibleFactory(const QString&, QObject* Object)
{
    if (!TWinControl::Of(Object) || !Object->isWidgetType() || static_cast<QWidget*>(Object)->isWindow())
        return nullptr;
    return new TAccessibleControl(static_cast<QWidget*>(Object));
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
    QAccessibleStateChangeEvent Event(&FWidget, Changed);
    QAccessible::updateAccessibility(&Event);
}

} // namespace Platform
