#pragma once

#include <QString>

class QUrl;

// The time and date texts of the pages and forms: "hh:mm", and "dd" + month name + year in the
// system's language.
namespace FacadeTexts {

QString time(int hour, int minute);
QString date(int day, int month, int year);
// A "d/m/y" text; "" when it has fewer than three fields.
QString date(const QString &srcDate);
QString monthName(int month);
// The local path of a file a dialog chose, by the framework's own conversion (host part,
// percent escapes, drive letters); "" (and a warning) for a URL that names no local file.
QString localFilePath(const QUrl &url);

} // namespace FacadeTexts
