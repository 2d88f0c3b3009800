#pragma once

// Books and steps shared by the window tests of the voucher trainers.
#include "TestServices.h"
#include "core/HistoryRecords.h"
#include "core/ui/TrainingFrame.h"
#include "vouchers/BookKind.h"
#include "vouchers/BookReader.h"
#include "vouchers/BookStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace VoucherWindowFixtures {

// A book whose numbers name their place: row (or half) 3, page 21 holds 3021.25.
inline QString placedBook(const BookKind& kind) {
    QString text;
    for (int k = 1; k <= kind.count; ++k) {
        const BookReader::Place p = BookReader::placeOf(kind, k);
        text += QString::number(p.row * 1000 + p.page) + QStringLiteral(".25 ");
    }
    return text;
}

inline QString valueAt(int row, int page) {
    return QString::number(row * 1000 + page) + QStringLiteral(".25");
}

inline void storeBook(TestServices& ts, const BookKind& kind, const QString& title, const QString& data) {
    QVERIFY(BookStore(ts.database.db, kind).add(title, data, QStringLiteral("2026-03-14 09:00:00")));
}

inline QString labelText(QWidget* window, const QString& name) {
    return requireChild<QLabel>(window, name)->text();
}

// Keys a number on the keypad into the entry box and closes it with `key`.
inline void typeNumber(QWidget* window, const QString& number, Qt::Key key) {
    auto* entry = requireChild<QLineEdit>(window, QStringLiteral("TxtSr"));
    QTest::keyClicks(entry, number, Qt::KeypadModifier);
    QTest::keyClick(entry, key, Qt::KeypadModifier);
}

// The four lines of the end panel.
inline QStringList announcementLines(QWidget* window) {
    QStringList lines;
    for (int i = 0; i < 4; ++i)
        lines << labelText(window, QStringLiteral("LabGg_%1").arg(i));
    return lines;
}

inline QList<HistoryEntry> historyRows(TestServices& ts) {
    QList<HistoryEntry> rows;
    if (!HistoryStore::readNewestFirst(ts.database.db, [&](HistoryEntry&& e) { rows.append(e); }))
        qWarning("the history could not be read");
    return rows;
}

// A trainer window of type W on test doubles, opened for a logged-in student; made in a test's
// init() and dropped in its cleanup().
template <typename W> struct VoucherWindowHarness {
    std::unique_ptr<TestServices> ts;
    W* window = nullptr;

    void init(const QString& moduleName) {
        ts = std::make_unique<TestServices>();
        ts->context().UserClass = QStringLiteral("3");
        ts->context().UserName = QStringLiteral("李明");
        ts->context().ModuleName = moduleName;
    }
    void cleanup() {
        delete window;
        window = nullptr;
        ts.reset();
    }
    W* open() {
        window = new W(ts->services);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("window not exposed");
        return window;
    }
};

} // namespace VoucherWindowFixtures

using namespace VoucherWindowFixtures;
