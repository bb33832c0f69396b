/*
 * Drives the program's dialogs without a user. DialogSeam keeps static queues that tests fill with
 * message-box answers, file names, print targets and dialog results; each dialog call through it
 * takes the next queued item and records a request with its title, text, buttons and paths. With
 * nothing queued, calls follow the auto-answer environment variable if it is set, otherwise the
 * real modal dialog runs. cleanup clears the queues and the variable after every test, so no
 * answer carries over. The later cases build MainWindow on the shared ConfigHelper and check that
 * its frame and geometry come from the stored settings and are written back on close.
 */
#include "ProgramStyleScope.h"
#include "base/ConfigHelper.h"
#include "ui/MainWindow.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/MyMessageBox.h"
#include "ui/common/UiResources.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// The dialog seam, the program's message box and the main window frame, offscreen.
class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Called once before the first test, ahead of any test that reads a :/ resource.
    void initTestCase() { vexa::initUiResources(); }
    // Runs after every test, because leftover queued answers or a set variable would otherwise
    // decide the dialogs of the next test.
    void cleanup()
    {
        DialogSeam::clear();
        qunsetenv("VEXA_AUTO_ANSWER");
    }
    void queuedAnswersAreTakenInOrder();
    void fileDialogsTakeQueuedNames();
    void printDialogAcceptedToFile();
    void autoAnswer_data();
    void autoAnswer();
    void messageBoxButtonsAreTranslated();
    void realMessageBoxReturnsPressedButton();
    void messageTextStandsBesideItsIcon();
    void mainWindowFrame();
    void mainWindowRestoresAndStoresGeometry();
    void mainWindowRestoresMaximised();
};

void TestDialogs::queuedAnswersAreTakenInOrder()
{
    // Answers are taken first in, first out. After both calls the queue is empty, and the request
    // log holds both calls in order, with the arguments as passed.
    DialogSeam::queueAnswer(QMessageBox::Yes);
    DialogSeam::queueAnswer(QMessageBox::Cancel);
    QCOMPARE(MyMessageBox::information(nullptr, "T1", "first", QMessageBox::Yes | QMessageBox::No),
             QMessageBox::Yes);
    QCOMPARE(DialogSeam::messageBox(nullptr, QMessageBox::Warning, "T2", "second",
                                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok),
             QMessageBox::Cancel);
    QCOMPARE(DialogSeam::pendingAnswers(), 0);
    const auto asked = DialogSeam::requests();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).kind, DialogSeam::MessageBox);
    QCOMPARE(asked.at(0).title, QString("T1"));
    QCOMPARE(asked.at(0).text, QString("first"));
    QCOMPARE(asked.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(asked.at(1).defaultButton, QMessageBox::Ok);
}

void TestDialogs::fileDialogsTakeQueuedNames()
{
    DialogSeam::queueFileName("/tmp/out/report.pdf");
    // An empty queued name stands for a cancelled dialog, so getOpenFileName returns an empty
    // string. Names go to whichever file dialog asks next, whatever its kind.
    DialogSeam::queueFileName(QString()); // cancelled
    DialogSeam::queueFileName("/tmp/out");
    QCOMPARE(DialogSeam::getSaveFileName(nullptr, "Save As", "/home/a/r.pdf", "PDF File(*.pdf)"),
             QString("/tmp/out/report.pdf"));
    QCOMPARE(DialogSeam::getOpenFileName(nullptr, "Open", "/home/a"), QString());
    QCOMPARE(DialogSeam::getExistingDirectory(nullptr, "Select directory", "/home/a"),
             QString("/tmp/out"));
    const auto asked = DialogSeam::requests();
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked.at(0).kind, DialogSeam::SaveFileName);
    QCOMPARE(asked.at(0).title, QString("Save As"));
    // For a save dialog the suggested path is recorded as dir.
    QCOMPARE(asked.at(0).dir, QString("/home/a/r.pdf"));
    QCOMPARE(asked.at(0).filter, QString("PDF File(*.pdf)"));
    QCOMPARE(asked.at(1).kind, DialogSeam::OpenFileName);
    QCOMPARE(asked.at(2).kind, DialogSeam::ExistingDirectory);
}

void TestDialogs::printDialogAcceptedToFile()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("print.pdf");
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    // A queued print target makes exec return Accepted and sets the printer to PDF output into
    // that file. A queued Rejected result is returned as it stands.
    DialogSeam::queuePrintToFile(pdf);
    QCOMPARE(DialogSeam::exec(&dialog), int(QDialog::Accepted));
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(printer.outputFileName(), pdf);

    DialogSeam::queueDialogResult(QDialog::Rejected);
    QCOMPARE(DialogSeam::exec(&dialog), int(QDialog::Rejected));
}

