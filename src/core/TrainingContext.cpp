/*
 * Resets the shared record to its start-up values, builds paths below the program folder and holds
 * the one process-wide instance.
 */
#include "core/TrainingContext.h"

#include <QDir>

void TrainingContext::startUp(const QString& programFolder) {
    *this = TrainingContext();
    ProgramFolder = QDir::cleanPath(programFolder);
    DbPath = programPath(QStringLiteral("\\db\\StCkDb.vmk"));
    DbPassword = QStringLiteral("pravelumondski");
    static const char* const groups[] = {"147",    "258",    "369",    "0147",    "0258/",  "0.369", "123",
                                         "456",    "789",    "0.123┛", "0.456+", "0.789+", "0.+-*/┛",
                                         "0123456789.+-*/┛"};
    // The fourteen groups fill KeyRange[1]…KeyRange[14]; slot 0 and slots 15…20 stay empty.
    for (int i = 0; i < 14; ++i)
        KeyRange[i + 1] = QString::fromUtf8(groups[i]);
    MusicOn = 0;
}

QString TrainingContext::programPath(const QString& relative) const {
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Example: "\db\StCkDb.vmk" becomes "db/StCkDb.vmk", so exactly one "/" joins it to
    // ProgramFolder.
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return ProgramFolder + QLatin1Char('/') + rel;
}

TrainingContext& TrainingContext::instance() {
    static TrainingContext context;
    return context;
}
