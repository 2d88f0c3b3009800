#pragma once

#include "core/DatabaseFailure.h"

#include <QObject>
#include <QString>
#include <thread>

// PRAGMA quick_check of a database file on a thread and a connection of its own, so that a whole
// file is read without holding up the windows. finished() arrives on the thread that started the
// check: None for a sound file, Damaged for a malformed one, or why the check could not run.
class SoundnessCheck : public QObject {
    Q_OBJECT
public:
    explicit SoundnessCheck(QObject* parent = nullptr);
    // Waits for a check still running.
    ~SoundnessCheck() override;

    void start(const QString& path, const QString& key);

signals:
    void finished(DbFailure result);

private:
    std::thread m_thread;
};
