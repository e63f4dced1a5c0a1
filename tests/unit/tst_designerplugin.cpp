// The Designer plugin as Qt Designer meets it: loaded with QPluginLoader, the two switches
// it offers with their names, headers, group, texts, icons and the XML of a new switch, the
// widgets it makes, and every Qt property of theirs editable with the change on screen.
#include <Duoflip/Duoflip.h>
#include <Duoflip/RoundDuoflip.h>

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <QMetaProperty>
#include <QPluginLoader>
#include <QScreen>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

using namespace Korvane_Duoflip;

namespace {

struct TExpected {
    const char* Include;
    QByteArray ObjectName;
    std::function<TCustomDuoflip*()> Create;
};

const QMap<QString, TExpected>& Expected()
{
    static const QMap<QString, TExpected> Kinds = {
        {QStringLiteral("Korvane_Duoflip::TDuoflip"), {"Duoflip/Duoflip.h", "duoflip", [] { return new TDuoflip; }}},
        {QStringLiteral("Korvane_Duoflip::TRoundDuoflip"),
         {"Duoflip/RoundDuoflip.h", "roundDuoflip", [] { return new TRoundDuoflip; }}},
    };
    return Kinds;
}

// What domXml() says of the new switch: its class and name, and each property as text; and
// of its class (the custom widget entry it gives the form): the property editor's tool tips.
struct TNewSwitch {
    QString Class, Name;
    QMap<QString, QString> Properties;
    QString ToolTipsClass;
    QMap<QString, QString> ToolTips;
};

TNewSwitch ParseDomXml(const QString& Xml)
{
    TNewSwitch New;
    QXmlStreamReader Reader(Xml);
    QString Property;
    QStringList Rect;
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (!Reader.isStartElement())
            continue;
        const auto Name = Reader.name();
        if (Name == QLatin1String("widget")) {
            New.Class = Reader.attributes().value("class").toString();
            New.Name = Reader.attributes().value("name").toString();
        } else if (Name == QLatin1String("property")) {
            Property = Reader.attributes().value("name").toString();
        } else if (Name == QLatin1String("string") || Name == QLatin1String("bool") || Name == QLatin1String("number")) {
            New.Properties[Property] = Reader.readElementText();
        } else if (Name == QLatin1String("class")) {
            New.ToolTipsClass = Reader.readElementText();
        } else if (Name == QLatin1String("tooltip")) {
            const QString Of = Reader.attributes().value("name").toString();
            New.ToolTips[Of] = Reader.readElementText();
        } else if (Name == QLatin1String("x") || Name == QLatin1String("y") || Name == QLatin1String("width")
                   || Name == QLatin1String("height")) {
            Rect << Reader.readElementText();
            New.Properties[Property] = Rect.join(QLatin1Char(' '));
        }
    }
    if (Reader.hasError())
        New.Class = QStringLiteral("unreadable: ") + Reader.errorString();
    return New;
}

// A new value for each Qt property of the switches, with what the switch needs for the
// property to show (the on caption shows only while on, the radius only without the glass).
// The motion flags change how the switch moves, not how it looks still.
struct TEdit {
    QVariant Value;
    QVariantMap Before;
    bool Shows = true;
};

const QMap<QByteArray, TEdit>& Edits()
{
    static const QMap<QByteArray, TEdit> Table = {
        {"checked", {true, {}}},
        {"onText", {QStringLiteral("Yes"), {{"checked", true}}}},
        {"offText", {QStringLiteral("No"), {}}},
        {"onColor", {QColor(0, 128, 255), {{"checked", true}}}},
        {"offColor", {QColor(255, 0, 255), {}}},
        {"sliderColor", {QColor(255, 128, 0), {}}},
        {"embossedText", {false, {}}},
        {"radius", {8, {{"glassEffect", false}}}},
        {"shadow", {false, {}}},
        {"glassEffect", {false, {}}},
        {"glassColor", {QColor(0, 0, 128), {}}},
        {"useThemes", {true, {}}},
        {"disabledColor", {QColor(0, 128, 0), {{"enabled", false}}}},
        {"sliderWidth", {40, {}}},
        {"animated", {true, {}, false}},
        {"draggable", {true, {}, false}},
    };
    return Table;
}

} // namespace

class TestDesignerPlugin : public QObject {
    Q_OBJECT
    QPluginLoader FLoader{QStringLiteral(DUOFLIP_DESIGNER_PLUGIN_FILE)};
    QMap<QString, QDesignerCustomWidgetInterface*> FWidgets;

private slots:
    void initTestCase()
    {
        QVERIFY2(FLoader.load(), qPrintable(FLoader.errorString()));
        auto* Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(FLoader.instance());
        QVERIFY(Collection);
        for (QDesignerCustomWidgetInterface* Widget : Collection->customWidgets())
            FWidgets[Widget->name()] = Widget;
        QCOMPARE(FWidgets.keys(), Expected().keys());
    }

    void describesEachSwitch_data()
    {
        QTest::addColumn<QString>("Class");
        for (const QString& Class : Expected().keys())
            QTest::newRow(qPrintable(Class)) << Class;
    }

