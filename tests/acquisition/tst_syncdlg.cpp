// The download dialog and the device cards, offscreen, through their object names, with the
// real manager, workers and import behind them.
#include "AcquisitionFixture.h"
#include "UserActions.h"

#include "base/ConfigHelper.h"
#include "device/DeviceManager.h"
#include "device/VexaDevice.h"
#include "device/widgets/DeviceWidget.h"
#include "device/widgets/DownloadDeviceWidget.h"
#include "device/widgets/SyncDlg.h"
#include "import/WorkFolderLock.h"
#include "records/CheckType.h"
#include "sim/SimulatedMonitor.h"
#include "store/DbOperator.h"
#include "store/DeviceRecord.h"
#include "store/RecordTrash.h"
#include "ui/FirstStartWidget.h"
#include "ui/MainWindow.h"
#include "ui/TreeModelHelper.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/UiResources.h"

#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

namespace {

const QDateTime kTime(QDate(2026, 3, 14), QTime(9, 26, 53));

// Finds the dialog's device list by its object name. Every helper below goes through this lookup,
// so the list has to keep the name "listWidget".
QListWidget *list(SyncDlg &dlg)
{
    return dlg.findChild<QListWidget *>(QStringLiteral("listWidget"));
}

// Each list item holds its monitor's DownloadDeviceWidget as its item widget. qobject_cast gives
// null if the item holds some other widget.
DownloadDeviceWidget *row(SyncDlg &dlg, int index)
{
    QListWidget *l = list(dlg);
    return qobject_cast<DownloadDeviceWidget *>(l->itemWidget(l->item(index)));
}

// Presses the named button with a real left mouse click through QTest, the way a user would. A
// disabled button therefore does nothing, which is different from calling the slot directly.
void click(SyncDlg &dlg, const char *button)
{
    QTest::mouseClick(dlg.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

// Reads the text of a named child label. Each row and each card is checked through these object
// names rather than through its members.
QString label(QWidget *widget, const char *name)
{
    return widget->findChild<QLabel *>(QLatin1String(name))->text();
}

// Builds a monitor of model 3 with the given serial, one user, one ECG record at kTime and a daily
// check one minute later. That makes two records with distinct start times, and
// downloadDeletedRecordsAgain counts them as 2.
MonitorImageWriter smallImage(AcquisitionFixture &f, const QString &name, const QByteArray &sn)
{
    MonitorImageWriter image = f.image(name);
    image.writeDevice(3, sn);
    image.addUser(1, "Ada");
    image.addEcg(kTime, true);
    image.addDaily(1, kTime.addSecs(60), false);
    return image;
}

// Waits for the dialog's end of a download (imported or not).
void waitForDownloadEnd(SyncDlg &dlg)
{
    // The event loop keeps running while this polls, which lets the worker's signals reach the
    // dialog. A download gets up to 120000 ms to end.
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isDownloading(), 120000);
}

} // namespace

// Each slot builds its own AcquisitionFixture and its own dialog or window. The simulated
// monitors, data directory and store that a slot checks therefore come from that slot's fixture.
class TestSyncDlg : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first slot creates any widget.
    void initTestCase() { vexa::initUiResources(); }

    void form();
    void rowsFollowTheMonitors();
    void downloadAndImport();
    void downloadDeletedRecordsAgain();
    void unpluggedDuringDownload();
    void doubleClickStartsSelectedRow();
    void rowOfVanishedMonitorStartsNothing();
    void refreshButton();
    void downloadRowProgress();
    void rowEndState_data();
    void rowEndState();
    void monitorDownloadedElsewhere();
    void deviceCard_data();
    void deviceCard();
    void deviceCardStaysCompactWhenStretched();
    void mainWindowShowsDialogForNewMonitor();
    void hintForMonitorThatCannotBeOpened();
    void mainWindowShowsDialogForMonitorThatCannotBeOpened();
    void closingDuringDownload_data();
    void closingDuringDownload();
};

// release() hands the raw manager over to the dialog. From then on the dialog's manager() is the
// way to reach it.
void TestSyncDlg::form()
{
    AcquisitionFixture f;
    SyncDlg dlg(nullptr, f.makeManager().release());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Download"));
    QCOMPARE(dlg.size(), QSize(577, 364));
    // The title bar must not offer the context help button.
    QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dlg.findChild<QPushButton *>("btnRefresh")->toolTip(),
             QStringLiteral("Refresh Device List"));
    QCOMPARE(dlg.findChild<QPushButton *>("btnDownload")->toolTip(),
             QStringLiteral("Download all device files"));
    QCOMPARE(dlg.findChild<QPushButton *>("btnOK")->text(), QStringLiteral("OK"));
    // Only checks that some style sheet is set; its content is not checked.
    QVERIFY(!dlg.styleSheet().isEmpty());
}

