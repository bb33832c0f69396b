#pragma once

#include <QObject>

class HolterReport;

// Process-wide holder of the shared Holter recording: the summary loads into it and the
// detail views and the report read it. Created on first use under a once-guard, kept until
// process exit. GUI thread.
class mySingleton : public QObject
{
    Q_OBJECT
public:
    static mySingleton *instance();

    HolterReport *holterReport() const { return m_report; }

private:
    mySingleton();

    HolterReport *m_report;
};
