// The rectangular switch: a body with the caption on one side and a raised knob on the other,
// optionally with rounded corners, a drop shadow, a glass gradient, or drawn by the style as
// push buttons.
#pragma once

#include "CustomDuoflip.h"

namespace Korvane_Duoflip {

class DUOFLIP_EXPORT TDuoflip : public TCustomDuoflip {
    Q_OBJECT
    Q_PROPERTY(int radius READ radius WRITE setRadius)
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow)
    Q_PROPERTY(bool glassEffect READ glassEffect WRITE setGlassEffect)
    Q_PROPERTY(QColor glassColor READ glassColor WRITE setGlassColor)
    Q_PROPERTY(bool useThemes READ useThemes WRITE setUseThemes)
public:
    explicit TDuoflip(QWidget* parent = nullptr);
    ~TDuoflip() override;

    // The corners' radius, 0 to 255: a write beyond is held to them. The glass effect (on by
    // default) draws square corners whatever the radius: turn it off for rounded ones.
    int radius() const;
    void setRadius(int radius);
    bool shadow() const;
    void setShadow(bool on);
    bool glassEffect() const;
    void setGlassEffect(bool on);
    QColor glassColor() const;
    void setGlassColor(const QColor& color);
    void setGlassColor(QPalette::ColorRole role);
    // Body and knob as the style's push buttons, where the style draws them.
    bool useThemes() const;
    void setUseThemes(bool on);

private:
    Q_DISABLE_COPY(TDuoflip)
};

} // namespace Korvane_Duoflip
