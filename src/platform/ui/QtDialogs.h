#pragma once

#include "platform/Dialogs.h"

class QWidget;

// The real dialogs: Qt message boxes, input boxes and the file dialog, over the active window.
class QtDialogs : public Dialogs {
public:
    MsgResult message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const QString& title, const QString& directory, const QList<FileFilter>& filters) override;
    QString saveFile(const QString& title, const QString& offered, const QList<FileFilter>& filters) override;

private:
    static QWidget* owner();
    static QString filterText(const QList<FileFilter>& filters);
};
