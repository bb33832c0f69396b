/*
 * Builds the first-start card: an image, a hint text in a bold font 1.4 times the default size,
 * and a centred Download button. They are stacked between two stretches, so the group sits in the
 * middle of the card. Clicking the button only emits downloadRequested(); opening the Download
 * window is up to whatever is connected.
 */
#include "ui/FirstStartWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FirstStartWidget::FirstStartWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FirstStartWidget"));

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("labelImage"));
    image->setPixmap(QPixmap(QStringLiteral(":/nodata")));
    image->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    auto *hint =
        new QLabel(tr("Connect a monitor with its USB cable, then choose Download."), this);
    hint->setObjectName(QStringLiteral("labelHint"));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont larger = hint->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.4);
    larger.setBold(true);
    hint->setFont(larger);

    auto *button = new QPushButton(tr("Download"), this);
    button->setObjectName(QStringLiteral("btnFirstDownload"));
    button->setToolTip(tr("Download records from an attached monitor"));
    button->setFont(larger);
    connect(button, &QPushButton::clicked, this, &FirstStartWidget::downloadRequested);

    auto *row = new QHBoxLayout;
    // Stretches on both sides keep the button at its own width and centred.
    row->addStretch(1);
    row->addWidget(button);
    row->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(image);
    layout->addWidget(hint);
    layout->addLayout(row);
    layout->addStretch(1);
}