// Rows are added as monitors appear, and existing rows keep their widgets.
void TestSyncDlg::rowsFollowTheMonitors()
{
    AcquisitionFixture f;
    f.attach(smallImage(f, "a", "SNA"));
    f.attach(smallImage(f, "b", "SNB"));
    SyncDlg dlg(nullptr, f.makeManager().release());
    // connectChange carries two string lists: the first holds serials that went away, the second
    // serials that were added. This test only ever sees additions, so the first list stays empty.
    QSignalSpy change(&dlg, &SyncDlg::connectChange);
    // The spy holds its signal as soon as refresh returns, without polling. A fixture refresh
    // therefore finishes a whole scan, signals included, before it comes back.
    AcquisitionFixture::refresh(*dlg.manager());
    QCOMPARE(change.size(), 1);
    QCOMPARE(change.at(0).at(0).toStringList(), QStringList());
    QCOMPARE(change.at(0).at(1).toStringList(), (QStringList{"SNA", "SNB"}));
    QCOMPARE(list(dlg)->count(), 2);
    // The first row becomes current without any click. Download and double click act on the
    // current row.
    QCOMPARE(list(dlg)->currentRow(), 0);
    QCOMPARE(list(dlg)->item(0)->sizeHint(), QSize(10, 100));
    DownloadDeviceWidget *first = row(dlg, 0);
    DownloadDeviceWidget *second = row(dlg, 1);
    QCOMPARE(label(first, "labelDeviceName"), QStringLiteral("Vexa_SNA"));
    QCOMPARE(label(first, "labelDevString"), QStringLiteral("Vexa Plus"));
    QCOMPARE(label(first, "labelSN"), QStringLiteral("Serial Number: SNA"));
    QCOMPARE(label(first, "labelVersion"), QStringLiteral("Software Version: V3.2"));

    // The third monitor is reported alone. The first two rows keep the same widget pointers, which
    // shows that new rows are appended rather than the list being rebuilt.
    f.attach(smallImage(f, "c", "SNC"));
    AcquisitionFixture::refresh(*dlg.manager());
    QCOMPARE(change.size(), 2);
    QCOMPARE(change.at(1).at(0).toStringList(), QStringList());
    QCOMPARE(change.at(1).at(1).toStringList(), QStringList{"SNC"});
    QCOMPARE(list(dlg)->count(), 3);
    QCOMPARE(row(dlg, 0), first);
    QCOMPARE(row(dlg, 1), second);
    QCOMPARE(row(dlg, 2)->device()->serialNumber(), QStringLiteral("SNC"));
}