void TestDialogs::autoAnswer_data()
{
    QTest::addColumn<QByteArray>("env");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("expected");
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    // The named button is used if it is offered, else the default button, else the first offered
    // one (Yes for Yes|No). A name that is no button counts as not offered, which gives the only
    // button, Ok.
    QTest::newRow("named and offered")
        << QByteArray("No") << yesNo << int(QMessageBox::Yes) << int(QMessageBox::No);
    QTest::newRow("not offered: default")
        << QByteArray("Ok") << yesNo << int(QMessageBox::No) << int(QMessageBox::No);
    QTest::newRow("not offered, no default: first")
        << QByteArray("Ok") << yesNo << int(QMessageBox::NoButton) << int(QMessageBox::Yes);
    QTest::newRow("unknown name") << QByteArray("Maybe") << int(QMessageBox::Ok)
                                  << int(QMessageBox::NoButton) << int(QMessageBox::Ok);
}

void TestDialogs::autoAnswer()
{
    QFETCH(QByteArray, env);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, expected);
    // The variable is read at call time, so setting it here takes effect on the next call.
    qputenv("VEXA_AUTO_ANSWER", env);
    QCOMPARE(int(DialogSeam::messageBox(nullptr, QMessageBox::Information, "t", "x",
                                        QMessageBox::StandardButtons(buttons),
                                        QMessageBox::StandardButton(defaultButton))),
             expected);
    // File dialogs are cancelled, executed dialogs rejected; queued answers still win.
    QCOMPARE(DialogSeam::getSaveFileName(nullptr, "Save As", "/tmp"), QString());
    QDialog dialog;
    QCOMPARE(DialogSeam::exec(&dialog), int(QDialog::Rejected));
    DialogSeam::queueAnswer(QMessageBox::Cancel);
    QCOMPARE(DialogSeam::messageBox(nullptr, QMessageBox::Information, "t", "x",
                                    QMessageBox::Ok | QMessageBox::Cancel),
             QMessageBox::Cancel);
}

void TestDialogs::messageBoxButtonsAreTranslated()
{
    QTranslator german;
    QVERIFY(german.load(":/translations/german.qm"));
    // The translator is installed only while the box is built. The German texts checked after its
    // removal show that button texts are fixed at construction.
    QCoreApplication::installTranslator(&german);
    MyMessageBox box(nullptr, QMessageBox::Information, "Titel", "Text",
                     QMessageBox::Yes | QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::No,
                     QMessageBox::No);
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("Ja"));
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("OK"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Abbrechen"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QString("Nein"));
    // The default button passed to the constructor is kept, and the box carries a fixed-size
    // dialog hint.
    QCOMPARE(box.defaultButton(), box.button(QMessageBox::No));
    QCOMPARE(box.icon(), QMessageBox::Information);
    QCOMPARE(box.windowTitle(), QString("Titel"));
    QVERIFY(box.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
}

void TestDialogs::realMessageBoxReturnsPressedButton()
{
    // Nothing queued: the real box runs modally; press its No button from the event loop.
    QString shownText;
    // The zero-delay timer fires only after information() has entered the modal box's event loop,
    // so the box is by then the active modal widget.
    QTimer::singleShot(0, [&shownText] {
        auto *box = qobject_cast<MyMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownText = box->text();
        box->button(QMessageBox::No)->click();
    });
    QCOMPARE(MyMessageBox::information(nullptr, "Message", "create pdf failed",
                                       QMessageBox::Yes | QMessageBox::No),
             QMessageBox::No);
    QCOMPARE(shownText, QString("create pdf failed"));
}

// With the program's style sheet, as the program starts: the text begins right after the
// icon, not where a widened icon label would push it, and a line that cannot wrap (a path)
// is shown whole.
void TestDialogs::messageTextStandsBesideItsIcon()
{
    // Held for the whole test; isLoaded confirms the style sheet was found before the box is
    // measured.
    const ProgramStyleScope style;
    QVERIFY(style.isLoaded());
    // A path about 300 pixels long: longer than any fixed minimum, short enough for the box.
    QLabel probe;
    // A polished label gives the font metrics the box's text will use. Characters are added until
    // the path with .pdf measures at least 300 pixels.
    probe.ensurePolished();
    QString path = QStringLiteral("/tmp/");
    while (probe.fontMetrics().horizontalAdvance(path + QStringLiteral(".pdf")) < 300)
        path += QLatin1Char('x');
    path += QStringLiteral(".pdf");
    MyMessageBox box(nullptr, QMessageBox::Information, QStringLiteral("Message"), path,
                     QMessageBox::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // These are the object names QMessageBox gives its internal icon and text labels.
    auto *icon = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(icon && text);
    // Both edges are mapped into box coordinates, so the measured gap does not depend on nested
    // layouts.
    const int iconRight = icon->mapTo(&box, QPoint(icon->width(), 0)).x();
    const int textLeft = text->mapTo(&box, QPoint(0, 0)).x();
    // The icon's label is as wide as its picture (64 pixels at most) and the text follows it.
    QVERIFY2(icon->width() <= 64, qPrintable(QString::number(icon->width())));
    QVERIFY2(textLeft - iconRight <= 24,
             qPrintable(QStringLiteral("%1 %2").arg(iconRight).arg(textLeft)));
    // The text label must be at least as wide as the unbreakable path, and the box wide enough to
    // hold the label up to its right edge.
    QVERIFY2(text->width() >= text->fontMetrics().horizontalAdvance(path),
             qPrintable(QStringLiteral("%1 < %2")
                            .arg(text->width())
                            .arg(text->fontMetrics().horizontalAdvance(path))));
    QVERIFY(box.width() >= textLeft + text->width());
}

void TestDialogs::mainWindowFrame()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QString("Vexa Browser"));
    // 1024 x 768 where the screen has room for it, never more than the screen has.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Only a screen of at least 1100 by 850 is expected to get the exact 1024 by 768 minimum; a
    // smaller screen just needs a minimum below its own size.
    if (screen.width() >= 1100 && screen.height() >= 850)
        QCOMPARE(window.minimumSize(), QSize(1024, 768));
    else
        QVERIFY(window.minimumWidth() < screen.width() && window.minimumHeight() < screen.height());
    QCOMPARE(window.font().pointSize(), 9);
    const struct
    {
        const char *name;
        const char *text;
        const char *tip;
    } buttons[] = {{"btnConn", "&Download", "Download records from an attached monitor"},
                   {"btnPrint", "&Print", "Select multiple records using CTRL and SHIFT key"},
                   {"btnPDF", "&Save as PDF", "Select multiple records using CTRL and SHIFT key"},
                   {"btnSetting", "Se&tting", "Setting"},
                   {"btnAbout", "&About", "About me"}};
    // Each button is found by object name, then its text, including the & mnemonic marker, and its
    // tooltip are compared.
    for (const auto &b : buttons) {
        auto *button = window.findChild<QPushButton *>(b.name);
        QVERIFY2(button, b.name);
        QCOMPARE(button->text(), QString(b.text));
        QCOMPARE(button->toolTip(), QString(b.tip));
    }
    QVERIFY(window.findChild<QWidget *>("centralWidget"));
    QVERIFY(window.findChild<QLayout *>("horizontalLayout"));
    QVERIFY(window.findChild<QLayout *>("gridLayout"));
    QVERIFY(!window.styleSheet().isEmpty()); // mainwindow.qss is embedded
}

