#include "reports/paint/ReportImage.h"

#include "base/OutputFile.h"
#include "reports/paint/BasePaintHelper.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

QImage ReportImage::render(BasePaintHelper &helper)
{
    helper.setScale(Scale);
    QImage image(PageWidth, int(helper.pageCount() * PageStep), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDotsPerMeterX(DotsPerMetre);
    image.setDotsPerMeterY(DotsPerMetre);
    image.fill(QColor(238, 243, 250));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBackgroundMode(Qt::TransparentMode);
    helper.setPainter(&painter);
    for (int i = 0; i < helper.pageCount(); ++i)
        helper.paintPage(QRectF(0, 5 + i * PageStep, PageWidth, PageHeight), i);
    helper.setPainter(nullptr);
    painter.end();
    return image;
}

bool ReportImage::saveJpg(const QImage &image, const QString &path, QString *error)
{
    // Encoded in memory first: the encoder then never meets a failing disk (libjpeg would
    // only print a bogus warning), and the file gets the disk's own error text.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "jpg");
    writer.setQuality(100);
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    OutputFile out(path);
    bool ok = out.open();
    if (ok) {
        out.device()->write(encoded.data());
        ok = out.commit(); // also fails when the write above fell short
    }
    if (!ok && error)
        *error = out.errorString();
    return ok;
}
