#include "reports/paint/ReportImage.h"

#include "reports/paint/BasePaintHelper.h"

#include <QImageWriter>
#include <QPainter>

QImage ReportImage::render(BasePaintHelper &helper)
{
    helper.setScale(Scale);
    QImage image(PageWidth, int(helper.pageCount() * PageStep), QImage::Format_RGB32);
    if (image.isNull())
        return image;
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

bool ReportImage::saveJpg(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "jpg");
    writer.setQuality(100);
    return writer.write(image);
}
