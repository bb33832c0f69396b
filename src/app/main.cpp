/*
 * Starts the desktop program. The command line is parsed before any QApplication exists, so usage
 * and option errors go to the console without a GUI. The data directory, the records store and the
 * default locale are then settled from the options and the settings. After that the application,
 * its translation, the single-instance check, the style sheet and logging are set up, and the
 * simulated monitors are attached. Last, the main window runs the event loop, and everything is
 * torn down in a fixed order.
 */
#include "app/AlreadyRunMessage.h"
#include "app/AppOptions.h"
#include "app/ConfigHelper.h"
#include "app/LanguageChoice.h"
#include "app/LogHelper.h"
#include "app/SingleInstanceGuard.h"
#include "sim/SimulatedBackend.h"
#include "store/DataDirModes.h"
#include "store/StoreLocation.h"
#include "ui/MainWindow.h"
#include "ui/MyMessageBox.h"
#include "ui/UiResources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // Built from argv by hand because QCoreApplication::arguments() is not available until the
    // QApplication below exists.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    AppOptions options;
    // Exit code 2 marks a bad command line; the usage text follows the error.
    if (!options.parse(args)) {
        std::fprintf(stderr, "%s\n%s", qPrintable(options.errorText()),
                     qPrintable(AppOptions::usage()));
        return 2;
    }
    if (options.helpRequested()) {
        std::fprintf(stdout, "%s", qPrintable(AppOptions::usage()));
        return 0;
    }

    // Qt reads this attribute only if it is set before the QApplication is constructed.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);

    ConfigHelper *config = ConfigHelper::instance();
    // Set before anything reads dataDir(), so the log lines and the window below all use the
    // override.
    if (!options.dataDir().isEmpty())
        config->setDataDirOverride(options.dataDir());
    if (!options.store().isEmpty()) {
        // An empty problem text means the store address is accepted; anything else ends the run
        // with code 2 before a window appears.
        const QString problem = StoreLocation::problem(options.store());
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 2;
        }
        StoreLocation::setServer(options.store());
    }
    const LanguageChoice language(config->language());
    // Set before the QApplication and every widget exist, so all of them pick up this locale as
    // their default.
    QLocale::setDefault(language.locale());

    auto app = std::make_unique<QApplication>(argc, argv);
    vexa::initUiResources();

    auto translator = std::make_unique<QTranslator>();
    // If the translation fails to load, the program goes on untranslated instead of stopping.
    if (translator->load(language.translationPath()))
        QApplication::installTranslator(translator.get());

    SingleInstanceGuard guard;
    // A second copy shows the notice and exits with 0, leaving the running copy alone.
    if (guard.isRunning()) {
        auto message = std::make_unique<AlreadyRunMessage>();
        MyMessageBox::information(nullptr, message->title(), message->text(), QMessageBox::Ok);
        return 0;
    }

    auto styleFile = std::make_unique<QFile>(QStringLiteral(":/res/qss/qsstest.qss"));
    // If the embedded style sheet is missing, Qt's default look is kept.
    if (styleFile->open(QIODevice::ReadOnly)) {
        app->setStyleSheet(QString::fromUtf8(styleFile->readAll()));
        styleFile->close();
    }

    // Traces (qDebug) go to the log only; the console shows warnings and errors.
    LogHelper::instance()->captureQtMessages();
    LogHelper::instance()->write(QStringLiteral("Vexa Browser start."));
    LogHelper::instance()->write(QStringLiteral("Data dir:") + config->dataDir());
    LogHelper::instance()->write(
        QStringLiteral("Data dir exists:") +
        (QDir(config->dataDir()).exists() ? QStringLiteral("true") : QStringLiteral("false")));
    // Runs after the data directory is logged, so the log shows the path even if adjusting its
    // modes fails.
    DataDirModes::tightenAndLog(config->dataDir());

    // Simulated monitors: options.simulateDirs() is handed to the device backend here,
    // before the main window (and with it the device manager) is created.
    if (!options.simulateDirs().isEmpty()) {
        QString error;
        // An image directory that cannot be installed ends the run with code 2 before the window
        // is built.
        if (!SimulatedBackend::installDefault(options.simulateDirs(), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        for (const QString &dir : options.simulateDirs())
            LogHelper::instance()->write(QStringLiteral("Simulated monitor:") + dir);
    }

    auto window = std::make_unique<MainWindow>();
    window->show();
    const int code = app->exec();

    // The window goes first because widgets must be destroyed while the QApplication still exists.
    // The application object is destroyed last.
    window.reset();
    styleFile.reset();
    translator.reset();
    app.reset();
    return code;
}
