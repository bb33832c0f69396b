/*
 * Reads a monitor file whole into the caller's buffer. The size is checked against MaxSize before
 * the buffer is resized, and a failed allocation is caught. The read then loops until every byte
 * is in. Each failure sets one error line, and the buffer is cleared at the start and again after
 * a failed read.
 */
#include "records/MonitorFile.h"

#include <QFile>

#include <new>

bool MonitorFile::read(const QString &path, QByteArray *data, QString *error)
{
    data->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    const qint64 size = file.size();
    if (size > MaxSize) {
        *error = tr("%1 is not a monitor file: it holds %2 bytes, a monitor records at most %3")
                     .arg(path)
                     .arg(size)
                     .arg(MaxSize);
        return false;
    }
    try {
        data->resize(int(size));
    } catch (const std::bad_alloc &) {
        *error = tr("cannot read %1: not enough memory for %2 bytes").arg(path).arg(size);
        return false;
    }
    qint64 done = 0;
    // A read may return fewer bytes than asked, hence the loop; zero means the file ended before
    // its reported size.
    while (done < size) {
        const qint64 got = file.read(data->data() + done, size - done);
        if (got <= 0) {
            *error = got < 0 ? tr("cannot read %1: %2").arg(path, file.errorString())
                             : tr("cannot read %1: it ended after %2 of %3 bytes")
                                   .arg(path)
                                   .arg(done)
                                   .arg(size);
            data->clear();
            return false;
        }
        done += got;
    }
    return true;
}
