/*
 * Each dialog method appends a Shown record, then answers from its own queue, oldest answer first.
 * When that queue is empty it falls back to a declining default. Only message also runs the
 * whileShown hook before it answers. messageTexts and lastMessage read back only the Message
 * records. clear empties shown, three of the answer queues and the hook.
 */
#include "ScriptedDialogs.h"

MsgResult ScriptedDialogs::message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    shown.append({Shown::Message, text, title, icon, buttons, QString(), {}});
    // The record is already in shown when the hook runs, so the hook can inspect the text before
    // an answer is chosen.
    if (m_whileShown)
        m_whileShown(shown.constLast());
    if (!m_messageAnswers.empty()) {
        const MsgResult r = m_messageAnswers.front();
        m_messageAnswers.pop_front();
        return r;
    }
    // An unscripted yes/no question comes back No, so the code under test takes the declining
    // branch unless a test queues Yes.
    return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title, const QString& defaultText) {
    shown.append({Shown::Input, prompt, title, MsgIcon::None, MsgButtons::OkCancel, defaultText, {}});
    if (!m_inputAnswers.empty()) {
        auto r = m_inputAnswers.front();
        m_inputAnswers.pop_front();
        return r;
    }
    // With no queued answer, the input box acts as if the user cancelled it.
    return std::nullopt;
}

QString ScriptedDialogs::openFile(const QString& title, const QString&, const QList<FileFilter>& filters) {
    shown.append({Shown::OpenFile, QString(), title, MsgIcon::None, MsgButtons::Ok, QString(), filters});
    if (!m_fileAnswers.empty()) {
        const QString r = m_fileAnswers.front();
        m_fileAnswers.pop_front();
        return r;
    }
    return QString();
}

QString ScriptedDialogs::saveFile(const QString& title, const QString& offered, const QList<FileFilter>& filters) {
    shown.append({Shown::SaveFile, QString(), title, MsgIcon::None, MsgButtons::Ok, offered, filters});
    if (m_saveAnswers.empty())
        return QString();
    const QString r = m_saveAnswers.front();
    m_saveAnswers.pop_front();
    return r;
}

QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const Shown& s : shown)
        if (s.kind == Shown::Message)
            texts.append(s.text);
    return texts;
}

const ScriptedDialogs::Shown* ScriptedDialogs::lastMessage() const {
    // Walks backwards so that the newest message wins. The pointer refers into shown and may
    // dangle once shown is changed.
    for (auto it = shown.crbegin(); it != shown.crend(); ++it)
        if (it->kind == Shown::Message)
            return &*it;
    return nullptr;
}

void ScriptedDialogs::clear() {
    shown.clear();
    m_messageAnswers.clear();
    m_inputAnswers.clear();
    m_fileAnswers.clear();
    m_whileShown = nullptr;
}
