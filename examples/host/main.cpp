// A Qt window with the two switches in ordinary layouts, built against the installed
// library. With --grab FILE it saves a picture of its window and exits, so a test can check
// what it showed.
#include <Duoflip/Duoflip.h>
#include <Duoflip/RoundDuoflip.h>

#include <QApplication>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

using namespace Korvane_Duoflip;

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    const QStringList Args = App.arguments();
    const qsizetype GrabAt = Args.indexOf(QStringLiteral("--grab"));

    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Duoflip host"));
    auto* Rows = new QVBoxLayout(&Window);

    // The switches size themselves from their captions: no bounds are given.
    auto* Square = new TDuoflip(&Window);
    Square->setOnColor(QColor(0, 255, 0));
    Square->setChecked(true);
    auto* Round = new TRoundDuoflip(&Window);
    Round->setOffColor(QColor(255, 0, 255));
    // A palette role rather than a colour: the knob follows the palette's button colour.
    Round->setSliderColor(QPalette::Button);

    auto* State = new QLabel(&Window);
    const auto Show = [State, Square, Round] {
        State->setText(QStringLiteral("square %1, round %2")
                           .arg(Square->isChecked() ? "on" : "off", Round->isChecked() ? "on" : "off"));
    };
    QObject::connect(Square, &TCustomDuoflip::toggled, State, Show);
    QObject::connect(Round, &TCustomDuoflip::toggled, State, Show);
    Show();

    for (QWidget* Switch : {static_cast<QWidget*>(Square), static_cast<QWidget*>(Round)}) {
        auto* Row = new QHBoxLayout;
        Row->addWidget(Switch);
        Row->addStretch();
        Rows->addLayout(Row);
    }
    Rows->addWidget(State);
    Window.show();

    if (GrabAt >= 0 && GrabAt + 1 < Args.size()) {
        const QString File = Args[GrabAt + 1];
        QTimer::singleShot(0, [&Window, File] { QApplication::exit(Window.grab().save(File) ? 0 : 1); });
    }
    return App.exec();
}
