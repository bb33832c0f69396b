/*
 * Builds the About dialog: the logo is shown only if its resource loads, the web address becomes a
 * link opened by the desktop's browser, and the version is shown without its last component.
 */
#include "ui/Aboutme.h"
#include "ui_Aboutme.h"

#include "reports/paint/RenderResources.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPixmap>
#include <QUrl>

Aboutme::Aboutme(QWidget *parent) : QDialog(parent), ui(new Ui::Aboutme)
{
    vexa::initRenderResources();
    ui->setupUi(this);
    // Clears the context-help button hint, so the title bar offers no "?" button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QPixmap logo(QStringLiteral(":/logo"));
    if (!logo.isNull())
        ui->labelLogo->setPixmap(logo.scaledToHeight(64, Qt::SmoothTransformation));
    const QString address = QString::fromLatin1(WebAddress);
    ui->labelURL->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address));
    QString version = QCoreApplication::applicationVersion();
    // With no application version set, the compile-time VEXA_VERSION is shown instead.
    if (version.isEmpty())
        version = QStringLiteral(VEXA_VERSION);
    ui->labelVersion->setText(tr("Vexa Browser v") + shortVersion(version));
    connect(ui->labelURL, &QLabel::linkActivated, this, &Aboutme::openUrl);
}

Aboutme::~Aboutme()
{
    delete ui;
}

QString Aboutme::shortVersion(const QString &version)
{
    // A version without any dot is returned unchanged, e.g. "10" stays "10"; "1.2" becomes "1".
    const int dot = version.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? version : version.left(dot);
}

void Aboutme::openUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}
