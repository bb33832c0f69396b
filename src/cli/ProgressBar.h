#pragma once

#include <QObject>
#include <QString>

// A one-line progress bar on stderr for a download: files fetched of files expected, and the
// bytes of the file being fetched. Redrawn in place only when its text changes.
class ProgressBar : public QObject
{
    Q_OBJECT

public:
    explicit ProgressBar(const QString &label, QObject *parent = nullptr);

    // Ends the line with the given word ("done", "failed").
    void finish(const QString &word);

public slots:
    void setFiles(int done, int total);
    void setBytes(int done, int total);

private:
    void draw();

    QString m_label;
    int m_files = 0;
    int m_totalFiles = 0;
    int m_bytes = 0;
    int m_totalBytes = 0;
    QString m_lastLine;
};
