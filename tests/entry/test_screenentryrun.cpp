/*
 * Exercises the screen-to-screen typing logic without any window. ScreenEntryKeys turns a key
 * press into an action. ScreenEntryRun judges each typed character against the shown source page
 * and keeps counts, marks, pages and score. ScreenPages cuts a data block, or random numbers, into
 * 560-character pages, and ScreenData picks the data source from the database. Each test gets a
 * fresh TrainingContext from init; the run writes its right and wrong counts and its score into
 * that shared context, which the tests then read back.
 */
#include "ScreenFixtures.h"
#include "TempDatabase.h"
#include "TestDoubles.h"
#include "core/TrainingContext.h"
#include "entry/ScreenEntryKeys.h"
#include "entry/ScreenEntryRun.h"
#include "entry/ScreenPages.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>

// Registers ScreenKey::Action with the meta-type system so it can be a data column read by QFETCH
// and compared by QCOMPARE in keys().
Q_DECLARE_METATYPE(ScreenKey::Action)

namespace {
// Marks a Backspace press inside an input string; feed calls backspace() for it and type() for
// every other character.
const QChar Backspace = QLatin1Char('\b');
} // namespace

class TestScreenEntryRun : public QObject {
    Q_OBJECT

    TrainingContext m_ctx;
    // Hands out the values given to script() in order; the run and ScreenPages draw the starting
    // data page from it, so tests script it right before each begin.
    ScriptedRandom m_random;

    // A run on one data block, started at data page 1.
    std::unique_ptr<ScreenEntryRun> blockRun(const QString& data, const ScoreRule& rule = {}) {
        // The run is built on the shared context and random source, so everything it counts lands
        // in m_ctx.
        auto run = std::make_unique<ScreenEntryRun>(m_ctx, m_random);
        // Scripted before begin, which draws the first data page: 0.0 makes it data page 1, as the
        // r 0 row of dataPageCursor shows.
        m_random.script({0.0});
        run->begin(ScreenPages::fromText(data), rule);
        return run;
    }
    // Characters into the run; '\b' is Backspace.
    static ScreenEntryRun::Step feed(ScreenEntryRun& run, const QString& input) {
        // Only the Step of the last character is returned; on an empty input it is a
        // default-constructed Step.
        ScreenEntryRun::Step last;
        for (QChar c : input)
            last = c == Backspace ? run.backspace() : run.type(c);
        return last;
    }
    // One letter per source position of the first `n`: "." text colour, "r" right, "w" wrong.
    static QString shades(const ScreenEntryRun& run, int n) {
        QString s;
        for (int p = 0; p < n; ++p) {
            const auto shade = run.shade(p);
            s += shade == ScreenEntryRun::Shade::Right ? 'r' : shade == ScreenEntryRun::Shade::Wrong ? 'w' : '.';
        }
        return s;
    }

private Q_SLOTS:
    void init() {
        // A fresh context per test keeps counts, score, number settings and range text from
        // leaking between tests; startUp is then called on it with a directory path.
        m_ctx = TrainingContext();
        m_ctx.startUp(QStringLiteral("/tmp"));
    }

