// The switches in item views. A view has thousands of rows and no widget for any: the
// delegate keeps a hidden switch of the look's kind (the stamp; one enabled, one disabled),
// gives it the look's properties and, for each cell, the cell's size, state and direction, and
// shows the stamp's picture, drawn on transparency once and kept in the process's picture
// store, so that equal cells share one picture and a screenful of rows costs what a few
// pictures cost. A press is tested against the stamp's knob, set up as the row is.
#include "DuoflipDelegate.h"

#include "CustomDuoflipPrivate.h"
#include "Duoflip.h"
#include "PictureCache.h"
#include "PictureKey.h"
#include "PictureStore.h"
#include "RoundDuoflip.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QtMath>

#include <utility>

namespace Korvane_Duoflip {

using namespace Platform;

class TDuoflipDelegatePrivate {
public:
    // Owner: the delegate, for as long as which the stamps may be made.
    TDuoflipDelegatePrivate(TCustomDuoflip* Look, QObject& Owner);

    TCustomDuoflip* Look() const { return FLook.data(); }

    // The stamp, as the look is now and as a cell of Option's size shows Checked and Enabled;
    // null without a look.
    TCustomDuoflipPrivate* StampFor(const QStyleOptionViewItem& Option, bool Checked, bool Enabled);
    // Draws the stamp as StampFor left it at Place: its picture, from the store or drawn now.
    void Paint(QPainter& Painter, TCustomDuoflipPrivate& Stamp, const QRect& Place);

    // A press on a knob: its release is the knob's too, not a click of the view's.
    bool FKnobPressed = false;

private:
    TCustomDuoflip& Stamp(bool Enabled);
    void FollowLook(TCustomDuoflip& Stamp);

