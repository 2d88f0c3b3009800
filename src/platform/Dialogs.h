#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Every message, question and file choice the program shows goes through this interface, so
// the windows never talk to QMessageBox directly and tests can answer in their place.
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgResult { Ok, Cancel, Yes, No };

struct FileFilter {
    QString label;    // "数据库文件*.vmk)"
    QString patterns; // "*.vmk"
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box. An empty title means the program's own name.
    virtual MsgResult message(const QString& text, const QString& title = QString(), MsgIcon icon = MsgIcon::None,
                              MsgButtons buttons = MsgButtons::Ok) = 0;

    // An input box with a prompt and a default answer; nullopt when the user cancels.
    virtual std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) = 0;

    // The open-file dialog; the empty text when nothing was chosen.
    virtual QString openFile(const QString& title, const QString& directory, const QList<FileFilter>& filters) = 0;

    // The save-file dialog, offering a path (folder and file name) to keep or change; the empty
    // text when the user cancels. A chosen name without an extension gets the first filter's.
    virtual QString saveFile(const QString& title, const QString& offered, const QList<FileFilter>& filters) = 0;

    bool yesNo(const QString& text, const QString& title = QString(), MsgIcon icon = MsgIcon::Question) {
        return message(text, title, icon, MsgButtons::YesNo) == MsgResult::Yes;
    }
};
