// The demo's window as the program builds it: its stored layout, keyboard order and icon.
#include "Main.h"
#include "SwitchProbe.h"
#include "TestSupport.h"

#include <QIcon>

using namespace Korvane_Duoflip;
using namespace Platform;
using Main::TForm2;
using Platform::TFieldInfo;
using TestSupport::SwitchesIn;

class TestDemoForm : public QObject {
    Q_OBJECT
private slots:
    void tabPassesOverDisabledSwitchesInStreamOrder()
    {
        TForm2 Form;
        Form.Show();
        Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form));
        TCustomDuoflipPrivate::Of(*Form.Duoflip1).SetFocus();
        QTRY_VERIFY(Form.Duoflip1->hasFocus());

        QStringList Expected;
        for (const TFieldInfo& Field : TForm2::Fields())
            if (TCustomDuoflipPrivate::Of(*Form.findChild<TCustomDuoflip*>(Field.Name)).Enabled())
                Expected << Field.Name;
        QCOMPARE(Expected.size(), 22);

        QStringList Visited{QApplication::focusWidget()->objectName()};
        for (int I = 1; I < Expected.size(); ++I) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(Visited, Expected);
        // And round again to the first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form.Duoflip1);
    }

    void firstSwitchHasTheFocusOnStart()
    {
        TForm2 Form;
        Form.Show();
        Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form));
        QTRY_COMPARE(QApplication::focusWidget(), Form.Duoflip1);
        QTest::keyClick(Form.Duoflip1, Qt::Key_Space);
        QVERIFY(Form.Duoflip1->isChecked());
    }

    void fontSizesFollowTheHeights()
    {
        // At 96 pixels per inch every stored font height is what the size rule gives, so
        // showing the window changes no size.
        TForm2 Form;
        QHash<QString, int> Stored;
        for (auto* S : SwitchesIn(Form))
            Stored[S->Name()] = S->Font().Height();
        Form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        for (auto* S : SwitchesIn(Form)) {
            QCOMPARE(S->Font().Size(), S->Height() / 3 + 1);
            QCOMPARE(S->Font().Height(), Stored[S->Name()]);
        }
    }

    // However it is asked to grow, by the host or by the window system, the window stops at
    // an 8K screen's size; at 32767 x 32767 its back buffer alone would take 4 GB.
    void windowGrowsNoLargerThanTheLargestScreens()
    {
        TForm2 Form;
        Form.SetBounds(0, 0, 32767, 32767);
        QCOMPARE(Form.size(), QSize(7680, 4320));
        Form.resize(32767, 100);
        QCOMPARE(Form.size(), QSize(7680, 100));
        // Its own size is unchanged by the limit.
        TForm2 Fresh;
        QCOMPARE(Fresh.size(), QSize(586, 392));
    }

    void everySwitchLiesInsideTheClientArea()
    {
        TForm2 Form;
        for (auto* S : SwitchesIn(Form))
            QVERIFY2(Form.rect().contains(S->Widget().geometry()), qPrintable(S->Name()));
    }
};

DUOFLIP_TEST_MAIN(TestDemoForm)
#include "tst_demoform.moc"
