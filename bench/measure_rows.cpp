// What a long list of switches costs a host beside the same list of check boxes.
//
// Widgets: N rows of one kind in a QScrollArea, one widget to a row in a QVBoxLayout, each row
// with a caption of its own (so no two rows show the same picture) and every other one
// checked, scrolled through a page at a time until the last row has painted. Prints, as one
// JSON line, the growth of the peak resident memory from just before the first row was made,
// per row, and the CPU time from the first row made to the last row painted.
//
// A list: N checkable rows of a QStandardItemModel in a QListView, shown with the view's own
// check boxes or through TDuoflipDelegate over a look switch of either kind, scrolled through
// a page at a time until the last row has painted. Prints the growth of the peak resident
// memory while scrolling (the model and the first page already there) and in all, and the
// CPU time of the scrolling.
//
// scripts/measure-rows.sh runs every kind in its own process and counts the same spans'
// instructions under callgrind (CountedRows, CountedScroll).
//
// Usage: measure-rows checkbox|duoflip|round|list-checkbox|list-duoflip|list-round ROWS
//                     [PICTURE_CACHE_LIMIT_KB]
// (the limit, for the switches' kept pictures, is the default's unless given)
#include "Duoflip.h"
#include "DuoflipDelegate.h"
#include "OffscreenLook.h"
#include "RoundDuoflip.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

using TMakeRow = std::function<QWidget*(const QString& Caption, bool Checked)>;

// A figure of /proc/self/status in KiB ("VmRSS", "VmHWM").
long StatusKilobytes(const char* Name)
{
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/status");
    const QByteArray Prefix = QByteArray(Name) + ':';
    for (const QByteArray& Line : Status.readAll().split('\n'))
        if (Line.startsWith(Prefix))
            return Line.mid(Prefix.size()).trimmed().split(' ').first().toLong();
    qFatal("no %s in /proc/self/status", Name);
}

double CpuSeconds()
{
    timespec Now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Now);
    return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) / 1e9;
}

// Notes the first paint of one widget.
class TPaintWatch : public QObject {
public:
    bool Painted = false;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            Painted = true;
        return QObject::eventFilter(Watched, Event);
    }
};

TMakeRow RowMaker(const QString& Kind)
{
    if (Kind == QLatin1String("checkbox"))
        return [](const QString& Caption, bool Checked) -> QWidget* {
            auto* Box = new QCheckBox(Caption);
            Box->setChecked(Checked);
            return Box;
        };
    const auto Captioned = [](Korvane_Duoflip::TCustomDuoflip* Switch, const QString& Caption, bool Checked) {
        Switch->setOnText(Caption);
        Switch->setOffText(Caption);
        Switch->setChecked(Checked);
        return Switch;
    };
    if (Kind == QLatin1String("duoflip"))
        return [Captioned](const QString& Caption, bool Checked) -> QWidget* {
            return Captioned(new Korvane_Duoflip::TDuoflip, Caption, Checked);
        };
    if (Kind == QLatin1String("round"))
        return [Captioned](const QString& Caption, bool Checked) -> QWidget* {
            return Captioned(new Korvane_Duoflip::TRoundDuoflip, Caption, Checked);
        };
    return {};
}

// Scrolls Bar a page at a time to its end, letting every page paint.
void ScrollThrough(QScrollBar& Bar)
{
    for (int Value = 0;; Value += Bar.pageStep()) {
        Bar.setValue(Value);
        QCoreApplication::processEvents();
        if (Value >= Bar.maximum())
            break;
    }
}

// The measured span: the rows made, laid out, shown and scrolled through a page at a time
// until the last one has painted. Callgrind counts inside it alone.
[[gnu::noinline]] void CountedRows(QScrollArea& Area, const TMakeRow& MakeRow, int Rows)
{
    auto* Content = new QWidget;
    auto* Layout = new QVBoxLayout(Content);
    QWidget* Last = nullptr;
    for (int Row = 0; Row < Rows; ++Row) {
        Last = MakeRow(QStringLiteral("Row %1").arg(Row + 1), Row % 2 == 1);
        Layout->addWidget(Last);
    }
    TPaintWatch LastPainted;
    Last->installEventFilter(&LastPainted);
    Area.setWidget(Content);
    QCoreApplication::processEvents();
    ScrollThrough(*Area.verticalScrollBar());
    if (!LastPainted.Painted)
        qFatal("the last row never painted");
    // The watch goes with this frame; the rows stay for the memory figure.
    Last->removeEventFilter(&LastPainted);
}

