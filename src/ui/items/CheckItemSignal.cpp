/*
 * A plain QObject carrying the record item's signals; it adds no behaviour.
 */
#include "ui/items/CheckItemSignal.h"

CheckItemSignal::CheckItemSignal(QObject *parent) : QObject(parent) {}
