/*
 * Checks GenerateNumber, which builds a number string from a TrainingContext's IntDigits,
 * DecDigits and KeyRange[0] and draws from a RandomSource. The shared ctx is reset by configure
 * for every test, so the tests do not leak state into each other. With the 随机 range, zero digits
 * or zero decimals are chosen at random, and the tests check the spread of those choices. Any
 * other range restricts every character to that set. One test also checks the fixed fields that
 * startUp fills.
 */
#include "core/NumberGenerator.h"
#include "core/TrainingContext.h"
#include "platform/RandomSource.h"

#include "TestDoubles.h"

#include <QSet>
#include <QTest>

class TestNumberGenerator : public QObject {
    Q_OBJECT

    // Counts and shapes are checked on draws from ScriptedRandom with a fixed seed, whose re-seed
    // does nothing. The generator re-seeds before every number and the real source mixes the
    // clock in there, so its counts would differ from run to run and a rare run would fall
    // outside the bounds; only the re-seeding test itself uses the real source.
    TrainingContext ctx;

    // startUp clears and refills the context, including emptying KeyRange[0], so the overrides
    // must come after it or they would be lost.
    void configure(int intDigits, int decDigits, const QString& range) {
        ctx.startUp(QStringLiteral("/tmp/tallvex"));
        ctx.IntDigits = static_cast<std::int16_t>(intDigits);
        ctx.DecDigits = static_cast<std::int16_t>(decDigits);
        ctx.KeyRange[0] = range;
    }

private Q_SLOTS:
    // Starts from non-default UserName and MusicOn to prove that startUp resets them, not just
    // fills empty fields.
    void startUpFillsTheFixedFields() {
        TrainingContext c;
        c.UserName = QStringLiteral("旧");
        c.MusicOn = 1;
        c.startUp(QStringLiteral("/opt/tallvex/"));
        QCOMPARE(c.DbPath, QStringLiteral("/opt/tallvex/db/StCkDb.vmk"));
        QCOMPARE(c.DbPassword, QStringLiteral("pravelumondski"));
        QCOMPARE(c.KeyRange[1], QStringLiteral("147"));
        QCOMPARE(c.KeyRange[5], QStringLiteral("0258/"));
        QCOMPARE(c.KeyRange[9], QStringLiteral("789"));
        QCOMPARE(c.KeyRange[13], QStringLiteral("0.+-*/┛"));
        QCOMPARE(c.KeyRange[14], QStringLiteral("0123456789.+-*/┛"));
        // Indexes outside the filled groups stay empty.
        for (int i : {0, 15, 20})
            QVERIFY(c.KeyRange[i].isEmpty());
        QVERIFY(c.UserName.isEmpty());
        QCOMPARE(c.MusicOn, std::int16_t(0));
        // programPath turns backslashes into slashes and joins the result to the directory given
        // to startUp without doubling its trailing slash.
        QCOMPARE(c.programPath(QStringLiteral("sound\\sound7.mid")), QStringLiteral("/opt/tallvex/sound/sound7.mid"));
    }

    void shapeOfFreeNumbers_data() {
        QTest::addColumn<int>("intDigits");
        QTest::addColumn<int>("decDigits");
        QTest::addRow("3 integer digits, no decimals") << 3 << 0;
        QTest::addRow("d.dd") << 1 << 2;
        QTest::addRow("one digit") << 1 << 0;
        QTest::addRow("7.1") << 7 << 1;
    }
    // Under 随机 each number has exactly the configured digits on each side of the point. The first
    // and the last character are never 0, so no leading zero and no trailing decimal zero appear.
    void shapeOfFreeNumbers() {
        QFETCH(int, intDigits);
        QFETCH(int, decDigits);
        configure(intDigits, decDigits, QStringLiteral("随机"));
        ScriptedRandom random(7);
        for (int i = 0; i < 2000; ++i) {
            const QString n = GenerateNumber(ctx, random);
            const QStringList parts = n.split(QLatin1Char('.'));
            QCOMPARE(parts.size(), decDigits > 0 ? 2 : 1);
            QCOMPARE(parts[0].size(), intDigits);
            if (decDigits > 0)
                QCOMPARE(parts[1].size(), decDigits);
            for (QChar c : n)
                QVERIFY2(c.isDigit() || c == QLatin1Char('.'), qPrintable(n));
            QVERIFY2(n.front() != QLatin1Char('0'), qPrintable(n));
            QVERIFY2(n.back() != QLatin1Char('0'), qPrintable(n));
        }
    }

    // IntDigits 0 makes the integer length random. With no decimals the string length is that
    // digit count, and only 3 to 7 occur. The tolerance is draws/50 = 400 around draws/5 = 4000.
    void randomIntegerDigitsAreEvenlySpread() {
        configure(0, 0, QStringLiteral("随机"));
        ScriptedRandom random(11);
        QMap<int, int> lengths;
        const int draws = 20000;
        for (int i = 0; i < draws; ++i)
            ++lengths[GenerateNumber(ctx, random).size()];
        QCOMPARE(lengths.keys(), (QList<int>{3, 4, 5, 6, 7}));
        for (int n : lengths)
            QVERIFY2(qAbs(n - draws / 5) < draws / 50, qPrintable(QString::number(n)));
    }