    void describesEachSwitch()
    {
        QFETCH(QString, Class);
        QDesignerCustomWidgetInterface* Widget = FWidgets[Class];
        QCOMPARE(Widget->includeFile(), QString::fromLatin1(Expected()[Class].Include));
        QCOMPARE(Widget->group(), QStringLiteral("Duoflip"));
        QVERIFY(!Widget->toolTip().isEmpty());
        QVERIFY(Widget->whatsThis().size() > Widget->toolTip().size());
        QVERIFY(!Widget->isContainer());

        // The icon is a switch: opaque in the middle row, where the body is, and clear at the
        // corners of its square.
        const QIcon Icon = Widget->icon();
        QVERIFY(!Icon.isNull());
        const QImage Picture = Icon.pixmap(32, 32).toImage();
        QCOMPARE(Picture.size(), QSize(32, 32));
        QCOMPARE(qAlpha(Picture.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(Picture.pixel(31, 31)), 0);
        QCOMPARE(qAlpha(Picture.pixel(8, 16)), 255);
        QCOMPARE(qAlpha(Picture.pixel(24, 16)), 255);
    }

    void newSwitchIsAsTheClassMakesIt_data() { describesEachSwitch_data(); }

    void newSwitchIsAsTheClassMakesIt()
    {
        QFETCH(QString, Class);
        const TNewSwitch New = ParseDomXml(FWidgets[Class]->domXml());
        QCOMPARE(New.Class, Class);
        QCOMPARE(New.Name, QString::fromLatin1(Expected()[Class].ObjectName));

        const std::unique_ptr<TCustomDuoflip> Made(Expected()[Class].Create());
        QCOMPARE(New.Properties.value("geometry"), QStringLiteral("0 0 %1 %2").arg(Made->width()).arg(Made->height()));
        QCOMPARE(New.Properties.value("onText"), Made->onText());
        QCOMPARE(New.Properties.value("offText"), Made->offText());
    }

    // The property editor tells why the radius may show no rounding: the glass draws square
    // corners. Nothing else needs a word beyond its name.
    void radiusSaysGlassKeepsCornersSquare()
    {
        const TNewSwitch Square = ParseDomXml(FWidgets[QStringLiteral("Korvane_Duoflip::TDuoflip")]->domXml());
        QCOMPARE(Square.ToolTipsClass, QStringLiteral("Korvane_Duoflip::TDuoflip"));
        QCOMPARE(Square.ToolTips.keys(), QStringList{QStringLiteral("radius")});
        const QString Said = Square.ToolTips.value(QStringLiteral("radius"));
        QVERIFY2(Said.contains(QLatin1String("glassEffect")) && Said.contains(QLatin1String("square")), qPrintable(Said));
        const TNewSwitch Round = ParseDomXml(FWidgets[QStringLiteral("Korvane_Duoflip::TRoundDuoflip")]->domXml());
        QVERIFY(Round.ToolTips.isEmpty());
        QVERIFY(Round.ToolTipsClass.isEmpty());
    }

    void createsTheSwitch_data() { describesEachSwitch_data(); }

    void createsTheSwitch()
    {
        QFETCH(QString, Class);
        QWidget Form;
        QWidget* Made = FWidgets[Class]->createWidget(&Form);
        QVERIFY(Made);
        QCOMPARE(Made->parentWidget(), &Form);
        QCOMPARE(QString::fromLatin1(Made->metaObject()->className()), Class);
        // Made by the library the host links, not by a copy inside the plugin.
        QVERIFY(qobject_cast<TCustomDuoflip*>(Made));
    }

    void everyPropertyIsEditableAndShows_data()
    {
        QTest::addColumn<QString>("Class");
        QTest::addColumn<QByteArray>("Property");
        for (const QString& Class : Expected().keys()) {
            const std::unique_ptr<TCustomDuoflip> Made(Expected()[Class].Create());
            const QMetaObject* Meta = Made->metaObject();
            for (int I = TCustomDuoflip::staticMetaObject.propertyOffset(); I < Meta->propertyCount(); ++I) {
                const QByteArray Name = Meta->property(I).name();
                QTest::addRow("%s %s", qPrintable(Class), Name.constData()) << Class << Name;
            }
        }
    }

    void everyPropertyIsEditableAndShows()
    {
        QFETCH(QString, Class);
        QFETCH(QByteArray, Property);
        QVERIFY2(Edits().contains(Property), "a property this test has no new value for");
        const TEdit& Edit = Edits()[Property];
        QWidget Form;
        Form.resize(120, 60);
        QWidget* Made = FWidgets[Class]->createWidget(&Form);
        Made->move(10, 10);
        const QMetaProperty Meta = Made->metaObject()->property(Made->metaObject()->indexOfProperty(Property));
        QVERIFY(Meta.isDesignable());
        QVERIFY(Meta.isWritable());
        QVERIFY(Meta.isStored());
        // A setter in Qt's spelling, setName, which code from uic calls by name.
        QVERIFY(Meta.hasStdCppSet());
        for (auto It = Edit.Before.cbegin(); It != Edit.Before.cend(); ++It)
            QVERIFY(Made->setProperty(It.key().toLatin1(), It.value()));
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        // What the window shows, and what it would show drawn afresh.
        const auto Shown = [&Form] {
            return Form.screen()->grabWindow(Form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const auto Drawn = [&Form] { return Form.grab().toImage().convertToFormat(QImage::Format_RGB32); };
        QTRY_COMPARE(Shown(), Drawn());
        const QImage Before = Drawn();

        QVERIFY(Made->setProperty(Property, Edit.Value));
        QCOMPARE(Made->property(Property), Edit.Value);
        // Designer's property editor writes the property and asks for no repaint: the switch
        // repaints itself, and the change shows.
        if (Edit.Shows)
            QVERIFY(Drawn() != Before);
        else
            QCOMPARE(Drawn(), Before);
        QTRY_COMPARE(Shown(), Drawn());
    }
};

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