    // Each row gives the Qt key code, the modifier flags and the event text, then the action
    // classify must choose and the character it must hand over, empty when there is none. Enter,
    // Return, keypad + and = all become a space; keypad - acts as Backspace; Esc passes to the
    // window; letters, keypad *, navigation keys and Ctrl or Alt chords are ignored.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ScreenKey::Action>("action");
        QTest::addColumn<QString>("typed");
        const int kp = Qt::KeypadModifier;
        QTest::addRow("keypad digit") << int(Qt::Key_7) << kp << "7" << ScreenKey::Type << "7";
        QTest::addRow("keypad point") << int(Qt::Key_Period) << kp << "." << ScreenKey::Type << ".";
        QTest::addRow("space") << int(Qt::Key_Space) << 0 << " " << ScreenKey::Type << " ";
        QTest::addRow("keypad Enter types a space") << int(Qt::Key_Enter) << kp << "\r" << ScreenKey::Type << " ";
        QTest::addRow("Return types a space") << int(Qt::Key_Return) << 0 << "\r" << ScreenKey::Type << " ";
        QTest::addRow("keypad + types a space") << int(Qt::Key_Plus) << kp << "+" << ScreenKey::Type << " ";
        QTest::addRow("= types a space") << int(Qt::Key_Equal) << 0 << "=" << ScreenKey::Type << " ";
        QTest::addRow("keypad - is Backspace") << int(Qt::Key_Minus) << kp << "-" << ScreenKey::Backspace << "";
        QTest::addRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << ScreenKey::Backspace << "";
        QTest::addRow("Esc goes to the window") << int(Qt::Key_Escape) << 0 << "\x1b" << ScreenKey::Pass << "";
        // The key code is Qt::Key_unknown, yet the character is typed: it is judged by its text,
        // not by its code.
        QTest::addRow("Chinese character passes") << int(Qt::Key_unknown) << 0 << "中" << ScreenKey::Type << "中";
        QTest::addRow("letter discarded") << int(Qt::Key_A) << 0 << "a" << ScreenKey::Ignore << "";
        QTest::addRow("Z discarded") << int(Qt::Key_Z) << 0 << "z" << ScreenKey::Ignore << "";
        QTest::addRow("keypad * discarded") << int(Qt::Key_Asterisk) << kp << "*" << ScreenKey::Ignore << "";
        QTest::addRow("Delete swallowed") << int(Qt::Key_Delete) << 0 << "\x7f" << ScreenKey::Ignore << "";
        QTest::addRow("Left swallowed") << int(Qt::Key_Left) << 0 << "" << ScreenKey::Ignore << "";
        QTest::addRow("Home swallowed") << int(Qt::Key_Home) << 0 << "" << ScreenKey::Ignore << "";
        QTest::addRow("Windows key swallowed") << int(Qt::Key_Super_L) << 0 << "" << ScreenKey::Ignore << "";
        QTest::addRow("menu key swallowed") << int(Qt::Key_Menu) << 0 << "" << ScreenKey::Ignore << "";
        QTest::addRow("Ctrl+V swallowed")
            << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << ScreenKey::Ignore << "";
        QTest::addRow("Ctrl+Z swallowed")
            << int(Qt::Key_Z) << int(Qt::ControlModifier) << "\x1a" << ScreenKey::Ignore << "";
        // The modifier flags rule this key out, even though its text alone is a plain digit that
        // would be typed.
        QTest::addRow("Ctrl+Shift+digit swallowed")
            << int(Qt::Key_1) << int(Qt::ControlModifier | Qt::ShiftModifier) << "1" << ScreenKey::Ignore << "";
        QTest::addRow("Alt+digit swallowed")
            << int(Qt::Key_1) << int(Qt::AltModifier) << "1" << ScreenKey::Ignore << "";
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(ScreenKey::Action, action);
        QFETCH(QString, typed);
        const ScreenKey k = ScreenEntryKeys::classify(key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(k.action, action);
        // A null character is compared as an empty QString, which is what every non-Type row
        // expects.
        QCOMPARE(k.character.isNull() ? QString() : QString(k.character), typed);
    }

