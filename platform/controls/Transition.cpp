#include "Transition.h"

#include <QEasingCurve>
#include <QStyle>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace Platform {

TTransition::TTransition(QWidget& Owner, TStep OnStep, TArrived OnArrived)
    : FAnimation(new QVariantAnimation(&Owner))
{
    FAnimation->setObjectName(QStringLiteral("transition"));
    // Slow at both ends, as a thing with weight moves; a move turned round mid-way starts
    // again from rest where it is.
    FAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    QObject::connect(FAnimation, &QVariantAnimation::valueChanged, FAnimation,
                     [Step = std::move(OnStep)](const QVariant& Value) { Step(Value.toDouble()); });
    QObject::connect(FAnimation, &QAbstractAnimation::finished, FAnimation, std::move(OnArrived));
}

TTransition::~TTransition()
{
    // No step may reach an owner that is being destroyed.
    delete FAnimation.data();
}

void TTransition::Start(double From, double To, int Milliseconds)
{
    FAnimation->stop();
    FAnimation->setStartValue(From);
    FAnimation->setEndValue(To);
    FAnimation->setDuration(Milliseconds);
    FAnimation->start();
}

void TTransition::Stop()
{
    FAnimation->stop();
}

bool TTransition::Running() const
{
    return FAnimation->state() == QAbstractAnimation::Running;
}

int TTransition::StyleDuration(const QWidget& Control)
{
    return std::max(0, Control.style()->styleHint(QStyle::SH_Widget_Animation_Duration, nullptr, &Control));
}

} // namespace Platform
