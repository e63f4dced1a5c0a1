// The round switch: a pill-shaped body drawn anti-aliased, the knob at the end the state
// gives, and the caption in the free part of the body beside it.
#pragma once

#include "CustomDuoflip.h"

namespace Korvane_Duoflip {

class DUOFLIP_EXPORT TRoundDuoflip : public TCustomDuoflip {
    Q_OBJECT
    Q_PROPERTY(QColor disabledColor READ disabledColor WRITE setDisabledColor)
    Q_PROPERTY(int sliderWidth READ sliderWidth WRITE setSliderWidth)
public:
    explicit TRoundDuoflip(QWidget* parent = nullptr);
    ~TRoundDuoflip() override;

    // The body's colour while the switch is disabled.
    QColor disabledColor() const;
    void setDisabledColor(const QColor& color);
    void setDisabledColor(QPalette::ColorRole role);
    // The knob's width asked for; it is drawn at least as wide as the switch is high. A
    // negative write is held to 0.
    int sliderWidth() const;
    void setSliderWidth(int width);

private:
    Q_DISABLE_COPY(TRoundDuoflip)
};

} // namespace Korvane_Duoflip
