#pragma once

#include <QObject>

class CheckItemBase;

// The signals of a record item: CheckItemBase is not a QObject, so each item owns one of
// these and its buttons emit through it with the item itself.
class CheckItemSignal : public QObject
{
    Q_OBJECT
public:
    explicit CheckItemSignal(QObject *parent = nullptr);

signals:
    void deleteRecord(CheckItemBase *item);
    void review(CheckItemBase *item);
    void playVoice(CheckItemBase *item);
};
