// The tab order of a parent's controls: the framework keeps it as a list, in the order the
// controls were made or TabOrder placed them, and hands it to Qt's focus chain. TabStop is
// the Tab part of Qt's focus policy.
#include "Controls.h"

#include <algorithm>

namespace Platform {

bool TWinControl::TabStop() const
{
    return FWidget.focusPolicy() & Qt::TabFocus;
}

void TWinControl::SetTabStop(bool Value)
{
    // TabStop is the Tab part of the focus policy, whether the framework or a host's
    // setFocusPolicy writes it; the click part stays as it is.
    if (TabStop() == Value)
        return;
    const bool Click = FWidget.focusPolicy() & Qt::ClickFocus;
    if (Value)
        FWidget.setFocusPolicy(Click ? Qt::StrongFocus : Qt::TabFocus);
    else
        FWidget.setFocusPolicy(Click ? Qt::ClickFocus : Qt::NoFocus);
}

int TWinControl::TabOrder() const
{
    if (auto* P = Parent()) {
        auto It = std::find(P->FTabList.begin(), P->FTabList.end(), this);
        return It == P->FTabList.end() ? -1 : int(It - P->FTabList.begin());
    }
    return -1;
}

void TWinControl::SetTabOrder(int Value)
{
    auto* P = Parent();
    if (!P)
        return;
    auto& List = P->FTabList;
    std::erase(List, this);
    const auto Index = std::clamp<std::ptrdiff_t>(Value, 0, std::ptrdiff_t(List.size()));
    List.insert(List.begin() + Index, this);
    P->RechainTabOrder();
}

void TWinControl::RechainTabOrder()
{
    for (std::size_t I = 0; I + 1 < FTabList.size(); ++I)
        QWidget::setTabOrder(&FTabList[I]->FWidget, &FTabList[I + 1]->FWidget);
}


void TWinControl::JoinTabList()
{
    if (auto* P = Parent())
        if (std::find(P->FTabList.begin(), P->FTabList.end(), this) == P->FTabList.end())
            P->FTabList.push_back(this);
}

void TWinControl::LeaveTabList()
{
    if (auto* P = Parent())
        std::erase(P->FTabList, this);
}

} // namespace Platform
