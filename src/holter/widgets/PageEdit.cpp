/*
 * Signals each focus loss, then lets QLineEdit finish it normally.
 */
#include "holter/widgets/PageEdit.h"

void PageEdit::focusOutEvent(QFocusEvent *event)
{
    emit lostFocus();
    QLineEdit::focusOutEvent(event);
}
