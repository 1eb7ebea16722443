// jzkresgen: makes the program's generated resources at build time from committed sources.
//   jzkresgen images TABLE ICONDIR OUTDIR   render the image table from the SVG icon set
//   jzkresgen sound OUT                     the capture sound (a short synthesised WAV)
//   jzkresgen manual HTML OUT               the user manual, HTML rendered to PDF
//   jzkresgen firmware OUT X.Y.Z            a firmware file the boards accept, for that version
// Every output is written whole or not at all.

#include "firmwareimage.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QtEndian>
#include <cmath>
#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "jzkresgen: %s\n", qPrintable(message));
    return 1;
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Empty when the encoder fails, so that no blank file passes for an image.
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

QSize parseSize(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool okW = false, okH = false;
    const int w = parts.value(0).toInt(&okW);
    const int h = parts.size() > 1 ? parts.value(1).toInt(&okH) : w;
    if (!okW || (parts.size() > 1 && !okH) || w <= 0 || h <= 0 || w > 1024 || h > 1024)
        return {};
    return {w, h};
}

// Finds NAME-symbolic.svg anywhere under the icon folder (the set files icons by context).
QString findIcon(const QString &iconDir, const QString &name)
{
    QDirIterator it(iconDir, {name + QStringLiteral("-symbolic.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// Symbolic icons are one-colour shapes: render them, then paint the wanted colour through
// their alpha, so every icon of the set takes the colour of the program's palette.
bool renderIcon(const QString &svgPath, const QColor &colour, const QSize &size, QImage *out)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return false;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    painter.end();
    *out = image;
    return true;
}

// The soft edge under the header and over the footer: a gradient from the colour to clear.
QImage renderShadow(bool down, const QColor &colour, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(0, down ? 0 : size.height(), 0, down ? size.height() : 0);
    gradient.setColorAt(0, colour);
    QColor clear = colour;
    clear.setAlpha(0);
    gradient.setColorAt(1, clear);
    painter.fillRect(image.rect(), gradient);
    return image;
}

int images(const QString &tablePath, const QString &iconDir, const QString &outDir)
{
    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(tablePath));
    int lineNo = 0, count = 0;
    while (!table.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString where = QStringLiteral("%1:%2").arg(tablePath).arg(lineNo);
        if (f.size() != 4)
            return fail(where + QStringLiteral(": expected 4 columns"));
        const QString name = f[0];
        if (name.contains(QLatin1String("..")) || name.startsWith(QLatin1Char('/')) || !name.endsWith(QLatin1String(".png")))
            return fail(where + QStringLiteral(": bad image name %1").arg(name));
        const QColor colour(f[2]);
        const QSize size = parseSize(f[3]);
        if (!colour.isValid() || !size.isValid())
            return fail(where + QStringLiteral(": bad colour or size"));
        QImage image;
        if (f[1] == QLatin1String("@shadow-down") || f[1] == QLatin1String("@shadow-up")) {
            image = renderShadow(f[1] == QLatin1String("@shadow-down"), colour, size);
        } else {
            const QString svg = findIcon(iconDir, f[1]);
            if (svg.isEmpty() || !renderIcon(svg, colour, size, &image))
                return fail(where + QStringLiteral(": icon %1 not found or unreadable in %2").arg(f[1], iconDir));
        }
        const QByteArray png = pngBytes(image);
        if (png.isEmpty())
            return fail(where + QStringLiteral(": cannot encode %1").arg(name));
        QString error;
        if (!writeWhole(QDir(outDir).filePath(name), png, &error))
            return fail(error);
        ++count;
    }
    if (count == 0)
        return fail(QStringLiteral("%1 names no image").arg(tablePath));
    return 0;
}

// Two short rising tones with a soft attack and decay: 16-bit mono PCM at 22050 Hz.
int sound(const QString &out)
{
    const int rate = 22050;
    QByteArray pcm;
    const struct { double freq; double seconds; } tones[] = {{1318.5, 0.07}, {1760.0, 0.11}};
    for (const auto &tone : tones) {
        const int n = int(tone.seconds * rate);
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / rate;
            const double envelope = std::min(1.0, i / (0.005 * rate)) * std::exp(-t * 18.0);
            const qint16 sample = qint16(std::lround(0.6 * 32767 * envelope * std::sin(2 * M_PI * tone.freq * t)));
            char le[2];
            qToLittleEndian(sample, le);
            pcm.append(le, 2);
        }
    }
    QByteArray wav;
    auto put32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto put16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    put32(quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);           // PCM
    put16(1);           // mono
    put32(rate);
    put32(rate * 2);    // bytes per second
    put16(2);           // block align
    put16(16);          // bits per sample
    wav.append("data");
    put32(quint32(pcm.size()));
    wav.append(pcm);
    QString error;
    return writeWhole(out, wav, &error) ? 0 : fail(error);
}

int manual(const QString &htmlPath, const QString &out)
{
    QFile html(htmlPath);
    if (!html.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(htmlPath));
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Lato"), 11));
    doc.setHtml(QString::fromUtf8(html.readAll()));
    const QString temp = out + QStringLiteral(".part");
    // The writer does not make its folder; a fresh build folder has none yet.
    QDir().mkpath(QFileInfo(out).absolutePath());
    {
        QPdfWriter writer(temp);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("User manual"));
        writer.setCreator(QStringLiteral("jzkresgen"));
        doc.print(&writer);
    }
    QFile::remove(out);
    if (QFileInfo(temp).size() == 0 || !QFile::rename(temp, out)) {
        QFile::remove(temp);
        return fail(QStringLiteral("cannot write %1").arg(out));
    }
    return 0;
}

int firmware(const QString &out, const QString &versionText)
{
    const QStringList parts = versionText.split(QLatin1Char('.'));
    quint32 version = 0;
    for (const QString &p : parts) {
        bool ok = false;
        const uint v = p.toUInt(&ok);
        if (!ok || v > 255 || parts.size() != 3)
            return fail(QStringLiteral("bad version %1").arg(versionText));
        version = (version << 8) | v;
    }
    // A recognisable text, then bytes from a fixed pseudo-random sequence, so the file is the
    // same at every build and its CRC covers more than zeros.
    QByteArray payload = QByteArrayLiteral("JZK test firmware image ") + versionText.toLatin1() + '\0';
    quint32 x = 0x2545F491u ^ version;
    while (payload.size() < 48 * 1024) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        payload.append(char(x & 0xFF));
    }
    QString error;
    return writeWhole(out, FirmwareImage::build(payload, version), &error) ? 0 : fail(error);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    const QString cmd = a.value(1);
    if (cmd == QLatin1String("images") && a.size() == 5)
        return images(a[2], a[3], a[4]);
    if (cmd == QLatin1String("sound") && a.size() == 3)
        return sound(a[2]);
    if (cmd == QLatin1String("manual") && a.size() == 4)
        return manual(a[2], a[3]);
    if (cmd == QLatin1String("firmware") && a.size() == 4)
        return firmware(a[2], a[3]);
    return fail(QStringLiteral("usage: jzkresgen images TABLE ICONDIR OUTDIR | sound OUT | manual HTML OUT | firmware OUT X.Y.Z"));
}
