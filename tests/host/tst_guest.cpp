// The switches as guests in a host's application: once a program has made a switch, its own
// widgets live and die as they would without it. The host destroys focused widgets with
// their panels, closes windows in any order, runs a file dialog and its own event filters.
// Built against the installed package, like tst_host; under the sanitizers a touch of a
// widget being destroyed fails the suite.
//
// With --hold-key the program shows a window whose line edit has the focus beside a switch
// and prints each key press the edit gets ("press 0", or "press 1" for a repeat), for the
// end-to-end test on a real X server.
#include <Duoflip/Duoflip.h>
#include <Duoflip/RoundDuoflip.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

using Korvane_Duoflip::TCustomDuoflip;
using Korvane_Duoflip::TDuoflip;
using Korvane_Duoflip::TRoundDuoflip;

namespace {

// A shown, active window holding a panel with a line edit and a switch, and a switch of its
// own beside the panel.
struct TPanelWindow {
    QPointer<QWidget> Window = new QWidget;
    QPointer<QWidget> Panel = new QWidget(Window);
    QLineEdit* Edit = new QLineEdit(Panel);
    QPointer<TDuoflip> PanelSwitch = new TDuoflip(Panel);
    QPointer<TRoundDuoflip> Outside = new TRoundDuoflip(Window);

    TPanelWindow()
    {
        auto* Inside = new QVBoxLayout(Panel);
        Inside->addWidget(Edit);
        Inside->addWidget(PanelSwitch);
        auto* Rows = new QVBoxLayout(Window);
        Rows->addWidget(Panel);
        Rows->addWidget(Outside);
    }
    ~TPanelWindow() { delete Window; }
    TPanelWindow(const TPanelWindow&) = delete;
    TPanelWindow& operator=(const TPanelWindow&) = delete;

    bool Show()
    {
        Window->show();
        Window->activateWindow();
        return QTest::qWaitForWindowActive(Window);
    }
    // Gives Widget the focus and waits for it to arrive.
    static bool Focus(QWidget* Widget)
    {
        Widget->setFocus();
        return QTest::qWaitFor([Widget] { return Widget->hasFocus(); });
    }
    // Whether Switch, given the focus, flips at the space bar: the window works on.
    bool SpaceFlips(TCustomDuoflip* Switch) const
    {
        if (!Focus(Switch))
            return false;
        QTest::keyClick(Window->windowHandle(), Qt::Key_Space);
        return Switch->isChecked();
    }
};

enum class TDeletion { Delete, DeleteLater };
enum class TFocused { Edit, Switch };

void DeleteWidget(QWidget* Widget, TDeletion How)
{
    if (How == TDeletion::Delete) {
        delete Widget;
    } else {
        Widget->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Swallows every mouse press of the application, as a host's own filter may.
class TPressSwallower : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        return Event->type() == QEvent::MouseButtonPress;
    }
};

// The program the end-to-end test drives.
int ShowWithFocusedEdit(int argc, char** argv)
{
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Duoflip guest"));
    auto* Edit = new QLineEdit(&Window);
    auto* Rows = new QVBoxLayout(&Window);
    Rows->addWidget(Edit);
    Rows->addWidget(new TDuoflip(&Window));
    struct TPrinter : QObject {
        bool eventFilter(QObject*, QEvent* Event) override
        {
            if (Event->type() == QEvent::KeyPress) {
                std::printf("press %d\n", static_cast<QKeyEvent*>(Event)->isAutoRepeat() ? 1 : 0);
                std::fflush(stdout);
            }
            return false;
        }
    } Printer;
    Edit->installEventFilter(&Printer);
    Window.show();
    Edit->setFocus();
    return App.exec();
}

} // namespace

Q_DECLARE_METATYPE(TDeletion)
Q_DECLARE_METATYPE(TFocused)

class GuestTest : public QObject {
    Q_OBJECT

private slots:
    void focusedWidgetDeletedWithItsPanel_data()
    {
        QTest::addColumn<TDeletion>("How");
        QTest::addColumn<TFocused>("Focused");
        QTest::addColumn<bool>("Beside");
        for (const bool Beside : {true, false}) {
            const char* Where = Beside ? "a switch beside the panel" : "none beside it";
            QTest::addRow("delete, edit focused, %s", Where) << TDeletion::Delete << TFocused::Edit << Beside;
            QTest::addRow("deleteLater, edit focused, %s", Where) << TDeletion::DeleteLater << TFocused::Edit << Beside;
            QTest::addRow("delete, switch focused, %s", Where) << TDeletion::Delete << TFocused::Switch << Beside;
            QTest::addRow("deleteLater, switch focused, %s", Where)
                << TDeletion::DeleteLater << TFocused::Switch << Beside;
        }
    }

    // A switch somewhere in the program (here one never shown) must not turn the death of
    // a focused widget with its parent into a crash.
    void focusedWidgetDeletedWithItsPanel()
    {
        QFETCH(TDeletion, How);
        QFETCH(TFocused, Focused);
        QFETCH(bool, Beside);
        const TDuoflip Lone;
        TPanelWindow Host;
        if (!Beside)
            delete Host.Outside;
        QVERIFY(Host.Show());
        QWidget* Target = Focused == TFocused::Edit ? static_cast<QWidget*>(Host.Edit) : Host.PanelSwitch.data();
        QVERIFY(Host.Focus(Target));
        DeleteWidget(Host.Panel, How);
        QVERIFY(!Host.Panel && !Host.PanelSwitch);
        QVERIFY(Host.Window);
        // The window and the switch left in it work on.
        if (Host.Outside)
            QVERIFY(Host.SpaceFlips(Host.Outside));
    }

