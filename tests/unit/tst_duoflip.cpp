// The rectangular switch: construction, the setters of its five look properties and the
// classic drawing, checked pixel by pixel on the default 75 by 25 switch.
#include "Colors.h"
#include "DuoflipPrivate.h"
#include "Forms.h"
#include "Glass.h"
#include "GraphUtil.h"
#include "SwitchProbe.h"
#include "TestSupport.h"

#include <QPainter>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>

Q_DECLARE_METATYPE(Platform::TRect)

using namespace Korvane_Duoflip;
using namespace Platform;
using TestSupport::PixelColor;

namespace {

using TestSupport::Marker;
using TestSupport::MarkerImage;
using TestSupport::Render;
using TestSupport::ToQRect;

const QString FullBlocks(24, QChar(0x2588)); // a caption wider than any caption rectangle

using ProbeDuoflip = TestSupport::TProbe<TDuoflipPrivate>;

// A default 75 by 25 switch, not shown, with the given glass and state.
TestSupport::TScopedSwitch<ProbeDuoflip> MakeSwitch(bool Glass, bool Checked)
{
    TestSupport::TScopedSwitch<ProbeDuoflip> Switch;
    Switch->SetGlassEffect(Glass);
    Switch->SetChecked(Checked);
    return Switch;
}

// The glass gradient alone, drawn where the switch should have drawn it.
QImage ReferenceGlass(const TRect& R, TColor Glass, TColor Base, int Band)
{
    return TestSupport::DrawnOn(MarkerImage(75, 25), [&](TCanvas& Canvas) { PaintGlass(Canvas, R, Glass, Base, Band); });
}

// A shown, active form holding the switch beside another focusable control.
using ShownSwitch = TestSupport::TShownSwitch<ProbeDuoflip>;

using Write = std::function<void(TDuoflipPrivate&)>;

} // namespace

class TestDuoflip : public QObject {
    Q_OBJECT
private slots:
    void constructionDefaults()
    {
        const TestSupport::TScopedSwitch<TDuoflipPrivate> ScopedS;
        TDuoflipPrivate& S = *ScopedS;
        QVERIFY(!S.UseThemes());
        QVERIFY(S.GlassEffect());
        QVERIFY(S.Shadow());
        QCOMPARE(S.Radius(), std::uint8_t(0));
        QCOMPARE(S.GlassColor(), TColor(0xFFFFFF));
        QCOMPARE(S.Text(), QStringLiteral("OFF"));
        QCOMPARE(S.Width(), 75);
        QCOMPARE(S.Height(), 25);
    }

    void lookWrites_data()
    {
        QTest::addColumn<Write>("Same");
        QTest::addColumn<Write>("Changed");
        QTest::addColumn<std::function<bool(const TDuoflipPrivate&)>>("Took");
        using Read = std::function<bool(const TDuoflipPrivate&)>;
        QTest::newRow("UseThemes") << Write([](TDuoflipPrivate& S) { S.SetUseThemes(false); })
                                   << Write([](TDuoflipPrivate& S) { S.SetUseThemes(true); })
                                   << Read([](const TDuoflipPrivate& S) { return S.UseThemes(); });
        QTest::newRow("GlassEffect") << Write([](TDuoflipPrivate& S) { S.SetGlassEffect(true); })
                                     << Write([](TDuoflipPrivate& S) { S.SetGlassEffect(false); })
                                     << Read([](const TDuoflipPrivate& S) { return !S.GlassEffect(); });
        QTest::newRow("Shadow") << Write([](TDuoflipPrivate& S) { S.SetShadow(true); })
                                << Write([](TDuoflipPrivate& S) { S.SetShadow(false); })
                                << Read([](const TDuoflipPrivate& S) { return !S.Shadow(); });
        QTest::newRow("Radius") << Write([](TDuoflipPrivate& S) { S.SetRadius(0); })
                                << Write([](TDuoflipPrivate& S) { S.SetRadius(255); })
                                << Read([](const TDuoflipPrivate& S) { return S.Radius() == 255; });
        QTest::newRow("GlassColor") << Write([](TDuoflipPrivate& S) { S.SetGlassColor(0xFFFFFF); })
                                    << Write([](TDuoflipPrivate& S) { S.SetGlassColor(clBtnFace); })
                                    << Read([](const TDuoflipPrivate& S) { return S.GlassColor() == clBtnFace; });
    }
    void lookWrites()
    {
        QFETCH(Write, Same);
        QFETCH(Write, Changed);
        QFETCH(std::function<bool(const TDuoflipPrivate&)>, Took);
        // Never shown and never written before, so only a write computes the slider rectangle.
        const TestSupport::TScopedSwitch<ProbeDuoflip> ScopedS;
        ProbeDuoflip& S = *ScopedS;
        Same(S);
        QCOMPARE(S.Invalidations, 0);
        QVERIFY(S.SliderRect() == TRect{});
        Changed(S);
        QVERIFY(Took(S));
        QCOMPARE(S.Invalidations, 1);
        QVERIFY(S.SliderRect() == (TRect{0, 0, 38, 25}));
        // The new value is now the present one.
        Changed(S);
        QCOMPARE(S.Invalidations, 1);
    }

