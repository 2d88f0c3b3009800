#pragma once

#include "TestServices.h"
#include "WindowTesting.h"
#include "entry/LedgerRun.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <memory>

// Drives a window on the ledger run (`frmTz`, `frmZydz`) as a student does: keys go to the
// focused control, keypad digits into the focused cell, and the window is read by objectName.
template <typename Window> class LedgerWindowDriver {
protected:
    std::unique_ptr<TestServices> t;
    QPointer<Window> w;

    // Fresh services for the module, with a logged-in user and the ledger's cell left last back at 0.
    void freshServices(const QString& moduleName) {
        t = std::make_unique<TestServices>();
        t->context().ModuleName = moduleName;
        t->context().UserClass = QStringLiteral("会计1");
        t->context().UserName = QStringLiteral("张三");
        LedgerRun::setLastLeftCell(0);
    }
    void closeWindow() {
        delete w.data();
        t.reset();
    }
    void openWindow() {
        w = new Window(t->services);
        QVERIFY(WindowTesting::showActive(w));
    }
    void addBlock(const QString& title, const QString& data, const QString& type = QStringLiteral("台帐")) {
        QVERIFY(WindowTesting::addDataBlock(t->services.db, type, title, data));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { WindowTesting::key(w, k, m); }
    // Digits and the point on the numeric keypad.
    void keypad(const QString& digits) {
        for (QChar c : digits) {
            const auto k = c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key(Qt::Key_0 + c.digitValue());
            key(k, Qt::KeypadModifier);
        }
    }
    QLineEdit* cell(int i) { return requireChild<QLineEdit>(w, QStringLiteral("TxtSr_%1").arg(i)); }
    QString mark(int i) { return label(QStringLiteral("LbDc_%1").arg(i)); }
    QString label(const QString& name) { return requireChild<QLabel>(w, name)->text(); }
    bool panelShown(const QString& name) { return requireChild<QWidget>(w, name)->isVisible(); }
    QString announcementTitle() { return label(QStringLiteral("LabGg_6")); }
};
