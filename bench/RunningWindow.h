#pragma once

#include "TestServices.h"
#include "WindowTesting.h"
#include "core/RunStateMachine.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

// A module window on test doubles, open and active, its settings confirmed and a run started
// with Enter, as the window benchmarks need it.
template <typename Window> struct RunningWindow {
    TestServices services;
    std::unique_ptr<Window> window;

    explicit RunningWindow(const QString& moduleName) {
        services.context().ModuleName = moduleName;
        window = std::make_unique<Window>(services.services);
        if (!WindowTesting::showActive(window.get()))
            qFatal("the %s window did not become active", qPrintable(moduleName));
        QTest::keyClick(window.get(), Qt::Key_Return); // confirm the settings and start
        QCoreApplication::processEvents();
        if (window->machine().state() != RunState::Running)
            qFatal("no run started in the %s window", qPrintable(moduleName));
    }
};

// main() of a window benchmark: the offscreen platform, then every benchmark of the program.
#define TALLVEX_WINDOW_BENCHMARK_MAIN()                                                                                \
    int main(int argc, char** argv) {                                                                                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                                       \
        QApplication app(argc, argv);                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
