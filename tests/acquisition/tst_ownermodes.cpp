// Health records are readable by their owner only: under the usual umask 022 every folder the
// programs make in the data directory is 0700 and every file 0600, after a download and an
// import (desktop and vexa-cli), after a move and after a start over a wider directory, while
// a report saved elsewhere keeps the umask's mode.
#include "AcquisitionFixture.h"
#include "FinishedRun.h"

#include "base/Resources.h"
#include "base/SingleInstanceGuard.h"
#include "device/DeviceLock.h"
#include "device/DeviceManager.h"
#include "import/WorkFolderLock.h"
#include "store/DataDirModes.h"
#include "store/DataDirMove.h"
#include "store/DbOperator.h"

#include <QDirIterator>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks that health data the programs write is readable by its owner only, and that paths that
// are not the programs' keep their modes. Each test either starts vexa-cli through QProcess or
// calls a library class directly (the acquisition fixture, DataDirModes, DataDirMove, DbOperator
// and the three locks), then reads modes back with lstat. notOwnerOnly holds the rule: every
// folder 0700 and every regular file 0600, anything else reported. initTestCase must run first,
// since the umask it sets is inherited by every vexa-cli started here, and each test works in its
// own subfolder of the shared m_root.
const QString kCli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");
const uid_t kOtherUser = 65534;

// vexa-cli started as a user would, with the test's umask (022) unless umask is given.
Run cli(const QStringList &args, const QString &umask = QString())
{
    QProcess process;
    // An empty umask means the child inherits 022 from initTestCase. Otherwise sh sets the umask,
    // takes kCli as "$0" and the remaining arguments as "$@", and exec replaces the shell, so
    // finished() sees vexa-cli's own exit status.
    if (umask.isEmpty())
        process.start(kCli, args);
    else
        process.start(QStringLiteral("sh"),
                      QStringList{QStringLiteral("-c"),
                                  QStringLiteral("umask %1 && exec \"$0\" \"$@\"").arg(umask),
                                  kCli} +
                          args);
    return finished(process);
}

int modeOf(const QString &path)
{
    struct stat info;
    // lstat reads a symlink's own mode, not its target's. A missing path gives -1, which matches
    // no expected mode and so always shows up as wrong.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // The mask keeps the permission bits plus setuid, setgid and sticky, and drops the file-type
    // bits: a regular file with st_mode 0100644 gives 0644.
    return int(info.st_mode & 07777);
}

QString octal(int mode)
{
    // Base 8, padded to four digits, so 384 prints as "0600"; QCOMPARE failures then show readable
    // octal modes.
    return QStringLiteral("%1").arg(mode, 4, 8, QLatin1Char('0'));
}

// Every path below dir (and dir itself when withRoot), relative to dir, with its mode.
QMap<QString, int> modesBelow(const QString &dir, bool withRoot = true)
{
    QMap<QString, int> modes;
    if (withRoot)
        modes.insert(QStringLiteral("."), modeOf(dir));
    // Hidden and System are included so dotfiles and special files such as symlinks are listed
    // too, and none escapes the check.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative paths such as "OWN1/db" or "."; QMap keeps them sorted, so two maps or
        // key lists compare regardless of listing order.
        modes.insert(QDir(dir).relativeFilePath(path), modeOf(path));
    }
    return modes;
}

// The paths below dir that are not a folder 0700 or a regular file 0600, as "path mode".
QStringList notOwnerOnly(const QString &dir, bool withRoot = true,
                         const QStringList &ignored = QStringList())
{
    QStringList wrong;
    const QMap<QString, int> modes = modesBelow(dir, withRoot);
    for (auto it = modes.cbegin(); it != modes.cend(); ++it) {
        // Ignored entries are given in the same relative form as the keys of modesBelow.
        if (ignored.contains(it.key()))
            continue;
        struct stat info;
        ::lstat(QFile::encodeName(dir + QLatin1Char('/') + it.key()).constData(), &info);
        // A path that is neither a folder nor a regular file, such as a symlink, is expected to be
        // -2, which no mode equals, so it is reported unless it is ignored.
        const int expected = S_ISDIR(info.st_mode) ? 0700 : S_ISREG(info.st_mode) ? 0600 : -2;
        if (it.value() != expected)
            wrong.append(it.key() + QLatin1Char(' ') + octal(it.value()));
    }
    return wrong;
}

