// The yardstick for the demo's start-up and focus moves: a stock Qt window doing the same job
// with nothing of the project in it. Titled Form2, 586 x 392, white, centred on the screen,
// brought to the front with the keyboard as the demo is, with 32 QCheckBox in the demo's
// stored layout: each at its switch's place, in the font its switch draws its caption in
// (name, pixel height, bold), showing the caption of its state, checked and enabled as the
// switch is. The layout is compiled in (StockLayout.h, written from the demo's layout at build
// time, as uic writes a form's code); no icon, no custom paint.
// With --plain every check box says OFF in the application's font, unchecked and enabled:
// the same window without what the layout asks for.
#include "StockLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Form2"));
    Window.resize(586, 392);
    QPalette White = Window.palette();
    White.setColor(QPalette::Window, Qt::white);
    Window.setPalette(White);
    const bool Plain = App.arguments().contains(QStringLiteral("--plain"));
    for (const StockLayout::TPlace& P : StockLayout::Places) {
        auto* Box = new QCheckBox(&Window);
        Box->setGeometry(P.Left, P.Top, P.Width, P.Height);
        if (Plain) {
            Box->setText(QStringLiteral("OFF"));
            continue;
        }
        Box->setText(QString::fromUtf8(P.Caption));
        QFont Font(QString::fromUtf8(P.Family));
        if (P.PixelSize > 0) // a stored height of 0 is the default size
            Font.setPixelSize(P.PixelSize);
        Font.setBold(P.Bold);
        Box->setFont(Font);
        Box->setChecked(P.Checked);
        Box->setEnabled(P.Enabled);
    }
    if (QScreen* Screen = Window.screen()) {
        QRect Frame = Window.frameGeometry();
        Frame.moveCenter(Screen->availableGeometry().center());
        Window.move(Frame.topLeft());
    }
    Window.show();
    Window.activateWindow();
    return QApplication::exec();
}