// The list's measured span: scrolled through until the last row has painted.
[[gnu::noinline]] void CountedScroll(QListView& View)
{
    ScrollThrough(*View.verticalScrollBar());
}

// The list of Rows checkable rows, every other one checked, its first page shown; the
// switches' delegate over Look, or none.
void ShowList(QListView& View, QStandardItemModel& Model, Korvane_Duoflip::TCustomDuoflip* Look, int Rows)
{
    for (int Row = 0; Row < Rows; ++Row) {
        auto* Item = new QStandardItem(QStringLiteral("Row %1").arg(Row + 1));
        Item->setCheckable(true);
        Item->setCheckState(Row % 2 == 1 ? Qt::Checked : Qt::Unchecked);
        Model.appendRow(Item);
    }
    View.setUniformItemSizes(true);
    View.setModel(&Model);
    if (Look)
        View.setItemDelegate(new Korvane_Duoflip::TDuoflipDelegate(Look, &View));
    View.resize(320, 640);
    View.show();
    Bench::WaitUntilExposed(View);
}

int MeasureList(const QString& Kind, int Rows)
{
    std::unique_ptr<Korvane_Duoflip::TCustomDuoflip> Look;
    if (Kind == QLatin1String("list-duoflip"))
        Look = std::make_unique<Korvane_Duoflip::TDuoflip>();
    else if (Kind == QLatin1String("list-round"))
        Look = std::make_unique<Korvane_Duoflip::TRoundDuoflip>();
    const long Start = StatusKilobytes("VmRSS");
    QStandardItemModel Model;
    QListView View;
    ShowList(View, Model, Look.get(), Rows);
    const long Before = StatusKilobytes("VmHWM");
    const double Cpu = CpuSeconds();
    CountedScroll(View);
    const double Scrolled = CpuSeconds() - Cpu;
    const long Peak = StatusKilobytes("VmHWM");
    std::printf("{\"kind\": \"%s\", \"rows\": %d, \"scroll_growth_bytes\": %ld, \"total_growth_bytes\": %ld, "
                "\"cpu_seconds\": %.3f}\n",
                qPrintable(Kind), Rows, (Peak - Before) * 1024, (Peak - Start) * 1024, Scrolled);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    Bench::PinLook();
    const QStringList Arguments = QCoreApplication::arguments();
    const bool Given = Arguments.size() == 3 || Arguments.size() == 4;
    const bool List = Given && Arguments.at(1).startsWith(QLatin1String("list-"));
    const TMakeRow MakeRow = Given && !List ? RowMaker(Arguments.at(1)) : TMakeRow();
    bool Number = false;
    const int Rows = Given ? Arguments.at(2).toInt(&Number) : 0;
    bool Limited = true;
    const int Limit = Arguments.size() == 4 ? Arguments.at(3).toInt(&Limited) : -1;
    const bool Known = List ? QStringList{QStringLiteral("list-checkbox"), QStringLiteral("list-duoflip"),
                                          QStringLiteral("list-round")}
                                  .contains(Arguments.at(1))
                            : bool(MakeRow);
    if (!Known || !Number || Rows < 1 || !Limited) {
        std::fprintf(stderr, "usage: measure-rows checkbox|duoflip|round|list-checkbox|list-duoflip|list-round ROWS "
                             "[PICTURE_CACHE_LIMIT_KB]\n");
        return 2;
    }
    if (Limit >= 0)
        Korvane_Duoflip::TCustomDuoflip::setPictureCacheLimit(Limit);
    if (List)
        return MeasureList(Arguments.at(1), Rows);

    // The empty scroll area shown and exposed first: the window is the same for every kind.
    QScrollArea Area;
    Area.setWidgetResizable(true);
    Area.resize(320, 640);
    Area.show();
    Bench::WaitUntilExposed(Area);

    const long Before = StatusKilobytes("VmRSS");
    const double Start = CpuSeconds();
    CountedRows(Area, MakeRow, Rows);
    const double Cpu = CpuSeconds() - Start;
    const long Peak = StatusKilobytes("VmHWM");
    std::printf("{\"kind\": \"%s\", \"rows\": %d, \"peak_growth_bytes_per_row\": %.1f, \"cpu_seconds\": %.3f}\n",
                qPrintable(Arguments.at(1)), Rows, (Peak - Before) * 1024.0 / Rows, Cpu);
    return 0;
}
