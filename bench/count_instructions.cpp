// One of each job the benchmarks time, each done once after a warm-up, for scripts/bench.sh
// to count in instructions under callgrind (--collect-atstart=no
// --toggle-collect=*CountedJOB*, one run per job). The warm-up runs the same job first, so a
// count is the steady state the benchmarks' loops measure: fonts resolved, pictures kept.
#include "BenchApplication.h"

#include "Main.h"

#include <QPainter>

namespace {

constexpr QImage::Format Format = QImage::Format_RGB32;

void PaintForm2(Main::TForm2& Form, QImage& Image)
{
    Form.render(&Image);
}

void CopyFrame(const QImage& Source, QImage& Target)
{
    QPainter Painter(&Target);
    Painter.drawImage(0, 0, Source);
}

void LoadForm2()
{
    Main::TForm2 Form;
}

[[gnu::noinline]] void CountedPaintForm2(Main::TForm2& Form, QImage& Image) { PaintForm2(Form, Image); }
[[gnu::noinline]] void CountedCopyFrame586x392(const QImage& Source, QImage& Target) { CopyFrame(Source, Target); }
[[gnu::noinline]] void CountedLoadForm2() { LoadForm2(); }

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());

    {
        Main::TForm2 Form;
        Bench::ShowAndSettle(Form);
        QImage Image(Form.ClientWidth(), Form.ClientHeight(), Format);
        PaintForm2(Form, Image);
        CountedPaintForm2(Form, Image);
    }

    QImage Source(586, 392, Format);
    Source.fill(Qt::white);
    QImage Target(586, 392, Format);
    CopyFrame(Source, Target);
    CountedCopyFrame586x392(Source, Target);

    LoadForm2();
    CountedLoadForm2();
    return 0;
}