namespace {
// Records of a monitor in the store, counted with plain SQL.
int storedRecords(const QString &sn)
{
    // Uses the store's own connection, so it sees what the import has written. It returns -1 when
    // the query fails or gives no row, which keeps an error apart from a real count of 0.
    QSqlQuery query(DbOperator::instance()->connection());
    query.prepare(QStringLiteral("select count(*) from tb_devCheck where sn = ?"));
    query.addBindValue(sn);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

// A full download through the dialog, from the Download button to the stored records, files and
// row texts.
void TestSyncDlg::downloadAndImport()
{
    AcquisitionFixture f;
    f.attach(f.fullImage("m", "FULL1"));
    SyncDlg dlg(nullptr, f.makeManager().release());
    dlg.show();
    AcquisitionFixture::refresh(*dlg.manager());
    // The spy is made after the refresh, so only the download's own signal is counted. Its first
    // argument is the imported serial.
    QSignalSpy imported(&dlg, &SyncDlg::downloadEnd);

    click(dlg, "btnDownload");
    // isDownloading is already true right after the click. The start happens at once, and only the
    // transfer itself goes on afterwards.
    QVERIFY(dlg.isDownloading());
    QCOMPARE(dlg.currentSerialNumber(), QStringLiteral("FULL1"));
    click(dlg, "btnOK"); // refused while the download runs
    QVERIFY(dlg.isVisible());
    waitForDownloadEnd(dlg);

    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported.first().first().toString(), QStringLiteral("FULL1"));
    DownloadDeviceWidget *widget = row(dlg, 0);
    // The "new records" figure in the row equals the number of records stored for the serial. So
    // the label is checked against the store, not against a constant.
    const int stored = storedRecords("FULL1");
    QVERIFY(stored > 1);
    QCOMPARE(label(widget, "labelProgress"),
             QStringLiteral("Download completed: %1 new records").arg(stored));
    auto *bar = widget->findChild<QProgressBar *>("progressBar");
    // At the end the bar is full, and its maximum is above 0, so a bar of 0 out of 0 cannot pass.
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(bar->maximum() > 0);
    QVERIFY(bar->isVisible());
    // While a result shows, the row replaces its information labels (serial number and so on) with
    // the progress view.
    QVERIFY(!widget->findChild<QLabel *>("labelSN")->isVisible());

    // No temporary work folder may stay behind after the import.
    QVERIFY(f.tempFolders().isEmpty());
    const QStringList files = AcquisitionFixture::filesBelow(f.dataDir() + "/FULL1");
    // The full image gives 10 files below the monitor's folder, 3 of them .wav, one Holter check
    // and 11 rows in tb_devCheck.
    QCOMPARE(files.size(), 10);
    QCOMPARE(files.filter(".wav").size(), 3);
    QCOMPARE(DbOperator::instance()->countChecks("FULL1", CheckType::Holter), 1);
    QCOMPARE(AcquisitionFixture::rows("tb_devCheck"), 11);

    // Once the download has ended, OK hides the dialog.
    click(dlg, "btnOK");
    QVERIFY(!dlg.isVisible());
    // Shown again, the row is back to its information view.
    dlg.show();
    QVERIFY(widget->findChild<QLabel *>("labelSN")->isVisible());
    QVERIFY(!bar->isVisible());
}

// Records deleted for good are left out of a plain download, and the context menu's action brings
// them back.
void TestSyncDlg::downloadDeletedRecordsAgain()
{
    AcquisitionFixture f;
    f.attach(smallImage(f, "m", "AGAIN1"));
    SyncDlg dlg(nullptr, f.makeManager().release());
    dlg.show();
    AcquisitionFixture::refresh(*dlg.manager());
    click(dlg, "btnDownload");
    waitForDownloadEnd(dlg);
    // The two records of the small image.
    QCOMPARE(storedRecords("AGAIN1"), 2);

    // The ECG record deleted for good, the daily check into the trash.
    const QString ecg = kTime.toString("yyyyMMddHHmmss") + "AGAIN1";
    // A record's key is its start time in "yyyyMMddHHmmss" followed by the serial. The record's
    // folder below the serial's folder uses the same time string.
    const QString daily = kTime.addSecs(60).toString("yyyyMMddHHmmss") + "AGAIN1";
    RecordTrash trash;
    // deleteForGood works on a record already moved to the trash, so the ECG goes through the
    // trash first.
    QVERIFY(trash.moveToTrash({ecg}) > 0);
    QVERIFY(trash.deleteForGood({ecg}));
    QVERIFY(trash.moveToTrash({daily}) > 0);
    QVERIFY(!QFile::exists(f.dataDir() + "/AGAIN1/" + kTime.toString("yyyyMMddHHmmss")));

    // A plain download leaves both out.
    click(dlg, "btnDownload");
    waitForDownloadEnd(dlg);
    // After the plain download the serial has no stored records: neither the deleted record nor
    // the trashed one is added back.
    QCOMPARE(storedRecords("AGAIN1"), 0);
    QVERIFY(!QFile::exists(f.dataDir() + "/AGAIN1/" + kTime.toString("yyyyMMddHHmmss")));

    // The context menu of the monitor's row: the one deleted for good comes back with its
    // file; the one in the trash stays there.
    std::unique_ptr<QMenu> menu(dlg.monitorContextMenu(&dlg));
    QVERIFY(menu);
    QAction *again = menu->findChild<QAction *>(QStringLiteral("actionDownloadDeleted"));
    QVERIFY(again && again->isEnabled());
    QCOMPARE(again->text(), QStringLiteral("Download deleted records &again"));
    // Triggering the action starts the download at once, as the Download button does.
    again->trigger();
    QVERIFY(dlg.isDownloading());
    waitForDownloadEnd(dlg);
    QCOMPARE(DbOperator::instance()->countChecks("AGAIN1", CheckType::Ecg), 1);
    QCOMPARE(DbOperator::instance()->countChecks("AGAIN1", CheckType::Daily), 0);
    QVERIFY(QFile::exists(f.dataDir() + "/AGAIN1/" + kTime.toString("yyyyMMddHHmmss")));
    // The trashed daily check is still in the trash after the download. The list of records
    // deleted for good is empty once the ECG has come back.
    QCOMPARE(trash.inTrash({daily}), QStringList{daily});
    QVERIFY(trash.forgotten().isEmpty());
}

// A monitor that disappears in the middle of a download leaves nothing stored and no row.
void TestSyncDlg::unpluggedDuringDownload()
{
    AcquisitionFixture f;
    MonitorFaults faults;
    // The simulated monitor goes away after 150 reports. The test expects the full image to need
    // more reports than that, since no import is signalled.
    faults.unplugAfterReports = 150;
    f.attach(f.fullImage("m", "GONE1"), faults);
    SyncDlg dlg(nullptr, f.makeManager().release());
    AcquisitionFixture::refresh(*dlg.manager());
    // The spies start after the first refresh, so the only change seen is the removal.
    QSignalSpy change(&dlg, &SyncDlg::connectChange);
    QSignalSpy imported(&dlg, &SyncDlg::downloadEnd);

    click(dlg, "btnDownload");
    QVERIFY(dlg.isDownloading());
    waitForDownloadEnd(dlg);
    // A second scan lets the manager notice that the monitor has gone.
    AcquisitionFixture::refresh(*dlg.manager());

    QCOMPARE(list(dlg)->count(), 0);
    QCOMPARE(change.size(), 1);
    // The removed serial is in the first list and the added list is empty.
    QCOMPARE(change.first().at(0).toStringList(), QStringList{"GONE1"});
    QCOMPARE(change.first().at(1).toStringList(), QStringList());
    QCOMPARE(imported.size(), 0);
    QVERIFY(f.tempFolders().isEmpty());
    // Nothing partial is kept: no data folder, no device row and no check rows.
    QVERIFY(!QDir(f.dataDir() + "/GONE1").exists());
    QCOMPARE(AcquisitionFixture::rows("tb_device"), 0);
    QCOMPARE(AcquisitionFixture::rows("tb_devCheck"), 0);

    // The dialog takes the next download at once.
    f.attach(smallImage(f, "n", "NEXT1"));
    AcquisitionFixture::refresh(*dlg.manager());
    click(dlg, "btnDownload");
    // The next download starts with no waiting or reset after the failed one.
    QCOMPARE(dlg.currentSerialNumber(), QStringLiteral("NEXT1"));
    waitForDownloadEnd(dlg);
    QCOMPARE(imported.size(), 1);
}

// A double click on a row makes it current and starts its download.
void TestSyncDlg::doubleClickStartsSelectedRow()
{
    AcquisitionFixture f;
    f.attach(smallImage(f, "a", "DCA"));
    f.attach(smallImage(f, "b", "DCB"));
    SyncDlg dlg(nullptr, f.makeManager().release());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    AcquisitionFixture::refresh(*dlg.manager());
    QListWidget *l = list(dlg);

    // The first row is selected; a double click on the second selects and starts it.
    QCOMPARE(l->currentRow(), 0);
    // act::doubleClickRow reports whether the click could be delivered. The check after it shows
    // the selection moved before the start.
    QVERIFY(act::doubleClickRow(l, l->model()->index(1, 0)));
    QCOMPARE(l->currentRow(), 1);
    QCOMPARE(dlg.currentSerialNumber(), QStringLiteral("DCB"));
    // The next click comes only after this download has ended.
    waitForDownloadEnd(dlg);

    // A click on the first row, then a double click on it.
    QVERIFY(act::clickRow(l, l->model()->index(0, 0)));
    // A single click only selects and starts nothing.
    QVERIFY(!dlg.isDownloading());
    QVERIFY(act::doubleClickRow(l, l->model()->index(0, 0)));
    QCOMPARE(dlg.currentSerialNumber(), QStringLiteral("DCA"));
    waitForDownloadEnd(dlg);
    QVERIFY(DbOperator::instance()->deviceExists("DCA"));
    QVERIFY(DbOperator::instance()->deviceExists("DCB"));
}

// A row whose monitor the manager no longer lists must not start a download.
void TestSyncDlg::rowOfVanishedMonitorStartsNothing()
{
    AcquisitionFixture f;
    const int gone = f.attach(smallImage(f, "a", "VANA"));
    f.attach(smallImage(f, "b", "VANB"));
    SyncDlg dlg(nullptr, f.makeManager().release());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    AcquisitionFixture::refresh(*dlg.manager());
    QCOMPARE(list(dlg)->count(), 2);

    // The manager has dropped the first monitor; its row is not rebuilt yet.
    disconnect(dlg.manager(), &DeviceManager::hasNewConnect, &dlg, &SyncDlg::refreshDevList);
    f.sim().detach(gone);
    AcquisitionFixture::refresh(*dlg.manager());
    QCOMPARE(dlg.manager()->devices().size(), 1);
    QCOMPARE(list(dlg)->count(), 2);

    // The outdated first row is selected and Download is pressed. No download may start, and the
    // remaining monitor must still be Ready rather than started in its place.
    QVERIFY(act::clickRow(list(dlg), list(dlg)->model()->index(0, 0)));
    click(dlg, "btnDownload");
    QVERIFY(!dlg.isDownloading());
    QCOMPARE(dlg.manager()->devices().first()->state(), int(VexaDevice::Ready));
}

// The monitor is attached after the dialog was built and without a manual refresh. Only the button
// can bring it in, and the scan may take time, hence the 60000 ms poll.
void TestSyncDlg::refreshButton()
{
    AcquisitionFixture f;
    SyncDlg dlg(nullptr, f.makeManager().release());
    f.attach(smallImage(f, "a", "BTN1"));
    QSignalSpy change(&dlg, &SyncDlg::connectChange);
    click(dlg, "btnRefresh");
    QTRY_COMPARE_WITH_TIMEOUT(change.size(), 1, 60000);
    QCOMPARE(change.first().at(1).toStringList(), QStringList{"BTN1"});
    QCOMPARE(list(dlg)->count(), 1);
}

// A device built and opened directly, without a manager, so the row's slots can be driven by hand.
void TestSyncDlg::downloadRowProgress()
{
    AcquisitionFixture f;
    const int id = f.attach(smallImage(f, "a", "ROW1"));
    // The row widget takes the device as a shared_ptr. The device therefore lives at least as long
    // as this test holds it.
    auto device = std::make_shared<VexaDevice>(nullptr, f.backendPtr());
    device->setDevicePath(SimulatedBackend::pathOf(id));
    device->setLog(f.log());
    // init returns 1 here for an opened monitor.
    QCOMPARE(device->init(), 1);
    QWidget parent;
    auto *widget = new DownloadDeviceWidget(device, &parent);
    parent.show();
    auto *progress = widget->findChild<QLabel *>("labelProgress");
    auto *bar = widget->findChild<QProgressBar *>("progressBar");
    auto *bytes = widget->findChild<QProgressBar *>("progressBarSingleFile");
    QVERIFY(!progress->isVisible());
    QVERIFY(widget->findChild<QLabel *>("labelVersion")->isVisible());

    // Calling the slots directly: the file count goes to the label and main bar, the bytes go to
    // the single-file bar.
    widget->fileDownloadProgress(3, 10);
    widget->singleFileDownloadProgress(635, 1000);
    // The label shows "done/total" of files, here 3 of 10.
    QCOMPARE(progress->text(), QStringLiteral("3/10"));
    QCOMPARE(bar->maximum(), 10);
    QCOMPARE(bar->value(), 3);
    QCOMPARE(bytes->maximum(), 1000);
    QCOMPARE(bytes->value(), 635);
    QVERIFY(progress->isVisible() && bar->isVisible() && bytes->isVisible());
    QVERIFY(!widget->findChild<QLabel *>("labelSN")->isVisible());
    QVERIFY(!widget->findChild<QLabel *>("labelDevString")->isVisible());

    // A burst of byte progress from the worker, as a fast transfer sends it: the bar is
    // painted once, with the latest figures.
    QSignalSpy painted(bytes, &QProgressBar::valueChanged);
    // 100 signals, 640 bytes apart, up to 64000. valueChanged fires only once, so the widget keeps
    // the latest figures and updates the bar later in one step, which is why the value is polled.
    for (int done = 640; done <= 64000; done += 640)
        emit device->singleFileDownloadProgress(done, 64000);
    QTRY_COMPARE(bytes->value(), 64000);
    QCOMPARE(bytes->maximum(), 64000);
    QCOMPARE(painted.size(), 1);

    // A failed end keeps the bar where it was, 3 of 10. A completed end fills it to its maximum of
    // 10.
    widget->onDownloadEnd(false, QString());
    QCOMPARE(progress->text(), QStringLiteral("Download failed"));
    QCOMPARE(bar->value(), 3);
    widget->showEndState(true, QString());
    QCOMPARE(progress->text(), QStringLiteral("Download completed"));
    QCOMPARE(bar->value(), 10);

    // Hiding and showing the row returns it to the information view, as reopening the dialog does.
    widget->hide();
    widget->show();
    QVERIFY(!progress->isVisible());
    QVERIFY(widget->findChild<QLabel *>("labelSN")->isVisible());
    // The row widget is deleted before the device's link is closed.
    delete widget;
    device->closeLink();
}

// setup picks how rowEndState builds the monitor or data directory. shown is the expected progress
// text, where "%1" is filled with the stored count. imports is the expected number of downloadEnd
// signals.
void TestSyncDlg::rowEndState_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<int>("imports");