    // DecDigits 9 makes the decimal count random. The test name pairs counts 0, 1 and 2 with
    // weights 1, 3 and 5 out of 9, which gives 4000, 12000 and 20000 of 36000 draws.
    void randomDecimalCountFollowsOneThreeFive() {
        configure(4, 9, QStringLiteral("随机"));
        ScriptedRandom random(3);
        int counts[3] = {0, 0, 0};
        const int draws = 36000;
        for (int i = 0; i < draws; ++i) {
            const QString n = GenerateNumber(ctx, random);
            const int point = n.indexOf(QLatin1Char('.'));
            // A missing point is counted as zero decimals; otherwise the count is the characters
            // after the point.
            ++counts[point < 0 ? 0 : n.size() - point - 1];
        }
        // Expected 1/9, 3/9, 5/9 of the draws; allow one percentage point either way.
        const double expected[3] = {1.0 / 9, 3.0 / 9, 5.0 / 9};
        for (int d = 0; d < 3; ++d)
            QVERIFY2(qAbs(counts[d] / double(draws) - expected[d]) < 0.01, qPrintable(QString::number(counts[d])));
    }

    // exact is filled only when the range has one character, so the output is fully fixed. "00"
    // shows that the no-leading-zero rule does not apply to restricted ranges.
    void restrictedRanges_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("intDigits");
        QTest::addColumn<int>("decDigits");
        QTest::addColumn<QString>("exact");
        QTest::addRow("one character") << QStringLiteral("7") << 3 << 2 << QStringLiteral("777.77");
        QTest::addRow("zero only") << QStringLiteral("0") << 2 << 0 << QStringLiteral("00");
        QTest::addRow("key group") << QStringLiteral("147") << 5 << 1 << QString();
        QTest::addRow("with operators") << QStringLiteral("0.+-*/┛") << 3 << 0 << QString();
    }
    // Every character except the point must come from the range. Over 500 draws every range
    // character must appear, operators and the ┛ mark included.
    void restrictedRanges() {
        QFETCH(QString, range);
        QFETCH(int, intDigits);
        QFETCH(int, decDigits);
        QFETCH(QString, exact);
        configure(intDigits, decDigits, range);
        ScriptedRandom random(5);
        QSet<QChar> seen;
        for (int i = 0; i < 500; ++i) {
            const QString n = GenerateNumber(ctx, random);
            if (!exact.isEmpty())
                QCOMPARE(n, exact);
            QCOMPARE(n.size(), intDigits + decDigits + (decDigits > 0 ? 1 : 0));
            if (decDigits > 0)
                QCOMPARE(n.at(intDigits), QLatin1Char('.'));
            for (int p = 0; p < n.size(); ++p)
                if (p != intDigits || decDigits == 0) {
                    QVERIFY2(range.contains(n.at(p)), qPrintable(n));
                    seen.insert(n.at(p));
                }
        }
        QCOMPARE(seen.size(), QSet<QChar>(range.begin(), range.end()).size());
    }

    // An empty KeyRange[0] gives an empty string whatever the decimal setting.
    void emptyRangeGivesTheEmptyNumber() {
        for (int dec : {0, 2, 9}) {
            configure(0, dec, QString());
            MtRandom random(1);
            QCOMPARE(GenerateNumber(ctx, random), QString());
        }
    }

    // A page of 40 cells is filled within one second, re-seeding before every number.
    void reseedingWithinOneSecondKeepsNumbersVaried() {
        // Uses the real source, since only its clock-mixed re-seed is under test. At least 39 of
        // the 40 numbers must differ.
        configure(5, 2, QStringLiteral("随机"));
        MtRandom random;
        QSet<QString> page;
        for (int i = 0; i < 40; ++i)
            page.insert(GenerateNumber(ctx, random));
        QVERIFY2(page.size() >= 39, qPrintable(QString::number(page.size())));
    }

    // reseeds counts the re-seed calls, so two numbers must give exactly two.
    void reseedsBeforeEveryNumber() {
        configure(3, 0, QStringLiteral("随机"));
        ScriptedRandom random;
        GenerateNumber(ctx, random);
        GenerateNumber(ctx, random);
        QCOMPARE(random.reseeds, 2);
    }

    // The digit draws map to 1, 9, 0, 5, 0 and 9. A first draw of 0.0 still gives 1 and a last
    // draw of 0.999 gives 9, which keeps both ends non-zero. k = 4 falls in the upper five of nine
    // slots, hence two decimals.
    void scriptedDrawsGiveTheExactDigits() {
        configure(0, 9, QStringLiteral("随机"));
        ScriptedRandom random;
        // I = Int(0.2*5)+3 = 4; k = Int(0.5*9) = 4 -> two decimals; then six digits.
        random.script({0.2, 0.5, 0.0, 0.99, 0.05, 0.5, 0.0, 0.999});
        QCOMPARE(GenerateNumber(ctx, random), QStringLiteral("1905.09"));
    }
};

QTEST_GUILESS_MAIN(TestNumberGenerator)
#include "test_numbergenerator.moc"
