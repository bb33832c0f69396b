#pragma once

#include <QListView>

class QKeyEvent;

// The record list of the main window. It is a view over the controller's light row model:
// rows are painted and sized by CheckItemDelegate, and only the rows that are on screen get
// a real item widget (see CheckDispController), so the list costs the same for ten or ten
// thousand records.
class MyListWidget : public QListView
{
    Q_OBJECT
public:
    explicit MyListWidget(QWidget *parent = nullptr);

    // Stretch: every row is as large as the list (the device and "No Data" cards).
    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }
    // Sets the dynamic property "showCheck" the style sheet keys on and re-polishes.
    void setCheckStyle(bool show);

    // Selects every record, including those the model has not read yet.
    void selectAll() override;

    // Rows whose rectangles meet the viewport, as [first, last]; first is -1 when none.
    QPair<int, int> visibleRows() const;

signals:
    // Enter, Return and Delete never reach the base view; they are emitted here instead.
    void keyDown(QKeyEvent *event);
    void onResize(const QSize &size);
    // The visible rows may have changed (scroll, resize, layout).
    void visibleRowsChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    bool m_stretch = false;
};
