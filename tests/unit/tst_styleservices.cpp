// Style services over the application's style: which push button each element names, that
// each state draws its own picture and only inside its rectangle, where the content goes, and
// the host's switch that turns styles off.
#include "StyleServices.h"
#include "TestSupport.h"

#include <QPainter>

#include <vector>

using namespace Platform;

namespace Platform {
// Failure messages name the details.
char* toString(const TThemedElementDetails& D)
{
    return QTest::toString(QStringLiteral("{element %1, part %2, state %3}").arg(D.Element).arg(D.Part).arg(D.State));
}
} // namespace Platform

Q_DECLARE_METATYPE(Platform::TRect)
Q_DECLARE_METATYPE(Platform::TThemedButton)

namespace {

const QColor Marker = TestSupport::ToQColor(TestSupport::Marker); // what lies under the element: pixels it must not touch

using SystemStylesOff = TestSupport::TSystemStylesOff;
using TestSupport::ToQRect;

// The element drawn over the marker colour on a 60 by 30 canvas.
QImage DrawnElement(const TThemedElementDetails& Details, const TRect& R, const TRect* ClipRect = nullptr)
{
    return TestSupport::DrawnOn(TestSupport::MarkerImage(60, 30), [&](TCanvas& Canvas) {
        StyleServices().DrawElement(Canvas.Handle(), Details, R, ClipRect);
    });
}

QImage Blank()
{
    return DrawnElement({}, {});
}

bool Contains(const TRect& Outer, const TRect& Inner)
{
    return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top && Inner.Right <= Outer.Right && Inner.Bottom <= Outer.Bottom;
}

// Whether every pixel outside Inside still shows the marker.
bool MarkerOutside(const QImage& Image, const QRect& Inside)
{
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (!Inside.contains(X, Y) && Image.pixelColor(X, Y) != Marker)
                return false;
    return true;
}

constexpr TThemedButton PushButtons[] = {tbPushButtonNormal, tbPushButtonHot, tbPushButtonPressed,
                                         tbPushButtonDisabled, tbPushButtonDefaulted};

} // namespace

class TestStyleServices : public QObject {
    Q_OBJECT
private slots:
    void elementDetails_data()
    {
        QTest::addColumn<TThemedButton>("Button");
        QTest::addColumn<int>("State"); // 0: no push button
        QTest::newRow("normal") << tbPushButtonNormal << 1;
        QTest::newRow("hot") << tbPushButtonHot << 2;
        QTest::newRow("pressed") << tbPushButtonPressed << 3;
        QTest::newRow("disabled") << tbPushButtonDisabled << 4;
        QTest::newRow("defaulted") << tbPushButtonDefaulted << 5;
        QTest::newRow("don't care") << tbButtonDontCare << 0;
        QTest::newRow("root") << tbButtonRoot << 0;
        QTest::newRow("past the push buttons") << static_cast<TThemedButton>(7) << 0;
        QTest::newRow("negative") << static_cast<TThemedButton>(-1) << 0;
    }
    void elementDetails()
    {
        QFETCH(TThemedButton, Button);
        QFETCH(int, State);
        const TThemedElementDetails Details = StyleServices().GetElementDetails(Button);
        if (State != 0) {
            QCOMPARE(Details, (TThemedElementDetails{1, 1, State}));
        } else {
            // Not a push button, so there is nothing to draw for it.
            QVERIFY(Details.Part != 1);
            QCOMPARE(DrawnElement(Details, {5, 5, 55, 25}), Blank());
        }
    }

    // Each state has a picture of its own, all of it inside the element's rectangle.
    void statesDrawTheirOwnPictures()
    {
        const TRect R{5, 5, 55, 25};
        std::vector<QImage> Pictures;
        for (const TThemedButton Button : PushButtons) {
            const QImage Picture = DrawnElement(StyleServices().GetElementDetails(Button), R);
            QVERIFY(Picture != Blank());
            QVERIFY(MarkerOutside(Picture, ToQRect(R)));
            Pictures.push_back(Picture);
        }
        for (std::size_t I = 0; I < Pictures.size(); ++I)
            for (std::size_t J = I + 1; J < Pictures.size(); ++J)
                QVERIFY2(Pictures[I] != Pictures[J], qPrintable(QStringLiteral("states %1 and %2 look alike").arg(I + 1).arg(J + 1)));
    }

    void emptyRectangleDrawsNothing_data()
    {
        QTest::addColumn<TRect>("R");
        QTest::newRow("no width") << TRect{10, 5, 10, 25};
        QTest::newRow("no height") << TRect{5, 10, 55, 10};
        QTest::newRow("turned inside out") << TRect{55, 25, 5, 5};
    }
    void emptyRectangleDrawsNothing()
    {
        QFETCH(TRect, R);
        for (const TThemedButton Button : PushButtons)
            QCOMPARE(DrawnElement(StyleServices().GetElementDetails(Button), R), Blank());
    }

    void clipRectLimitsTheDrawing()
    {
        const TThemedElementDetails Details = StyleServices().GetElementDetails(tbPushButtonNormal);
        const TRect R{5, 5, 55, 25};
        const TRect Clip{0, 0, 30, 30};
        const QImage Whole = DrawnElement(Details, R);
        const QImage Clipped = DrawnElement(Details, R, &Clip);
        QVERIFY(MarkerOutside(Clipped, ToQRect(Clip)));
        QCOMPARE(Clipped.copy(ToQRect(Clip)), Whole.copy(ToQRect(Clip)));
    }

    // The content lies inside the element wherever the element stands.
    void contentRect_data()
    {
        QTest::addColumn<TRect>("Bounds");
        QTest::newRow("a whole switch") << TRect{0, 0, 75, 25};
        QTest::newRow("knob on the left") << TRect{2, 2, 36, 23};
        QTest::newRow("knob on the right") << TRect{40, 2, 73, 23};
    }
    void contentRect()
    {
        QFETCH(TRect, Bounds);
        TRect AtOrigin = Bounds;
        OffsetRect(AtOrigin, -Bounds.Left, -Bounds.Top);
        for (const TThemedButton Button : PushButtons) {
            const TThemedElementDetails Details = StyleServices().GetElementDetails(Button);
            const TRect Content = StyleServices().ContentRect(nullptr, Details, Bounds);
            QVERIFY(Content.Width() > 0 && Content.Height() > 0);
            QVERIFY(Contains(Bounds, Content));
            // A push button's frame is as wide on the right as on the left and at the bottom
            // as at the top, so an edge taken one pixel off shows.
            QCOMPARE(Bounds.Right - Content.Right, Content.Left - Bounds.Left);
            QCOMPARE(Bounds.Bottom - Content.Bottom, Content.Top - Bounds.Top);
            // The same element at the origin keeps its content in the same place within it.
            TRect Moved = StyleServices().ContentRect(nullptr, Details, AtOrigin);
            OffsetRect(Moved, Bounds.Left, Bounds.Top);
            QVERIFY(Moved == Content);
        }
    }

    void hostTurnsStylesOff()
    {
        QVERIFY(StyleServices().Available());
        QVERIFY(StyleServices().Enabled());
        {
            SystemStylesOff Off;
            QVERIFY(!TStyleManager::SystemStylesEnabled());
            QVERIFY(!StyleServices().Enabled());
            // The style is still there; it is only not to be used.
            QVERIFY(StyleServices().Available());
        }
        QVERIFY(TStyleManager::SystemStylesEnabled());
        QVERIFY(StyleServices().Enabled());
    }
};

DUOFLIP_TEST_MAIN(TestStyleServices)
#include "tst_styleservices.moc"
