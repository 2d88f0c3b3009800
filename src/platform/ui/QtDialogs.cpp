/*
 * Implements Dialogs with modal Qt dialogs owned by the active window, using Chinese button texts
 * and "Tallvex" as the title when none is given. Each call builds its dialog, runs it with exec
 * and turns the outcome into the interface's result, an optional or the empty text.
 */
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

QWidget* QtDialogs::owner() {
    // With no active window this is null and the dialog opens without a parent.
    return QApplication::activeWindow();
}

MsgResult QtDialogs::message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    QMessageBox box(owner());
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Tallvex") : title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        // The button texts are set after setStandardButtons, since button() only finds buttons
        // that exist.
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // The & marks Y and N as keyboard shortcuts.
        box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
        box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    default:
        // Any other outcome, such as Ok or a close that maps to no listed button, counts as No for
        // a yes/no box and as Ok otherwise.
        return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
    }
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog dialog(owner());
    dialog.setWindowTitle(title.isEmpty() ? QStringLiteral("Tallvex") : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    // Cancel gives nullopt, whereas an accepted empty answer comes back as the empty text.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString QtDialogs::filterText(const QList<FileFilter>& filters) {
    QStringList parts;
    for (const FileFilter& f : filters)
        parts.append(f.label + QStringLiteral(" (") + QString(f.patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                     QLatin1Char(')'));
    return parts.join(QStringLiteral(";;"));
}

QString QtDialogs::openFile(const QString& title, const QString& directory, const QList<FileFilter>& filters) {
    QFileDialog dialog(owner(), title, directory, filterText(filters));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::saveFile(const QString& title, const QString& offered, const QList<FileFilter>& filters) {
    // The offered path is split: its folder opens the dialog and its file name is preselected.
    QFileDialog dialog(owner(), title, QFileInfo(offered).absolutePath(), filterText(filters));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(QFileInfo(offered).fileName());
    if (!filters.isEmpty()) {
        // "*.csv;*.txt" → "csv"
        const QString first = filters.constFirst().patterns.section(QLatin1Char(';'), 0, 0);
        // Qt appends the default suffix only when the chosen name has none.
        dialog.setDefaultSuffix(first.section(QLatin1Char('.'), -1));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Only the first selected path is returned.
    return dialog.selectedFiles().constFirst();
}
