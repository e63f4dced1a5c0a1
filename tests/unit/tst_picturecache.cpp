// The switches' kept pictures: a change of any input of a picture draws it again, exactly as
// a direct paint draws it, and a repaint that changes nothing a switch shows copies it. The
// pictures live in the process's one store, within its limit, shared by switches that show
// the same over the same pixels.
#include "DuoflipDelegate.h"
#include "DuoflipPrivate.h"
#include "PictureCache.h"
#include "PictureStore.h"
#include "RepaintBatch.h"
#include "RoundDuoflipPrivate.h"
#include "StyleServices.h"
#include "TestSupport.h"

#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <functional>

using namespace Korvane_Duoflip;
using namespace Platform;

// The kept picture is the switch's own; the suite counts its redraws.
class Korvane_Duoflip::TPictureProbe {
public:
    static int Redraws(const TCustomDuoflipPrivate& Switch) { return Switch.FPicture->Redraws(); }
};

namespace {

// A shown, active form with one switch of each look, the focus on another control, the mouse
// away from all, and a patch of other content beside the switches that a case may move
// under one.
struct TSwitches {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>();
    QWidget* Patch = new QWidget(Form.get());
    TDuoflipPrivate* Classic = TDuoflipPrivate::Create(Form.get());
    TDuoflipPrivate* Themed = TDuoflipPrivate::Create(Form.get());
    TRoundDuoflipPrivate* Round = TRoundDuoflipPrivate::Create(Form.get());
    TRoundDuoflipPrivate* DisabledRound = TRoundDuoflipPrivate::Create(Form.get());
    // Made and placed like the classic switch, below it.
    TDuoflipPrivate* Twin = TDuoflipPrivate::Create(Form.get());
    TPlainControl* Other = new TPlainControl(Form.get());

    TSwitches()
    {
        Form->SetClientWidth(320);
        Form->SetClientHeight(100);
        Form->SetColor(clWhite);
        Patch->setAutoFillBackground(true);
        QPalette Red = Patch->palette();
        Red.setColor(QPalette::Window, Qt::red);
        Patch->setPalette(Red);
        Patch->setGeometry(300, 80, 12, 12);
        const auto Place = [this](TCustomDuoflipPrivate* S, int Left) {
            S->SetParent(Form.get());
            S->SetBounds(Left, 10, 75, 25);
        };
        Place(Classic, 10);
        Place(Themed, 90);
        Place(Round, 170);
        // Clear of the round switch, whose focus ring would otherwise change what lies under it.
        Place(DisabledRound, 245);
        Twin->SetParent(Form.get());
        Twin->SetBounds(10, 60, 75, 25);
        Themed->SetUseThemes(true);
        DisabledRound->SetEnabled(false);
        TestSupport::ShowWithFocusOn(*Form, *Other);
        QTest::mouseMove(Form.get(), QPoint(300, 50));
    }

    // The form rendered into an image at Scale device pixels per logical pixel.
    QImage Render(qreal Scale = 1) const
    {
        QImage Image((QSizeF(Form->size()) * Scale).toSize(), QImage::Format_RGB32);
        Image.setDevicePixelRatio(Scale);
        Image.fill(TestSupport::ToQColor(TestSupport::Marker));
        Form->render(&Image);
        return Image;
    }
    // What the screen shows of the form: its window's picture as last painted.
    QImage Screen() const { return Form->screen()->grabWindow(Form->winId()).toImage(); }
    // The same, every switch painting directly: the reference for a kept picture.
    QImage RenderDirect(qreal Scale = 1) const
    {
        TPictureCache::SetCaching(false);
        QImage Image = Render(Scale);
        TPictureCache::SetCaching(true);
        return Image;
    }
};

using Change = std::function<void(TSwitches&)>;
// A change of one switch.
using JoinChange = std::function<void(TCustomDuoflipPrivate&)>;

// How many paint events each watched widget got.
class PaintCounter : public QObject {
public:
    QHash<QObject*, int> Paints;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            ++Paints[Watched];
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(JoinChange)

class TestPictureCache : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Every case starts with an empty store: a picture kept by an earlier case would be
        // copied where the case expects a drawing.
        TPictureStore::Instance().Clear();
    }

