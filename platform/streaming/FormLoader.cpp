/*
 * Builds a live form from a stored object tree and turns a live form back into one. Loading checks
 * the root's class, assigns the form's properties, then walks the children depth first, creating,
 * naming, parenting and filling in one component at a time. References that must wait are queued
 * as fixups and run once the whole tree exists, before the Loaded calls. A failure at any step
 * undoes the components made and clears the fields. Storing goes the other way through the same
 * class tables, so both directions depend on what a class publishes.
 */
#include "FormLoader.h"

#include "Controls.h"
#include "Forms.h"
#include "Names.h"
#include "PublishedPlatform.h"

#include <QFile>
#include <QHash>
#include <QPointer>
#include <QScopeGuard>
#include <QStringList>

namespace Platform {

namespace {

// Serves a single load: the tables of names, components and fixups start empty and are not reset
// for a second one. It passes itself to property writers as the context through which they find
// components, bind methods and queue fixups.
class TLoader final : public TLoadContext {
public:
    TLoader(TForm& Form, const TClassInfo& FormClass, const TFieldTable& Fields)
        : FForm(Form), FFormClass(FormClass), FFields(Fields)
    {
        // The framework's own components may stand in any form.
        RegisterClass(ClassInfoOf<TPopupMenu>());
        RegisterClass(ClassInfoOf<TMenuItem>());
    }

    void Load(const TStoredObject& Root);

    QObject* FindComponent(const String& Name) const override
    {
        if (SameName(FForm.objectName(), Name))
            return &FForm;
        // By a table of the names: every component read looks its own name up, so a scan
        // of all read so far would make loading quadratic.
        return FByName.value(Name.toCaseFolded()).data();
    }
    // Looks the method up in the form's class, not in that of the component being read, and binds
    // it to the form, so events of nested components also land on the form.
    std::any BindMethod(const String& Name) const override
    {
        const TMethodInfo* Method = FFormClass.FindMethod(Name);
        if (!Method)
            throw EPropertyValue(QStringLiteral("%1 has no published method %2").arg(FFormClass.ClassName(), Name));
        return Method->Bind(FForm);
    }
    // Works only while ReadProperties is assigning a property, since it dereferences FWherePath.
    // The path is copied because the string belongs to the call that is reading; the property is
    // kept as a pointer into the stored tree.
    void AddFixup(std::function<void()> Fixup) const override
    {
        // A fixup fails in the name of the property that asked for it; the stored description
        // outlives the fixups, which run at the end of the load.
        FFixups.push_back([Fixup = std::move(Fixup), Path = *FWherePath, Property = FWhereProperty] {
            try {
                Fixup();
            } catch (const EReadError&) {
                // Already names its own place; the handler below would wrap it in a second "Error
                // reading" message.
                throw;
            } catch (const Exception& E) {
                throw EReadError(StoredPropertyPath(Path, *Property), Property->Place, E.Message());
            }
        });
    }

private:
    void ReadProperties(TPersistent& Object, const TClassInfo& Class, const TStoredObject& Record, const String& Path);
    void ReadChild(QObject& Parent, const TStoredObject& Record, const String& OwnerPath, int Depth);
    const TClassInfo& ClassOf(const TStoredObject& Record, const String& Path) const;
    const TFieldInfo* FieldOf(const String& Name) const;
    void Rollback();

