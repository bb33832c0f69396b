// The files a Debian system needs to run the program and reach the monitor: the udev rule
// read as udev reads it, `cmake --install` into a DESTDIR checked with the desktop's own
// validators, and the .deb that `cpack -G DEB` writes, read as dpkg and apt read it and
// checked by lintian.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray output;
};

Run run(const QString &program, const QStringList &args,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.output = p.readAll() + "\n(did not finish)";
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = p.readAll();
    return r;
}

QString tool(const QString &name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        qWarning("%s is missing; scripts/deps.sh installs it", qPrintable(name));
    return path;
}

// The key/value pairs of one desktop entry group, as the desktop entry format defines them.
QMap<QString, QString> desktopEntry(const QString &path)
{
    QMap<QString, QString> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    bool inGroup = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        const int eq = line.indexOf(QLatin1Char('='));
        if (inGroup && eq > 0)
            out.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return out;
}

// The rule lines of a udev rules file: comments and blank lines dropped, continuations joined.
QStringList udevRuleLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QString pending;
    while (!f.atEnd()) {
        QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.endsWith(QLatin1Char('\\'))) {
            pending += line.chopped(1);
            continue;
        }
        line = pending + line;
        pending.clear();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines.append(line);
    }
    return lines;
}

// One relation of a Depends field: "name", "name (>= 1.0)", "name:any", alternatives with "|".
// Returns the package names, or an empty list when a part is not a well-formed relation.
QStringList relationNames(const QString &relation)
{
    static const QRegularExpression one(QStringLiteral(
        "^\\s*([a-z0-9][a-z0-9+.-]+)(:[a-z0-9-]+)?\\s*(\\(\\s*(<<|<=|=|>=|>>)\\s*[A-Za-z0-9.+~:-]+"
        "\\s*\\))?\\s*(\\[[^\\]]*\\])?\\s*$"));
    QStringList names;
    for (const QString &alternative : relation.split(QLatin1Char('|'))) {
        const QRegularExpressionMatch m = one.match(alternative);
        if (!m.hasMatch())
            return {};
        names.append(m.captured(1));
    }
    return names;
}

} // namespace

class TestPackaging : public QObject
{
    Q_OBJECT

private slots:
    void udevRuleRunsBeforeTheSeatRules();
    void udevRuleMatchesTheMonitorsHidrawNode();
    void installPutsEachFileWhereDebianLooks_data();
    void installPutsEachFileWhereDebianLooks();
    void installedDesktopFilesValidate();
    void installedDesktopEntryNamesInstalledFiles();
    void debDependsIsWellFormed();
    void debDependsNamesRunTimePlugins_data();
    void debDependsNamesRunTimePlugins();
    void debInstallsAsAptWould();
    void debPassesLintian();

private:
    QString ruleFile() const;
    bool ensureInstalled();
    QString ensureDeb();
    QStringList dependsNames();

    QTemporaryDir m_destDir;
    bool m_installTried = false;
    bool m_installed = false;
    QByteArray m_installOutput;
    QTemporaryDir m_debDir;
    bool m_debTried = false;
    QString m_deb;
    QByteArray m_debOutput;
};

QString TestPackaging::ruleFile() const
{
    const QStringList rules = QDir(QStringLiteral(VEXA_SOURCE_DIR "/packaging"))
                                  .entryList({QStringLiteral("*.rules")}, QDir::Files);
    return rules.size() == 1 ? rules.first() : QString();
}

// One install per run, shared by the cases that look at the installed tree.
bool TestPackaging::ensureInstalled()
{
    if (!m_installTried) {
        m_installTried = true;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), m_destDir.path());
        const Run r = run(QStringLiteral(VEXA_CMAKE),
                          {QStringLiteral("--install"), QStringLiteral(VEXA_BINARY_DIR),
                           QStringLiteral("--prefix"), QStringLiteral("/usr")},
                          env);
        m_installOutput = r.output;
        m_installed = r.exitCode == 0;
    }
    if (!m_installed)
        qWarning("cmake --install failed:\n%s", m_installOutput.constData());
    return m_installed;
}

// One .deb per run, built by cpack from the build tree, shared by the cases that read it.
QString TestPackaging::ensureDeb()
{
    if (!m_debTried) {
        m_debTried = true;
        const Run r = run(QStringLiteral(VEXA_CPACK),
                          {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                           QStringLiteral(VEXA_BINARY_DIR "/CPackConfig.cmake"),
                           QStringLiteral("-B"), m_debDir.path()});
        m_debOutput = r.output;
        const QStringList debs =
            QDir(m_debDir.path()).entryList({QStringLiteral("vexa-browser_*.deb")}, QDir::Files);
        if (r.exitCode == 0 && debs.size() == 1)
            m_deb = m_debDir.filePath(debs.first());
    }
    if (m_deb.isEmpty())
        qWarning("cpack -G DEB wrote no package:\n%s", m_debOutput.constData());
    return m_deb;
}

