#pragma once

#include "base/AppOptions.h"
#include "store/DataDirMove.h"

#include <QString>

#include <memory>
#include <optional>

class QApplication;
class QTranslator;
class MainWindow;
class SingleInstanceGuard;

// The desktop program's start and end, in steps: the command line; the data directory and
// the store the run uses; the application with its translations; the refusal of a second
// copy; the style sheet; the repair of an interrupted move of the data directory; the log;
// simulated monitors; the main window; and a new start after a change of language.
// A step that ends the program gives its exit status.
class BrowserStart
{
public:
    BrowserStart(int &argc, char **argv);
    ~BrowserStart();

    int run();

private:
    using Exit = std::optional<int>;

    Exit readOptions();
    Exit chooseStore();
    void createApplication();
    Exit refuseConfiguredStore();
    Exit refuseSecondCopy();
    void applyStyle();
    Exit repairDataDir();
    void writeStartLog();
    Exit attachSimulatedMonitors();
    int showMainWindow();
    void restartIfAsked();

    int &m_argc;
    char **m_argv;
    AppOptions m_options;
    QString m_configuredStoreProblem;
    DataDirMove::Recovery m_recovery;
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    std::unique_ptr<SingleInstanceGuard> m_guard;
    std::unique_ptr<MainWindow> m_window;
};
