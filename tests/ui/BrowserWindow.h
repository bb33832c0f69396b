#pragma once

#include "ui/MainWindow.h"
#include "ui/TreeModelHelper.h"
#include "ui/TreeViewST.h"

#include "UserActions.h"

#include <QStandardItemModel>
#include <QtTest>
#include <memory>

// Driving the main window of the record browser: open it at the size the tests lay out
// for, find a tree node by its roles, click a node.
namespace fixture {

inline void openMainWindow(std::unique_ptr<MainWindow> &window)
{
    window = std::make_unique<MainWindow>();
    window->resize(1300, 845);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// The device node of sn (checkType -1) or its check-type / person node.
inline QModelIndex treeNode(MainWindow *window, const QString &sn, int checkType,
                            const QString &userid)
{
    QStandardItemModel *model = window->treeModel();
    const QModelIndexList found = model->match(model->index(0, 0), TreeModelHelper::SnRole, sn, -1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex &index : found) {
        const int kind = index.data(TreeModelHelper::KindRole).toInt();
        if (checkType == -1 && kind == TreeModelHelper::DeviceNode)
            return index;
        if (checkType != -1 && kind != TreeModelHelper::DeviceNode &&
            index.data(TreeModelHelper::CheckTypeRole).toInt() == checkType &&
            index.data(TreeModelHelper::UserIdRole).toString() == userid)
            return index;
    }
    return QModelIndex();
}

// Clicks the node in the tree, opening its collapsed parents first, as a user does.
inline void selectTreeNode(MainWindow *window, const QModelIndex &index)
{
    QVERIFY(index.isValid());
    QVERIFY(act::clickTreeNode(window->findChild<TreeViewST *>(QStringLiteral("treeView")), index));
}

} // namespace fixture
