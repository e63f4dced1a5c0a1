// Shared set-up of the Qt Test suites: a headless application on a pinned style and palette,
// so that system colours and style drawing are the same on every machine.
#pragma once

#include <QApplication>
#include <QImage>
#include <QTest>

namespace TestSupport {

// Makes the application, pins style and palette, runs the suite.
int RunSuite(int argc, char** argv, QObject& Suite);

// The pixel at (X, Y) as $00BBGGRR, the framework's colour layout.
int PixelColor(const QImage& Image, int X, int Y);

} // namespace TestSupport

#define DUOFLIP_TEST_MAIN(SuiteClass)                      \
    int main(int argc, char** argv)                        \
    {                                                      \
        SuiteClass Suite;                                  \
        return TestSupport::RunSuite(argc, argv, Suite);   \
    }
