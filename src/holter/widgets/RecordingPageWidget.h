#pragma once

#include "holter/paint/HolterPageRows.h"

#include <QWidget>

class HolterReport;

// Draws one page of the whole recording: 30 rows of 30 s, two per minute. The rows are laid
// out (min/max reduced) when first needed after the page or the size changed.
class RecordingPageWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RowsPerPage = 30;

    explicit RecordingPageWidget(QWidget *parent = nullptr);

    void setRecording(const HolterReport *report);
    // page is 1-based.
    void setPage(int page);
    int page() const { return m_page; }
    // The rows of the current page in this widget's coordinates.
    const QVector<HolterPageRows::Row> &rows();

signals:
    // The rows moved (new page or size).
    void rowsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void invalidate();

    const HolterReport *m_report = nullptr;
    int m_page = 1;
    bool m_valid = false;
    QVector<HolterPageRows::Row> m_rows;
};
