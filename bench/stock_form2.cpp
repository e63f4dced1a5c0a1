// The yardstick for the demo's start-up and focus moves: a stock Qt window doing the same job
// with nothing of the project in it. Titled Form2, 586 x 392, white, centred on the screen,
// 32 QCheckBox at the demo's switches' places, brought to the front with the keyboard as the
// demo is; no stored layout, no icon, no custom paint. With --demo-fonts each check box takes
// the font the demo's switch at its place draws its caption in: what the demo's five fonts
// alone cost a stock window.
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QScreen>
#include <QWidget>

#include <array>

namespace {

// Where the demo has its switches, and the font each draws its caption in (the stored font
// at the size the switch's height gives it), for --demo-fonts.
struct TPlace {
    int Left, Top, Width, Height;
    const char* Family;
    int PointSize;
    bool Bold;
};

constexpr std::array<TPlace, 32> Places = {{
    {29, 34, 75, 25, "Tahoma", 9, false}, {360, 34, 60, 25, "Tahoma", 9, false},
    {29, 65, 75, 25, "Tahoma", 9, false}, {360, 65, 60, 25, "Tahoma", 9, false},
    {29, 96, 75, 25, "Tahoma", 9, false}, {360, 96, 60, 25, "Tahoma", 9, false},
    {29, 130, 75, 25, "Tahoma", 9, false}, {360, 130, 60, 25, "Tahoma", 9, false},
    {244, 34, 75, 25, "Tahoma", 9, true}, {244, 65, 75, 25, "Tahoma", 9, true},
    {244, 96, 75, 25, "Tahoma", 9, true}, {244, 130, 75, 25, "Tahoma", 9, true},
    {450, 34, 90, 30, "Tahoma", 11, true}, {450, 70, 90, 30, "Tahoma", 11, true},
    {450, 109, 90, 30, "Tahoma", 11, true}, {450, 148, 90, 30, "Tahoma", 11, true},
    {137, 34, 75, 25, "Tahoma", 9, true}, {137, 65, 75, 25, "Tahoma", 9, true},
    {137, 96, 75, 25, "Tahoma", 9, true}, {137, 130, 75, 25, "Tahoma", 9, true},
    {48, 201, 60, 25, "Arial", 9, true}, {48, 232, 60, 25, "Arial", 9, true},
    {349, 192, 68, 40, "Tahoma", 14, true}, {349, 238, 68, 40, "Tahoma", 14, true},
    {371, 288, 160, 40, "Tahoma", 14, true}, {371, 334, 160, 40, "Tahoma", 14, true},
    {29, 307, 200, 25, "Tahoma", 9, false}, {29, 338, 200, 25, "Tahoma", 9, false},
    {137, 191, 185, 41, "Tahoma", 14, true}, {137, 238, 185, 41, "Tahoma", 14, true},
    {439, 192, 124, 40, "Tahoma", 14, true}, {439, 238, 124, 40, "Tahoma", 14, true},
}};

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Form2"));
    Window.resize(586, 392);
    QPalette White = Window.palette();
    White.setColor(QPalette::Window, Qt::white);
    Window.setPalette(White);
    const bool DemoFonts = App.arguments().contains(QStringLiteral("--demo-fonts"));
    for (const TPlace& P : Places) {
        auto* Box = new QCheckBox(QStringLiteral("OFF"), &Window);
        Box->setGeometry(P.Left, P.Top, P.Width, P.Height);
        if (DemoFonts) {
            QFont Font(QString::fromLatin1(P.Family), P.PointSize);
            Font.setBold(P.Bold);
            Box->setFont(Font);
        }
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