    void cleanup()
    {
        TPictureStore::Instance().SetLimit(TPictureStore::DefaultLimit);
        TPictureCache::SetCaching(true);
        TStyleManager::SetSystemStylesEnabled(true);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void aChangeOfEachInputDrawsThePictureAgain_data()
    {
        QTest::addColumn<Change>("Apply");
        QTest::addColumn<qreal>("Scale");
        const auto Row = [](const char* Name, Change Apply, qreal Scale = 1) {
            QTest::newRow(Name) << Apply << Scale;
        };
        // The base's state and look.
        Row("checked", [](TSwitches& S) { S.Classic->SetChecked(true); });
        Row("hover", [](TSwitches& S) {
            QTest::mouseMove(&S.Themed->Widget(), QPoint(10, 10));
            QTRY_VERIFY(S.Themed->MouseHover());
        });
        // The focus marks drawn over the copied pictures, at whole and fractional ratios.
        for (const qreal Scale : {1.0, 1.5, 2.0}) {
            const QByteArray At = " at " + QByteArray::number(Scale);
            Row(("classic focus" + At).constData(), [](TSwitches& S) {
                S.Classic->SetFocus();
                QTRY_VERIFY(S.Classic->Focused());
            }, Scale);
            Row(("round focus" + At).constData(), [](TSwitches& S) {
                S.Round->SetFocus();
                QTRY_VERIFY(S.Round->Focused());
            }, Scale);
        }
        Row("enabled", [](TSwitches& S) { S.Round->SetEnabled(false); });
        Row("size", [](TSwitches& S) { S.Classic->SetBounds(10, 10, 70, 30); });
        Row("on colour", [](TSwitches& S) {
            S.Round->SetChecked(true);
            S.Render();
            S.Round->SetOnColor(clRed);
        });
        Row("off colour", [](TSwitches& S) { S.Classic->SetOffColor(clRed); });
        Row("slider colour", [](TSwitches& S) { S.Round->SetSliderColor(clRed); });
        Row("embossed text", [](TSwitches& S) { S.Classic->SetEmbossedText(false); });
        Row("caption", [](TSwitches& S) { S.Classic->SetOffText(QStringLiteral("NO")); });
        // The caption's font.
        Row("font colour", [](TSwitches& S) { S.Round->Font().SetColor(clBlack); });
        Row("font name", [](TSwitches& S) { S.Classic->Font().SetName(QStringLiteral("Liberation Mono")); });
        Row("font style", [](TSwitches& S) { S.Round->Font().SetStyle({fsItalic}); });
        // The concrete switches' own look.
        Row("glass", [](TSwitches& S) { S.Classic->SetGlassEffect(false); });
        Row("glass colour", [](TSwitches& S) { S.Classic->SetGlassColor(clYellow); });
        Row("shadow", [](TSwitches& S) { S.Classic->SetShadow(false); });
        Row("radius", [](TSwitches& S) {
            // Glass keeps the corners square; without it they show the radius.
            S.Classic->SetGlassEffect(false);
            S.Render();
            S.Classic->SetRadius(9);
        });
        Row("themes", [](TSwitches& S) { S.Classic->SetUseThemes(true); });
        Row("slider width", [](TSwitches& S) { S.Round->SetSliderWidth(40); });
        Row("disabled colour", [](TSwitches& S) { S.DisabledRound->SetDisabledColor(clRed); });
        // What lies under the switches.
        Row("parent colour", [](TSwitches& S) { S.Form->SetColor(clYellow); });
        Row("content beneath", [](TSwitches& S) { S.Patch->setGeometry(4, 4, 12, 12); });
        Row("content beneath moves", [](TSwitches& S) {
            S.Patch->setGeometry(4, 4, 12, 12);
            S.Render();
            S.Patch->setGeometry(5, 4, 12, 12);
        });
        // The style, the palette and the visual styles.
        Row("style", [](TSwitches&) { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows"))); });
        Row("palette", [](TSwitches&) { QApplication::setPalette(QPalette(QColor(Qt::darkCyan))); });
        Row("visual styles off", [](TSwitches&) { TStyleManager::SetSystemStylesEnabled(false); });
        // The device.
        Row("device pixel ratio", [](TSwitches&) {}, 2);
    }

    void aChangeOfEachInputDrawsThePictureAgain()
    {
        QFETCH(Change, Apply);
        QFETCH(qreal, Scale);
        TSwitches S;
        const QImage Before = S.Render();
        Apply(S);
        QCoreApplication::processEvents();
        const QImage Kept = S.Render(Scale);
        const QImage Direct = S.RenderDirect(Scale);
        // The change shows, and the kept pictures show it exactly as a direct paint does, at
        // the new scale too.
        QVERIFY(Direct.size() != Before.size() || Direct != Before);
        QCOMPARE(TestSupport::DifferenceBounds(Kept, Direct), QRect());
    }

    void aFocusMoveOnScreenDrawsAgainOnlyWhereTheFocusChangesMoreThanAMark()
    {
        TSwitches S;
        // The screen's pictures are kept, whatever the first paints drew.
        S.Form->repaint();
        const TCustomDuoflipPrivate* All[] = {S.Classic, S.Themed, S.Round, S.DisabledRound};
        std::vector<int> Before;
        for (const TCustomDuoflipPrivate* Switch : All)
            Before.push_back(TPictureProbe::Redraws(*Switch));

        // The classic and round switches draw their focus marks over their copied pictures,
        // and leave them out again by copying alone; the themed switch's focus changes its
        // knob, so it draws anew. After each move the screen is what a direct paint shows.
        for (TCustomDuoflipPrivate* Target : std::initializer_list<TCustomDuoflipPrivate*>{S.Classic, S.Round, S.Themed}) {
            Target->SetFocus();
            QTRY_VERIFY(Target->Focused());
            S.Form->repaint();
            QCOMPARE(TestSupport::DifferenceBounds(S.Screen(), S.RenderDirect()), QRect());
        }
        const std::vector<int> Drawn = {0, 1, 0, 0};
        for (std::size_t I = 0; I < Drawn.size(); ++I)
            QCOMPARE(TPictureProbe::Redraws(*All[I]) - Before[I], Drawn[I]);
    }

    void aFocusMoveRepaintsOnlyTheSwitchesWhoseLookChanged()
    {
        // Every switch is told of every focus move and asks for a repaint; those whose screen
        // picture stays what they would paint are left out. The screen stays what a direct
        // paint of the whole form shows.
        TSwitches S;
        S.Form->repaint();
        PaintCounter Counter;
        TCustomDuoflipPrivate* All[] = {S.Classic, S.Themed, S.Round, S.DisabledRound};
        for (TCustomDuoflipPrivate* Switch : All)
            Switch->Widget().installEventFilter(&Counter);
        const auto MoveFocusTo = [&](TWinControl* Target, std::vector<TCustomDuoflipPrivate*> Repainted) {
            Counter.Paints.clear();
            Target->SetFocus();
            QTRY_VERIFY(Target->Focused());
            QCoreApplication::processEvents();
            // Counted before the comparison, whose render paints every switch once more.
            for (TCustomDuoflipPrivate* Switch : All)
                QCOMPARE(Counter.Paints.value(&Switch->Widget()), std::ranges::count(Repainted, Switch));
            QCOMPARE(TestSupport::DifferenceBounds(S.Screen(), S.RenderDirect()), QRect());
        };
        MoveFocusTo(S.Classic, {S.Classic});
        MoveFocusTo(S.Themed, {S.Classic, S.Themed});
        MoveFocusTo(S.Round, {S.Themed, S.Round});
        MoveFocusTo(S.Other, {S.Round});

        // A switch whose look changes while the focus moves is repainted with the two.
        S.Classic->Widget().setFocus();
        QTRY_VERIFY(S.Classic->Focused());
        QCoreApplication::processEvents();
        Counter.Paints.clear();
        {
            const TRepaintBatch Batch;
            S.Round->SetFocus();
            S.DisabledRound->SetChecked(true);
        }
        QCoreApplication::processEvents();
        QCOMPARE(Counter.Paints.value(&S.DisabledRound->Widget()), 1);
        QCOMPARE(Counter.Paints.value(&S.Themed->Widget()), 0);
        QCOMPARE(TestSupport::DifferenceBounds(S.Screen(), S.RenderDirect()), QRect());
    }

    void aFrameOfTheKnobsWayIsNotTakenForTheStillPicture()
    {
        // While the knob slides, the screen shows frames that the still picture's key does
        // not describe; a repaint asked for then, or once the knob has arrived, is not left out.
        TSwitches S;
        S.Form->repaint();
        QVERIFY(S.Classic->PictureCurrent());
        S.Classic->SetAnimated(true);
        S.Classic->SetChecked(true);
        QVERIFY(S.Classic->KnobMoving());
        S.Form->repaint();
        QVERIFY(!S.Classic->PictureCurrent());
        QTRY_VERIFY(!S.Classic->KnobMoving());
        QCoreApplication::processEvents();
        QVERIFY(S.Classic->PictureCurrent());
        QCOMPARE(TestSupport::DifferenceBounds(S.Screen(), S.RenderDirect()), QRect());
    }

    void aSwitchPaintedOnlyInPartOnScreenIsRepaintedWhenAsked()
    {
        // Part of the screen's picture may then be older than the rest; asked to repaint,
        // the switch is painted whole again even though nothing it shows changed.
        TSwitches S;
        S.Form->repaint();
        S.Form->repaint(QRect(0, 0, 40, 100));
        PaintCounter Counter;
        S.Classic->Widget().installEventFilter(&Counter);
        S.Themed->Widget().installEventFilter(&Counter);
        {
            const TRepaintBatch Batch;
            S.Classic->Invalidate();
            S.Themed->Invalidate();
        }
        QCoreApplication::processEvents();
        QCOMPARE(Counter.Paints.value(&S.Classic->Widget()), 1);
        QCOMPARE(Counter.Paints.value(&S.Themed->Widget()), 0);
    }

    void aPaintThatReachesPartOfASwitchDrawsItDirectly()
    {
        TSwitches S;
        S.Render();
        const int Before = TPictureProbe::Redraws(*S.Classic);
        QImage Image(S.Form->size(), QImage::Format_RGB32);
        Image.fill(Qt::blue);
        // Only the switch's left half is painted; its right half keeps the blue it had.
        S.Form->render(&Image, QPoint(), QRegion(0, 0, 40, 100));
        QCOMPARE(TPictureProbe::Redraws(*S.Classic), Before);
        QCOMPARE(Image.pixelColor(60, 20), QColor(Qt::blue));
        QCOMPARE(Image.copy(0, 0, 40, 100), S.RenderDirect().copy(0, 0, 40, 100));
    }
    void switchesThatShowTheSameShareOnePicture_data()
    {
        QTest::addColumn<Change>("Apply");
        QTest::addColumn<bool>("Shared");
        QTest::newRow("the same look") << Change([](TSwitches&) {}) << true;
        QTest::newRow("another state") << Change([](TSwitches& S) { S.Twin->SetChecked(true); }) << false;
        QTest::newRow("another colour") << Change([](TSwitches& S) { S.Twin->SetOnColor(clRed); }) << false;
        QTest::newRow("its own kind's look") << Change([](TSwitches& S) { S.Twin->SetShadow(false); }) << false;
        QTest::newRow("other pixels beneath") << Change([](TSwitches& S) { S.Patch->setGeometry(20, 62, 12, 12); }) << false;
    }

    void switchesThatShowTheSameShareOnePicture()
    {
        // The twin is made like the classic switch and placed below it, over the same white.
        QFETCH(Change, Apply);
        QFETCH(bool, Shared);
        TSwitches S;
        Apply(S);
        QCoreApplication::processEvents();
        TPictureStore::Instance().Clear();
        const int Before = TPictureProbe::Redraws(*S.Twin);
        const QImage Kept = S.Render();
        // A switch whose picture is another's copies it; any difference draws one of its own,
        // and either way the form is what a direct paint shows.
        QCOMPARE(TPictureProbe::Redraws(*S.Twin) - Before, Shared ? 0 : 1);
        QCOMPARE(TestSupport::DifferenceBounds(Kept, S.RenderDirect()), QRect());
    }

    void aCaptionOfItsOwnSharesTheDrawingUnderIt_data()
    {
        // A switch that joins the form, made like the classic switch (the twin) or like the
        // round one, and what is its own.
        QTest::addColumn<bool>("Round");
        QTest::addColumn<JoinChange>("Apply");
        QTest::addColumn<int>("Added");
        const auto Row = [](const char* Name, bool Round, JoinChange Apply, int Added) {
            QTest::newRow(Name) << Round << Apply << Added;
        };
        const auto Caption = [](TCustomDuoflipPrivate& J) { J.SetOffText(QStringLiteral("NO")); };
        Row("another caption", false, Caption, 2);
        // Under the themed switch's caption.
        Row("themed, another caption", false, [Caption](TCustomDuoflipPrivate& J) {
            static_cast<TDuoflipPrivate&>(J).SetUseThemes(true);
            Caption(J);
        }, 2);
        Row("another font", false, [](TCustomDuoflipPrivate& J) { J.Font().SetStyle({fsItalic}); }, 2);
        Row("another caption and colour", false, [Caption](TCustomDuoflipPrivate& J) {
            Caption(J);
            J.SetOffColor(clRed);
        }, 1);
        // The round drawing holds the knob: its side and its width are the drawing's own.
        Row("round, another caption", true, Caption, 2);
        Row("round, disabled, another caption", true, [Caption](TCustomDuoflipPrivate& J) {
            J.SetEnabled(false);
            Caption(J);
        }, 2);
        Row("round, another state", true, [](TCustomDuoflipPrivate& J) { J.SetChecked(true); }, 1);
        Row("round, right to left", true, [Caption](TCustomDuoflipPrivate& J) {
            J.Widget().setLayoutDirection(Qt::RightToLeft);
            Caption(J);
        }, 1);
        Row("round, slider width", true, [Caption](TCustomDuoflipPrivate& J) {
            static_cast<TRoundDuoflipPrivate&>(J).SetSliderWidth(30);
            Caption(J);
        }, 1);
    }

    void aCaptionOfItsOwnSharesTheDrawingUnderIt()
    {
        // A switch joins a form whose switches, each alone in its look, keep their pictures
        // and nothing more. With a caption of its own, the drawing under it is another
        // switch's, which is now kept for both besides the newcomer's picture; with more of
        // its own, the newcomer keeps its picture alone.
        QFETCH(bool, Round);
        QFETCH(JoinChange, Apply);
        QFETCH(int, Added);
        TSwitches S;
        S.Twin->Widget().hide();
        TCustomDuoflipPrivate* Joining = S.Twin;
        if (Round) {
            // Below the round switch, over the same white.
            Joining = TRoundDuoflipPrivate::Create(S.Form.get());
            Joining->SetParent(S.Form.get());
            Joining->SetBounds(170, 60, 75, 25);
            Joining->Widget().hide();
        }
        Apply(*Joining);
        QCoreApplication::processEvents();
        TPictureStore& Store = TPictureStore::Instance();
        Store.Clear();
        S.Render();
        const std::size_t Without = Store.Count();
        QCOMPARE(Without, std::size_t(4));
        Joining->Widget().show();
        const QImage Kept = S.Render();
        QCOMPARE(Store.Count() - Without, std::size_t(Added));
        QCOMPARE(TestSupport::DifferenceBounds(Kept, S.RenderDirect()), QRect());
    }

    void theLeastRecentlyUsedPictureLeavesFirst()
    {
        // Room for two pictures of 10 x 10 pixels, not three.
        TPictureStore& Store = TPictureStore::Instance();
        const auto Picture = [] {
            TKeptPicture P;
            P.Picture = QImage(10, 10, QImage::Format_RGB32);
            return P;
        };
        Store.SetLimit(2 * Picture().Bytes() + Picture().Bytes() / 2);
        const auto KeyOf = [](int Name) {
            TPictureKey Key;
            Key.Add(Name);
            return Key;
        };
        const auto Any = [](const TKeptPicture&) { return true; };
        Store.Keep(KeyOf(1), Picture());
        Store.Keep(KeyOf(2), Picture());
        QVERIFY(Store.Find(KeyOf(1), Any)); // 2 is now the least recently used
        Store.Keep(KeyOf(3), Picture());
        QVERIFY(Store.Find(KeyOf(1), Any));
        QVERIFY(!Store.Find(KeyOf(2), Any));
        QVERIFY(Store.Find(KeyOf(3), Any));
        QCOMPARE(Store.Count(), std::size_t(2));
        QCOMPARE(Store.Size(), 2 * Picture().Bytes());
        // A lower limit lets the least recently used go at once.
        Store.SetLimit(Picture().Bytes());
        QCOMPARE(Store.Count(), std::size_t(1));
        QVERIFY(Store.Find(KeyOf(3), Any));
    }

    void theStoreRemembersTheLastAsksOnly()
    {
        TPictureStore& Store = TPictureStore::Instance();
        const auto KeyOf = [](std::size_t Name) {
            TPictureKey Key;
            Key.Add(Name);
            return Key;
        };
        QVERIFY(!Store.AskedBefore(KeyOf(0)));
        QVERIFY(Store.AskedBefore(KeyOf(0)));
        // As many other asks as it remembers push the first out; the later ones stay.
        for (std::size_t Name = 1; Name <= TPictureStore::RememberedAsks; ++Name)
            QVERIFY(!Store.AskedBefore(KeyOf(Name)));
        QVERIFY(Store.AskedBefore(KeyOf(TPictureStore::RememberedAsks)));
        QVERIFY(!Store.AskedBefore(KeyOf(0)));
        Store.Clear();
        QVERIFY(!Store.AskedBefore(KeyOf(TPictureStore::RememberedAsks)));
    }

    void aSwitchWhosePictureLeftDrawsItAgain()
    {
        // Room for one switch's picture: the classic and the round switch take it from each
        // other at every paint, and each draws its own again, as a direct paint does.
        TSwitches S;
        // The classic switch's twin would keep its picture for it.
        S.Twin->Widget().hide();
        S.Render();
        TPictureStore& Store = TPictureStore::Instance();
        // The switches are of one size over one colour, so their pictures take the same room.
        const qsizetype One = Store.Size() / qsizetype(Store.Count());
        Store.SetLimit(One);
        const int Classic = TPictureProbe::Redraws(*S.Classic);
        const int Round = TPictureProbe::Redraws(*S.Round);
        for (int Paint = 0; Paint < 2; ++Paint)
            QCOMPARE(TestSupport::DifferenceBounds(S.Render(), S.RenderDirect()), QRect());
        QCOMPARE(TPictureProbe::Redraws(*S.Classic) - Classic, 2);
        QCOMPARE(TPictureProbe::Redraws(*S.Round) - Round, 2);
        QCOMPARE(Store.Count(), std::size_t(1));
    }

    void aLimitOfNothingKeepsNothing()
    {
        // Every paint draws directly; the screen's record of what it was given still spares
        // a focus move the switches it leaves as they were.
        TPictureStore::Instance().SetLimit(0);
        TSwitches S;
        S.Form->repaint();
        const int Before = TPictureProbe::Redraws(*S.Classic);
        QCOMPARE(TestSupport::DifferenceBounds(S.Render(), S.RenderDirect()), QRect());
        QCOMPARE(TestSupport::DifferenceBounds(S.Screen(), S.RenderDirect()), QRect());
        QCOMPARE(TPictureStore::Instance().Count(), std::size_t(0));
        QCOMPARE(TPictureProbe::Redraws(*S.Classic), Before);
        QVERIFY(S.Classic->PictureCurrent());
    }

    void aLongListThroughTheDelegateKeepsAPictureForEachLook()
    {
        // A list scrolled through: the cells of one size show two pictures, on and off,
        // whichever row they are, and the store keeps those two; with room for one, they take
        // it from each other and every cell still shows its own.
        QStandardItemModel Model;
        for (int Row = 0; Row < 600; ++Row) {
            auto* Item = new QStandardItem;
            Item->setCheckable(true);
            Item->setCheckState(Row % 3 ? Qt::Unchecked : Qt::Checked);
            Model.appendRow(Item);
        }
        TRoundDuoflip Look;
        QListView View;
        View.setModel(&Model);
        View.setItemDelegate(new TDuoflipDelegate(&Look, &View));
        View.setUniformItemSizes(true);
        View.resize(160, 300);
        View.show();
        QVERIFY(QTest::qWaitForWindowExposed(&View));
        TPictureStore& Store = TPictureStore::Instance();
        Store.Clear();
        QScrollBar& Bar = *View.verticalScrollBar();
        const auto ScrollThrough = [&] {
            for (int Step = 0; Step <= 8; ++Step) {
                Bar.setValue(Bar.maximum() * Step / 8);
                View.viewport()->repaint();
            }
        };
        ScrollThrough();
        QCOMPARE(Store.Count(), std::size_t(2));

        const QImage Roomy = View.viewport()->grab().toImage();
        Store.SetLimit(Store.Size() / 2);
        ScrollThrough();
        QCOMPARE(Store.Count(), std::size_t(1));
        QCOMPARE(View.viewport()->grab().toImage(), Roomy);
    }
};

DUOFLIP_TEST_MAIN(TestPictureCache)
#include "tst_picturecache.moc"
