// The switches in Qt's item views, as a host puts them there: a QListView over a
// QStandardItemModel of checkable rows, TDuoflipDelegate over a hidden look switch the host
// set up. The cells are the look's pictures at their size and in their row's state; presses
// (delivered through the window, as the platform delivers them) and the space bar change the
// model by the switch's rules. Built against the installed package.
#include <Duoflip/Duoflip.h>
#include <Duoflip/DuoflipDelegate.h>
#include <Duoflip/RoundDuoflip.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

using Korvane_Duoflip::TCustomDuoflip;
using Korvane_Duoflip::TDuoflip;
using Korvane_Duoflip::TDuoflipDelegate;
using Korvane_Duoflip::TRoundDuoflip;

namespace {

enum TRow { CheckedRow, UncheckedRow, DisabledRow, NotCheckableRow, TextRow, PartlyCheckedRow, RowCount };

// A shown list of one row of each kind, its delegate over a hidden look of Kind.
struct TSwitchList {
    std::unique_ptr<TCustomDuoflip> Look;
    QStandardItemModel Model;
    std::unique_ptr<QListView> View = std::make_unique<QListView>();
    TDuoflipDelegate* Delegate;

    explicit TSwitchList(bool Round, Qt::LayoutDirection Direction = Qt::LeftToRight)
    {
        if (Round)
            Look = std::make_unique<TRoundDuoflip>();
        else
            Look = std::make_unique<TDuoflip>();
        Look->setOnText(QStringLiteral("Yes"));
        Look->setOffText(QStringLiteral("No"));
        Look->setOnColor(QColor(0, 160, 60));
        Delegate = new TDuoflipDelegate(Look.get(), View.get());
        for (int Row = 0; Row < RowCount; ++Row) {
            auto* Item = new QStandardItem(QStringLiteral("row %1").arg(Row));
            if (Row != TextRow) {
                Item->setCheckable(Row != NotCheckableRow);
                Item->setCheckState(Row == CheckedRow         ? Qt::Checked
                                    : Row == PartlyCheckedRow ? Qt::PartiallyChecked
                                                              : Qt::Unchecked);
            }
            Item->setEnabled(Row != DisabledRow);
            Model.appendRow(Item);
        }
        View->setModel(&Model);
        View->setItemDelegate(Delegate);
        View->setLayoutDirection(Direction);
        View->resize(200, 220);
    }