void TestDialogs::mainWindowRestoresAndStoresGeometry()
{
    // Uses the shared store, so each window reads what the lines before it stored, and closing
    // writes back into it. The flag and size are cleared first to start with no stored geometry.
    ConfigHelper *config = ConfigHelper::instance();
    config->setMaxSize(false);
    config->setMainwindowSize(QSize());
    // No stored size: the form's 1300 x 845 where the screen has room for it, else what the
    // screen has (the offscreen test screen is 800 x 600).
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Roomy means the 1300 by 845 default fits. Otherwise the window must be smaller than the
    // screen yet wider than three quarters of it.
    const bool roomy = screen.width() >= 1400 && screen.height() >= 950;
    {
        MainWindow window;
        if (roomy) {
            QCOMPARE(window.size(), QSize(1300, 845));
        } else {
            QVERIFY(window.width() < screen.width() && window.height() < screen.height());
            QVERIFY(window.width() > screen.width() * 3 / 4);
        }
    }
    config->setMainwindowPos(QPoint(40, 30));
    config->setMainwindowSize(QSize(700, 500));
    {
        MainWindow window;
        // A stored size below the window's minimum is raised to it per dimension, which is what
        // expandedTo gives.
        QCOMPARE(window.size(), QSize(700, 500).expandedTo(window.minimumSize()));
    }
    // A stored size larger than the screen comes back within it.
    config->setMainwindowSize(QSize(3000, 2000));
    {
        MainWindow window;
        QVERIFY(window.width() < screen.width() && window.height() < screen.height());
    }
    config->setMainwindowSize(QSize(1100, 800));
    MainWindow window;
    if (roomy)
        QCOMPARE(window.size(), QSize(1100, 800));
    // The stored position is applied whatever the screen; the exact size is checked only on a
    // roomy screen.
    QCOMPARE(window.pos(), QPoint(40, 30));
    window.show();
    window.resize(1200, 810);
    // Closing the shown window stores its current size and that it is not maximised.
    QVERIFY(window.close());
    QCOMPARE(config->mainwindowSize(), QSize(1200, 810));
    QCOMPARE(config->maxSize(), false);
}

void TestDialogs::mainWindowRestoresMaximised()
{
    ConfigHelper *config = ConfigHelper::instance();
    // The maximised state comes from the stored flag once the window is shown, and close keeps it
    // true. The flag is reset at the end because the shared store outlives this test.
    config->setMaxSize(true);
    MainWindow window;
    window.show();
    QVERIFY(window.isMaximized());
    QVERIFY(window.close());
    QCOMPARE(config->maxSize(), true);
    config->setMaxSize(false);
}

// Creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(TestDialogs)
#include "tst_Dialogs.moc"
