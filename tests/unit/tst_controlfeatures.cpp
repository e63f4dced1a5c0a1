// What a host decorates and places a control with: tag, hint, cursor, anchors, size
// constraints, drag and drop between controls and the pop-up menu, driven through real Qt
// input on the offscreen platform.
#include "Forms.h"
#include "Menus.h"
#include "TestSupport.h"

#include <QHelpEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QHBoxLayout>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>
#include <memory>

using namespace Platform;

// Both types travel through QtTest data tables as QVariant values, so addColumn and QFETCH need
// them known to the metatype system. The macro has to stand at global scope, outside the
// namespaces, and before the first table that uses the type.
Q_DECLARE_METATYPE(Platform::TAnchors)
Q_DECLARE_METATYPE(Platform::TDragKind)

namespace {

// A shown, active form; controls are placed on it by each test.
struct FormFixture {
    // Each test makes its own fixture, so the form and the widgets under it go when the test
    // returns, also when a failed check returns early.
    std::unique_ptr<TForm> Form = std::make_unique<TForm>();

    // The client area is fixed at 400 x 300 because the tests use absolute coordinates: a drag
    // target at (150, 10), an empty spot at (300, 250), or a right distance of 400 - 300 - 60 =
    // 40.
    FormFixture()
    {
        Form->SetClientWidth(400);
        Form->SetClientHeight(300);
    }
    // Has to run before any simulated input: a widget has no window handle until its native window
    // exists, and key events and focus need an active window. Tests that check behaviour while
    // hidden call it late on purpose.
    void Show()
    {
        Form->Show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }
    // The constructor always gets the form, while Parent decides where the control sits: the form,
    // another control, a plain QWidget, or null for a control that is to be reparented later. The
    // bounds are set after the parent, so they are read in that parent's coordinates.
    TPlainControl* Place(QWidget* Parent, QRect Bounds)
    {
        auto* Control = new TPlainControl(Form.get());
        Control->SetParent(Parent);
        Control->SetBounds(Bounds.x(), Bounds.y(), Bounds.width(), Bounds.height());
        return Control;
    }
    // Real input goes to the window, as the window system delivers it.
    QWindow* Window() const { return Form->windowHandle(); }
    // Input is sent to the window, so a point inside a control has to be translated through all
    // its ancestors. Local (5, 5) in a control placed at (10, 10) on the form becomes (15, 15).
    QPoint At(const QWidget* Control, QPoint Local) const { return Control->mapTo(Form.get(), Local); }
};

// Whether a control shows a tool tip when Qt asks it for one, and which.
QString ShownToolTip(QWidget* Control)
{
    // Qt hides a tip with a delay; the one of an earlier question must be gone first.
    QToolTip::hideText();
    // The marker text equals none of the expected hints, so a tip that refuses to go away makes
    // the comparison fail instead of being taken for the answer.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("<earlier tip still shown>");
    // QHelpEvent wants the same point twice, in the control's own and in global coordinates.
    QHelpEvent Help(QEvent::ToolTip, QPoint(2, 2), Control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(Control, &Help);
    // sendEvent delivers before it returns, so the tip's visibility can be read at once. No tip
    // gives a null string, which compares equal to the empty text in the data rows.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The tests hold no pointer to the QMenu that a control pops up, so it is searched for among the
// application's top-level widgets. Null means that no menu is open, and tests wait for that as
// well as for a menu.
QMenu* VisibleMenu()
{
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* Menu = qobject_cast<QMenu*>(W); Menu && Menu->isVisible())
            return Menu;
    return nullptr;
}

// Lists every action without looking at its visibility. An expected list that lacks a hidden item
// therefore requires that the item got no action at all, not merely an invisible one.
QStringList EntryTexts(const QMenu& Menu)
{
    QStringList Texts;
    for (const QAction* A : Menu.actions())
        Texts << (A->isSeparator() ? QStringLiteral("|") : A->text());
    return Texts;
}

// Turns a null object into "none", so that an event log can tell a drag without a target from one
// that ended on a named control.
QString Name(const QObject* Object)
{
    return Object ? Object->objectName() : QStringLiteral("none");
}

} // namespace

// Most tests build a small form, drive it through window input and compare geometry or a log of
// handler calls, where the order of the entries matters as much as their content. Forms and
// controls are not shared between tests, but the override cursor, the tool tip, the application
// font and the help handler belong to the whole process. A test that changes the font or the
// handler restores it with a scope guard; cleanup looks after the other two.
class TestControlFeatures : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after every test function and every data row, also after a failed one. The
    // override cursor is application-wide, so one left behind by a drag is reported against the
    // row that left it.
    void cleanup()
    {
        // A failed drag test must not leave the next one without a mouse.
        QVERIFY(!QGuiApplication::overrideCursor());
        QToolTip::hideText();
    }

    // A negative value is used so that the tag is also seen to be a signed number, handed back as
    // it was set.
    void tagIsTheHostsOwn()
    {
        TPlainControl Control;
        QCOMPARE(Control.Tag(), 0);
        Control.SetTag(-7);
        QCOMPARE(Control.Tag(), -7);
    }

    // ---- font ----

    // A control that follows its parent's font keeps following it, whatever route the
    // parent's font takes to its widget; a font the host sets on no widget (the
    // application's) is no control's own.
    void parentFontStaysFollowed_data()
    {
        // The column type is std::function, so each lambda is wrapped explicitly: the row's <<
        // operator takes the type from its argument, and a bare lambda would not match the column.
        QTest::addColumn<std::function<void(TForm&)>>("Change");
        QTest::newRow("height") << std::function<void(TForm&)>([](TForm& Form) { Form.Font().SetHeight(-20); });
        // Assign replaces name, colour and height in one go, a different route from setting a
        // single property on the form's own font object.
        QTest::newRow("whole font") << std::function<void(TForm&)>([](TForm& Form) {
            TFont Other;
            Other.SetName(QStringLiteral("DejaVu Serif"));
            Other.SetColor(clRed);
            Other.SetHeight(-20);
            Form.Font().Assign(Other);
        });
        // This change ignores the form it is given. It alters only Qt's application font, which
        // must reach neither the form nor the controls that follow it.
        QTest::newRow("application font") << std::function<void(TForm&)>([](TForm&) {
            QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
        });
    }
    void parentFontStaysFollowed()
    {
        QFETCH(std::function<void(TForm&)>, Change);
        // The guard is declared before the fixture and so runs after the form is destroyed. It
        // also runs when a check returns early; otherwise the later tests would be laid out in a
        // 20 point serif font.
        const QFont Application = QApplication::font();
        const auto Restore = qScopeGuard([&Application] { QApplication::setFont(Application); });
        FormFixture F;
        TPlainControl* Child = F.Place(F.Form.get(), QRect(10, 10, 50, 20));
        // Without a parent this control is out of reach of the change. It can learn the new font
        // only when it is reparented.
        TPlainControl* Moved = F.Place(nullptr, QRect(10, 40, 50, 20));
        QVERIFY(Child->ParentFont());
        // Font() gives access to the form's live object, so the earlier state has to be copied
        // before the change or the comparison below would compare the font with itself.
        TFont Before;
        Before.Assign(F.Form->Font());
        Change(*F.Form);
        // Reparented onto the form afterwards, a control takes its font as it is now.
        Moved->SetParent(F.Form.get());
        // Child was on the form during the change and Moved came afterwards. Both have to end with
        // the form's font and still count as following it.
        for (TPlainControl* C : {Child, Moved}) {
            QVERIFY(C->ParentFont());
            QVERIFY(C->Font().SameAs(F.Form->Font()));
        }
        // Only this row expects the form's font to stay as it was. Without the check the row would
        // also pass if form and children had all taken the application font together. The tag is a
        // C string, so QByteArray is there to compare its text and not its address.
        if (QTest::currentDataTag() == QByteArray("application font"))
            QVERIFY(F.Form->Font().SameAs(Before));
    }