// Folders 0755 and files 0644, as an earlier version left them.
void widen(const QString &dir)
{
    ::chmod(QFile::encodeName(dir).constData(), 0755);
    // chmod and isDir follow symlinks, so a link's target is set as well; in
    // startOverWiderDirectory that target is already 0644.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0755 : 0644);
    }
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, just as a failed open does.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int logLinesContaining(const QString &dataDir, const char *text)
{
    QFile log(dataDir + QStringLiteral("/VexaBrowser.log"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    // Counts the occurrences of text in the whole log; a missing log counts as 0.
    return log.readAll().count(text);
}

} // namespace

class TestOwnerModes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void afterDownloadAndImport_data();
    void afterDownloadAndImport();
    void reportElsewhereFollowsUmask_data();
    void reportElsewhereFollowsUmask();
    void startOverWiderDirectory();
    void pathsOfAnotherUserLeftAlone();
    void moveKeepsModes_data();
    void moveKeepsModes();
    void storeJournalsFollowTheStore();
    void locksAreOwnerOnly();

private:
    // A data directory below m_root filled by a vexa-cli download of a full monitor.
    QString downloadedDataDir(const QString &name);

    // Shared by all test functions; each uses its own subfolder name, and the whole tree is
    // removed with the object.
    QTemporaryDir m_root;
};

void TestOwnerModes::initTestCase()
{
    // The umask of a usual desktop session; the programs started here inherit it.
    ::umask(022);
    vexa::initCoreResources();
    QVERIFY(m_root.isValid());
    // The later chown and lchown calls hand paths to kOtherUser; this check ensures that uid
    // really is another user than the one running the test.
    QVERIFY2(::geteuid() != kOtherUser, "the test needs a user other than 65534");
}

// Returns an empty string on failure, because QVERIFY cannot be used in a function returning a
// value; the caller verifies the result instead, and the error text goes to the warning log.
QString TestOwnerModes::downloadedDataDir(const QString &name)
{
    AcquisitionFixture f;
    const MonitorImageWriter image = f.fullImage(QStringLiteral("image"), "OWN1");
    const QString dataDir = m_root.filePath(name);
    // dataDir does not exist yet, so vexa-cli creates it, root included.
    const Run run = cli({"--data-dir", dataDir, "--simulate", image.dir(), "download"});
    if (run.status != 0)
        qWarning("%s", qPrintable(run.err));
    return run.status == 0 ? dataDir : QString();
}

void TestOwnerModes::afterDownloadAndImport_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("download dialog") << "dialog";
    QTest::newRow("vexa-cli download") << "download";
    QTest::newRow("vexa-cli import") << "import";
}

void TestOwnerModes::afterDownloadAndImport()
{
    QFETCH(QString, way);
    AcquisitionFixture f;
    const MonitorImageWriter image = f.fullImage(QStringLiteral("image"), "OWN1");
    // The monitor image was written with the umask: 0644 files that an import copies.
    QCOMPARE(modeOf(image.dir() + "/dev.dat"), 0644);

    QString dataDir = m_root.filePath(QStringLiteral("data-") + way);
    // For the vexa-cli ways the program makes the root itself, so the root's mode is checked as
    // well.
    bool withRoot = true;
    if (way == QLatin1String("dialog")) {
        // The fixture made its data directory itself; what the download puts in it counts.
        dataDir = f.dataDir();
        withRoot = false;
        f.attach(image);
        auto manager = f.makeManager();
        AcquisitionFixture::refresh(*manager);
        const QString folder = AcquisitionFixture::download(*manager, 0);
        QCOMPARE(f.importDownload(folder), QStringLiteral("OWN1"));
    } else if (way == QLatin1String("download")) {
        const Run run = cli({"--data-dir", dataDir, "--simulate", image.dir(), "download"});
        QVERIFY2(run.status == 0, qPrintable(run.err));
    } else {
        const Run run = cli({"--data-dir", dataDir, "import", image.dir()});
        QVERIFY2(run.status == 0, qPrintable(run.err));
    }

    // Record files, voice notes and the Holter recording are there, with the store.
    const QStringList placed = QDir(dataDir + "/OWN1").entryList(QDir::Files);
    // At least five record files, and at least one .wav among them for the voice notes.
    QVERIFY2(placed.size() >= 5, qPrintable(placed.join(' ')));
    QVERIFY(!placed.filter(".wav").isEmpty());
    QVERIFY(QFileInfo::exists(dataDir + "/db_vexa.db"));
    QCOMPARE(notOwnerOnly(dataDir, withRoot), QStringList());
    if (way != QLatin1String("dialog")) {
        // vexa-cli changes no setting, so it never writes config.ini; the default data
        // directory it makes is the owner's only.
        const QString defaults = QDir::homePath() + "/AppData/Local/VexaBrowser";
        QVERIFY(!QFileInfo::exists(defaults + "/config.ini"));
        // The default data directory is checked with its root, because vexa-cli creates it even
        // when --data-dir points elsewhere.
        QCOMPARE(notOwnerOnly(defaults), QStringList());
    }
    // The image itself was only read.
    QCOMPARE(modeOf(image.dir() + "/dev.dat"), 0644);
}

