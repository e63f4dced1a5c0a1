// Hosts delete controls from the controls' own events (a "remove" switch). Whatever event the
// framework raised, it must notice that the control died meanwhile and touch it no more; run
// under the sanitizers, any access after the deletion fails the suite.
#include "TestSupport.h"

#include "ControlPointer.h"
#include "DuoflipPrivate.h"
#include "Menus.h"

#include <QPointer>
#include <QWindow>

#include <functional>

using namespace Platform;
using Korvane_Duoflip::TDuoflipPrivate;

namespace {

using TArm = std::function<void(TDuoflipPrivate& Switch, std::function<void()> Delete)>;
using TDrive = std::function<void(TestSupport::TShownSwitch<TDuoflipPrivate>& F)>;

// The point lies 5 pixels in from the switch's top left corner, mapped to the window, because the
// mouse events below are sent to the window handle and not to the widget. It reads the switch, so
// call it only while the switch is alive.
QPoint Knob(const TDuoflipPrivate& Switch) { return Switch.Widget().mapTo(Switch.Widget().window(), QPoint(5, 5)); }

void Click(TestSupport::TShownSwitch<TDuoflipPrivate>& F)
{
    QTest::mouseClick(F.Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, Knob(*F.Switch));
}

// QTRY_VERIFY polls while the event loop runs, as focus can arrive later than the call that asks
// for it. On failure it returns from this helper only, so the calling drive still carries on.
void Focused(TestSupport::TShownSwitch<TDuoflipPrivate>& F)
{
    F.Switch->SetFocus();
    QTRY_VERIFY(F.Switch->Widget().hasFocus());
}

} // namespace

// QTest keeps column values as QVariant, so both function types must be known to the meta-type
// system before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(TArm)
Q_DECLARE_METATYPE(TDrive)

class DeleteInHandlerTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs an Arm, which hangs Delete on one event, with a Drive, which sends the input
    // meant to raise that event. Drives are shared between rows, so one gesture is cut short at
    // different stages.
    void handlerDeletesItsControl_data()
    {
        QTest::addColumn<TArm>("Arm");
        QTest::addColumn<TDrive>("Drive");
        const TDrive ClickIt = Click;
        const TDrive DoubleClick = [](TestSupport::TShownSwitch<TDuoflipPrivate>& F) {
            QTest::mouseDClick(F.Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, Knob(*F.Switch));
        };
        const TDrive Space = [](TestSupport::TShownSwitch<TDuoflipPrivate>& F) {
            Focused(F);
            QTest::keyClick(F.Form->windowHandle(), Qt::Key_Space);
        };
        // No key is sent here: the switch must hold the focus first, so that moving it to Other
        // makes the switch lose it.
        const TDrive Tab = [](TestSupport::TShownSwitch<TDuoflipPrivate>& F) {
            Focused(F);
            F.Other->SetFocus();
        };
        // The event carries the same spot twice, as (5, 5) within the switch and as a global
        // position, the window point plus the form's position. sendEvent delivers at once and
        // takes no ownership, so the event can live on the stack.
        const TDrive Menu = [](TestSupport::TShownSwitch<TDuoflipPrivate>& F) {
            QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(5, 5), Knob(*F.Switch) + F.Form->pos());
            QApplication::sendEvent(&F.Switch->Widget(), &Event);
        };
        // The switch is the source, and Other accepts so that the drag can end in a drop. Knob is
        // read only for the press; the later points come from Other, which stays when the switch
        // is deleted midway.
        const TDrive Drag = [](TestSupport::TShownSwitch<TDuoflipPrivate>& F) {
            F.Switch->SetDragMode(dmAutomatic);
            F.Other->OnDragOver = [](TWinControl*, QObject*, int, int, TDragState, bool& Accept) { Accept = true; };
            QWindow* W = F.Form->windowHandle();
            QTest::mousePress(W, Qt::LeftButton, Qt::NoModifier, Knob(*F.Switch));
            QTest::mouseMove(W, F.Other->mapTo(F.Form.get(), QPoint(20, 10)));
            QTest::mouseMove(W, F.Other->mapTo(F.Form.get(), QPoint(25, 10)));
            QTest::mouseRelease(W, Qt::LeftButton, Qt::NoModifier, F.Other->mapTo(F.Form.get(), QPoint(25, 10)));
        };
        const TDrive DragOnto = [](TestSupport::TShownSwitch<TDuoflipPrivate>& F) {
            F.Other->SetDragMode(dmAutomatic);
            QWindow* W = F.Form->windowHandle();
            const QPoint Target = Knob(*F.Switch); // the switch may be gone after any step
            QTest::mousePress(W, Qt::LeftButton, Qt::NoModifier, F.Other->mapTo(F.Form.get(), QPoint(5, 5)));
            QTest::mouseMove(W, Target);
            QTest::mouseMove(W, Target + QPoint(3, 0));
            QTest::mouseRelease(W, Qt::LeftButton, Qt::NoModifier, Target + QPoint(3, 0));
        };
        // The switch is not focused beforehand, since it must gain the focus from this very key.
        const TDrive TabInto = [](TestSupport::TShownSwitch<TDuoflipPrivate>& F) { QTest::keyClick(F.Form->windowHandle(), Qt::Key_Tab); };

        QTest::newRow("OnClick") << TArm([](TDuoflipPrivate& S, auto Delete) { S.OnClick = [Delete](TWinControl*) { Delete(); }; }) << ClickIt;
        QTest::newRow("OnMouseDown") << TArm([](TDuoflipPrivate& S, auto Delete) {
            S.OnMouseDown = [Delete](TWinControl*, TMouseButton, TShiftState, int, int) { Delete(); };
        }) << ClickIt;
        QTest::newRow("OnMouseUp") << TArm([](TDuoflipPrivate& S, auto Delete) {
            S.OnMouseUp = [Delete](TWinControl*, TMouseButton, TShiftState, int, int) { Delete(); };
        }) << ClickIt;
        QTest::newRow("OnDblClick") << TArm([](TDuoflipPrivate& S, auto Delete) { S.OnDblClick = [Delete](TWinControl*) { Delete(); }; })
                                    << DoubleClick;
        // Entered by the press itself, before the press goes on to the knob.
        QTest::newRow("OnEnter by a press") << TArm([](TDuoflipPrivate& S, auto Delete) { S.OnEnter = [Delete](TWinControl*) { Delete(); }; })
                                            << ClickIt;
        QTest::newRow("OnEnter by the keyboard")
            << TArm([](TDuoflipPrivate& S, auto Delete) { S.OnEnter = [Delete](TWinControl*) { Delete(); }; }) << TabInto;
        // Deletes the target while the drag hovers over it, so the remaining moves and the release
        // reach a form without the switch.
        QTest::newRow("OnDragOver") << TArm([](TDuoflipPrivate& S, auto Delete) {
            S.OnDragOver = [Delete](TWinControl*, QObject*, int, int, TDragState, bool&) { Delete(); };
        }) << DragOnto;
        // Hovering must accept and leave the switch alive, or the drag would never get as far as
        // the drop.
        QTest::newRow("OnDragDrop") << TArm([](TDuoflipPrivate& S, auto Delete) {
            S.OnDragOver = [](TWinControl*, QObject*, int, int, TDragState, bool& Accept) { Accept = true; };
            S.OnDragDrop = [Delete](TWinControl*, QObject*, int, int) { Delete(); };
        }) << DragOnto;
        QTest::newRow("OnExit") << TArm([](TDuoflipPrivate& S, auto Delete) { S.OnExit = [Delete](TWinControl*) { Delete(); }; }) << Tab;
        // The key click is a press and a release. Deleting in the press leaves the release to
        // arrive with the switch gone, while the OnKeyUp row lets the whole press through first.
        QTest::newRow("OnKeyDown") << TArm([](TDuoflipPrivate& S, auto Delete) {
            S.OnKeyDown = [Delete](TWinControl*, std::uint16_t&, TShiftState) { Delete(); };
        }) << Space;
        QTest::newRow("OnKeyPress") << TArm([](TDuoflipPrivate& S, auto Delete) { S.OnKeyPress = [Delete](TWinControl*, char16_t&) { Delete(); }; })
                                    << Space;
        QTest::newRow("OnKeyUp") << TArm([](TDuoflipPrivate& S, auto Delete) {
            S.OnKeyUp = [Delete](TWinControl*, std::uint16_t&, TShiftState) { Delete(); };
        }) << Space;
        // The menu is created with the window, not the switch, and the handler leaves its bool as
        // it found it, so the framework still has a popup to consider when the handler returns.
        QTest::newRow("OnContextPopup") << TArm([](TDuoflipPrivate& S, auto Delete) {
            S.SetPopupMenu(new TPopupMenu(S.Widget().window()));
            S.OnContextPopup = [Delete](TWinControl*, TPoint, bool&) { Delete(); };
        }) << Menu;
        QTest::newRow("OnStartDrag") << TArm([](TDuoflipPrivate& S, auto Delete) { S.OnStartDrag = [Delete](TWinControl*) { Delete(); }; })
                                     << Drag;
        QTest::newRow("OnEndDrag") << TArm([](TDuoflipPrivate& S, auto Delete) {
            S.OnEndDrag = [Delete](TWinControl*, QObject*, int, int) { Delete(); };
        }) << Drag;
    }
    void handlerDeletesItsControl()
    {
        QFETCH(TArm, Arm);
        QFETCH(TDrive, Drive);
        TestSupport::TShownSwitch<TDuoflipPrivate> F;
        // A separate pointer to the same control, which must turn null when the control dies; the
        // checks after the drive rely on it and not on F.Switch.
        const TControlPointer Switch = F.Switch;
        bool Deleted = false;
        Arm(*F.Switch, [&] {
            // Set before the delete, because the control holds the handler that is running and
            // nothing captured should be read once it is gone.
            Deleted = true;
            delete Switch.Widget();
        });
        Drive(F);
        // Fails a row whose input never reached its handler, which would otherwise pass without
        // testing anything. It polls, so a handler run later from the event loop counts too.
        QTRY_VERIFY(Deleted);
        QVERIFY(!Switch);
        // The form and the loop go on as before.
        QCoreApplication::processEvents();
        QVERIFY(F.Form->isVisible());
    }
};

DUOFLIP_TEST_MAIN(DeleteInHandlerTest)
#include "tst_deleteinhandler.moc"
