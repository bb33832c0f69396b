/*
 * Maps the record held in a CheckEntry's variant to its check-type code and to its time text,
 * through two visitors handed to std::visit.
 */
#include "store/CheckEntry.h"

namespace {

// std::visit needs an overload for every alternative of CheckEntry::Record, so a new record type
// added to the variant must also get a line here.
struct TypeOf
{
    int operator()(std::monostate) const { return CheckType::None; }
    int operator()(const EcgRecord &) const { return CheckType::Ecg; }
    int operator()(const OxiRecord &) const { return CheckType::Oxi; }
    int operator()(const TempRecord &) const { return CheckType::Temperature; }
    int operator()(const PedoRecord &) const { return CheckType::Pedo; }
    int operator()(const DailyRecord &) const { return CheckType::Daily; }
    int operator()(const DailyTactisRecord &) const { return CheckType::DailyTactis; }
    int operator()(const SpotRecord &) const { return CheckType::Spot; }
    int operator()(const SlmRecord &) const { return CheckType::Slm; }
    int operator()(const NibpRecord &) const { return CheckType::Nibp; }
    int operator()(const HolterEntry &) const { return CheckType::Holter; }
};

struct TimeOf
{
    QString operator()(std::monostate) const { return QString(); }
    QString operator()(const HolterEntry &entry) const { return entry.checktime; }
    // Every record type except HolterEntry carries a recordTime. For monostate and HolterEntry the
    // exact non-template overloads above win over this template.
    template <class T> QString operator()(const T &record) const
    {
        return record.recordTime.toText();
    }
};

} // namespace

int CheckEntry::checkType() const
{
    return std::visit(TypeOf(), m_record);
}

QString CheckEntry::checktime() const
{
    return std::visit(TimeOf(), m_record);
}
