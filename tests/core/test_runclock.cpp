/*
 * Tests RunClock with explicit millisecond timestamps passed to every call, so no real time passes
 * during the test. start, pause, resume and stop each mark a moment, and elapsedMs or
 * elapsedSeconds report the running time counted up to a given instant. A second group checks the
 * static read. It turns whole seconds and a limit in minutes into clock text, limit text, the
 * fraction of the limit used and a time-up flag.
 */
#include "core/RunClock.h"

#include <QTest>

class TestRunClock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Elapsed seconds are rounded to the nearest whole second, an exact half to the even one.
    void elapsedSeconds_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<long long>("seconds");
        QTest::addRow("start") << qint64(0) << 0LL;
        // 1499 ms is 1.499 s, below the half, so it rounds down to 1.
        QTest::addRow("just under a half") << qint64(1499) << 1LL;
        // 2.5 s lies exactly between 2 and 3, and the even neighbour 2 wins.
        QTest::addRow("half to even, down") << qint64(2500) << 2LL;
        // 3.5 s lies exactly between 3 and 4, and here the even neighbour 4 wins, so the result
        // goes up.
        QTest::addRow("half to even, up") << qint64(3500) << 4LL;
        QTest::addRow("three minutes seven") << qint64(187'000) << 187LL;
    }
    void elapsedSeconds() {
        QFETCH(qint64, ms);
        RunClock clock;
        // Starting at a large nonzero instant shows that elapsed time is measured from start, not
        // from zero.
        clock.start(5'000'000);
        // The clock is read at start plus the row's offset, so the expected seconds depend only on
        // that offset.
        QTEST(clock.elapsedSeconds(5'000'000 + ms), "seconds");
    }

    void pausesAreNotCounted() {
        RunClock clock;
        clock.start(1000);
        // The clock runs from 1000 to 11000, which counts 10000 ms.
        clock.pause(11'000);
        QCOMPARE(clock.elapsedMs(50'000), qint64(10'000)); // frozen while paused
        clock.resume(71'000);
        // The pause from 11000 to 71000 is skipped, and 71000 to 76000 adds 5000 ms.
        QCOMPARE(clock.elapsedMs(76'000), qint64(15'000));
        clock.stop(80'000);
        // Stopping at 80000 adds a last 4000 ms, and reading later at 99000 stays at 19000.
        QCOMPARE(clock.elapsedMs(99'000), qint64(19'000));
        QVERIFY(!clock.running());
    }

    void reading_data() {
        QTest::addColumn<long long>("seconds");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QString>("clockText");
        QTest::addColumn<QString>("limitText");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("timeUp");
        // Minutes and seconds both appear without padding, and the fraction is 187 over 5 × 60
        // seconds.
        QTest::addRow("no leading zeros") << 187LL << 5.0 << "3:7"
                                          << "3:7 / 5" << 187.0 / 300.0 << false;
        QTest::addRow("time up at the limit") << 300LL << 5.0 << "5:0"
                                              << "5:0 / 5" << 1.0 << true;
        // With a zero limit the time is up at 0 seconds, and the fraction still comes out as 0.
        QTest::addRow("limit 0 stops at the first tick") << 0LL << 0.0 << "0:0"
                                                         << "0:0 / 0" << 0.0 << true;
        // 90 s against a 1-minute limit gives 1.5, so the fraction is allowed past 1.
        QTest::addRow("fraction not capped") << 90LL << 1.0 << "1:30"
                                             << "1:30 / 1" << 1.5 << true;
        // The limit 2.5 shows as "2.5", and 30 s over 150 s gives 0.2.
        QTest::addRow("limit in shortest form") << 30LL << 2.5 << "0:30"
                                                << "0:30 / 2.5" << 0.2 << false;
    }
    void reading() {
        QFETCH(long long, seconds);
        QFETCH(double, limit);
        QFETCH(double, fraction);
        const RunClock::Reading r = RunClock::read(seconds, limit);
        QTEST(r.clockText, "clockText");
        QTEST(r.limitText, "limitText");
        // The fraction is a quotient of doubles, so it is compared within a tolerance, while the
        // other columns must match exactly.
        QVERIFY(qAbs(r.fraction - fraction) < 1e-9);
        QTEST(r.timeUp, "timeUp");
    }
};

QTEST_GUILESS_MAIN(TestRunClock)
#include "test_runclock.moc"
