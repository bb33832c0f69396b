#pragma once

#include <QDir>
#include <QObject>
#include <QString>

// The translated texts a start shows when an interrupted move of the data directory could
// not be repaired (DataDirMove::recover).
class DataDirRepairMessage : public QObject
{
    Q_OBJECT
public:
    QString title() const { return tr("Vexa Browser"); }
    QString busy(const QString &source) const
    {
        return tr("The data directory %1 is being moved by another program. Start Vexa Browser "
                  "again when the move has finished.")
            .arg(QDir::toNativeSeparators(source));
    }
    QString failed(const QString &source, const QString &destination, const QString &error) const
    {
        return tr("A move of the data directory from %1 to %2 was interrupted and could not be "
                  "completed now: %3\nSome records may be missing until it is; the log has the "
                  "details.")
            .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(destination), error);
    }
};
