#pragma once

#include <QString>

// The time and date texts of the pages and forms: "hh:mm", and "dd" + month name + year in the
// system's language.
namespace FacadeTexts {

QString time(int hour, int minute);
QString date(int day, int month, int year);
// A "d/m/y" text; "" when it has fewer than three fields.
QString date(const QString &srcDate);
QString monthName(int month);

} // namespace FacadeTexts