    // Outlines, fills, shadow and the knob's place, for the four looks of a default switch.
    void outlinesAndShadow_data()
    {
        QTest::addColumn<bool>("Glass");
        QTest::addColumn<bool>("Checked");
        QTest::addColumn<TRect>("Knob");
        QTest::newRow("glass, off") << true << false << TRect{4, 4, 34, 21};
        QTest::newRow("glass, on") << true << true << TRect{42, 4, 71, 21};
        QTest::newRow("plain, off") << false << false << TRect{4, 4, 34, 21};
        QTest::newRow("plain, on") << false << true << TRect{42, 4, 71, 21};
    }
    void outlinesAndShadow()
    {
        QFETCH(bool, Glass);
        QFETCH(bool, Checked);
        QFETCH(TRect, Knob);
        auto S = MakeSwitch(Glass, Checked);
        const QImage Image = Render(*S);
        const TColor ShadowColor = GetSysColor(16);

        // The first column and row are never painted; the shadow owns the last ones.
        for (int Y = 0; Y < 25; ++Y)
            QCOMPARE(PixelColor(Image, 0, Y), Marker);
        for (int X = 0; X < 75; ++X)
            QCOMPARE(PixelColor(Image, X, 0), Marker);
        for (int Y = 2; Y < 25; ++Y)
            QCOMPARE(PixelColor(Image, 74, Y), ShadowColor);
        for (int X = 2; X < 75; ++X)
            QCOMPARE(PixelColor(Image, X, 24), ShadowColor);
        QCOMPARE(PixelColor(Image, 74, 1), Marker);
        QCOMPARE(PixelColor(Image, 1, 24), Marker);

        // The body's outline: (1, 1, 74, 24).
        for (int X = 1; X < 74; ++X) {
            QCOMPARE(PixelColor(Image, X, 1), clGray);
            QCOMPARE(PixelColor(Image, X, 23), clGray);
        }
        for (int Y = 1; Y < 24; ++Y) {
            QCOMPARE(PixelColor(Image, 1, Y), clGray);
            QCOMPARE(PixelColor(Image, 73, Y), clGray);
        }

        // The knob's outline, and just outside it the body.
        const QRect K = ToQRect(Knob);
        for (const QPoint P : {K.topLeft(), K.topRight(), K.bottomLeft(), K.bottomRight(), QPoint(K.center().x(), K.top()),
                               QPoint(K.left(), K.center().y())})
            QCOMPARE(PixelColor(Image, P.x(), P.y()), clGray);
        const QPoint OutsideKnob = K.topLeft() - QPoint(1, 1);
        QVERIFY(PixelColor(Image, OutsideKnob.x(), OutsideKnob.y()) != clGray);

        // Without glass the fills are the plain colours.
        if (!Glass) {
            const TColor BodyColor = Checked ? S->OnColor() : S->OffColor();
            QCOMPARE(PixelColor(Image, 2, 2), BodyColor);
            QCOMPARE(PixelColor(Image, 72, 22), BodyColor);
            QCOMPARE(PixelColor(Image, K.left() + 1, K.top() + 1), S->SliderColor());
            QCOMPARE(PixelColor(Image, K.right() - 1, K.bottom() - 1), S->SliderColor());
        }
    }

