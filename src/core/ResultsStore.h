#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class Database;

// Which rows of 历史记录 the results window shows. An unset filter is "全部"; set filters are
// combined. Dates are inclusive; a row without a record date only passes while no date bound
// is set.
struct ResultsFilter {
    std::optional<QString> className;
    std::optional<QString> name;
    std::optional<QString> form; // 考试形式, the module of the run
    std::optional<QDate> from;
    std::optional<QDate> to;

    bool hasDateBound() const { return from.has_value() || to.has_value(); }
};

// One row of 历史记录 as it is stored; id is its insertion order.
struct ResultRecord {
    qint64 id = 0;
    QString date;
    QString className;
    QString name;
    QString form;
    QString module;
    QString range;
    QString difficulty;
    QString duration;
    QVariant right; // invalid when the column is empty
    QVariant wrong;
    QVariant score;
};

namespace ResultsStore {
// The WHERE part of the query for a filter ("" when everything passes) and the values bound to
// its parameters, in order.
struct Condition {
    QString sql;
    QVariantList params;
};
Condition condition(const ResultsFilter& filter);

// The rows the filter lets through, in insertion order. False when the query fails.
bool read(Database& db, const ResultsFilter& filter, const std::function<void(ResultRecord&&)>& onRecord);

// The values the filters offer, each once, without empty values (NULL): classes and modules of
// the whole history, names of one class or of all. nullopt when the query fails.
std::optional<QStringList> classes(Database& db);
std::optional<QStringList> names(Database& db, const std::optional<QString>& className);
// Modules in the order of the main menu, then any other module the history holds.
std::optional<QStringList> forms(Database& db);
} // namespace ResultsStore
