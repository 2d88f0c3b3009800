/*
 * Tests the static checks and texts behind the settings frame: the minutes field, the two count
 * fields, the music file list, the two random index picks, and the user line, description wrap and
 * pause/end panels. Each field check returns an optional FrameFieldProblem, and problemText maps
 * that to its message or an empty string, so a data row can write "" for "passes". The random
 * picks take a ScriptedRandom that is given exactly one draw per row, so each expected index can
 * be worked out by hand from that draw.
 */
#include "TestDoubles.h"
#include "core/FrameSettings.h"
#include "core/FrameTexts.h"
#include "core/TrainingContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Rows compare against these exact texts, so any change to a message in FrameSettings must be
// mirrored here.
const QString TimeText = QStringLiteral("请设置好训练时间，【1~30】分钟");
const QString RangeText = QStringLiteral("请检查数字设置是否合理");
const QString OrderText = QStringLiteral("100分的个数不能比60分的小");

// An absent problem becomes an empty QString, which is what the "passes" rows expect.
QString problemText(const std::optional<FrameFieldProblem>& p) {
    return p ? p->text : QString();
}
} // namespace

class TestFrameSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Accepted rows are "1", "30", the default "5" and also the fraction "0.5"; "0", "30.5",
    // negatives, empty and non-numeric text all give TimeText.
    void minutes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::addRow("default") << "5"
                                 << "";
        QTest::addRow("lowest") << "1"
                                << "";
        QTest::addRow("highest") << "30"
                                 << "";
        QTest::addRow("fraction") << "0.5"
                                  << "";
        QTest::addRow("40 is too long") << "40" << TimeText;
        QTest::addRow("zero") << "0" << TimeText;
        QTest::addRow("empty") << "" << TimeText;
        QTest::addRow("letters") << "abc" << TimeText;
        QTest::addRow("negative") << "-3" << TimeText;
        QTest::addRow("just above") << "30.5" << TimeText;
    }
    void minutes() {
        QFETCH(QString, text);
        const auto p = FrameSettings::checkMinutes(text);
        QTEST(problemText(p), "problem");
        // A minutes problem carries a title and the Error icon, unlike count problems, whose title
        // stays empty.
        if (p) {
            QCOMPARE(p->title, QStringLiteral("警告"));
            QCOMPARE(p->icon, MsgIcon::Error);
        }
    }

    // Each row checks both fields, as each is checked when it is left.
    void counts_data() {
        // Each check gets its own field first and the other field second, so one row exercises
        // both directions of the order rule.
        QTest::addColumn<QString>("count60");
        QTest::addColumn<QString>("count100");
        QTest::addColumn<QString>("problem60");
        QTest::addColumn<QString>("problem100");
        QTest::addRow("defaults") << "120"
                                  << "160"
                                  << ""
                                  << "";
        QTest::addRow("equal") << "120"
                               << "120"
                               << ""
                               << "";
        // When the 60-count exceeds the 100-count both checks report OrderText, since each
        // compares against the other field.
        QTest::addRow("60 above 100") << "170"
                                      << "160" << OrderText << OrderText;
        // The bars are 1000 for the 60-count and 3000 for the 100-count: 1001 and 3001 fail, while
        // "top of both bars" shows that 1000 and 3000 pass.
        QTest::addRow("60 beyond its bar") << "1001"
                                           << "2000" << RangeText << "";
        QTest::addRow("100 beyond its bar") << "120"
                                            << "3001"
                                            << "" << RangeText;
        QTest::addRow("negative 60") << "-1"
                                     << "160" << RangeText << "";
        QTest::addRow("top of both bars") << "1000"
                                          << "3000"
                                          << ""
                                          << "";
        // Empty text is read as 0, which is in range and below 160, so neither check reports
        // anything.
        QTest::addRow("empty 60 reads 0") << ""
                                          << "160"
                                          << ""
                                          << "";
    }
    void counts() {
        QFETCH(QString, count60);
        QFETCH(QString, count100);
        const auto p60 = FrameSettings::checkCount60(count60, count100);
        const auto p100 = FrameSettings::checkCount100(count100, count60);
        QTEST(problemText(p60), "problem60");
        QTEST(problemText(p100), "problem100");
        for (const auto& p : {p60, p100}) {
            if (p) {
                // Count problems come with an empty title but the same Error icon as minutes
                // problems.
                QVERIFY(p->title.isEmpty());
                QCOMPARE(p->icon, MsgIcon::Error);
            }
        }
    }

    // Files 1, 3, 18 and 19 are created but only the first three are expected, in numeric order
    // (sound18 after sound3). A folder that does not exist gives an empty list rather than a
    // failure.
    void musicFilesAsPresent() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sound")));
        for (int n : {1, 3, 18, 19}) {
            QFile f(dir.path() + QStringLiteral("/sound/sound%1.mid").arg(n));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(
            FrameSettings::musicFiles(dir.path()),
            QStringList({QStringLiteral("sound1.mid"), QStringLiteral("sound3.mid"), QStringLiteral("sound18.mid")}));
        QVERIFY(FrameSettings::musicFiles(dir.path() + QStringLiteral("/none")).isEmpty());
    }

    // Int(r × (count − 1)) + 1: never the first entry; nothing to pick below two entries.
    void randomMusicIndex_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("index");
        QTest::addRow("lowest draw") << 18 << 0.0 << 1;
        // Worked: 0.9999 × (18 − 1) = 16.998, Int gives 16, plus 1 gives 17, the last index. A
        // draw of 0.0 gives 1, so index 0 is never picked.
        QTest::addRow("highest draw") << 18 << 0.9999 << 17;
        QTest::addRow("two entries") << 2 << 0.7 << 1;
        // Fewer than two entries give no index, which value_or turns into -1.
        QTest::addRow("one entry: none") << 1 << 0.5 << -1;
        QTest::addRow("no entry: none") << 0 << 0.5 << -1;
    }
    void randomMusicIndex() {
        QFETCH(int, count);
        QFETCH(double, r);
        ScriptedRandom random;
        random.script({r});
        const auto pick = FrameSettings::randomMusicIndex(count, random);
        QTEST(pick.value_or(-1), "index");
    }

    // The expected indices run from 2 to listCount − 1: with five entries, draws of 0.0 and 0.99
    // give 2 and 4; three entries allow only 2, and two or fewer give no index.
    void randomBlockIndex_data() {
        QTest::addColumn<int>("listCount");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("index");
        QTest::addRow("first title") << 5 << 0.0 << 2;
        QTest::addRow("last title") << 5 << 0.99 << 4;
        QTest::addRow("only title") << 3 << 0.5 << 2;
        QTest::addRow("no title: fall back") << 2 << 0.5 << -1;
    }
    void randomBlockIndex() {
        QFETCH(int, listCount);
        QFETCH(double, r);
        ScriptedRandom random;
        random.script({r});
        QTEST(FrameSettings::randomBlockIndex(listCount, random).value_or(-1), "index");
    }

    // With no class or name the user line is a fixed placeholder; once both are set, the class
    // text gets a suffix and is joined to the name by two spaces.
    void texts() {
        TrainingContext ctx;
        QCOMPARE(FrameTexts::userLine(ctx), QStringLiteral("班级  学号  姓名"));
        ctx.UserClass = QStringLiteral("会计1");
        ctx.UserName = QStringLiteral("张三");
        QCOMPARE(FrameTexts::userLine(ctx), QStringLiteral("会计1班  张三"));

        // Worked: 40 characters at width 35 become 35 + "\n\n" + 5 + "\n\n"; the last, short piece
        // is also followed by a blank line.
        QCOMPARE(FrameTexts::wrappedDescription(QString(40, QLatin1Char('a')), 35),
                 QString(35, QLatin1Char('a')) + QStringLiteral("\n\n") + QString(5, QLatin1Char('a')) +
                     QStringLiteral("\n\n"));

        const FrameAnnouncement pause = FrameTexts::pausePanel();
        QCOMPARE(pause.title, QStringLiteral("暂停公告"));
        QCOMPARE(pause.lines[0], QStringLiteral("现在暂停，您可以"));
        QCOMPARE(pause.lines[2], QStringLiteral("按回车继续，按ESC退出"));
        QCOMPARE(pause.button0, QStringLiteral("继续玩"));
        QCOMPARE(pause.button1, QStringLiteral("不玩了"));

        // The end panel shows the score 0.5 without padding, puts each count straight after its
        // mark, and shows the duration exactly as passed in; it has only the second button.
        ctx.RangeText = QStringLiteral("随机");
        ctx.Score = 0.5f;
        ctx.RightCount = 12;
        ctx.WrongCount = 3;
        const FrameAnnouncement end = FrameTexts::endPanel(ctx, QStringLiteral("3:7 / 5"));
        QCOMPARE(end.title, QStringLiteral("训练结束"));
        QCOMPARE(end.lines[0], QStringLiteral(" 范围：随机"));
        QCOMPARE(end.lines[1], QStringLiteral("得分： 0.5分。"));
        QCOMPARE(end.lines[2], QStringLiteral("√ 12× 3"));
        QCOMPARE(end.lines[3], QStringLiteral("用时：3:7 / 5"));
        QVERIFY(end.button0.isEmpty());
        QCOMPARE(end.button1, QStringLiteral("再见"));
    }
};

// Builds main on a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestFrameSettings)
#include "test_framesettings.moc"
