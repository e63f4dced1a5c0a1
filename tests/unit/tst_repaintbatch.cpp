// Repaints gathered into one area per window: every control that asked is painted again
// (in a panel, in a native window, with a shadow beyond it), and a batch holds nothing longer
// than it lives.
#include "Forms.h"
#include "RepaintBatch.h"
#include "TestSupport.h"

#include <QEventLoop>
#include <QGraphicsDropShadowEffect>
#include <QPaintEvent>
#include <QSet>
#include <QTimer>

#include <memory>
#include <stdexcept>

using namespace Platform;

namespace {

// Which watched widgets got a paint event that covered their whole area, and what of the
// form was painted.
class PaintEvents : public QObject {
public:
    QSet<QObject*> WholeArea;
    QRegion OfForm;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::Paint)
            return false;
        const QRegion Painted = static_cast<QPaintEvent*>(Event)->region();
        auto* Widget = static_cast<QWidget*>(Watched);
        if (Widget->isWindow())
            OfForm += Painted;
        else if ((QRegion(Widget->rect()) - Painted).isEmpty())
            WholeArea.insert(Watched);
        return false;
    }
};

// A shown form with a control straight on it, one in a plain panel, one that casts a shadow
// (a graphics effect, drawn beyond the control) and one with a native window of its own;
// nothing left to paint.
struct Fixture {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>();
    TPlainControl* Plain = new TPlainControl(Form.get());
    QWidget* Panel = new QWidget(Form.get());
    TPlainControl* InPanel = new TPlainControl(Panel);
    TPlainControl* Shadowed = new TPlainControl(Form.get());
    TPlainControl* Native = new TPlainControl(Form.get());
    PaintEvents Painted;

    Fixture()
    {
        Form->SetClientWidth(320);
        Form->SetClientHeight(200);
        const auto Place = [](TPlainControl* C, QWidget* Parent, int Left, int Top, const char* Name) {
            C->SetParent(Parent);
            C->SetBounds(Left, Top, 40, 20);
            C->setObjectName(QString::fromLatin1(Name));
        };
        Panel->setGeometry(100, 20, 80, 60);
        Place(Plain, Form.get(), 10, 10, "on the form");
        Place(InPanel, Panel, 15, 20, "in a panel");
        // The rightmost and lowest, so that its shadow lies outside every control.
        Place(Shadowed, Form.get(), 250, 140, "casting a shadow");
        auto* Shadow = new QGraphicsDropShadowEffect(Shadowed);
        Shadow->setOffset(8, 8);
        Shadow->setBlurRadius(0);
        Shadowed->setGraphicsEffect(Shadow);
        Place(Native, Form.get(), 10, 120, "in a native window");
        Native->setAttribute(Qt::WA_NativeWindow);
        Form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        Form->repaint();
        QCoreApplication::processEvents();
        Form->installEventFilter(&Painted);
        for (QWidget* W : All())
            W->installEventFilter(&Painted);
    }
    std::vector<TPlainControl*> All() const { return {Plain, InPanel, Shadowed, Native}; }
    bool PaintedAgain(QObject* W) const { return Painted.WholeArea.contains(W); }
};

} // namespace

class TestRepaintBatch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The other controls stay in the window's surface beside the native one.
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    }

    void everyGatheredControlIsPaintedAgain()
    {
        Fixture F;
        {
            const TRepaintBatch Batch;
            for (TPlainControl* C : F.All())
                C->Invalidate();
        }
        for (TPlainControl* C : F.All())
            QTRY_VERIFY2(F.PaintedAgain(C), qPrintable(C->objectName()));
    }

    void aShadowIsPaintedAgainWhereItLiesBeyondItsControl()
    {
        Fixture F;
        {
            const TRepaintBatch Batch;
            F.Plain->Invalidate();
            F.Shadowed->Invalidate();
        }
        QTRY_VERIFY(F.PaintedAgain(F.Shadowed));
        QVERIFY((QRegion(250, 140, 48, 28) - F.Painted.OfForm).isEmpty());
    }

    void nestedBatchesHoldTheirRepaintsUntilTheOutermostEnds()
    {
        Fixture F;
        {
            const TRepaintBatch Outer;
            {
                const TRepaintBatch Inner;
                F.Plain->Invalidate();
                F.InPanel->Invalidate();
            }
            QTest::qWait(30);
            QVERIFY(!F.PaintedAgain(F.Plain) && !F.PaintedAgain(F.InPanel));
        }
        QTRY_VERIFY(F.PaintedAgain(F.Plain) && F.PaintedAgain(F.InPanel));
    }

    void aControlDeletedMeanwhileIsLeftOut()
    {
        Fixture F;
        {
            const TRepaintBatch Batch;
            F.Plain->Invalidate();
            F.InPanel->Invalidate();
            delete F.Plain;
        }
        QTRY_VERIFY(F.PaintedAgain(F.InPanel));
    }

    void aBatchLeftByAnErrorLeavesNoneOpen()
    {
        Fixture F;
        try {
            const TRepaintBatch Batch;
            F.Plain->Invalidate();
            throw std::runtime_error("handler failed");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(!TRepaintBatch::Gather(F.InPanel));
        QTRY_VERIFY(F.PaintedAgain(F.Plain));
    }

    void anEventLoopRunInsideABatchRepaintsAtOnce()
    {
        // A handler that shows a modal dialog runs a loop of its own: what it repaints must
        // show while the dialog is up, not once the batch ends.
        Fixture F;
        const TRepaintBatch Batch;
        QEventLoop Loop;
        QTimer::singleShot(0, &Loop, [&] {
            F.Plain->Invalidate();
            QTimer::singleShot(50, &Loop, &QEventLoop::quit);
        });
        Loop.exec();
        QVERIFY(F.PaintedAgain(F.Plain));
    }
};

DUOFLIP_TEST_MAIN(TestRepaintBatch)
#include "tst_repaintbatch.moc"