    void glassRows_data()
    {
        QTest::addColumn<bool>("Checked");
        QTest::addColumn<TRect>("KnobGlass");
        QTest::newRow("off") << false << TRect{5, 5, 33, 20};
        QTest::newRow("on") << true << TRect{43, 5, 70, 20};
    }
    void glassRows()
    {
        QFETCH(bool, Checked);
        QFETCH(TRect, KnobGlass);
        auto S = MakeSwitch(true, Checked);
        S->SetGlassColor(0xF0E0D0);
        const QImage Image = Render(*S);
        const TColor BodyColor = Checked ? S->OnColor() : S->OffColor();
        const TRect BodyGlass{2, 2, 73, 23};

        // Both glass rectangles fill the inside of their outlines: compare the columns the
        // caption cannot reach with the gradient drawn alone in the same place.
        const QImage Body = ReferenceGlass(BodyGlass, 0xF0E0D0, BodyColor, 10);
        const QImage Knob = ReferenceGlass(KnobGlass, 0xF0E0D0, S->SliderColor(), 7);
        const int BodyColumn = Checked ? 72 : 3;
        const int OtherBodyColumn = Checked ? 41 : 72;
        for (int Y = BodyGlass.Top; Y < BodyGlass.Bottom; ++Y) {
            QCOMPARE(PixelColor(Image, BodyColumn, Y), PixelColor(Body, BodyColumn, Y));
            QCOMPARE(PixelColor(Image, OtherBodyColumn, Y), PixelColor(Body, OtherBodyColumn, Y));
        }
        for (int Y = 2; Y < 23; ++Y)
            QCOMPARE(PixelColor(Image, 2, Y), PixelColor(Body, 2, Y));
        for (int Y = KnobGlass.Top; Y < KnobGlass.Bottom; ++Y)
            for (int X = KnobGlass.Left; X < KnobGlass.Right; ++X)
                QCOMPARE(PixelColor(Image, X, Y), PixelColor(Knob, X, Y));
    }

    void glassOfTheWorkedExample()
    {
        // The default off switch's body glass: white over $DCCFC1, 71 by 21, band 10.
        auto S = MakeSwitch(true, false);
        const QImage Image = Render(*S);
        const auto Rgb = [](int R, int G, int B) { return TColor(R | (G << 8) | (B << 16)); };
        QCOMPARE(PixelColor(Image, 72, 2 + 0), Rgb(254, 254, 254));
        QCOMPARE(PixelColor(Image, 72, 2 + 9), Rgb(241, 244, 246));
        QCOMPARE(PixelColor(Image, 72, 2 + 10), Rgb(224, 231, 237));
        QCOMPARE(PixelColor(Image, 72, 2 + 20), Rgb(195, 208, 220));
    }

