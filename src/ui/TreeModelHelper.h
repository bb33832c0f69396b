#pragma once

#include <QIcon>
#include <QString>

class DeviceRecord;
class QStandardItem;
class QStandardItemModel;

// Fills and updates the device tree: devices, the check kinds each supports (with counts),
// and the persons under per-person kinds.
class TreeModelHelper
{
public:
    // Item data roles of the tree nodes.
    enum Role
    {
        KindRole = 257,      // int NodeKind
        CheckTypeRole = 258, // int check-type code; not on device nodes
        UserIdRole = 259,    // QString; person nodes only
        SnRole = 260,        // QString; every node
        OnlineRole = 261,    // bool; device nodes only
    };
    enum NodeKind
    {
        DeviceNode = 1,
        CountedKindNode = 2, // a check kind with its own count
        PersonKindNode = 3,  // a check kind recorded per person
        PersonNode = 4,
    };

    TreeModelHelper();
    ~TreeModelHelper();
    TreeModelHelper(const TreeModelHelper &) = delete;
    TreeModelHelper &operator=(const TreeModelHelper &) = delete;

    void setModel(QStandardItemModel *model) { m_model = model; }
    QStandardItemModel *model() const { return m_model; }

    // Rebuilds the whole tree from the record store. False when a read failed (the store's
    // status() says why); the tree is then left as it was.
    bool load();
    void updateDeviceIcon(QStandardItem *item, bool online);
    // One record less: the count of the kind (or of the person under it) drops by one.
    void onRecordDeleted(const QString &sn, int checkType, const QString &userid);
    // Rebuilds the subtree of a device after a download; a new device goes on top, online.
    // False, and the tree left as it was, when a read failed.
    bool onDownloadFinished(const QString &sn);

    // Sets the node roles; checkType -1 and an empty userid are not set.
    static void setNodeData(QStandardItem *item, const QString &sn, int kind, int checkType = -1,
                            const QString &userid = QString());
    // Top-level node of a device, or null.
    QStandardItem *deviceNode(const QString &sn) const;
    // "namePrefix" of the model code followed by the serial number.
    static QString deviceText(const DeviceRecord &device);

private:
    QStandardItem *createDeviceNode(const DeviceRecord &device, bool online);
    // False when a read failed.
    bool buildChildren(QStandardItem *deviceItem, const DeviceRecord &device);
    static void decrementCount(QStandardItem *item);

    QStandardItemModel *m_model = nullptr;
    QIcon *m_online;
    QIcon *m_offline;
    QIcon *m_user;
};
