#include "app/Startup.h"

#include "app/ModuleWindows.h"

#include "core/Database.h"
#include "core/DatabaseStore.h"
#include "core/Services.h"
#include "core/TrainingContext.h"
#include "core/ui/FrmFm.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "platform/SystemSound.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <cstdlib>

static bool haveDisplay() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// The folder of the running program, read from the link Qt reads it from, before the
// application exists; empty where there is no such link.
static QString programFolderBeforeTheApplication() {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return program.isEmpty() ? QString() : QFileInfo(program).path();
}

int runTallvex(int argc, char** argv) {
    if (!haveDisplay()) {
        std::fprintf(stderr, "Tallvex needs a graphical display: DISPLAY is not set.\n");
        return 1;
    }
    // What needs no display starts first, on worker threads, while the application connects to
    // the display: the database key derivation and the connection, then fontconfig's set-up.
    // Qt takes the first thread that makes a QObject for its main thread: this one says so before
    // a worker can make one.
    QThread::currentThread();
    TrainingContext& context = TrainingContext::instance();
    const QString earlyFolder = programFolderBeforeTheApplication();
    std::future<Database> openingDatabase;
    if (!earlyFolder.isEmpty()) {
        context.startUp(earlyFolder);
        openingDatabase = OpenMainDatabaseAhead(context);
    }
    readFontConfigurationAhead();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallvex"));
    installChineseFonts();
    // The menu hides while a module window is open, and that window's closing must not end the
    // program: the program ends only when the menu says so.
    QApplication::setQuitOnLastWindowClosed(false);

    if (QCoreApplication::applicationDirPath() != earlyFolder) {
        context.startUp(QCoreApplication::applicationDirPath());
        openingDatabase = OpenMainDatabaseAhead(context);
    }
    // The menu's pictures are decoded on a worker thread while the menu is made.
    FrmFm::decodePicturesAhead(context);

    Database mainConnection;
    QtDialogs dialogs;
    SteadyClock clock;
    MtRandom random;
    auto sound = createSystemSound(context.ProgramFolder);
    Services services{context, mainConnection, dialogs, *sound, clock, random};

    // The menu opens the main database while it loads (taking over the connection opened ahead);
    // without it the program ends here.
    FrmFm menu(services, [&services](int item) { return createModuleWindow(item, services); });
    QObject::connect(&menu, &FrmFm::endProgram, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (openingDatabase.valid())
        mainConnection = openingDatabase.get();
    if (!menu.load())
        return 1;
    menu.show();
    menu.checkDatabaseSoundness();
    context.MusicOn = 0;
    return app.exec();
}
