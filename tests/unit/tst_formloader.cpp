// Building forms from stored descriptions and storing them back: the demo's layout end to
// end, the storing rules, and every kind of bad description.
#include "FormLoader.h"
#include "Menus.h"
#include "Main.h"
#include "TestSupport.h"

#include <QFile>

using namespace Platform;
using namespace Korvane_Duoflip;
using Main::TForm2;

namespace {

QByteArray LayoutText()
{
    QFile File(QStringLiteral(DUOFLIP_SOURCE_DIR "/demo/Main.dfm.txt"));
    if (!File.open(QIODevice::ReadOnly))
        qFatal("cannot read the demo layout");
    return File.readAll();
}

// A plain form class for descriptions of one's own; it knows the switch classes by its fields.
struct TTestForm : TForm {
    TDuoflip* Duoflip1 = nullptr;
    TRoundDuoflip* RoundDuoflip1 = nullptr;
    static const TClassInfo& ClassInfo()
    {
        static const TClassInfo Info(QStringLiteral("TTestForm"), &TForm::ClassInfo(), {});
        return Info;
    }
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
struct TCountingSwitch : TDuoflip {
    int Toggles = 0;
    // Whether the loader had marked it as loading at the write of Checked.
    bool LoadingAtCheckedWrite = false;
    explicit TCountingSwitch(QWidget* Owner) : TDuoflip(Owner)
    {
        connect(this, &TCustomDuoflip::toggled, this, [this] { ++Toggles; });
    }
    static const TClassInfo& ClassInfo()
    {
        using P = TPublish<TCountingSwitch>;
        static const TClassInfo Info(Describing<TCountingSwitch>, QStringLiteral("TCountingSwitch"), &TDuoflip::ClassInfo(),
                                     {P::Boolean("Checked", &TCountingSwitch::Checked, &TCountingSwitch::RecordChecked)},
                                     FactoryOf<TCountingSwitch, QWidget>());
        return Info;
    }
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

class TestFormLoader : public QObject {
    Q_OBJECT
private slots:
    void demoEndState()
    {
        TForm2 Form;
        QCOMPARE(Form.objectName(), QStringLiteral("Form2"));
        QCOMPARE(Form.Caption(), QStringLiteral("Form2"));
        QCOMPARE(Form.ClientWidth(), 586);
        QCOMPARE(Form.ClientHeight(), 392);
        QCOMPARE(Form.Color(), clWhite);
        QCOMPARE(Form.Position(), poScreenCenter);
        // Every stored switch against the layout's own text, value by value.
        const TStoredObject Layout = ReadTextForm(LayoutText());
        QCOMPARE(Layout.Children.size(), std::size_t(32));
        int Disabled = 0;
        for (std::size_t I = 0; I < Layout.Children.size(); ++I) {
            const TStoredObject& Record = Layout.Children[I];
            auto* Switch = Form.findChild<TCustomDuoflip*>(Record.Name);
            QVERIFY2(Switch, qPrintable(Record.Name));
            QCOMPARE(PublishedClassOf(*Switch)->ClassName(), Record.ClassName);
            QCOMPARE(Switch->TabOrder(), int(I));
            Disabled += !Switch->Enabled();
            QCOMPARE(Switch->Text(), Switch->Checked() ? Switch->OnText() : Switch->OffText());
            const int Half = int(std::nearbyint(Switch->Width() * 0.5));
            QVERIFY(Switch->SliderRect() == (Switch->Checked() ? TRect{Half, 0, Switch->Width(), Switch->Height()}
                                                               : TRect{0, 0, Half, Switch->Height()}));
        }
        QCOMPARE(Disabled, 10);
        QCOMPARE(Form.Duoflip13->Text(), QStringLiteral("Closed"));
        QCOMPARE(Form.Duoflip14->Text(), QStringLiteral("Open"));
        Form.Duoflip14->SetChecked(false);
        QCOMPARE(Form.Duoflip14->Text(), QStringLiteral("Close"));
        QCOMPARE(Form.RoundDuoflip15->Width(), 124);
        QCOMPARE(Form.Duoflip15->OffColor(), clBtnFace);
        QCOMPARE(Form.RoundDuoflip13->SliderWidth(), 40u);
        QCOMPARE(int(Form.Duoflip13->Radius()), 10);
    }

    void demoStoresBackExactly()
    {
        // Loading the layout and storing the window again gives the layout byte for byte:
        // every stored value, the storing rules and the property order of every record.
        TForm2 Form;
        QCOMPARE(WriteTextForm(WriteRootComponent(Form)), LayoutText());
        QCOMPARE(WriteBinaryForm(WriteRootComponent(Form)), FindFormResource(QStringLiteral("TForm2")));
    }

    void emptyTextIsNotStored()
    {
        TForm2 Form;
        Form.Duoflip1->SetOnText(QString());
        const TStoredObject Stored = WriteRootComponent(Form);
        const auto& Props = Stored.Children.front().Properties;
        QVERIFY(std::none_of(Props.begin(), Props.end(), [](const TStoredProperty& P) { return P.Name == "OnText"; }));
        QVERIFY(std::any_of(Props.begin(), Props.end(), [](const TStoredProperty& P) { return P.Name == "OffText"; }));
    }