    // Failures emit no downloadEnd. Downloads that complete with warnings emit one, and the
    // warning goes into the row's tool tip.
    QTest::newRow("import cannot place the files")
        << "device folder is a file"
        << "Download failed"
        << "The record files cannot be placed in the data directory: the disk may be full or "
           "the folder not writable. Nothing was stored."
        << 0;
    // These end before the first progress signal.
    QTest::newRow("download folder cannot be created")
        << "data directory below a file"
        << "Download failed"
        << "The download folder cannot be created in the data directory." << 0;
    QTest::newRow("nothing new on the monitor") << "monitor without records"
                                                << "Download completed: 0 new records"
                                                << "" << 1;
    // %1: the records the store holds afterwards (all of them new).
    QTest::newRow("records sharing a start time")
        << "two pairs of records in one second"
        << "Download completed: %1 new records"
        << "2 records share a start time with another record and were not stored." << 1;
    // The download fetches no lists for a person that usr.dat does not hold whole.
    QTest::newRow("user file cut short")
        << "usr.dat cut in its first person"
        << "Download completed: %1 new records"
        << "1 record could not be read (damaged file usr.dat); see the log." << 1;
    QTest::newRow("list with a record of no valid date")
        << "oxi.dat record of no valid date"
        << "Download completed: %1 new records"
        << "1 record could not be read (damaged file oxi.dat); see the log." << 1;
}

