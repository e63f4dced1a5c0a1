// The moving knob of a switch: where it is drawn while it slides or is dragged, the press on
// it that may become a drag, and the pictures a frame of its way is made of. A switch has one
// only while Animated or Draggable is on.
#pragma once

#include "PictureCache.h"
#include "Transition.h"

namespace Korvane_Duoflip {

class TCustomDuoflipPrivate;

class TKnobMotion {
public:
    explicit TKnobMotion(TCustomDuoflipPrivate& Switch);

    // Where the knob is drawn while Moving: 0 at the left end of its track, 1 at the right.
    double Place = 0;
    bool Moving = false;
    // The slide to the state's end; it stops by itself there.
    Platform::TTransition Slide;

    // A left press on the knob, until its release: a click until the pointer has moved the
    // desktop's drag distance, a drag from then on.
    enum class TPress { None, Click, Drag };
    TPress Press = TPress::None;
    int PressX = 0;
    double PressPlace = 0;

    // A frame's parts: the track (the switch without its knob), kept as the still picture is,
    // and the key of it and of the other state's track that fades in over it where the body
    // colour follows the knob.
    Platform::TPictureCache Track;
    Platform::TPictureKey Key;
};

} // namespace Korvane_Duoflip
