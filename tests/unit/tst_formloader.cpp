// Building forms from stored descriptions and storing them back: the demo's layout end to
// end, the storing rules, and every kind of bad description.
#include "FormLoader.h"
#include "Names.h"
#include "PublishedPlatform.h"
#include "PublishedSwitches.h"
#include "Main.h"
#include "SwitchProbe.h"
#include "TestSupport.h"

#include <QFile>

#include <array>
#include <memory>
#include <utility>

using namespace Platform;
using namespace Korvane_Duoflip;
using Main::TForm2;

namespace {

// Opened without QIODevice::Text, so the bytes come back untouched; demoStoresBackExactly compares
// them one by one, and translated line ends could spoil that. A file that cannot be opened ends
// the whole run through qFatal, so no test goes on with an empty layout. DUOFLIP_SOURCE_DIR has to
// be a string literal, because it is joined to the path at compile time.
QByteArray LayoutText()
{
    QFile File(QStringLiteral(DUOFLIP_SOURCE_DIR "/demo/Main.dfm.txt"));
    if (!File.open(QIODevice::ReadOnly))
        qFatal("cannot read the demo layout");
    return File.readAll();
}

// The switch a field of the demo's window shows.
TDuoflipPrivate& Of(TDuoflip* Widget) { return TDuoflipPrivate::Of(*Widget); }
// The overload is picked by the declared type of the form's field, so a round switch comes back as
// its own class and round-only members such as SliderWidth can be read without a cast.
TRoundDuoflipPrivate& Of(TRoundDuoflip* Widget) { return TRoundDuoflipPrivate::Of(*Widget); }

// A plain form class for descriptions of one's own; it knows the switch classes by its fields
// and publishes a handler for each kind of event, which notes its calls.
struct TTestForm : TForm {
    // Both pointers stay null until a load fills them through Fields(). After a failed load they
    // must be null again, which badDescriptions checks, since the switches they pointed at are
    // gone by then.
    TDuoflipPrivate* Duoflip1 = nullptr;
    TRoundDuoflipPrivate* RoundDuoflip1 = nullptr;
    // One text per handler call, in the order of the calls. Tests compare the whole list, so an
    // extra, missing or misplaced call shows as well as a wrong one.
    QStringList Calls;

    void SwitchClick(TWinControl* Sender) { Calls << "click " + Sender->Name(); }
    void SwitchMouse(TWinControl* Sender, TMouseButton, TShiftState, int X, int Y)
    {
        // A press at 60,12 on Duoflip1 is noted as "mouse Duoflip1 60,12"; the coordinates are
        // those of the switch, not of the form.
        Calls << QStringLiteral("mouse %1 %2,%3").arg(Sender->Name()).arg(X).arg(Y);
    }
    // The handlers with empty bodies are there for their parameter lists: a description can bind
    // an event only to a method that takes the same parameters, and everyPropertyStoresBack needs
    // one for each event without ever firing it.
    void SwitchMouseMove(TWinControl*, TShiftState, int, int) {}
    void SwitchKey(TWinControl* Sender, std::uint16_t& Key, TShiftState) { Calls << QStringLiteral("key %1 %2").arg(Sender->Name()).arg(Key); }
    void SwitchKeyPress(TWinControl*, char16_t&) {}
    void SwitchContextPopup(TWinControl*, TPoint, bool&) {}
    void SwitchDragDrop(TWinControl*, QObject*, int, int) {}
    void SwitchDragOver(TWinControl*, QObject*, int, int, TDragState, bool&) {}
    void SwitchEndDrag(TWinControl*, QObject*, int, int) {}
    // A menu item is not a TWinControl, so this handler has its own sender type and notes the item
    // by its objectName.
    void ItemClick(TMenuItem* Sender) { Calls << "item " + Sender->objectName(); }

    // The string given to Method is what a description's handler name is looked up by, in any
    // case, and also the spelling that is written back. A handler missing from this list is
    // refused with "has no published method", even though the member function exists. The table is
    // built at the first call and shared by all forms of the class.
    static const TClassInfo& ClassInfo()
    {
        static const TClassInfo Info(Describing<TTestForm>, QStringLiteral("TTestForm"), &TForm::ClassInfo(), {}, {},
                                     {Method("SwitchClick", &TTestForm::SwitchClick),
                                      Method("SwitchMouse", &TTestForm::SwitchMouse),
                                      Method("SwitchMouseMove", &TTestForm::SwitchMouseMove),
                                      Method("SwitchKey", &TTestForm::SwitchKey),
                                      Method("SwitchKeyPress", &TTestForm::SwitchKeyPress),
                                      Method("SwitchContextPopup", &TTestForm::SwitchContextPopup),
                                      Method("SwitchDragDrop", &TTestForm::SwitchDragDrop),
                                      Method("SwitchDragOver", &TTestForm::SwitchDragOver),
                                      Method("SwitchEndDrag", &TTestForm::SwitchEndDrag),
                                      Method("ItemClick", &TTestForm::ItemClick)});
        return Info;
    }
    // Ties a component's name in the description to the member that shall point at it. The
    // member's type is binding: a TRoundDuoflip named Duoflip1 is an error. A component whose name
    // is not in the table is still loaded and has to be found by name, as
    // loadingRestoresStateSilently does.
    static const TFieldTable& Fields()
    {
        static const TFieldTable Table = {Field("Duoflip1", &TTestForm::Duoflip1),
                                          Field("RoundDuoflip1", &TTestForm::RoundDuoflip1)};
        return Table;
    }
};

const char* const GoodForm = R"(object TestForm: TTestForm
  ClientHeight = 100
  ClientWidth = 200
  object Duoflip1: TDuoflip
    Left = 10
    Top = 10
    Width = 75
    Height = 25
    Checked = True
    Radius = 4
  end
  object RoundDuoflip1: TRoundDuoflip
    Left = 10
    Top = 50
    SliderWidth = 30
  end
end
)";

