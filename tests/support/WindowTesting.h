#pragma once

#include "core/Database.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

// Steps every window test takes: open a window with the keyboard, store a data block, press a key
// where the keyboard is.
namespace WindowTesting {

// Shows the window and waits until it is active; false if it never became active.
inline bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

inline bool addDataBlock(Database& db, const QString& type, const QString& title, const QString& data) {
    return db.exec(QStringLiteral("insert into 数据块(类型, 标题, 数据块) values(?, ?, ?)"), {type, title, data});
}

// A key to the focused widget, or to `fallback` when nothing has the focus.
inline void key(QWidget* fallback, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    QTest::keyClick(target, k, m);
}

// Ends the run with F4, leaves the end panel with Enter on "再见" and starts again with Enter.
inline void startAgain(QWidget* window) {
    key(window, Qt::Key_F4);
    key(window, Qt::Key_Return);
    key(window, Qt::Key_Return);
    QCoreApplication::processEvents();
}

} // namespace WindowTesting
