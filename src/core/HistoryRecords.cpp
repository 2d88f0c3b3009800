/*
 * Turns the finished run held in a TrainingContext into a 历史记录 row, writes it, and reads that
 * table back for the viewer. TakeHistoryRecord copies the context fields, builds the difficulty
 * and standard texts, and dates the row from the clock. WriteHistoryRecord inserts that row with
 * bound parameters, and SaveHistoryRecord repeats the write while the user asks to retry.
 * HistoryStore reads rows newest first into HistoryEntry values, counts and empties the table, and
 * checks a typed password against 初始.
 */
#include "core/HistoryRecords.h"

#include "core/Database.h"
#include "core/DatabaseReports.h"
#include "core/NumberText.h"
#include "core/Services.h"
#include "core/TrainingContext.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

namespace HistoryRecords {

// IntDigits 0 and DecDigits 9 both read as "随机". For example, IntDigits 0, DecDigits 2 and Level 3
// in 打地鼠 give "整数随机,小数2,3关".
QString difficultyText(const TrainingContext& context) {
    const QString digits = QStringLiteral("整数") +
                           (context.IntDigits == 0 ? QStringLiteral("随机") : QString::number(context.IntDigits)) +
                           QStringLiteral(",小数") +
                           (context.DecDigits == 9 ? QStringLiteral("随机") : QString::number(context.DecDigits));
    // Only the two games add the level and the ledger gets the digit part alone. Any other module
    // name falls through to the empty text.
    if (context.ModuleName == QStringLiteral("打地鼠") || context.ModuleName == QStringLiteral("消消看"))
        return digits + QLatin1Char(',') + QString::number(context.Level) + QStringLiteral("关");
    if (context.ModuleName == QStringLiteral("台帐录入"))
        return digits;
    return QString();
}

QString standardText(const TrainingContext& context) {
    // Only a positive Count60 replaces the default thresholds. Zero or a negative value gives the
    // fixed "和60满100".
    if (context.Count60 > 0)
        return QStringLiteral("和") + NumberText::shortest(context.Count60) + QStringLiteral("满") +
               NumberText::shortest(context.Count100);
    return QStringLiteral("和60满100");
}

} // namespace HistoryRecords

HistoryRecord TakeHistoryRecord(const TrainingContext& context, const Clock& clock) {
    HistoryRecord r;
    r.date = clock.wallTime().date();
    r.className = context.UserClass;
    r.name = context.UserName;
    r.form = context.ModuleName;
    // Rows made here always carry "练习" as module, while form holds the module name.
    r.module = QStringLiteral("练习");
    r.range = context.RangeText;
    r.difficulty = HistoryRecords::difficultyText(context);
    r.standard = HistoryRecords::standardText(context);
    r.duration = context.DurationText;
    r.right = context.RightCount;
    r.wrong = context.WrongCount;
    // The score is a single; store the value its shortest text names (0.1, not 0.10000000149).
    r.score = NumberText::shortest(context.Score).toDouble();
    return r;
}

bool WriteHistoryRecord(const HistoryRecord& r, Database& db) {
    return db.exec(
        QStringLiteral("INSERT INTO 历史记录 (记录时间, 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 评分标准, "
                       "持续时间, 对, 错, 成绩) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {r.date, r.className, r.name, r.form, r.module, r.range, r.difficulty, r.standard, r.duration, r.right, r.wrong,
         r.score});
}

// This overload takes and writes the row in one step, with no retry and no dialog.
bool WriteHistoryRecord(const TrainingContext& context, Database& db, const Clock& clock) {
    return WriteHistoryRecord(TakeHistoryRecord(context, clock), db);
}

