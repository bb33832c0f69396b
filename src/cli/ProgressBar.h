#pragma once

#include <QObject>
#include <QString>

// The progress of one monitor's download on stderr. On a terminal: a one-line bar (files
// fetched of files expected, and the bytes of the file being fetched) redrawn in place when
// its text changes. Elsewhere (a pipe, a log file): one line when the download starts and
// one when it ends, so that no carriage returns fill the file.
class ProgressBar : public QObject
{
    Q_OBJECT

public:
    enum Mode
    {
        Redrawn, // a terminal
        Lines    // anything else
    };

    // mode: by default Redrawn when stderr is a terminal.
    explicit ProgressBar(const QString &label, QObject *parent = nullptr);
    ProgressBar(const QString &label, Mode mode, QObject *parent = nullptr);

    // Ends the progress with the given word ("done", "failed").
    void finish(const QString &word);

public slots:
    void setFiles(int done, int total);
    void setBytes(int done, int total);

private:
    void draw();
    static void put(const QString &text);

    QString m_label;
    Mode m_mode;
    int m_files = 0;
    int m_totalFiles = 0;
    int m_bytes = 0;
    int m_totalBytes = 0;
    QString m_lastLine;
};
