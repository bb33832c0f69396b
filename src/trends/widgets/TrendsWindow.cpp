/*
 * Shows the trends of one device serial number, optionally of one person: it loads that person's
 * readings into m_source, then for the chosen range builds one TrendChartView for each chart group
 * that has readings, and fills the statistics table. The constructor calls load and then setRange;
 * setRange turns the range into m_from..m_to and calls applyRange, which rebuilds the charts, or
 * defers them to showEvent while the window is hidden, and always rebuilds the table. Choosing
 * another person reloads and goes back to 90 days. Printing, PDF and CSV all work on m_source and
 * the current m_from..m_to, and a double-clicked reading is passed on as recordActivated.
 */
#include "trends/widgets/TrendsWindow.h"

#include "export/TrendCsv.h"
#include "records/RecordTime.h"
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
#include "ui/common/SaveMessage.h"
#include "ui/common/ScreenFit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>

namespace {
// Charts are one stop of the Tab chain each; the ring shows which one has the keyboard,
// in the colour of every other focus ring. The active range is drawn pressed.
const char *const WindowStyle = "TrendChartView { border: 2px solid transparent; }\n"
                                "TrendChartView:focus { border: 2px solid #d07800; }\n";
} // namespace

TrendsWindow::TrendsWindow(const QString &sn, const QString &userid, QWidget *parent, Range range)
    : QWidget(parent, Qt::Window), ui(new Ui::TrendsWindow), m_sn(sn)
{
    ui->setupUi(this);
    // Closing, Esc included, deletes the window, and with it ui in the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QLatin1String(WindowStyle));
    // Small screens (1366x768 with a panel) get the whole window, buttons included.
    ScreenFit::apply(this, QSize(1200, 760), QSize(760, 520));
    // The scroll area only holds the charts; the table is one stop, its cells are browsed
    // with the arrow keys.
    ui->scrollCharts->setFocusPolicy(Qt::NoFocus);
    // Tab leaves the table instead of stepping from cell to cell.
    ui->tableStatistics->setTabKeyNavigation(false);
    // See eventFilter: Tab in a date edit moves to the next widget.
    ui->dateFrom->installEventFilter(this);
    ui->dateTo->installEventFilter(this);
    // The shortcut clicks its button only while the button is enabled, so Ctrl+P, Ctrl+S and
    // Ctrl+E do nothing while showCharts has disabled them for lack of charts.
    const auto press = [this](QKeySequence keys, QAbstractButton *button) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled())
                button->click();
        });
    };
    press(QKeySequence(Qt::CTRL + Qt::Key_P), ui->btnPrint);
    press(QKeySequence(Qt::CTRL + Qt::Key_S), ui->btnPdf);
    press(QKeySequence(Qt::CTRL + Qt::Key_E), ui->btnCsv);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    // One range is on at a time (setRange). No QButtonGroup: Tab passes over the buttons of a
    // group as over one control, and each range is a stop of its own here.
    m_rangeButtons = {{ui->btnRange7, Days7},   {ui->btnRange30, Days30},
                      {ui->btnRange90, Days90}, {ui->btnRange365, Year},
                      {ui->btnRangeAll, All},   {ui->btnRangeCustom, Custom}};
    // Each button calls setRange with its own range; Custom reads the range from the two date
    // edits.
    for (const auto &button : qAsConst(m_rangeButtons)) {
        const Range range = button.second;
        connect(button.first, &QAbstractButton::clicked, this, [this, range] { setRange(range); });
    }
    // Appends the platform's text for Ctrl plus the key in parentheses, for example " (Ctrl+P)".
    const auto keys = [](int key) {
        return QStringLiteral(" (%1)").arg(
            QKeySequence(Qt::CTRL + key).toString(QKeySequence::NativeText));
    };
    ui->btnPrint->setToolTip(tr("Print the trend report") + keys(Qt::Key_P));
    ui->btnPdf->setToolTip(tr("Save the trend report as PDF") + keys(Qt::Key_S));
    ui->btnCsv->setToolTip(tr("Save the statistics table as CSV") + keys(Qt::Key_E));

    DbOperator *store = DbOperator::instance();
    // The model name is derived from the hardware major number of the stored device.
    m_device = DevFilter::modelName(store->queryDevice(sn).hwMajor());
    ui->labelDevice->setText(tr("Device: %1, serial number %2").arg(m_device, sn));

    // Empty user data stands for "no person"; personLabel and onReadingActivated test m_userid for
    // emptiness.
    ui->comboPerson->addItem(tr("No person (records of the monitor)"), QString());
    // A person without a label is listed by user id.
    for (const DeviceUserEntry &person : TrendSource::persons(sn))
        ui->comboPerson->addItem(person.label.trimmed().isEmpty() ? person.userid : person.label,
                                 person.userid);
    // Every entry whole, "Keine Person (Datensätze des Geräts)" too.
    ui->comboPerson->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A user id that is not in the list falls back to the first entry, no person.
    int index = ui->comboPerson->findData(userid);
    ui->comboPerson->setCurrentIndex(index < 0 ? 0 : index);
    // Connected only after the initial index is set, so the startup selection triggers no load;
    // the constructor loads once below.
    connect(ui->comboPerson, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int i) {
                load(ui->comboPerson->itemData(i).toString());
                setRange(Days90);
            });

    ui->tableStatistics->verticalHeader()->hide();
    ui->tableStatistics->horizontalHeader()->setStretchLastSection(false);
    // load has to come before setRange, which takes the newest and oldest readings from m_source.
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
        // On failure a message is shown, but m_userid and the title are still updated and later
        // ranges use whatever m_source holds.
        MyMessageBox::information(this, tr("Message"), m_source.error());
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
    for (const auto &button : qAsConst(m_rangeButtons))
        button.first->setChecked(button.second == range);
    // Ranges end on the day of the newest stored reading rather than today, so an old download
    // still fills the chosen range; with no readings at all, today's date is used.
    QDate last = m_source.newest().date();
    if (!last.isValid())
        last = QDate::currentDate();
    QDate first;
    switch (range) {
    case Days7:
        // Both ends count: last - 6 to last gives seven days.
        first = last.addDays(-6);
        break;
    case Days30:
        first = last.addDays(-29);
        break;
    case Days90:
        first = last.addDays(-89);
        break;
    case Year:
        // One year back plus one day gives 365 or 366 days, both ends included.
        first = last.addYears(-1).addDays(1);
        break;
    case All:
        first = m_source.oldest().isValid() ? m_source.oldest().date() : last;
        break;
    case Custom:
        first = ui->dateFrom->date();
        // A To date earlier than From is raised to From, so the range is never inverted; the date
        // edits themselves keep what the user entered.
        last = std::max(ui->dateTo->date(), first);
        break;
    }
    // The range spans from the start of its first day to the end of its last, as RecordTime
    // defines them.
    m_from = RecordTime::startOfDay(first);
    m_to = RecordTime::endOfDay(last);
    // Fixed ranges show their dates in the edits; the blockers keep these setDate calls from
    // emitting dateChanged.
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
    // While the window is hidden the old charts are deleted and the build waits for showEvent; the
    // table is updated either way.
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
    // The flag is cleared before the build, so the next showEvent builds nothing unless the range
    // changes again while hidden.
    if (m_chartsPending) {
        m_chartsPending = false;
        showCharts();
    }
}

