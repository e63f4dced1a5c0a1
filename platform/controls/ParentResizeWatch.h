// Tells the controls standing in a widget that it was resized, for their anchors.
//
// One watcher per parent, not an event filter of each control's own on its parent: such a
// filter sees every event the parent gets, so with n controls on a form each of the form's
// events cost n calls, and loading n controls (each adding events to the form) took time
// quadratic in n. The watcher passes on only resizes.
#pragma once

#include <QHash>
#include <QObject>

namespace Platform {

class TWinControl;

class TParentResizeWatch final : public QObject {
public:
    static void Add(QWidget& Parent, TWinControl& Control);
    // Also when the control dies, so that a new one at its address is not taken for it. The
    // last control's removal ends the watch: the host's widget is left as it was.
    static void Remove(QWidget& Parent, TWinControl& Control);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    explicit TParentResizeWatch(QWidget& Parent);
    // Stops watching Parent and deletes the watch.
    void Retire(QWidget& Parent);
    static QHash<QWidget*, TParentResizeWatch*>& Watches();

    // Each control with the number of its arrival: anchors are applied in that order, the
    // same on every run.
    QHash<TWinControl*, quint64> FControls;
    quint64 FArrivals = 0;
    bool FDispatching = false;
};

} // namespace Platform
