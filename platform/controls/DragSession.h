// The drag of one control onto another, run by the framework itself inside the program: from
// its start until the left button is released (a drop) or Escape is pressed (a cancel), the
// drag has the mouse, finds the control under the pointer, asks it whether it accepts, and
// shows the source's drag cursor or the no-drop cursor. Nothing leaves the program, so no
// other program can hand a control something to drop.
#pragma once

#include "ControlPointer.h"
#include "Controls.h"

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <optional>

namespace Platform {

class TDragSession : public QObject {
public:
    // The drag in progress, if any; there is at most one.
    static TDragSession* Active();
    // Begins a drag of Source from the screen point Start; does nothing while one is on. An
    // automatic drag owns the whole gesture of the press that began it, its release too.
    static void Begin(TWinControl& Source, bool Immediate, int Threshold, QPoint Start, bool Automatic);

    TWinControl* Source() const { return FSource; }
    // Ends the drag: the target under the pointer is asked a last time and, with Drop and
    // its acceptance, receives the drop; then the source learns where it went.
    void End(bool Drop);
    // Ends the drag without telling anyone: the source is going away.
    void Abandon();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TDragSession(TWinControl& Source, int Threshold, QPoint Start, bool Automatic);
    // The pointer has moved far enough: the drag takes the mouse and starts asking targets.
    void StartMoving(QPoint Global, QWidget* Receiver);
    void DragTo(QPoint Global, QWidget* Receiver);
    bool AskTarget(TWinControl& Target, TDragState State);
    void ShowCursor(TCursor Cursor);
    // Releases what the drag holds; the object goes once control returns to the event loop.
    void Finish();
    bool HandleEvent(QWidget& Receiver, QEvent& Event);

    TControlPointer FSource;
    TControlPointer FTarget;
    QPoint FStart;
    QPoint FPos;
    int FThreshold;
    bool FAutomatic;
    bool FMoving = false;
    bool FAccepted = false;
    bool FFinished = false;
    bool FCursorShown = false;
};

} // namespace Platform
