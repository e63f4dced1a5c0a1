// The application object, forms, and the one place where errors raised while handling a
// message are caught and shown.
#include "Forms.h"
#include "SysUtils.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>

using namespace Platform;

namespace {

// Raises an error from its first paint only.
class FailingControl : public TPlainControl {
public:
    using TPlainControl::TPlainControl;
    int Paints = 0;

protected:
    void Paint() override
    {
        // Counted before the throw, so the failed paint is included and the second call finds 2
        // and returns normally.
        if (++Paints == 1)
            throw Exception(QStringLiteral("Paint failed"));
    }
};

QMessageBox* WaitForMessageBox(int Timeout = 5000)
{
    // Shared with the lambda by reference: the last poll leaves here either the visible box or
    // null.
    QMessageBox* Box = nullptr;
    // Box says whether one came, so the wait's own answer adds nothing.
    (void)QTest::qWaitFor([&] {
        // qWaitFor handles events between polls, so paints and the boxes they cause can happen
        // during the wait.
        for (QWidget* W : QApplication::topLevelWidgets())
            if ((Box = qobject_cast<QMessageBox*>(W)) && Box->isVisible())
                return true;
        // The loop may have left a hidden message box in Box, or null from a failed cast; clearing
        // it keeps a hidden one from being returned at the timeout.
        Box = nullptr;
        return false;
    }, Timeout);
    return Box;
}

} // namespace

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void titleFromProgramPath_data()
    {
        QTest::addColumn<QString>("Path");
        QTest::addColumn<QString>("Title");
        QTest::newRow("plain") << "/usr/bin/duoflip-demo" << "duoflip-demo";
        QTest::newRow("extension") << "/opt/x/Project1.exe" << "Project1";
        QTest::newRow("lowers the rest") << "C:/apps/MyDEMO.Exe" << "Mydemo";
        // The cut is at the first dot: a cut at the last one would leave "Duoflip.demo".
        QTest::newRow("first dot") << "/x/DUOFLIP.demo.bin" << "Duoflip";
        QTest::newRow("first letter kept") << "/x/zeta" << "zeta";
    }
    void titleFromProgramPath()
    {
        QFETCH(QString, Path);
        QFETCH(QString, Title);
        QCOMPARE(TitleFromProgramPath(Path), Title);
    }

    void messageFullStop_data()
    {
        QTest::addColumn<QString>("Message");
        QTest::addColumn<QString>("Shown");
        QTest::newRow("letter") << "Boom" << "Boom.";
        QTest::newRow("already") << "Done." << "Done.";
        // The rows fit a comparison of the last character's code with that of the full stop, 0x2E:
        // "?" is 0x3F, above it, and gets a stop; ")" at 0x29 and the space at 0x20 lie below and
        // get none.
        QTest::newRow("question mark comes after") << "Why?" << "Why?.";
        QTest::newRow("bracket comes before") << "Assertion failure (Korvane_Duoflip, line 254)"
                                              << "Assertion failure (Korvane_Duoflip, line 254)";
        QTest::newRow("space comes before") << "x " << "x ";
        QTest::newRow("empty") << "" << "";
    }
    void messageFullStop()
    {
        QFETCH(QString, Message);
        QFETCH(QString, Shown);
        QCOMPARE(ExceptionMessageText(Message), Shown);
    }

    void assertionMessage()
    {
        try {
            Assert(false, "Korvane_Duoflip", 254);
            QFAIL("no error raised");
        } catch (const EAssertionFailed& E) {
            QCOMPARE(E.Message(), QStringLiteral("Assertion failure (Korvane_Duoflip, line 254)"));
        }
        // A true condition must raise nothing; an exception here would leave the slot and fail the
        // test.
        Assert(true, "Korvane_Duoflip", 254);
    }

    void errorInPaintIsShownAndLoopGoesOn()
    {
        TForm Form;
        Form.SetClientWidth(200);
        Form.SetClientHeight(100);
        auto* Control = new FailingControl(&Form);
        Control->SetParent(&Form);
        Control->SetBounds(0, 0, 50, 50);
        Form.Show();
        QMessageBox* Box = WaitForMessageBox();
        // QVERIFY returns from the slot on failure, so the lines below never use a null Box.
        QVERIFY(Box);
        QCOMPARE(Box->icon(), QMessageBox::Critical);
        QCOMPARE(Box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(Box->text(), QStringLiteral("Paint failed."));
        // Computed from the running program's path, so the check holds whatever the test
        // executable is called.
        QCOMPARE(Box->windowTitle(), TitleFromProgramPath(QCoreApplication::applicationFilePath()));
        Box->button(QMessageBox::Ok)->click();
        // The control lives on and paints again.
        Control->Invalidate();
        // At least 2, not exactly 2, because the window system may ask for further repaints.
        QTRY_VERIFY(Control->Paints >= 2);
        // Only the first paint throws, so a second box would mean an error was reported twice. A
        // passing run waits out the full 300 ms.
        QVERIFY(!WaitForMessageBox(300));
    }

    void formProperties()
    {
        TForm Form;
        Form.SetCaption(QStringLiteral("Form2"));
        Form.SetClientHeight(392);
        Form.SetClientWidth(586);
        Form.SetPosition(poScreenCenter);
        // Setting the position and size must not show the form by itself.
        QVERIFY(!Form.isVisible());
        Form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        QCOMPARE(Form.windowTitle(), QStringLiteral("Form2"));
        QCOMPARE(Form.size(), QSize(586, 392));
        const QRect Screen = Form.screen()->availableGeometry();
        // One pixel of slack covers rounding: QRect::center() takes whole pixels, so a width of
        // 586 has its centre at offset 292, not 292.5. The frame is measured, not the client area.
        QVERIFY(qAbs(Form.frameGeometry().center().x() - Screen.center().x()) <= 1);
        QVERIFY(qAbs(Form.frameGeometry().center().y() - Screen.center().y()) <= 1);
    }

    void formPaintsItsColour()
    {
        TForm Form;
        Form.SetClientWidth(40);
        Form.SetClientHeight(30);
        Form.SetColor(clWhite);
        QImage Image(40, 30, QImage::Format_RGB32);
        // Black first, so that white pixels can only come from the form's own painting.
        Image.fill(Qt::black);
        Form.render(&Image);
        QCOMPARE(TestSupport::PixelColor(Image, 0, 0), clWhite);
        // The last pixel of a 40 by 30 image; with (0, 0) it shows the colour reaching opposite
        // corners.
        QCOMPARE(TestSupport::PixelColor(Image, 39, 29), clWhite);
    }
};

DUOFLIP_TEST_MAIN(TestApplication)
#include "tst_application.moc"
