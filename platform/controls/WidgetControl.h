// A control that is a widget of its own: the framework's forms and the plain controls of its
// programs. The widget hands every event to the control it also is.
#pragma once

#include "Controls.h"

#include <QWidget>

namespace Platform {

// Joins a QWidget and a control in one object by forwarding the widget's virtual event handlers to
// the control's Widget functions. The QWidget base is constructed first and destroyed last, so the
// reference the control is given outlives the control part. An event enters through event(), and
// QWidget's own dispatch then calls the handlers below.
template <typename TControl>
class TWidgetControl : public QWidget, public TControl {
public:
    explicit TWidgetControl(QWidget* AOwner = nullptr)
        : QWidget(AOwner), TControl(static_cast<QWidget&>(*this))
    {
    }

protected:
    // The control gets the event first, with Qt's normal handling as a callback; the qualified
    // call keeps that from re-entering this override.
    bool event(QEvent* Event) override
    {
        return this->WidgetEvent(*Event, [this, Event] { return QWidget::event(Event); });
    }
    // QWidget's default, which ignores the press so that it goes on to the parent, is not run: the
    // event stays accepted unless the control ignores it.
    void mousePressEvent(QMouseEvent* Event) override { this->WidgetMousePress(*Event); }
    void mouseDoubleClickEvent(QMouseEvent* Event) override { this->WidgetMouseDoubleClick(*Event); }
    void mouseReleaseEvent(QMouseEvent* Event) override { this->WidgetMouseRelease(*Event); }
    void mouseMoveEvent(QMouseEvent* Event) override { this->WidgetMouseMove(*Event); }
    void keyPressEvent(QKeyEvent* Event) override { this->WidgetKeyPress(*Event); }
    void keyReleaseEvent(QKeyEvent* Event) override { this->WidgetKeyRelease(*Event); }
    void focusInEvent(QFocusEvent* Event) override
    {
        QWidget::focusInEvent(Event);
        this->WidgetFocusIn();
    }
    void focusOutEvent(QFocusEvent* Event) override
    {
        QWidget::focusOutEvent(Event);
        this->WidgetFocusOut();
    }
    void leaveEvent(QEvent* Event) override
    {
        QWidget::leaveEvent(Event);
        this->WidgetLeave();
    }
    void moveEvent(QMoveEvent*) override { this->WidgetMoved(); }
    // A setGeometry that changes both position and size calls WidgetMoved twice.
    void resizeEvent(QResizeEvent*) override { this->WidgetMoved(); }
    void showEvent(QShowEvent*) override { this->WidgetShown(); }
    void hideEvent(QHideEvent*) override { this->WidgetShown(); }
    void contextMenuEvent(QContextMenuEvent* Event) override { this->WidgetContextMenu(*Event); }
    void paintEvent(QPaintEvent* Event) override { this->WidgetPaint(*Event); }
    void changeEvent(QEvent* Event) override
    {
        this->WidgetChange(*Event);
        QWidget::changeEvent(Event);
    }
};

} // namespace Platform