    void propertiesAreAssignedInStreamOrder()
    {
        TTestForm Form;
        ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(GoodForm));
        QVERIFY(Form.Duoflip1 && Form.RoundDuoflip1);
        QVERIFY(Form.Duoflip1->Checked());
        QCOMPARE(Form.Duoflip1->Text(), QStringLiteral("ON"));
        QCOMPARE(Form.Duoflip1->parentWidget(), &Form);
        QCOMPARE(Form.RoundDuoflip1->Width(), 60); // the constructor's default stays
        QCOMPARE(Form.RoundDuoflip1->SliderWidth(), 30u);
    }

    void loadingRestoresStateSilently()
    {
        RegisterClass(TCountingSwitch::ClassInfo());
        TTestForm Form;
        ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(),
                          ReadTextForm(WithReplaced("Duoflip1: TDuoflip", "Counting1: TCountingSwitch")));
        auto* Switch = Form.findChild<TCountingSwitch*>(QStringLiteral("Counting1"));
        QVERIFY(Switch);
        QVERIFY(Switch->LoadingAtCheckedWrite);
        QVERIFY(Switch->Checked());
        QCOMPARE(Switch->Toggles, 0);
        // Loaded ends the loading: from then on every change is announced.
        QVERIFY(!Switch->Loading() && !Form.Loading());
        Switch->SetChecked(false);
        QCOMPARE(Switch->Toggles, 1);
    }

    void popupMenuIsLoadedAndStored()
    {
        // The menu comes after the switch that uses it: the reference is resolved at the end.
        const QByteArray Text = WithReplaced("    Radius = 4\n  end\n", "    Radius = 4\n    PopupMenu = Menu1\n  end\n")
                                    .replace("end\n)", "");
        QByteArray WithMenu = Text;
        WithMenu.chop(4); // the root's "end\n"
        WithMenu += "  object Menu1: TPopupMenu\n    object ItemOn: TMenuItem\n      Caption = 'On'\n    end\n"
                    "    object ItemOff: TMenuItem\n      Caption = 'Off'\n      Enabled = False\n    end\n  end\nend\n";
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
        const auto& Switch = Stored.Children[0];
        QVERIFY(std::any_of(Switch.Properties.begin(), Switch.Properties.end(), [](const TStoredProperty& P) {
            return P.Name == "PopupMenu" && P.Value == TStoredValue{TStoredIdent{"Menu1"}};
        }));
        const auto& MenuRecord = Stored.Children.back();
        QCOMPARE(MenuRecord.ClassName, QStringLiteral("TPopupMenu"));
        QCOMPARE(MenuRecord.Children.size(), std::size_t(2));
        QCOMPARE(MenuRecord.Children[1].Name, QStringLiteral("ItemOff"));
    }

    void badDescriptions_data()
    {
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
        QTest::newRow("property of a value") << WithReplaced("Radius = 4", "Radius.X = 4")
            << "Error reading TestForm.Duoflip1.Radius.X at line 10, column 5: TDuoflip has no object property Radius";
        QTest::newRow("three steps, last unknown") << WithReplaced("Radius = 4", "Font.Color.Red = 4")
            << "Error reading TestForm.Duoflip1.Font.Color.Red at line 10, column 5: TFont has no object property Color";
        QTest::newRow("radius out of range") << WithReplaced("Radius = 4", "Radius = 300")
            << "Error reading TestForm.Duoflip1.Radius at line 10, column 5: value 300 is out of range 0..255";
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
        QTest::newRow("missing menu") << WithReplaced("Radius = 4", "PopupMenu = Menu9")
            << "Error reading TestForm.Duoflip1.PopupMenu at line 10, column 5: Menu9 is not a pop-up menu of this form";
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
            QFAIL("no error raised");
        } catch (const EReadError& E) {
            QCOMPARE(E.Message(), Message);
        }
        // Nothing half-built stays behind, and the form is not left loading.
        QVERIFY(Form.findChildren<TWinControl*>().isEmpty());
        QVERIFY(!Form.Loading());
        QVERIFY(!Form.Duoflip1 && !Form.RoundDuoflip1);
    }

    void binaryErrorsNameTheByte()
    {
        QByteArray Stream = WriteBinaryForm(ReadTextForm(WithReplaced("Radius = 4", "Radius = 300")));
        TTestForm Form;
        try {
            ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadBinaryForm(Stream));
            QFAIL("no error raised");
        } catch (const EReadError& E) {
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
        QByteArray Text = WithReplaced("ClientWidth = 200", "ClientWidth = 200\n  PixelsPerInch = 120");
        TTestForm Form;
        ReadRootComponent(Form, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(Text));
        QCOMPARE(Form.ClientWidth(), 160);
        QCOMPARE(Form.ClientHeight(), 80);
        QCOMPARE(Form.Duoflip1->Left(), 8);
        QCOMPARE(Form.Duoflip1->Width(), 60);
        QCOMPARE(Form.Duoflip1->Height(), 20);
        QCOMPARE(Form.PixelsPerInch(), ScreenPixelsPerInch);
        // At the screen's own resolution nothing moves, whatever font stands in.
        TTestForm Same;
        ReadRootComponent(Same, TTestForm::ClassInfo(), TTestForm::Fields(), ReadTextForm(GoodForm));
        QCOMPARE(Same.ClientWidth(), 200);
        QCOMPARE(Same.Duoflip1->Width(), 75);
    }
};

DUOFLIP_TEST_MAIN(TestFormLoader)
#include "tst_formloader.moc"
