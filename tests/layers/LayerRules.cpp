/*
 * Checks that each .h and .cpp file under a source directory includes headers only from folders
 * its own folder may depend on. The constructor turns each folder's list into a set, and project()
 * builds that table for this source tree. violations() walks the files, matches quoted includes
 * line by line and maps each one to the folder that holds the header. It asks allows() about each
 * pair, adds folders missing from the table, and sorts the result so it does not depend on
 * traversal order.
 */
#include "LayerRules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

LayerRules::LayerRules(const QMap<QString, QStringList> &allowed)
{
    // Duplicate entries in a list collapse into one set member, and an empty list gives an empty
    // set, so that folder may include only itself.
    for (auto it = allowed.cbegin(); it != allowed.cend(); ++it) {
        const QStringList &below = it.value();
        m_allowed.insert(it.key(), QSet<QString>(below.cbegin(), below.cend()));
    }
}

LayerRules LayerRules::project()
{
    // Written out per folder rather than computed, so that a change of the layering is a
    // visible change of this table.
    const QStringList core{"base", "records", "device", "store",   "import",
                           "sim",  "holter",  "trends", "reports", "export"};
    // Each tier extends the one before it: paint adds the two paint folders to core, kit adds
    // ui/common, and features adds the widget folders.
    const QStringList paint = core + QStringList{"reports/paint", "holter/paint"};
    const QStringList kit = paint + QStringList{"ui/common"};
    const QStringList features = kit + QStringList{"ui/items", "device/widgets", "reports/widgets",
                                                   "holter/widgets", "trends/widgets"};
    return LayerRules({
        {"base", {}},
        {"records", {"base"}},
        {"device", {"base", "records"}},
        {"store", {"base", "records"}},
        {"import", {"base", "records", "device", "store"}},
        {"sim", {"base", "records", "device"}},
        {"holter", {"base", "records", "store"}},
        {"trends", {"base", "records", "store"}},
        {"reports", {"base", "records", "store", "holter", "trends"}},
        {"export", {"base", "records", "store", "holter", "trends", "reports"}},
        {"reports/paint", core},
        {"holter/paint", core + QStringList{"reports/paint"}},
        {"ui/common", paint},
        {"ui/items", kit},
        {"device/widgets", kit},
        {"reports/widgets", kit},
        {"holter/widgets", kit},
        {"trends/widgets", kit},
        {"ui", features},
        {"browser", features + QStringList{"ui"}},
        {"cli", paint},
    });
}

bool LayerRules::allows(const QString &from, const QString &to) const
{
    // A folder may always include itself, even if its own entry omits it. A folder missing from
    // the table gets an empty set from value(). Folders compare as exact path strings, so
    // "records/sub" is not "records".
    return from == to || m_allowed.value(from).contains(to);
}

QStringList LayerRules::violations(const QString &srcDir) const
{
    const QDir src(srcDir);
    // Captures the quoted path and tolerates spaces around the #, so "  #  include" matches;
    // angle-bracket includes never match. Being static, the pattern is compiled once.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s+"([^"]+)\")"));
    QStringList found;
    QSet<QString> unknown;
    QDirIterator it(srcDir, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = src.relativeFilePath(path);
        // The directory part of the path relative to srcDir: "store/Db.cpp" gives "store", and a
        // file directly in srcDir gives ".".
        const QString from = QFileInfo(file).path();
        // Files of a folder the table lacks are not read at all, and the set reports each such
        // folder once, however many files it holds.
        if (!m_allowed.contains(from)) {
            unknown.insert(from);
            continue;
        }
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found.append(file + QStringLiteral(": cannot be read"));
            continue;
        }
        int line = 0;
        while (!in.atEnd()) {
            const QString text = QString::fromUtf8(in.readLine());
            ++line;
            const QRegularExpressionMatch m = include.match(text);
            // The include is resolved against srcDir, so only headers spelled from the source root
            // that exist there are checked.
            if (!m.hasMatch() || !QFileInfo::exists(src.filePath(m.captured(1))))
                continue; // generated headers (ui_*.h) and Qt's own
            // "records/Rec.h" gives "records"; an include without a folder gives ".".
            const QString to = QFileInfo(m.captured(1)).path();
            if (!allows(from, to)) {
                // For example "records/Rec.cpp:3: records -> store (store/Db.h)"; lines count from
                // 1, including blank ones.
                found.append(QStringLiteral("%1:%2: %3 -> %4 (%5)")
                                 .arg(file)
                                 .arg(line)
                                 .arg(from, to, m.captured(1)));
            }
        }
    }
    for (const QString &folder : unknown)
        found.append(folder + QStringLiteral(": not in the table of layers"));
    // Sorting interleaves the unknown-folder lines and the violations into one deterministic
    // order.
    found.sort();
    return found;
}
