/*
 * The centred "No Data" card, built in code: a picture above a bold label.
 */
#include "ui/NoDataWidget.h"

#include <QLabel>
#include <QVBoxLayout>

NoDataWidget::NoDataWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NoDataWidget"));
    resize(400, 300);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("labelImage"));
    image->setPixmap(QPixmap(QStringLiteral(":/nodata")));
    image->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    auto *text = new QLabel(tr("No Data"), this);
    text->setObjectName(QStringLiteral("labelText"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(17);
    font.setWeight(75);
    text->setFont(font);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    // Equal stretches above and below centre the pair vertically. The image is bottom-aligned and
    // the text top-aligned, so the two meet in the middle.
    layout->addStretch(1);
    layout->addWidget(image);
    layout->addWidget(text);
    layout->addStretch(1);
}
