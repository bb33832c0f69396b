/*
 * Builds and updates the device tree in a QStandardItemModel. Each top-level row is a device, its
 * children are kinds of record, and the children of the person kinds are persons. Every node
 * carries the serial, the node kind and, where they apply, the check type and userid in item
 * roles. load rebuilds the whole tree and onDownloadFinished rebuilds one device. Both build the
 * new nodes aside first and touch the model only when every read has succeeded. Counts live only
 * in the item text as "(n)", and decrementCount edits that text in place after a deletion.
 */
#include "ui/TreeModelHelper.h"

#include "records/CheckHelper.h"
#include "records/DevFilter.h"
#include "store/DbOperator.h"

#include <QStandardItem>
#include <QStandardItemModel>

#include <memory>

namespace {
// Kinds with their own count, then kinds recorded per person, in tree order.
const int countedKinds[] = {256, 1, 2, 4, 64};
// buildChildren walks each list in this order, so a device's kind rows appear in the same order.
const int personKinds[] = {8, 128, 16, 32, 512};
} // namespace

// The three icons are made once and deleted in the destructor; items receive copies through
// QIcon's value type.
TreeModelHelper::TreeModelHelper()
    : m_online(new QIcon(QStringLiteral(":/treeOnline"))),
      m_offline(new QIcon(QStringLiteral(":/treeOffline"))),
      m_user(new QIcon(QStringLiteral(":/user")))
{}

TreeModelHelper::~TreeModelHelper()
{
    delete m_online;
    delete m_offline;
    delete m_user;
}

void TreeModelHelper::setNodeData(QStandardItem *item, const QString &sn, int kind, int checkType,
                                  const QString &userid)
{
    item->setData(sn, SnRole);
    item->setData(kind, KindRole);
    // -1 and an empty userid leave the role unset, and an unset CheckTypeRole reads as 0 through
    // toInt().
    if (checkType != -1)
        item->setData(checkType, CheckTypeRole);
    if (!userid.isEmpty())
        item->setData(userid, UserIdRole);
}

QString TreeModelHelper::deviceText(const DeviceRecord &device)
{
    // The text shown for a device is a name prefix chosen by its hwMajor, followed by its serial.
    return DevFilter::namePrefix(device.hwMajor()) + device.sn();
}

bool TreeModelHelper::load()
{
    if (!m_model)
        return false;
    DbOperator *db = DbOperator::instance();
    // Reset, so that only an error from this load makes it fail.
    db->resetStatus();
    const QVector<DeviceRecord> devices = db->listDevices();
    if (!db->status().isOk())
        return false;
    // Built aside: if any device fails, qDeleteAll frees the new items with their children and the
    // model keeps its old rows.
    QList<QStandardItem *> items;
    for (const DeviceRecord &device : devices) {
        // Every device from a full load starts out marked offline.
        QStandardItem *item = createDeviceNode(device, false);
        items.append(item);
        if (!buildChildren(item, device)) {
            qDeleteAll(items);
            return false;
        }
    }
    // The old rows are removed only after every device has been built.
    m_model->removeRows(0, m_model->rowCount());
    for (QStandardItem *item : qAsConst(items))
        m_model->appendRow(item);
    return true;
}

void TreeModelHelper::updateDeviceIcon(QStandardItem *item, bool online)
{
    if (item)
        item->setIcon(online ? *m_online : *m_offline);
}

QStandardItem *TreeModelHelper::deviceNode(const QString &sn) const
{
    if (!m_model)
        return nullptr;
    // Only top-level rows are searched; the first row with a matching serial is returned.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        if (item && item->data(SnRole).toString() == sn)
            return item;
    }
    return nullptr;
}

void TreeModelHelper::onRecordDeleted(const QString &sn, int checkType, const QString &userid)
{
    QStandardItem *device = deviceNode(sn);
    if (!device)
        return;
    // Every kind row with a matching check type loses one from its count. If one of its person
    // children has the userid, that person's count drops instead of the kind's.
    for (int row = 0; row < device->rowCount(); ++row) {
        QStandardItem *kind = device->child(row);
        if (!kind || kind->data(CheckTypeRole).toInt() != checkType)
            continue;
        QStandardItem *target = kind;
        for (int i = 0; i < kind->rowCount(); ++i) {
            QStandardItem *person = kind->child(i);
            if (person && person->data(UserIdRole).toString() == userid) {
                target = person;
                break;
            }
        }
        decrementCount(target);
    }
}

