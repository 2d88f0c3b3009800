// The ledger window on the offscreen platform: one keystroke in a cell carried through judging
// and the repaint it causes, and filling a fresh 40-cell page (the wrap from the last cell).
// Goals: a keystroke well under 1 ms, a page under 5 ms.
#include "RunningWindow.h"
#include "entry/LedgerRun.h"
#include "entry/ui/frmTz.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct LedgerBench : RunningWindow<frmTz> {
    LedgerBench() : RunningWindow(QStringLiteral("台帐录入")) {}
    QLineEdit* cell(int i) const { return window->findChild<QLineEdit*>(QStringLiteral("TxtSr_%1").arg(i)); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // A run holds 60 pages; start a new one well before.
    void keepRoom() {
        if (window->run().pageNumber() >= 50)
            WindowTesting::startAgain(window.get());
    }
};

void BM_KeystrokeJudgedAndRepainted(benchmark::State& state) {
    LedgerBench ledger;
    int n = 0;
    for (auto _ : state) {
        // A digit, then Enter: the cell is judged, its mark painted and the next cell focused.
        QTest::keyClick(ledger.focused(), Qt::Key_7, Qt::KeypadModifier);
        QTest::keyClick(ledger.focused(), Qt::Key_Enter, Qt::KeypadModifier);
        QCoreApplication::processEvents();
        if (++n % 39 == 0) {
            state.PauseTiming();
            ledger.keepRoom();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["keystrokes"] = benchmark::Counter(2.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KeystrokeJudgedAndRepainted)->Unit(benchmark::kMicrosecond);

void BM_FillPage(benchmark::State& state) {
    LedgerBench ledger;
    for (auto _ : state) {
        state.PauseTiming();
        ledger.keepRoom();
        ledger.cell(ledger.window->run().lastCell())->setFocus(); // judges the cells before it, not timed
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(ledger.focused(), Qt::Key_Enter, Qt::KeypadModifier);
        QCoreApplication::processEvents();
    }
    if (ledger.window->run().pageNumber() < 2)
        state.SkipWithError("no page was filled");
}
BENCHMARK(BM_FillPage)->Unit(benchmark::kMicrosecond);

} // namespace

TALLVEX_WINDOW_BENCHMARK_MAIN()
