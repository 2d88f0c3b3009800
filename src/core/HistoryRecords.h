#pragma once

#include <QString>
#include <functional>

class Clock;
class Database;
struct TrainingContext;

namespace HistoryRecords {
// "整数随机,小数2,3关" for the games, "整数5,小数随机" for the ledger, empty for other modules.
QString difficultyText(const TrainingContext& context);
// "和120满160" from the 60/100 counts, or "和60满100" when no 60-count is set.
QString standardText(const TrainingContext& context);
} // namespace HistoryRecords

// Appends the finished run to 历史记录 from the training context alone, dated today.
bool WriteHistoryRecord(const TrainingContext& context, Database& db, const Clock& clock);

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
// The typed text, trimmed, against the clearing password of 初始.
bool passwordMatches(Database& db, const QString& typed);
} // namespace HistoryStore
