/*
 * Exports an EdfRecording as an EDF+ file through EDFlib. The data goes into a temporary file in
 * the target's directory, which is renamed over the target only after it reads back complete.
 * write() checks the input, opens the temporary file with EDFlib and hands the handle to
 * writeOpen(). writeOpen() sets the signal and patient headers, streams the samples one data
 * record at a time, then adds the annotations. Errors reach the optional error string through
 * fail() and failWrite(). errno is cleared before each library call, so a nonzero value afterwards
 * can be traced to that call.
 */
#include "export/EdfWriter.h"

#include "base/OutputFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <edflib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// EDF header fields are plain ASCII: accents are dropped to their base letters, anything
// else that is not printable ASCII becomes '_'.
QByteArray ascii(const QString &text)
{
    QByteArray out;
    // NFKD splits an accented letter into its base letter plus a non-spacing mark, and the mark is
    // then skipped. So "é" becomes "e", while a tab or a letter with no decomposition outside
    // ASCII becomes '_'.
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        const ushort u = c.unicode();
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        out.append(u >= 32 && u < 127 ? char(u) : '_');
    }
    return out;
}

// Always returns false, so callers can write "return fail(...)". A null error pointer just drops
// the message.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// "cannot write <path>: <cause>", the cause from errno when the C library left one.
bool failWrite(QString *error, const QString &path, int savedErrno, const QString &otherwise)
{
    // savedErrno must be captured by the caller straight after the failing call, because later
    // library or Qt calls may overwrite errno.
    const QString cause =
        savedErrno != 0 ? QString::fromLocal8Bit(std::strerror(savedErrno)) : otherwise;
    return fail(error, QStringLiteral("cannot write %1: %2").arg(path, cause));
}

