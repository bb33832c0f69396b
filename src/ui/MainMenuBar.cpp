/*
 * Builds the File, Record and Help menus of the main window and gives its tree and record list a
 * keyboard route to their context menus. Toolbar entries go through buttonAction, which finds the
 * window's button by object name and clicks it, so the button's own slot does the work. Record
 * entries call the controller directly, and their enabled state is recomputed from the controller
 * each time the Record menu is about to open. The constructor needs the window's widgets already
 * built, because buttons, list and tree are all looked up by object name there.
 */
#include "ui/MainMenuBar.h"

#include "ui/CheckDispController.h"
#include "ui/MyListWidget.h"
#include "ui/ShortcutHelpDlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

// The window is the QObject parent, so this object is deleted with the window; that is why
// MainWindow can create it with a bare new and keep no pointer.
MainMenuBar::MainMenuBar(QMainWindow *window, CheckDispController *controller)
    : QObject(window), m_window(window), m_controller(controller)
{
    setObjectName(QStringLiteral("mainMenuBar"));
    QMenuBar *bar = window->menuBar();

    QMenu *file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    // If no button named "btnConn" exists, the entry still appears and keeps its F5 shortcut, but
    // triggering it does nothing.
    buttonAction(file, tr("&Download from monitor..."), "btnConn", QKeySequence(Qt::Key_F5),
                 "actionDownload");
    file->addSeparator();
    buttonAction(file, tr("&Print..."), "btnPrint", QKeySequence(Qt::CTRL + Qt::Key_P),
                 "actionPrint");
    buttonAction(file, tr("Save as PD&F..."), "btnPDF", QKeySequence(Qt::CTRL + Qt::Key_S),
                 "actionSavePdf");
    buttonAction(file, tr("&Export EDF+..."), "btnEdf", QKeySequence(Qt::CTRL + Qt::Key_E),
                 "actionExportEdf");
    buttonAction(file, tr("Tre&nds..."), "btnTrends", QKeySequence(Qt::CTRL + Qt::Key_T),
                 "actionTrends");
    file->addSeparator();
    buttonAction(file, tr("Se&ttings..."), "btnSetting", QKeySequence(Qt::CTRL + Qt::Key_Comma),
                 "actionSettings");
    file->addSeparator();
    // Quit goes through the window's closeEvent, so the window can still refuse to close, for
    // example while a download runs.
    QAction *quit = file->addAction(tr("&Quit"), window, &QWidget::close);
    quit->setObjectName(QStringLiteral("actionQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Q));

    QMenu *record = bar->addMenu(tr("&Record"));
    record->setObjectName(QStringLiteral("menuRecord"));
    // Enter and Delete belong to the list (they act on its selection); the menu only names
    // them, after the tab, so that a key pressed in another widget does nothing unexpected.
    m_review =
        record->addAction(tr("&Review") + QLatin1Char('\t') +
                              QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText),
                          controller, &CheckDispController::reviewTarget);
    m_review->setObjectName(QStringLiteral("actionReview"));
    m_voice = record->addAction(tr("Play &voice note"), controller,
                                &CheckDispController::playTargetVoice);
    m_voice->setObjectName(QStringLiteral("actionPlayVoice"));
    m_voice->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_L));
    record->addSeparator();
    m_delete =
        record->addAction(tr("&Delete...") + QLatin1Char('\t') +
                              QKeySequence(QKeySequence::Delete).toString(QKeySequence::NativeText),
                          controller, &CheckDispController::deleteTarget);
    m_delete->setObjectName(QStringLiteral("actionDelete"));
    // The three record actions start enabled and are corrected only when the menu opens. Between
    // openings, their shortcuts follow whatever state was computed last.
    connect(record, &QMenu::aboutToShow, this, &MainMenuBar::updateRecordActions);

    QMenu *help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    QAction *keys = help->addAction(tr("&Keyboard shortcuts"), this, &MainMenuBar::showShortcuts);
    keys->setObjectName(QStringLiteral("actionShortcuts"));
    keys->setShortcut(QKeySequence(Qt::Key_F1));
    // An empty key sequence leaves About without a shortcut.
    buttonAction(help, tr("&About"), "btnAbout", QKeySequence(), "actionAbout");

    // If no MyListWidget named "listWidget" is found, the list gets neither the right-click menu
    // nor Shift+F10.
    if (auto *list = window->findChild<MyListWidget *>(QStringLiteral("listWidget"))) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, &MainMenuBar::showListMenu);
        addContextMenuKey(list);
    }
    // The tree only gets the key here. Its context-menu policy and handler are set by MainWindow.
    if (auto *tree = window->findChild<QAbstractItemView *>(QStringLiteral("treeView")))
        addContextMenuKey(tree);
}

