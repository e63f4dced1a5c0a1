#include "Published.h"

#include "Colors.h"
#include "Controls.h"
#include "Names.h"

namespace Platform {

TClassInfo::TClassInfo(String ClassName, const TClassInfo* Parent, std::vector<TPropInfo> Properties, TFactory Factory,
                       std::vector<TMethodInfo> Methods)
    : FClassName(std::move(ClassName)), FParent(Parent), FProperties(std::move(Properties)), FFactory(std::move(Factory)),
      FMethods(std::move(Methods))
{
}

std::vector<const TPropInfo*> TClassInfo::AllProperties() const
{
    std::vector<const TPropInfo*> All = FParent ? FParent->AllProperties() : std::vector<const TPropInfo*>{};
    for (const TPropInfo& P : FProperties)
        All.push_back(&P);
    return All;
}

const TPropInfo* TClassInfo::FindProperty(QStringView Name) const
{
    for (const TClassInfo* C = this; C; C = C->FParent)
        for (const TPropInfo& P : C->FProperties)
            if (SameName(P.Name, Name))
                return &P;
    return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(QStringView Name) const
{
    for (const TClassInfo* C = this; C; C = C->FParent)
        for (const TMethodInfo& M : C->FMethods)
            if (SameName(M.Name, Name))
                return &M;
    return nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo& Ancestor) const
{
    for (const TClassInfo* C = this; C; C = C->FParent)
        if (C == &Ancestor)
            return true;
    return false;
}

namespace {

// Classes by name, for the loader.
std::vector<const TClassInfo*>& Registry()
{
    static std::vector<const TClassInfo*> Classes;
    return Classes;
}

// Classes that describe a C++ class, for the writer.
std::vector<const TClassInfo*>& InstanceClasses()
{
    static std::vector<const TClassInfo*> Classes;
    return Classes;
}

int Depth(const TClassInfo& Class)
{
    int N = 0;
    for (const TClassInfo* C = Class.Parent(); C; C = C->Parent())
        ++N;
    return N;
}

} // namespace

void TClassInfo::RegisterInstanceClass(const TClassInfo& Class)
{
    InstanceClasses().push_back(&Class);
}

const TClassInfo* PublishedClassOf(const TPersistent& Object)
{
    // An object is of every class its own derives from; the deepest face is its own.
    const TClassInfo* Best = nullptr;
    for (const TClassInfo* C : InstanceClasses())
        if (C->Describes(Object) && (!Best || Depth(*C) > Depth(*Best)))
            Best = C;
    return Best;
}

void RegisterClass(const TClassInfo& Class)
{
    if (!FindClass(Class.ClassName()))
        Registry().push_back(&Class);
}

const TClassInfo* FindClass(const String& ClassName)
{
    for (const TClassInfo* C : Registry())
        if (SameName(C->ClassName(), ClassName))
            return C;
    return nullptr;
}

std::int64_t StoredInteger(const TStoredValue& Value)
{
    if (const auto* N = std::get_if<std::int32_t>(&Value))
        return *N;
    throw EPropertyValue(QStringLiteral("an integer is expected"));
}

bool StoredBoolean(const TStoredValue& Value)
{
    if (const auto* B = std::get_if<bool>(&Value))
        return *B;
    throw EPropertyValue(QStringLiteral("True or False is expected"));
}

String StoredString(const TStoredValue& Value)
{
    if (const auto* S = std::get_if<String>(&Value))
        return *S;
    throw EPropertyValue(QStringLiteral("a string is expected"));
}

String StoredIdent(const TStoredValue& Value)
{
    if (const auto* I = std::get_if<TStoredIdent>(&Value))
        return I->Name;
    throw EPropertyValue(QStringLiteral("an identifier is expected"));
}

TColor StoredColor(const TStoredValue& Value)
{
    if (const auto* N = std::get_if<std::int32_t>(&Value))
        return *N;
    if (const auto* I = std::get_if<TStoredIdent>(&Value)) {
        if (auto C = IdentToColor(I->Name))
            return *C;
        throw EPropertyValue(QStringLiteral("'%1' is not a colour name").arg(I->Name));
    }
    throw EPropertyValue(QStringLiteral("a colour is expected"));
}

TStoredValue ColorValue(TColor Color)
{
    if (auto Name = ColorToIdent(Color))
        return TStoredIdent{*Name};
    return std::int32_t(Color);
}

QObject* ObjectOf(TPersistent* Component)
{
    if (auto* Control = dynamic_cast<TWinControl*>(Component))
        return &Control->Widget();
    return dynamic_cast<QObject*>(Component);
}

TPersistent* PersistentOf(const QObject* Object)
{
    if (TWinControl* Control = TWinControl::Of(Object))
        return Control;
    return dynamic_cast<TPersistent*>(const_cast<QObject*>(Object));
}

} // namespace Platform
