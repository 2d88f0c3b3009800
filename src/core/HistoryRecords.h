#pragma once

#include <QDate>
#include <QString>
#include <functional>

class Clock;
class Database;
struct Services;
struct TrainingContext;

namespace HistoryRecords {
// "整数随机,小数2,3关" for the games, "整数5,小数随机" for the ledger, empty for other modules.
QString difficultyText(const TrainingContext& context);
// "和120满160" from the 60/100 counts, or "和60满100" when no 60-count is set.
QString standardText(const TrainingContext& context);
} // namespace HistoryRecords

// The row of a finished run as 历史记录 stores it.
struct HistoryRecord {
    QDate date;
    QString className;
    QString name;
    QString form;
    QString module;
    QString range;
    QString difficulty;
    QString standard;
    QString duration;
    int right = 0;
    int wrong = 0;
    double score = 0;
};

// The row of the run the training context holds, dated today.
HistoryRecord TakeHistoryRecord(const TrainingContext& context, const Clock& clock);
bool WriteHistoryRecord(const HistoryRecord& record, Database& db);
// Appends the finished run to 历史记录 from the training context alone, dated today.
bool WriteHistoryRecord(const TrainingContext& context, Database& db, const Clock& clock);

// What "再见" does with a finished run, in every module: the row is taken from the context at
// once and written. When the database refuses it the student is asked ("保存失败") to try again or
// to give the result up, until it is stored or given up; the copy taken here is what every try
// writes. True when the row is stored.
bool SaveHistoryRecord(const Services& services);

// One row of 历史记录 as the history viewer shows it. A row without a date is kept (the viewer
// shows it blank) so that the running numbers of the others stay consecutive.
struct HistoryEntry {
    bool hasDate = false;
    QString date; // yyyy-MM-dd
    QString className;
    QString name;
    QString form;
    QString module;
    QString range;
    QString difficulty;
    QString duration;
    QString right;
    QString wrong;
    QString score; // score text
};

namespace HistoryStore {
// Every row, newest first. False when the query fails.
bool readNewestFirst(Database& db, const std::function<void(HistoryEntry&&)>& onEntry);
int count(Database& db);
bool clear(Database& db);
// The typed text, trimmed, against the clearing password of 初始. ok (when given) is false
// when the query failed.
bool passwordMatches(Database& db, const QString& typed, bool* ok = nullptr);
} // namespace HistoryStore