void TestOwnerModes::reportElsewhereFollowsUmask_data()
{
    QTest::addColumn<QString>("umask");
    QTest::addColumn<int>("expected");
    // A file saved outside the data directory gets 0666 minus the umask: 022 gives 0644, 002 gives
    // 0664 and 077 gives 0600. The empty tag keeps the inherited 022.
    QTest::newRow("umask 022") << QString() << 0644;
    QTest::newRow("umask 002") << "002" << 0664;
    QTest::newRow("umask 077") << "077" << 0600;
}

void TestOwnerModes::reportElsewhereFollowsUmask()
{
    QFETCH(QString, umask);
    QFETCH(int, expected);
    const QString dataDir = downloadedDataDir(QStringLiteral("report-") + QTest::currentDataTag());
    QVERIFY(!dataDir.isEmpty());
    const Run records = cli({"--data-dir", dataDir, "records", "--type", "1"});
    QCOMPARE(records.status, 0);
    // The first tab-separated field of the listing is taken as the record's flow id.
    const QString flowid = records.out.section('\t', 0, 0);
    QVERIFY(!flowid.isEmpty());

    const QString out = m_root.filePath(QStringLiteral("saved-") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(out));
    const Run pdf =
        cli({"--data-dir", dataDir, "report", flowid, "--pdf", out + "/ecg.pdf"}, umask);
    QVERIFY2(pdf.status == 0, qPrintable(pdf.err));
    const Run edf =
        cli({"--data-dir", dataDir, "export", flowid, "--edf", out + "/ecg.edf"}, umask);
    QVERIFY2(edf.status == 0, qPrintable(edf.err));

    QCOMPARE(octal(modeOf(out + "/ecg.pdf")), octal(expected));
    QCOMPARE(octal(modeOf(out + "/ecg.edf")), octal(expected));
    // Writing a report or an export elsewhere leaves the data directory's modes unchanged.
    QCOMPARE(notOwnerOnly(dataDir), QStringList());
}

