// vexa-ts-check [--sources DIR] [FILE.ts...]
// Lists every message of the Qt Linguist files that still lacks a finished translation
// (type="unfinished", or an empty translation), and every translation whose placeholders
// (%1 ... %99, %L1, %n) are not those of its source text (each plural form on its own).
// Vanished and obsolete messages are ignored.
// --sources DIR also scans the C++ files below DIR for sentences built by joining tr()
// results with "+" (tr("a") + x + tr("b")), which no language but the source can reorder.
// Exit status: 0 all well, 1 something reported, 2 a file could not be read or parsed.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Message
{
    QString context;
    QString source;
    QString type;
    QString translation;
    QStringList pluralForms; // the <numerusform> texts of a plural message
    bool hasTranslation = false;
};

QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QSet<QString> found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(0).remove(QLatin1Char('L')));
    return found;
}

// The forms of the translation whose placeholders differ from the source's.
QStringList placeholderMismatches(const Message &m)
{
    const QSet<QString> expected = placeholders(m.source);
    const QStringList forms = m.pluralForms.isEmpty() ? QStringList{m.translation} : m.pluralForms;
    QStringList wrong;
    for (const QString &form : forms) {
        QSet<QString> found = placeholders(form);
        // In a text without placeholders, a percentage written before its number (Turkish
        // "%90") is not taken for one; a single-digit one ("%1") still is.
        if (expected.isEmpty()) {
            for (auto it = found.begin(); it != found.end();)
                it = it->size() > 2 && *it != QLatin1String("%n") ? found.erase(it) : ++it;
        }
        if (found != expected)
            wrong.append(form);
    }
    return wrong;
}

bool isUnfinished(const Message &m)
{
    if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
        return false;
    return !m.hasTranslation || m.type == QLatin1String("unfinished") ||
           m.translation.trimmed().isEmpty();
}

// Returns the number of unfinished messages, or -1 when the file cannot be read.
int checkFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot open\n", qPrintable(path));
        return -1;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inMessage = false;
    int unfinished = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message();
                message.context = context;
                inMessage = true;
            } else if (inMessage && name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                message.hasTranslation = true;
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.translation.clear();
                while (xml.readNext() != QXmlStreamReader::EndElement ||
                       xml.name() != QLatin1String("translation")) {
                    if (xml.isCharacters())
                        message.translation += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        message.pluralForms.append(xml.readElementText());
                    if (xml.atEnd())
                        break;
                }
                if (!message.pluralForms.isEmpty())
                    message.translation = message.pluralForms.join(QLatin1Char('|'));
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            if (isUnfinished(message)) {
                ++unfinished;
                std::printf("%s: unfinished: %s: \"%s\"\n", qPrintable(path),
                            qPrintable(message.context), qPrintable(message.source));
            } else if (message.type != QLatin1String("vanished") &&
                       message.type != QLatin1String("obsolete")) {
                for (const QString &form : placeholderMismatches(message)) {
                    ++unfinished;
                    std::printf("%s: placeholders differ: %s: \"%s\" -> \"%s\"\n", qPrintable(path),
                                qPrintable(message.context), qPrintable(message.source),
                                qPrintable(form));
                }
            }
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "%s:%lld: %s\n", qPrintable(path), xml.lineNumber(),
                     qPrintable(xml.errorString()));
        return -1;
    }
    return unfinished;
}

// Removes comments and the contents of string and character literals, keeping the quotes
// and the line breaks, so that "+" and "tr(" are only found in code.
QString codeOnly(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < text.size() && text.at(i) != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            for (i += 2; i + 1 < text.size() &&
                         !(text.at(i) == QLatin1Char('*') && text.at(i + 1) == QLatin1Char('/'));
                 ++i) {
                if (text.at(i) == QLatin1Char('\n'))
                    out += QLatin1Char('\n');
            }
            ++i;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            out += c;
            for (++i; i < text.size() && text.at(i) != c; ++i) {
                if (text.at(i) == QLatin1Char('\\'))
                    ++i;
            }
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

// True when the code between two tr() calls joins them with "+": a "+" outside any inner
// parentheses, before a "," that would make them separate arguments.
bool joinsWithPlus(const QString &between)
{
    int depth = 0;
    for (const QChar c : between) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth <= 0)
            return false;
        else if (c == QLatin1Char('+') && depth <= 0)
            return true;
    }
    return false;
}

// Reports statements that join two tr() results with "+"; returns their number.
int scanSources(const QString &dir)
{
    static const QRegularExpression trCall(QStringLiteral("\\btr\\s*\\("));
    int found = 0;
    QDirIterator it(dir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString code = codeOnly(QString::fromUtf8(file.readAll()));
        int statementStart = 0;
        int previousEnd = -1; // end of the last tr(...) call of this statement
        auto match = trCall.globalMatch(code);
        while (match.hasNext()) {
            const auto m = match.next();
            const int start = int(m.capturedStart());
            const int semicolon = code.lastIndexOf(QLatin1Char(';'), start);
            const int brace = code.lastIndexOf(QLatin1Char('{'), start);
            if (qMax(semicolon, brace) >= statementStart) {
                statementStart = qMax(semicolon, brace) + 1;
                previousEnd = -1;
            }
            if (previousEnd >= 0 && joinsWithPlus(code.mid(previousEnd, start - previousEnd))) {
                ++found;
                std::printf("%s:%d: tr() results joined with +; make it one text with "
                            "placeholders\n",
                            qPrintable(path), code.left(start).count(QLatin1Char('\n')) + 1);
            }
            int depth = 0;
            int end = int(m.capturedEnd()) - 1;
            for (; end < code.size(); ++end) {
                if (code.at(end) == QLatin1Char('('))
                    ++depth;
                else if (code.at(end) == QLatin1Char(')') && --depth == 0)
                    break;
            }
            previousEnd = end + 1;
        }
    }
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList files;
    QString sources;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--sources") && i + 1 < argc)
            sources = QString::fromLocal8Bit(argv[++i]);
        else
            files.append(arg);
    }
    if (files.isEmpty() && sources.isEmpty()) {
        std::fprintf(stderr, "usage: vexa-ts-check [--sources DIR] [FILE.ts...]\n");
        return 2;
    }
    int status = 0;
    if (!sources.isEmpty() && scanSources(sources) > 0)
        status = 1;
    for (const QString &path : files) {
        const int unfinished = checkFile(path);
        if (unfinished < 0)
            status = 2;
        else if (unfinished > 0 && status == 0)
            status = 1;
    }
    return status;
}