    TForm& FForm;
    // The form's class, whose methods the events are bound to.
    const TClassInfo& FFormClass;
    const TFieldTable& FFields;
    // In creation order. A guarded pointer turns null when its object is destroyed, so Rollback
    // can delete through it even if a parent has already taken the object along.
    std::vector<QPointer<QObject>> FCreated;
    // The components read, by case-folded name.
    QHash<String, QPointer<QObject>> FByName;
    // Plain pointers in creation order, used for the final Loaded calls, so a component must
    // survive from its creation until then.
    std::vector<TPersistent*> FComponents;
    mutable std::vector<std::function<void()>> FFixups;
    // The property being assigned (set only while ReadProperties assigns it), for the fixups
    // it may ask for. Its path is spelled out only for a message: a form that loads without
    // error spells out none.
    const String* FWherePath = nullptr;
    const TStoredProperty* FWhereProperty = nullptr;
};

const TFieldInfo* TLoader::FieldOf(const String& Name) const
{
    for (const TFieldInfo& F : FFields)
        if (SameName(F.Name, Name))
            return &F;
    return nullptr;
}

const TClassInfo& TLoader::ClassOf(const TStoredObject& Record, const String& Path) const
{
    // The form's fields name the classes it holds; other classes come from the registry.
    for (const TFieldInfo& F : FFields)
        if (SameName(F.Class->ClassName(), Record.ClassName))
            return *F.Class;
    if (const TClassInfo* C = FindClass(Record.ClassName))
        return *C;
    throw EReadError(Path, Record.Place, QStringLiteral("class %1 not found").arg(Record.ClassName));
}

void TLoader::ReadProperties(TPersistent& Object, const TClassInfo& Class, const TStoredObject& Record, const String& Path)
{
    // Path lives only for this call.
    const QScopeGuard Done([this] {
        FWherePath = nullptr;
        FWhereProperty = nullptr;
    });
    for (const TStoredProperty& P : Record.Properties) {
        FWherePath = &Path;
        FWhereProperty = &P;
        const auto Where = [&] { return StoredPropertyPath(Path, P); };
        // "Font.Color" walks to the Font object first.
        TPersistent* Target = &Object;
        const TClassInfo* TargetClass = &Class;
        QStringView Rest(P.Name);
        // For "Font.Color" the first dot is at 4: Step is "Font", Target becomes the Font object
        // and Rest "Color", which has no dot and ends the walk. A name without dots skips the
        // loop.
        for (qsizetype Dot = Rest.indexOf(u'.'); Dot >= 0; Dot = Rest.indexOf(u'.')) {
            const QStringView Step = Rest.left(Dot);
            const TPropInfo* Sub = TargetClass->FindProperty(Step);
            if (!Sub || !Sub->SubClass)
                throw EReadError(Where(), P.Place, QStringLiteral("%1 has no object property %2").arg(TargetClass->ClassName(), Step));
            Target = Sub->SubObject(*Target);
            TargetClass = Sub->SubClass;
            Rest = Rest.mid(Dot + 1);
        }
        const TPropInfo* Info = TargetClass->FindProperty(Rest);
        // A property that exists but has no writer is refused with the same message as an unknown
        // one.
        if (!Info || !Info->Write)
            throw EReadError(Where(), P.Place, QStringLiteral("%1 has no property %2").arg(TargetClass->ClassName(), Rest));
        try {
            Info->Write(*Target, P.Value, *this);
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& E) {
            throw EReadError(Where(), P.Place, E.Message());
        }
    }
}

void TLoader::ReadChild(QObject& Parent, const TStoredObject& Record, const String& OwnerPath, int Depth)
{
    const String Path = StoredObjectPath(OwnerPath, Record);
    if (Depth > MaxStoredDepth)
        throw EReadError(Path, Record.Place, QStringLiteral("components nest too deeply"));
    // Unnamed components may repeat. The form's own name counts as taken, and keys are
    // case-folded, so "Button1" and "BUTTON1" collide.
    if (!Record.Name.isEmpty() && FindComponent(Record.Name))
        throw EReadError(Path, Record.Place, QStringLiteral("a component named %1 already exists").arg(Record.Name));
    const TClassInfo& Class = ClassOf(Record, Path);
    const TFieldInfo* Field = FieldOf(Record.Name);
    // Compares addresses, so a class must be described by one TClassInfo object. Checking before
    // Create means a mismatch leaves no component to undo.
    if (Field && Field->Class != &Class)
        throw EReadError(Path, Record.Place, QStringLiteral("field %1 holds a %2, not a %3")
                                                 .arg(Field->Name, Field->Class->ClassName(), Class.ClassName()));

    TPersistent* Component = Class.Create(&FForm);
    QObject* Object = ObjectOf(Component);
    if (!Component || !Object) {
        delete Component;
        throw EReadError(Path, Record.Place, QStringLiteral("class %1 cannot be created").arg(Class.ClassName()));
    }
    // Recorded before anything else can throw, so that Rollback finds the component whichever
    // later step fails.
    FCreated.emplace_back(Object);
    FComponents.push_back(Component);
    Component->SetLoading(true);
    Object->setObjectName(Record.Name);
    if (!Record.Name.isEmpty())
        FByName.insert(Record.Name.toCaseFolded(), Object);
    if (Field)
        Field->Assign(FForm, Component);

    // Controls need a widget as parent; other components are offered to the parent through
    // InsertChild, which may refuse them. Either way this comes before ReadProperties, so setters
    // run on a component that already has its name, field and parent.
    if (auto* Control = dynamic_cast<TWinControl*>(Component)) {
        auto* ParentWidget = qobject_cast<QWidget*>(&Parent);
        if (!ParentWidget)
            throw EReadError(Path, Record.Place, QStringLiteral("a control cannot be placed on %1").arg(Parent.objectName()));
        Control->SetParent(ParentWidget);
    } else if (auto* Holder = dynamic_cast<TPersistent*>(&Parent); !Holder || !Holder->InsertChild(*Component)) {
        throw EReadError(Path, Record.Place, QStringLiteral("%1 cannot hold a %2").arg(Parent.objectName(), Class.ClassName()));
    }

    ReadProperties(*Component, Class, Record, Path);
    for (const TStoredObject& Child : Record.Children)
        ReadChild(*Object, Child, Path, Depth + 1);
}

// Fields are cleared before the deletions so none is left pointing at a destroyed component.
// Deleting in reverse creation order removes nested components before the ones that hold them.
void TLoader::Rollback()
{
    // The form outlives a failed load; the components made for it do not.
    FForm.SetLoading(false);
    FForm.ApplyPendingFont();
    for (const TFieldInfo& F : FFields)
        F.Assign(FForm, nullptr);
    for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It)
        delete It->data();
    FCreated.clear();
    FComponents.clear();
}

void TLoader::Load(const TStoredObject& Root)
{
    const String Path = StoredObjectPath(QString(), Root);
    try {
        if (!SameName(Root.ClassName, FFormClass.ClassName()))
            throw EReadError(Path, Root.Place, QStringLiteral("the description is of a %1, not a %2")
                                                   .arg(Root.ClassName, FFormClass.ClassName()));
        FForm.setObjectName(Root.Name);
        FForm.SetLoading(true);
        ReadProperties(FForm, FFormClass, Root, Path);
        // The form is level 1, so its direct children start at 2, matching the count used by the
        // stream readers and CheckWritable.
        for (const TStoredObject& Child : Root.Children)
            ReadChild(FForm, Child, Path, 2);
        // Runs only after the last component is read, so a property may refer to one that comes
        // later in the stream. A fixup must not queue another: no property is being assigned now,
        // and this loop is walking the same list.
        for (const auto& Fixup : FFixups)
            Fixup();
        // Components are notified in creation order, holders before what they hold, and the form
        // last.
        for (TPersistent* Component : FComponents)
            Component->Loaded();
        FForm.Loaded();
    } catch (...) {
        Rollback();
        throw;
    }
}

void WriteProperties(const TPersistent& Object, const TClassInfo& Class, const String& Prefix,
                     std::vector<TStoredProperty>& Out)
{
    // The order of AllProperties becomes the stored order, and so the order of assignment at the
    // next load. Sub-objects are flattened into dotted names: prefix "Font." and property "Color"
    // give "Font.Color". An empty result from Read leaves the property out.
    for (const TPropInfo* P : Class.AllProperties()) {
        if (P->SubClass) {
            if (P->SubStored && !P->SubStored(Object))
                continue;
            const TPersistent* Sub = P->SubObject(const_cast<TPersistent&>(Object));
            WriteProperties(*Sub, *P->SubClass, Prefix + P->Name + u'.', Out);
        } else if (P->Read) {
            if (auto Value = P->Read(Object))
                Out.push_back(TStoredProperty{Prefix + P->Name, *Value, {}});
        }
    }
}

TStoredObject WriteComponent(const QObject& Object, const TPersistent& Persistent, const TClassInfo& Class)
{
    TStoredObject Record;
    Record.ClassName = Class.ClassName();
    Record.Name = Object.objectName();
    WriteProperties(Persistent, Class, QString(), Record.Properties);
    for (const QObject* Child : Object.children()) {
        const TPersistent* ChildPersistent = PersistentOf(Child);
        // A child without a published class is skipped together with everything below it.
        if (const TClassInfo* ChildClass = ChildPersistent ? PublishedClassOf(*ChildPersistent) : nullptr)
            Record.Children.push_back(WriteComponent(*Child, *ChildPersistent, *ChildClass));
    }
    return Record;
}

} // namespace

void ReadRootComponent(TForm& Form, const TClassInfo& FormClass, const TFieldTable& Fields, const TStoredObject& Root)
{
    TLoader Loader(Form, FormClass, Fields);
    Loader.Load(Root);
}

TStoredObject WriteRootComponent(const TForm& Form)
{
    const TClassInfo* Class = PublishedClassOf(Form);
    // A form with no published class of its own is stored as a plain TForm, with that class's name
    // and properties only.
    return WriteComponent(Form, Form, Class ? *Class : TForm::ClassInfo());
}

QByteArray FindFormResource(const String& ClassName)
{
    // Qt resource paths are case-sensitive, so the description must be stored under the upper-case
    // name; the error keeps the caller's spelling.
    QFile Resource(QStringLiteral(":/forms/") + ClassName.toUpper());
    if (!Resource.open(QIODevice::ReadOnly))
        throw EResNotFound(QStringLiteral("Resource %1 not found").arg(ClassName));
    return Resource.readAll();
}

} // namespace Platform