    QPointer<TCustomDuoflip> FLook;
    // An enabled and a disabled stamp: a stamp's enabled state is set once, as it is made,
    // since a change of it tells assistive technology.
    std::unique_ptr<TCustomDuoflip> FStamps[2];
    TPictureKey FKey;
};

namespace {

// The row's state as a switch shows it: on only for Qt::Checked.
bool RowChecked(const QModelIndex& Index)
{
    return Index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

// Whether the row's state can change: as a view's own check boxes, only a checkable,
// enabled row.
bool RowChangeable(const QModelIndex& Index)
{
    const Qt::ItemFlags Flags = Index.flags();
    return Flags.testFlag(Qt::ItemIsUserCheckable) && Flags.testFlag(Qt::ItemIsEnabled);
}

bool HasCheckState(const QModelIndex& Index)
{
    return Index.data(Qt::CheckStateRole).isValid();
}

// Motion moves the knob of a shown switch; the stamp shows still pictures only.
bool IsMotionProperty(const char* Name)
{
    return qstrcmp(Name, "animated") == 0 || qstrcmp(Name, "draggable") == 0;
}

} // namespace

TDuoflipDelegatePrivate::TDuoflipDelegatePrivate(TCustomDuoflip* Look, QObject& Owner)
    : FLook(Look)
{
    // The stamps are widgets: they go with the look, and before the application does.
    const auto Drop = [this] {
        for (auto& S : FStamps)
            S.reset();
    };
    if (Look)
        QObject::connect(Look, &QObject::destroyed, &Owner, Drop);
    if (QCoreApplication* App = QCoreApplication::instance())
        QObject::connect(App, &QCoreApplication::aboutToQuit, &Owner, Drop);
}

TCustomDuoflip& TDuoflipDelegatePrivate::Stamp(bool Enabled)
{
    std::unique_ptr<TCustomDuoflip>& Made = FStamps[Enabled ? 1 : 0];
    if (!Made) {
        if (qobject_cast<TRoundDuoflip*>(FLook.data()))
            Made = std::make_unique<TRoundDuoflip>();
        else
            Made = std::make_unique<TDuoflip>();
        // Never shown, and nothing it would say is the host's to hear.
        Made->setAttribute(Qt::WA_DontShowOnScreen);
        Made->blockSignals(true);
        Made->setEnabled(Enabled);
        Made->ensurePolished();
    }
    return *Made;
}

void TDuoflipDelegatePrivate::FollowLook(TCustomDuoflip& Stamp)
{
    // Every property of the switches' classes, as the look has it now: the setters change
    // nothing where the stamp has it already. The state is the row's.
    TCustomDuoflip& Look = *FLook;
    const QMetaObject& Meta = *Stamp.metaObject();
    for (int I = TCustomDuoflip::staticMetaObject.propertyOffset(); I < Meta.propertyCount(); ++I) {
        const QMetaProperty Property = Meta.property(I);
        if (Property.isUser() || IsMotionProperty(Property.name()))
            continue;
        Property.write(&Stamp, Property.read(&Look));
    }
    // And the caption's font, whichever way the look came by it.
    TCustomDuoflipPrivate::Of(Stamp).TakeCaptionFontOf(TCustomDuoflipPrivate::Of(Look));
}

TCustomDuoflipPrivate* TDuoflipDelegatePrivate::StampFor(const QStyleOptionViewItem& Option, bool Checked, bool Enabled)
{
    if (!FLook)
        return nullptr;
    TCustomDuoflip& S = Stamp(Enabled);
    FollowLook(S);
    S.setLayoutDirection(Option.direction);
    const QSize Size = Option.rect.size();
    if (S.size() != Size) {
        // A widget never shown hears of its size only when it is shown; the switch lays out
        // its knob and caption when it hears of it.
        const QSize Old = S.size();
        S.resize(Size);
        QResizeEvent Resized(Size, Old);
        QCoreApplication::sendEvent(&S, &Resized);
    }
    TCustomDuoflipPrivate& Private = TCustomDuoflipPrivate::Of(S);
    Private.ShowStateQuietly(Checked);
    return &Private;
}

void TDuoflipDelegatePrivate::Paint(QPainter& Painter, TCustomDuoflipPrivate& Stamp, const QRect& Place)
{
    if (Place.isEmpty())
        return;
    Painter.save();
    Painter.translate(Place.topLeft());
    // The painter starts as the stamp's own paint would: its palette's pen and background,
    // its font, which the picture's key holds.
    const QWidget& Widget = Stamp.Widget();
    Painter.setPen(Widget.palette().color(Widget.foregroundRole()));
    Painter.setBackground(Widget.palette().brush(Widget.backgroundRole()));
    Painter.setBrush(Qt::NoBrush);
    Painter.setFont(Widget.font());
    const double Scale = Painter.paintEngine()->paintDevice()->devicePixelRatio();
    const qsizetype Bytes = qsizetype(qCeil(Place.width() * Scale)) * qCeil(Place.height() * Scale) * 4;
    if (TPictureStore::Instance().Fits(Bytes)) {
        FKey.Clear();
        Stamp.BuildDetachedKey(FKey);
        Painter.drawImage(QPointF(0, 0), TransparentPicture(Painter, Place.width(), Place.height(), FKey,
                                                           [&Stamp](QPainter& On) { Stamp.PaintDetached(On); }));
    } else {
        // No room to keep it: drawn where it lies.
        Stamp.PaintDetached(Painter);
    }
    Painter.restore();
}

// ---- the delegate ----

TDuoflipDelegate::TDuoflipDelegate(TCustomDuoflip* look, QObject* parent)
    : QStyledItemDelegate(parent)
    , d(std::make_unique<TDuoflipDelegatePrivate>(look, *this))
{
}

TDuoflipDelegate::~TDuoflipDelegate() = default;

TCustomDuoflip* TDuoflipDelegate::look() const
{
    return d->Look();
}

void TDuoflipDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!d->Look() || !HasCheckState(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell's panel (the selection, the hover) as the view's style draws it for any cell,
    // then the switch, then the focus frame.
    QStyleOptionViewItem Cell = option;
    initStyleOption(&Cell, index);
    const QWidget* View = Cell.widget;
    QStyle* Style = View ? View->style() : QApplication::style();
    Style->drawPrimitive(QStyle::PE_PanelItemViewItem, &Cell, painter, View);

    const bool Enabled = RowChangeable(index) && Cell.state.testFlag(QStyle::State_Enabled);
    if (TCustomDuoflipPrivate* Stamp = d->StampFor(Cell, RowChecked(index), Enabled))
        d->Paint(*painter, *Stamp, Cell.rect);

    if (Cell.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect Focus;
        Focus.QStyleOption::operator=(Cell);
        Focus.rect = Style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &Cell, View);
        Focus.state |= QStyle::State_Item;
        Focus.backgroundColor = Cell.palette.color(Cell.state.testFlag(QStyle::State_Selected) ? QPalette::Highlight
                                                                                                : QPalette::Base);
        Style->drawPrimitive(QStyle::PE_FrameFocusRect, &Focus, painter, View);
    }
}

QSize TDuoflipDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!d->Look() || !HasCheckState(index))
        return QStyledItemDelegate::sizeHint(option, index);
    return d->Look()->sizeHint();
}

bool TDuoflipDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    // The release of a press on a knob, wherever it comes, is the knob's: no click of the
    // view's (clicked, activated, an editor opened) follows it.
    if (event->type() == QEvent::MouseButtonRelease && std::exchange(d->FKnobPressed, false))
        return true;
    if (!d->Look() || !HasCheckState(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (!model || !RowChangeable(index))
        return false;
    const bool Checked = RowChecked(index);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A plain left press on the knob flips, as on a switch; any press there is the
        // knob's (the second of a double click flips nothing more), one beside it the view's.
        const auto* Press = static_cast<QMouseEvent*>(event);
        TCustomDuoflipPrivate* Stamp = d->StampFor(option, Checked, true);
        const QPoint At = Press->position().toPoint() - option.rect.topLeft();
        if (!Stamp || !PtInRect(Stamp->SliderRect(), TPoint{At.x(), At.y()}))
            return false;
        d->FKnobPressed = true;
        const bool Plain = event->type() == QEvent::MouseButtonPress && Press->button() == Qt::LeftButton
                           && Press->buttons() == Qt::LeftButton && Press->modifiers() == Qt::NoModifier;
        if (!Plain)
            return true;
        break;
    }

    case QEvent::KeyPress: {
        const auto* Key = static_cast<QKeyEvent*>(event);
        if (Key->key() != Qt::Key_Space || Key->modifiers() != Qt::NoModifier)
            return false;
        // Held, the space bar repeats; the row flips once.
        if (Key->isAutoRepeat())
            return true;
        break;
    }
    default:
        return false;
    }
    return model->setData(index, Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

} // namespace Korvane_Duoflip
