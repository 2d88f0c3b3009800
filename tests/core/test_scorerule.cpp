/*
 * Checks ScoreRule::score over one table of settings and counts, and ScoreRule::roundToTenth on
 * its own. Each number is also passed through FrameTexts::scoreLabel, so the shown text is checked
 * alongside the value.
 */
#include "core/FrameTexts.h"
#include "core/ScoreRule.h"

#include <QTest>

// The 60/100 scoring rule and the score text, as one table: each row is a run's settings and
// counts with the score and the text "LbFs" shows.
class TestScoreRule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void score_data() {
        QTest::addColumn<bool>("percent");
        QTest::addColumn<float>("count60");
        QTest::addColumn<float>("count100");
        QTest::addColumn<int>("penalty");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<float>("score");
        QTest::addColumn<QString>("label");

        // A whole score shows without a decimal, as "0分".
        QTest::addRow("percent, net 0") << true << 120.f << 160.f << 0 << 0 << 0 << 0.f << "0分";
        // Below the 60-count, the net is scaled by 60/120, so 60 becomes 30.
        QTest::addRow("percent, net 60") << true << 120.f << 160.f << 0 << 60 << 0 << 30.f << "30分";
        QTest::addRow("percent, net 120") << true << 120.f << 160.f << 0 << 120 << 0 << 60.f << "60分";
        QTest::addRow("percent, net 121") << true << 120.f << 160.f << 0 << 121 << 0 << 61.f << "61分";
        // Between 120 and 160, each net point adds one, so 140 becomes 60 + 20 = 80.
        QTest::addRow("percent, net 140") << true << 120.f << 160.f << 0 << 140 << 0 << 80.f << "80分";
        QTest::addRow("percent, net 160") << true << 120.f << 160.f << 0 << 160 << 0 << 100.f << "100分";
        // The line past the 100-count continues, so 200 becomes 100 + 40 = 140.
        QTest::addRow("percent, above 100 uncapped") << true << 120.f << 160.f << 0 << 200 << 0 << 140.f << "140分";
        QTest::addRow("percent, net 1 below one") << true << 120.f << 160.f << 0 << 1 << 0 << 0.5f << "0.5分";
        QTest::addRow("percent, one decimal") << true << 120.f << 160.f << 0 << 7 << 0 << 3.5f << "3.5分";
        // 11 × 0.5 is 5.5.
        QTest::addRow("percent, tenth rounded up") << true << 120.f << 160.f << 0 << 11 << 0 << 5.5f << "5.5分";
        // When the 60-count is not below the 100-count, or is 0, the percent scale gives the raw
        // net.
        QTest::addRow("percent, 60-count equals 100-count: raw")
            << true << 120.f << 120.f << 0 << 50 << 0 << 50.f << "50分";
        QTest::addRow("percent, 60-count above 100-count: raw")
            << true << 160.f << 120.f << 0 << 50 << 0 << 50.f << "50分";
        QTest::addRow("percent, no 60-count: raw") << true << 0.f << 160.f << 0 << 50 << 0 << 50.f << "50分";
        // The net is right minus wrong times penalty: 100 − 3 × 1 = 97.
        QTest::addRow("raw count") << false << 120.f << 160.f << 1 << 100 << 3 << 97.f << "97分";
        // 2 − 5 × 3 = −13 on the raw scale.
        QTest::addRow("penalty 3, negative raw") << false << 120.f << 160.f << 3 << 2 << 5 << -13.f << "-13分";
        // On the percent scale the same −13 is scaled by 0.5 to −6.5.
        QTest::addRow("penalty 3, negative percent") << true << 120.f << 160.f << 3 << 2 << 5 << -6.5f << "-6.5分";
        QTest::addRow("exactly one") << false << 120.f << 160.f << 0 << 1 << 0 << 1.f << "1分";
        QTest::addRow("wrong entries cost nothing without penalty")
            << false << 120.f << 160.f << 0 << 4 << 9 << 4.f << "4分";
    }
    void score() {
        QFETCH(bool, percent);
        QFETCH(float, count60);
        QFETCH(float, count100);
        QFETCH(int, penalty);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(float, score);
        ScoreRule rule;
        rule.percentScale = percent;
        rule.count60 = count60;
        rule.count100 = count100;
        rule.penaltyPerError = penalty;
        const float actual = rule.score(right, wrong);
        // QCOMPARE on floats uses a fuzzy comparison, so scores like 0.5 or 66.7 match without
        // being exactly representable.
        QCOMPARE(actual, score);
        QTEST(FrameTexts::scoreLabel(actual), "label");
    }

    // Int(score × 10 + 0.5) / 10: one decimal, halves going up, also below zero.
    void roundToTenth_data() {
        QTest::addColumn<double>("raw");
        QTest::addColumn<float>("rounded");
        QTest::addColumn<QString>("label");
        // 0.46 × 10 + 0.5 = 5.1, which becomes 5, shown as 0.5.
        QTest::addRow("0.46 shows 0.5") << 0.46 << 0.5f << "0.5分";
        QTest::addRow("0.45 goes up") << 0.45 << 0.5f << "0.5分";
        QTest::addRow("0.44 goes down") << 0.44 << 0.4f << "0.4分";
        QTest::addRow("two thirds") << 200.0 / 3.0 << 66.7f << "66.7分";
        // −2.5 + 0.5 = −2.0, giving −0.2.
        QTest::addRow("negative half goes up") << -0.25 << -0.2f << "-0.2分";
        // −65.4 + 0.5 = −64.9, and Int takes it down to −65, giving −6.5 rather than −6.4.
        QTest::addRow("negative") << -6.54 << -6.5f << "-6.5分";
        // 9.6 + 0.5 = 10.1, which becomes 10, so the result is 1.0 and the label drops the
        // decimal.
        QTest::addRow("just below one") << 0.96 << 1.f << "1分";
        // 0.4 + 0.5 = 0.9, which becomes 0.
        QTest::addRow("tiny positive") << 0.04 << 0.f << "0分";
    }
    void roundToTenth() {
        QFETCH(double, raw);
        QFETCH(float, rounded);
        const float actual = ScoreRule::roundToTenth(raw);
        QCOMPARE(actual, rounded);
        QTEST(FrameTexts::scoreLabel(actual), "label");
    }
};

QTEST_GUILESS_MAIN(TestScoreRule)
#include "test_scorerule.moc"
