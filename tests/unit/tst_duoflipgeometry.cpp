// The places of the rectangular switch's drawings, computed from the state: each row names a
// look and every rectangle the drawing paints for it.
#include "DuoflipGeometry.h"
#include "TestSupport.h"

using namespace Korvane_Duoflip;
using namespace Platform;

Q_DECLARE_METATYPE(Korvane_Duoflip::TDuoflipLook)
Q_DECLARE_METATYPE(Korvane_Duoflip::TDuoflipGeometry)

class TestDuoflipGeometry : public QObject {
    Q_OBJECT
private slots:
    void geometry_data()
    {
        QTest::addColumn<TDuoflipLook>("Look");
        QTest::addColumn<TDuoflipGeometry>("Expected");
        // The default 75 by 25 switch; its slider rectangle splits at 38.
        const TRect Client{0, 0, 75, 25};
        const TRect OffHalf{0, 0, 38, 25};
        const TRect OnHalf{38, 0, 75, 25};

        QTest::newRow("glass, off")
            << TDuoflipLook{.Client = Client, .SliderRect = OffHalf, .Glass = true, .Shadow = true}
            << TDuoflipGeometry{.Body = {1, 1, 74, 24}, .ShadowShown = true, .Shadow = {2, 2, 75, 25},
                                .GlassShown = true, .BodyGlass = {2, 2, 73, 23}, .KnobGlass = {5, 5, 33, 20},
                                .Caption = {32, 2, 73, 23}, .Knob = {4, 4, 34, 21}, .FocusMark = {5, 5, 33, 20}};
        QTest::newRow("glass, on")
            << TDuoflipLook{.Client = Client, .SliderRect = OnHalf, .Checked = true, .Glass = true, .Shadow = true}
            << TDuoflipGeometry{.Body = {1, 1, 74, 24}, .ShadowShown = true, .Shadow = {2, 2, 75, 25},
                                .GlassShown = true, .BodyGlass = {2, 2, 73, 23}, .KnobGlass = {43, 5, 70, 20},
                                .Caption = {2, 2, 43, 23}, .Knob = {42, 4, 71, 21}, .FocusMark = {43, 5, 70, 20}};
        // Without glass the caption is measured from the body, and the radius rounds.
        QTest::newRow("plain, radius 10, off")
            << TDuoflipLook{.Client = Client, .SliderRect = OffHalf, .Shadow = true, .Radius = 10}
            << TDuoflipGeometry{.Body = {1, 1, 74, 24}, .ShadowShown = true, .Shadow = {2, 2, 75, 25}, .Corner = 10,
                                .BodyGlass = {2, 2, 73, 23}, .KnobGlass = {5, 5, 33, 20},
                                .Caption = {31, 1, 74, 24}, .Knob = {4, 4, 34, 21}, .FocusMark = {5, 5, 33, 20}};
        QTest::newRow("plain, no shadow, on")
            << TDuoflipLook{.Client = Client, .SliderRect = OnHalf, .Checked = true}
            << TDuoflipGeometry{.Body = {1, 1, 74, 24}, .Shadow = {2, 2, 75, 25},
                                .BodyGlass = {2, 2, 73, 23}, .KnobGlass = {43, 5, 70, 20},
                                .Caption = {1, 1, 44, 24}, .Knob = {42, 4, 71, 21}, .FocusMark = {43, 5, 70, 20}};
        // The glass keeps the corners square even where it is not laid.
        QTest::newRow("glass, radius 12, disabled")
            << TDuoflipLook{.Client = Client, .SliderRect = OffHalf, .Enabled = false, .Glass = true, .Shadow = true,
                            .Radius = 12}
            << TDuoflipGeometry{.Body = {1, 1, 74, 24}, .Shadow = {2, 2, 75, 25},
                                .BodyGlass = {2, 2, 73, 23}, .KnobGlass = {5, 5, 33, 20},
                                .Caption = {31, 1, 74, 24}, .Knob = {4, 4, 34, 21}, .FocusMark = {5, 5, 33, 20}};
        // Narrower, the caption's inner edge comes out from under the knob.
        QTest::newRow("50 wide, glass, off")
            << TDuoflipLook{.Client = {0, 0, 50, 25}, .SliderRect = {0, 0, 25, 25}, .Glass = true, .Shadow = true}
            << TDuoflipGeometry{.Body = {1, 1, 49, 24}, .ShadowShown = true, .Shadow = {2, 2, 50, 25},
                                .GlassShown = true, .BodyGlass = {2, 2, 48, 23}, .KnobGlass = {5, 5, 20, 20},
                                .Caption = {22, 2, 48, 23}, .Knob = {4, 4, 21, 21}, .FocusMark = {5, 5, 20, 20}};
        // Too small for its insets: the rectangles turn inside out, and the drawing draws
        // nothing for them rather than being clamped to something visible.
        QTest::newRow("5 by 8, glass, off")
            << TDuoflipLook{.Client = {0, 0, 5, 8}, .SliderRect = {0, 0, 2, 8}, .Glass = true, .Shadow = true}
            << TDuoflipGeometry{.Body = {1, 1, 4, 7}, .ShadowShown = true, .Shadow = {2, 2, 5, 8},
                                .GlassShown = true, .BodyGlass = {2, 2, 3, 6}, .KnobGlass = {5, 5, -3, 3},
                                .Caption = {4, 2, 3, 6}, .Knob = {4, 4, -2, 4}, .FocusMark = {5, 5, -3, 3}};
        // The style's buttons: the body is the whole client area, the knob two pixels into its
        // half; shadow, glass and radius play no part.
        QTest::newRow("themed, off")
            << TDuoflipLook{.Client = Client, .SliderRect = OffHalf, .Themed = true, .Glass = true, .Shadow = true,
                            .Radius = 12}
            << TDuoflipGeometry{.Body = {0, 0, 75, 25}, .Caption = {30, 0, 75, 25}, .Knob = {2, 2, 36, 23}};
        QTest::newRow("themed, on")
            << TDuoflipLook{.Client = Client, .SliderRect = OnHalf, .Checked = true, .Themed = true}
            << TDuoflipGeometry{.Body = {0, 0, 75, 25}, .Caption = {0, 0, 45, 25}, .Knob = {40, 2, 73, 23}};
    }
    void geometry()
    {
        QFETCH(TDuoflipLook, Look);
        QFETCH(TDuoflipGeometry, Expected);
        const TDuoflipGeometry G = DuoflipGeometry(Look);
        QCOMPARE(G.Body, Expected.Body);
        QCOMPARE(G.ShadowShown, Expected.ShadowShown);
        QCOMPARE(G.Shadow, Expected.Shadow);
        QCOMPARE(G.Corner, Expected.Corner);
        QCOMPARE(G.GlassShown, Expected.GlassShown);
        QCOMPARE(G.BodyGlass, Expected.BodyGlass);
        QCOMPARE(G.KnobGlass, Expected.KnobGlass);
        QCOMPARE(G.Caption, Expected.Caption);
        QCOMPARE(G.Knob, Expected.Knob);
        QCOMPARE(G.FocusMark, Expected.FocusMark);
    }
};

DUOFLIP_TEST_MAIN(TestDuoflipGeometry)
#include "tst_duoflipgeometry.moc"
