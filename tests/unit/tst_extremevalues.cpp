// Host code may hand the framework any int. Values beyond what the platform holds are held
// at its edge, the same edge a stored form has, and read back as kept; nothing overflows
// (the sanitizer build fails the suite on any undefined behaviour).
#include "TestSupport.h"

#include "Controls.h"
#include "Forms.h"

#include <climits>
#include <functional>

using namespace Platform;

using TFontWrite = std::function<void(TFont&)>;
Q_DECLARE_METATYPE(TFontWrite)

class ExtremeValuesTest : public QObject {
    Q_OBJECT

private slots:
    void boundsAreHeldAtTheEdge_data()
    {
        // Left, top, width and height as given: a QRect of them would itself overflow.
        QTest::addColumn<QList<int>>("Asked");
        QTest::addColumn<QRect>("Kept");
        QTest::newRow("height INT_MAX") << QList<int>{5, 5, 75, INT_MAX} << QRect(5, 5, 75, 32767);
        QTest::newRow("origin INT_MIN") << QList<int>{INT_MIN, INT_MIN, 0, 0} << QRect(-1048576, -1048576, 0, 0);
        QTest::newRow("everything INT_MAX") << QList<int>{INT_MAX, INT_MAX, INT_MAX, INT_MAX} << QRect(1048576, 1048576, 32767, 32767);
        QTest::newRow("negative size") << QList<int>{1, 2, INT_MIN, -1} << QRect(1, 2, 0, 0);
        QTest::newRow("ordinary") << QList<int>{-20, 30, 400, 500} << QRect(-20, 30, 400, 500);
    }
    void boundsAreHeldAtTheEdge()
    {
        QFETCH(QList<int>, Asked);
        QFETCH(QRect, Kept);
        TForm Form;
        auto* Control = new TPlainControl(&Form);
        Control->SetParent(&Form);
        Control->SetBounds(Asked[0], Asked[1], Asked[2], Asked[3]);
        QCOMPARE(QRect(Control->Left(), Control->Top(), Control->Width(), Control->Height()), Kept);
        Control->SetWidth(Asked[2]);
        QCOMPARE(Control->Width(), Kept.width());
    }

    void fontSizesAreHeldAtTheEdge_data()
    {
        QTest::addColumn<TFontWrite>("Write");
        QTest::addColumn<int>("Height");
        QTest::addColumn<int>("Size");
        QTest::newRow("height INT_MIN") << TFontWrite([](TFont& F) { F.SetHeight(INT_MIN); }) << -4096 << 3072;
        QTest::newRow("height INT_MAX") << TFontWrite([](TFont& F) { F.SetHeight(INT_MAX); }) << 4096 << -3072;
        QTest::newRow("size 1610612736") << TFontWrite([](TFont& F) { F.SetSize(1610612736); }) << -4096 << 3072;
        QTest::newRow("size INT_MIN") << TFontWrite([](TFont& F) { F.SetSize(INT_MIN); }) << 4096 << -3072;
        QTest::newRow("size INT_MAX") << TFontWrite([](TFont& F) { F.SetSize(INT_MAX); }) << -4096 << 3072;
        QTest::newRow("ordinary size") << TFontWrite([](TFont& F) { F.SetSize(12); }) << -16 << 12;
    }
    void fontSizesAreHeldAtTheEdge()
    {
        QFETCH(TFontWrite, Write);
        QFETCH(int, Height);
        QFETCH(int, Size);
        TFont Font;
        Write(Font);
        QCOMPARE(Font.Height(), Height);
        QCOMPARE(Font.Size(), Size);
        QCOMPARE(Font.ToQFont().pixelSize(), std::abs(Height));
    }
};

DUOFLIP_TEST_MAIN(ExtremeValuesTest)
#include "tst_extremevalues.moc"