    // Each row gives the block for blockRun, the keys fed, the expected typing box and the counts
    // left in the context. It also gives the accuracy line, empty when nothing is judged, and the
    // shades of as many source positions as the shades string is long; an empty shades string
    // checks none.
    void judging_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<QString>("shades"); // of the first positions
        // Position 2 is never typed, so it keeps the text shade: "rr.".
        QTest::addRow("a space typed on a space") << "1 2"
                                                  << "1 "
                                                  << "1 " << 2 << 0 << "准确率:100%"
                                                  << "rr.";
        // Typing 7 where 8 stands puts the mark * in the box; 9 right of 10 judged gives 90%.
        QTest::addRow("7 for 8 after 9 right gives 90 percent") << "1234567898 0"
                                                                << "1234567897"
                                                                << "123456789*" << 9 << 1 << "准确率:90%"
                                                                << "rrrrrrrrrw";
        // A wrong key under the double-byte 中 shows × instead of *; 2 right of 3 judged is
        // 66.666…, shown as 66.7%.
        QTest::addRow("mark under a double-byte character") << "1中3 0"
                                                            << "123"
                                                            << "1×3" << 2 << 1 << "准确率:66.7%"
                                                            << "rwr";
        // The 5 is wrong where 2 stands; Backspace takes the mark out and lowers the wrong count
        // from 1 to 0, leaving 1 right.
        QTest::addRow("Backspace on a mark lowers the wrong count") << "1234"
                                                                    << "15\b"
                                                                    << "1" << 1 << 0 << "准确率:100%"
                                                                    << "r...";
        // With both characters removed nothing is judged, so the accuracy line is empty and every
        // shade is back to text.
        QTest::addRow("Backspace on a right character lowers the right count") << "1234"
                                                                               << "15\b\b"
                                                                               << "" << 0 << 0 << ""
                                                                               << "....";
        // Backspace on an empty box removes nothing and leaves both counts at 0.
        QTest::addRow("Backspace on an empty box changes nothing") << "1234"
                                                                   << "\b\b"
                                                                   << "" << 0 << 0 << ""
                                                                   << "....";
        // Only what stays in the box counts: the wrong 9 is taken back, so the 2 typed in its
        // place makes 2 right and 0 wrong.
        QTest::addRow("a corrected character counts right") << "1234"
                                                            << "19\b2"
                                                            << "12" << 2 << 0 << "准确率:100%"
                                                            << "rr..";
        // Positions count the line breaks: the 81st source character is at position 81.
        QTest::addRow("the 80th character adds a line break")
            << digits(85) << digits(80) + "0" << digits(80) + "\n0" << 81 << 0 << "准确率:100%"
            << "";
        // The first Backspace after the 80th character removes only the break the run added, so
        // the right count stays 80.
        QTest::addRow("Backspace after a line break takes only the break")
            << digits(85) << digits(80) + "\b" << digits(80) << 80 << 0 << "准确率:100%"
            << "";
        // The next key first puts the break back, then its character is judged against position
        // 81, giving 81 right.
        QTest::addRow("the break comes back before the next character")
            << digits(85) << digits(80) + "\b" + "0" << digits(80) + "\n0" << 81 << 0 << "准确率:100%"
            << "";
        // Two Backspaces take the break and then the right 80th character, dropping the count from
        // 80 to 79. The 9 typed again is right and brings the break back, so the box ends with the
        // break and 80 right.
        QTest::addRow("the 80th character taken back and typed again")
            << digits(85) << digits(80) + "\b\b9" << digits(80) + "\n"
            << 80 << 0 << "准确率:100%"
            << "";
        // 5 right of 6 is 83.333…, shown to one decimal as 83.3%.
        QTest::addRow("accuracy keeps one decimal") << "123456 0"
                                                    << "123457"
                                                    << "12345*" << 5 << 1 << "准确率:83.3%"
                                                    << "rrrrrw";
    }
    void judging() {
        QFETCH(QString, data);
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(QString, accuracy);
        QFETCH(QString, shades);
        auto run = blockRun(data);
        feed(*run, input);
        QCOMPARE(run->typed(), typed);
        QCOMPARE(int(m_ctx.RightCount), right);
        QCOMPARE(int(m_ctx.WrongCount), wrong);
        QCOMPARE(run->accuracyText().value_or(QString()), accuracy);
        // Qualified by the class, because the local QString named shades hides the helper
        // function.
        QCOMPARE(TestScreenEntryRun::shades(*run, static_cast<int>(shades.size())), shades);
        // The count labels are the bare count followed by √ or ×, so a count of 0 reads "0√".
        QCOMPARE(run->rightText(), QString::number(right) + "√");
        QCOMPARE(run->wrongText(), QString::number(wrong) + "×");
        // None of the rows reaches 560 characters, so every run stays on its first page.
        QCOMPARE(run->pageCount(), 1);
    }

    // What each call tells the window to repaint: one source character and the end of the box.
    void stepsNameTheOneChangedCharacter() {
        auto run = blockRun(digits(90));
        // The first key is judged at source position 0 and reported as counted.
        auto step = run->type('0');
        QCOMPARE(step.appended, QString("0"));
        QCOMPARE(step.sourcePosition, 0);
        QCOMPARE(step.shade, ScreenEntryRun::Shade::Right);
        QVERIFY(step.counted);
        // Positions 1 to 78 of the same digits, so the next key is the 80th character.
        feed(*run, digits(80).mid(1, 78));
        step = run->type('7'); // the 80th character is "9"
        // The wrong 80th character comes back as its mark and the line break together, in one
        // step, at source position 79.
        QCOMPARE(step.appended, QString("*\n"));
        QCOMPARE(step.sourcePosition, 79);
        QCOMPARE(step.shade, ScreenEntryRun::Shade::Wrong);
        // Right after a break, Backspace removes exactly one character, the break, and no source
        // character changes shade.
        step = run->backspace();
        QCOMPARE(step.removed, 1);
        QCOMPARE(step.sourcePosition, -1); // only the line break went
        QVERIFY(!step.counted);
        // The second Backspace takes the mark, returns position 79 to the text shade and lowers
        // the wrong count to 0.
        step = run->backspace();
        QCOMPARE(step.sourcePosition, 79);
        QCOMPARE(step.shade, ScreenEntryRun::Shade::Text);
        QCOMPARE(int(m_ctx.WrongCount), 0);
        // Retyping the right 9 at position 79 appends the break along with it.
        step = run->type('9');
        QCOMPARE(step.appended, QString("9\n"));
        step = run->type('0'); // judged against position 81, the first of line 2
        QCOMPARE(step.sourcePosition, 81);
        QCOMPARE(step.shade, ScreenEntryRun::Shade::Right);
        // Source position 80 holds the break placed after the first 80 characters, which is why
        // the next key is judged at 81: the source and the typing box keep their breaks at the
        // same positions.
        QCOMPARE(run->source().at(80), QChar('\n'));
    }

    void lastCharacterOfAPageShowsTheNext() {
        // 561 characters: data page 1 takes 560, and data page 2 the one character left over.
        auto run = blockRun(digits(560) + "7");
        QCOMPARE(run->source().size(), 567); // 7 lines of 80 and their breaks
        QCOMPARE(run->source().count('\n'), 7);
        // 559 typed, one short of the page end, so the page line still shows page 1 of 1.
        feed(*run, digits(559));
        QCOMPARE(run->pageLine(), QStringLiteral("第1页，共1页"));
        // The 560th character completes the page: the step reports newPage, the box empties and
        // the source becomes page 2, its single character followed by a break.
        const auto step = run->type('9');
        QVERIFY(step.newPage);
        QCOMPARE(run->pageLine(), QStringLiteral("第2页，共2页"));
        QVERIFY(run->typed().isEmpty());
        QCOMPARE(run->source(), QStringLiteral("7\n"));
        QCOMPARE(run->shade(0), ScreenEntryRun::Shade::Text);
        // All 560 are right, and the finished page is kept in the record with its breaks: typed
        // equals source, 567 characters.
        QCOMPARE(int(m_ctx.RightCount), 560);
        QCOMPARE(run->recordedTyped(1), run->recordedSource(1));
        QCOMPARE(run->recordedSource(1).size(), 567);
        // Backspace cannot reach back into the page left.
        QCOMPARE(run->backspace().removed, 0);
        // The right count from the page already left is untouched.
        QCOMPARE(int(m_ctx.RightCount), 560);
    }

    // Each row gives the block text, the page total and the length of each data page. The rows fit
    // total = length / 560 + 1 in integer division, so a length that is an exact multiple of 560
    // still has an empty last page.
    void dataPages_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("lengths"); // of data pages 1..total
        QTest::addRow("1,200 characters: 560, 560, 80") << digits(1200) << 3 << QList<int>{560, 560, 80};
        QTest::addRow("1,120 characters: the last page is empty") << digits(1120) << 3 << QList<int>{560, 560, 0};
        // The \r\n, \r and \n are dropped before cutting: 300 + 200 + 30 + 31 = 561 characters,
        // leaving pages of 560 and 1.
        QTest::addRow("line breaks removed before cutting")
            << digits(300) + "\r\n" + digits(200) + "\r" + digits(30) + "\n" + digits(31) << 2 << QList<int>{560, 1};
        // Leading and trailing spaces and breaks go, and 561 digits remain.
        QTest::addRow("outer spaces trimmed") << "  " + digits(561) + " \r\n" << 2 << QList<int>{560, 1};
    }
    void dataPages() {
        QFETCH(QString, data);
        QFETCH(int, total);
        QFETCH(QList<int>, lengths);
        const ScreenPages pages = ScreenPages::fromText(data);
        QCOMPARE(pages.total(), total);
        for (int n = 1; n <= total; ++n)
            QCOMPARE(pages.dataPage(n).size(), lengths.at(n - 1));
    }

    // The first page lies in the first half of the block; a block that runs out starts over,
    // its empty last page never shown.
    void dataPageCursor_data() {
        // Each row gives the block length, the scripted random value and the page number that each
        // next() call must return first.
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("r");
        QTest::addColumn<QList<int>>("firstChars"); // of the pages shown, as a page number
        // r 0 starts at page 1 and wraps back to 1 after page 3.
        QTest::addRow("1,200, r 0: pages 1 2 3 1") << 1200 << 0.0 << QList<int>{1, 2, 3, 1};
        // r 0.99 starts at page 2, the last of the first half; after page 3 the cursor starts over
        // at 1.
        QTest::addRow("1,200, r 0.99: pages 2 3 1") << 1200 << 0.99 << QList<int>{2, 3, 1};
        // The empty page 3 is never shown, so page 1 comes after page 2.
        QTest::addRow("1,120: page 3 is empty, 1 follows 2") << 1120 << 0.99 << QList<int>{2, 1, 2};
        // With only page 1 non-empty, every call returns page 1.
        QTest::addRow("560: page 1 again and again") << 560 << 0.99 << QList<int>{1, 1};
    }
    void dataPageCursor() {
        QFETCH(int, length);
        QFETCH(double, r);
        QFETCH(QList<int>, firstChars);
        // Each data page starts with its own number.
        QString data;
        // Each 560-character piece begins with its page number. At these lengths the numbers stay
        // one digit, so each piece is exactly 560 long before truncate cuts the block to length.
        for (int n = 1; data.size() < length; ++n)
            data += QString::number(n) + digits(559);
        data.truncate(length);
        ScreenPages pages = ScreenPages::fromText(data);
        // Scripted before pages.begin, which takes the value to choose the starting page; next()
        // then walks on from there.
        m_random.script({r});
        pages.begin(m_random);
        for (int expected : firstChars)
            QCOMPARE(pages.next(m_ctx, m_random).left(1), QString::number(expected));
    }

    void randomPagesAreNumbersEachFollowedByASpace() {
        // With no block, next builds numbers from the context: here 3 integer digits and 1
        // decimal.
        m_ctx.KeyRange[0] = QStringLiteral("随机");
        m_ctx.IntDigits = 3;
        m_ctx.DecDigits = 1;
        ScreenPages pages;
        pages.begin(m_random);
        const QString page = pages.next(m_ctx, m_random);
        // A random page is 560 characters, the same length as a data page.
        QCOMPARE(page.size(), 560);
        // "ddd.d " is 6 characters: 93 whole numbers, then "dd" cut off.
        static const QRegularExpression shape(QStringLiteral("^([1-9][0-9][0-9]\\.[1-9] ){93}[1-9][0-9]$"));
        // The page is printed on failure so the numbers that broke the pattern can be seen.
        QVERIFY2(shape.match(page).hasMatch(), qPrintable(page));
    }

    void loadChoosesTheSource() {
        TempDatabase temp;
        // Two ledger blocks: one of 600 digits and one holding only blanks and a break.
        QVERIFY(temp.db.exec(QStringLiteral("insert into 数据块(类型, 标题, 数据块) values(?, ?, ?)"),
                             {QStringLiteral("台帐"), QStringLiteral("账本"), digits(600)}));
        QVERIFY(temp.db.exec(QStringLiteral("insert into 数据块(类型, 标题, 数据块) values(?, ?, ?)"),
                             {QStringLiteral("台帐"), QStringLiteral("空本"), QStringLiteral(" \r\n ")}));
        // A RangeText matching a title loads that block: 600 characters make 2 pages, and the
        // source text reads type_title.
        m_ctx.RangeText = QStringLiteral("账本");
        ScreenDataSource s = ScreenData::load(m_ctx, temp.db);
        QVERIFY(!s.readFailed);
        QVERIFY(s.pages.fromBlock());
        QCOMPARE(s.pages.total(), 2);
        QCOMPARE(s.text, QStringLiteral("台帐_账本"));
        // KeyRange[0] reads 随机 after the load, even though a block was loaded.
        QCOMPARE(m_ctx.KeyRange[0], QStringLiteral("随机"));
        // A blank block and a title with no row both fall back to random numbers and reset
        // RangeText to 随机.
        for (const char* title : {"空本", "已删除"}) {
            m_ctx.RangeText = QString::fromUtf8(title);
            s = ScreenData::load(m_ctx, temp.db);
            QVERIFY(!s.pages.fromBlock());
            QCOMPARE(s.text, QStringLiteral("数据源：随机"));
            QCOMPARE(m_ctx.RangeText, QStringLiteral("随机"));
        }
        m_ctx.RangeText = QStringLiteral("账本");
        // With the table dropped, the read fails and readFailed is set.
        QVERIFY(temp.db.exec(QStringLiteral("drop table 数据块")));
        QVERIFY(ScreenData::load(m_ctx, temp.db).readFailed);
    }

    void clockReadings_data() {
        // Each row gives the elapsed seconds, the characters judged and the limit in minutes. It
        // then gives the expected time and speed lines, the elapsed fraction of the limit and
        // whether time is up.
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("judged");
        QTest::addColumn<float>("limit");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("timeUp");
        // Speed is characters per minute: 150 in 2 minutes is 75. The fraction is 120 of 300
        // seconds, 0.4.
        QTest::addRow("150 characters in 2 minutes") << 120.0 << 150 << 5.0f << "时间 2:0|5"
                                                     << "速度 75" << 0.4 << false;
        // Seconds are shown without padding: 125 seconds reads 2:5.
        QTest::addRow("125 seconds of 5 minutes") << 125.0 << 0 << 5.0f << "时间 2:5|5"
                                                  << "速度 0" << 125.0 / 300 << false;
        // The clock rounds 119.6 to 2:0, while speed uses the exact time: 100 × 60 / 119.6 =
        // 50.17, shown as 50.2.
        QTest::addRow("119.6 seconds read 2:0") << 119.6 << 100 << 5.0f << "时间 2:0|5"
                                                << "速度 50.2" << 119.6 / 300 << false;
        // 3 × 60 / 7 = 25.71, kept to one decimal as 25.7.
        QTest::addRow("speed with one decimal") << 7.0 << 3 << 5.0f << "时间 0:7|5"
                                                << "速度 25.7" << 7.0 / 300 << false;
        // At 0 seconds the speed reads 0 rather than dividing by zero.
        QTest::addRow("no time yet") << 0.0 << 0 << 5.0f << "时间 0:0|5"
                                     << "速度 0" << 0.0 << false;
        // Time is up once the elapsed time reaches the limit: 300 of 300 seconds.
        QTest::addRow("time up") << 300.0 << 10 << 5.0f << "时间 5:0|5"
                                 << "速度 2" << 1.0 << true;
        // A 90-minute limit is accepted: 61 seconds of 5400.
        QTest::addRow("no upper limit on the minutes") << 61.0 << 0 << 90.0f << "时间 1:1|90"
                                                       << "速度 0" << 61.0 / 5400 << false;
    }
    void clockReadings() {
        QFETCH(double, seconds);
        QFETCH(int, judged);
        QFETCH(float, limit);
        QFETCH(QString, time);
        QFETCH(QString, speed);
        QFETCH(double, fraction);
        QFETCH(bool, timeUp);
        const auto r = ScreenEntryRun::read(seconds, judged, limit);
        QCOMPARE(r.timeText, time);
        // clockText is the part of timeText after the three-character prefix and before the bar,
        // for example "2:0".
        QCOMPARE(r.clockText, time.mid(3, time.indexOf('|') - 3));
        QCOMPARE(r.speedText, speed);
        QCOMPARE(r.fraction, fraction);
        QCOMPARE(r.timeUp, timeUp);
    }

    // The score is the scoring rule's, not rounded, after every judgement.
    void scores_data() {
        // Each row gives the right and wrong counts, the penalty per error, whether the 100-point
        // scale is on, and the expected score; scores() sets count60 to 120 and count100 to 160.
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("penalty");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<float>("score");
        // Plain scale: right minus wrong times penalty, 100 − 3 × 1 = 97.
        QTest::addRow("100 right, 3 wrong, penalty 1") << 100 << 3 << 1 << false << 97.0f;
        QTest::addRow("penalty 0") << 100 << 3 << 0 << false << 100.0f;
        // Below count60 the 100-point scale rises linearly to 60 points: 60 × 60 / 120 = 30.
        QTest::addRow("百分制, net 60 of 120/160") << 60 << 0 << 0 << true << 30.0f;
        // A net of 100 is still below 120: 100 × 60 / 120 = 50.
        QTest::addRow("百分制, below the 60-count") << 100 << 0 << 0 << true << 50.0f;
        // A net of 122 − 1 = 121 passes count60: 60 + (121 − 120) × 40 / (160 − 120) = 61.
        QTest::addRow("百分制, 121 net") << 122 << 1 << 1 << true << 61.0f;
        // One right character gives 0.5, not rounded.
        QTest::addRow("百分制, half a point") << 1 << 0 << 0 << true << 0.5f;
        // The plain score can go negative: 2 − 5 × 3 = −13.
        QTest::addRow("negative") << 2 << 5 << 3 << false << -13.0f;
    }
    void scores() {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(int, penalty);
        QFETCH(bool, percent);
        QFETCH(float, score);
        ScoreRule rule;
        rule.penaltyPerError = penalty;
        rule.percentScale = percent;
        rule.count60 = 120;
        rule.count100 = 160;
        // One long line of "1": typing "1" is right, "2" wrong.
        auto run = blockRun(QString(right + wrong + 10, '1'), rule);
        feed(*run, QString(right, '1') + QString(wrong, '2'));
        // The context and the run report the same score.
        QCOMPARE(m_ctx.Score, score);
        QCOMPARE(run->score(), score);
    }

    void unroundedScore() {
        ScoreRule rule;
        rule.percentScale = true;
        rule.count60 = 90;
        rule.count100 = 120;
        // With count60 at 90 and count100 at 120, 100 right lies 10 past count60, so the score is
        // 60 + 10 × 40 / 30.
        auto run = blockRun(digits(200), rule);
        feed(*run, digits(100));
        QCOMPARE(m_ctx.Score, static_cast<float>(10 * 40.0 / 30 + 60)); // 73.333…, not 73.3
    }

    // After Stop nothing typed counts, and the score is that of the final counts.
    void stopDisarmsAndStoresThePage() {
        ScoreRule rule;
        rule.penaltyPerError = 1;
        // Penalty 1 at begin; 560 right fill page 1, and 01 opens page 2.
        auto run = blockRun(digits(700), rule);
        feed(*run, digits(560) + "01");
        QCOMPARE(run->pageCount(), 2);
        run->setScoreRule(ScoreRule{}); // 百分制 and penalty as ticked now: no penalty
        // The 5 is wrong where 2 stands and is scored under the new rule: 562 right with no
        // penalty gives 562.
        feed(*run, "5");
        QCOMPARE(m_ctx.Score, 562.0f);
        m_ctx.Score = -1; // whatever the last clock tick left
        // stop recomputes the score from the final counts, replacing the -1, and disarms the run.
        run->stop();
        QVERIFY(!run->armed());
        QCOMPARE(m_ctx.Score, 562.0f);
        // The unfinished page 2 is stored in the record as typed, mark included.
        QCOMPARE(run->recordedTyped(2), QStringLiteral("01*"));
        QCOMPARE(run->recordedSource(2).left(4), QStringLiteral("0123"));
        // Once disarmed, type appends nothing and backspace removes nothing; the counts and the
        // box stay as they were at Stop.
        const auto typed = run->type('3');
        QVERIFY(typed.appended.isEmpty());
        QCOMPARE(run->backspace().removed, 0);
        QCOMPARE(int(m_ctx.RightCount), 562);
        QCOMPARE(int(m_ctx.WrongCount), 1);
        QCOMPARE(run->typed(), QStringLiteral("01*"));
    }

    // The record holds 20 pages; completing page 20 ends the run instead of making page 21.
    void twentyPagesFillTheRecord() {
        // A 560-character block has one data page, so each 560 keys fill a page and the next page
        // is page 1 again.
        auto run = blockRun(digits(560));
        // Pages 1 to 19 each end with newPage.
        for (int page = 1; page < 20; ++page)
            QVERIFY(feed(*run, digits(560)).newPage);
        QCOMPARE(run->pageCount(), 20);
        // Completing page 20 sets pagesFull instead; the page count stays 20 and page 20 is
        // recorded whole, 567 characters with its breaks.
        const auto last = feed(*run, digits(560));
        QVERIFY(last.pagesFull);
        QVERIFY(!last.newPage);
        QCOMPARE(run->pageCount(), 20);
        QCOMPARE(run->recordedTyped(20).size(), 567);
        // Once the record is full, keys append nothing.
        QVERIFY(run->type('0').appended.isEmpty());
        // stop leaves the full record as it was.
        run->stop();
        QCOMPARE(run->recordedTyped(20).size(), 567);
        QCOMPARE(int(m_ctx.RightCount), 20 * 560);
    }

    void reviewPagesThrough() {
        auto run = blockRun(digits(1200));
        // Page 1 is all right; on page 2 a wrong 9 is taken back and a wrong 5 stays, so page 2
        // records a single mark.
        feed(*run, digits(560) + "9" + "\b" + "5");
        run->stop();
        // reviewFirst opens the record at page 1. The arrows follow the page: there is no previous
        // arrow on page 1 and no next arrow on the last page, and moving past either end returns
        // false and stays put.
        run->reviewFirst();
        QCOMPARE(run->reviewLine(), QStringLiteral("第1页，共2页"));
        QVERIFY(!run->previousArrowShown());
        QVERIFY(run->nextArrowShown());
        QVERIFY(!run->reviewPrevious());
        QVERIFY(run->reviewNext());
        QCOMPARE(run->reviewLine(), QStringLiteral("第2页，共2页"));
        // Page 2's recorded typing is just the single mark.
        QCOMPARE(run->recordedTyped(run->reviewPage()), QStringLiteral("*"));
        QVERIFY(!run->nextArrowShown());
        QVERIFY(!run->reviewNext());
        QVERIFY(run->reviewPrevious());
        QCOMPARE(run->reviewPage(), 1);
    }

    void startClearsTheLastRun() {
        auto run = blockRun(digits(1200));
        // 561 right followed by a wrong 9 leave two pages and non-zero counts to clear.
        feed(*run, digits(561) + "9");
        run->stop();
        // Scripted again, since the second begin draws its first page too.
        m_random.script({0.0});
        // begin on a used run resets the counts, score, page count, box and record, rearms the
        // run, and leaves no accuracy line.
        run->begin(ScreenPages::fromText(digits(1200)), ScoreRule{});
        QVERIFY(run->armed());
        QCOMPARE(int(m_ctx.RightCount), 0);
        QCOMPARE(int(m_ctx.WrongCount), 0);
        QCOMPARE(m_ctx.Score, 0.0f);
        QCOMPARE(run->pageCount(), 1);
        QVERIFY(run->typed().isEmpty());
        QVERIFY(run->recordedTyped(2).isEmpty());
        QVERIFY(!run->accuracyText());
    }
};

// Runs the tests with a core application only, since nothing here builds widgets.
QTEST_GUILESS_MAIN(TestScreenEntryRun)
#include "test_screenentryrun.moc"
