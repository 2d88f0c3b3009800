// The screen-to-screen window on the offscreen platform: one typed character carried through
// judging, the recolouring of its source character and the repaint it causes, right and wrong;
// and the last character of a page, which shows the next page.
// Goals: a character well under 1 ms; a page turn under 10 ms.
#include "RunningWindow.h"
#include "entry/ui/ScreenTextBox.h"
#include "entry/ui/frmDplr.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct ScreenWindow : RunningWindow<frmDplr> {
    ScreenWindow() : RunningWindow(QStringLiteral("对屏录入")) {}
    QWidget* box() const { return window->typingBox(); }
    // The keypad key for the source character the next key is judged against.
    static void keyFor(QChar c, Qt::Key& key) {
        if (c == QLatin1Char(' '))
            key = Qt::Key_Plus;
        else if (c == QLatin1Char('.'))
            key = Qt::Key_Period;
        else
            key = Qt::Key(Qt::Key_0 + c.digitValue());
    }
    QChar expected() const {
        const ScreenEntryRun& run = window->run();
        qsizetype p = run.typed().size();
        if (run.source().at(p) == QLatin1Char('\n'))
            ++p;
        return run.source().at(p);
    }
    void type(QChar c) {
        Qt::Key key;
        keyFor(c, key);
        QTest::keyClick(box(), key, Qt::KeypadModifier);
        QCoreApplication::processEvents();
    }
    // A run holds 20 pages; start a new one well before.
    void keepRoom() {
        if (window->run().pageCount() >= 18)
            WindowTesting::startAgain(window.get());
    }
};

// wrong:0 types the character the source shows; wrong:1 a wrong one (a digit where a space or a
// point stands, or the next digit), which puts a mark in the typing box.
void BM_TypedCharacter(benchmark::State& state) {
    const bool wrong = state.range(0) == 1;
    ScreenWindow screen;
    for (auto _ : state) {
        state.PauseTiming();
        screen.keepRoom();
        const QChar e = screen.expected();
        const QChar c = !wrong ? e : e.isDigit() ? QChar('0' + (e.digitValue() + 1) % 10) : QChar('7');
        state.ResumeTiming();
        screen.type(c);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypedCharacter)->ArgName("wrong")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PageTurn(benchmark::State& state) {
    ScreenWindow screen;
    for (auto _ : state) {
        state.PauseTiming();
        screen.keepRoom();
        // Everything but the last character of the page, untimed.
        while (screen.window->run().source().size() - screen.window->run().typed().size() > 2)
            screen.type('7');
        const int page = screen.window->run().pageCount();
        const QChar c = screen.expected();
        state.ResumeTiming();
        screen.type(c);
        if (screen.window->run().pageCount() != page + 1)
            state.SkipWithError("the last character did not turn the page");
    }
}
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMicrosecond)->Iterations(30);

} // namespace

TALLVEX_WINDOW_BENCHMARK_MAIN()
