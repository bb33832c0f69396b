#include "holter/mySingleton.h"

#include "holter/HolterReport.h"

mySingleton::mySingleton() : m_report(new HolterReport(this)) {}

mySingleton *mySingleton::instance()
{
    // Function-local statics are initialised exactly once, even with concurrent callers.
    static mySingleton holder;
    return &holder;
}
