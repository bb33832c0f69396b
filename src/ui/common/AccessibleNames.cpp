/*
 * Names unnamed controls for screen readers when windows are shown. install puts a single event
 * filter on the application, and on each Show of a window apply walks that window and all its
 * child widgets, skipping any that already have a name. A wordless button takes its tooltip. An
 * input field with no buddy label takes the cleaned text of the label next to it, found by
 * searching the parent's layout tree.
 */
#include "ui/common/AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>

namespace {

// Turns a label into a name: rich text is flattened, every ampersand is dropped, whitespace is
// simplified and trailing colons are cut. For example, "&Serial number:" gives "Serial number".
QString labelText(const QLabel *label)
{
    QString text = label->text();
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

QLabel *labelWidget(QLayoutItem *item)
{
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

// The layout that holds widget directly, searched from the parent's layout down.
QLayout *holdingLayout(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return layout;
    // Searches depth first through nested layouts; items that are not layouts give null and are
    // passed over.
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *found = holdingLayout(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}

// The label a reader sees beside (or above) the field.
QLabel *labelBeside(QWidget *field)
{
    QWidget *parent = field->parentWidget();
    QLayout *layout = parent ? holdingLayout(parent->layout(), field) : nullptr;
    if (!layout)
        return nullptr;
    // A form layout knows its own label. A grid tries the cell to the left, then the cell above.
    // Any other layout takes the item just before the field.
    const int index = layout->indexOf(field);
    if (auto *form = qobject_cast<QFormLayout *>(layout))
        return qobject_cast<QLabel *>(form->labelForField(field));
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        if (column > 0) {
            if (QLabel *left = labelWidget(grid->itemAtPosition(row, column - 1)))
                return left;
        }
        // A non-label cell to the left falls through to the cell above; a field in row 0 then gets
        // no label.
        if (row > 0)
            return labelWidget(grid->itemAtPosition(row - 1, column));
        return nullptr;
    }
    return index > 0 ? labelWidget(layout->itemAt(index - 1)) : nullptr;
}

// Checks every label in the window, so a field that any label names as its buddy is skipped by
// apply.
bool hasBuddyLabel(const QWidget *field)
{
    const QWidget *window = field->window();
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() == field)
            return true;
    }
    return false;
}

bool isField(const QWidget *w)
{
    // The line edits inside spin and combo boxes are named through their owner.
    if (qobject_cast<const QLineEdit *>(w))
        return !qobject_cast<QAbstractSpinBox *>(w->parentWidget()) &&
               !qobject_cast<QComboBox *>(w->parentWidget());
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

} // namespace

// The static QPointer makes any further call do nothing while the filter lives. Before a
// QApplication exists, nothing is installed. The filter is a child of the application.
void AccessibleNames::install()
{
    static QPointer<AccessibleNames> filter;
    if (filter || !qApp)
        return;
    filter = new AccessibleNames(qApp);
    qApp->installEventFilter(filter);
}

bool AccessibleNames::eventFilter(QObject *watched, QEvent *event)
{
    // Only a window's Show starts a pass; its children are covered because apply walks the whole
    // tree. The event is passed on, never consumed.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow())
            apply(widget);
    }
    return QObject::eventFilter(watched, event);
}

void AccessibleNames::apply(QWidget *root)
{
    if (!root)
        return;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // The root itself is named too, ahead of its children.
    widgets.prepend(root);
    for (QWidget *w : qAsConst(widgets)) {
        if (!w->accessibleName().isEmpty())
            continue;
        // Buttons are never named after a label. A button whose text has a letter or digit, or
        // that has no tooltip, is left as it is.
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // No text, or only signs ("+", "-"): the tooltip says what the button does.
            const QString text = button->text();
            const bool wordless = std::none_of(text.cbegin(), text.cend(),
                                               [](QChar c) { return c.isLetterOrNumber(); });
            if (wordless && !button->toolTip().isEmpty()) {
                button->setAccessibleName(button->toolTip());
            }
            continue;
        }
        if (isField(w) && !hasBuddyLabel(w)) {
            if (const QLabel *label = labelBeside(w)) {
                const QString text = labelText(label);
                // A label whose cleaned text is empty sets no name.
                if (!text.isEmpty())
                    w->setAccessibleName(text);
            }
        }
    }
}