// The row's end text, tool tip and import signal for each case in rowEndState_data.
void TestSyncDlg::rowEndState()
{
    QFETCH(QString, setup);
    QFETCH(QString, shown);
    QFETCH(QString, tooltip);
    QFETCH(int, imports);
    AcquisitionFixture f;
    // The row's texts as an English user reads them (plural forms come from the translation).
    QTranslator english;
    // The scope guard removes the translator even when a check returns early, so later slots keep
    // the untranslated texts.
    QVERIFY(english.load(QStringLiteral(":/translations/english.qm")));
    QCoreApplication::installTranslator(&english);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    // Both failure rows fall through to the small image below. Their fault is made in the data
    // directory after the monitor is attached.
    if (setup == "monitor without records") {
        MonitorImageWriter image = f.image("m");
        image.writeDevice(5, "EMPTY5"); // a Tactis monitor without a daily check list
        f.attach(image);
    } else if (setup == "two pairs of records in one second") {
        f.attach(f.sharedStartImage("m", "END1", kTime));
    } else if (setup == "usr.dat cut in its first person") {
        MonitorImageWriter image = f.fullImage("m", "END1");
        // The user file is cut short inside its first person, as the row's name says.
        QVERIFY(QFile(image.dir() + "/usr.dat").resize(26));
        f.attach(image);
    } else if (setup == "oxi.dat record of no valid date") {
        MonitorImageWriter image = f.fullImage("m", "END1");
        // Adds a raw extra record to the end of the list file.
        image.appendRaw("oxi.dat", QByteArray(12, '\0'));
        f.attach(image);
    } else {
        f.attach(smallImage(f, "m", "END1"));
    }
    if (setup == "device folder is a file")
        MonitorImageWriter(f.dataDir()).appendRaw("END1", "in the way");
    if (setup == "data directory below a file") {
        MonitorImageWriter(f.dataDir()).appendRaw("plain", "a file");
        // The data directory is pointed below a plain file, so no folder can be created in it.
        ConfigHelper::instance()->setDataDirOverride(f.dataDir() + "/plain/data");
    }
    SyncDlg dlg(nullptr, f.makeManager().release());
    dlg.show();
    AcquisitionFixture::refresh(*dlg.manager());
    QSignalSpy imported(&dlg, &SyncDlg::downloadEnd);

    click(dlg, "btnDownload");
    waitForDownloadEnd(dlg);
    // The usual data directory is set back right after the download, for the rest of the slot and
    // for the fixture.
    ConfigHelper::instance()->setDataDirOverride(f.dataDir());

    DownloadDeviceWidget *widget = row(dlg, 0);
    auto *progress = widget->findChild<QLabel *>("labelProgress");
    // Only the success rows contain "%1". They are filled with the number of records the store
    // holds after the download.
    if (shown.contains("%1"))
        shown = shown.arg(storedRecords("END1"));
    // Polled, because the row's text may change after isDownloading has already turned false.
    QTRY_COMPARE(progress->text(), shown);
    QVERIFY(progress->isVisible());
    QVERIFY(!widget->findChild<QLabel *>("labelSN")->isVisible());
    QCOMPARE(widget->toolTip(), tooltip);
    QCOMPARE(imported.size(), imports);
    QVERIFY(f.tempFolders().isEmpty());
}

