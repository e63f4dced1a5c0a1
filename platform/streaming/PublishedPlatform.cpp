// The published face of the framework's own classes: what a stored form description can
// set on fonts, size constraints, margins, pop-up menus and forms, in declaration order,
// with the storing rules a writer follows. The controls' common properties are in ControlProperties.
#include "PublishedPlatform.h"

#include "ControlProperties.h"

#include "Font.h"
#include "Forms.h"
#include "Margins.h"
#include "Menus.h"
#include "SizeConstraints.h"

namespace Platform {

namespace {

// The character set is stored by name where it has one.
TPropInfo CharsetProperty()
{
    using P = TPublish<TFont>;
    // The value has two stored forms, an identifier or a number, so this entry spells out its own
    // Write and Read. Write accepts both forms and Read chooses between them, which lets what Read
    // gives out come back in through Write.
    return TPropInfo{
        .Name = QStringLiteral("Charset"),
        .Write = [](TPersistent& Object, const TStoredValue& Value, const TLoadContext&) {
            if (const auto* Ident = std::get_if<TStoredIdent>(&Value)) {
                // The lookup can come back empty. An unknown name then throws before SetCharset is
                // reached, so the font keeps the character set it had.
                const auto Charset = IdentToCharset(Ident->Name);
                if (!Charset)
                    throw EPropertyValue(QStringLiteral("'%1' is not a character set").arg(Ident->Name));
                P::Self(Object).SetCharset(*Charset);
                // Without this return a name would fall through to the integer branch below.
                return;
            }
            // The number is held in 64 bits until it has been checked, because the cast to
            // TFontCharset comes last: 255 goes through, while 256 or -1 throws and leaves the
            // font untouched.
            const std::int64_t N = StoredInteger(Value);
            if (N < 0 || N > 255)
                throw EPropertyValue(QStringLiteral("value %1 is out of range 0..255").arg(N));
            P::Self(Object).SetCharset(static_cast<TFontCharset>(N));
        },
        .Read = [](const TPersistent& Object) -> std::optional<TStoredValue> {
            const TFontCharset Charset = P::Self(Object).Charset();
            // A character set without a name is not an error here; it falls through to the number
            // below.
            if (auto Name = CharsetToIdent(Charset))
                return TStoredIdent{*Name};
            return std::int32_t(Charset);
        }};
}

} // namespace

template <>
const TClassInfo& ClassInfoOf<TFont>()
{
    using P = TPublish<TFont>;
    // A function-local static is built once, on the first call, even if several threads arrive
    // together, and later calls return the same object. Height's limits are symmetric about zero,
    // so negative heights are in range. The style names are passed without values, so their order
    // is what ties them to the set's members; reordering them would change what stored styles
    // mean.
    static const TClassInfo Info(Describing<TFont>, QStringLiteral("TFont"), nullptr, {
        CharsetProperty(),
        P::Color("Color", &TFont::Color, &TFont::SetColor),
        P::Integer("Height", &TFont::Height, &TFont::SetHeight, {}, -MaxFontHeight, MaxFontHeight),
        P::Text("Name", &TFont::Name, &TFont::SetName, true),
        P::Set("Style", &TFont::Style, &TFont::SetStyle, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}),
    });
    return Info;
}

template <>
const TClassInfo& ClassInfoOf<TSizeConstraints>()
{
    using P = TPublish<TSizeConstraints>;
    // All four constraints pass 0 as their default and, unlike the font's height, no limits.
    static const TClassInfo Info(Describing<TSizeConstraints>, QStringLiteral("TSizeConstraints"), nullptr, {
        P::Integer("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight, 0),
        P::Integer("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth, 0),
        P::Integer("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight, 0),
        P::Integer("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth, 0),
    });
    return Info;
}

template <>
const TClassInfo& ClassInfoOf<TMargins>()
{
    using P = TPublish<TMargins>;
    // The four margins share one default and one range, 0 to MaxControlExtent, so a change to
    // either belongs here and reaches every side.
    const auto Margin = [](const char* Name, int (TMargins::*Get)() const, void (TMargins::*Set)(int)) {
        return P::Integer(Name, Get, Set, TMargins::DefaultMargin, 0, MaxControlExtent);
    };
    static const TClassInfo Info(Describing<TMargins>, QStringLiteral("TMargins"), nullptr, {
        Margin("Left", &TMargins::Left, &TMargins::SetLeft),
        Margin("Top", &TMargins::Top, &TMargins::SetTop),
        Margin("Right", &TMargins::Right, &TMargins::SetRight),
        Margin("Bottom", &TMargins::Bottom, &TMargins::SetBottom),
    });
    return Info;
}

template <>
const TClassInfo& ClassInfoOf<TMenuItem>()
{
    using P = TPublish<TMenuItem>;
    // Enabled and Visible default to true but Checked to false. OnClick is given as a single
    // member, with no getter and setter pair. The last argument supplies a factory, which the
    // font, constraints and margins descriptions do not have.
    static const TClassInfo Info(Describing<TMenuItem>, QStringLiteral("TMenuItem"), nullptr, {
        P::Text("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption, false),
        P::Boolean("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false),
        P::Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true),
        P::Boolean("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true),
        P::Event("OnClick", &TMenuItem::OnClick),
    }, FactoryOf<TMenuItem, QObject>());
    return Info;
}

template <>
const TClassInfo& ClassInfoOf<TPopupMenu>()
{
    // The property list is empty, yet the class still needs its description, which carries the
    // factory.
    static const TClassInfo Info(Describing<TPopupMenu>, QStringLiteral("TPopupMenu"), nullptr, {}, FactoryOf<TPopupMenu, QObject>());
    return Info;
}

const TClassInfo& TForm::ClassInfo()
{
    using P = TPublish<TForm>;
    // Position's names also go by order, with poDesigned both first and the default;
    // poScreenCenter, the fifth, has index 4. The client sizes, PixelsPerInch and TextHeight pass
    // an empty default. PixelsPerInch's limits shut out zero, whereas TextHeight's let it in.
    static const TClassInfo Info(Describing<TForm>, QStringLiteral("TForm"), nullptr, {
        ControlProperties::Left(),
        ControlProperties::Top(),
        P::Text("Caption", &TForm::Caption, &TForm::SetCaption, true),
        P::Integer("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight, {}, 0, MaxControlExtent),
        P::Integer("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth, {}, 0, MaxControlExtent),
        ControlProperties::Color(clBtnFace),
        ControlProperties::Font(),
        P::Boolean("OldCreateOrder", &TForm::OldCreateOrder, &TForm::SetOldCreateOrder),
        P::Enumeration("Position", &TForm::Position, &TForm::SetPosition,
                       {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                        "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"}, poDesigned),
        P::Integer("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch, {}, 24, 960),
        P::Integer("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight, {}, 0, 10000),
    });
    return Info;
}

} // namespace Platform