    // Where the caption lands: a short caption is centred in its rectangle, a long one is
    // cut at its edges. Only the place and colour of the ink are checked, never its shape.
    void captionPlacement_data()
    {
        QTest::addColumn<bool>("Glass");
        QTest::addColumn<bool>("Checked");
        QTest::addColumn<bool>("Enabled");
        QTest::addColumn<int>("Width");
        QTest::addColumn<TRect>("Caption");
        QTest::addColumn<TColor>("TextColor");
        QTest::newRow("glass, off") << true << false << true << 75 << TRect{32, 2, 73, 23} << TColor(0x555555);
        QTest::newRow("glass, on") << true << true << true << 75 << TRect{2, 2, 43, 23} << TColor(0x555555);
        QTest::newRow("plain, off") << false << false << true << 75 << TRect{31, 1, 74, 24} << TColor(0x555555);
        QTest::newRow("plain, on") << false << true << true << 75 << TRect{1, 1, 44, 24} << TColor(0x555555);
        // Narrower, the caption's inner edge comes out from under the knob.
        QTest::newRow("50 wide, glass, off") << true << false << true << 50 << TRect{22, 2, 48, 23} << TColor(0x555555);
        QTest::newRow("50 wide, plain, on") << false << true << true << 50 << TRect{1, 1, 29, 24} << TColor(0x555555);
        // No glass is laid while disabled, so the caption is measured from the body.
        QTest::newRow("glass, disabled") << true << false << false << 75 << TRect{31, 1, 74, 24} << TColor(0xA0A0A0);
    }
    void captionPlacement()
    {
        QFETCH(bool, Glass);
        QFETCH(bool, Checked);
        QFETCH(bool, Enabled);
        QFETCH(int, Width);
        QFETCH(TRect, Caption);
        QFETCH(TColor, TextColor);
        auto S = MakeSwitch(Glass, Checked);
        S->SetWidth(Width);
        S->SetEnabled(Enabled);
        S->SetEmbossedText(false);
        const QRect CaptionRect = ToQRect(Caption);
        const QRect KnobArea = ToQRect(S->SliderRect()).adjusted(4, 4, -4, -4);
        const QImage WithText = Render(*S);
        S->SetOnText(QString());
        S->SetOffText(QString());
        const QImage Blank = Render(*S);

        const QRect Ink = TestSupport::DifferenceBounds(WithText, Blank);
        QVERIFY(!Ink.isEmpty());
        QVERIFY(CaptionRect.contains(Ink));
        QVERIFY(!Ink.intersects(KnobArea));
        // Centred: the ink's middle within a pixel of the rectangle's.
        QVERIFY(qAbs((Ink.left() + Ink.right()) - (CaptionRect.left() + CaptionRect.right())) <= 2);
        QVERIFY(TestSupport::SomeDifferenceHasColor(WithText, Blank, TextColor));

        // A caption too long for the rectangle fills it to its left and right edges, except
        // where the knob covers it.
        S->SetOnText(FullBlocks);
        S->SetOffText(FullBlocks);
        const QImage Long = Render(*S);
        const int Row = 12; // a row the knob spans
        int First = -1, Last = -1;
        for (int X = 0; X < Width; ++X)
            if (Long.pixel(X, Row) != Blank.pixel(X, Row)) {
                if (First < 0)
                    First = X;
                Last = X;
            }
        QCOMPARE(First, Checked ? CaptionRect.left() : std::max(CaptionRect.left(), KnobArea.right() + 1));
        QCOMPARE(Last, Checked ? std::min(CaptionRect.right(), KnobArea.left() - 1) : CaptionRect.right());
        QVERIFY(CaptionRect.contains(TestSupport::DifferenceBounds(Long, Blank)));
    }

    // The emboss: a copy one pixel right of and below the caption, in the font colour
    // shaded by -100 on the luminance scale.
    void emboss_data()
    {
        QTest::addColumn<TColor>("FontColor");
        QTest::addColumn<TColor>("EmbossColor");
        QTest::newRow("default font $555555: white") << TColor(0x555555) << clWhite;
        QTest::newRow("white font: grey 149") << clWhite << TColor(0x959595);
        QTest::newRow("black font: white") << clBlack << clWhite;
    }
    void emboss()
    {
        QFETCH(TColor, FontColor);
        QFETCH(TColor, EmbossColor);
        QCOMPARE(ShadeColor(FontColor, -100), EmbossColor);
        auto S = MakeSwitch(false, false);
        S->Font().SetColor(FontColor);
        const auto [Embossed, Plain, Blank] = TestSupport::CaptionPictures(*S, [](auto& Sw) { return Render(Sw); });

        const QRect Caption = TestSupport::DifferenceBounds(Plain, Blank);
        QVERIFY(!Caption.isEmpty());
        QCOMPARE(TestSupport::DifferenceBounds(Embossed, Blank), Caption.adjusted(0, 0, 1, 1));
        QVERIFY(TestSupport::SomeDifferenceHasColor(Embossed, Plain, EmbossColor));
        // The caption itself keeps the font colour, drawn over the copy.
        QVERIFY(TestSupport::SomeDifferenceHasColor(Embossed, Blank, FontColor));
    }

