/*
 * Runs poppler's pdftotext to read a PDF back as text. pdfPageTexts splits the plain output into
 * pages, and pdfWords reads the -bbox HTML and pulls out each word with its box. Both wait for the
 * process with no time limit.
 */
#pragma once

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>

// Reads a PDF as a reader would, through poppler's pdftotext.
struct PdfWord
{
    int page = 0;                                  // 0-based
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points from the top left
    QString text;
};

// The text of each page with every run of white space made one blank.
inline QStringList pdfPageTexts(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    p.waitForFinished(-1);
    // pdftotext ends each page with a form feed, so the split leaves an empty last piece, which is
    // dropped here.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

inline QVector<PdfWord> pdfWords(const QString &path)
{
    // The HTML is written beside the PDF and is left there.
    const QString html = path + QStringLiteral(".bbox.html");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, html});
    p.waitForFinished(-1);
    QFile f(html);
    QVector<PdfWord> words;
    if (!f.open(QIODevice::ReadOnly))
        return words;
    const QString text = QString::fromUtf8(f.readAll());
    // A single pattern matches both page openings and words, so matches arrive in document order
    // and each word gets the count of pages seen before it.
    static const QRegularExpression re(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // Starts at -1 so that the first page match makes it 0.
    int page = -1;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.append({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

// 72 points per inch over 25.4 mm per inch; multiply millimetres by this to compare them with word
// boxes.
constexpr double pointsPerMm = 72.0 / 25.4;
