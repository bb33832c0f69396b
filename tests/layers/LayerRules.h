#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The folders of src/ and the folders each one may include besides itself. An include of
// "folder/File.h" resolves to the folder that holds File.h; one into a folder that is not
// listed for the including folder points up the layers (or sideways) and is a violation.
class LayerRules
{
public:
    explicit LayerRules(const QMap<QString, QStringList> &allowed);

    // The layering of this project.
    static LayerRules project();

    QStringList folders() const { return m_allowed.keys(); }
    bool allows(const QString &from, const QString &to) const;

    // "file:line: from -> to (include)" for every violating include below srcDir, and
    // "folder: not in the table" for each folder with sources that the table lacks.
    QStringList violations(const QString &srcDir) const;

private:
    QMap<QString, QSet<QString>> m_allowed;
};
