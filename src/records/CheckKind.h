#pragma once

#include <QString>
#include <QVector>

// The one description of each kind of check a monitor keeps: its code, display name, list
// file, store table, whom its records belong to and which detail file a record carries.
// Every reader (download, sync, store, tree, list, exports, trends, reports) asks this table;
// adding a kind is adding a row here (and its record layout, its list item and its texts).
struct CheckKind
{
    // Whose records a kind's are.
    enum class Owner
    {
        Device,      // the monitor's own records
        Person,      // a person of usr.dat (list file n + base name)
        ExtPerson,   // a spot-check person of xusr.dat (list file n + base name)
        PersonIndex, // a person named by an index inside the record file
    };
    // The per-record file named after the record's time.
    enum class Detail
    {
        None,
        EcgWave,        // 21-byte measurement header and 16-bit samples
        HeartCheckWave, // 44-byte header and 16-bit samples
        Oximetry,       // sleep oximetry, 2-byte samples
        Holter,         // the Holter recording
    };

    int code;
    const char *name;     // display name, translated in the context "CheckHelper"
    const char *icon;     // tree icon resource
    const char *baseFile; // base list-file name of the download and sync code
    const char *listFile; // list file on the monitor when not the base name ("1dlc.dat")
    const char *table;    // store table
    Owner owner;
    Detail detail;

    bool isPersonBound() const { return owner != Owner::Device; }
    // The record carries an ECG wave of a few seconds (ECG Recorder, Daily Check, Spot Check,
    // HeartCheck); the Holter recording is not one of them.
    bool hasEcgWave() const
    {
        return detail == Detail::EcgWave || detail == Detail::HeartCheckWave;
    }

    // Every kind, in ascending code order.
    static const QVector<CheckKind> &all();
    // The kind of a code; nullptr for an unknown code.
    static const CheckKind *find(int code);
    // The codes of every kind as one bit mask.
    static int allCodes();
};
