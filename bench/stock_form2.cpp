// The yardstick for the demo's start-up and focus moves: a stock Qt window doing the same job
// with nothing of the project in it. Titled Form2, 586 x 392, white, centred on the screen,
// 32 QCheckBox at the demo's switches' places, brought to the front with the keyboard as the
// demo is; no stored layout, no icon, no custom paint.
#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QWidget>

#include <array>

namespace {

struct TPlace {
    int Left, Top, Width, Height;
};

constexpr std::array<TPlace, 32> Places = {{
    {29, 34, 75, 25},    {360, 34, 60, 25},   {29, 65, 75, 25},    {360, 65, 60, 25},
    {29, 96, 75, 25},    {360, 96, 60, 25},   {29, 130, 75, 25},   {360, 130, 60, 25},
    {244, 34, 75, 25},   {244, 65, 75, 25},   {244, 96, 75, 25},   {244, 130, 75, 25},
    {450, 34, 90, 30},   {450, 70, 90, 30},   {450, 109, 90, 30},  {450, 148, 90, 30},
    {137, 34, 75, 25},   {137, 65, 75, 25},   {137, 96, 75, 25},   {137, 130, 75, 25},
    {48, 201, 60, 25},   {48, 232, 60, 25},   {349, 192, 68, 40},  {349, 238, 68, 40},
    {371, 288, 160, 40}, {371, 334, 160, 40}, {29, 307, 200, 25},  {29, 338, 200, 25},
    {137, 191, 185, 41}, {137, 238, 185, 41}, {439, 192, 124, 40}, {439, 238, 124, 40},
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
    for (const TPlace& P : Places) {
        auto* Box = new QCheckBox(QStringLiteral("OFF"), &Window);
        Box->setGeometry(P.Left, P.Top, P.Width, P.Height);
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
