#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>

// Records every dialog the code under test shows and answers from queues in order. A message
// with no queued answer is answered Ok (or No for a yes/no question); an input with no queued
// answer is cancelled. Tests check `shown` to see exactly which texts appeared.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        enum Kind { Message, Input, OpenFile, SaveFile } kind;
        QString text; // message text or prompt
        QString title;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        QString defaultText; // an input's default answer, the path a save dialog offers
        QList<FileFilter> filters;
    };

    MsgResult message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const QString& title, const QString& directory, const QList<FileFilter>& filters) override;
    QString saveFile(const QString& title, const QString& offered, const QList<FileFilter>& filters) override;

    void answerMessage(MsgResult r) { m_messageAnswers.push_back(r); }
    void answerInput(std::optional<QString> text) { m_inputAnswers.push_back(std::move(text)); }
    void answerFile(const QString& path) { m_fileAnswers.push_back(path); }
    // The path a save dialog returns; with none queued the dialog is cancelled.
    void answerSaveFile(const QString& path) { m_saveAnswers.push_back(path); }
    // Runs while a message is up, before it is answered: what the user does meanwhile (closes the
    // other program, frees the disk).
    void whileShown(std::function<void(const Shown&)> action) { m_whileShown = std::move(action); }

    QStringList messageTexts() const;
    const Shown* lastMessage() const;
    void clear();

    QList<Shown> shown;

private:
    std::deque<MsgResult> m_messageAnswers;
    std::deque<std::optional<QString>> m_inputAnswers;
    std::deque<QString> m_fileAnswers;
    std::deque<QString> m_saveAnswers;
    std::function<void(const Shown&)> m_whileShown;
};
