// The switches in Qt's item views: an item delegate that shows a model's check state as a
// switch. Every cell whose index has a Qt::CheckStateRole shows the picture a switch the host
// sets up (the look) would show at the cell's size in that row's state, and takes input by
// the switch's rules; other cells are drawn as QStyledItemDelegate draws them.
//
// Like the switches, it lives on the GUI thread.
#pragma once

#include "Export.h"

#include <QStyledItemDelegate>

#include <memory>

namespace Korvane_Duoflip {

class TCustomDuoflip;
class TDuoflipDelegatePrivate;

class DUOFLIP_EXPORT TDuoflipDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // look: a switch of either kind, shown or hidden, whose properties (captions, colours,
    // font, the kind's own) every cell shows; the delegate reads them at each paint and does
    // not own the switch. Once it is deleted the cells are drawn as QStyledItemDelegate
    // draws them.
    explicit TDuoflipDelegate(TCustomDuoflip* look, QObject* parent = nullptr);
    ~TDuoflipDelegate() override;

    TCustomDuoflip* look() const;

    // Qt::Checked shows the switch on, any other state off. A row without
    // Qt::ItemIsUserCheckable or Qt::ItemIsEnabled shows it disabled. The view's selection
    // and focus are drawn as its style draws them for any cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The look's size hint, for cells with a check state.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // A plain left press on the knob's half of a checkable, enabled row flips it through
    // setData(Qt::CheckStateRole), as a press flips a switch; a press beside the knob does not.
    // The space bar flips the current row once, however long it is held.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    Q_DISABLE_COPY(TDuoflipDelegate)
    std::unique_ptr<TDuoflipDelegatePrivate> d;
};

} // namespace Korvane_Duoflip