    // ---- hint ----

    void hintShowsAsToolTip_data()
    {
        // A tip needs both a non-empty hint and ShowHint. Two of the rows take one of these away
        // and expect nothing to be shown.
        QTest::addColumn<bool>("ShowHint");
        QTest::addColumn<QString>("Hint");
        QTest::addColumn<QString>("Shown");
        QTest::newRow("hint shown") << true << "Flip me" << "Flip me";
        QTest::newRow("empty hint") << true << "" << "";
        QTest::newRow("ShowHint off") << false << "Flip me" << "";
    }
    void hintShowsAsToolTip()
    {
        QFETCH(bool, ShowHint);
        QFETCH(QString, Hint);
        QFETCH(QString, Shown);
        FormFixture F;
        TPlainControl* Control = F.Place(F.Form.get(), QRect(10, 10, 60, 20));
        F.Show();
        // The hint is given before ShowHint is switched, so turning the setting on has to apply a
        // text that is already there.
        Control->SetHint(Hint);
        Control->SetShowHint(ShowHint);
        QCOMPARE(ShownToolTip(Control), Shown);
    }

    // One child is taken through following, its own setting, following again and a new parent. Its
    // hint text stays the same throughout, so any difference in the tip comes from ShowHint alone.
    void showHintFollowsParentUntilCutLoose()
    {
        FormFixture F;
        TPlainControl* Panel = F.Place(F.Form.get(), QRect(10, 10, 200, 100));
        TPlainControl* Child = F.Place(Panel, QRect(5, 5, 60, 20));
        TPlainControl* Other = F.Place(F.Form.get(), QRect(10, 150, 200, 100));
        F.Show();
        Child->SetHint(QStringLiteral("Child hint"));
        QVERIFY(Child->ParentShowHint());
        QVERIFY(!Child->ShowHint());

        // The child follows its parent, down the whole chain.
        F.Form->SetShowHint(true);
        // Only the form was written to. The panel follows the form and the child follows the
        // panel, so the setting has to travel two levels.
        QVERIFY(Panel->ShowHint());
        QVERIFY(Child->ShowHint());
        QCOMPARE(ShownToolTip(Child), QStringLiteral("Child hint"));

        // Writing its own setting cuts it loose.
        Child->SetShowHint(true);
        // The value written was the one already in force, true. It is the act of writing that ends
        // the following, which the panel's switch to false then confirms: the child keeps true.
        QVERIFY(!Child->ParentShowHint());
        Panel->SetShowHint(false);
        QVERIFY(Child->ShowHint());
        QCOMPARE(ShownToolTip(Child), QStringLiteral("Child hint"));

        // Following again takes the parent's setting at once.
        Child->SetParentShowHint(true);
        // The panel is still off at this point, so following again turns the child from true to
        // false without any further change to the parent.
        QVERIFY(!Child->ShowHint());
        QCOMPARE(ShownToolTip(Child), QString());

        // A new parent's setting is taken on reparenting.
        Other->SetShowHint(true);
        // The old parent is off and the new one on, so a true result can only have been read from
        // the new parent during SetParent.
        Child->SetParent(Other);
        QVERIFY(Child->ShowHint());
    }

    // With no parent to copy from, asking to follow one leaves the present value alone. The
    // control is never shown, so Qt's toolTip property is read directly: it is empty while there
    // is no hint and takes the text as soon as SetHint is called.
    void parentlessControlKeepsItsOwnShowHint()
    {
        TPlainControl Lone;
        Lone.SetShowHint(true);
        Lone.SetParentShowHint(true);
        QVERIFY(Lone.ShowHint());
        QCOMPARE(Lone.toolTip(), QString());
        Lone.SetHint(QStringLiteral("alone"));
        QCOMPARE(Lone.toolTip(), QStringLiteral("alone"));
    }

    // ---- cursor ----

    void cursorShape_data()
    {
        // Several cursors share a Qt shape: crHourGlass and crSQLWait both give WaitCursor,
        // crNoDrop and crNo both give ForbiddenCursor. Names therefore have to be looked up by
        // cursor number, never backwards from the shape. The shape is stored as int to avoid
        // another metatype.
        QTest::addColumn<TCursor>("Cursor");
        QTest::addColumn<QString>("Ident");
        QTest::addColumn<int>("Shape");
        QTest::newRow("none") << crNone << "crNone" << int(Qt::BlankCursor);
        QTest::newRow("arrow") << crArrow << "crArrow" << int(Qt::ArrowCursor);
        QTest::newRow("cross") << crCross << "crCross" << int(Qt::CrossCursor);
        QTest::newRow("ibeam") << crIBeam << "crIBeam" << int(Qt::IBeamCursor);
        QTest::newRow("size nesw") << crSizeNESW << "crSizeNESW" << int(Qt::SizeBDiagCursor);
        QTest::newRow("size ns") << crSizeNS << "crSizeNS" << int(Qt::SizeVerCursor);
        QTest::newRow("size nwse") << crSizeNWSE << "crSizeNWSE" << int(Qt::SizeFDiagCursor);
        QTest::newRow("size we") << crSizeWE << "crSizeWE" << int(Qt::SizeHorCursor);
        QTest::newRow("up arrow") << crUpArrow << "crUpArrow" << int(Qt::UpArrowCursor);
        QTest::newRow("hour glass") << crHourGlass << "crHourGlass" << int(Qt::WaitCursor);
        QTest::newRow("drag") << crDrag << "crDrag" << int(Qt::DragMoveCursor);
        QTest::newRow("no drop") << crNoDrop << "crNoDrop" << int(Qt::ForbiddenCursor);
        QTest::newRow("hsplit") << crHSplit << "crHSplit" << int(Qt::SplitHCursor);
        QTest::newRow("vsplit") << crVSplit << "crVSplit" << int(Qt::SplitVCursor);
        QTest::newRow("multi drag") << crMultiDrag << "crMultiDrag" << int(Qt::DragCopyCursor);
        QTest::newRow("sql wait") << crSQLWait << "crSQLWait" << int(Qt::WaitCursor);
        QTest::newRow("no") << crNo << "crNo" << int(Qt::ForbiddenCursor);
        QTest::newRow("app start") << crAppStart << "crAppStart" << int(Qt::BusyCursor);
        QTest::newRow("help") << crHelp << "crHelp" << int(Qt::WhatsThisCursor);
        QTest::newRow("hand point") << crHandPoint << "crHandPoint" << int(Qt::PointingHandCursor);
        QTest::newRow("size all") << crSizeAll << "crSizeAll" << int(Qt::SizeAllCursor);
    }
    void cursorShape()
    {
        QFETCH(TCursor, Cursor);
        QFETCH(QString, Ident);
        QFETCH(int, Shape);
        TPlainControl Control;
        Control.SetCursor(Cursor);
        QCOMPARE(Control.Cursor(), Cursor);
        // Qt sets this attribute when a widget has a cursor of its own. Without it cursor() would
        // report the parent's, and a matching shape could come from there.
        QVERIFY(Control.testAttribute(Qt::WA_SetCursor));
        QCOMPARE(int(Control.cursor().shape()), Shape);

        // Number to name and name to number have to be exact inverses for each listed cursor.
        QCOMPARE(CursorToIdent(Cursor), std::optional<String>(Ident));
        QCOMPARE(IdentToCursor(Ident), std::optional<TCursor>(Cursor));
        // The lookup from name to number ignores case, so "CRARROW" finds the same cursor as
        // "crArrow".
        QCOMPARE(IdentToCursor(Ident.toUpper()), std::optional<TCursor>(Cursor));
    }

