/*
 * Builds the results filter row and turns its current choices into a ResultsFilter. The row has
 * three value lists, a date-mode list and two date boxes. Entry 0 of every list is "全部", which
 * filter() reads as no condition (nullopt). fill() rebuilds a list behind a signal blocker and
 * puts back the earlier choice by its stored data. A user pick in any list emits changed. Edits to
 * the date boxes count only while the date list is past entry 0, and showDates keeps the boxes
 * enabled only then.
 */
#include "core/ui/ResultsFilterBar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {
// The first entry of every list; index 0 is what chosen() and filter() treat as "no condition".
const QString all = QStringLiteral("全部");

// Each list starts holding only "全部", so index 0 is that entry from the start and fill() appends
// real values after it; the popup shows at most 20 rows before scrolling.
QComboBox* makeList(const QString& objectName, int width, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setMinimumWidth(width);
    box->setMaxVisibleItems(20);
    box->addItem(all);
    return box;
}

QDateEdit* makeDate(const QString& objectName, QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(objectName);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}
} // namespace

ResultsFilterBar::ResultsFilterBar(QWidget* parent)
    : QWidget(parent), m_class(makeList(QStringLiteral("CmbBj"), 110, this)),
      m_name(makeList(QStringLiteral("CmbXm"), 110, this)), m_form(makeList(QStringLiteral("CmbXs"), 130, this)),
      m_date(makeList(QStringLiteral("CmbRq"), 100, this)), m_from(makeDate(QStringLiteral("DtpKs"), this)),
      m_to(makeDate(QStringLiteral("DtpJs"), this)) {
    // The date list has two entries: index 0 "全部" and index 1 the range mode; every test below
    // reads "index not 0" as "the date boxes apply".
    m_date->addItem(QStringLiteral("指定日期"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Each caption is preceded by an 8-pixel gap on top of the 6-pixel spacing, so the groups
    // stand apart.
    const auto label = [&](const QString& text) {
        auto* l = new QLabel(text, this);
        row->addSpacing(8);
        row->addWidget(l);
    };
    label(QStringLiteral("班级"));
    row->addWidget(m_class);
    label(QStringLiteral("姓名"));
    row->addWidget(m_name);
    label(QStringLiteral("形式"));
    row->addWidget(m_form);
    label(QStringLiteral("日期"));
    row->addWidget(m_date);
    row->addWidget(m_from);
    row->addWidget(new QLabel(QStringLiteral("至"), this));
    row->addWidget(m_to);
    row->addStretch(1);
    // The keyboard enters the row at the class list.
    setFocusProxy(m_class);
    setTabOrder(m_class, m_name);
    setTabOrder(m_name, m_form);
    setTabOrder(m_form, m_date);
    setTabOrder(m_date, m_from);
    setTabOrder(m_from, m_to);
    // Run once at construction so both date boxes start disabled, since the date list is on index
    // 0.
    showDates();

    for (QComboBox* box : {m_class, m_name, m_form})
        connect(box, &QComboBox::currentIndexChanged, this, &ResultsFilterBar::changed);
    // The boxes are enabled or disabled before changed is emitted, so a listener calling filter()
    // already sees the new mode.
    connect(m_date, &QComboBox::currentIndexChanged, this, [this] {
        showDates();
        emit changed();
    });
    // While "全部" is the date mode the bounds are not part of filter(), so editing them emits
    // nothing.
    for (QDateEdit* edit : {m_from, m_to})
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            if (m_date->currentIndex() != 0)
                emit changed();
        });
}

void ResultsFilterBar::showDates() {
    const bool range = m_date->currentIndex() != 0;
    m_from->setEnabled(range);
    m_to->setEnabled(range);
}

void ResultsFilterBar::fill(QComboBox* box, const QStringList& values) {
    // The blocker keeps the clear and refill from emitting currentIndexChanged and hence changed;
    // the old choice is read before clear() wipes it.
    const QSignalBlocker block(box);
    const std::optional<QString> was = chosen(box);
    box->clear();
    box->addItem(all);
    for (const QString& value : values)
        // A stored empty text is a value of its own (a user registered without a class).
        box->addItem(value.isEmpty() ? QStringLiteral("（空）") : value, value);
    // If "3班" was chosen and is still among the new values, findData gives its new index; if it is
    // gone, findData gives -1 and the list falls back to index 0.
    const int keep = was ? box->findData(*was) : -1;
    box->setCurrentIndex(keep < 0 ? 0 : keep);
}

std::optional<QString> ResultsFilterBar::chosen(const QComboBox* box) {
    // Index 0 ("全部") or -1 (nothing current) gives nullopt; otherwise the stored data is returned,
    // not the shown text.
    if (box->currentIndex() <= 0)
        return std::nullopt;
    return box->currentData().toString();
}

void ResultsFilterBar::setClasses(const QStringList& classes) {
    fill(m_class, classes);
}
void ResultsFilterBar::setNames(const QStringList& names) {
    fill(m_name, names);
}
void ResultsFilterBar::setForms(const QStringList& forms) {
    fill(m_form, forms);
}

// Both boxes are blocked, so setting the bounds emits nothing even when the range mode is on.
void ResultsFilterBar::setDateRange(const QDate& from, const QDate& to) {
    const QSignalBlocker blockFrom(m_from);
    const QSignalBlocker blockTo(m_to);
    m_from->setDate(from);
    m_to->setDate(to);
}

ResultsFilter ResultsFilterBar::filter() const {
    ResultsFilter f;
    f.className = chosen(m_class);
    f.name = chosen(m_name);
    f.form = chosen(m_form);
    // from and to are set only in range mode; in "全部" mode they are left untouched.
    if (m_date->currentIndex() != 0) {
        f.from = m_from->date();
        f.to = m_to->date();
    }
    return f;
}
