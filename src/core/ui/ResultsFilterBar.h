#pragma once

#include "core/ResultsStore.h"

#include <QWidget>

class QComboBox;
class QDateEdit;

// The filter row of the results window: class `CmbBj`, name `CmbXm`, module `CmbXs` and date
// `CmbRq` ("全部" or "指定日期" with the inclusive bounds `DtpKs` and `DtpJs`). Every list starts
// on "全部". It only turns what is chosen into a ResultsFilter; the window reads the lists.
class ResultsFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit ResultsFilterBar(QWidget* parent = nullptr);

    ResultsFilter filter() const;

    // Fills a list after "全部", keeping the chosen value when it is still offered (otherwise the
    // list goes back to "全部"). No change is signalled.
    void setClasses(const QStringList& classes);
    void setNames(const QStringList& names);
    void setForms(const QStringList& forms);
    // The bounds offered when a date range is first chosen.
    void setDateRange(const QDate& from, const QDate& to);

signals:
    void changed();

private:
    static void fill(QComboBox* box, const QStringList& values);
    static std::optional<QString> chosen(const QComboBox* box);
    void showDates();

    QComboBox* m_class;
    QComboBox* m_name;
    QComboBox* m_form;
    QComboBox* m_date;
    QDateEdit* m_from;
    QDateEdit* m_to;
};
