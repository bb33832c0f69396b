#pragma once

#include "reports/paint/TrendReportData.h"
#include "trends/TrendQuantity.h"
#include "trends/TrendReading.h"
#include "trends/TrendSource.h"

#include <QDateTime>
#include <QMap>
#include <QWidget>

class QAbstractButton;
class TrendChartView;

namespace Ui {
class TrendsWindow;
}

// How a person's readings changed: one chart per quantity with readings in the range, on a
// shared time axis, the statistics of the range below them, and Print, Save as PDF and
// Export CSV of the trend report and its table.
//
// Whose: a person of a monitor, or (empty user id) the monitor's records of no person; the
// person selector lists the monitor's persons. The range starts at 90 days ending at the
// day of the newest reading.
class TrendsWindow : public QWidget
{
    Q_OBJECT
public:
    enum Range
    {
        Days7,
        Days30,
        Days90,
        Year,
        All,
        Custom
    };

    // Opens on range (not Custom); the default is the 90 days up to the newest reading.
    TrendsWindow(const QString &sn, const QString &userid, QWidget *parent = nullptr,
                 Range range = Days90);
    ~TrendsWindow() override;

    QString sn() const { return m_sn; }
    // The person shown (empty: the monitor's records of no person).
    QString userid() const { return m_userid; }
    Range range() const { return m_range; }
    // The range shown, whole days.
    QDateTime from() const { return m_from; }
    QDateTime to() const { return m_to; }
    const TrendSource &source() const { return m_source; }
    // The chart of a quantity's group; null when the range has no readings of it.
    TrendChartView *chart(TrendQuantity::Id id) const;
    QList<TrendChartView *> charts() const;
    // The trend report of what the window shows.
    TrendReportData reportData() const;

    // Shows another range (Custom: the days of the from and to fields).
    void setRange(Range range);
    // Object name of the chart of a group ("chartBloodPressure", "chartSpo2", ...).
    static QString chartName(const QVector<TrendQuantity::Id> &group);

signals:
    // A reading was double-clicked: the record to select in the main window's list.
    void recordActivated(const QString &sn, int checkType, const QString &userid,
                         const QString &checktime);

public slots:
    void on_btnPrint_clicked();
    void on_btnPdf_clicked();
    void on_btnCsv_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    // Tab leaves a date field at once (its day, month and year are reached with the arrow
    // keys), so that each field is one stop.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load(const QString &userid);
    void applyRange();
    void showCharts();
    void showTable();
    // Tab goes through the controls top to bottom: whose, range, each chart, the table, the
    // buttons.
    void setTabChain();
    void onReadingActivated(const TrendReading &reading);
    QString personLabel() const;
    void failed(const QString &text);

    Ui::TrendsWindow *ui;
    QVector<QPair<QAbstractButton *, Range>> m_rangeButtons;
    QString m_sn;
    QString m_userid;
    QString m_device;
    TrendSource m_source;
    Range m_range = Days90;
    QDateTime m_from;
    QDateTime m_to;
    QMap<QString, TrendChartView *> m_charts;
    // The charts wait for the window to be shown (and laid out): charts thinned for a width
    // the window does not have would be built again on the first resize.
    bool m_chartsPending = false;
};