    void cursorWithoutShapeShowsTheParents()
    {
        FormFixture F;
        F.Form->setCursor(Qt::CrossCursor);
        TPlainControl* Control = F.Place(F.Form.get(), QRect(10, 10, 60, 20));
        // The list holds crDefault and two numbers that stand for no shape, one negative and one
        // positive.
        for (const TCursor Cursor : {crDefault, TCursor(-5), TCursor(7)}) {
            // A real shape is set first so that there is something to take away. On a fresh
            // control the checks below would hold even if the second call did nothing.
            Control->SetCursor(crHandPoint);
            Control->SetCursor(Cursor);
            // The number is kept as the host gave it, even though it has no effect on the shape.
            QCOMPARE(Control->Cursor(), Cursor);
            QVERIFY(!Control->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(Control->cursor().shape(), Qt::CrossCursor);
        }
        // crDefault has a name although it has no shape of its own. Unknown numbers and unknown
        // names give an empty optional in either direction.
        QCOMPARE(CursorToIdent(crDefault), std::optional<String>(QStringLiteral("crDefault")));
        QVERIFY(!CursorToIdent(-5));
        QVERIFY(!IdentToCursor(QStringLiteral("crPointer")));
        QVERIFY(!IdentToCursor(QString()));
    }

    // ---- anchors ----

    void anchorsFollowParentResize_data()
    {
        QTest::addColumn<TAnchors>("Anchors");
        QTest::addColumn<QRect>("Grown");
        // Control at (40, 30, 60, 20) in a 300 x 200 parent that grows to 400 x 260.
        QTest::newRow("left top") << TAnchors{akLeft, akTop} << QRect(40, 30, 60, 20);
        // The distance to the right edge is 300 - 40 - 60 = 200. In the grown parent the left edge
        // becomes 400 - 200 - 60 = 140 and the width stays.
        QTest::newRow("right only") << TAnchors{akRight, akTop} << QRect(140, 30, 60, 20);
        // With both sides held the width gives way: 400 - 40 - 200 = 160.
        QTest::newRow("left right") << TAnchors{akLeft, akRight, akTop} << QRect(40, 30, 160, 20);
        // The distance to the bottom is 200 - 30 - 20 = 150, so the top becomes 260 - 150 - 20 =
        // 90.
        QTest::newRow("bottom only") << TAnchors{akLeft, akBottom} << QRect(40, 90, 60, 20);
        // Both directions stretch at once: 160 wide as in the row above, and 260 - 30 - 150 = 80
        // high.
        QTest::newRow("all four") << TAnchors{akLeft, akTop, akRight, akBottom} << QRect(40, 30, 160, 80);
        // Centre (70, 40) keeps its proportion: (93, 52).
        QTest::newRow("none") << TAnchors{} << QRect(63, 42, 60, 20);
    }
    // Without any anchor the size is kept and the centre moves in proportion: 70 * 400 / 300 is
    // about 93, less half the width of 60 gives left 63; 40 * 260 / 200 is 52, less half the
    // height of 20 gives top 42.
    void anchorsFollowParentResize()
    {
        QFETCH(TAnchors, Anchors);
        QFETCH(QRect, Grown);
        FormFixture F;
        TPlainControl* Parent = F.Place(F.Form.get(), QRect(0, 0, 300, 200));
        TPlainControl* Control = F.Place(Parent, QRect(40, 30, 60, 20));
        F.Show();
        Control->SetAnchors(Anchors);
        QCOMPARE(Control->Anchors(), Anchors);

        // The result is compared straight after the call, with no event loop in between: a parent
        // resized through SetBounds has to place its anchored children before returning.
        Parent->SetBounds(0, 0, 400, 260);
        QCOMPARE(Control->geometry(), Grown);
        // Shrinking back gives the first bounds exactly: nothing drifts by rounding.
        Parent->SetBounds(0, 0, 300, 200);
        QCOMPARE(Control->geometry(), QRect(40, 30, 60, 20));
    }

    // Only a placement by the host renews the stored distances; a move made by anchoring itself
    // does not. Three rounds check this: the original bounds, a SetBounds call and Qt's own move.
    void anchorDistancesAreTakenWhenTheHostPlaces()
    {
        FormFixture F;
        TPlainControl* Parent = F.Place(F.Form.get(), QRect(0, 0, 300, 200));
        TPlainControl* Control = F.Place(Parent, QRect(40, 30, 60, 20));
        F.Show();
        Control->SetAnchors({akRight, akBottom});
        Parent->SetBounds(0, 0, 400, 260);
        // The distances are 200 from the right and 150 from the bottom, so left is 400 - 200 - 60
        // = 140 and top 260 - 150 - 20 = 90.
        QCOMPARE(Control->geometry(), QRect(140, 90, 60, 20));
        // Placed anew by the host: 10 pixels from the right, 20 from the bottom.
        Control->SetBounds(330, 220, 60, 20);
        Parent->SetBounds(0, 0, 200, 100);
        // From the new distances, left is 200 - 10 - 60 = 130 and top is 100 - 20 - 20 = 60. The
        // old distances would have put the control at negative coordinates.
        QCOMPARE(Control->geometry(), QRect(130, 60, 60, 20));
        // Qt's own move counts as the host's too.
        Control->move(100, 50);
        Parent->SetBounds(0, 0, 250, 150);
        // Moved to (100, 50) in a 200 x 100 parent, the control is 40 from the right and 30 from
        // the bottom: 250 - 40 - 60 = 150 and 150 - 30 - 20 = 100.
        QCOMPARE(Control->geometry(), QRect(150, 100, 60, 20));
    }

    // In the 400 x 300 form the control is 40 from the right and 30 from the bottom. A width of
    // 500 gives left 400, and a height of 350 gives top 300.
    void anchorsFollowTheWindowAlsoWhileHidden()
    {
        FormFixture F;
        TPlainControl* Control = F.Place(F.Form.get(), QRect(300, 250, 60, 20));
        Control->SetAnchors({akRight, akBottom});
        // Resized before it was ever shown: the control follows once it is.
        F.Form->SetClientWidth(500);
        F.Show();
        // A top-level window's resize may arrive through the event loop, so the geometry is polled
        // here, unlike in the tests that resize a child control.
        QTRY_COMPARE(Control->geometry(), QRect(400, 250, 60, 20));
        F.Form->SetClientHeight(350);
        QTRY_COMPARE(Control->geometry(), QRect(400, 300, 60, 20));
    }

    // In the 260 x 110 window the control is 260 - 20 - 81 = 159 from the right and 110 - 70 - 25
    // = 15 from the bottom. At 360 x 160 that gives 360 - 159 - 81 = 120 and 160 - 15 - 25 = 120.
    void hostPlacementWhileHiddenIsKept_data()
    {
        QTest::addColumn<TAnchors>("Anchors");
        QTest::addColumn<QRect>("Grown");
        QTest::newRow("left top") << TAnchors{akLeft, akTop} << QRect(20, 70, 81, 25);
        QTest::newRow("right bottom") << TAnchors{akRight, akBottom} << QRect(120, 120, 81, 25);
    }
    void hostPlacementWhileHiddenIsKept()
    {
        // As uic's code and QUiLoader build a window: the window sized first, then each
        // control made and placed through Qt, all before anything is shown.
        QFETCH(TAnchors, Anchors);
        QFETCH(QRect, Grown);
        QWidget Window;
        Window.resize(260, 110);
        auto* Control = new TPlainControl(&Window);
        // The anchors are set while the control still has its initial geometry. The distances have
        // to be taken again when setGeometry places it, or they would describe a position the host
        // never asked for.
        Control->SetAnchors(Anchors);
        Control->setGeometry(20, 70, 81, 25);
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        // Showing the window delivers the resize events held back until then. They must not be
        // taken for growth, so the control has to stand exactly where it was put.
        QCOMPARE(Control->geometry(), QRect(20, 70, 81, 25));
        QCOMPARE(Control->Left(), 20);
        // The distances kept are those the host gave.
        Window.resize(360, 160);
        QTRY_COMPARE(Control->geometry(), Grown);
    }

    void layoutPlacesControlsNotTheAnchors()
    {
        // In a plain Qt window with a layout the controls go where the layout puts them, from
        // the first frame on, whatever bounds they were given before.
        QWidget Window;
        auto* Rows = new QVBoxLayout(&Window);
        QList<TPlainControl*> Controls;
        for (int I = 0; I < 2; ++I) {
            auto* C = new TPlainControl(&Window);
            // Both controls are given the same bounds at the origin, so a control put back there
            // by its anchors would be noticed: neither position expected below is (0, 0) unless
            // the style has no margins.
            C->SetBounds(0, 0, 75, 25);
            C->setFixedSize(75, 25);
            auto* Row = new QHBoxLayout;
            Row->addWidget(C);
            // The stretch takes up the spare width of the row, which keeps the control at the left
            // margin however wide the window gets.
            Row->addStretch();
            Rows->addLayout(Row);
            Controls << C;
        }
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        // Margins and spacing depend on the style, so they are read from the layout. The second
        // row starts below the top margin, one control height of 25 and one spacing.
        const QMargins M = Rows->contentsMargins();
        QCOMPARE(Controls[0]->geometry(), QRect(M.left(), M.top(), 75, 25));
        QCOMPARE(Controls[1]->geometry(), QRect(M.left(), M.top() + 25 + Rows->spacing(), 75, 25));
        // Only the width changes, so the layout has no reason to move the second control, and
        // anchoring must not move it either.
        Window.resize(Window.width() + 100, Window.height());
        QTRY_COMPARE(Controls[1]->geometry(), QRect(M.left(), M.top() + 25 + Rows->spacing(), 75, 25));
    }

    // A control hears of its parent only when the parent is resized: were every event of
    // the parent passed through each of its controls, building a form would take time
    // quadratic in the number of its controls.
    void controlsHearOnlyTheirParentsResizes()
    {
        // Counts the calls and passes them on to the base class, so anchoring works as usual while
        // it is being watched.
        struct TListening : TPlainControl {
            using TPlainControl::TPlainControl;
            int Heard = 0;
            void ParentResized() override
            {
                ++Heard;
                TPlainControl::ParentResized();
            }
        };
        FormFixture F;
        std::vector<TListening*> Controls;
        for (int I = 0; I < 3; ++I) {
            Controls.push_back(new TListening(F.Form.get()));
            Controls.back()->SetParent(F.Form.get());
        }
        F.Show();
        // Building and showing the form may already have resized it, so counting starts from zero
        // only after Show.
        for (TListening* Control : Controls)
            Control->Heard = 0;
        // An unrelated event and one resize follow each other. The count of exactly 1 requires
        // both that the first was not passed on and that the second was reported once.
        QEvent Other(QEvent::User);
        QApplication::sendEvent(F.Form.get(), &Other);
        F.Form->SetClientWidth(F.Form->ClientWidth() + 10);
        for (TListening* Control : Controls)
            QCOMPARE(Control->Heard, 1);
        // Moved to another parent, a control no longer hears the first one.
        TPlainControl* Panel = F.Place(F.Form.get(), QRect(0, 0, 50, 50));
        Controls[0]->SetParent(Panel);
        // Reset after SetParent, since only calls made from here on matter. The form is resized
        // while the new parent, the panel, keeps its size, so nothing may be heard.
        Controls[0]->Heard = 0;
        F.Form->SetClientWidth(F.Form->ClientWidth() + 10);
        QCOMPARE(Controls[0]->Heard, 0);
    }

    // ---- constraints ----

    void constraintsLimitSetBounds_data()
    {
        // Each dimension is limited on its own, as the mixed row shows: width 10 is raised to 50
        // while height 300 is cut to 40. Negative sizes end at the minimum like any other size
        // that is too small.
        QTest::addColumn<QSize>("Asked");
        QTest::addColumn<QSize>("Given");
        // Limits: 50..100 wide, 20..40 high.
        QTest::newRow("inside") << QSize(70, 30) << QSize(70, 30);
        QTest::newRow("too small") << QSize(10, 5) << QSize(50, 20);
        QTest::newRow("too large") << QSize(500, 500) << QSize(100, 40);
        QTest::newRow("negative") << QSize(-3, -3) << QSize(50, 20);
        QTest::newRow("mixed") << QSize(10, 300) << QSize(50, 40);
    }
    void constraintsLimitSetBounds()
    {
        QFETCH(QSize, Asked);
        QFETCH(QSize, Given);
        FormFixture F;
        // The starting size of 75 x 25 already lies within all four limits, so setting them one
        // after another does not resize the control.
        TPlainControl* Control = F.Place(F.Form.get(), QRect(10, 10, 75, 25));
        Control->Constraints().SetMinWidth(50);
        Control->Constraints().SetMaxWidth(100);
        Control->Constraints().SetMinHeight(20);
        Control->Constraints().SetMaxHeight(40);
        Control->SetBounds(5, 6, Asked.width(), Asked.height());
        QCOMPARE(Control->geometry(), QRect(QPoint(5, 6), Given));
        // The same request is repeated on the shown form, at another position so that the call has
        // something to change. The limits have to hold whether the control is visible or not, and
        // they touch only the size.
        F.Show();
        Control->SetBounds(7, 8, Asked.width(), Asked.height());
        QCOMPARE(Control->geometry(), QRect(QPoint(7, 8), Given));
    }

    void changedConstraintsApplyToThePresentSize()
    {
        FormFixture F;
        TPlainControl* Control = F.Place(F.Form.get(), QRect(10, 10, 80, 30));
        F.Show();
        TSizeConstraints& C = Control->Constraints();
        // The control is 80 wide, so the new limit shrinks it at once, without another SetBounds.
        // The minimum height below raises 30 to 35 in the same way.
        C.SetMaxWidth(60);
        QCOMPARE(Control->Width(), 60);
        C.SetMinHeight(35);
        QCOMPARE(Control->Height(), 35);
        // 0 lifts a limit again.
        C.SetMaxWidth(0);
        // Even wider than the 400 pixel form: a lifted limit leaves nothing else to hold the width
        // back.
        Control->SetWidth(500);
        QCOMPARE(Control->Width(), 500);
    }

    // A constraints object used without a control, with OnChange counted. Zero means no limit,
    // negative values are taken as zero, and a call that changes nothing is not reported.
    void constraintPairsStayInOrder()
    {
        TSizeConstraints C;
        int Changes = 0;
        C.OnChange = [&Changes] { ++Changes; };
        C.SetMinWidth(-5);
        QCOMPARE(C.MinWidth(), 0);
        // -5 becomes 0, which was already the value, so there is no notification.
        QCOMPARE(Changes, 0);
        C.SetMaxWidth(40);
        // A minimum above the maximum pushes the maximum up with it, from 40 to 60. Both values
        // change, but this is reported once.
        C.SetMinWidth(60);
        QCOMPARE(C.MaxWidth(), 60);
        // The other way round, a maximum below the minimum pulls the minimum down, from 60 to 30.
        // The value set last wins.
        C.SetMaxWidth(30);
        QCOMPARE(C.MinWidth(), 30);
        C.SetMaxHeight(-1);
        QCOMPARE(C.MaxHeight(), 0);
        // A maximum of 0 is no limit, so the new minimum must not treat it as a smaller maximum
        // and raise it to 25.
        C.SetMinHeight(25);
        QCOMPARE(C.MaxHeight(), 0);
        // The four are maximum width 40, minimum width 60, maximum width 30 and minimum height 25.
        // The two negative values left everything as it was.
        QCOMPARE(Changes, 4);
    }

    // The control keeps 40 from the left and 200 from the right. A 500 wide parent would make it
    // 260 wide, cut to 100; a 200 wide one would make it -40, raised to 30. Back at 300 it is 60
    // again, so the distances are not taken anew from a limited size.
    void constraintsLimitAnchoring()
    {
        FormFixture F;
        TPlainControl* Parent = F.Place(F.Form.get(), QRect(0, 0, 300, 200));
        TPlainControl* Control = F.Place(Parent, QRect(40, 30, 60, 20));
        F.Show();
        Control->Constraints().SetMaxWidth(100);
        Control->Constraints().SetMinWidth(30);
        Control->SetAnchors({akLeft, akRight, akTop});
        Parent->SetBounds(0, 0, 500, 200);
        QCOMPARE(Control->geometry(), QRect(40, 30, 100, 20));
        Parent->SetBounds(0, 0, 200, 200);
        QCOMPARE(Control->geometry(), QRect(40, 30, 30, 20));
        Parent->SetBounds(0, 0, 300, 200);
        QCOMPARE(Control->geometry(), QRect(40, 30, 60, 20));
    }

    // ---- drag and drop ----

    void automaticDragDrop_data()
    {
        QTest::addColumn<int>("Handler");  // 0: none, 1: leaves Accept, 2: refuses
        QTest::addColumn<bool>("Dropped");
        QTest::addColumn<int>("CursorOverTarget");
        QTest::addColumn<TDragKind>("Kind");
        QTest::newRow("target accepts") << 1 << true << int(Qt::DragMoveCursor) << dkDrag;
        QTest::newRow("target refuses") << 2 << false << int(Qt::ForbiddenCursor) << dkDrag;
        QTest::newRow("target without handler") << 0 << false << int(Qt::ForbiddenCursor) << dkDrag;
        // Nothing docks: a control of the docking kind is dragged like any other.
        QTest::newRow("docking kind, target accepts") << 1 << true << int(Qt::DragMoveCursor) << dkDock;
    }
    // Runs one complete gesture of press, small move, two moves over the target and release, then
    // compares every handler call in order. The source's mouse handlers are attached only to see
    // that they stay silent.
    void automaticDragDrop()
    {
        QFETCH(int, Handler);
        QFETCH(bool, Dropped);
        QFETCH(int, CursorOverTarget);
        QFETCH(TDragKind, Kind);
        FormFixture F;
        TPlainControl* Source = F.Place(F.Form.get(), QRect(10, 10, 60, 30));
        TPlainControl* Target = F.Place(F.Form.get(), QRect(150, 10, 60, 30));
        Source->setObjectName(QStringLiteral("source"));
        Target->setObjectName(QStringLiteral("target"));
        F.Show();
        QStringList Log;
        Source->SetDragMode(dmAutomatic);
        Source->SetDragKind(Kind);
        Source->OnStartDrag = [&Log](TWinControl*) { Log << "start"; };
        Source->OnEndDrag = [&Log](TWinControl*, QObject* To, int X, int Y) {
            Log << QStringLiteral("end %1 %2,%3").arg(Name(To)).arg(X).arg(Y);
        };
        Source->OnMouseDown = [&Log](TWinControl*, TMouseButton, TShiftState, int, int) { Log << "down"; };
        Source->OnMouseUp = [&Log](TWinControl*, TMouseButton, TShiftState, int, int) { Log << "up"; };
        Source->OnClick = [&Log](TWinControl*) { Log << "click"; };
        // The handler is left unset for row 0, because having none at all is itself the case under
        // test: it counts as a refusal.
        if (Handler)
            Target->OnDragOver = [&Log, Handler](TWinControl*, QObject* From, int X, int Y, TDragState State, bool& Accept) {
                // Accept is logged before the handler touches it. It arrives as true on each call,
                // so a handler that does nothing accepts, and one refusal does not carry over to
                // the next call.
                Log << QStringLiteral("over %1 %2 %3,%4 accept=%5").arg(int(State)).arg(Name(From)).arg(X).arg(Y).arg(Accept);
                if (Handler == 2)
                    Accept = false;
            };
        // Attached in every row, so that a missing "drop" entry comes from the refusal and not
        // from a missing handler.
        Target->OnDragDrop = [&Log](TWinControl*, QObject* From, int X, int Y) {
            Log << QStringLiteral("drop %1 %2,%3").arg(Name(From)).arg(X).arg(Y);
        };

        QTest::mousePress(F.Window(), Qt::LeftButton, {}, F.At(Source, QPoint(5, 5)));
        // In automatic mode the press itself starts the drag, so Dragging is already true and
        // "start" logged before the mouse has moved.
        QVERIFY(Source->Dragging());
        // Within the threshold nothing is dragged yet.
        QTest::mouseMove(F.Window(), F.At(Source, QPoint(7, 6)));
        // The pointer has moved by 2 and 1 pixels only. No control has been asked to accept and
        // the cursor is unchanged.
        QCOMPARE(Log, QStringList{"start"});
        QVERIFY(!QGuiApplication::overrideCursor());

        // Two moves are needed to see two states: the first enters the target and is logged as
        // state 0, the second moves within it as state 2.
        QTest::mouseMove(F.Window(), F.At(Target, QPoint(20, 15)));
        QTest::mouseMove(F.Window(), F.At(Target, QPoint(25, 16)));
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(int(QGuiApplication::overrideCursor()->shape()), CursorOverTarget);
        QTest::mouseRelease(F.Window(), Qt::LeftButton, {}, F.At(Target, QPoint(25, 16)));

        // On release the target first gets state 1, the leaving, and still with Accept true; only
        // then come the drop and the source's end. A refused drag ends with no target and the
        // position 0,0.
        QStringList Expected{"start"};
        if (Handler)
            Expected << "over 0 source 20,15 accept=1" << "over 2 source 25,16 accept=1" << "over 1 source 25,16 accept=1";
        if (Dropped)
            Expected << "drop source 25,16" << "end target 25,16";
        else
            Expected << "end none 0,0";
        // The whole gesture was the drag's: no press, release or click of the source's own.
        QCOMPARE(Log, Expected);
        QVERIFY(!Source->Dragging());
        QVERIFY(!TWinControl::GetCaptureControl());
    }

    // The left button belongs to the drag in this mode, so a plain click gives only a start and an
    // end without a target. The right button still reaches the mouse handlers, where its button
    // value is 1.
    void automaticDragModeTakesThePressFromTheControl()
    {
        FormFixture F;
        TPlainControl* Source = F.Place(F.Form.get(), QRect(10, 10, 60, 30));
        F.Show();
        QStringList Log;
        Source->SetDragMode(dmAutomatic);
        Source->OnStartDrag = [&Log](TWinControl*) { Log << "start"; };
        Source->OnEndDrag = [&Log](TWinControl*, QObject* To, int, int) { Log << "end " + Name(To); };
        Source->OnMouseDown = [&Log](TWinControl*, TMouseButton B, TShiftState, int, int) { Log << QStringLiteral("down %1").arg(int(B)); };
        Source->OnMouseUp = [&Log](TWinControl*, TMouseButton, TShiftState, int, int) { Log << "up"; };
        Source->OnClick = [&Log](TWinControl*) { Log << "click"; };
        // A left click without moving is a drag that never went anywhere.
        QTest::mouseClick(F.Window(), Qt::LeftButton, {}, F.At(Source, QPoint(5, 5)));
        QCOMPARE(Log, (QStringList{"start", "end none"}));
        QVERIFY(!Source->Dragging());
        // Other buttons keep their usual handling.
        Log.clear();
        QTest::mouseClick(F.Window(), Qt::RightButton, {}, F.At(Source, QPoint(5, 5)));
        QCOMPARE(Log, (QStringList{"down 1", "up"}));
    }

    // The source starts the drag from its own OnMouseDown. Immediate is captured by reference, so
    // the same handler serves both halves of the test.
    void manualDragFromMouseDown()
    {
        FormFixture F;
        TPlainControl* Source = F.Place(F.Form.get(), QRect(10, 10, 60, 30));
        TPlainControl* Target = F.Place(F.Form.get(), QRect(150, 10, 60, 30));
        Target->setObjectName(QStringLiteral("target"));
        F.Show();
        QStringList Log;
        bool Immediate = false;
        Source->OnMouseDown = [&](TWinControl* Sender, TMouseButton, TShiftState, int, int) {
            Log << "down";
            Sender->BeginDrag(Immediate);
        };
        Source->OnClick = [&Log](TWinControl*) { Log << "click"; };
        Source->OnEndDrag = [&Log](TWinControl*, QObject* To, int, int) { Log << "end " + Name(To); };
        // Watches the source as a possible target, which reveals the moment at which the drag
        // really begins.
        Source->OnDragOver = [&Log](TWinControl*, QObject*, int X, int Y, TDragState State, bool&) {
            Log << QStringLiteral("self %1 %2,%3").arg(int(State)).arg(X).arg(Y);
        };
        // An empty handler is enough to accept, because Accept comes in as true.
        Target->OnDragOver = [](TWinControl*, QObject*, int, int, TDragState, bool&) {};

        // Not immediate: a click that does not move stays a click.
        QTest::mouseClick(F.Window(), Qt::LeftButton, {}, F.At(Source, QPoint(5, 5)));
        // The unmoved drag ends on release before the click is reported. There is no "self" entry,
        // since the drag never got under way.
        QCOMPARE(Log, (QStringList{"down", "end none", "click"}));

        // Immediate: the drag is over the source at once and takes the click away.
        Log.clear();
        Immediate = true;
        QTest::mousePress(F.Window(), Qt::LeftButton, {}, F.At(Source, QPoint(5, 5)));
        QVERIFY(Source->Dragging());
        // An immediate drag gives up the mouse capture that the press had taken, which is why no
        // click follows on release.
        QVERIFY(!TWinControl::GetCaptureControl());
        QTest::mouseMove(F.Window(), F.At(Target, QPoint(3, 3)));
        QTest::mouseRelease(F.Window(), Qt::LeftButton, {}, F.At(Target, QPoint(3, 3)));
        // Leaving is reported in the source's own coordinates: (3, 3) in the target is (153, 13)
        // on the form, and less the source's corner (10, 10) that gives (143, 3).
        QCOMPARE(Log, (QStringList{"down", "self 0 5,5", "self 1 143,3", "end target"}));
    }

    // Over an accepting target the cursor is the source's DragCursor and elsewhere the refusing
    // one. Escape ends the drag as if it had been dropped nowhere.
    void dragCursorAndEscape()
    {
        FormFixture F;
        TPlainControl* Source = F.Place(F.Form.get(), QRect(10, 10, 60, 30));
        TPlainControl* Target = F.Place(F.Form.get(), QRect(150, 10, 60, 30));
        F.Show();
        QStringList Log;
        Source->SetDragMode(dmAutomatic);
        Source->SetDragCursor(crHandPoint);
        Source->OnEndDrag = [&Log](TWinControl*, QObject* To, int, int) { Log << "end " + Name(To); };
        Target->OnDragOver = [&Log](TWinControl*, QObject*, int, int, TDragState State, bool&) {
            Log << QStringLiteral("over %1").arg(int(State));
        };
        Target->OnDragDrop = [&Log](TWinControl*, QObject*, int, int) { Log << "drop"; };

        QTest::mousePress(F.Window(), Qt::LeftButton, {}, F.At(Source, QPoint(5, 5)));
        QTest::mouseMove(F.Window(), F.At(Target, QPoint(10, 10)));
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        // Off every control the drop is refused.
        QTest::mouseMove(F.Window(), QPoint(300, 250));
        // The point (300, 250) lies on the bare form, outside both controls, and the form has no
        // drag handler.
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        QTest::mouseMove(F.Window(), F.At(Target, QPoint(10, 10)));
        // The button is still down when the key arrives. The drag and its cursor have to end here
        // and not wait for the release.
        QTest::keyClick(F.Window(), Qt::Key_Escape);
        QVERIFY(!Source->Dragging());
        QVERIFY(!QGuiApplication::overrideCursor());
        QTest::mouseRelease(F.Window(), Qt::LeftButton, {}, F.At(Target, QPoint(10, 10)));
        // Each pair of 0 and 1 is one visit to the target. The second is closed by Escape, which
        // reports the leaving before the end; the late release adds no drop.
        QCOMPARE(Log, (QStringList{"over 0", "over 1", "over 0", "over 1", "end none"}));
    }

    // Deleting the source has to end the drag by itself. The override cursor must be gone at once,
    // and the move and release that follow must find no drag to continue.
    void sourceDeletedDuringDrag()
    {
        FormFixture F;
        TPlainControl* Source = F.Place(F.Form.get(), QRect(10, 10, 60, 30));
        TPlainControl* Target = F.Place(F.Form.get(), QRect(150, 10, 60, 30));
        F.Show();
        int Drops = 0;
        Source->SetDragMode(dmAutomatic);
        Target->OnDragOver = [](TWinControl*, QObject*, int, int, TDragState, bool&) {};
        Target->OnDragDrop = [&Drops](TWinControl*, QObject*, int, int) { ++Drops; };
        QTest::mousePress(F.Window(), Qt::LeftButton, {}, F.At(Source, QPoint(5, 5)));
        QTest::mouseMove(F.Window(), F.At(Target, QPoint(10, 10)));
        QVERIFY(QGuiApplication::overrideCursor());
        delete Source;
        QVERIFY(!QGuiApplication::overrideCursor());
        QTest::mouseMove(F.Window(), F.At(Target, QPoint(12, 10)));
        QTest::mouseRelease(F.Window(), Qt::LeftButton, {}, F.At(Target, QPoint(12, 10)));
        QCOMPARE(Drops, 0);
        // The drag is over: a new one can begin.
        Target->BeginDrag(false);
        QVERIFY(Target->Dragging());
        // This drag was begun in code with no button pressed, so no release will come to end it.
        // The argument false ends it without a drop.
        Target->EndDrag(false);
        QVERIFY(!Target->Dragging());
    }

    // ---- help ----

    // F1 reports the help of the focused control, or of the nearest container naming help
    // (through plain widgets between them), to the program's handler; a key handler may take
    // the key first, and a modified or repeated F1 asks nothing.
    void helpKeyAsksTheHandler()
    {
        FormFixture F;
        F.Form->setObjectName(QStringLiteral("form"));
        F.Form->SetHelpContext(40);
        TPlainControl* Named = F.Place(F.Form.get(), QRect(10, 10, 60, 30));
        Named->setObjectName(QStringLiteral("named"));
        Named->SetHelpType(htKeyword);
        Named->SetHelpKeyword(QStringLiteral("lights"));
        Named->SetHelpContext(9);
        // A plain QWidget has no help properties at all. The search for a container with help has
        // to climb past it and reach the form.
        auto* Box = new QWidget(F.Form.get());
        Box->setGeometry(0, 50, 200, 100);
        TPlainControl* Unnamed = F.Place(Box, QRect(10, 10, 60, 30));
        Unnamed->setObjectName(QStringLiteral("unnamed"));
        // A keyword help type with no keyword names no help, whatever the context says.
        Unnamed->SetHelpType(htKeyword);
        Unnamed->SetHelpContext(5);
        F.Show();
        QStringList Log;
        // The handler is one for the whole program and SetHelpHandler returns the previous one. It
        // captures the local Log by reference, so it must not outlive this test; the guard below
        // puts the old one back on every way out.
        const THelpEvent Before = SetHelpHandler([&Log](const THelpRequest& R) {
            Log << QStringLiteral("%1 %2 '%3' %4").arg(R.Control->Name()).arg(int(R.HelpType)).arg(R.HelpKeyword).arg(R.HelpContext);
        });
        const auto Restore = qScopeGuard([&Before] { SetHelpHandler(Before); });

        Named->SetFocus();
        QTest::keyClick(F.Window(), Qt::Key_F1);
        Unnamed->SetFocus();
        QTest::keyClick(F.Window(), Qt::Key_F1);
        // The first entry carries keyword and context together, although its help type is the
        // keyword one. The second names the form as the control asked about, not the focused
        // control that started the search.
        QCOMPARE(Log, (QStringList{"named 0 'lights' 9", "form 1 '' 40"}));

        Log.clear();
        for (Qt::KeyboardModifier Modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
            QTest::keyClick(F.Window(), Qt::Key_F1, Modifier);
        // An auto-repeated key press, which the last argument marks, is built by hand and sent
        // straight to the control.
        QKeyEvent Repeated(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Unnamed, &Repeated);
        // Setting Key to 0 takes the key, so it must not go on to ask for help. The handler is
        // removed again afterwards so that it cannot account for the silence of the next case.
        Unnamed->OnKeyDown = [](TWinControl*, std::uint16_t& Key, TShiftState) { Key = 0; };
        QTest::keyClick(F.Window(), Qt::Key_F1);
        Unnamed->OnKeyDown = nullptr;
        // With the form's context at 0 no control on the way up names any help, so the handler is
        // not called at all.
        F.Form->SetHelpContext(0);
        QTest::keyClick(F.Window(), Qt::Key_F1);
        QCOMPARE(Log, QStringList());
        // Without a handler F1 does nothing at all.
        SetHelpHandler({});
        // The context is set again so that there is help to ask for; only the missing handler can
        // now explain the silence. RequestHelp reports this by returning false.
        F.Form->SetHelpContext(40);
        QTest::keyClick(F.Window(), Qt::Key_F1);
        QVERIFY(!RequestHelp(*Unnamed));
        QCOMPARE(Log, QStringList());
    }

    // ---- pop-up menu ----

    void contextMenuShowsPopupMenu()
    {
        FormFixture F;
        TPlainControl* Control = F.Place(F.Form.get(), QRect(20, 20, 60, 30));
        F.Show();
        auto* Menu = new TPopupMenu(F.Form.get());
        QStringList Clicked;
        // Adds an item to the given parent item, or to the menu itself when Parent is null. Every
        // item logs its caption when clicked, so a click on the wrong entry would show up by name.
        const auto Item = [&](TMenuItem* Parent, const char* Caption) {
            auto* I = new TMenuItem(F.Form.get());
            I->SetCaption(QString::fromLatin1(Caption));
            I->OnClick = [&Clicked](TMenuItem* Sender) { Clicked << Sender->Caption(); };
            if (Parent)
                Parent->Add(I);
            else
                Menu->Add(I);
            return I;
        };
        Item(nullptr, "First");
        Item(nullptr, "-");
        TMenuItem* Second = Item(nullptr, "Second");
        Second->SetChecked(true);
        Item(nullptr, "Hidden")->SetVisible(false);
        TMenuItem* More = Item(nullptr, "More");
        Item(More, "Deep");
        // The hidden item and the separator count here, while "Deep" belongs to "More". These are
        // the host's items, not the entries shown, of which there are four.
        QCOMPARE(Menu->Items().size(), qsizetype(5));
        Control->SetPopupMenu(Menu);

        QTest::mouseClick(F.Window(), Qt::RightButton, {}, F.At(Control, QPoint(5, 6)));
        QMenu* Shown = nullptr;
        // The menu may open on a later pass of the event loop, so it is waited for. The inner
        // parentheses mark the assignment as intended; it keeps the menu found for the checks
        // below.
        QTRY_VERIFY((Shown = VisibleMenu()));
        QCOMPARE(EntryTexts(*Shown), (QStringList{"First", "|", "Second", "More"}));
        // Index 2 is "Second": the separator has an action of its own. An item that is not checked
        // is not made checkable either.
        QVERIFY(Shown->actions()[2]->isChecked());
        QVERIFY(!Shown->actions()[0]->isCheckable());
        // The top left corner of the menu belongs at the point clicked, in screen coordinates.
        QCOMPARE(Shown->pos(), Control->mapToGlobal(QPoint(5, 6)));
        QCOMPARE(Menu->PopupComponent(), static_cast<QObject*>(Control));

        // The click goes to the menu's own widget, in its coordinates, since it is a window apart
        // from the form.
        QTest::mouseClick(Shown, Qt::LeftButton, {}, Shown->actionGeometry(Shown->actions()[2]).center());
        QCOMPARE(Clicked, QStringList{"Second"});
        // Choosing a checked item leaves Checked to the host.
        QVERIFY(Second->Checked());
        QTRY_VERIFY(!VisibleMenu());

        // The menu key pops the menu up for the focused control.
        Control->SetTabStop(true);
        Control->SetFocus();
        QTRY_VERIFY(Control->Focused());
        // Sent to the window with empty positions, as the keyboard has no point to offer. The
        // focus alone leads it to the control, which is why the focus is awaited first.
        QContextMenuEvent Key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(F.Window(), &Key);
        QTRY_VERIFY((Shown = VisibleMenu()));
        QTest::mouseClick(Shown, Qt::LeftButton, {}, Shown->actionGeometry(Shown->actions()[0]).center());
        // The log was not cleared, so it holds the choices of both rounds in order.
        QCOMPARE(Clicked, (QStringList{"Second", "First"}));
    }

    // Two reasons for no menu are tried in turn: a handler that reports the request as handled,
    // and a menu that has been deleted.
    void handledContextPopupShowsNoMenu()
    {
        FormFixture F;
        TPlainControl* Control = F.Place(F.Form.get(), QRect(20, 20, 60, 30));
        F.Show();
        auto* Menu = new TPopupMenu(F.Form.get());
        auto* Entry = new TMenuItem(Menu);
        Entry->SetCaption(QStringLiteral("Entry"));
        Menu->Add(Entry);
        Control->SetPopupMenu(Menu);
        int Popups = 0;
        Control->OnContextPopup = [&Popups](TWinControl*, TPoint, bool& Handled) {
            ++Popups;
            Handled = true;
        };
        QTest::mouseClick(F.Window(), Qt::RightButton, {}, F.At(Control, QPoint(5, 5)));
        QCOMPARE(Popups, 1);
        // Gives a menu that opens late the chance to appear, so that its absence means something.
        QCoreApplication::processEvents();
        QVERIFY(!VisibleMenu());

        // A deleted menu is simply gone.
        Control->OnContextPopup = nullptr;
        delete Menu;
        // The control has to forget the menu on its deletion. The handler was cleared before, so
        // the following right click really reaches the place where the old pointer would be used.
        QCOMPARE(Control->PopupMenu(), nullptr);
        QTest::mouseClick(F.Window(), Qt::RightButton, {}, F.At(Control, QPoint(5, 5)));
        QCoreApplication::processEvents();
        QVERIFY(!VisibleMenu());
    }

    // An item may be added neither to itself nor to one of its own descendants, as walking such a
    // tree would never end. Null is refused in the same way, with an exception.
    void menuItemsRefuseCycles()
    {
        TPopupMenu Menu;
        auto* Outer = new TMenuItem;
        auto* Inner = new TMenuItem;
        Menu.Add(Outer);
        Outer->Add(Inner);
        QCOMPARE(Inner->Parent(), Outer);
        QVERIFY_THROWS_EXCEPTION(Exception, Inner->Add(Outer));
        QVERIFY_THROWS_EXCEPTION(Exception, Outer->Add(Outer));
        QVERIFY_THROWS_EXCEPTION(Exception, Menu.Add(nullptr));
        // The refused calls have to leave the tree as it was: "Inner" is still the only child of
        // "Outer".
        QCOMPARE(Outer->Items(), QList<TMenuItem*>{Inner});
        // Moving an item takes it from where it was.
        Menu.Add(Inner);
        // The moved item goes to the end of its new list, and an item is never in two lists at
        // once.
        QCOMPARE(Menu.Items(), (QList<TMenuItem*>{Outer, Inner}));
        QCOMPARE(Outer->Count(), 0);
    }
};

// The moc include that follows is needed because the class with Q_OBJECT is declared in this
// source file and not in a header.
DUOFLIP_TEST_MAIN(TestControlFeatures)
#include "tst_controlfeatures.moc"