// A switch that counts its toggled signals from its construction on, so that a load that
// restores a stored Checked would be seen.
struct TCountingSwitch : TDuoflipPrivate {
    int Toggles = 0;
    // Whether the loader had marked it as loading at the write of Checked.
    bool LoadingAtCheckedWrite = false;
    // Connecting here, before the loader can write a property, is what makes a signal during the
    // load countable; a connection made by the test after the load would come too late. The widget
    // is both sender and context, so the connection ends with it.
    explicit TCountingSwitch(TCustomDuoflip& Widget) : TDuoflipPrivate(Widget)
    {
        QObject::connect(&Q(), &TCustomDuoflip::toggled, &Q(), [this] { ++Toggles; });
    }
    // Checked is published anew with RecordChecked as its writer, and the loader has to take this
    // one over the inherited one; the other properties come from the base class's table. The last
    // argument builds the switch for its owner, with the owner cast to a widget because that is
    // what MakeSwitch takes.
    static const TClassInfo& ClassInfo()
    {
        using P = TPublish<TCountingSwitch>;
        static const TClassInfo Info(Describing<TCountingSwitch>, QStringLiteral("TCountingSwitch"), &ClassInfoOf<TDuoflipPrivate>(),
                                     {P::Boolean("Checked", &TCountingSwitch::Checked, &TCountingSwitch::RecordChecked)},
                                     [](QObject* Owner) -> TPersistent* {
                                         return TestSupport::MakeSwitch<TCountingSwitch>(qobject_cast<QWidget*>(Owner));
                                     });
        return Info;
    }
    // The loading state is noted before the value is passed on. Code that calls SetChecked
    // directly goes past this method, so the flag keeps what it was at the last write through the
    // published property.
    void RecordChecked(bool Value)
    {
        LoadingAtCheckedWrite = Loading();
        SetChecked(Value);
    }
};

QByteArray WithReplaced(const char* From, const char* To)
{
    return QByteArray(GoodForm).replace(From, To);
}

} // namespace

// Qt Test runs the private slots. A slot whose name ends in _data fills a table, and the slot of
// the same name without the ending runs once for each row, so the two must agree on column names
// and types. The tests build their forms as locals, so one test's form does not reach the next.
class TestFormLoader : public QObject {
    Q_OBJECT
private slots:
    void demoEndState()
    {
        // The window has its layout as soon as it is constructed, which is why no
        // ReadRootComponent call follows here.
        TForm2 Form;
        QCOMPARE(Form.objectName(), QStringLiteral("Form2"));
        QCOMPARE(Form.Caption(), QStringLiteral("Form2"));
        QCOMPARE(Form.ClientWidth(), 586);
        QCOMPARE(Form.ClientHeight(), 392);
        QCOMPARE(Form.Color(), clWhite);
        QCOMPARE(Form.Position(), poScreenCenter);
        // Every stored switch against the layout's own text, value by value.
        const TStoredObject Layout = ReadTextForm(LayoutText());
        // The count also guards the loop below: with an empty list the loop would check nothing
        // and still pass.
        QCOMPARE(Layout.Children.size(), std::size_t(32));
        int Disabled = 0;
        for (std::size_t I = 0; I < Layout.Children.size(); ++I) {
            const TStoredObject& Record = Layout.Children[I];
            auto* Widget = Form.findChild<TCustomDuoflip*>(Record.Name);
            // Looked up by the stored name under the common base class, so both kinds of switch
            // are found. The check on the next line leaves the test before a null pointer is used,
            // and names the missing switch.
            QVERIFY2(Widget, qPrintable(Record.Name));
            auto* Switch = &TCustomDuoflipPrivate::Of(*Widget);
            QCOMPARE(PublishedClassOf(*Switch)->ClassName(), Record.ClassName);
            // The position in the layout is the tab order, so a switch created or inserted out of
            // turn fails here.
            QCOMPARE(Switch->TabOrder(), int(I));
            Disabled += !Switch->Enabled();
            QCOMPARE(Switch->Text(), Switch->Checked() ? Switch->OnText() : Switch->OffText());
            // nearbyint rounds a half to the even neighbour in the default rounding mode: a width
            // of 75 gives 37.5 and so 38, while 25 would give 12.5 and so 12. The slider then
            // covers 0 to 38 when off and 38 to 75 when on. Rounding halves up instead would
            // differ for some odd widths.
            const int Half = int(std::nearbyint(Switch->Width() * 0.5));
            QVERIFY(Switch->SliderRect() == (Switch->Checked() ? TRect{Half, 0, Switch->Width(), Switch->Height()}
                                                               : TRect{0, 0, Half, Switch->Height()}));
        }
        QCOMPARE(Disabled, 10);
        QCOMPARE(Of(Form.Duoflip13).Text(), QStringLiteral("Closed"));
        QCOMPARE(Of(Form.Duoflip14).Text(), QStringLiteral("Open"));
        // The switch was loaded checked and showed its OnText; turning it off has to bring up the
        // OffText at once, "Open" becoming "Close".
        Of(Form.Duoflip14).SetChecked(false);
        QCOMPARE(Of(Form.Duoflip14).Text(), QStringLiteral("Close"));
        QCOMPARE(Of(Form.RoundDuoflip15).Width(), 124);
        QCOMPARE(Of(Form.Duoflip15).OffColor(), clBtnFace);
        QCOMPARE(Of(Form.RoundDuoflip13).SliderWidth(), 40u);
        // Radius is a std::uint8_t. The cast gives QCOMPARE the same type on both sides and makes
        // a failure print a number.
        QCOMPARE(int(Of(Form.Duoflip13).Radius()), 10);
    }

    void demoStoresBackExactly()
    {
        // Loading the layout and storing the window again gives the layout byte for byte:
        // every stored value, the storing rules and the property order of every record.
        TForm2 Form;
        QCOMPARE(WriteTextForm(WriteRootComponent(Form)), LayoutText());
        // The resource is looked up by the class name, TForm2, not by the form's name, Form2, and
        // holds the binary form of the same layout. Comparing with it ties the binary writer to
        // the built-in data as the line above ties the text writer to the file.
        QCOMPARE(WriteBinaryForm(WriteRootComponent(Form)), FindFormResource(QStringLiteral("TForm2")));
    }

