// A form made in Qt Designer with both switches, loaded at run time through QUiLoader and
// the Designer plugin: real switches of the host's library, with the property values and the
// places the form gives them.
#include <Duoflip/Duoflip.h>
#include <Duoflip/RoundDuoflip.h>

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QUiLoader>

#include <memory>

using namespace Korvane_Duoflip;

namespace {

// The example's form, as Designer wrote it.
const QString FormFile = QStringLiteral(DUOFLIP_SOURCE_DIR "/examples/designer-form/SwitchesForm.ui");

} // namespace

class TestDesignerForm : public QObject {
    Q_OBJECT
    QUiLoader FLoader;

    std::unique_ptr<QWidget> Load(const QString& Path)
    {
        QFile File(Path);
        if (!File.open(QIODevice::ReadOnly))
            return nullptr;
        return std::unique_ptr<QWidget>(FLoader.load(&File));
    }

private slots:
    void initTestCase()
    {
        // Only the plugin of this build, not one an installed package may have put where Qt
        // looks by default.
        FLoader.clearPluginPaths();
        FLoader.addPluginPath(QStringLiteral(DUOFLIP_DESIGNER_PLUGIN_DIR));
        const QStringList Known = FLoader.availableWidgets();
        QVERIFY(Known.contains(QStringLiteral("Korvane_Duoflip::TDuoflip")));
        QVERIFY(Known.contains(QStringLiteral("Korvane_Duoflip::TRoundDuoflip")));
    }

    void loadsRealSwitchesWithTheirProperties()
    {
        const auto Form = Load(FormFile);
        QVERIFY2(Form, qPrintable(FLoader.errorString()));

        auto* Wifi = Form->findChild<TDuoflip*>(QStringLiteral("wifiSwitch"));
        QVERIFY(Wifi);
        QVERIFY(Wifi->isChecked());
        QCOMPARE(Wifi->onText(), QStringLiteral("Yes"));
        QCOMPARE(Wifi->offText(), QStringLiteral("No"));
        QCOMPARE(Wifi->onColor(), QColor(0, 128, 255));
        QCOMPARE(Wifi->radius(), 8);
        QVERIFY(!Wifi->shadow());
        // What the form leaves alone keeps the class's value.
        QVERIFY(Wifi->glassEffect());
        QCOMPARE(Wifi->offColor(), TDuoflip().offColor());

        auto* Mute = Form->findChild<TRoundDuoflip*>(QStringLiteral("muteSwitch"));
        QVERIFY(Mute);
        QVERIFY(!Mute->isChecked());
        QCOMPARE(Mute->offText(), QStringLiteral("Muted"));
        QCOMPARE(Mute->offColor(), QColor(255, 0, 255));
        QCOMPARE(Mute->sliderWidth(), 12);
        QCOMPARE(Mute->onText(), QStringLiteral("ON"));
        QVERIFY(Mute->animated() && Mute->draggable());
        QVERIFY(!Wifi->animated() && !Wifi->draggable());
    }

    void placesTheSwitchesAsTheFormDoes()
    {
        const auto Form = Load(FormFile);
        QVERIFY2(Form, qPrintable(FLoader.errorString()));
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));

        // The round switch by its bounds, as the form places it.
        auto* Mute = Form->findChild<TRoundDuoflip*>(QStringLiteral("muteSwitch"));
        QCOMPARE(Mute->geometry(), QRect(20, 70, 81, 25));

        // The other in a row beside its label, at the size it asks for.
        auto* Wifi = Form->findChild<TDuoflip*>(QStringLiteral("wifiSwitch"));
        auto* Label = Form->findChild<QLabel*>(QStringLiteral("wifiLabel"));
        auto* Row = Form->findChild<QHBoxLayout*>(QStringLiteral("wifiRow"));
        QVERIFY(Wifi && Label && Row);
        QCOMPARE(Row->indexOf(Label), 0);
        QCOMPARE(Row->indexOf(Wifi), 1);
        QCOMPARE(Wifi->size(), Wifi->sizeHint());
        QVERIFY(Wifi->x() > Label->geometry().right());
    }
};

QTEST_MAIN(TestDesignerForm)
#include "tst_designerform.moc"