// The package names of the Depends field as dpkg-deb reads it; empty when it cannot.
QStringList TestPackaging::dependsNames()
{
    const QString deb = ensureDeb();
    if (deb.isEmpty())
        return {};
    const Run r = run(tool(QStringLiteral("dpkg-deb")),
                      {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
    if (r.exitCode != 0) {
        qWarning("dpkg-deb -f Depends: %s", r.output.constData());
        return {};
    }
    QStringList names;
    for (const QString &relation :
         QString::fromUtf8(r.output).simplified().split(QLatin1Char(','))) {
        const QStringList these = relationNames(relation);
        if (these.isEmpty()) {
            qWarning("not a relation: \"%s\" in %s", qPrintable(relation), r.output.constData());
            return {};
        }
        names += these;
    }
    return names;
}

void TestPackaging::udevRuleRunsBeforeTheSeatRules()
{
    const QString name = ruleFile();
    QVERIFY2(!name.isEmpty(), "packaging/ holds exactly one udev rules file");
    // udev runs rules files in the lexical order of their names; 73-seat-late.rules turns the
    // uaccess tag into an ACL and must come after ours.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d\\d)-[a-z0-9-]+\\.rules$")).match(name);
    QVERIFY2(m.hasMatch(), qPrintable(name));
    QVERIFY2(m.captured(1).toInt() < 73, qPrintable(name));
}

void TestPackaging::udevRuleMatchesTheMonitorsHidrawNode()
{
    const QStringList lines =
        udevRuleLines(QStringLiteral(VEXA_SOURCE_DIR "/packaging/") + ruleFile());
    QCOMPARE(lines.size(), 1);

    // Each comma-separated item is KEY OPERATOR "VALUE".
    const QRegularExpression item(
        QStringLiteral("^\\s*([A-Za-z{}_]+)\\s*(==|!=|\\+=|=|:=)\\s*\"([^\"]*)\"\\s*$"));
    QMap<QString, QString> keys;
    for (const QString &part : lines.first().split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = item.match(part);
        QVERIFY2(m.hasMatch(), qPrintable(part));
        keys.insert(m.captured(1) + m.captured(2), m.captured(3));
    }
    QCOMPARE(keys.value(QStringLiteral("SUBSYSTEM==")), QStringLiteral("hidraw"));
    QCOMPARE(keys.value(QStringLiteral("ATTRS{idVendor}==")), QStringLiteral("c25a"));
    QCOMPARE(keys.value(QStringLiteral("ATTRS{idProduct}==")), QStringLiteral("330e"));
    QCOMPARE(keys.value(QStringLiteral("TAG+=")), QStringLiteral("uaccess"));
    // A MODE or GROUP would open the node to every user, not only the one at the seat.
    QVERIFY(!keys.contains(QStringLiteral("MODE=")));
    QVERIFY(!keys.contains(QStringLiteral("GROUP=")));
}

void TestPackaging::installPutsEachFileWhereDebianLooks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("program") << "usr/bin/vexa-browser" << true;
    QTest::newRow("cli") << "usr/bin/vexa-cli" << true;
    QTest::newRow("desktop") << "usr/share/applications/vexa-browser.desktop" << false;
    QTest::newRow("icon") << "usr/share/icons/hicolor/scalable/apps/vexa-browser.svg" << false;
    QTest::newRow("metainfo") << "usr/share/metainfo/org.vexa.VexaBrowser.metainfo.xml" << false;
    QTest::newRow("udev") << "usr/lib/udev/rules.d/70-vexa-monitor.rules" << false;
    QTest::newRow("copyright") << "usr/share/doc/vexa-browser/copyright" << false;
    QTest::newRow("changelog") << "usr/share/doc/vexa-browser/changelog.gz" << false;
}

void TestPackaging::installPutsEachFileWhereDebianLooks()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    QVERIFY(ensureInstalled());
    const QFileInfo info(m_destDir.filePath(path));
    QVERIFY2(info.isFile(), qPrintable(path));
    QVERIFY(info.size() > 0);
    QCOMPARE(info.isExecutable(), executable);
}

void TestPackaging::installedDesktopFilesValidate()
{
    QVERIFY(ensureInstalled());
    const QString desktopValidate = tool(QStringLiteral("desktop-file-validate"));
    const QString appstream = tool(QStringLiteral("appstreamcli"));
    QVERIFY(!desktopValidate.isEmpty());
    QVERIFY(!appstream.isEmpty());

    const Run desktop =
        run(desktopValidate,
            {m_destDir.filePath(QStringLiteral("usr/share/applications/vexa-browser.desktop"))});
    QVERIFY2(desktop.exitCode == 0 && desktop.output.trimmed().isEmpty(), desktop.output);

    const Run meta = run(appstream, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                     m_destDir.filePath(QStringLiteral(
                                         "usr/share/metainfo/org.vexa.VexaBrowser.metainfo.xml"))});
    QVERIFY2(meta.exitCode == 0, meta.output);
}