// A work folder locked by another process blocks the download before anything is sent to the
// monitor.
void TestSyncDlg::monitorDownloadedElsewhere()
{
    AcquisitionFixture f;
    f.attach(smallImage(f, "m", "BUSY1"));
    // Another program is downloading this monitor into the same data directory.
    const QString folder = f.dataDir() + "/temp_BUSY1/";
    MonitorImageWriter(folder).appendRaw("usr.dat", "the other program's file");
    auto other = std::make_unique<WorkFolderLock>(folder);
    // tryLock succeeds here, so this process holds the lock that the dialog then finds taken.
    QVERIFY(other->tryLock());
    SyncDlg dlg(nullptr, f.makeManager().release());
    dlg.show();
    AcquisitionFixture::refresh(*dlg.manager());

    click(dlg, "btnDownload");
    // Refused at the start: no download runs, and the row shows the failure with its reason in the
    // tool tip.
    QVERIFY(!dlg.isDownloading());
    DownloadDeviceWidget *widget = row(dlg, 0);
    QCOMPARE(label(widget, "labelProgress"), QStringLiteral("Download failed"));
    QCOMPARE(widget->toolTip(), QStringLiteral("This monitor is being downloaded by another "
                                               "program. Try again when it has finished."));
    QVERIFY(widget->findChild<QLabel *>("labelProgress")->isVisible());
    // The other program's file is left as it was.
    QCOMPARE(AcquisitionFixture::filesBelow(folder), QStringList{"usr.dat"});
    // The monitor received no command 0x1B.
    QCOMPARE(f.sim().monitor(f.sim().monitorIds().first())->commandCount(0x1B), 0);

    // Releasing the lock lets the same button start a normal download.
    other.reset();
    click(dlg, "btnDownload");
    waitForDownloadEnd(dlg);
    QTRY_COMPARE(label(widget, "labelProgress"),
                 QStringLiteral("Download completed: %1 new records").arg(storedRecords("BUSY1")));
    QCOMPARE(DbOperator::instance()->countChecks("BUSY1", CheckType::Ecg), 1);
    QVERIFY(f.tempFolders().isEmpty());
}

void TestSyncDlg::deviceCard_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("appVer");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("modelText");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("state");
    // Each appVer value is paired with the version text the card must show.
    QTest::newRow("online Vexa Plus") << 3 << 197120 << true << "Vexa Plus"
                                      << "Software Version: V3.2"
                                      << "State: Connected";
    QTest::newRow("offline Cardilo") << 5 << 0x010400 << false << "Cardilo"
                                     << "Software Version: V1.4"
                                     << "State: Offline";
}

void TestSyncDlg::deviceCard()
{
    QFETCH(int, model);
    QFETCH(int, appVer);
    QFETCH(bool, online);
    QFETCH(QString, modelText);
    QFETCH(QString, version);
    QFETCH(QString, state);
    // A bare DeviceRecord goes straight into the card, with no manager or monitor behind it.
    DeviceRecord record;
    record.setSn("CARD9");
    record.setHwMajor(model);
    record.setAppVer(appVer);
    record.setOnline(online);
    DeviceWidget card(record);
    QCOMPARE(label(&card, "labelDeviceString"), modelText);
    QCOMPARE(label(&card, "labelSN"), QStringLiteral("Serial Number: CARD9"));
    QCOMPARE(label(&card, "labelVersion"), version);
    QCOMPARE(label(&card, "labelState"), state);
    // The card shows a non-null picture for the model.
    QVERIFY(!card.findChild<QLabel *>("labelDeviceImage")->pixmap(Qt::ReturnByValue).isNull());
    // setState switches only the state text, both ways.
    card.setState(!online);
    QCOMPARE(label(&card, "labelState"),
             online ? QStringLiteral("State: Offline") : QStringLiteral("State: Connected"));
}

