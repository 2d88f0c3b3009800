#include "app/Startup.h"

#include "core/Database.h"
#include "core/DatabaseStore.h"
#include "core/Services.h"
#include "core/TrainingContext.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "platform/sdl/SystemSound.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <cstdlib>

static bool haveDisplay() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int runTallvex(int argc, char** argv) {
    if (!haveDisplay()) {
        std::fprintf(stderr, "Tallvex needs a graphical display: DISPLAY is not set.\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallvex"));
    installChineseFonts();

    TrainingContext& context = TrainingContext::instance();
    context.startUp(QCoreApplication::applicationDirPath());

    Database mainConnection;
    QtDialogs dialogs;
    SteadyClock clock;
    MtRandom random;
    auto sound = createSystemSound(context.ProgramFolder);
    Services services{context, mainConnection, dialogs, *sound, clock, random};

    if (!OpenMainDatabase(context, mainConnection, dialogs))
        return 1;

    Q_UNUSED(services);
    QLabel window(QStringLiteral("Tallvex"));
    window.setWindowTitle(QStringLiteral("Tallvex"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
