#include "facadetexts.h"

#include "genericutils.h"

#include <QLocale>
#include <QStringList>
#include <QUrl>

static const char *TAG = "JZKConnect";

namespace FacadeTexts {

QString time(int hour, int minute)
{
    return GenericUtils::zeroPad(hour, 2) + QLatin1Char(':') + GenericUtils::zeroPad(minute, 2);
}

QString date(int day, int month, int year)
{
    return GenericUtils::zeroPad(day, 2) + QLatin1Char(' ') + monthName(month) + QLatin1Char(' ') +
           QString::number(year);
}

QString date(const QString &srcDate)
{
    const QStringList fields = srcDate.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (fields.size() < 3)
        return QString();
    return date(fields.at(0).toInt(), fields.at(1).toInt(), fields.at(2).toInt());
}

QString monthName(int month)
{
    return QLocale::system().standaloneMonthName(month, QLocale::LongFormat);
}

QString localFilePath(const QUrl &url)
{
    if (!url.isLocalFile()) {
        qWarning("[%s]: WARNING, %s names no local file", TAG, qPrintable(url.toDisplayString()));
        return QString();
    }
    return url.toLocalFile();
}

} // namespace FacadeTexts