bool TrendsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == ui->dateFrom || watched == ui->dateTo)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tab and Backtab are consumed here and moved to the next or previous widget; Shift+Tab
        // counts as backwards.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            focusNextPrevChild(key->key() == Qt::Key_Tab &&
                               !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString TrendsWindow::chartName(const QVector<TrendQuantity::Id> &group)
{
    // Any group containing Systolic is the blood pressure chart, whatever else it holds.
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
    // The name is looked up with the first id's numeric value as index; an empty group gives an
    // empty name. These names are the keys of m_charts, and chart() depends on them.
    return group.isEmpty() ? QString() : QString::fromLatin1(names[group.first()]);
}

void TrendsWindow::showCharts()
{
    qDeleteAll(m_charts);
    m_charts.clear();
    QLayout *layout = ui->chartsWidget->layout();
    // A group gets a chart only if at least one of its quantities has readings in the range; each
    // curve carries its 7-day rolling mean over the same range.
    for (const QVector<TrendQuantity::Id> &group : TrendQuantity::chartGroups()) {
        QVector<TrendChartView::Curve> curves;
        for (const TrendQuantity::Id id : group) {
            const QVector<TrendReading> readings = m_source.series(id).between(m_from, m_to);
            if (!readings.isEmpty())
                curves.append({id, readings, m_source.series(id).rollingMean(m_from, m_to, 7)});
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
    // The message tells apart an empty range from no stored readings at all, and no person from a
    // named one.
    if (m_charts.isEmpty()) {
        // Nothing in the range, or nothing at all: then the range is not the reason.
        if (m_source.oldest().isValid())
            ui->labelEmpty->setText(tr("No readings in this range."));
        else if (m_userid.isEmpty())
            ui->labelEmpty->setText(tr("No readings of this monitor are stored yet: download "
                                       "its records first, or choose a person."));
        else
            ui->labelEmpty->setText(tr("No readings of %1 are stored yet: download the "
                                       "monitor's records first, or choose another person.")
                                        .arg(personLabel()));
    }
    ui->labelEmpty->setVisible(m_charts.isEmpty());
    // Rebuilt after the charts, so the new views join the Tab chain.
    setTabChain();
    // With no charts the three outputs are disabled, and their shortcuts do nothing with them.
    ui->btnPrint->setEnabled(!m_charts.isEmpty());
    ui->btnPdf->setEnabled(!m_charts.isEmpty());
    ui->btnCsv->setEnabled(!m_charts.isEmpty());
}

void TrendsWindow::setTabChain()
{
    QList<QWidget *> chain{ui->comboPerson, ui->btnRange7,   ui->btnRange30,
                           ui->btnRange90,  ui->btnRange365, ui->btnRangeAll,
                           ui->dateFrom,    ui->dateTo,      ui->btnRangeCustom};
    // The charts in the order they are shown, top to bottom.
    QLayout *layout = ui->chartsWidget->layout();
    for (int i = 0; i < layout->count(); ++i) {
        // Layout order is used because m_charts is keyed by name, and its order is not the order
        // on screen.
        if (auto *view = qobject_cast<TrendChartView *>(layout->itemAt(i)->widget()))
            chain.append(view);
    }
    chain << ui->tableStatistics << ui->btnPrint << ui->btnPdf << ui->btnCsv;
    // Setting each adjacent pair in turn gives one chain from the person combo to the CSV button.
    for (int i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain.at(i), chain.at(i + 1));
}

void TrendsWindow::showTable()
{
    const TrendTable table(m_source, m_from, m_to);
    const QStringList header = TrendReportContent::tableHeader();
    QTableWidget *t = ui->tableStatistics;
    // clear() also removes the header items, so the labels are set again below.
    t->clear();
    t->setColumnCount(header.size());
    t->setHorizontalHeaderLabels(header);
    t->setRowCount(table.rows().size());
    for (int row = 0; row < table.rows().size(); ++row) {
        const QStringList cells =
            TrendReportContent::tableCells(table.rows().at(row), table.celsius());
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            // Columns from index 2 on are right-aligned.
            if (column >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(row, column, item);
        }
    }
    // Column widths are fitted to contents first; column 0 is then set to stretch over the
    // remaining width.
    t->resizeColumnsToContents();
    // The quantity's name takes the room that is left.
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Uses the same TrendTable as the rows, so the line and the table always cover the same range.
    ui->labelPressure->setText(TrendReportContent::pressureLine(table));
}

TrendChartView *TrendsWindow::chart(TrendQuantity::Id id) const
{
    for (const QVector<TrendQuantity::Id> &group : TrendQuantity::chartGroups()) {
        // Returns null when no group contains the id, or when its chart was not built because it
        // had no readings or the build is still pending.
        if (group.contains(id))
            return m_charts.value(chartName(group));
    }
    return nullptr;
}

QList<TrendChartView *> TrendsWindow::charts() const
{
    // In m_charts' key order, not in the order shown.
    return m_charts.values();
}

TrendReportData TrendsWindow::reportData() const
{
    // Built anew on each call from m_source and the current range, dated today.
    return TrendReportContent::build(m_source, m_from, m_to, personLabel(), m_device,
                                     QDate::currentDate());
}

void TrendsWindow::onReadingActivated(const TrendReading &reading)
{
    // Readings of a type that is not bound to a user, or shown without a person, are passed on
    // under NO_USER_ID.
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
    // The report is built before the dialog opens; the printer is prepared only once the dialog is
    // accepted.
    const TrendReportData data = reportData();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return;
    ReportPrinter::prepare(&printer);
    // A result of zero or less is treated as a failure.
    if (TrendReportOutput::paint(&printer, data) <= 0)
        failed(tr("The trend report could not be printed."));
}

void TrendsWindow::on_btnPdf_clicked()
{
    // The timestamp goes into the suggested file name.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Save As"), OutputFileDialog::defaultName(m_sn, stamp, QStringLiteral("pdf")),
        tr("PDF File(*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    QString error;
    if (TrendReportOutput::writePdf(path, reportData(), &error))
        SaveMessage::saved(this, path);
    else
        SaveMessage::failed(this, path, error);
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
    // A fresh TrendTable over the same source and range as the shown table, so the CSV matches it.
    if (TrendCsv::table(TrendTable(m_source, m_from, m_to)).write(path, &error))
        SaveMessage::saved(this, path);
    else
        SaveMessage::failed(this, path, error);
}