    bool Show()
    {
        View->show();
        View->activateWindow();
        return QTest::qWaitForWindowActive(View.get());
    }
    QModelIndex Index(int Row) const { return Model.index(Row, 0); }
    Qt::CheckState State(int Row) const { return Index(Row).data(Qt::CheckStateRole).value<Qt::CheckState>(); }
    // The cell as the view shows it now.
    QImage Shown(int Row) const
    {
        return View->viewport()->grab(Cell(Row)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QRect Cell(int Row) const { return View->visualRect(Index(Row)); }
    // A point of the cell's left or right half, in the window.
    QPoint InCell(int Row, bool Left) const
    {
        const QRect R = Cell(Row);
        const QPoint At(Left ? R.left() + R.width() / 4 : R.right() - R.width() / 4, R.center().y());
        return View->viewport()->mapTo(View.get(), At);
    }
    void Press(int Row, bool Left, Qt::MouseButton Button = Qt::LeftButton, Qt::KeyboardModifiers Keys = {})
    {
        QTest::mouseClick(View->windowHandle(), Button, Keys, InCell(Row, Left));
    }
};

class TSingleClickStyle : public QProxyStyle {
public:
    TSingleClickStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget, QStyleHintReturn* Return) const override
    {
        return Hint == SH_ItemView_ActivateItemOnSingleClick ? 1 : QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

// What the look shows at Size in a state, over Background, as a host's window shows it.
QImage LookPicture(TCustomDuoflip& Look, QSize Size, bool Checked, bool Enabled, Qt::LayoutDirection Direction,
                   const QColor& Background)
{
    Look.setChecked(Checked);
    Look.setEnabled(Enabled);
    Look.setLayoutDirection(Direction);
    Look.resize(Size);
    QImage Picture(Size, QImage::Format_ARGB32_Premultiplied);
    Picture.fill(Background);
    Look.render(&Picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return Picture;
}

// The largest difference of any channel of any pixel, or 256 for pictures of other sizes.
int LargestDifference(const QImage& A, const QImage& B)
{
    if (A.size() != B.size())
        return 256;
    int Largest = 0;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X) {
            const QRgb P = A.pixel(X, Y), Q = B.pixel(X, Y);
            Largest = std::max({Largest, std::abs(qRed(P) - qRed(Q)), std::abs(qGreen(P) - qGreen(Q)),
                                std::abs(qBlue(P) - qBlue(Q))});
        }
    return Largest;
}

} // namespace

class DelegateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    // Each cell is the look's picture at the cell's size in the row's state: on, off, and
    // disabled for a row the user cannot change; mirrored right to left. Drawn over the view's
    // base colour, the look's own picture over the same colour is the same within rounding
    // of anti-aliased edges.
    void cellsAreTheLooksPictures_data()
    {
        QTest::addColumn<bool>("Round");
        QTest::addColumn<int>("Row");
        QTest::addColumn<Qt::LayoutDirection>("Direction");
        for (const bool Round : {false, true})
            for (const auto Direction : {Qt::LeftToRight, Qt::RightToLeft})
                for (const int Row : {int(CheckedRow), int(UncheckedRow), int(DisabledRow), int(NotCheckableRow),
                                      int(PartlyCheckedRow)})
                    QTest::addRow("%s row %d %s", Round ? "round" : "rectangular", Row,
                                  Direction == Qt::LeftToRight ? "ltr" : "rtl")
                        << Round << Row << Direction;
    }
    void cellsAreTheLooksPictures()
    {
        QFETCH(bool, Round);
        QFETCH(int, Row);
        QFETCH(Qt::LayoutDirection, Direction);
        TSwitchList List(Round, Direction);
        QVERIFY(List.Show());
        List.View->clearSelection();
        List.View->setCurrentIndex(QModelIndex());
        const QRect Cell = List.Cell(Row);
        // The list makes the row as high as the look asks, and as wide as itself.
        QCOMPARE(Cell.height(), List.Look->sizeHint().height());
        const QImage Shown = List.Shown(Row);
        const QColor Base = List.View->palette().color(QPalette::Base);
        const bool Changeable = Row != DisabledRow && Row != NotCheckableRow;
        const QImage Expected = LookPicture(*List.Look, Cell.size(), Row == CheckedRow, Changeable, Direction, Base);
        QVERIFY2(LargestDifference(Shown, Expected) <= 2,
                 qPrintable(QStringLiteral("differs by %1").arg(LargestDifference(Shown, Expected))));
        // A state other than the row's would show otherwise.
        const QImage Other = LookPicture(*List.Look, Cell.size(), Row != CheckedRow, Changeable, Direction, Base);
        QVERIFY(LargestDifference(Shown, Other) > 2);
    }

    // paint() at any rectangle, at any scale, draws the look's picture there and nothing
    // around it; a cell without a check state is the plain delegate's.
    void paintsWhereItIsAsked_data()
    {
        QTest::addColumn<qreal>("Scale");
        QTest::newRow("1x") << qreal(1);
        QTest::newRow("1.5x") << qreal(1.5);
        QTest::newRow("2x") << qreal(2);
    }
    void paintsWhereItIsAsked()
    {
        QFETCH(qreal, Scale);
        TSwitchList List(false);
        const QStyledItemDelegate Plain;
        QStyleOptionViewItem Option;
        Option.rect = QRect(10, 6, 90, 30);
        Option.state = QStyle::State_Enabled;
        Option.palette = List.View->palette();
        const auto Painted = [&](const QAbstractItemDelegate& Delegate, int Row) {
            QImage Picture(QSize(120, 40) * Scale, QImage::Format_ARGB32_Premultiplied);
            Picture.setDevicePixelRatio(Scale);
            Picture.fill(Qt::white);
            QPainter Painter(&Picture);
            Delegate.paint(&Painter, Option, List.Index(Row));
            return Picture;
        };
        const QImage Picture = Painted(*List.Delegate, CheckedRow);
        QImage Expected(Option.rect.size() * Scale, QImage::Format_ARGB32_Premultiplied);
        Expected.setDevicePixelRatio(Scale);
        Expected.fill(Qt::white);
        List.Look->setChecked(true);
        List.Look->resize(Option.rect.size());
        List.Look->render(&Expected, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRect OnDevice(Option.rect.topLeft() * Scale, Option.rect.size() * Scale);
        QVERIFY2(LargestDifference(Picture.copy(OnDevice), Expected) <= 2,
                 qPrintable(QStringLiteral("differs by %1").arg(LargestDifference(Picture.copy(OnDevice), Expected))));
        QCOMPARE(Picture.pixel(2, 2), qRgb(255, 255, 255));

        QCOMPARE(List.Delegate->sizeHint(Option, List.Index(TextRow)), Plain.sizeHint(Option, List.Index(TextRow)));
        QCOMPARE(Painted(*List.Delegate, TextRow), Painted(Plain, TextRow));
    }

    // A change of the look shows at the next paint of the cells: a caption, a colour, the font.
    void cellsFollowTheLook()
    {
        TSwitchList List(true);
        QVERIFY(List.Show());
        List.View->setCurrentIndex(QModelIndex());
        const QImage Before = List.Shown(CheckedRow);
        const QColor Base = List.View->palette().color(QPalette::Base);
        const QRect Cell = List.Cell(CheckedRow);
        const std::function<void(TCustomDuoflip&)> Changes[] = {
            [](TCustomDuoflip& Look) { Look.setOnText(QStringLiteral("Allowed")); },
            [](TCustomDuoflip& Look) { Look.setOnColor(QColor(200, 0, 0)); },
            [](TCustomDuoflip& Look) { Look.setFont(QFont(QStringLiteral("DejaVu Serif"))); },
        };
        QImage Previous = Before;
        for (const auto& Change : Changes) {
            Change(*List.Look);
            List.View->viewport()->repaint();
            const QImage Now = List.Shown(CheckedRow);
            QVERIFY(LargestDifference(Now, Previous) > 2);
            QVERIFY(LargestDifference(Now, LookPicture(*List.Look, Cell.size(), true, true, Qt::LeftToRight, Base)) <= 2);
            Previous = Now;
        }
    }

    // A plain left press on the knob's half flips the row once through the model; a press
    // beside the knob, another button, a press with a modifier, and any press on a row the
    // user cannot change leave it. Right to left the knob is on the other side.
    void pressesFollowTheSwitchsRules_data()
    {
        QTest::addColumn<int>("Row");
        QTest::addColumn<bool>("Left");
        QTest::addColumn<Qt::MouseButton>("Button");
        QTest::addColumn<Qt::KeyboardModifiers>("Keys");
        QTest::addColumn<Qt::LayoutDirection>("Direction");
        QTest::addColumn<bool>("Flips");
        const auto None = Qt::KeyboardModifiers();
        // An off knob lies left (right to left: right), an on knob right (left).
        QTest::newRow("off, on the knob") << int(UncheckedRow) << true << Qt::LeftButton << None << Qt::LeftToRight << true;
        QTest::newRow("off, beside the knob") << int(UncheckedRow) << false << Qt::LeftButton << None << Qt::LeftToRight << false;
        QTest::newRow("on, on the knob") << int(CheckedRow) << false << Qt::LeftButton << None << Qt::LeftToRight << true;
        QTest::newRow("on, beside the knob") << int(CheckedRow) << true << Qt::LeftButton << None << Qt::LeftToRight << false;
        QTest::newRow("right button") << int(UncheckedRow) << true << Qt::RightButton << None << Qt::LeftToRight << false;
        QTest::newRow("with control") << int(UncheckedRow) << true << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier)
                                      << Qt::LeftToRight << false;
        QTest::newRow("disabled row") << int(DisabledRow) << true << Qt::LeftButton << None << Qt::LeftToRight << false;
        QTest::newRow("not checkable") << int(NotCheckableRow) << true << Qt::LeftButton << None << Qt::LeftToRight << false;
        QTest::newRow("partly checked, on the knob") << int(PartlyCheckedRow) << true << Qt::LeftButton << None << Qt::LeftToRight << true;
        QTest::newRow("rtl, off, on the knob") << int(UncheckedRow) << false << Qt::LeftButton << None << Qt::RightToLeft << true;
        QTest::newRow("rtl, off, beside the knob") << int(UncheckedRow) << true << Qt::LeftButton << None << Qt::RightToLeft << false;
    }
    void pressesFollowTheSwitchsRules()
    {
        QFETCH(int, Row);
        QFETCH(bool, Left);
        QFETCH(Qt::MouseButton, Button);
        QFETCH(Qt::KeyboardModifiers, Keys);
        QFETCH(Qt::LayoutDirection, Direction);
        QFETCH(bool, Flips);
        TSwitchList List(false, Direction);
        QVERIFY(List.Show());
        QSignalSpy Changes(&List.Model, &QStandardItemModel::dataChanged);
        // A style whose views activate an item at a single click, as some desktops' do.
        TSingleClickStyle Style;
        List.View->setStyle(&Style);
        QSignalSpy Activations(List.View.get(), &QAbstractItemView::activated);
        const Qt::CheckState Before = List.State(Row);
        List.Press(Row, Left, Button, Keys);
        QCOMPARE(List.State(Row), Flips ? (Before == Qt::Checked ? Qt::Unchecked : Qt::Checked) : Before);
        QCOMPARE(Changes.size(), Flips ? 1 : 0);
        // A click that flips is the knob's: it activates nothing. One beside the knob is the
        // view's, and activates the row.
        if (Flips)
            QCOMPARE(Activations.size(), 0);
        else if (Button == Qt::LeftButton && Keys == Qt::KeyboardModifiers() && Row != DisabledRow)
            QCOMPARE(Activations.size(), 1);
        List.View->setStyle(nullptr);
    }

    // A double click on the knob flips once, as on a switch.
    void doubleClickFlipsOnce()
    {
        TSwitchList List(true);
        QVERIFY(List.Show());
        QTest::mouseDClick(List.View->windowHandle(), Qt::LeftButton, {}, List.InCell(UncheckedRow, true));
        QCOMPARE(List.State(UncheckedRow), Qt::Checked);
    }

    // The space bar flips the current row once, however long it is held; a row the user
    // cannot change stays.
    void spaceFlipsTheCurrentRowOnce()
    {
        TSwitchList List(false);
        QVERIFY(List.Show());
        List.View->setFocus();
        List.View->setCurrentIndex(List.Index(UncheckedRow));
        QTest::keyPress(List.View.get(), Qt::Key_Space);
        for (int Repeat = 0; Repeat < 3; ++Repeat) {
            QKeyEvent Repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(List.View.get(), &Repeated);
        }
        QTest::keyRelease(List.View.get(), Qt::Key_Space);
        QCOMPARE(List.State(UncheckedRow), Qt::Checked);

        List.View->setCurrentIndex(List.Index(DisabledRow));
        QTest::keyClick(List.View.get(), Qt::Key_Space);
        QCOMPARE(List.State(DisabledRow), Qt::Unchecked);
    }

    // The look is the host's: deleted, it leaves the cells to the plain delegate.
    void aDeletedLookLeavesThePlainDelegate()
    {
        TSwitchList List(false);
        QVERIFY(List.Show());
        List.View->setCurrentIndex(QModelIndex());
        QCOMPARE(List.Delegate->look(), List.Look.get());
        const QImage WithLook = List.Shown(CheckedRow);
        List.Look.reset();
        QCOMPARE(List.Delegate->look(), nullptr);
        const QStyledItemDelegate Plain;
        QStyleOptionViewItem Option;
        Option.initFrom(List.View.get());
        QCOMPARE(List.Delegate->sizeHint(Option, List.Index(CheckedRow)), Plain.sizeHint(Option, List.Index(CheckedRow)));
        List.View->doItemsLayout();
        const QImage Without = List.Shown(CheckedRow);
        List.View->setItemDelegate(new QStyledItemDelegate(List.View.get()));
        QCOMPARE(Without, List.Shown(CheckedRow));
        QVERIFY(LargestDifference(Without, WithLook) > 2);
    }
};

QTEST_MAIN(DelegateTest)
#include "tst_delegate.moc"