    // The disabled look: no shadow, glass or emboss; silver outlines and button-face fills.
    void disabledLook_data()
    {
        QTest::addColumn<bool>("Glass");
        QTest::addColumn<bool>("Checked");
        QTest::newRow("glass, off") << true << false;
        QTest::newRow("plain, on") << false << true;
    }
    void disabledLook()
    {
        QFETCH(bool, Glass);
        QFETCH(bool, Checked);
        auto S = MakeSwitch(Glass, Checked);
        S->SetRadius(12);
        S->SetEnabled(false);
        const QImage Image = Render(*S);
        const TColor Face = ColorToRGB(clBtnFace);

        for (int Y = 0; Y < 25; ++Y)
            QCOMPARE(PixelColor(Image, 74, Y), Marker);
        for (int X = 0; X < 75; ++X)
            QCOMPARE(PixelColor(Image, X, 24), Marker);
        // With glass the corners are square even though no glass is drawn.
        QCOMPARE(PixelColor(Image, 1, 1) == clSilver, Glass);
        QCOMPARE(PixelColor(Image, 37, 1), clSilver);
        QCOMPARE(PixelColor(Image, 1, 12), clSilver);
        QCOMPARE(PixelColor(Image, 2, 12), Face);
        QCOMPARE(PixelColor(Image, 72, 12), Face);
        const QRect K = ToQRect(S->SliderRect()).adjusted(4, 4, -4, -4);
        QCOMPARE(PixelColor(Image, K.center().x(), K.top()), clSilver);
        QCOMPARE(PixelColor(Image, K.center().x(), K.top() + 1), Face);
        QCOMPARE(PixelColor(Image, K.center().x(), K.bottom() - 1), Face);

        // No emboss: the picture does not depend on it.
        S->SetEmbossedText(false);
        QCOMPARE(Render(*S), Image);
        S->SetOffText(QString());
        S->SetOnText(QString());
        QVERIFY(TestSupport::SomeDifferenceHasColor(Image, Render(*S), 0xA0A0A0));
    }

    // Radius rounds shadow, body and knob, but only without glass.
    void corners_data()
    {
        QTest::addColumn<bool>("Glass");
        QTest::addColumn<int>("Radius");
        QTest::addColumn<bool>("Rounded");
        QTest::newRow("plain, radius 10") << false << 10 << true;
        QTest::newRow("plain, radius 0") << false << 0 << false;
        QTest::newRow("glass, radius 10") << true << 10 << false;
        QTest::newRow("glass, radius 12") << true << 12 << false;
    }
    void corners()
    {
        QFETCH(bool, Glass);
        QFETCH(int, Radius);
        QFETCH(bool, Rounded);
        auto S = MakeSwitch(Glass, false);
        S->SetRadius(std::uint8_t(Radius));
        const QImage Image = Render(*S);
        const TColor ShadowColor = GetSysColor(16);

        // Corner pixels of body, shadow and knob.
        for (const QPoint P : {QPoint(1, 1), QPoint(73, 1), QPoint(1, 23)})
            QCOMPARE(PixelColor(Image, P.x(), P.y()), Rounded ? Marker : clGray);
        QCOMPARE(PixelColor(Image, 74, 24), Rounded ? Marker : ShadowColor);
        QCOMPARE(PixelColor(Image, 4, 4) == clGray, !Rounded);
        // The middle of each edge is outline either way.
        QCOMPARE(PixelColor(Image, 37, 1), clGray);
        QCOMPARE(PixelColor(Image, 1, 12), clGray);
        QCOMPARE(PixelColor(Image, 19, 4), clGray);
        // With glass, the glass reaches into the body's corner inside its outline.
        if (Glass)
            QCOMPARE(PixelColor(Image, 2, 2), PixelColor(ReferenceGlass({2, 2, 73, 23}, clWhite, S->OffColor(), 10), 2, 2));
    }

    // The dotted focus rectangle inverts every other pixel of the knob's glass rectangle K,
    // and is there only while the switch holds the focus.
    void focusRectangle_data()
    {
        QTest::addColumn<bool>("Checked");
        QTest::addColumn<TRect>("K");
        QTest::newRow("off") << false << TRect{5, 5, 33, 20};
        QTest::newRow("on") << true << TRect{43, 5, 70, 20};
    }
    void focusRectangle()
    {
        QFETCH(bool, Checked);
        QFETCH(TRect, K);
        ShownSwitch F;
        F.Switch->SetChecked(Checked);
        QTest::qWait(20);
        const QImage Unfocused = F.Grab();
        F.Switch->SetFocus();
        QTRY_VERIFY(F.Switch->Focused());
        const QImage Focused = F.Grab();

        std::set<std::pair<int, int>> Dots;
        for (int X = K.Left; X < K.Right; ++X)
            for (int Y : {K.Top, K.Bottom - 1})
                if ((X - K.Left + Y - K.Top) % 2 == 0)
                    Dots.insert({X, Y});
        for (int Y = K.Top; Y < K.Bottom; ++Y)
            for (int X : {K.Left, K.Right - 1})
                if ((X - K.Left + Y - K.Top) % 2 == 0)
                    Dots.insert({X, Y});
        for (int Y = 0; Y < 25; ++Y)
            for (int X = 0; X < 75; ++X) {
                const bool Dot = Dots.count({X, Y}) > 0;
                const int Expected = Dot ? PixelColor(Unfocused, X, Y) ^ 0xFFFFFF : PixelColor(Unfocused, X, Y);
                QVERIFY2(PixelColor(Focused, X, Y) == Expected, qPrintable(QStringLiteral("at %1,%2").arg(X).arg(Y)));
            }

        F.Other->SetFocus();
        QTRY_VERIFY(!F.Switch->Focused());
        QTRY_COMPARE(F.Grab(), Unfocused);
    }