    // The host gives the focus to a switch the moment the focused widget dies with its
    // panel: the switch's window is told while the panel is half-way through deleting its
    // children.
    void hostFocusesASwitchWhileAPanelDies()
    {
        TPanelWindow Host;
        QVERIFY(Host.Show());
        QVERIFY(Host.Focus(Host.Edit));
        const QPointer<TRoundDuoflip> Outside = Host.Outside;
        const QMetaObject::Connection Moved = QObject::connect(qApp, &QApplication::focusChanged, [Outside](QWidget*, QWidget* Now) {
            if (!Now && Outside)
                Outside->setFocus();
        });
        delete Host.Panel;
        QObject::disconnect(Moved);
        QVERIFY(!Host.Panel);
        QTRY_VERIFY(Host.Outside->hasFocus());
        QVERIFY(Host.SpaceFlips(Host.Outside));
    }

    void windowsClosedInAnyOrder_data()
    {
        QTest::addColumn<bool>("FirstClosesFirst");
        QTest::addColumn<TFocused>("Focused");
        QTest::newRow("first, then second; a switch focused") << true << TFocused::Switch;
        QTest::newRow("second, then first; a switch focused") << false << TFocused::Switch;
        QTest::newRow("first, then second; an edit focused") << true << TFocused::Edit;
        QTest::newRow("second, then first; an edit focused") << false << TFocused::Edit;
    }

    void windowsClosedInAnyOrder()
    {
        QFETCH(bool, FirstClosesFirst);
        QFETCH(TFocused, Focused);
        TPanelWindow First, Second;
        for (TPanelWindow* Host : {&First, &Second}) {
            Host->Window->setAttribute(Qt::WA_DeleteOnClose);
            QVERIFY(Host->Show());
            QWidget* Target = Focused == TFocused::Edit ? static_cast<QWidget*>(Host->Edit) : Host->PanelSwitch.data();
            QVERIFY(Host->Focus(Target));
        }
        TPanelWindow& A = FirstClosesFirst ? First : Second;
        TPanelWindow& B = FirstClosesFirst ? Second : First;
        QVERIFY(A.Window->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!A.Window);
        QVERIFY(B.Window->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!B.Window);
    }

    // A file dialog of Qt's own, not the platform's: a path typed into its name field and
    // Return close it with that path.
    void fileDialogClosesWithReturn()
    {
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        const QString Path = QDir(Folder.path()).filePath(QStringLiteral("form.ui"));
        QFile File(Path);
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.close();
        TPanelWindow Host;
        QVERIFY(Host.Show());
        Host.PanelSwitch->setFocus();
        bool Typed = false;
        QTimer::singleShot(0, [&] {
            auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!Dialog)
                return;
            // A dialog left open fails the test rather than hang it.
            QTimer::singleShot(10000, Dialog, &QDialog::reject);
            QVERIFY(QTest::qWaitForWindowActive(Dialog));
            auto* Name = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(Name);
            QTRY_VERIFY(Name->hasFocus());
            for (const char Letter : Path.toLatin1())
                QTest::keyClick(Dialog->windowHandle(), Letter);
            QTest::keyClick(Dialog->windowHandle(), Qt::Key_Return);
            Typed = true;
        });
        const QString Chosen = QFileDialog::getOpenFileName(Host.Window, QStringLiteral("Open"), Folder.path(),
                                                            QString(), nullptr, QFileDialog::DontUseNativeDialog);
        QVERIFY(Typed);
        QCOMPARE(Chosen, Path);
        // The window works on: its switch takes the focus and the space bar.
        Host.Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Host.Window));
        QVERIFY(Host.SpaceFlips(Host.PanelSwitch));
    }

    // A host's application filter that takes a press away from a switch leaves the switch's
    // focus policy as the host set it, and the focus where it was.
    void hostFilterSwallowsAPress()
    {
        TPressSwallower Swallower;
        qApp->installEventFilter(&Swallower);
        TPanelWindow Host;
        QVERIFY(Host.Show());
        QVERIFY(Host.Focus(Host.Edit));
        const QPoint Knob = Host.PanelSwitch->mapTo(Host.Window, QPoint(5, Host.PanelSwitch->height() / 2));
        QTest::mouseClick(Host.Window->windowHandle(), Qt::LeftButton, Qt::NoModifier, Knob);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(Host.PanelSwitch->focusPolicy(), Qt::StrongFocus);
        QVERIFY(Host.Edit->hasFocus());
        QVERIFY(!Host.PanelSwitch->isChecked());
        qApp->removeEventFilter(&Swallower);
        // With the host's filter gone the same click flips the switch and focuses it.
        QTest::mouseClick(Host.Window->windowHandle(), Qt::LeftButton, Qt::NoModifier, Knob);
        QVERIFY(Host.PanelSwitch->isChecked());
        QTRY_VERIFY(Host.PanelSwitch->hasFocus());
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--hold-key")
        return ShowWithFocusedEdit(argc, argv);
    QApplication App(argc, argv);
    GuestTest Suite;
    return QTest::qExec(&Suite, argc, argv);
}

#include "tst_guest.moc"
