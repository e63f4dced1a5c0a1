// The base of the on/off switches as Qt widgets: the state, the captions of both states, their
// colours, the look of the caption, and the knob's motion, as properties; the toggled signal;
// the slots setChecked and toggle; a fixed size hint. Colours may follow the palette: a colour
// given as a palette role shows that role's colour of the application's palette, now and
// after every change of it.
//
// The switches live, like every Qt widget, on the GUI thread: create, use and delete them there
// only.
#pragma once

#include "Export.h"

#include <QColor>
#include <QPalette>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

namespace Korvane_Duoflip {

class TCustomDuoflipPrivate;

class DUOFLIP_EXPORT TCustomDuoflip : public QWidget {
    Q_OBJECT
    // A write through setProperty is a write like any other. A colour reads as what the switch
    // shows now; a write of the colour it shows already changes nothing, so a tool that writes
    // back every property it read keeps a colour that follows the palette.
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY toggled USER true)
    Q_PROPERTY(QString onText READ onText WRITE setOnText)
    Q_PROPERTY(QString offText READ offText WRITE setOffText)
    Q_PROPERTY(QColor onColor READ onColor WRITE setOnColor)
    Q_PROPERTY(QColor offColor READ offColor WRITE setOffColor)
    Q_PROPERTY(QColor sliderColor READ sliderColor WRITE setSliderColor)
    Q_PROPERTY(bool embossedText READ embossedText WRITE setEmbossedText)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated)
    Q_PROPERTY(bool draggable READ draggable WRITE setDraggable)
public:
    ~TCustomDuoflip() override;

    bool isChecked() const;
    // The captions of the two states.
    QString onText() const;
    void setOnText(const QString& text);
    QString offText() const;
    void setOffText(const QString& text);
    // The body's colour in each state, and the knob's. The switches paint opaque colours: an
    // invalid colour, or one with alpha, changes nothing and says so in a warning (as do the
    // colour setters of both switches).
    QColor onColor() const;
    void setOnColor(const QColor& color);
    void setOnColor(QPalette::ColorRole role);
    QColor offColor() const;
    void setOffColor(const QColor& color);
    void setOffColor(QPalette::ColorRole role);
    QColor sliderColor() const;
    void setSliderColor(const QColor& color);
    void setSliderColor(QPalette::ColorRole role);
    // A copy of the caption one pixel right of and below it, in a shade of the font's colour.
    bool embossedText() const;
    void setEmbossedText(bool on);
    // Off by default. Animated: a change of the state slides the knob across in the time the
    // style gives a widget's animations; the state and toggled change at once, only the
    // picture follows. Draggable: a press on the knob flips at its release, unless the pointer
    // moved the desktop's drag distance; then the knob follows the pointer and the switch
    // takes the side it is let go on.
    bool animated() const;
    void setAnimated(bool on);
    bool draggable() const;
    void setDraggable(bool on);

    // The pictures the switches keep, so that a repaint that changes nothing a switch shows
    // is a copy, are the process's: one picture for switches that show the same over the same
    // pixels, all of them within this many kilobytes (4096 unless set), the least recently
    // used leaving first. A switch whose picture has left draws it again when it next paints.
    // 0 keeps none; a negative limit is refused with a warning and the limit stays.
    static int pictureCacheLimit();
    static void setPictureCacheLimit(int kilobytes);

    // The size the switch asks of a layout: its default height, and a width that holds the
    // wider caption beside the knob. It never asks for less.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setChecked(bool checked);
    void toggle();

Q_SIGNALS:
    // The state changed, from any source: a press on the knob, the space bar, a slot, a
    // property write, assistive technology. Emitted once the change is complete (caption,
    // knob, repaint requested); never for an equal write. A slot may delete the switch.
    void toggled(bool checked);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Q_DISABLE_COPY(TCustomDuoflip)
    // The concrete switches make their private part through Make, which binds it to the
    // widget under construction.
    using TMakePrivate = TCustomDuoflipPrivate* (*)(TCustomDuoflip& Widget);
    TCustomDuoflip(QWidget* parent, TMakePrivate Make);
    friend class TDuoflip;
    friend class TRoundDuoflip;
    friend class TCustomDuoflipPrivate;
    // Null only while the private part is being made.
    std::unique_ptr<TCustomDuoflipPrivate> d;
};

} // namespace Korvane_Duoflip