// Returns the new action after adding it to the menu. The button is looked up once, at
// construction, so a button created later under the same name is never reached.
QAction *MainMenuBar::buttonAction(QMenu *menu, const QString &text, const char *button,
                                   const QKeySequence &keys, const char *name)
{
    // A QPointer turns null if the button is deleted, so the lambda then skips the click instead
    // of touching a freed widget.
    QPointer<QAbstractButton> target =
        m_window->findChild<QAbstractButton *>(QLatin1String(button));
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, [target] {
        // A disabled button makes the menu entry and its shortcut do nothing, just as clicking the
        // button would.
        if (target && target->isEnabled())
            target->click();
    });
    return action;
}

// With no target rows, all three actions are disabled. Play also needs a voice note and no
// playback in progress; for example, one selected row with a voice note while playing gives Review
// and Delete enabled and Play disabled.
void MainMenuBar::updateRecordActions()
{
    const bool any = !m_controller->targetRows().isEmpty();
    m_review->setEnabled(any && m_controller->canReviewTarget());
    m_voice->setEnabled(any && m_controller->targetHasVoice() && !m_controller->isPlaying());
    m_delete->setEnabled(any);
}

void MainMenuBar::showListMenu(const QPoint &at)
{
    MyListWidget *list = m_controller->listWidget();
    if (!list)
        return;
    // A right click on a row that is not selected makes it the selection, as in any list.
    const QModelIndex under = list->indexAt(at);
    // A right click on a row that is already selected keeps a multi-row selection as it is, so the
    // menu acts on all of those rows.
    if (under.isValid() && list->selectionModel() && !list->selectionModel()->isSelected(under)) {
        list->setCurrentIndex(under);
    }
    // The returned menu is deleted here right after exec returns. A null menu means nothing is
    // shown.
    QMenu *menu = m_controller->recordContextMenu(m_window);
    if (!menu)
        return;
    menu->exec(list->viewport()->mapToGlobal(at));
    delete menu;
}

void MainMenuBar::showShortcuts()
{
    // Not modal, and deleted when closed, so each F1 press opens a new dialog.
    auto *help = new ShortcutHelpDlg(m_window);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
}

void MainMenuBar::addContextMenuKey(QAbstractItemView *view)
{
    // Parenting the shortcut to the view ties its lifetime to the view.
    auto *key = new QShortcut(QKeySequence(Qt::SHIFT + Qt::Key_F10), view);
    key->setObjectName(QStringLiteral("contextMenuKey"));
    // With this context, the key fires only while focus is in the view or one of its children, so
    // one Shift+F10 serves each view separately.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, view, [view] {
        const QModelIndex current = view->currentIndex();
        const QRect rect = current.isValid() ? view->visualRect(current) : QRect();
        // The point is in viewport coordinates. For a viewport 400 high and a current row spanning
        // y 390–410, the visible part is 390–400, giving y 395. With no current row, or a row
        // scrolled fully out of view, the viewport's centre is used.
        const QPoint at = rect.isValid() && view->viewport()->rect().intersects(rect)
                              ? rect.intersected(view->viewport()->rect()).center()
                              : view->viewport()->rect().center();
        // Emitting the view's own signal runs the same handler as a right click, with the same
        // viewport coordinates.
        emit view->customContextMenuRequested(at);
    });
}