bool TreeModelHelper::onDownloadFinished(const QString &sn)
{
    if (!m_model)
        return false;
    DbOperator *db = DbOperator::instance();
    db->resetStatus();
    const DeviceRecord device = db->queryDevice(sn);
    // An unknown serial leaves the tree unchanged. The result is true when the lookup simply found
    // nothing and false when the store reported an error.
    if (device.isEmpty())
        return db->status().isOk();
    // Built aside, so that a failed read leaves the tree as it was.
    std::unique_ptr<QStandardItem> fresh(createDeviceNode(device, true));
    if (!buildChildren(fresh.get(), device))
        return false;
    QStandardItem *item = deviceNode(sn);
    if (!item) {
        // A device not yet in the tree is put at the top, marked online.
        m_model->insertRow(0, fresh.release());
        return true;
    }
    // An existing device item is kept and only its children are swapped. takeColumn(0) moves the
    // fresh children over, and unique_ptr then deletes the empty fresh node.
    item->removeRows(0, item->rowCount());
    item->appendRows(fresh->takeColumn(0));
    return true;
}

QStandardItem *TreeModelHelper::createDeviceNode(const DeviceRecord &device, bool online)
{
    auto *item = new QStandardItem(deviceText(device));
    item->setEditable(false);
    // Gives device rows a height of 24 pixels.
    item->setSizeHint(QSize(5, 24));
    setNodeData(item, device.sn(), DeviceNode);
    item->setData(online, OnlineRole);
    updateDeviceIcon(item, online);
    return item;
}

bool TreeModelHelper::buildChildren(QStandardItem *deviceItem, const DeviceRecord &device)
{
    DbOperator *db = DbOperator::instance();
    const QString sn = device.sn();
    const int model = device.hwMajor();
    for (int type : countedKinds) {
        // Kinds that the device's hwMajor does not support get no row.
        if (!DevFilter::isSupport(model, unsigned(type)))
            continue;
        // Produces "Name  (n)"; decrementCount relies on the count being the last parenthesised
        // part.
        const QString text = QStringLiteral("%1  (%2)")
                                 .arg(CheckHelper::checkTypeName(type))
                                 .arg(db->countChecks(sn, type));
        auto *kind = new QStandardItem(QIcon(CheckHelper::checkTypeIcon(type)), text);
        kind->setEditable(false);
        setNodeData(kind, sn, CountedKindNode, type);
        deviceItem->appendRow(kind);
    }
    for (int type : personKinds) {
        if (!DevFilter::isSupport(model, unsigned(type)))
            continue;
        auto *kind = new QStandardItem(QIcon(CheckHelper::checkTypeIcon(type)),
                                       CheckHelper::checkTypeName(type));
        kind->setEditable(false);
        setNodeData(kind, sn, PersonKindNode, type);
        deviceItem->appendRow(kind);
        // The third argument is 1 only for kind 32 and 0 for every other kind.
        const QVector<DeviceUserEntry> users = db->listDeviceUsers(sn, type, type == 32 ? 1 : 0);
        for (const DeviceUserEntry &user : users) {
            auto *person = new QStandardItem(
                *m_user, QStringLiteral("%1  (%2)").arg(user.label).arg(user.count));
            person->setEditable(false);
            setNodeData(person, sn, PersonNode, type, user.userid);
            kind->appendRow(person);
        }
        // Checked after each person kind, so building stops at the first failed person list.
        // Errors from countChecks are caught by the final check.
        if (!db->status().isOk())
            return false;
    }
    return db->status().isOk();
}

void TreeModelHelper::decrementCount(QStandardItem *item)
{
    const QString text = item->text();
    const int open = text.lastIndexOf(QLatin1Char('('));
    const int close = text.lastIndexOf(QLatin1Char(')'));
    // Text with no "(...)" pair, or with ")" before "(", is left unchanged.
    if (open < 0 || close <= open)
        return;
    bool ok = false;
    const int count = text.mid(open + 1, close - open - 1).toInt(&ok);
    if (!ok)
        return;
    // Example: "Label  (12)" becomes "Label  (11)". "(0)" stays "(0)", and any text after the last
    // ")" is dropped.
    item->setText(text.left(open + 1) + QString::number(qMax(0, count - 1)) + QLatin1Char(')'));
}