// The desktop entry starts an installed program with an installed icon, and the metainfo
// launches that entry.
void TestPackaging::installedDesktopEntryNamesInstalledFiles()
{
    QVERIFY(ensureInstalled());
    const QMap<QString, QString> entry = desktopEntry(
        m_destDir.filePath(QStringLiteral("usr/share/applications/vexa-browser.desktop")));
    const QString exec = entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
    QVERIFY2(QFileInfo(m_destDir.filePath(QStringLiteral("usr/bin/") + exec)).isExecutable(),
             qPrintable(exec));
    // The menu names and describes the program in German and Turkish too.
    for (const char *key : {"Name[de]", "Name[tr]", "Comment[de]", "Comment[tr]", "GenericName[de]",
                            "GenericName[tr]"})
        QVERIFY2(!entry.value(QLatin1String(key)).isEmpty(), key);
    QVERIFY(entry.value(QStringLiteral("Comment[de]")) != entry.value(QStringLiteral("Comment")));
    QVERIFY(entry.value(QStringLiteral("Comment[tr]")) != entry.value(QStringLiteral("Comment")));
    const QString icon = entry.value(QStringLiteral("Icon"));
    QVERIFY2(QFileInfo::exists(m_destDir.filePath(
                 QStringLiteral("usr/share/icons/hicolor/scalable/apps/") + icon + ".svg")),
             qPrintable(icon));

    QFile meta(
        m_destDir.filePath(QStringLiteral("usr/share/metainfo/org.vexa.VexaBrowser.metainfo.xml")));
    QVERIFY(meta.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(meta.readAll());
    QVERIFY(xml.contains(QStringLiteral("<id>org.vexa.VexaBrowser</id>")));
    QVERIFY(xml.contains(
        QStringLiteral("<launchable type=\"desktop-id\">vexa-browser.desktop</launchable>")));
}

void TestPackaging::debDependsIsWellFormed()
{
    const QStringList names = dependsNames();
    QVERIFY(!names.isEmpty());
    // The libraries the programs link, as dpkg-shlibdeps finds them.
    QVERIFY2(names.contains(QStringLiteral("libqt5widgets5")), qPrintable(names.join(", ")));
    QVERIFY2(names.contains(QStringLiteral("libhidapi-hidraw0")), qPrintable(names.join(", ")));
}

// What the programs load by name at run time, which dpkg-shlibdeps cannot see.
void TestPackaging::debDependsNamesRunTimePlugins_data()
{
    QTest::addColumn<QString>("package");
    QTest::newRow("SQLite driver") << "libqt5sql5-sqlite";
    QTest::newRow("PostgreSQL driver") << "libqt5sql5-psql";
    QTest::newRow("media backend") << "libqt5multimedia5-plugins";
    QTest::newRow("WAV decoder") << "gstreamer1.0-plugins-good";
    QTest::newRow("report font") << "fonts-liberation2";
    QTest::newRow("charts") << "libqt5charts5";
    QTest::newRow("Qt translations") << "qttranslations5-l10n";
    QTest::newRow("SVG icons") << "libqt5svg5";
}

void TestPackaging::debDependsNamesRunTimePlugins()
{
    QFETCH(QString, package);
    const QStringList names = dependsNames();
    QVERIFY(!names.isEmpty());
    QVERIFY2(names.contains(package), qPrintable(names.join(", ")));
}

// apt reads the package and finds every dependency in the archive (or installed).
void TestPackaging::debInstallsAsAptWould()
{
    const QString deb = ensureDeb();
    QVERIFY(!deb.isEmpty());
    const Run r = run(tool(QStringLiteral("apt-get")),
                      {QStringLiteral("install"), QStringLiteral("--simulate"),
                       QStringLiteral("--no-install-recommends"), deb});
    QVERIFY2(r.exitCode == 0, r.output);
    QVERIFY2(r.output.contains("Inst vexa-browser"), r.output);
}

void TestPackaging::debPassesLintian()
{
    const QString deb = ensureDeb();
    QVERIFY(!deb.isEmpty());
    const QString lintian = tool(QStringLiteral("lintian"));
    QVERIFY(!lintian.isEmpty());
    const Run r = run(lintian, {QStringLiteral("--allow-root"), deb});
    QStringList errors;
    for (const QByteArray &line : r.output.split('\n')) {
        if (line.startsWith("E: "))
            errors.append(QString::fromUtf8(line));
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    // lintian exits 0 when it ran and found no errors.
    QVERIFY2(r.exitCode == 0, r.output);
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