    void emptyTextIsNotStored()
    {
        TForm2 Form;
        // Only OnText is emptied. OffText is the counter-check below: without it the test would
        // also pass on a record that holds no texts at all.
        Of(Form.Duoflip1).SetOnText(QString());
        const TStoredObject Stored = WriteRootComponent(Form);
        const auto& Props = Stored.Children.front().Properties;
        QVERIFY(std::none_of(Props.begin(), Props.end(), [](const TStoredProperty& P) { return P.Name == "OnText"; }));
        QVERIFY(std::any_of(Props.begin(), Props.end(), [](const TStoredProperty& P) { return P.Name == "OffText"; }));
    }

    void propertiesAreAssignedInStreamOrder()
    {
        TTestForm Form;
        // The loader gets the object to fill, the class whose properties and methods it may use,
        // the table of fields to set, and the parsed description. The same call with other
        // arguments is behind nearly every test below.
        ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(GoodForm));
        QVERIFY(Form.Duoflip1 && Form.RoundDuoflip1);
        QVERIFY(Form.Duoflip1->Checked());
        // GoodForm stores no OnText, so "ON" is the default text, shown because Checked was set to
        // True.
        QCOMPARE(Form.Duoflip1->Text(), QStringLiteral("ON"));
        QCOMPARE(Form.Duoflip1->Widget().parentWidget(), &Form);
        QCOMPARE(Form.RoundDuoflip1->Width(), 60); // the constructor's default stays
        QCOMPARE(Form.RoundDuoflip1->SliderWidth(), 30u);
    }

    void loadingRestoresStateSilently()
    {
        // No field of TTestForm is of this class, so the field table cannot make it known to the
        // loader; without the registration the description would name a class that is not found.
        RegisterClass(TCountingSwitch::ClassInfo());
        TTestForm Form;
        ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(),
                          ReadTextForm(WithReplaced("Duoflip1: TDuoflip", "Counting1: TCountingSwitch")));
        // Counting1 has no entry in the field table, so the switch is reached through its widget's
        // name, and the cast proves that the loader built the counting class and not a plain
        // switch.
        auto* Switch = dynamic_cast<TCountingSwitch*>(TWinControl::Of(Form.findChild<QWidget*>(QStringLiteral("Counting1"))));
        QVERIFY(Switch);
        // The flag starts as false, so this also proves that Checked was written through
        // RecordChecked. Without it, a count of zero toggles could simply mean that nothing was
        // written.
        QVERIFY(Switch->LoadingAtCheckedWrite);
        QVERIFY(Switch->Checked());
        QCOMPARE(Switch->Toggles, 0);
        // Loaded ends the loading: from then on every change is announced.
        QVERIFY(!Switch->Loading() && !Form.Loading());
        Switch->SetChecked(false);
        QCOMPARE(Switch->Toggles, 1);
    }

    // Each published property at a value other than its default, in the place the writer
    // puts it among the properties a default switch stores: loaded and stored again, the
    // description comes back byte for byte.
    void everyPropertyStoresBack_data()
    {
        // Lines is the text to add to a default switch's description, and Before is the start of
        // the property line it has to stand in front of.
        QTest::addColumn<QByteArray>("Lines");
        QTest::addColumn<QByteArray>("Before");
        // The four leading spaces and the " = " belong to the search text. They keep it from
        // matching inside a longer name such as Margins.Left, and from matching a property of the
        // form itself, which is indented by two spaces only.
        const QByteArray Bounds = "    Left = ";
        const QByteArray Colours = "    OnColor = ";
        const QByteArray Emboss = "    EmbossedText = ";
        const QByteArray Font = "    Font.Charset = ";
        const QByteArray Texts = "    OnText = ";
        const QByteArray Slider = "    SliderColor = ";
        const QByteArray Glass = "    GlassColor = ";
        QTest::newRow("Tag") << QByteArray("    Tag = 7\n") << Bounds;
        QTest::newRow("AlignWithMargins") << QByteArray("    AlignWithMargins = True\n") << Bounds;
        QTest::newRow("Cursor") << QByteArray("    Cursor = crHandPoint\n") << Colours;
        QTest::newRow("Hint") << QByteArray("    Hint = 'Lights'\n") << Colours;
        QTest::newRow("HelpType") << QByteArray("    HelpType = htKeyword\n") << Colours;
        QTest::newRow("HelpKeyword") << QByteArray("    HelpKeyword = 'lights'\n") << Colours;
        QTest::newRow("HelpContext") << QByteArray("    HelpContext = 1200\n") << Colours;
        QTest::newRow("Margins, one side") << QByteArray("    Margins.Right = 0\n") << Colours;
        // The sides are 1, 2, 4 and 5 so that none of them is 3, the default: a side at its
        // default is not stored, and the text would come back a line short.
        QTest::newRow("Margins, all sides") << QByteArray("    Margins.Left = 1\n    Margins.Top = 2\n"
                                                          "    Margins.Right = 4\n    Margins.Bottom = 5\n") << Colours;
        QTest::newRow("ParentCustomHint") << QByteArray("    ParentCustomHint = False\n") << Colours;
        QTest::newRow("Anchors") << QByteArray("    Anchors = [akRight, akBottom]\n") << Colours;
        QTest::newRow("Constraints") << QByteArray("    Constraints.MaxWidth = 90\n") << Colours;
        QTest::newRow("DragCursor") << QByteArray("    DragCursor = crHandPoint\n") << Emboss;
        QTest::newRow("DragKind") << QByteArray("    DragKind = dkDock\n") << Emboss;
        QTest::newRow("DragMode") << QByteArray("    DragMode = dmAutomatic\n") << Emboss;
        QTest::newRow("Enabled") << QByteArray("    Enabled = False\n") << Font;
        // In the event rows one method serves several events with the same parameters: SwitchClick
        // stands for OnClick, OnDblClick, OnEnter, OnExit and the two start events. What is stored
        // is the method's name, not the event's.
        QTest::newRow("OnClick") << QByteArray("    OnClick = SwitchClick\n") << Texts;
        QTest::newRow("OnContextPopup") << QByteArray("    OnContextPopup = SwitchContextPopup\n") << Texts;
        QTest::newRow("OnDblClick") << QByteArray("    OnDblClick = SwitchClick\n") << Texts;
        QTest::newRow("OnDragDrop") << QByteArray("    OnDragDrop = SwitchDragDrop\n") << Texts;
        QTest::newRow("OnDragOver") << QByteArray("    OnDragOver = SwitchDragOver\n") << Texts;
        QTest::newRow("OnEndDock") << QByteArray("    OnEndDock = SwitchEndDrag\n") << Texts;
        QTest::newRow("OnEndDrag") << QByteArray("    OnEndDrag = SwitchEndDrag\n") << Texts;
        QTest::newRow("OnEnter") << QByteArray("    OnEnter = SwitchClick\n") << Texts;
        QTest::newRow("OnExit") << QByteArray("    OnExit = SwitchClick\n") << Texts;
        QTest::newRow("OnKeyDown") << QByteArray("    OnKeyDown = SwitchKey\n") << Texts;
        QTest::newRow("OnKeyPress") << QByteArray("    OnKeyPress = SwitchKeyPress\n") << Texts;
        QTest::newRow("OnKeyUp") << QByteArray("    OnKeyUp = SwitchKey\n") << Texts;
        QTest::newRow("OnMouseDown") << QByteArray("    OnMouseDown = SwitchMouse\n") << Texts;
        QTest::newRow("OnMouseMove") << QByteArray("    OnMouseMove = SwitchMouseMove\n") << Texts;
        QTest::newRow("OnMouseUp") << QByteArray("    OnMouseUp = SwitchMouse\n") << Texts;
        QTest::newRow("OnStartDock") << QByteArray("    OnStartDock = SwitchClick\n") << Texts;
        QTest::newRow("OnStartDrag") << QByteArray("    OnStartDrag = SwitchClick\n") << Texts;
        QTest::newRow("ParentShowHint and ShowHint") << QByteArray("    ParentShowHint = False\n    ShowHint = True\n") << Slider;
        QTest::newRow("TabStop and Visible") << QByteArray("    TabStop = False\n    Visible = False\n") << Glass;
        QTest::newRow("Animated and Draggable") << QByteArray("    Animated = True\n    Draggable = True\n") << Glass;
        QTest::newRow("several events")
            << QByteArray("    OnClick = SwitchClick\n    OnMouseDown = SwitchMouse\n    OnMouseUp = SwitchMouse\n") << Texts;
    }
    void everyPropertyStoresBack()
    {
        QFETCH(QByteArray, Lines);
        QFETCH(QByteArray, Before);
        // What a switch with nothing but its bounds set stores.
        const QByteArray Plain = "object TestForm: TTestForm\n  object Duoflip1: TDuoflip\n    Left = 10\n    Top = 10\n"
                                 "    Width = 75\n    Height = 25\n  end\nend\n";
        // A first round trip through a bare switch yields the text with all the defaults the
        // writer stores, so the test need not list them. The row's lines are then put into that
        // text, and the result is both the input and the expected output.
        TTestForm Bare;
        ReadRootComponent(Bare, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(Plain));
        QByteArray Text = WriteTextForm(WriteRootComponent(Bare));
        const qsizetype At = Text.indexOf(Before);
        // indexOf gives -1 when the property is not stored, and the test stops here instead of
        // inserting at a wrong place.
        QVERIFY2(At > 0, Before.constData());
        Text.insert(At, Lines);

        TTestForm Form;
        ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(Text));
        QCOMPARE(WriteTextForm(WriteRootComponent(Form)), Text);
        // The binary stream carries the same.
        TTestForm FromBinary;
        // The text is parsed, written as a binary stream, parsed again and loaded into a fresh
        // form, so a value lost in either binary step shows in the text written at the end.
        ReadRootComponent(FromBinary, TTestForm::ClassInfo(), TTestForm::Fields(), ReadBinaryForm(WriteBinaryForm(ReadTextForm(Text))));
        QCOMPARE(WriteTextForm(WriteRootComponent(FromBinary)), Text);
    }

    // All of them at once: the writer keeps the published order among them too.
    void everyPropertyAtOnceKeepsItsOrder()
    {
        const QByteArray Plain = "object TestForm: TTestForm\n  object Duoflip1: TDuoflip\n    Left = 10\n    Top = 10\n"
                                 "    Width = 75\n    Height = 25\n  end\nend\n";
        TTestForm Bare;
        ReadRootComponent(Bare, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(Plain));
        QByteArray Text = WriteTextForm(WriteRootComponent(Bare));
        // Each group lists its lines in the published order and names the stored property they
        // come before. Within a group the order of the lines is part of what is tested, so they
        // must not be sorted or regrouped.
        const std::pair<const char*, const char*> Groups[] = {
            {"    Tag = 7\n    AlignWithMargins = True\n", "    Left = "},
            {"    Cursor = crHandPoint\n    Hint = 'Lights'\n    HelpType = htKeyword\n    HelpKeyword = 'lights'\n"
             "    HelpContext = 1200\n    Margins.Left = 1\n    Margins.Top = 2\n    Margins.Right = 4\n"
             "    Margins.Bottom = 5\n    ParentCustomHint = False\n    Anchors = [akRight, akBottom]\n"
             "    Constraints.MaxWidth = 90\n", "    OnColor = "},
            {"    DragCursor = crHandPoint\n    DragKind = dkDock\n    DragMode = dmAutomatic\n", "    EmbossedText = "},
            {"    Enabled = False\n", "    Font.Charset = "},
            {"    OnClick = SwitchClick\n    OnContextPopup = SwitchContextPopup\n    OnDblClick = SwitchClick\n"
             "    OnDragDrop = SwitchDragDrop\n    OnDragOver = SwitchDragOver\n    OnEndDock = SwitchEndDrag\n"
             "    OnEndDrag = SwitchEndDrag\n    OnEnter = SwitchClick\n    OnExit = SwitchClick\n"
             "    OnKeyDown = SwitchKey\n    OnKeyPress = SwitchKeyPress\n    OnKeyUp = SwitchKey\n"
             "    OnMouseDown = SwitchMouse\n    OnMouseMove = SwitchMouseMove\n    OnMouseUp = SwitchMouse\n"
             "    OnStartDock = SwitchClick\n    OnStartDrag = SwitchClick\n", "    OnText = "},
            {"    ParentShowHint = False\n    ShowHint = True\n", "    SliderColor = "},
            {"    TabStop = False\n    Visible = False\n    Animated = True\n    Draggable = True\n", "    GlassColor = "},
        };
        // The place is searched for afresh each time, because every insertion moves what comes
        // after it. This works only as long as no inserted line contains a later group's search
        // text.
        for (const auto& [Lines, Before] : Groups) {
            const qsizetype At = Text.indexOf(Before);
            QVERIFY2(At > 0, Before);
            Text.insert(At, Lines);
        }
        TTestForm Form;
        ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(Text));
        QCOMPARE(WriteTextForm(WriteRootComponent(Form)), Text);
    }

    void storedValuesReachTheControl()
    {
        const QByteArray Text = WithReplaced("    Radius = 4\n", "    Radius = 4\n    HelpType = htKeyword\n    HelpKeyword = 'lights'\n"
                                                               "    HelpContext = 1200\n    AlignWithMargins = True\n"
                                                               "    Margins.Top = 0\n    Margins.Bottom = 9\n"
                                                               "    ParentCustomHint = False\n    DragKind = dkDock\n");
        TTestForm Form;
        ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(Text));
        const TDuoflipPrivate& S = *Form.Duoflip1;
        QCOMPARE(S.HelpType(), htKeyword);
        QCOMPARE(S.HelpKeyword(), QStringLiteral("lights"));
        QCOMPARE(S.HelpContext(), 1200);
        QVERIFY(S.AlignWithMargins());
        // The description sets only Top and Bottom. Left and Right must keep their default of 3,
        // which shows that writing one side leaves the others alone.
        QCOMPARE((std::array{S.Margins().Left(), S.Margins().Top(), S.Margins().Right(), S.Margins().Bottom()}),
                 (std::array{3, 0, 3, 9}));
        QVERIFY(!S.ParentCustomHint());
        QCOMPARE(S.DragKind(), dkDock);
        // The other switch keeps every default.
        const TRoundDuoflipPrivate& R = *Form.RoundDuoflip1;
        QCOMPARE(R.HelpType(), htContext);
        QVERIFY(!R.AlignWithMargins() && R.ParentCustomHint() && R.DragKind() == dkDrag);
        QCOMPARE(R.Margins().Left(), 3);
    }

    void storedFontsReachTheWindows()
    {
        // Each control's window shows the font its stored properties give, also where the
        // load fails after the form's own properties: the form keeps what it read.
        const QByteArray Fonts = WithReplaced("  ClientWidth = 200\n", "  ClientWidth = 200\n  Font.Height = -20\n  Font.Name = 'Arial'\n")
                                     .replace("    Radius = 4\n", "    Radius = 4\n    Font.Height = -15\n    Font.Style = []\n");
        {
            TTestForm Form;
            ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(Fonts));
            QCOMPARE(Form.font(), Form.Font().ToQFont());
            QCOMPARE(Form.font().pixelSize(), 20);
            QCOMPARE(Form.Duoflip1->Widget().font(), Form.Duoflip1->Font().ToQFont());
            QCOMPARE(Form.Duoflip1->Widget().font().pixelSize(), 15);
            QVERIFY(!Form.Duoflip1->Widget().font().bold());
        }
        TTestForm Form;
        // Radius does not accept True, so the load fails inside the switch, at a line after the
        // form's own properties. The form's font was read by then and must have reached its window
        // in spite of the exception.
        QVERIFY_THROWS_EXCEPTION(EReadError, ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(),
                                                               ReadTextForm(QByteArray(Fonts).replace("Radius = 4", "Radius = True"))));
        QCOMPARE(Form.font(), Form.Font().ToQFont());
        // QFont's family is the name that was asked for, so this holds also on a machine where
        // Arial is not installed.
        QCOMPARE(Form.font().family(), QStringLiteral("Arial"));
    }

    void handlersAreBoundToTheFormsMethods()
    {
        // The handler is written in small letters on purpose: it must be found as SwitchClick and
        // later be stored under that spelling.
        const QByteArray Text = WithReplaced("    Radius = 4\n", "    Radius = 4\n    OnClick = switchclick\n    OnMouseDown = SwitchMouse\n"
                                                               "    OnKeyUp = SwitchKey\n");
        TTestForm Form;
        ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(Text));
        Form.Show();
        Form.activateWindow();
        // Keys go to whatever has the focus in the active window, so the test waits for the
        // activation before it sends any input.
        QVERIFY(QTest::qWaitForWindowActive(&Form));
        // Real input reaches the form's own methods, with the switch as the sender.
        QTest::mouseClick(Form.windowHandle(), Qt::LeftButton, {}, Form.Duoflip1->Widget().mapTo(&Form, QPoint(60, 12)));
        QTest::keyClick(Form.windowHandle(), Qt::Key_Space);
        // The click at 60,12 of the switch is sent at 70,22 of the form, as the switch stands at
        // 10,10, and the handler must get it back as 60,12. The press comes before the click. The
        // space key, code 32, adds one entry for its release and no second click.
        QCOMPARE(Form.Calls, (QStringList{"mouse Duoflip1 60,12", "click Duoflip1", "key Duoflip1 32"}));
        // Stored back by the method's own name, whatever case the description used.
        const TStoredObject Stored = WriteRootComponent(Form);
        const auto& Props = Stored.Children.front().Properties;
        QVERIFY(std::any_of(Props.begin(), Props.end(), [](const TStoredProperty& P) {
            return P.Name == "OnClick" && P.Value == TStoredValue{TStoredIdent{"SwitchClick"}};
        }));
        // A handler assigned in code has no name to be stored by.
        Form.Duoflip1->OnClick = [](TWinControl*) {};
        // Clearing a handler must take it out of the stored form just as replacing it with a
        // nameless one does. OnKeyUp is left alone and has to stay, which shows that the record
        // was not merely empty.
        Form.Duoflip1->OnMouseDown = nullptr;
        const TStoredObject Again = WriteRootComponent(Form);
        const auto& Now = Again.Children.front().Properties;
        QVERIFY(std::none_of(Now.begin(), Now.end(), [](const TStoredProperty& P) { return P.Name == "OnClick" || P.Name == "OnMouseDown"; }));
        QVERIFY(std::any_of(Now.begin(), Now.end(), [](const TStoredProperty& P) { return P.Name == "OnKeyUp"; }));
    }

    void handlerOfAGoneFormDoesNothing()
    {
        auto Form = std::make_unique<TTestForm>();
        ReadRootComponent(*Form, TTestForm::ClassInfo(), TTestForm::Fields(),
                          ReadTextForm(WithReplaced("Radius = 4", "OnClick = SwitchClick")));
        // The host takes the switch away from its form, and the form goes.
        TDuoflipPrivate* Switch = Form->Duoflip1;
        // The test takes over the widget before the form goes, and the next line detaches it from
        // the form. Both are needed: a widget still parented to the form would be deleted with it
        // and then a second time here.
        const std::unique_ptr<QWidget> Widget(&Switch->Widget());
        Switch->SetParent(nullptr);
        Switch->OnClick(Switch);
        // Taking the switch away from the form does not undo the binding; while the form lives,
        // its method is still called.
        QCOMPARE(Form->Calls, QStringList{"click Duoflip1"});
        Form.reset();
        // The form's list of calls is gone, so there is nothing to compare: the test is that the
        // call returns without touching the destroyed form. The check after it shows that the
        // event stays assigned, so it is the handler itself that has to notice.
        Switch->OnClick(Switch);
        QVERIFY(Switch->OnClick);
    }

    void formWithoutMethodsRefusesHandlers()
    {
        // The demo's form class publishes no methods: a handler in its layout cannot be bound.
        const QByteArray Text = "object Form2: TForm2\n  object Duoflip1: TDuoflip\n    OnClick = Duoflip1Click\n  end\nend\n";
        // The load below is given an empty field table, which names no switch class, so TDuoflip
        // is registered by hand. Otherwise the error would be about the class and not about the
        // handler.
        RegisterClass(ClassInfoOf<TDuoflipPrivate>());
        TForm Form;
        try {
            ReadRootComponent(Form, TForm2::ClassInfo(), {}, ReadTextForm(Text));
            QFAIL("no error raised");
        } catch (const EReadError& E) {
            QCOMPARE(E.Message(), QStringLiteral("Error reading Form2.Duoflip1.OnClick at line 3, column 5: "
                                                 "TForm2 has no published method Duoflip1Click"));
        }
        // The switch existed already when its OnClick failed, so this checks that it was removed
        // again.
        QVERIFY(Form.findChildren<QWidget*>().isEmpty());
    }

    void handlersNeedAFormOfTheirClass()
    {
        // The methods are TTestForm's, the form being loaded is not one.
        TForm Form;
        try {
            // The name SwitchClick is found in the class information, unlike in the test above,
            // but the object is a plain TForm. Binding has to look at the object's real type,
            // since calling a TTestForm method on it would be undefined behaviour.
            ReadRootComponent(Form, TTestForm::ClassInfo(), {}, ReadTextForm(WithReplaced("Radius = 4", "OnClick = SwitchClick")));
            QFAIL("no error raised");
        } catch (const EReadError& E) {
            QCOMPARE(E.Message(), QStringLiteral("Error reading TestForm.Duoflip1.OnClick at line 10, column 5: "
                                                 "the form being loaded has no method SwitchClick"));
        }
    }

    void popupMenuIsLoadedAndStored()
    {
        // The menu comes after the switch that uses it: the reference is resolved at the end.
        const QByteArray Text = WithReplaced("    Radius = 4\n  end\n", "    Radius = 4\n    PopupMenu = Menu1\n  end\n")
                                    .replace("end\n)", "");
        QByteArray WithMenu = Text;
        // With the root's closing line cut off, the menu can be added as the last child; the
        // appended text ends with a new "end" for the root.
        WithMenu.chop(4); // the root's "end\n"
        WithMenu += "  object Menu1: TPopupMenu\n    object ItemOn: TMenuItem\n      Caption = 'On'\n    end\n"
                    "    object ItemOff: TMenuItem\n      Caption = 'Off'\n      Enabled = False\n      OnClick = ItemClick\n    end\n  end\nend\n";
        TTestForm Form;
        ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(WithMenu));
        TPopupMenu* Menu = Form.Duoflip1->PopupMenu();
        QVERIFY(Menu);
        QCOMPARE(Menu->objectName(), QStringLiteral("Menu1"));
        QCOMPARE(Menu->Items().size(), 2);
        QCOMPARE(Menu->Items()[1]->Caption(), QStringLiteral("Off"));
        QVERIFY(!Menu->Items()[1]->Enabled());
        // Stored back: the reference by name, the menu with its items in order.
        const TStoredObject Stored = WriteRootComponent(Form);
        // The switch is the first stored child and the menu the last, as in the description, so
        // the reference is again stored ahead of the menu it names.
        const auto& Switch = Stored.Children[0];
        QVERIFY(std::any_of(Switch.Properties.begin(), Switch.Properties.end(), [](const TStoredProperty& P) {
            return P.Name == "PopupMenu" && P.Value == TStoredValue{TStoredIdent{"Menu1"}};
        }));
        const auto& MenuRecord = Stored.Children.back();
        QCOMPARE(MenuRecord.ClassName, QStringLiteral("TPopupMenu"));
        QCOMPARE(MenuRecord.Children.size(), std::size_t(2));
        QCOMPARE(MenuRecord.Children[1].Name, QStringLiteral("ItemOff"));
        // The item's handler is the form's method, and is stored by its name.
        Menu->Items()[1]->Click();
        // ItemOff is disabled, yet Click called from code still runs its handler.
        QCOMPARE(Form.Calls, QStringList{"item ItemOff"});
        QVERIFY(MenuRecord.Children[1].Properties.back().Name == "OnClick" &&
                MenuRecord.Children[1].Properties.back().Value == TStoredValue{TStoredIdent{"ItemClick"}});
    }

    void namesMatchInAnyCase_data()
    {
        QTest::addColumn<QString>("A");
        QTest::addColumn<QString>("B");
        QTest::addColumn<bool>("Same");
        QTest::newRow("same spelling") << "OnColor" << "OnColor" << true;
        QTest::newRow("other case") << "OnColor" << "ONcolor" << true;
        QTest::newRow("other letter") << "OnColor" << "OnColour" << false;
        QTest::newRow("same length, other letter") << "Radius" << "Radiux" << false;
        QTest::newRow("digit and underscore") << "Duoflip_1" << "DUOFLIP_1" << true;
        // Characters 32 apart that are not a letter and its other case.
        QTest::newRow("@ and `") << "A@" << "A`" << false;
        // A comparison that merely ignores the bit between capital and small letters would take
        // these pairs for equal, as [ is 0x5B and { is 0x7B; the rows make sure that only real
        // letters are folded.
        QTest::newRow("[ and {") << "A[" << "A{" << false;
        QTest::newRow("_ and DEL") << "A_" << "A\x7f" << false;
        // Beyond ASCII, Unicode's case folding decides: the Kelvin sign folds to k.
        QTest::newRow("Kelvin sign") << "\u212Aey" << "key" << true;
        QTest::newRow("accented letters") << "Caf\u00e9" << "CAF\u00c9" << true;
        QTest::newRow("accented and plain") << "Caf\u00e9" << "Cafe" << false;
        QTest::newRow("empty") << "" << "" << true;
    }
    void namesMatchInAnyCase()
    {
        QFETCH(QString, A);
        QFETCH(QString, B);
        QFETCH(bool, Same);
        QCOMPARE(SameName(A, B), Same);
        QCOMPARE(SameName(B, A), Same);
        // SameName must agree with Qt's own case-insensitive comparison, so a row whose expected
        // value is wrong fails as well.
        QCOMPARE(SameName(A, B), A.compare(B, Qt::CaseInsensitive) == 0);
    }
    void storedPropertyNamesMatchInAnyCase()
    {
        TTestForm Form;
        ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(),
                          ReadTextForm(WithReplaced("Radius = 4", "rADIUS = 7")));
        QCOMPARE(Form.Duoflip1->Radius(), std::uint8_t(7));
    }

    void badDescriptions_data()
    {
        // Each message has the path from the form to the property, the place in the text, and the
        // cause. The column shows the depth: 1 for the root, 3 for a component's line, 5 for a
        // property within a component. The lines are those of GoodForm, since each replacement
        // keeps to its own line.
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<QString>("Message");
        QTest::newRow("unknown class") << WithReplaced("RoundDuoflip1: TRoundDuoflip", "RoundDuoflip1: TSlider")
            << "Error reading TestForm.RoundDuoflip1 at line 12, column 3: class TSlider not found";
        QTest::newRow("unknown property") << WithReplaced("Radius = 4", "Radiu = 4")
            << "Error reading TestForm.Duoflip1.Radiu at line 10, column 5: TDuoflip has no property Radiu";
        QTest::newRow("unknown sub-property") << WithReplaced("Radius = 4", "Font.Colour = 4")
            << "Error reading TestForm.Duoflip1.Font.Colour at line 10, column 5: TFont has no property Colour";
        QTest::newRow("unknown object property") << WithReplaced("Radius = 4", "Fnt.Color = 4")
            << "Error reading TestForm.Duoflip1.Fnt.Color at line 10, column 5: TDuoflip has no object property Fnt";
        // Radius exists but is a plain value, so it gets the same message as a name that does not
        // exist at all: only a property that holds an object can be followed by a dot.
        QTest::newRow("property of a value") << WithReplaced("Radius = 4", "Radius.X = 4")
            << "Error reading TestForm.Duoflip1.Radius.X at line 10, column 5: TDuoflip has no object property Radius";
        // The path fails at its middle step, so the message names TFont, the class in which Color
        // was looked up, while the place given is still the full path.
        QTest::newRow("three steps, last unknown") << WithReplaced("Radius = 4", "Font.Color.Red = 4")
            << "Error reading TestForm.Duoflip1.Font.Color.Red at line 10, column 5: TFont has no object property Color";
        QTest::newRow("radius out of range") << WithReplaced("Radius = 4", "Radius = 300")
            << "Error reading TestForm.Duoflip1.Radius at line 10, column 5: value 300 is out of range 0..255";
        // The upper limit is that of a 32-bit unsigned number. -1 has to be refused as it stands;
        // converted first, it would wrap to 4294967295 and pass as in range.
        QTest::newRow("slider width negative") << WithReplaced("SliderWidth = 30", "SliderWidth = -1")
            << "Error reading TestForm.RoundDuoflip1.SliderWidth at line 15, column 5: value -1 is out of range 0..4294967295";
        QTest::newRow("wrong type") << WithReplaced("Checked = True", "Checked = 'yes'")
            << "Error reading TestForm.Duoflip1.Checked at line 9, column 5: True or False is expected";
        QTest::newRow("bad colour name") << WithReplaced("Radius = 4", "OnColor = clPlaid")
            << "Error reading TestForm.Duoflip1.OnColor at line 10, column 5: 'clPlaid' is not a colour name";
        QTest::newRow("field of another class") << WithReplaced("Duoflip1: TDuoflip", "Duoflip1: TRoundDuoflip")
            << "Error reading TestForm.Duoflip1 at line 4, column 3: field Duoflip1 holds a TDuoflip, not a TRoundDuoflip";
        QTest::newRow("duplicate name") << WithReplaced("RoundDuoflip1: TRoundDuoflip", "Duoflip1: TDuoflip")
            << "Error reading TestForm.Duoflip1 at line 12, column 3: a component named Duoflip1 already exists";
        // The menu is looked for only after everything has been read, yet the error must still
        // point at the line of the reference, so its place has to be kept until then.
        QTest::newRow("missing menu") << WithReplaced("Radius = 4", "PopupMenu = Menu9")
            << "Error reading TestForm.Duoflip1.PopupMenu at line 10, column 5: Menu9 is not a pop-up menu of this form";
        QTest::newRow("unknown handler") << WithReplaced("Radius = 4", "OnClick = NoSuchHandler")
            << "Error reading TestForm.Duoflip1.OnClick at line 10, column 5: TTestForm has no published method NoSuchHandler";
        // The method is found, but it takes only a sender, while a mouse event also passes a
        // button, the shift state and two coordinates.
        QTest::newRow("handler of other parameters") << WithReplaced("Radius = 4", "OnMouseDown = SwitchClick")
            << "Error reading TestForm.Duoflip1.OnMouseDown at line 10, column 5: method SwitchClick does not take this event's parameters";
        QTest::newRow("handler as a string") << WithReplaced("Radius = 4", "OnClick = 'SwitchClick'")
            << "Error reading TestForm.Duoflip1.OnClick at line 10, column 5: an identifier is expected";
        QTest::newRow("custom hint") << WithReplaced("Radius = 4", "CustomHint = BalloonHint1")
            << "Error reading TestForm.Duoflip1.CustomHint at line 10, column 5: BalloonHint1 cannot be a custom hint: custom hint components are not provided";
        QTest::newRow("bad help type") << WithReplaced("Radius = 4", "HelpType = htTopic")
            << "Error reading TestForm.Duoflip1.HelpType at line 10, column 5: 'htTopic' is not a valid value";
        QTest::newRow("bad drag kind") << WithReplaced("Radius = 4", "DragKind = dkFloat")
            << "Error reading TestForm.Duoflip1.DragKind at line 10, column 5: 'dkFloat' is not a valid value";
        QTest::newRow("negative margin") << WithReplaced("Radius = 4", "Margins.Left = -1")
            << "Error reading TestForm.Duoflip1.Margins.Left at line 10, column 5: value -1 is out of range 0..32767";
        QTest::newRow("root of another class") << WithReplaced("TestForm: TTestForm", "TestForm: TForm2")
            << "Error reading TestForm at line 1, column 1: the description is of a TForm2, not a TTestForm";
    }
    void badDescriptions()
    {
        QFETCH(QByteArray, Text);
        QFETCH(QString, Message);
        TTestForm Form;
        try {
            ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(Text));
            // QFAIL leaves the test function, so a load that wrongly succeeds is reported here and
            // the checks below are not reached.
            QFAIL("no error raised");
        } catch (const EReadError& E) {
            QCOMPARE(E.Message(), Message);
        }
        // Nothing half-built stays behind, and the form is not left loading.
        QVERIFY(Form.findChildren<QWidget*>().isEmpty());
        QVERIFY(!Form.Loading());
        // The switches are already deleted, so a field left set would point at freed memory.
        QVERIFY(!Form.Duoflip1 && !Form.RoundDuoflip1);
    }

    void binaryErrorsNameTheByte()
    {
        // The stored record takes 300 without complaint; the range belongs to the property and is
        // checked only when the value is assigned. That is why a stream with a bad value can be
        // written here at all.
        QByteArray Stream = WriteBinaryForm(ReadTextForm(WithReplaced("Radius = 4", "Radius = 300")));
        TTestForm Form;
        try {
            ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadBinaryForm(Stream));
            QFAIL("no error raised");
        } catch (const EReadError& E) {
            // In the stream a property's name follows a byte with its length, 6 for Radius, and
            // the error names the offset of that length byte. The escape ends before the R because
            // R is not a hexadecimal digit; a name starting with A to F would be swallowed into
            // it.
            const qsizetype At = Stream.indexOf("\x06Radius");
            QCOMPARE(E.Message(), QStringLiteral("Error reading TestForm.Duoflip1.Radius at byte %1: value 300 is out of range 0..255").arg(At));
        }
    }

    void missingResource()
    {
        try {
            FindFormResource(QStringLiteral("TForm9"));
            QFAIL("no error raised");
        } catch (const EResNotFound& E) {
            QCOMPARE(E.Message(), QStringLiteral("Resource TForm9 not found"));
        }
    }

    void otherResolutionScales()
    {
        // The description claims to be made at 120 pixels per inch, and the expected values show a
        // factor of 0.8: 200 becomes 160, 75 becomes 60 and 25 becomes 20.
        QByteArray Text = WithReplaced("ClientWidth = 200", "ClientWidth = 200\n  PixelsPerInch = 120")
                              .replace("Radius = 4", "Radius = 4\n    Margins.Left = 10");
        TTestForm Form;
        ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(Text));
        QCOMPARE(Form.ClientWidth(), 160);
        QCOMPARE(Form.ClientHeight(), 80);
        QCOMPARE(Form.Duoflip1->Left(), 8);
        QCOMPARE(Form.Duoflip1->Width(), 60);
        QCOMPARE(Form.Duoflip1->Height(), 20);
        QCOMPARE(Form.Duoflip1->Margins().Left(), 8);
        // Top is not in the description, so this is the default of 3 scaled to 2.4 and rounded to
        // 2: defaults are scaled along with the stored values.
        QCOMPARE(Form.Duoflip1->Margins().Top(), 2);
        // Once scaled, the form has to carry the screen's resolution and not the stored 120, or
        // its sizes and its resolution would contradict each other.
        QCOMPARE(Form.PixelsPerInch(), ScreenPixelsPerInch);
        // At the screen's own resolution nothing moves, whatever font stands in.
        TTestForm Same;
        ReadRootComponent(Same, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(GoodForm));
        QCOMPARE(Same.ClientWidth(), 200);
        QCOMPARE(Same.Duoflip1->Width(), 75);
    }
};

// The test class has Q_OBJECT in a .cpp file, so the output of moc has to be included after the
// class, as the next line does; without it the class's meta-object is not defined and the program
// does not link.
DUOFLIP_TEST_MAIN(TestFormLoader)
#include "tst_formloader.moc"
