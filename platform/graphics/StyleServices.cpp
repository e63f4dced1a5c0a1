#include "StyleServices.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace Platform {

namespace {

bool StylesEnabled = true;

QRect ToQRect(const TRect& R)
{
    return QRect(QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1));
}

// The push-button option for an element: the state numbers map onto the style's flags.
QStyleOptionButton ButtonOption(const TThemedElementDetails& Details, const TRect& R)
{
    QStyleOptionButton Option;
    Option.rect = ToQRect(R);
    Option.palette = QApplication::palette();
    Option.state = QStyle::State_Raised;
    if (Details.State != 4)
        Option.state |= QStyle::State_Enabled;
    switch (Details.State) {
    case 2:
        Option.state |= QStyle::State_MouseOver;
        break;
    case 3:
        Option.state |= QStyle::State_Sunken;
        Option.state &= ~QStyle::State_Raised;
        break;
    case 5:
        Option.features |= QStyleOptionButton::DefaultButton;
        break;
    default:
        break;
    }
    return Option;
}

} // namespace

bool TCustomStyleServices::Available() const
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::style();
}

bool TCustomStyleServices::Enabled() const
{
    return Available() && StylesEnabled;
}

TThemedElementDetails TCustomStyleServices::GetElementDetails(TThemedButton Detail) const
{
    const int Value = static_cast<int>(Detail);
    if (Value < static_cast<int>(tbPushButtonNormal) || Value > static_cast<int>(tbPushButtonDefaulted))
        return TThemedElementDetails{1, 0, 0};
    return TThemedElementDetails{1, 1, Value - 1};
}

bool TCustomStyleServices::DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R,
                                       const TRect* ClipRect) const
{
    if (!Available() || !DC || Details.Part != 1 || R.Width() <= 0 || R.Height() <= 0)
        return false;
    QPainter& Painter = DC->Painter();
    Painter.save();
    if (ClipRect)
        Painter.setClipRect(ToQRect(*ClipRect), Qt::IntersectClip);
    // A style may draw a bevel into a cached picture of its whole size first: for a control
    // far larger than any screen, gigabytes. Styles cache only under a plain translation, so
    // there the bevel is drawn sheared by a billionth, which moves no pixel.
    constexpr qint64 MaxCachedPixels = 4096 * 4096;
    if (qint64(R.Width()) * R.Height() > MaxCachedPixels)
        Painter.setWorldTransform(QTransform(1, 0, 1e-9, 1, 0, 0), true);
    const QStyleOptionButton Option = ButtonOption(Details, R);
    QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &Option, &Painter);
    Painter.restore();
    return true;
}

TRect TCustomStyleServices::ContentRect(HDC, const TThemedElementDetails& Details, const TRect& BoundingRect) const
{
    if (!Available())
        return BoundingRect;
    const QStyleOptionButton Option = ButtonOption(Details, BoundingRect);
    const QRect C = QApplication::style()->subElementRect(QStyle::SE_PushButtonContents, &Option);
    return TRect{C.left(), C.top(), C.right() + 1, C.bottom() + 1};
}

TCustomStyleServices& TStyleManager::ActiveStyle()
{
    static TCustomStyleServices Services;
    return Services;
}

void TStyleManager::SetSystemStylesEnabled(bool Value)
{
    StylesEnabled = Value;
}

bool TStyleManager::SystemStylesEnabled()
{
    return StylesEnabled;
}

TCustomStyleServices& StyleServices()
{
    return TStyleManager::ActiveStyle();
}

} // namespace Platform
