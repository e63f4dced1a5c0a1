// Pop-up menus: a tree of menu items that a control shows as its context menu.
#pragma once

#include "Persistent.h"
#include "Types.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;

namespace Platform {

// One entry of a menu. Its sub-items are its child objects, in the order they were added;
// an item with sub-items opens a sub-menu.
class TMenuItem : public QObject, public TPersistent {
    Q_OBJECT
public:
    explicit TMenuItem(QObject* AOwner = nullptr);

    // "-" makes the item a separator line.
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool IsLine() const;

    // Takes Item as the last sub-item, from wherever it was. Raises Exception for a null
    // item and for an item that would hold itself.
    void Add(TMenuItem* Item);
    QList<TMenuItem*> Items() const;
    int Count() const { return int(Items().size()); }
    // The item this one is a sub-item of, if any.
    TMenuItem* Parent() const;

    // The action that stands for the item in a shown menu.
    QAction* Action() const { return FAction; }
    // Raises OnClick, as choosing the item does.
    virtual void Click();

    std::function<void(TMenuItem* Sender)> OnClick;

    bool InsertChild(TPersistent& Child) override;

private:
    void UpdateAction();
    // Every attribute's setter: stores Value and updates the action, when it differs.
    template <typename T>
    void SetActionField(T& Field, const T& Value)
    {
        if (StoreChanged(Field, Value))
            UpdateAction();
    }
    void Triggered();

    String FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    QAction* FAction;
};

// A menu that pops up on demand. Its items are its child objects, in the order they were added.
class TPopupMenu : public QObject, public TPersistent {
    Q_OBJECT
public:
    explicit TPopupMenu(QObject* AOwner = nullptr);
    ~TPopupMenu() override;

    // Takes Item as the last item, from wherever it was; raises Exception for a null item.
    void Add(TMenuItem* Item);
    QList<TMenuItem*> Items() const;

    // Shows the menu with its top-left corner at (X, Y) in screen coordinates and returns at
    // once; choosing an item raises its OnClick. A menu still shown from before is closed.
    void Popup(int X, int Y);
    // The control the menu was last popped up for, while it exists.
    QObject* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(QObject* Value) { FPopupComponent = Value; }
    // The menu on the screen, while one is shown.
    QMenu* ShownMenu() const;

    bool InsertChild(TPersistent& Child) override;

private:
    QPointer<QObject> FPopupComponent;
    QPointer<QMenu> FShown;
};

} // namespace Platform
