// The round switch as a Qt widget: its own properties over the framework's setters.
#include "RoundDuoflipPrivate.h"

#include <algorithm>
#include <limits>

namespace Korvane_Duoflip {

using namespace Platform;

TRoundDuoflip::TRoundDuoflip(QWidget* parent)
    : TCustomDuoflip(parent, [](TCustomDuoflip& Widget) -> TCustomDuoflipPrivate* {
          return new TRoundDuoflipPrivate(Widget);
      })
{
}

TRoundDuoflip::~TRoundDuoflip() = default;

namespace {

TRoundDuoflipPrivate& D(const TRoundDuoflip& Widget)
{
    return TRoundDuoflipPrivate::Of(const_cast<TRoundDuoflip&>(Widget));
}

} // namespace

QColor TRoundDuoflip::disabledColor() const { return ColorToQColor(D(*this).DisabledColor()); }
void TRoundDuoflip::setDisabledColor(const QColor& color) { D(*this).WriteQtColor("setDisabledColor", D(*this).DisabledColor(), color, &TRoundDuoflipPrivate::SetDisabledColor); }
void TRoundDuoflip::setDisabledColor(QPalette::ColorRole role) { D(*this).WriteRoleColor("setDisabledColor", role, &TRoundDuoflipPrivate::SetDisabledColor); }

int TRoundDuoflip::sliderWidth() const
{
    // A width beyond int reads as the largest int.
    return int(std::min<std::uint32_t>(D(*this).SliderWidth(), std::numeric_limits<int>::max()));
}

void TRoundDuoflip::setSliderWidth(int width)
{
    D(*this).SetSliderWidth(std::uint32_t(std::max(width, 0)));
}

} // namespace Korvane_Duoflip
