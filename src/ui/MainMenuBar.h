#pragma once

#include <QObject>

class CheckDispController;
class QAbstractItemView;
class QAction;
class QMainWindow;
class QMenu;

// The keyboard ways into the main window: the menu bar (every toolbar button and every
// action of a record item, each with its mnemonic and the usual shortcut), the context menu
// of the record list, and Shift+F10 for the context menus of the tree and the list.
//
// The toolbar actions press the window's buttons (found by object name), so a menu entry
// does exactly what its button does. Actions carry object names ("actionPrint", ...).
class MainMenuBar : public QObject
{
    Q_OBJECT
public:
    MainMenuBar(QMainWindow *window, CheckDispController *controller);

    // Shift+F10 on the view (or its children) asks for its context menu at the current item,
    // as the Menu key does.
    static void addContextMenuKey(QAbstractItemView *view);

    // Opens the short help with every key (F1).
    void showShortcuts();

private:
    QAction *buttonAction(QMenu *menu, const QString &text, const char *button,
                          const QKeySequence &keys, const char *name);
    void updateRecordActions();
    void showListMenu(const QPoint &at);

    QMainWindow *m_window;
    CheckDispController *m_controller;
    QAction *m_review = nullptr;
    QAction *m_voice = nullptr;
    QAction *m_delete = nullptr;
};
