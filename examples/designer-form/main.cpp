// Shows the form SwitchesForm.ui made in Qt Designer, compiled by uic, or with
// --loader PLUGIN_DIR loaded at run time by QUiLoader with the Designer plugin in that folder.
// Once shown, --print writes each switch's class, place and Qt properties, one switch a line,
// and --grab FILE saves a picture of the window and exits, so a test can hold the two routes
// to each other.
#include "ui_SwitchesForm.h"

#include <Duoflip/CustomDuoflip.h>

#include <QApplication>
#include <QFile>
#include <QMetaProperty>
#include <QTimer>
#include <QUiLoader>

#include <cstdio>
#include <memory>

using Korvane_Duoflip::TCustomDuoflip;

namespace {

QString ArgumentAfter(const QStringList& Args, const QString& Option)
{
    const qsizetype At = Args.indexOf(Option);
    return At >= 0 && At + 1 < Args.size() ? Args[At + 1] : QString();
}

std::unique_ptr<QWidget> LoadForm(const QString& PluginDir)
{
    QUiLoader Loader;
    Loader.clearPluginPaths();
    Loader.addPluginPath(PluginDir);
    QFile File(QStringLiteral(":/SwitchesForm.ui"));
    if (!File.open(QIODevice::ReadOnly))
        return nullptr;
    std::unique_ptr<QWidget> Form(Loader.load(&File));
    if (!Form)
        std::fprintf(stderr, "QUiLoader: %s\n", qPrintable(Loader.errorString()));
    return Form;
}

void PrintSwitches(const QWidget& Form)
{
    for (const TCustomDuoflip* Switch : Form.findChildren<TCustomDuoflip*>()) {
        const QMetaObject* Meta = Switch->metaObject();
        const QRect At = Switch->geometry();
        QString Line = QStringLiteral("%1 %2 geometry=%3,%4,%5x%6")
                           .arg(Switch->objectName(), QLatin1String(Meta->className()))
                           .arg(At.x())
                           .arg(At.y())
                           .arg(At.width())
                           .arg(At.height());
        for (int I = TCustomDuoflip::staticMetaObject.propertyOffset(); I < Meta->propertyCount(); ++I) {
            const QMetaProperty P = Meta->property(I);
            const QVariant Value = P.read(Switch);
            const QString Shown = Value.typeId() == QMetaType::QColor ? Value.value<QColor>().name() : Value.toString();
            Line += QStringLiteral(" %1=%2").arg(QLatin1String(P.name()), Shown);
        }
        std::printf("%s\n", qPrintable(Line));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    const QStringList Args = App.arguments();

    std::unique_ptr<QWidget> Form;
    if (const QString PluginDir = ArgumentAfter(Args, QStringLiteral("--loader")); !PluginDir.isEmpty()) {
        Form = LoadForm(PluginDir);
        if (!Form)
            return 1;
    } else {
        Form = std::make_unique<QWidget>();
        Ui::SwitchesForm Ui;
        Ui.setupUi(Form.get());
    }

    Form->show();
    // Once shown, where the switches stand is settled.
    QTimer::singleShot(0, [&Form, &Args] {
        if (Args.contains(QStringLiteral("--print")))
            PrintSwitches(*Form);
        if (const QString File = ArgumentAfter(Args, QStringLiteral("--grab")); !File.isEmpty())
            QApplication::exit(Form->grab().save(File) ? 0 : 1);
    });
    return App.exec();
}