bool SaveHistoryRecord(const Services& services) {
    // The row is taken once, before the loop, so every retry writes the same values.
    const HistoryRecord record = TakeHistoryRecord(services.context, services.clock);
    Dialogs& dialogs = services.dialogs;
    for (;;) {
        if (WriteHistoryRecord(record, services.db))
            return true;
        // The failure is read right after the failed write, before any dialog runs.
        const DbFailure failure = services.db.lastFailure();
        // A damaged database is reported and never retried.
        if (failure == DbFailure::Damaged) {
            DatabaseReports::damaged(services.db, dialogs);
            return false;
        }
        // Yes on the first question writes again. No leads to the second question, where Yes gives
        // the result up and No goes back round the loop to write again.
        if (dialogs.message(DatabaseFailure::saveFailedText(failure), QStringLiteral("保存失败"), MsgIcon::Warning,
                            MsgButtons::YesNo) == MsgResult::Yes)
            continue;
        if (dialogs.message(DatabaseFailure::giveUpQuestion(), QStringLiteral("保存失败"), MsgIcon::Warning,
                            MsgButtons::YesNo) == MsgResult::Yes)
            return false;
    }
}

namespace HistoryStore {

bool readNewestFirst(Database& db, const std::function<void(HistoryEntry&&)>& onEntry) {
    // The enum order must match the names array, because at[i] is looked up from names[i] and read
    // through the enum.
    enum { Date, Class, Name, Form, Module, Range, Difficulty, Duration, Right, Wrong, Score, Count };
    static const char* const names[Count] = {"记录时间", "班级",     "姓名",     "考试形式", "模块", "考试范围",
                                             "考试难度", "持续时间", "对",       "错",       "成绩"};
    // Column positions are looked up once per query, not once per row: the viewer reads
    // a hundred thousand rows through here.
    int at[Count];
    bool resolved = false;
    // Rows keep insertion order; rowid is that order.
    return db.each(QStringLiteral("SELECT * FROM 历史记录 ORDER BY rowid DESC"), {}, [&](const RowView& row) {
        if (!resolved) {
            for (int i = 0; i < Count; ++i)
                at[i] = row.columnIndex(QString::fromUtf8(names[i]));
            resolved = true;
        }
        HistoryEntry entry;
        const QVariant date = row.value(at[Date]);
        // A missing or empty date leaves the entry blank with every field empty, but the entry is
        // still passed on so the viewer keeps its numbering.
        entry.hasDate = date.isValid() && !date.toString().isEmpty();
        if (entry.hasDate) {
            entry.date = date.toString();
            entry.className = row.value(at[Class]).toString();
            entry.name = row.value(at[Name]).toString();
            entry.form = row.value(at[Form]).toString();
            entry.module = row.value(at[Module]).toString();
            entry.range = row.value(at[Range]).toString();
            entry.difficulty = row.value(at[Difficulty]).toString();
            entry.duration = row.value(at[Duration]).toString();
            entry.right = row.value(at[Right]).toString();
            entry.wrong = row.value(at[Wrong]).toString();
            const QVariant score = row.value(at[Score]);
            // A null score leaves the score text empty. The value goes through float so that it
            // prints the same shortest text it was stored from.
            if (score.isValid())
                entry.score = NumberText::scoreText(static_cast<float>(score.toDouble()));
        }
        onEntry(std::move(entry));
        return true;
    });
}

int count(Database& db) {
    // The count stays 0 when the query fails or returns no row.
    int n = 0;
    db.each(QStringLiteral("SELECT count(*) AS n FROM 历史记录"), {}, [&](const RowView& row) {
        n = static_cast<int>(row.integer(QStringLiteral("n")));
        return false;
    });
    return n;
}

bool clear(Database& db) { return db.exec(QStringLiteral("DELETE FROM 历史记录")); }

bool passwordMatches(Database& db, const QString& typed, bool* ok) {
    bool found = false;
    const bool good =
        db.each(QStringLiteral("SELECT 密码 FROM 初始 WHERE 密码=?"), {typed.trimmed()}, [&](const RowView&) {
            found = true;
            return false;
        });
    if (ok)
        *ok = good;
    return found;
}

} // namespace HistoryStore