void TestSyncDlg::deviceCardStaysCompactWhenStretched()
{
    // The record list stretches the card over its whole viewport; the picture and the four
    // texts keep their places at the top instead of spreading down the list.
    DeviceRecord record;
    record.setSn("TALL1");
    record.setHwMajor(3);
    record.setOnline(true);
    DeviceWidget card(record);
    const QStringList names{"labelDeviceImage", "labelDeviceString", "labelSN", "labelVersion",
                            "labelState"};
    // Collects the five labels' geometries in the order of names, so two calls can be compared.
    const auto geometries = [&] {
        QList<QRect> rects;
        for (const QString &name : names)
            rects.append(card.findChild<QLabel *>(name)->geometry());
        return rects;
    };
    // The card is first shown at its own preferred height, 520 pixels wide.
    card.resize(520, card.sizeHint().height());
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    const QList<QRect> compact = geometries();
    card.resize(520, 900);
    // Laid out again once the window system has given it the new size.
    QTRY_COMPARE(card.size(), QSize(520, 900));
    QCOMPARE(geometries(), compact);
    // The state label, the last of the five, ends within the top 300 pixels.
    QVERIFY(compact.last().bottom() < 300);
}

void TestSyncDlg::mainWindowShowsDialogForNewMonitor()
{
    // As ./run.sh --demo starts the program: the process-wide backend serves the images and
    // the main window's dialog finds them on its own timed refresh.
    AcquisitionFixture f;
    // The guard is declared after the fixture, so it runs first and sets back the process-wide
    // backend before the fixture's simulated backend goes away.
    const auto restore = qScopeGuard(
        [previous = HidBackend::defaultBackend()] { HidBackend::setDefault(previous); });
    HidBackend::setDefault(f.backendPtr());
    f.attach(f.fullImage("m", "DEMO3"));
    MainWindow window;
    window.show();
    // An empty store: the list says what to do first.
    QVERIFY(window.findChild<FirstStartWidget *>(QStringLiteral("FirstStartWidget")));
    // The main window owns the dialog and creates it hidden and modal.
    auto *dlg = qobject_cast<SyncDlg *>(window.syncDlg());
    QVERIFY(dlg);
    QVERIFY(dlg->isModal());
    QVERIFY(!dlg->isVisible());
    // No refresh is called here; the dialog has up to 60000 ms to find the monitor and show
    // itself.
    QTRY_VERIFY_WITH_TIMEOUT(dlg->isVisible(), 60000);
    QCOMPARE(list(*dlg)->count(), 1);

    click(*dlg, "btnDownload");
    waitForDownloadEnd(*dlg);
    // The full image holds two ECG records.
    QCOMPARE(DbOperator::instance()->countChecks("DEMO3", CheckType::Ecg), 2);
    // Polled, because the tree gets the monitor's item only after the import has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!window.treeModel()->findItems("DEMO3", Qt::MatchContains).isEmpty(),
                             10000);
    // The tree opens at the monitor with its new records: a kind of record of DEMO3 that has
    // records is current, its newest record is the list's current row, the card is gone.
    auto *tree = window.findChild<QTreeView *>(QStringLiteral("treeView"));
    const QModelIndex current = tree->currentIndex();
    QVERIFY(current.isValid());
    QCOMPARE(current.data(TreeModelHelper::SnRole).toString(), QStringLiteral("DEMO3"));
    // The current node is not the monitor's own node but one of its kinds of record, and its
    // parent is expanded.
    QVERIFY(current.data(TreeModelHelper::KindRole).toInt() != TreeModelHelper::DeviceNode);
    QVERIFY(tree->isExpanded(current.parent()));
    QVERIFY(DbOperator::instance()->countChecks(
                "DEMO3", current.data(TreeModelHelper::CheckTypeRole).toInt()) > 0);
    auto *records = window.findChild<QListView *>(QStringLiteral("listWidget"));
    // Row 0 is the newest record in the record list.
    QCOMPARE(records->currentIndex().row(), 0);
    QTRY_VERIFY(!window.findChild<FirstStartWidget *>(QStringLiteral("FirstStartWidget")));
}

// A monitor that is present but cannot be opened shows a hint instead of a row.
void TestSyncDlg::hintForMonitorThatCannotBeOpened()
{
    AcquisitionFixture f;
    MonitorFaults denied;
    // Opening this simulated monitor fails with the given error.
    denied.openError = QStringLiteral("Permission denied");
    const int id = f.attach(smallImage(f, "locked", "LOCKED1"), denied);
    SyncDlg dlg(nullptr, f.makeManager().release());
    dlg.show();
    QSignalSpy refused(&dlg, &SyncDlg::accessRefused);
    auto *hint = dlg.findChild<QLabel *>(QStringLiteral("labelAccessHint"));
    QVERIFY(hint);
    QVERIFY(!hint->isVisible());

    // Two scans of the same refused monitor give a single accessRefused signal. A monitor that is
    // still refused is reported once, not on every scan.
    AcquisitionFixture::refresh(*dlg.manager());
    AcquisitionFixture::refresh(*dlg.manager());
    QCOMPARE(list(dlg)->count(), 0);
    QVERIFY(hint->isVisible());
    // The hint names the device path that failed to open.
    QCOMPARE(hint->text(),
             QStringLiteral("A monitor is connected, but this user may not open it (sim:1). "
                            "Install the program's udev rule, then unplug and plug in the "
                            "monitor."));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().first().toStringList(), QStringList{"sim:1"});

    // Once the monitor is gone, the hint hides and no new signal comes.
    f.sim().detach(id);
    AcquisitionFixture::refresh(*dlg.manager());
    QVERIFY(!hint->isVisible());
    QCOMPARE(refused.size(), 1);
}