void TestOwnerModes::startOverWiderDirectory()
{
    const QString dataDir = downloadedDataDir(QStringLiteral("wide"));
    QVERIFY(!dataDir.isEmpty());
    // What the user keeps there besides the program's paths is theirs.
    QVERIFY(writeFile(dataDir + "/notes.txt", "mine"));
    QVERIFY(QDir().mkpath(dataDir + "/My scans"));
    QVERIFY(writeFile(dataDir + "/My scans/scan.jpg", "jpg"));
    QVERIFY(QDir().mkpath(dataDir + "/OWN1/kept"));
    QVERIFY(writeFile(dataDir + "/OWN1/kept/note.txt", "kept"));
    const QString outside = m_root.filePath(QStringLiteral("outside.txt"));
    QVERIFY(writeFile(outside, "outside"));
    QVERIFY(QFile::link(outside, dataDir + "/OWN1/link"));
    // After widen, the user's own paths are 0755 and 0644 like the program's, so the start must
    // tell the two apart.
    widen(dataDir);
    QCOMPARE(modeOf(dataDir), 0755);
    QCOMPARE(modeOf(dataDir + "/db_vexa.db"), 0644);
    QCOMPARE(modeOf(outside), 0644);

    // A plain listing is enough to start vexa-cli on the widened directory.
    const Run run = cli({"--data-dir", dataDir, "records"});
    QVERIFY2(run.status == 0, qPrintable(run.err));

    // The user's paths are skipped in the check; the link is among them because any symlink would
    // always be reported.
    const QStringList users{"notes.txt", "My scans",           "My scans/scan.jpg",
                            "OWN1/kept", "OWN1/kept/note.txt", "OWN1/link"};
    QCOMPARE(notOwnerOnly(dataDir, true, users), QStringList());
    QCOMPARE(modeOf(dataDir + "/notes.txt"), 0644);
    QCOMPARE(modeOf(dataDir + "/My scans"), 0755);
    QCOMPARE(modeOf(dataDir + "/My scans/scan.jpg"), 0644);
    QCOMPARE(modeOf(dataDir + "/OWN1/kept"), 0755);
    QCOMPARE(modeOf(dataDir + "/OWN1/kept/note.txt"), 0644);
    QCOMPARE(modeOf(outside), 0644);
    // Exactly one log line for the run that narrowed paths.
    QCOMPARE(logLinesContaining(dataDir, "narrowed to owner only"), 1);

    // Nothing left to narrow: no further line.
    QCOMPARE(cli({"--data-dir", dataDir, "records"}).status, 0);
    QCOMPARE(logLinesContaining(dataDir, "narrowed to owner only"), 1);
}

void TestOwnerModes::pathsOfAnotherUserLeftAlone()
{
    const QString dataDir = downloadedDataDir(QStringLiteral("foreign"));
    QVERIFY(!dataDir.isEmpty());
    widen(dataDir);
    // Any one record file will do; it is the first by name.
    const QString record = QDir(dataDir + "/OWN1").entryInfoList(QDir::Files).first().filePath();
    // lchown changes the file itself and would not follow a link.
    QCOMPARE(::lchown(QFile::encodeName(record).constData(), kOtherUser, kOtherUser), 0);

    DataDirModes::Result one = DataDirModes::tighten(dataDir);
    QCOMPARE(one.foreign, 1);
    // The widened root, OWN1, the store and the other records are all narrowed, so the count
    // exceeds three.
    QVERIFY(one.narrowed > 3);
    QVERIFY2(one.logLine.contains("1 paths of another user left as they are"),
             qPrintable(one.logLine));
    QCOMPARE(modeOf(record), 0644);
    // Every path except the foreign record is owner only.
    QCOMPARE(notOwnerOnly(dataDir, true, {QDir(dataDir).relativeFilePath(record)}), QStringList());

    // A data directory of another user: nothing in it changes.
    widen(dataDir);
    const QMap<QString, int> before = modesBelow(dataDir);
    // Only the root changes owner; its contents still belong to the test user, yet tighten must
    // change none of them.
    QCOMPARE(::chown(QFile::encodeName(dataDir).constData(), kOtherUser, kOtherUser), 0);
    const DataDirModes::Result all = DataDirModes::tighten(dataDir);
    QVERIFY(!all.ownedDir);
    QCOMPARE(all.narrowed, 0);
    QVERIFY2(all.logLine.contains("belongs to another user (uid 65534)"), qPrintable(all.logLine));
    // Not one mode below the directory changed.
    QCOMPARE(modesBelow(dataDir), before);
    // So does vexa-cli, with a line in the log.
    QCOMPARE(cli({"--data-dir", dataDir, "records"}).status, 0);
    QCOMPARE(modeOf(dataDir + "/db_vexa.db"), 0644);
    // Exactly one warning line, for the single vexa-cli run.
    QCOMPARE(logLinesContaining(dataDir, "belongs to another user"), 1);
}

void TestOwnerModes::moveKeepsModes_data()
{
    QTest::addColumn<QString>("destinationParent");
    QTest::addColumn<bool>("destinationExists");
    // /dev/shm is another file system here: files are copied, not renamed.
    QTest::newRow("same file system") << m_root.path() << false;
    QTest::newRow("into an existing folder 0755") << m_root.path() << true;
    QTest::newRow("another file system") << "/dev/shm" << false;
}