// Writes the recording to an open EDFlib handle; the caller closes it.
bool writeOpen(int handle, const EdfRecording &rec, QString *error)
{
    const int signalCount = rec.signalList.size();
    // Every signal gets the same rate, digital range and physical range; only the label differs.
    // The first setter that returns nonzero aborts the export.
    for (int s = 0; s < signalCount; ++s) {
        // EDFlib's "sample frequency" is the number of samples per data record.
        if (edf_set_samplefrequency(handle, s, rec.sampleRate * rec.recordSeconds) ||
            edf_set_digital_maximum(handle, s, EdfWriter::DigitalMax) ||
            edf_set_digital_minimum(handle, s, EdfWriter::DigitalMin) ||
            edf_set_physical_maximum(handle, s, EdfWriter::physicalMax(rec)) ||
            edf_set_physical_minimum(handle, s, EdfWriter::physicalMin(rec)) ||
            edf_set_physical_dimension(handle, s, "uV") ||
            edf_set_label(handle, s, ascii(rec.signalList.at(s).label).constData())) {
            return fail(error, QStringLiteral("the signal header was refused"));
        }
    }
    // One second is EDFlib's default record duration, so it is only set for other lengths. The
    // unit is 10 microseconds, so a 2 s record is passed as 200000.
    if (rec.recordSeconds != 1 && edf_set_datarecord_duration(handle, rec.recordSeconds * 100000))
        return fail(error, QStringLiteral("the data record duration was refused"));
    const QDate date = rec.start.date();
    const QTime time = rec.start.time();
    // date() and time() of an invalid QDateTime are not a real date, so the start is refused
    // before its parts reach EDFlib.
    if (!rec.start.isValid())
        return fail(error, QStringLiteral("the recording has no valid start time"));
    if (edf_set_startdatetime(handle, date.year(), date.month(), date.day(), time.hour(),
                              time.minute(), time.second())) {
        return fail(
            error,
            QStringLiteral("the start time %1 was refused").arg(rec.start.toString(Qt::ISODate)));
    }
    // The results of the optional patient and equipment setters are ignored, so a refused field
    // does not fail the export.
    if (!rec.patientName.isEmpty())
        edf_set_patientname(handle, ascii(rec.patientName).constData());
    if (!rec.patientCode.isEmpty())
        edf_set_patientcode(handle, ascii(rec.patientCode).constData());
    // Male is passed as 1, and any other sex except Unknown as 0.
    if (rec.sex != EdfRecording::Sex::Unknown)
        edf_set_gender(handle, rec.sex == EdfRecording::Sex::Male ? 1 : 0);
    if (rec.birthDate.isValid())
        edf_set_birthdate(handle, rec.birthDate.year(), rec.birthDate.month(), rec.birthDate.day());
    if (!rec.equipment.isEmpty())
        edf_set_equipment(handle, ascii(rec.equipment).constData());

    size_t longest = 0;
    for (const EdfRecording::Signal &signal : rec.signalList)
        longest = std::max(longest, signal.size());
    const size_t perRecord = size_t(rec.sampleRate) * size_t(rec.recordSeconds);
    // Rounds up, so a partial last record still counts. Example: a longest signal of 1001 samples
    // at 250 samples per record gives (1001 + 249) / 250 = 5 records.
    const size_t records = (longest + perRecord - 1) / perRecord;
    // A sample beyond ±invalidLimit marks an invalid reading and is written as DigitalMin. With
    // invalidLimit 30000, both 30001 and -30001 become -32768, while 30000 passes unchanged.
    const auto digital = [&rec](qint16 v) {
        return v > rec.invalidLimit || v < -rec.invalidLimit ? short(EdfWriter::DigitalMin)
                                                             : short(v);
    };
    // Each data record holds perRecord samples of signal 0, then perRecord samples of signal 1,
    // and so on. This is the layout edf_blockwrite_digital_short_samples expects. The buffer is
    // reused for every record.
    std::vector<short> block(size_t(signalCount) * perRecord);
    for (size_t r = 0; r < records; ++r) {
        const size_t first = r * perRecord;
        for (int s = 0; s < signalCount; ++s) {
            const EdfRecording::Signal &signal = rec.signalList.at(s);
            short *out = block.data() + size_t(s) * perRecord;
            // A signal shorter than the longest contributes nothing once first passes its end, and
            // its slots are padded with DigitalMin. With 1001 samples at 250 per record, record 4
            // gets 1 real sample and 249 padding.
            const size_t present =
                first < signal.size() ? std::min(perRecord, signal.size() - first) : 0;
            std::transform(signal.data() + first, signal.data() + first + present, out, digital);
            std::fill(out + present, out + perRecord, short(EdfWriter::DigitalMin));
        }
        if (edf_blockwrite_digital_short_samples(handle, block.data()))
            return fail(error, QStringLiteral("writing the samples failed"));
    }
    for (const EdfRecording::Annotation &a : rec.annotations) {
        // EDFlib takes onset and duration in units of 0.0001 s, so 2.5 s becomes 25000. A negative
        // duration is passed as -1, which means no duration.
        const long long onset = std::llround(a.onsetSeconds * 10000.0);
        const long long duration =
            a.durationSeconds < 0 ? -1 : std::llround(a.durationSeconds * 10000.0);
        if (edfwrite_annotation_utf8(handle, onset, duration, a.text.toUtf8().constData()))
            return fail(error, QStringLiteral("writing the annotations failed"));
    }
    return true;
}

} // namespace

// A digital value times 1000 / unitsPerMv gives microvolts. For example, with unitsPerMv 1000 the
// range is -32768 ... 32767 uV, one uV per step.
double EdfWriter::physicalMin(const EdfRecording &recording)
{
    return DigitalMin * 1000.0 / recording.unitsPerMv;
}

double EdfWriter::physicalMax(const EdfRecording &recording)
{
    return DigitalMax * 1000.0 / recording.unitsPerMv;
}

