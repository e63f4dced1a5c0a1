// One switch as Qt Designer and QUiLoader see it: its class, header, group, texts, icon and
// the XML of a new instance, all from one description of the kind.
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QIcon>
#include <QList>
#include <QObject>
#include <QSize>

#include <utility>

namespace Korvane_Duoflip {

class TCustomDuoflip;

// What Designer is told of one kind of switch.
struct TSwitchKind {
    QString ClassName;   // the C++ class, as .ui files, uic and QUiLoader name it
    QString IncludeFile; // as a host includes it from the installed headers
    QString ObjectName;  // the name a new switch takes (Designer numbers further ones)
    QSize DefaultSize;   // the bounds a new switch of the kind is made with
    QString ToolTip;
    QString WhatsThis;
    TCustomDuoflip* (*Create)(QWidget* Parent);
    // What the property editor shows over a property whose effect is not plain from its
    // name: (property, text).
    QList<std::pair<QString, QString>> PropertyToolTips = {};
};

class TSwitchDesignerWidget : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    TSwitchDesignerWidget(TSwitchKind Kind, QObject* Parent);

    QString name() const override { return FKind.ClassName; }
    QString group() const override;
    QString toolTip() const override { return FKind.ToolTip; }
    QString whatsThis() const override { return FKind.WhatsThis; }
    QString includeFile() const override { return FKind.IncludeFile; }
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* Parent) override;
    QString domXml() const override;
    bool isInitialized() const override { return FInitialized; }
    void initialize(QDesignerFormEditorInterface*) override { FInitialized = true; }

private:
    TSwitchKind FKind;
    mutable QIcon FIcon;
    bool FInitialized = false;
};

} // namespace Korvane_Duoflip
