// A switch on a shown form, flipped with Animated on and held half-way through its slide: each
// paint of it is a frame of the moving knob (the kept track copied, the knob drawn over it).
#pragma once

#include "BenchApplication.h"

#include "CustomDuoflipPrivate.h"

#include <QVariantAnimation>

#include <memory>

namespace Bench {

struct TSlidingSwitch {
    std::unique_ptr<Platform::TForm> Form = std::make_unique<Platform::TForm>();
    Korvane_Duoflip::TCustomDuoflipPrivate* Switch;

    TSlidingSwitch(Korvane_Duoflip::TCustomDuoflipPrivate* ASwitch, int Width, int Height)
        : Switch(ASwitch)
    {
        Form->SetClientWidth(Width + 20);
        Form->SetClientHeight(Height + 20);
        Switch->SetParent(Form.get());
        Switch->SetBounds(10, 10, Width, Height);
        ShowAndSettle(*Form);
    }

    // Flips the switch and holds its slide half-way; false where the style animates nothing.
    bool HoldHalfway()
    {
        Switch->SetAnimated(true);
        Switch->Q().toggle();
        auto* Slide = Switch->Widget().findChild<QVariantAnimation*>(QStringLiteral("transition"));
        if (!Slide || Slide->state() != QAbstractAnimation::Running)
            return false;
        Slide->pause();
        Slide->setCurrentTime(Slide->duration() / 2);
        return Switch->KnobMoving();
    }
};

} // namespace Bench
