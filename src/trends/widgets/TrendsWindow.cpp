#include "trends/widgets/TrendsWindow.h"
#include "export/TrendCsv.h"
#include "ui_TrendsWindow.h"

#include "base/ConfigHelper.h"
#include "records/CheckType.h"
#include "records/CheckUser.h"
#include "records/DevFilter.h"
#include "reports/paint/TrendReportContent.h"
#include "reports/paint/TrendReportOutput.h"
#include "store/DbOperator.h"
#include "trends/TrendTable.h"
#include "trends/widgets/TrendChartView.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/MyMessageBox.h"
#include "ui/common/OutputFileDialog.h"
#include "ui/common/ReportPrinter.h"

#include <QButtonGroup>
#include <QDir>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>

TrendsWindow::TrendsWindow(const QString &sn, const QString &userid, QWidget *parent, Range range)
    : QWidget(parent, Qt::Window), ui(new Ui::TrendsWindow), m_rangeButtons(new QButtonGroup(this)),
      m_sn(sn)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    m_rangeButtons->setExclusive(true);
    m_rangeButtons->addButton(ui->btnRange7, Days7);
    m_rangeButtons->addButton(ui->btnRange30, Days30);
    m_rangeButtons->addButton(ui->btnRange90, Days90);
    m_rangeButtons->addButton(ui->btnRange365, Year);
    m_rangeButtons->addButton(ui->btnRangeAll, All);
    m_rangeButtons->addButton(ui->btnRangeCustom, Custom);
    connect(m_rangeButtons, &QButtonGroup::idClicked, this,
            [this](int id) { setRange(Range(id)); });
    ui->btnPrint->setToolTip(tr("Print the trend report"));
    ui->btnPdf->setToolTip(tr("Save the trend report as PDF"));
    ui->btnCsv->setToolTip(tr("Save the statistics table as CSV"));

    DbOperator *store = DbOperator::instance();
    m_device = DevFilter::modelName(store->queryDevice(sn).hwMajor());
    ui->labelDevice->setText(tr("Device: %1, serial number %2").arg(m_device, sn));

    ui->comboPerson->addItem(tr("No person (records of the monitor)"), QString());
    for (const DeviceUserEntry &person : TrendSource::persons(sn))
        ui->comboPerson->addItem(person.label.trimmed().isEmpty() ? person.userid : person.label,
                                 person.userid);
    int index = ui->comboPerson->findData(userid);
    ui->comboPerson->setCurrentIndex(index < 0 ? 0 : index);
    connect(ui->comboPerson, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int i) {
                load(ui->comboPerson->itemData(i).toString());
                setRange(Days90);
            });

    ui->tableStatistics->verticalHeader()->hide();
    ui->tableStatistics->horizontalHeader()->setStretchLastSection(false);
    load(ui->comboPerson->currentData().toString());
    // Only the range asked for is built: ten years of readings are not thinned twice.
    setRange(range == Custom ? Days90 : range);
}

TrendsWindow::~TrendsWindow()
{
    delete ui;
}

void TrendsWindow::load(const QString &userid)
{
    m_userid = userid;
    if (!m_source.load(m_sn, userid, ConfigHelper::instance()->tempUnit(),
                       ConfigHelper::instance()->dataDir())) {
        MyMessageBox::information(this, tr("Message"), DbOperator::instance()->status().text());
    }
    setWindowTitle(tr("Trends") + QStringLiteral(" \u2013 ") + personLabel());
}

QString TrendsWindow::personLabel() const
{
    return m_userid.isEmpty() ? tr("No person") : ui->comboPerson->currentText();
}

void TrendsWindow::setRange(Range range)
{
    m_range = range;
    if (QAbstractButton *button = m_rangeButtons->button(range))
        button->setChecked(true);
    QDate last = m_source.newest().date();
    if (!last.isValid())
        last = QDate::currentDate();
    QDate first;
    switch (range) {
    case Days7:
        first = last.addDays(-6);
        break;
    case Days30:
        first = last.addDays(-29);
        break;
    case Days90:
        first = last.addDays(-89);
        break;
    case Year:
        first = last.addYears(-1).addDays(1);
        break;
    case All:
        first = m_source.oldest().isValid() ? m_source.oldest().date() : last;
        break;
    case Custom:
        first = ui->dateFrom->date();
        last = std::max(ui->dateTo->date(), first);
        break;
    }
    m_from = QDateTime(first, QTime(0, 0));
    m_to = QDateTime(last, QTime(23, 59, 59, 999));
    if (range != Custom) {
        const QSignalBlocker a(ui->dateFrom);
        const QSignalBlocker b(ui->dateTo);
        ui->dateFrom->setDate(first);
        ui->dateTo->setDate(last);
    }
    applyRange();
}

void TrendsWindow::applyRange()
{
    m_chartsPending = !isVisible();
    if (m_chartsPending) {
        qDeleteAll(m_charts);
        m_charts.clear();
    } else {
        showCharts();
    }
    showTable();
}

void TrendsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_chartsPending) {
        m_chartsPending = false;
        showCharts();
    }
}

QString TrendsWindow::chartName(const QVector<TrendQuantity::Id> &group)
{
    if (group.contains(TrendQuantity::Systolic))
        return QStringLiteral("chartBloodPressure");
    static const char *const names[] = {"",
                                        "",
                                        "chartPulseRate",
                                        "chartHeartRate",
                                        "chartSpo2",
                                        "chartTemperature",
                                        "chartSteps",
                                        "chartNightAverageSpo2",
                                        "chartNightLowestSpo2",
                                        "chartNightBelow90"};
    return group.isEmpty() ? QString() : QString::fromLatin1(names[group.first()]);
}

void TrendsWindow::showCharts()
{
    qDeleteAll(m_charts);
    m_charts.clear();
    QLayout *layout = ui->chartsWidget->layout();
    for (const QVector<TrendQuantity::Id> &group : TrendQuantity::chartGroups()) {
        QVector<TrendChartView::Curve> curves;
        for (const TrendQuantity::Id id : group) {
            const QVector<TrendReading> readings = m_source.series(id).between(m_from, m_to);
            if (!readings.isEmpty())
                curves.append({id, readings});
        }
        if (curves.isEmpty())
            continue;
        auto *view = new TrendChartView(ui->chartsWidget);
        view->setObjectName(chartName(group));
        view->setAccessibleName(TrendQuantity::chartTitle(group));
        view->setCurves(TrendQuantity::chartTitle(group),
                        TrendQuantity::unit(group.first(), m_source.celsius()), curves, m_from,
                        m_to);
        connect(view, &TrendChartView::readingActivated, this, &TrendsWindow::onReadingActivated);
        layout->addWidget(view);
        m_charts.insert(view->objectName(), view);
    }
    ui->labelEmpty->setVisible(m_charts.isEmpty());
    ui->btnPrint->setEnabled(!m_charts.isEmpty());
    ui->btnPdf->setEnabled(!m_charts.isEmpty());
    ui->btnCsv->setEnabled(!m_charts.isEmpty());
}

void TrendsWindow::showTable()
{
    const TrendTable table(m_source, m_from, m_to);
    const QStringList header = TrendReportContent::tableHeader();
    QTableWidget *t = ui->tableStatistics;
    t->clear();
    t->setColumnCount(header.size());
    t->setHorizontalHeaderLabels(header);
    t->setRowCount(table.rows().size());
    for (int row = 0; row < table.rows().size(); ++row) {
        const QStringList cells =
            TrendReportContent::tableCells(table.rows().at(row), table.celsius());
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            if (column >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(row, column, item);
        }
    }
    t->resizeColumnsToContents();
    // The quantity's name takes the room that is left.
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->labelPressure->setText(TrendReportContent::pressureLine(table));
}

TrendChartView *TrendsWindow::chart(TrendQuantity::Id id) const
{
    for (const QVector<TrendQuantity::Id> &group : TrendQuantity::chartGroups()) {
        if (group.contains(id))
            return m_charts.value(chartName(group));
    }
    return nullptr;
}

QList<TrendChartView *> TrendsWindow::charts() const
{
    return m_charts.values();
}

TrendReportData TrendsWindow::reportData() const
{
    return TrendReportContent::build(m_source, m_from, m_to, personLabel(), m_device,
                                     QDate::currentDate());
}

void TrendsWindow::onReadingActivated(const TrendReading &reading)
{
    const QString owner = m_userid.isEmpty() || !CheckType::isUserBound(reading.checkType)
                              ? QString::fromLatin1(NO_USER_ID)
                              : m_userid;
    emit recordActivated(m_sn, reading.checkType, owner, reading.checktime);
}

void TrendsWindow::failed(const QString &text)
{
    MyMessageBox::information(this, tr("Message"), text);
}

void TrendsWindow::on_btnPrint_clicked()
{
    const TrendReportData data = reportData();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return;
    ReportPrinter::prepare(&printer);
    if (TrendReportOutput::paint(&printer, data) <= 0)
        failed(tr("The trend report could not be printed."));
}

void TrendsWindow::on_btnPdf_clicked()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Save As"), OutputFileDialog::defaultName(m_sn, stamp, QStringLiteral("pdf")),
        tr("PDF File(*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    QString error;
    if (!TrendReportOutput::writePdf(path, reportData(), &error))
        failed(tr("create pdf failed") + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}

void TrendsWindow::on_btnCsv_clicked()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Export CSV"), OutputFileDialog::defaultName(m_sn, stamp, QStringLiteral("csv")),
        tr("CSV File(*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    QString error;
    if (!TrendCsv::table(TrendTable(m_source, m_from, m_to)).write(path, &error))
        failed(tr("Create file failed.") + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}
