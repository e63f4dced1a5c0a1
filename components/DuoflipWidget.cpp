// The rectangular switch as a Qt widget: its own properties over the framework's setters.
#include "DuoflipPrivate.h"

#include <algorithm>

namespace Korvane_Duoflip {

using namespace Platform;

// Each property call goes through D to the private part that the constructor's factory makes, and
// the setters convert on the way: a radius is clamped, a QColor or palette role becomes a TColor.
TDuoflip::TDuoflip(QWidget* parent)
    : TCustomDuoflip(parent, [](TCustomDuoflip& Widget) -> TCustomDuoflipPrivate* {
          return new TDuoflipPrivate(Widget);
      })
{
}

TDuoflip::~TDuoflip() = default;

namespace {

// The getters are const but Of takes a mutable reference, hence the const_cast. Of's static_cast
// holds because the constructor makes a TDuoflipPrivate.
TDuoflipPrivate& D(const TDuoflip& Widget)
{
    return TDuoflipPrivate::Of(const_cast<TDuoflip&>(Widget));
}

} // namespace

int TDuoflip::radius() const { return D(*this).Radius(); }
// Clamped before the cast, which alone would wrap: 300 gives 255 rather than 44, and -5 gives 0
// rather than 251.
void TDuoflip::setRadius(int radius) { D(*this).SetRadius(static_cast<std::uint8_t>(std::clamp(radius, 0, 255))); }
bool TDuoflip::shadow() const { return D(*this).Shadow(); }
void TDuoflip::setShadow(bool on) { D(*this).SetShadow(on); }
bool TDuoflip::glassEffect() const { return D(*this).GlassEffect(); }
void TDuoflip::setGlassEffect(bool on) { D(*this).SetGlassEffect(on); }
QColor TDuoflip::glassColor() const { return ColorToQColor(D(*this).GlassColor()); }
void TDuoflip::setGlassColor(const QColor& color) { D(*this).WriteQtColor("setGlassColor", D(*this).GlassColor(), color, &TDuoflipPrivate::SetGlassColor); }
void TDuoflip::setGlassColor(QPalette::ColorRole role) { D(*this).WriteRoleColor("setGlassColor", role, &TDuoflipPrivate::SetGlassColor); }
bool TDuoflip::useThemes() const { return D(*this).UseThemes(); }
void TDuoflip::setUseThemes(bool on) { D(*this).SetUseThemes(on); }

} // namespace Korvane_Duoflip
