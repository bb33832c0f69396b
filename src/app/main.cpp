#include "ui/UiResources.h"

#include <QApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vexa::initUiResources();
    return QFile::exists(":/translations/german.qm") && QFile::exists(":/res/qss/qsstest.qss") ? 0 : 1;
}
