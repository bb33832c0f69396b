#include "reports/paint/SlmReportOutput.h"

#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/SlmCsv.h"
#include "reports/paint/SlmReportHelper.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <functional>

namespace {

constexpr float ImageScale = 5.0f;
constexpr int ImageWidth = 1050;
constexpr int ImageHeight = 1485;

// Runs write on a device for path; true only when every byte reached the file.
bool saveWhole(const QString &path, const std::function<bool(QIODevice *)> &write)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        // A device or pipe cannot be replaced by a renamed file.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const bool written = write(&file) && file.flush();
        file.close();
        return written && file.error() == QFileDevice::NoError;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!write(&file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

bool SlmReportOutput::writePdf(const QString &path, const SlmReportData &data)
{
    return saveWhole(path, [&data](QIODevice *device) {
        QPdfWriter pdf(device);
        PagedReportWriter::preparePdf(&pdf);
        SlmReportHelper helper;
        if (!helper.setRecord(data))
            return false;
        PagedReportWriter writer(&pdf, true);
        if (!writer.begin())
            return false;
        writer.append(helper);
        return writer.end();
    });
}

QImage SlmReportOutput::render(const SlmReportData &data)
{
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // 5 pixels per millimetre, so that the image prints at its own size.
    image.setDotsPerMeterX(5000);
    image.setDotsPerMeterY(5000);
    image.fill(QColor(238, 243, 250));
    SlmReportHelper helper;
    helper.setRecord(data);
    helper.setScale(ImageScale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBackgroundMode(Qt::OpaqueMode);
    helper.setPainter(&painter);
    helper.paintPage(QRectF(0, 0, ImageWidth, ImageHeight), 0);
    helper.setPainter(nullptr);
    return image;
}

bool SlmReportOutput::writeJpg(const QString &path, const SlmReportData &data)
{
    const QImage image = render(data);
    if (image.isNull())
        return false;
    return saveWhole(path, [&image](QIODevice *device) {
        QImageWriter writer(device, "jpg");
        writer.setQuality(100);
        return writer.write(image);
    });
}

bool SlmReportOutput::writeCsv(const QString &path, const SlmReportData &data)
{
    const QByteArray bytes = SlmCsv::build(data);
    return saveWhole(path,
                     [&bytes](QIODevice *device) { return device->write(bytes) == bytes.size(); });
}