    // A paint relies on nothing an earlier paint left on the canvas and gives the brush
    // colour back.
    void paintSetsItsOwnColours()
    {
        auto S = MakeSwitch(true, false);
        const QImage Clean = Render(*S);
        QImage Image = MarkerImage(75, 25);
        QPainter Painter(&Image);
        TCanvas Canvas(Painter);
        Canvas.Brush() = {0x123456, bsClear};
        Canvas.Pen().Color = clRed;
        Canvas.Font().SetColor(clLime);
        Canvas.Font().SetHeight(-40);
        S->PaintWindow(Canvas);
        Painter.end();
        QCOMPARE(Image, Clean);
        QCOMPARE(Canvas.Brush().Color, TColor(0x123456));
    }

    // Switches too small for their insets, and corners rounder than the switch, still
    // paint through to the end and change nothing on the way.
    void tinySwitches_data()
    {
        QTest::addColumn<int>("Width");
        QTest::addColumn<int>("Height");
        QTest::addColumn<bool>("Glass");
        QTest::addColumn<int>("Radius");
        QTest::newRow("0x0 glass") << 0 << 0 << true << 0;
        QTest::newRow("1x1 glass") << 1 << 1 << true << 0;
        QTest::newRow("1x1 plain") << 1 << 1 << false << 255;
        QTest::newRow("5x8 glass") << 5 << 8 << true << 0;
        QTest::newRow("5x8 plain") << 5 << 8 << false << 10;
        QTest::newRow("9x19 glass") << 9 << 19 << true << 0;
        QTest::newRow("9x19 plain") << 9 << 19 << false << 255;
        QTest::newRow("75x25 radius 255") << 75 << 25 << false << 255;
        QTest::newRow("2x300 glass") << 2 << 300 << true << 0;
    }
    void tinySwitches()
    {
        QFETCH(int, Width);
        QFETCH(int, Height);
        QFETCH(bool, Glass);
        QFETCH(int, Radius);
        for (bool Checked : {false, true}) {
            const TestSupport::TScopedSwitch<ProbeDuoflip> ScopedS;
            ProbeDuoflip& S = *ScopedS;
            S.SetBounds(0, 0, Width, Height);
            S.SetGlassEffect(Glass);
            S.SetRadius(std::uint8_t(Radius));
            S.SetChecked(Checked);
            const TRect Slider = S.SliderRect();
            const int Invalidations = S.Invalidations;
            // Painted onto a larger canvas clipped to the control, as its window would be.
            QImage Image = MarkerImage(Width + 20, Height + 20);
            QPainter Painter(&Image);
            Painter.translate(10, 10);
            Painter.setClipRect(0, 0, Width, Height);
            TCanvas Canvas(Painter);
            S.PaintWindow(Canvas);
            Painter.end();
            QVERIFY(S.SliderRect() == Slider);
            QCOMPARE(S.Invalidations, Invalidations);
            QCOMPARE(S.Checked(), Checked);
            QCOMPARE(S.Text(), Checked ? QStringLiteral("ON") : QStringLiteral("OFF"));
        }
    }

    void roundestCornersOfADefaultSwitch()
    {
        auto S = MakeSwitch(false, false);
        S->SetRadius(255);
        const QImage Image = Render(*S);
        // The ellipse is cut to the body: the corners are round, the edges' middles remain.
        QCOMPARE(PixelColor(Image, 1, 1), Marker);
        QCOMPARE(PixelColor(Image, 37, 1), clGray);
        QCOMPARE(PixelColor(Image, 1, 12), clGray);
        QCOMPARE(PixelColor(Image, 19, 4), clGray);
    }
};

DUOFLIP_TEST_MAIN(TestDuoflip)
#include "tst_duoflip.moc"
