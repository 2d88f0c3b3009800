// Opening the history viewer on a hundred thousand rows, scrolling its grid, and what the open
// viewer costs in resident memory. Runs on the offscreen platform.
#include "core/HistoryRecords.h"
#include "core/HistoryTable.h"
#include "core/TrainingContext.h"
#include "core/ui/FrmLsJl.h"
#include "core/ui/HistoryModel.h"

#include "TestServices.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kRows = 100000;

double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A history as a class of forty students leaves it over a long time: many modules, ranges and
// scores, every row dated.
TestServices& bigHistory() {
    static TestServices* services = [] {
        auto* t = new TestServices;
        TrainingContext ctx;
        ctx.startUp(t->database.programFolder());
        const char* const modules[] = {"打地鼠", "消消看", "台帐录入", "左右对照", "对屏录入", "翰林提传票"};
        FakeClock clock;
        t->database.db.transaction([&] {
            for (int i = 0; i < kRows; ++i) {
                ctx.UserClass = QStringLiteral("会计%1班").arg(i % 4 + 1);
                ctx.UserName = QStringLiteral("学生%1").arg(i % 40);
                ctx.ModuleName = QString::fromUtf8(modules[i % 6]);
                ctx.RangeText = QStringLiteral("范围%1").arg(i % 15);
                ctx.IntDigits = std::int16_t(i % 5);
                ctx.DecDigits = std::int16_t(i % 3);
                ctx.Level = std::int16_t(i % 9 + 1);
                ctx.Count60 = 120;
                ctx.Count100 = 160;
                ctx.DurationText = QStringLiteral("%1:%2").arg(i % 10).arg(i % 60);
                ctx.RightCount = std::int16_t(i % 200);
                ctx.WrongCount = std::int16_t(i % 7);
                ctx.Score = float(i % 1000) / 10.0f;
                clock.advance(60'000);
                WriteHistoryRecord(ctx, t->database.db, clock);
            }
            return true;
        });
        return t;
    }();
    return *services;
}

// The rows alone, as the viewer's model reads them.
void BM_LoadHistoryTable(benchmark::State& state) {
    TestServices& t = bigHistory();
    for (auto _ : state) {
        HistoryTable table;
        table.load(t.database.db);
        benchmark::DoNotOptimize(table.rowCount());
    }
}
BENCHMARK(BM_LoadHistoryTable)->Unit(benchmark::kMillisecond);

// The rows as the store hands them over, before the table keeps them.
void BM_ReadNewestFirst(benchmark::State& state) {
    TestServices& t = bigHistory();
    for (auto _ : state) {
        int n = 0;
        HistoryStore::readNewestFirst(t.database.db, [&](HistoryEntry&&) { ++n; });
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ReadNewestFirst)->Unit(benchmark::kMillisecond);

void BM_OpenHistoryViewer(benchmark::State& state) {
    TestServices& t = bigHistory();
    const double before = residentMegabytes();
    double growth = 0;
    for (auto _ : state) {
        auto viewer = std::make_unique<FrmLsJl>(t.services);
        viewer->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(viewer->model()->rowCount());
        state.PauseTiming();
        growth = std::max(growth, residentMegabytes() - before);
        viewer.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
    state.counters["rss_growth_MB"] = growth;
}
BENCHMARK(BM_OpenHistoryViewer)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of the grid at a far scroll position, as dragging the scroll bar paints it.
void BM_ScrollHistoryGrid(benchmark::State& state) {
    TestServices& t = bigHistory();
    FrmLsJl viewer(t.services);
    viewer.show();
    QApplication::processEvents();
    auto* grid = viewer.findChild<QTableView*>(QStringLiteral("MsFG"));
    QScrollBar* bar = grid->verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar->setValue(int((step++ * 7919LL) % (bar->maximum() + 1)));
        grid->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollHistoryGrid)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
