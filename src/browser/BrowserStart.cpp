#include "browser/BrowserStart.h"

#include "base/ConfigHelper.h"
#include "base/LanguageChoice.h"
#include "base/LogHelper.h"
#include "base/SingleInstanceGuard.h"
#include "browser/AlreadyRunMessage.h"
#include "browser/DataDirRepairMessage.h"
#include "reports/paint/ReportFont.h"
#include "sim/SimulatedBackend.h"
#include "store/DataDirModes.h"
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

BrowserStart::BrowserStart(int &argc, char **argv) : m_argc(argc), m_argv(argv) {}

BrowserStart::~BrowserStart()
{
    // The window before the application; the lock of the single copy last.
    m_window.reset();
    m_translator.reset();
    m_qtTranslator.reset();
    m_app.reset();
    m_guard.reset();
}

int BrowserStart::run()
{
    if (const Exit exit = readOptions())
        return *exit;
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // Icons (SVG, and the message boxes' own) drawn at the screen's pixel density: sharp at
    // 1.5x and 2x instead of scaled-up 1x pixmaps.
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    if (const Exit exit = chooseStore())
        return *exit;
    createApplication();
    if (const Exit exit = refuseConfiguredStore())
        return *exit;
    if (const Exit exit = refuseSecondCopy())
        return *exit;
    applyStyle();
    if (const Exit exit = repairDataDir())
        return *exit;
    writeStartLog();
    if (const Exit exit = attachSimulatedMonitors())
        return *exit;
    const int code = showMainWindow();
    restartIfAsked();
    return code;
}

BrowserStart::Exit BrowserStart::readOptions()
{
    QStringList args;
    for (int i = 0; i < m_argc; ++i)
        args.append(QString::fromLocal8Bit(m_argv[i]));
    if (!m_options.parse(args)) {
        std::fprintf(stderr, "%s\n%s", qPrintable(m_options.errorText()),
                     qPrintable(AppOptions::usage()));
        return 2;
    }
    if (m_options.helpRequested()) {
        std::fprintf(stdout, "%s", qPrintable(AppOptions::usage()));
        return 0;
    }
    // Both leave before the configuration (and with it the data directory) is touched.
    if (m_options.versionRequested()) {
        std::fprintf(stdout, "%s", qPrintable(AppOptions::versionText()));
        return 0;
    }
    return std::nullopt;
}

BrowserStart::Exit BrowserStart::chooseStore()
{
    ConfigHelper *config = ConfigHelper::instance();
    if (!m_options.dataDir().isEmpty())
        config->setDataDirOverride(m_options.dataDir());
    if (!m_options.store().isEmpty()) {
        const QString problem = StoreLocation::problem(m_options.store());
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 2;
        }
        StoreLocation::setServer(m_options.store());
    }
    // The server chosen in the settings; --store replaces it for this run. Checked again
    // here: "config.ini" may have been edited by hand. It is refused once the message can
    // be shown.
    if (m_options.store().isEmpty() && !config->storeServer().trimmed().isEmpty()) {
        m_configuredStoreProblem = StoreLocation::problem(config->storeServer());
        if (m_configuredStoreProblem.isEmpty())
            StoreLocation::setServer(config->storeServer());
    }
    return std::nullopt;
}

void BrowserStart::createApplication()
{
    const LanguageChoice language(ConfigHelper::instance()->language());
    QLocale::setDefault(language.locale());

    m_app = std::make_unique<QApplication>(m_argc, m_argv);
    vexa::initUiResources();

    m_translator = std::make_unique<QTranslator>();
    if (m_translator->load(language.translationPath()))
        QApplication::installTranslator(m_translator.get());
    // Qt's own texts (file and print dialogs, standard buttons) in the same language.
    m_qtTranslator = std::make_unique<QTranslator>();
    if (language.loadQtTranslation(m_qtTranslator.get()))
        QApplication::installTranslator(m_qtTranslator.get());
}

