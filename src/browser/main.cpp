#include "base/AppOptions.h"
#include "base/ConfigHelper.h"
#include "base/LanguageChoice.h"
#include "base/LogHelper.h"
#include "base/SingleInstanceGuard.h"
#include "browser/AlreadyRunMessage.h"
#include "browser/DataDirRepairMessage.h"
#include "reports/paint/ReportFont.h"
#include "sim/SimulatedBackend.h"
#include "store/DataDirModes.h"
#include "store/DataDirMove.h"
#include "store/StoreLocation.h"
#include "ui/MainWindow.h"
#include "ui/common/MyMessageBox.h"
#include "ui/common/UiResources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTranslator>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    AppOptions options;
    if (!options.parse(args)) {
        std::fprintf(stderr, "%s\n%s", qPrintable(options.errorText()),
                     qPrintable(AppOptions::usage()));
        return 2;
    }
    if (options.helpRequested()) {
        std::fprintf(stdout, "%s", qPrintable(AppOptions::usage()));
        return 0;
    }
    // Both leave before the configuration (and with it the data directory) is touched.
    if (options.versionRequested()) {
        std::fprintf(stdout, "%s", qPrintable(AppOptions::versionText()));
        return 0;
    }

    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // Icons (SVG, and the message boxes' own) drawn at the screen's pixel density: sharp at
    // 1.5x and 2x instead of scaled-up 1x pixmaps.
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);

    ConfigHelper *config = ConfigHelper::instance();
    if (!options.dataDir().isEmpty())
        config->setDataDirOverride(options.dataDir());
    if (!options.store().isEmpty()) {
        const QString problem = StoreLocation::problem(options.store());
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 2;
        }
        StoreLocation::setServer(options.store());
    }
    // The server chosen in the settings; --store replaces it for this run. Checked again
    // here: "config.ini" may have been edited by hand.
    QString configuredStoreProblem;
    if (options.store().isEmpty() && !config->storeServer().trimmed().isEmpty()) {
        configuredStoreProblem = StoreLocation::problem(config->storeServer());
        if (configuredStoreProblem.isEmpty())
            StoreLocation::setServer(config->storeServer());
    }
    const LanguageChoice language(config->language());
    QLocale::setDefault(language.locale());

    auto app = std::make_unique<QApplication>(argc, argv);
    vexa::initUiResources();

    auto translator = std::make_unique<QTranslator>();
    if (translator->load(language.translationPath()))
        QApplication::installTranslator(translator.get());
    // Qt's own texts (file and print dialogs, standard buttons) in the same language.
    auto qtTranslator = std::make_unique<QTranslator>();
    if (language.loadQtTranslation(qtTranslator.get()))
        QApplication::installTranslator(qtTranslator.get());

    if (!configuredStoreProblem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(configuredStoreProblem));
        MyMessageBox::information(
            nullptr, QCoreApplication::translate("main", "Message"),
            QCoreApplication::translate("main",
                                        "The database server chosen in the settings cannot be "
                                        "used: %1.\nCorrect or remove the line \"storeServer\" "
                                        "of %2.")
                .arg(configuredStoreProblem, QDir::toNativeSeparators(config->pointerFile())),
            QMessageBox::Ok);
        return 2;
    }

    auto guard = std::make_unique<SingleInstanceGuard>();
    if (guard->isRunning()) {
        auto message = std::make_unique<AlreadyRunMessage>();
        MyMessageBox::information(nullptr, message->title(), message->text(), QMessageBox::Ok);
        return 0;
    }

    auto styleFile = std::make_unique<QFile>(QStringLiteral(":/res/qss/qsstest.qss"));
    if (styleFile->open(QIODevice::ReadOnly)) {
        app->setStyleSheet(QString::fromUtf8(styleFile->readAll()));
        styleFile->close();
    }

    // A move of the data directory that a crash interrupted is finished or undone before
    // anything reads the store or writes the log, which moves with the data.
    const DataDirMove::Recovery recovery = DataDirMove::recoverInUse();
    if (recovery.kind == DataDirMove::Recovery::Kind::Busy) {
        const DataDirRepairMessage message;
        MyMessageBox::information(nullptr, message.title(), message.busy(recovery.source),
                                  QMessageBox::Ok);
        return 1;
    }

    // Traces (qDebug) go to the log only; the console shows warnings and errors.
    LogHelper::instance()->captureQtMessages();
    LogHelper::instance()->write(QStringLiteral("Vexa Browser start."));
    LogHelper::instance()->write(QStringLiteral("Data dir:") + config->dataDir());
    if (!StoreLocation::server().isEmpty())
        LogHelper::instance()->write(QStringLiteral("Records on the database server:") +
                                     StoreLocation::server());
    LogHelper::instance()->write(
        QStringLiteral("Data dir exists:") +
        (QDir(config->dataDir()).exists() ? QStringLiteral("true") : QStringLiteral("false")));
    if (recovery.kind != DataDirMove::Recovery::Kind::Nothing)
        LogHelper::instance()->write(recovery.logLine());
    DataDirModes::tightenAndLog(config->dataDir());
    const QString fontProblem = ReportFont::startupProblem();
    if (!fontProblem.isEmpty())
        LogHelper::instance()->write(fontProblem);

    // Simulated monitors: options.simulateDirs() is handed to the device backend here,
    // before the main window (and with it the device manager) is created.
    if (!options.simulateDirs().isEmpty()) {
        QString error;
        if (!SimulatedBackend::installDefault(options.simulateDirs(), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        for (const QString &dir : options.simulateDirs())
            LogHelper::instance()->write(QStringLiteral("Simulated monitor:") + dir);
    }

    auto window = std::make_unique<MainWindow>();
    window->show();
    if (recovery.kind == DataDirMove::Recovery::Kind::Failed) {
        const DataDirRepairMessage message;
        MyMessageBox::information(
            window.get(), message.title(),
            message.failed(recovery.source, recovery.destination, recovery.error), QMessageBox::Ok);
    }
    const int code = app->exec();

    window.reset();
    // A language change asked for a new start: the settings are written and the lock let go
    // first, so that the new process reads them and is not refused as a second copy.
    const bool restart = app->property("vexaRestart").toBool();
    if (restart) {
        config->save();
        guard.reset();
        QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                QCoreApplication::arguments().mid(1));
    }
    styleFile.reset();
    translator.reset();
    qtTranslator.reset();
    app.reset();
    return code;
}
