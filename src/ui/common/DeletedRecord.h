#pragma once

#include <QCoreApplication>
#include <QString>

class CheckUser;

// A record open at this workstation may have been deleted at another one sharing the
// database server. Actions that need the record's rows or files ask here first, so that the
// user is told so in words instead of the action failing silently or writing rows of a
// record that is gone. With the store on this computer only this program deletes records,
// so nothing is asked of the store.
class DeletedRecord
{
    Q_DECLARE_TR_FUNCTIONS(DeletedRecord)

public:
    // True when the server's store answers that the record (sn, checktime) is no longer
    // there. A store that cannot be asked says nothing here (false): its own failure is
    // reported where it happens.
    static bool isGone(const QString &sn, const QString &checktime);
    // "This record was deleted on another workstation."
    static QString text();
    // Saves the person shown on the record's reports, in one transaction with the check that
    // the record is still there. False with *why (the text above, or empty for a failure of
    // the store) when nothing was saved.
    static bool saveReportUser(const QString &sn, const QString &checktime, const CheckUser &user,
                               QString *why);
};
