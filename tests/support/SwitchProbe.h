// Switches of any private class for the tests, on a widget of the switches' base class: a
// switch that records what the base does to it, and one that counts its invalidations and
// lets a test paint it on a canvas of its own.
#pragma once

#include "CustomDuoflipPrivate.h"

#include <concepts>
#include <memory>
#include <vector>

namespace TestSupport {

// A switch of private class T whose widget Owner owns.
template <typename T>
T* MakeSwitch(QWidget* Owner = nullptr)
{
    auto* Widget = Korvane_Duoflip::TCustomDuoflipPrivate::NewWidget(
        Owner, [](Korvane_Duoflip::TCustomDuoflip& W) -> Korvane_Duoflip::TCustomDuoflipPrivate* { return new T(W); });
    return static_cast<T*>(&Korvane_Duoflip::TCustomDuoflipPrivate::Of(*Widget));
}

// A switch of private class T owned by Owner: on the widget of its own class where T makes
// one (Create), else on a widget of the base class.
template <typename T>
T* NewSwitch(QWidget* Owner = nullptr)
{
    if constexpr (requires { { T::Create(Owner) } -> std::same_as<T*>; })
        return T::Create(Owner);
    else
        return MakeSwitch<T>(Owner);
}

// The switches below Root, as the framework sees them.
inline std::vector<Korvane_Duoflip::TCustomDuoflipPrivate*> SwitchesIn(const QObject& Root)
{
    std::vector<Korvane_Duoflip::TCustomDuoflipPrivate*> Switches;
    for (auto* Widget : Root.findChildren<Korvane_Duoflip::TCustomDuoflip*>())
        Switches.push_back(&Korvane_Duoflip::TCustomDuoflipPrivate::Of(*Widget));
    return Switches;
}

// A switch without a parent that goes with the scope.
template <typename T>
class TScopedSwitch {
public:
    TScopedSwitch() : FSwitch(NewSwitch<T>()), FWidget(&FSwitch->Widget()) {}
    T& operator*() const { return *FSwitch; }
    T* operator->() const { return FSwitch; }

private:
    T* FSwitch;
    std::unique_ptr<QWidget> FWidget;
};

template <typename T>
class TProbe final : public T {
public:
    explicit TProbe(Korvane_Duoflip::TCustomDuoflip& Widget) : T(Widget) {}
    static TProbe* Create(QWidget* Owner = nullptr) { return MakeSwitch<TProbe>(Owner); }

    int Invalidations = 0;
    void Invalidate() override
    {
        ++Invalidations;
        T::Invalidate();
    }
    using T::PaintWindow;
};

} // namespace TestSupport
