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

// The smallest rectangle holding every pixel in which A and B differ; empty when none does.
QRect DifferenceBounds(const QImage& A, const QImage& B);

// Whether some pixel that differs between A and B has the colour Color (resolved) in A.
bool SomeDifferenceHasColor(const QImage& A, const QImage& B, int Color);

} // namespace TestSupport

#define DUOFLIP_TEST_MAIN(SuiteClass)                      \
    int main(int argc, char** argv)                        \
    {                                                      \
        SuiteClass Suite;                                  \
        return TestSupport::RunSuite(argc, argv, Suite);   \
    }
