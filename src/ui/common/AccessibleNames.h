#pragma once

#include <QObject>

class QWidget;

// Gives screen readers a name for controls that show none of their own:
// - a button without words (an icon, "+") is named after its tooltip;
// - an input field (line, text, spin, combo, date) without a label pointing at it (buddy) is
//   named after the label to its left in its layout (or above it in a vertical one), so that
//   fields in one group box are not all called after the group.
// A name set by the code is kept.
//
// install() does this for every window of the program when it is shown (an event filter on
// the application); apply() does it now for one widget tree.
class AccessibleNames : public QObject
{
    Q_OBJECT
public:
    static void install();
    static void apply(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
