#pragma once

#include "ScriptedDialogs.h"
#include "TempDatabase.h"
#include "TestDoubles.h"
#include "core/Services.h"
#include "core/TrainingContext.h"

#include <QObject>
#include <QString>
#include <QTest>

// Everything a window needs, made of doubles around a fresh temporary database. The training
// context is the process-wide one, started up afresh for the temporary program folder.
struct TestServices {
    TempDatabase database;
    ScriptedDialogs dialogs;
    RecordingSound sound;
    FakeClock clock;
    ScriptedRandom random;
    Services services{TrainingContext::instance(), database.db, dialogs, sound, clock, random};

    TestServices() { TrainingContext::instance().startUp(database.programFolder()); }
    TrainingContext& context() { return TrainingContext::instance(); }
};

// Finds a child by objectName and type, failing the test with a clear message when it is absent.
template <typename T> T* requireChild(QObject* parent, const QString& name) {
    T* child = parent->findChild<T*>(name);
    if (!child)
        qFatal("no child %s named \"%s\" below %s", T::staticMetaObject.className(), qPrintable(name),
               qPrintable(parent->objectName()));
    return child;
}
