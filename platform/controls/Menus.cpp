#include "Menus.h"

#include "Controls.h"
#include "SysUtils.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <memory>

namespace Platform {

namespace {

QList<TMenuItem*> ChildItems(const QObject& Holder)
{
    return Holder.findChildren<TMenuItem*>(Qt::FindDirectChildrenOnly);
}

void TakeItem(QObject& Holder, TMenuItem* Item)
{
    if (!Item)
        throw Exception(QStringLiteral("A menu cannot take a missing item"));
    for (const QObject* P = &Holder; P; P = P->parent())
        if (P == Item)
            throw Exception(QStringLiteral("Menu item %1 cannot hold itself").arg(Item->Caption()));
    Item->setParent(&Holder);
}

// Fills Menu with the visible items; an item with sub-items becomes a sub-menu.
void BuildMenu(QMenu& Menu, const QList<TMenuItem*>& Items)
{
    for (TMenuItem* Item : Items) {
        if (!Item->Visible())
            continue;
        const QList<TMenuItem*> SubItems = Item->Items();
        if (SubItems.isEmpty() || Item->IsLine()) {
            Menu.addAction(Item->Action());
            continue;
        }
        QMenu* SubMenu = Menu.addMenu(Item->Caption());
        SubMenu->setEnabled(Item->Enabled());
        BuildMenu(*SubMenu, SubItems);
    }
}

} // namespace

// ---- TMenuItem ----

TMenuItem::TMenuItem(QObject* AOwner)
    : QObject(AOwner), FAction(new QAction(this))
{
    connect(FAction, &QAction::triggered, this, &TMenuItem::Triggered);
    UpdateAction();
}

void TMenuItem::SetCaption(const String& Value) { SetActionField(FCaption, Value); }
void TMenuItem::SetChecked(bool Value) { SetActionField(FChecked, Value); }
void TMenuItem::SetEnabled(bool Value) { SetActionField(FEnabled, Value); }
void TMenuItem::SetVisible(bool Value) { SetActionField(FVisible, Value); }

bool TMenuItem::IsLine() const
{
    return FCaption == QLatin1String("-");
}

void TMenuItem::Add(TMenuItem* Item)
{
    TakeItem(*this, Item);
}

QList<TMenuItem*> TMenuItem::Items() const
{
    return ChildItems(*this);
}

TMenuItem* TMenuItem::Parent() const
{
    return qobject_cast<TMenuItem*>(parent());
}

void TMenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}

bool TMenuItem::InsertChild(TPersistent& Child)
{
    auto* Item = dynamic_cast<TMenuItem*>(&Child);
    if (!Item)
        return false;
    Add(Item);
    return true;
}

void TMenuItem::UpdateAction()
{
    FAction->setText(FCaption);
    FAction->setSeparator(IsLine());
    // Only a checked item shows a check mark; an unchecked one shows no empty box.
    FAction->setCheckable(FChecked);
    FAction->setChecked(FChecked);
    FAction->setEnabled(FEnabled);
    FAction->setVisible(FVisible);
}

void TMenuItem::Triggered()
{
    // Qt flips a checkable action by itself; here the host decides what Checked becomes.
    FAction->setChecked(FChecked);
    // The click arrives through the menu's own event handling, outside any control, so an
    // error the handler raises is shown here.
    try {
        Click();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

// ---- TPopupMenu ----

TPopupMenu::TPopupMenu(QObject* AOwner)
    : QObject(AOwner)
{
}

TPopupMenu::~TPopupMenu()
{
    // The shown menu deletes itself once closed; its entries go with their items anyway.
    if (FShown)
        FShown->close();
}

void TPopupMenu::Add(TMenuItem* Item)
{
    TakeItem(*this, Item);
}

QList<TMenuItem*> TPopupMenu::Items() const
{
    return ChildItems(*this);
}

void TPopupMenu::Popup(int X, int Y)
{
    if (FShown)
        FShown->close();
    // A pop-up needs the window it belongs to, on Wayland even to be placed at all.
    QWidget* Window = QApplication::activeWindow();
    if (auto* Component = qobject_cast<QWidget*>(FPopupComponent.data()))
        Window = Component->window();
    auto Menu = std::make_unique<QMenu>(Window);
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    BuildMenu(*Menu, Items());
    if (Menu->isEmpty())
        return;
    FShown = Menu.release();
    FShown->popup(QPoint(X, Y));
}

QMenu* TPopupMenu::ShownMenu() const
{
    return FShown;
}

bool TPopupMenu::InsertChild(TPersistent& Child)
{
    auto* Item = dynamic_cast<TMenuItem*>(&Child);
    if (!Item)
        return false;
    Add(Item);
    return true;
}

} // namespace Platform