// The main window shows the dialog, with its hint, even though the list stays empty.
void TestSyncDlg::mainWindowShowsDialogForMonitorThatCannotBeOpened()
{
    AcquisitionFixture f;
    const auto restore = qScopeGuard(
        [previous = HidBackend::defaultBackend()] { HidBackend::setDefault(previous); });
    HidBackend::setDefault(f.backendPtr());
    MonitorFaults denied;
    denied.openError = QStringLiteral("Permission denied");
    f.attach(smallImage(f, "locked", "LOCKED1"), denied);
    MainWindow window;
    window.show();
    auto *dlg = qobject_cast<SyncDlg *>(window.syncDlg());
    QVERIFY(dlg);
    QTRY_VERIFY_WITH_TIMEOUT(dlg->isVisible(), 60000);
    QVERIFY(dlg->findChild<QLabel *>(QStringLiteral("labelAccessHint"))->isVisible());
    QCOMPARE(list(*dlg)->count(), 0);
}

// The queued answer to the quit question, and the label naming what follows from it.
void TestSyncDlg::closingDuringDownload_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("Yes: stopped, nothing stored") << true;
    QTest::newRow("No: the window stays, the download goes on") << false;
}

void TestSyncDlg::closingDuringDownload()
{
    QFETCH(bool, stop);
    AcquisitionFixture f;
    // The guard also clears DialogSeam, so unused answers and recorded requests do not carry over
    // into later slots.
    const auto restore = qScopeGuard([previous = HidBackend::defaultBackend()] {
        HidBackend::setDefault(previous);
        DialogSeam::clear();
    });
    HidBackend::setDefault(f.backendPtr());
    const MonitorImageWriter image = f.fullImage("m", "QUIT1");
    // The total size of the image's files, used below as the bytes a whole download must send.
    qint64 imageBytes = 0;
    for (const QFileInfo &file : QDir(image.dir()).entryInfoList(QDir::Files))
        imageBytes += file.size();
    MonitorFaults slow;
    slow.reportLatencyUs = 20000; // the whole download would take minutes
    const int id = f.attach(image, slow);
    const std::shared_ptr<SimulatedMonitor> monitor = f.sim().monitor(id);

    // Closed and destroyed as the program's end does it.
    auto window = std::make_unique<MainWindow>();
    window->show();
    auto *dlg = qobject_cast<SyncDlg *>(window->syncDlg());
    QVERIFY(dlg);
    AcquisitionFixture::refresh(*dlg->manager());
    QCOMPARE(list(*dlg)->count(), 1);
    click(*dlg, "btnDownload");
    QVERIFY(dlg->isDownloading());
    // The wait for more than 20 new reports makes sure the transfer is under way before the window
    // is closed.
    const qint64 beforeDownload = monitor->reportsSent();
    QTRY_VERIFY_WITH_TIMEOUT(monitor->reportsSent() > beforeDownload + 20, 60000);
    // The dialog is hidden while the download keeps running.
    dlg->hide();

    // The message box consumes the queued answer. pendingAnswers being 0 afterwards shows that the
    // close asked.
    DialogSeam::queueAnswer(stop ? QMessageBox::Yes : QMessageBox::No);
    const bool closed = window->close();
    QCOMPARE(DialogSeam::pendingAnswers(), 0);
    const DialogSeam::Request asked = DialogSeam::requests().last();
    QCOMPARE(asked.kind, DialogSeam::MessageBox);
    QCOMPARE(asked.text, QStringLiteral("A download is running. Stop it and quit?"));
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    // close() returns true only when the answer was Yes; with No the window stays open.
    QCOMPARE(closed, stop);

    if (stop) {
        // Destroying the window ends the stopped download. The check after it treats each report
        // as carrying at most 64 bytes of the image.
        window.reset();
        // Cut short: a whole download sends every byte of the image at least once.
        QVERIFY2(monitor->reportsSent() * 64 < imageBytes,
                 qPrintable(QString::number(monitor->reportsSent())));
        QCOMPARE(f.tempFolders(), QStringList());
        QVERIFY(!QDir(f.dataDir() + "/QUIT1").exists());
        QCOMPARE(AcquisitionFixture::rows("tb_device"), 0);
        QCOMPARE(AcquisitionFixture::rows("tb_devCheck"), 0);
        QCOMPARE(AcquisitionFixture::rows("tb_ecg"), 0);
        return;
    }

    QVERIFY(window->isVisible());
    QVERIFY(dlg->isDownloading());
    // Removing the latency lets the rest of the download finish within the wait.
    monitor->setFaults(MonitorFaults());
    waitForDownloadEnd(*dlg);
    QCOMPARE(f.tempFolders(), QStringList());
    // The same 11 rows and 10 files as a full download in downloadAndImport.
    QCOMPARE(AcquisitionFixture::rows("tb_devCheck"), 11);
    QCOMPARE(AcquisitionFixture::filesBelow(f.dataDir() + "/QUIT1").size(), 10);
    // Once the download has ended, closing asks nothing.
    const int questions = DialogSeam::requests().size();
    QVERIFY(window->close());
    QCOMPARE(DialogSeam::requests().size(), questions);
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSyncDlg)
#include "tst_syncdlg.moc"
