/*
 * Runs the file check on a std::thread and hands the result back to finished() by a queued call.
 */
#include "core/SoundnessCheck.h"

#include "core/Database.h"

#include <QMetaObject>

SoundnessCheck::SoundnessCheck(QObject* parent) : QObject(parent) {}

SoundnessCheck::~SoundnessCheck() {
    if (m_thread.joinable())
        m_thread.join();
}

void SoundnessCheck::start(const QString& path, const QString& key) {
    // Joining first keeps a still-joinable thread from being overwritten, which would end the
    // program through std::terminate.
    if (m_thread.joinable())
        m_thread.join();
    m_thread = std::thread([this, path, key] {
        Database connection;
        // A file that cannot be opened reports why it failed to open, not a check result.
        const DbFailure result = connection.open(path, key) ? connection.quickCheck() : connection.lastFailure();
        connection.close();
        // Queued to this object's thread; dropped if the object is gone by then.
        QMetaObject::invokeMethod(
            this, [this, result] { emit finished(result); }, Qt::QueuedConnection);
    });
}