bool EdfWriter::write(const QString &path, const EdfRecording &recording, QString *error)
{
    // A zero sample rate or record length would divide by zero in the record counts, so both are
    // refused along with an empty signal list.
    if (recording.signalList.isEmpty() || recording.sampleRate <= 0 || recording.recordSeconds <= 0)
        return fail(error, QStringLiteral("nothing to write"));
    size_t longest = 0;
    for (const EdfRecording::Signal &signal : recording.signalList)
        longest = std::max(longest, signal.size());
    // Signals that exist but are all empty would give a file with zero data records.
    if (longest == 0)
        return fail(
            error, QStringLiteral("%1 not written: the recording holds no wave samples").arg(path));
    const QFileInfo target(path);
    // A directory or other non-file at the path could not be replaced by the final rename.
    if (target.exists() && !target.isFile())
        return fail(error, QStringLiteral("%1 is not a regular file").arg(path));
    // The temporary file sits in the target's own directory, hidden by a leading dot, so the final
    // rename stays on one file system. QTemporaryFile replaces XXXXXX with a unique suffix.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return fail(error, QStringLiteral("cannot create a file in %1: %2")
                               .arg(target.absolutePath(), temporary.errorString()));
    const QString temporaryPath = temporary.fileName();
    // Closing frees Qt's handle so that EDFlib can open the path itself. The QTemporaryFile object
    // still owns the file and deletes it when it leaves scope, which cleans up after every early
    // return below.
    temporary.close();
    const QByteArray nativePath = QFile::encodeName(temporaryPath);

    errno = 0;
    const int handle = edfopen_file_writeonly(nativePath.constData(), EDFLIB_FILETYPE_EDFPLUS,
                                              recording.signalList.size());
    if (handle < 0)
        return failWrite(error, path, errno,
                         QStringLiteral("the EDF library refused it (code %1)").arg(handle));
    errno = 0;
    const bool written = writeOpen(handle, recording, error);
    // errno is read right after writeOpen() and before closing. If writeOpen() left one, it takes
    // priority over the close's own errno in closeErrno.
    const int writeErrno = errno;
    const bool closed = edfclose_file(handle) == 0;
    const int closeErrno = writeErrno != 0 ? writeErrno : errno;
    if (!written) {
        // writeOpen() has already set the message, so only the system cause is appended to it.
        if (writeErrno != 0 && error)
            *error += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(writeErrno));
        return false;
    }
    if (!closed)
        return failWrite(error, path, closeErrno, QStringLiteral("closing the file failed"));

    // Read the header back: a disk that filled up leaves a short file behind.
    edf_hdr_struct header;
    // Recomputes the record count writeOpen() used, in 64-bit arithmetic. For example, 1001
    // samples at 250 per record expect 5 records.
    const long long perRecord = qint64(recording.sampleRate) * recording.recordSeconds;
    const long long expected = (qint64(longest) + perRecord - 1) / perRecord;
    // Annotations are skipped because only the header's record count is compared.
    if (edfopen_file_readonly(nativePath.constData(), &header, EDFLIB_DO_NOT_READ_ANNOTATIONS))
        return failWrite(error, path, closeErrno,
                         QStringLiteral("the written file does not read back (the disk may be "
                                        "full)"));
    const bool complete = header.datarecords_in_file == expected;
    edfclose_file(header.handle);
    if (!complete)
        return failWrite(error, path, closeErrno,
                         QStringLiteral("the written file came out short (the disk may be "
                                        "full)"));
    // The temporary file was created private; the export gets the mode the user's umask
    // gives a new file (or the mode of the file it replaces).
    QFile::setPermissions(temporaryPath, target.exists() ? target.permissions()
                                                         : OutputFile::newFilePermissions());
    // Until this rename, any earlier file with the target name is untouched. After a successful
    // rename, nothing is left at the temporary path for QTemporaryFile to delete.
    if (std::rename(nativePath.constData(), QFile::encodeName(path).constData()) != 0)
        return failWrite(error, path, errno, QStringLiteral("the rename failed"));
    return true;
}
