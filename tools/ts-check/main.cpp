// vexa-ts-check FILE.ts...
// Lists every message of the Qt Linguist files that still lacks a finished translation
// (type="unfinished", or an empty translation). Vanished and obsolete messages are ignored.
// Exit status: 0 all finished, 1 something unfinished, 2 a file could not be read or parsed.

#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Message
{
    QString context;
    QString source;
    QString type;
    QString translation;
    bool hasTranslation = false;
};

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
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            if (isUnfinished(message)) {
                ++unfinished;
                std::printf("%s: unfinished: %s: \"%s\"\n", qPrintable(path),
                            qPrintable(message.context), qPrintable(message.source));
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

} // namespace

int main(int argc, char *argv[])
{
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files.append(QString::fromLocal8Bit(argv[i]));
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: vexa-ts-check FILE.ts...\n");
        return 2;
    }
    int status = 0;
    for (const QString &path : files) {
        const int unfinished = checkFile(path);
        if (unfinished < 0)
            status = 2;
        else if (unfinished > 0 && status == 0)
            status = 1;
    }
    return status;
}
