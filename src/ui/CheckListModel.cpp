#include "ui/CheckListModel.h"

#include "reports/paint/CheckHelper.h"
#include "store/DbOperator.h"

#include <variant>

CheckListModel::CheckListModel(QObject *parent) : QAbstractListModel(parent) {}

int CheckListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_card ? 1 : m_entries.size();
}

QVariant CheckListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == IsCardRole)
        return m_card;
    if (m_card)
        return QVariant();
    const CheckEntry &e = m_entries.at(index.row());
    switch (role) {
    case Qt::AccessibleTextRole: {
        const QDateTime time =
            QDateTime::fromString(e.checktime(), QStringLiteral("yyyyMMddHHmmss"));
        return CheckHelper::checkTypeName(m_checkType) + QLatin1Char(' ') +
               CheckHelper::dateTimeText(time, true);
    }
    case CheckTypeRole:
        return m_checkType;
    case CheckTimeRole:
        return e.checktime();
    case FlowIdRole:
        return DbOperator::flowid(e.checktime(), m_sn);
    case UserIdRole:
        return e.userid();
    default:
        return QVariant();
    }
}

Qt::ItemFlags CheckListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cards cannot be selected: selection means records.
    return m_card ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QHash<int, QByteArray> CheckListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(CheckTypeRole, "checkType");
    names.insert(CheckTimeRole, "checktime");
    names.insert(FlowIdRole, "flowid");
    names.insert(UserIdRole, "userid");
    names.insert(IsCardRole, "isCard");
    return names;
}

void CheckListModel::setRecords(const QString &sn, int checkType, QVector<CheckEntry> entries)
{
    beginResetModel();
    m_sn = sn;
    m_checkType = checkType;
    m_entries = std::move(entries);
    m_card = false;
    endResetModel();
}

void CheckListModel::showCard()
{
    beginResetModel();
    m_entries.clear();
    m_entries.squeeze();
    m_card = true;
    endResetModel();
}

void CheckListModel::clear()
{
    beginResetModel();
    m_entries.clear();
    m_entries.squeeze();
    m_card = false;
    endResetModel();
}

const void *CheckListModel::recordPointer(int row) const
{
    if (m_card || row < 0 || row >= m_entries.size())
        return nullptr;
    return std::visit(
        [](const auto &record) -> const void * {
            using T = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else
                return &record;
        },
        m_entries.at(row).record());
}

void CheckListModel::removeRecord(int row)
{
    if (m_card || row < 0 || row >= m_entries.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.remove(row);
    endRemoveRows();
}