void TestOwnerModes::moveKeepsModes()
{
    QFETCH(QString, destinationParent);
    QFETCH(bool, destinationExists);
    // A row whose parent folder is absent on this machine is skipped rather than failed.
    if (!QFileInfo(destinationParent).isDir())
        QSKIP("no such folder");
    const QString source = downloadedDataDir(QStringLiteral("move-") + QTest::currentDataTag());
    QVERIFY(!source.isEmpty());
    const QMap<QString, int> sourceModes = modesBelow(source);
    QTemporaryDir parent(destinationParent + "/vexa-move-XXXXXX");
    QVERIFY(parent.isValid());
    // A temporary directory is created 0700; opening it to 0755 makes it like an ordinary folder,
    // so the umask's effect on "new" can be seen.
    QCOMPARE(::chmod(QFile::encodeName(parent.path()).constData(), 0755), 0);
    // Neither "new" nor "data" exists unless the row creates them, so the move has to make both
    // levels.
    const QString destination = parent.path() + "/new/data";
    if (destinationExists) {
        QVERIFY(QDir().mkpath(destination));
        // mkpath under umask 022 gives 0755.
        QCOMPARE(modeOf(destination), 0755);
    }

    DataDirMove move(source, destination, QLatin1String(DbOperator::FileName));
    const DataDirMove::Result result = move.run();
    QVERIFY2(result.ok(), qPrintable(result.path + ": " + result.error));

    QMap<QString, int> arrived = modesBelow(destination);
    // The same set of relative paths arrives; their modes are then checked against the owner-only
    // rule.
    QCOMPARE(arrived.keys(), sourceModes.keys());
    QCOMPARE(notOwnerOnly(destination), QStringList());
    // The folder above the data directory is not the program's: the umask's mode.
    if (!destinationExists)
        QCOMPARE(modeOf(parent.path() + "/new"), 0755);
}

void TestOwnerModes::storeJournalsFollowTheStore()
{
    AcquisitionFixture f; // a fresh data directory with the store opened in it
    const QString store = f.dataDir() + "/db_vexa.db";
    QCOMPARE(modeOf(store), 0600);
    DbOperator *db = DbOperator::instance();
    // The rollback journal exists only while a write transaction is open, so its mode is read
    // before the rollback.
    QVERIFY(db->beginTransaction());
    QSqlQuery query(db->connection());
    QVERIFY(query.exec("create table scratch (x integer)"));
    QVERIFY(query.exec("insert into scratch values (1)"));
    QCOMPARE(modeOf(store + "-journal"), 0600);
    db->rollbackTransaction();

    // The rollback undid the first scratch table, so it is created again; in WAL mode that write
    // makes the -wal and -shm files.
    QVERIFY(query.exec("pragma journal_mode = wal"));
    QVERIFY(query.exec("create table scratch (x integer)"));
    QCOMPARE(modeOf(store + "-wal"), 0600);
    QCOMPARE(modeOf(store + "-shm"), 0600);
}

void TestOwnerModes::locksAreOwnerOnly()
{
    // The lock files live in the runtime directory, so the test fails when it is unset.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QVERIFY(!runtime.isEmpty());

    SingleInstanceGuard guard;
    QVERIFY(!guard.isRunning());
    // The instance lock sits directly in the runtime directory.
    QCOMPARE(QFileInfo(guard.lockPath()).path(), runtime);
    QCOMPARE(modeOf(guard.lockPath()), 0600);

    DeviceLock device("sim:owner-modes");
    QVERIFY(device.tryLock());
    device.setNote(QStringLiteral("OWN1"));
    const QStringList deviceFiles =
        QDir(runtime).entryList({QStringLiteral("vexa-monitor-*")}, QDir::Files);
    // The count assumes no other monitor lock is held in the runtime directory.
    QCOMPARE(deviceFiles.size(), 2); // the lock and its note
    for (const QString &name : deviceFiles)
        QCOMPARE(modeOf(runtime + "/" + name), 0600);

    const QString dataDir = m_root.filePath(QStringLiteral("locks"));
    QVERIFY(QDir().mkpath(dataDir));
    WorkFolderLock work(dataDir + "/temp_OWN1");
    QVERIFY(work.tryLock());
    // The lock file sits beside the work folder, named after it plus ".lock"; the folder itself
    // need not exist.
    QCOMPARE(modeOf(dataDir + "/temp_OWN1.lock"), 0600);
}

// Runs the tests under a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TestOwnerModes)
#include "tst_ownermodes.moc"
