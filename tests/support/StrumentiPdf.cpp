/*
 * Runs poppler's command-line tools on a PDF file and parses what they print: plain text, word
 * boxes from pdftotext's -bbox output, a PNG rendering of the first page, the page count from
 * pdfinfo, and picture sizes from pdfimages -list. Renderings and saved documents all go into one
 * temporary directory shared by the whole run.
 */
#include "support/StrumentiPdf.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

QByteArray esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    // Waits at most sixty seconds and returns whatever output exists by then; a program that
    // cannot start yields an empty array, which the callers read as no text, no words, no pages or
    // no pictures.
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

QTemporaryDir &cartella()
{
    // Function-local static: the directory is made on first use and removed when the program
    // exits.
    static QTemporaryDir dir;
    return dir;
}

} // namespace

namespace StrumentiPdf {

bool disponibili()
{
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

QString testo(const QString &pdf)
{
    return QString::fromUtf8(esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
}

QList<Parola> parole(const QString &pdf)
{
    const QByteArray html
        = esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QXmlStreamReader xml(html);
    QList<Parola> risultato;
    while (!xml.atEnd()) {
        // Only word elements count; readElementText consumes the word's text and end tag, so the
        // loop carries on after it.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const QPointF alto(a.value(QLatin1String("xMin")).toDouble(),
                               a.value(QLatin1String("yMin")).toDouble());
            const QPointF basso(a.value(QLatin1String("xMax")).toDouble(),
                                a.value(QLatin1String("yMax")).toDouble());
            risultato.append({xml.readElementText(), QRectF(alto, basso)});
        }
    }
    return risultato;
}

QImage pagina(const QString &pdf)
{
    const QString prefisso = cartella().filePath(QStringLiteral("pagina"));
    // The previous rendering is removed first, so a failed pdftoppm run gives a null image instead
    // of the last page rendered; -singlefile writes only the first page, with no page suffix.
    QFile::remove(prefisso + QStringLiteral(".png"));
    esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"),
                                        QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                        pdf, prefisso});
    return QImage(prefisso + QStringLiteral(".png"));
}

int pagine(const QString &pdf)
{
    const QString info = QString::fromUtf8(esegui(QStringLiteral("pdfinfo"), {pdf}));
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // -1 when the output has no Pages line.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QList<QSize> dimensioniFigure(const QString &pdf)
{
    const QStringList righe = QString::fromUtf8(
        esegui(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})).split(QLatin1Char('\n'),
                                                                                  Qt::SkipEmptyParts);
    // Two heading lines, then one line per picture drawn: page, number, type, width, height...
    // (soft masks are listed as "smask" and are not pictures of their own).
    QList<QSize> risultato;
    // Index 2 skips the two heading lines. A line counts only when its third field is image, which
    // drops smask lines and short lines. For example "1 0 image 300 200 ..." gives 300x200.
    for (int i = 2; i < righe.size(); ++i) {
        const QStringList campi = righe[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (campi.size() > 4 && campi[2] == QLatin1String("image"))
            risultato.append(QSize(campi[3].toInt(), campi[4].toInt()));
    }
    return risultato;
}

int figure(const QString &pdf)
{
    return static_cast<int>(dimensioniFigure(pdf).size());
}

QString salvaTemporaneo(const QByteArray &dati)
{
    static int numero = 0;
    // The counter never resets, so each call gets a fresh name (doc1.pdf, doc2.pdf, …) and earlier
    // files stay readable; a failed open still returns the path.
    const QString percorso = cartella().filePath(QStringLiteral("doc%1.pdf").arg(++numero));
    QFile f(percorso);
    if (f.open(QIODevice::WriteOnly))
        f.write(dati);
    return percorso;
}

bool scuro(const QImage &immagine, double xTwips, double yTwips)
{
    // At ten twips a pixel, (1500, 2000) twips checks pixel (150, 200) and its eight neighbours.
    // Neighbours outside the image are skipped, and a grey level below 160 counts as printed.
    const QPoint centro(qRound(pixel(xTwips)), qRound(pixel(yTwips)));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = centro + QPoint(dx, dy);
            if (immagine.rect().contains(p) && qGray(immagine.pixel(p)) < 160)
                return true;
        }
    }
    return false;
}

} // namespace StrumentiPdf
