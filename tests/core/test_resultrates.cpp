/*
 * Checks ResultRates on duration texts as 历史记录 stores them. durationSeconds parses "m:s" or gives
 * nothing, and speed counts right plus wrong entries per minute. accuracy is right over right plus
 * wrong, and speedUnit picks the unit from the module name. The tests pin the exact "m:s" shapes
 * that parse and show that an unreadable or zero duration gives empty speed text.
 */
#include "core/ResultRates.h"

#include <QTest>

class TestResultRates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One row per duration text as 历史记录 may hold it, with the speed and accuracy it gives.
    void rates_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("seconds"); // -1: unreadable
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("accuracy");
        // 0:0 parses to 0 seconds, but no speed is given rather than dividing by zero.
        QTest::addRow("0:0 has no speed") << 5 << 0 << "0:0" << 0 << ""
                                          << "100.0%";
        QTest::addRow("0:59") << 59 << 0 << "0:59" << 59 << "60.0"
                              << "100.0%";
        // 200+42 = 242 entries in 12×60+5 = 725 s gives 242×60/725 ≈ 20.03, shown as "20.0".
        // Accuracy is 200/242 ≈ 82.6%.
        QTest::addRow("12:5") << 200 << 42 << "12:5" << 725 << "20.0"
                              << "82.6%";
        QTest::addRow("1:0 one decimal") << 2 << 1 << "1:0" << 60 << "3.0"
                                         << "66.7%";
        // 60/7 ≈ 8.57 rounds up to 8.6.
        QTest::addRow("0:7 rounds up") << 1 << 0 << "0:7" << 7 << "8.6"
                                       << "100.0%";
        QTest::addRow("empty") << 10 << 0 << "" << -1 << ""
                               << "100.0%";
        QTest::addRow("garbage") << 10 << 0 << "abc" << -1 << ""
                                 << "100.0%";
        // Both numbers must be present, must be plain digits with no sign or spaces, and there
        // must be exactly one colon.
        QTest::addRow("no seconds") << 10 << 0 << "3:" << -1 << ""
                                    << "100.0%";
        QTest::addRow("no minutes") << 10 << 0 << ":30" << -1 << ""
                                    << "100.0%";
        // Seconds must stay below 60.
        QTest::addRow("seconds 60") << 10 << 0 << "1:60" << -1 << ""
                                    << "100.0%";
        QTest::addRow("three parts") << 10 << 0 << "1:2:3" << -1 << ""
                                     << "100.0%";
        QTest::addRow("sign") << 10 << 0 << "-1:30" << -1 << ""
                              << "100.0%";
        QTest::addRow("spaces") << 10 << 0 << " 1:30" << -1 << ""
                                << "100.0%";
        // With no entries the speed is 0.0, but accuracy has no denominator and shows a dash.
        QTest::addRow("nothing typed") << 0 << 0 << "2:0" << 120 << "0.0"
                                       << "—";
        // Wrong entries count toward speed: 4 in 2 minutes gives 2.0.
        QTest::addRow("only wrong") << 0 << 4 << "2:0" << 120 << "2.0"
                                    << "0.0%";
    }
    void rates() {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(QString, duration);
        QFETCH(int, seconds);
        QFETCH(QString, speed);
        QFETCH(QString, accuracy);
        // value_or(-1) turns an unparsed duration into the -1 marker used by the data rows.
        QCOMPARE(ResultRates::durationSeconds(duration).value_or(-1), seconds);
        QCOMPARE(ResultRates::speedText(ResultRates::speed(right, wrong, duration)), speed);
        QCOMPARE(ResultRates::accuracyText(ResultRates::accuracy(right, wrong)), accuracy);
    }

    // 对屏录入 counts characters, the five ledger and voucher forms count entries, and 打地鼠 and 消消看
    // count hits. Any other name, empty included, falls back to 次/分.
    void unitsByModuleFamily_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("unit");
        QTest::addRow("screen text") << "对屏录入"
                                     << "字/分";
        // "%s" names each row after its UTF-8 form literal.
        for (const char* form : {"台帐录入", "左右对照", "翰林提传票", "百张五排传票", "百张对角传票"})
            QTest::addRow("%s", form) << QString::fromUtf8(form) << "笔/分";
        QTest::addRow("whack-a-mole") << "打地鼠"
                                      << "击/分";
        QTest::addRow("match-and-clear") << "消消看"
                                         << "击/分";
        QTest::addRow("unknown") << "别的"
                                 << "次/分";
        QTest::addRow("empty") << ""
                               << "次/分";
    }
    void unitsByModuleFamily() {
        QFETCH(QString, form);
        QFETCH(QString, unit);
        QCOMPARE(ResultRates::speedUnit(form), unit);
    }
};

QTEST_GUILESS_MAIN(TestResultRates)
#include "test_resultrates.moc"
