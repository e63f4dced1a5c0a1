#include "SwitchDesignerWidget.h"

#include <Duoflip/CustomDuoflip.h>

#include <QPixmap>

#include <memory>

namespace Korvane_Duoflip {

namespace {

// The icon's square side; the switch in it is half as high as it is wide, as a switch at its
// default size nearly is, and bare: a caption would shrink to noise.
constexpr int IconSide = 32;

QPixmap DrawIcon(const TSwitchKind& Kind)
{
    const std::unique_ptr<TCustomDuoflip> Switch(Kind.Create(nullptr));
    Switch->setOnText(QString());
    Switch->setOffText(QString());
    Switch->setChecked(true);
    Switch->resize(IconSide, IconSide / 2);

    QPixmap Icon(IconSide, IconSide);
    Icon.fill(Qt::transparent);
    // No window background: what the switch leaves unpainted stays transparent.
    Switch->render(&Icon, QPoint(0, IconSide / 4), QRegion(), QWidget::DrawChildren);
    return Icon;
}

} // namespace

TSwitchDesignerWidget::TSwitchDesignerWidget(TSwitchKind Kind, QObject* Parent)
    : QObject(Parent)
    , FKind(std::move(Kind))
{
}

QString TSwitchDesignerWidget::group() const
{
    return QStringLiteral("Duoflip");
}

QIcon TSwitchDesignerWidget::icon() const
{
    // Drawn on first use: Designer asks once its application runs, which painting needs.
    if (FIcon.isNull())
        FIcon = QIcon(DrawIcon(FKind));
    return FIcon;
}

QWidget* TSwitchDesignerWidget::createWidget(QWidget* Parent)
{
    return FKind.Create(Parent);
}

QString TSwitchDesignerWidget::domXml() const
{
    // A new switch gets the bounds and captions the class gives it, so it shows in the form
    // as it will at run time; the captions are written into the form so that they are
    // translated with its other texts. The property editor's tool tips come with the class's
    // entry among the form's custom widgets.
    QString ToolTips;
    for (const auto& [Property, Text] : FKind.PropertyToolTips)
        ToolTips += QStringLiteral("    <tooltip name=\"%1\">%2</tooltip>\n").arg(Property, Text.toHtmlEscaped());
    if (!ToolTips.isEmpty())
        ToolTips = QStringLiteral(" <customwidgets>\n  <customwidget>\n   <class>%1</class>\n   <propertyspecifications>\n"
                                  "%2   </propertyspecifications>\n  </customwidget>\n </customwidgets>\n")
                       .arg(FKind.ClassName, ToolTips);
    return QStringLiteral(R"(<ui language="c++">
 <widget class="%1" name="%2">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>
  </property>
  <property name="onText">
   <string>ON</string>
  </property>
  <property name="offText">
   <string>OFF</string>
  </property>
 </widget>
%5</ui>
)")
        .arg(FKind.ClassName, FKind.ObjectName)
        .arg(FKind.DefaultSize.width())
        .arg(FKind.DefaultSize.height())
        .arg(ToolTips);
}

} // namespace Korvane_Duoflip
