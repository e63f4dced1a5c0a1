// A number that moves from one value to another over time, for a control that animates a part
// of its picture. Each step reports the value; the last step reports the target exactly, and
// then nothing runs any more: no timer, no step.
#pragma once

#include <QPointer>

#include <functional>

class QVariantAnimation;
class QWidget;

namespace Platform {

class TTransition {
public:
    using TStep = std::function<void(double Value)>;
    using TArrived = std::function<void()>;

    // The animation is a child of Owner, named "transition" for tests that drive its clock,
    // and goes with this object or with the control, whichever goes first.
    TTransition(QWidget& Owner, TStep OnStep, TArrived OnArrived);
    ~TTransition();
    TTransition(const TTransition&) = delete;
    TTransition& operator=(const TTransition&) = delete;

    // Moves from From to To in Milliseconds; a running move is replaced. The first step comes
    // with the next frame of Qt's animation clock.
    void Start(double From, double To, int Milliseconds);
    // Ends a move where it is, without the last step or the arrival.
    void Stop();
    bool Running() const;

    // How long the style of Control makes a full animation of a widget, in milliseconds; 0
    // when the style, or the desktop through it, asks for none.
    static int StyleDuration(const QWidget& Control);

private:
    QPointer<QVariantAnimation> FAnimation;
};

} // namespace Platform
