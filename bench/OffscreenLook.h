// What every benchmark program sets up once its application exists: the style and palette the
// tests pin, so that a figure measures exactly the drawing the pixel tests check, and the wait
// for a window shown on the offscreen platform (QT_QPA_PLATFORM=offscreen, set before the
// application is made) to be exposed.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>

namespace Bench {

inline void PinLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

// Lets the events of showing Window arrive: controls get their first size and position (and
// so their slider rectangle and font) only then.
inline void WaitUntilExposed(QWidget& Window)
{
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < 5000 && !(Window.windowHandle() && Window.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

} // namespace Bench
