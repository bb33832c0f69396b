/*
 * Holds the record rows of one filter in a deque and loads them in pages. setQuery() resets the
 * model with the first 64 entries. A zero-interval timer then appends 1000 more per pass until the
 * query reports its end, and that end emits loadingFinished(). showCard() and clear() stop the
 * loading before their own reset, so no page of an old query lands in the changed model. In card
 * mode data() answers only IsCardRole.
 */
#include "ui/CheckListModel.h"

#include "records/RecordTime.h"

#include "records/CheckHelper.h"
#include "store/DbOperator.h"

#include <algorithm>
#include <variant>

CheckListModel::CheckListModel(QObject *parent) : QAbstractListModel(parent)
{
    // An interval of 0 fires once per pass of the event loop, so paging takes turns with painting
    // and input.
    m_loader.setInterval(0);
    connect(&m_loader, &QTimer::timeout, this, [this] { appendPage(StepPage); });
}

int CheckListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Card mode has exactly one row, although m_entries is empty then.
    return m_card ? 1 : int(m_entries.size());
}

QVariant CheckListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == IsCardRole)
        return m_card;
    // A card row has no record data, so every role except IsCardRole is empty.
    if (m_card)
        return QVariant();
    const CheckEntry &e = m_entries.at(size_t(index.row()));
    switch (role) {
    case Qt::AccessibleTextRole: {
        const QDateTime time = RecordTime::fromText(e.checktime()).toDateTime();
        return CheckHelper::checkTypeName(m_checkType) + QLatin1Char(' ') +
               CheckHelper::dateTimeText(time, true);
    }
    case CheckTypeRole:
        return m_checkType;
    case CheckTimeRole:
        return e.checktime();
    case FlowIdRole:
        // The flow id is built on each call from the checktime and the model's serial number; it
        // is not stored in the entry.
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

void CheckListModel::setQuery(const CheckPageQuery &query)
{
    // Stopping first keeps a running timer from appending pages of the old query during the reset.
    stopLoading();
    beginResetModel();
    m_sn = query.sn();
    m_checkType = query.checkType();
    m_entries = std::deque<CheckEntry>();
    m_card = false;
    m_query = query;
    const QVector<CheckEntry> first = m_query.next(FirstPage);
    m_entries.insert(m_entries.end(), first.begin(), first.end());
    endResetModel();
    // A query that fits into the first page finishes here, and the timer is never started.
    if (m_query.atEnd())
        emit loadingFinished();
    else
        m_loader.start();
}

bool CheckListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && isLoading();
}

void CheckListModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        appendPage(StepPage);
}

void CheckListModel::fetchAll()
{
    // Each call reads ten steps (10,000 rows) as one inserted page, and the loop repeats until the
    // query ends.
    while (isLoading())
        appendPage(StepPage * 10);
}

void CheckListModel::appendPage(int limit)
{
    // The timer can still fire after the query ended or the model became a card; it is then
    // stopped and nothing is read.
    if (!isLoading()) {
        m_loader.stop();
        return;
    }
    const QVector<CheckEntry> page = m_query.next(limit);
    if (!page.isEmpty()) {
        const int first = int(m_entries.size());
        // With 64 rows present and a page of 1000, rows 64 to 1063 are announced.
        beginInsertRows(QModelIndex(), first, first + page.size() - 1);
        // Appending keeps the references to the rows already there.
        m_entries.insert(m_entries.end(), page.begin(), page.end());
        endInsertRows();
    }
    if (m_query.atEnd()) {
        m_loader.stop();
        emit loadingFinished();
    }
}

void CheckListModel::stopLoading()
{
    m_loader.stop();
    // The old query is dropped along with the timer, so no later step reads from it.
    m_query = CheckPageQuery();
}

void CheckListModel::showCard()
{
    stopLoading();
    beginResetModel();
    m_entries = std::deque<CheckEntry>();
    m_card = true;
    endResetModel();
}

void CheckListModel::clear()
{
    stopLoading();
    beginResetModel();
    m_entries = std::deque<CheckEntry>();
    m_card = false;
    endResetModel();
}

const void *CheckListModel::recordPointer(int row) const
{
    if (m_card || row < 0 || row >= recordCount())
        return nullptr;
    // The result is the address of the alternative held inside the entry's variant, or null when
    // the entry holds no record (monostate).
    return std::visit(
        [](const auto &record) -> const void * {
            using T = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else
                return &record;
        },
        m_entries.at(size_t(row)).record());
}

void CheckListModel::removeRecords(const QSet<QString> &checktimes)
{
    if (m_card || checktimes.isEmpty())
        return;
    beginResetModel();
    // remove_if keeps the remaining entries in their order and leaves the removed ones at the
    // tail, which erase then cuts off.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&checktimes](const CheckEntry &e) {
                                       return checktimes.contains(e.checktime());
                                   }),
                    m_entries.end());
    endResetModel();
}
