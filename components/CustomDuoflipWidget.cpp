// The switch as a Qt widget: its properties and slots over the framework's setters, the size
// it asks of a layout, what it tells assistive technology, and Qt's events handed to the
// switch it shows. The state's own rules stay in CustomDuoflip.cpp.
#include "CustomDuoflipPrivate.h"

#include "PictureStore.h"

#include <QtGlobal>

#include <algorithm>

namespace Korvane_Duoflip {

using namespace Platform;

// ---- the switch's side ----

int TCustomDuoflipPrivate::WidestCaptionWidth() const
{
    // What the measure reads besides the texts: the font's family and style (its size is the
    // hint's own).
    TCaptionMeasure& Last = FCaptionMeasure;
    const TFont& F = Font();
    if (Last.Width >= 0 && Last.FontName == F.Name() && Last.FontStyle == F.Style().Bits())
        return Last.Width;
    // The font's size follows the height; the hint measures at the size its height gives.
    TFont CaptionFont;
    CaptionFont.Assign(F);
    CaptionFont.SetSize(CaptionFontSize(HintHeight));
    Last = {F.Name(), F.Style().Bits(), std::max(TextWidth(CaptionFont, FOnText), TextWidth(CaptionFont, FOffText))};
    return Last.Width;
}

std::int64_t TCustomDuoflipPrivate::HintWidth(int CaptionWidth) const
{
    return 2 * (std::int64_t(CaptionWidth) + 2 * HintCaptionRoom);
}

QSize TCustomDuoflipPrivate::SizeHint() const
{
    const auto Width = std::clamp<std::int64_t>(HintWidth(WidestCaptionWidth()), 1, MaxControlExtent);
    return QSize(int(Width), HintHeight);
}

void TCustomDuoflipPrivate::AccessibleToggle()
{
    // The property write, as host code flips the switch: caption, knob, repaint, toggled. Like
    // the space bar, it is no click.
    SetChecked(!FChecked);
}

std::optional<Platform::TColor> TCustomDuoflipPrivate::RoleColor(const char* Setter, QPalette::ColorRole Role) const
{
    const std::optional<TColor> Color = SystemColorOfRole(Role);
    if (!Color)
        qWarning("%s::%s: no colour a switch can follow belongs to the palette role %d; the colour stays as it was",
                 FQ.metaObject()->className(), Setter, int(Role));
    return Color;
}

bool TCustomDuoflipPrivate::PaintableColor(const char* Setter, const QColor& Value) const
{
    // The switch paints every colour opaque; an alpha dropped on the way would show a colour
    // the host never asked for.
    const char* Refusal = !Value.isValid()     ? "an invalid QColor is no colour"
                          : Value.alpha() < 255 ? "the switch paints opaque colours only, and this one has alpha"
                                               : nullptr;
    if (Refusal)
        qWarning("%s::%s: %s (%s); the colour stays as it was", FQ.metaObject()->className(), Setter, Refusal,
                 qPrintable(Value.isValid() ? Value.name(QColor::HexArgb) : QStringLiteral("invalid")));
    return !Refusal;
}

// ---- the widget ----

TCustomDuoflip::TCustomDuoflip(QWidget* parent, TMakePrivate Make)
    : QWidget(parent)
{
    // The widget's events reach the switch once it is made: making it sets the widget's
    // font and policies, which Qt reports at once.
    d.reset(Make(*this));
}

TCustomDuoflip::~TCustomDuoflip()
{
    // The pointer is null before the switch goes: what its end sends the widget (its
    // animation leaving, say) finds a plain QWidget.
    d.reset();
}

bool TCustomDuoflip::isChecked() const { return d->Checked(); }
void TCustomDuoflip::setChecked(bool checked) { d->SetChecked(checked); }
void TCustomDuoflip::toggle() { d->SetChecked(!d->Checked()); }
QString TCustomDuoflip::onText() const { return d->OnText(); }
void TCustomDuoflip::setOnText(const QString& text) { d->SetOnText(text); }
QString TCustomDuoflip::offText() const { return d->OffText(); }
void TCustomDuoflip::setOffText(const QString& text) { d->SetOffText(text); }
QColor TCustomDuoflip::onColor() const { return ColorToQColor(d->OnColor()); }
void TCustomDuoflip::setOnColor(const QColor& color) { d->WriteQtColor("setOnColor", d->OnColor(), color, &TCustomDuoflipPrivate::SetOnColor); }
void TCustomDuoflip::setOnColor(QPalette::ColorRole role) { d->WriteRoleColor("setOnColor", role, &TCustomDuoflipPrivate::SetOnColor); }
QColor TCustomDuoflip::offColor() const { return ColorToQColor(d->OffColor()); }
void TCustomDuoflip::setOffColor(const QColor& color) { d->WriteQtColor("setOffColor", d->OffColor(), color, &TCustomDuoflipPrivate::SetOffColor); }
void TCustomDuoflip::setOffColor(QPalette::ColorRole role) { d->WriteRoleColor("setOffColor", role, &TCustomDuoflipPrivate::SetOffColor); }
QColor TCustomDuoflip::sliderColor() const { return ColorToQColor(d->SliderColor()); }
void TCustomDuoflip::setSliderColor(const QColor& color) { d->WriteQtColor("setSliderColor", d->SliderColor(), color, &TCustomDuoflipPrivate::SetSliderColor); }
void TCustomDuoflip::setSliderColor(QPalette::ColorRole role) { d->WriteRoleColor("setSliderColor", role, &TCustomDuoflipPrivate::SetSliderColor); }
bool TCustomDuoflip::embossedText() const { return d->EmbossedText(); }
void TCustomDuoflip::setEmbossedText(bool on) { d->SetEmbossedText(on); }
bool TCustomDuoflip::animated() const { return d->Animated(); }
void TCustomDuoflip::setAnimated(bool on) { d->SetAnimated(on); }
bool TCustomDuoflip::draggable() const { return d->Draggable(); }
void TCustomDuoflip::setDraggable(bool on) { d->SetDraggable(on); }

int TCustomDuoflip::pictureCacheLimit()
{
    return int(TPictureStore::Instance().Limit() / 1024);
}

void TCustomDuoflip::setPictureCacheLimit(int kilobytes)
{
    if (kilobytes < 0) {
        qWarning("TCustomDuoflip::setPictureCacheLimit: a limit of %d KB is below nothing; the limit stays %d KB",
                 kilobytes, pictureCacheLimit());
        return;
    }
    TPictureStore::Instance().SetLimit(qsizetype(kilobytes) * 1024);
}

QSize TCustomDuoflip::sizeHint() const
{
    return d->SizeHint();
}

QSize TCustomDuoflip::minimumSizeHint() const
{
    // Narrower, the caption would be cut or run under the knob.
    return d->SizeHint();
}

// Every event goes to the switch, which does the framework's part (see TWinControl); until
// the switch exists the widget is a plain QWidget.
bool TCustomDuoflip::event(QEvent* event)
{
    if (!d)
        return QWidget::event(event);
    return d->WidgetEvent(*event, [this, event] { return QWidget::event(event); });
}

void TCustomDuoflip::mousePressEvent(QMouseEvent* event) { d ? d->WidgetMousePress(*event) : QWidget::mousePressEvent(event); }
void TCustomDuoflip::mouseDoubleClickEvent(QMouseEvent* event) { d ? d->WidgetMouseDoubleClick(*event) : QWidget::mouseDoubleClickEvent(event); }
void TCustomDuoflip::mouseReleaseEvent(QMouseEvent* event) { d ? d->WidgetMouseRelease(*event) : QWidget::mouseReleaseEvent(event); }
void TCustomDuoflip::mouseMoveEvent(QMouseEvent* event) { d ? d->WidgetMouseMove(*event) : QWidget::mouseMoveEvent(event); }
void TCustomDuoflip::keyPressEvent(QKeyEvent* event) { d ? d->WidgetKeyPress(*event) : QWidget::keyPressEvent(event); }
void TCustomDuoflip::keyReleaseEvent(QKeyEvent* event) { d ? d->WidgetKeyRelease(*event) : QWidget::keyReleaseEvent(event); }

void TCustomDuoflip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (d)
        d->WidgetFocusIn();
}

void TCustomDuoflip::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (d)
        d->WidgetFocusOut();
}

void TCustomDuoflip::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (d)
        d->WidgetLeave();
}

void TCustomDuoflip::moveEvent(QMoveEvent*) { if (d) d->WidgetMoved(); }
void TCustomDuoflip::resizeEvent(QResizeEvent*) { if (d) d->WidgetMoved(); }
void TCustomDuoflip::showEvent(QShowEvent*) { if (d) d->WidgetShown(); }
void TCustomDuoflip::hideEvent(QHideEvent*) { if (d) d->WidgetShown(); }
void TCustomDuoflip::contextMenuEvent(QContextMenuEvent* event) { d ? d->WidgetContextMenu(*event) : QWidget::contextMenuEvent(event); }
void TCustomDuoflip::paintEvent(QPaintEvent* event) { if (d) d->WidgetPaint(*event); }

void TCustomDuoflip::changeEvent(QEvent* event)
{
    if (d)
        d->WidgetChange(*event);
    QWidget::changeEvent(event);
}

} // namespace Korvane_Duoflip
