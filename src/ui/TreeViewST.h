#pragma once

#include <QModelIndex>
#include <QTreeView>

// The device tree of the main window. Every change of the current index is re-emitted as
// selectItemChanged, so the main window hears about mouse and keyboard navigation alike.
class TreeViewST : public QTreeView
{
    Q_OBJECT
public:
    explicit TreeViewST(QWidget *parent = nullptr);

signals:
    void selectItemChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
};