BrowserStart::Exit BrowserStart::refuseConfiguredStore()
{
    if (m_configuredStoreProblem.isEmpty())
        return std::nullopt;
    std::fprintf(stderr, "%s\n", qPrintable(m_configuredStoreProblem));
    MyMessageBox::information(
        nullptr, QCoreApplication::translate("main", "Message"),
        QCoreApplication::translate("main", "The database server chosen in the settings cannot be "
                                            "used: %1.\nCorrect or remove the line \"storeServer\" "
                                            "of %2.")
            .arg(m_configuredStoreProblem,
                 QDir::toNativeSeparators(ConfigHelper::instance()->pointerFile())),
        QMessageBox::Ok);
    return 2;
}

BrowserStart::Exit BrowserStart::refuseSecondCopy()
{
    m_guard = std::make_unique<SingleInstanceGuard>();
    if (!m_guard->isRunning())
        return std::nullopt;
    const AlreadyRunMessage message;
    MyMessageBox::information(nullptr, message.title(), message.text(), QMessageBox::Ok);
    return 0;
}

void BrowserStart::applyStyle()
{
    QFile styleFile(QStringLiteral(":/res/qss/qsstest.qss"));
    if (styleFile.open(QIODevice::ReadOnly))
        m_app->setStyleSheet(QString::fromUtf8(styleFile.readAll()));
}

BrowserStart::Exit BrowserStart::repairDataDir()
{
    // A move of the data directory that a crash interrupted is finished or undone before
    // anything reads the store or writes the log, which moves with the data.
    m_recovery = DataDirMove::recoverInUse();
    if (m_recovery.kind != DataDirMove::Recovery::Kind::Busy)
        return std::nullopt;
    const DataDirRepairMessage message;
    MyMessageBox::information(nullptr, message.title(), message.busy(m_recovery.source),
                              QMessageBox::Ok);
    return 1;
}

void BrowserStart::writeStartLog()
{
    const QString dataDir = ConfigHelper::instance()->dataDir();
    LogHelper *log = LogHelper::instance();
    // Traces (qDebug) go to the log only; the console shows warnings and errors.
    log->captureQtMessages();
    log->write(QStringLiteral("Vexa Browser start."));
    log->write(QStringLiteral("Data dir:") + dataDir);
    if (!StoreLocation::server().isEmpty())
        log->write(QStringLiteral("Records on the database server:") + StoreLocation::server());
    log->write(QStringLiteral("Data dir exists:") +
               (QDir(dataDir).exists() ? QStringLiteral("true") : QStringLiteral("false")));
    if (m_recovery.kind != DataDirMove::Recovery::Kind::Nothing)
        log->write(m_recovery.logLine());
    DataDirModes::tightenAndLog(dataDir);
    const QString fontProblem = ReportFont::startupProblem();
    if (!fontProblem.isEmpty())
        log->write(fontProblem);
}

BrowserStart::Exit BrowserStart::attachSimulatedMonitors()
{
    // Handed to the device backend before the main window (and with it the device manager)
    // is created.
    if (m_options.simulateDirs().isEmpty())
        return std::nullopt;
    QString error;
    if (!SimulatedBackend::installDefault(m_options.simulateDirs(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    for (const QString &dir : m_options.simulateDirs())
        LogHelper::instance()->write(QStringLiteral("Simulated monitor:") + dir);
    return std::nullopt;
}

int BrowserStart::showMainWindow()
{
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    if (m_recovery.kind == DataDirMove::Recovery::Kind::Failed) {
        const DataDirRepairMessage message;
        MyMessageBox::information(
            m_window.get(), message.title(),
            message.failed(m_recovery.source, m_recovery.destination, m_recovery.error),
            QMessageBox::Ok);
    }
    const int code = m_app->exec();
    m_window.reset();
    return code;
}

void BrowserStart::restartIfAsked()
{
    // A language change asked for a new start: the settings are written and the lock let go
    // first, so that the new process reads them and is not refused as a second copy.
    if (!m_app->property("vexaRestart").toBool())
        return;
    ConfigHelper::instance()->save();
    m_guard.reset();
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            QCoreApplication::arguments().mid(1));
}
