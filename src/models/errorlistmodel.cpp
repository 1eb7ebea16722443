/*
 * Turns the board's recorded error codes into rows, and each code into a translated text.
 * setErrors() parses and filters the codes and keeps only the numbers; data() goes through
 * Error::text() at each read.
 */
#include "errorlistmodel.h"

#include <QCoreApplication>

namespace {

const char *const TAG = "ErrorListModel";

// The texts of the error codes 1, 2, 3 ...
const char *const ErrorTexts[] = {
    QT_TRANSLATE_NOOP("Error", "Errore calibrazione"),
    QT_TRANSLATE_NOOP("Error", "Errore taratura"),
    QT_TRANSLATE_NOOP("Error", "Rottura encoder"),
    QT_TRANSLATE_NOOP("Error", "Test servizi fallito"),
    QT_TRANSLATE_NOOP("Error", "Errore protezione termica"),
    QT_TRANSLATE_NOOP("Error", "Rottura motore"),
    QT_TRANSLATE_NOOP("Error", "Tempo lavoro insufficiente"),
    QT_TRANSLATE_NOOP("Error", "Sportello sblocco aperto"),
    QT_TRANSLATE_NOOP("Error", "Ostacolo in apertura"),
    QT_TRANSLATE_NOOP("Error", "Ostacolo in chisura"),
    QT_TRANSLATE_NOOP("Error", "Superamento soglia numero massimo ostacoli consecutivi"),
    QT_TRANSLATE_NOOP("Error", "Mancanza tensione di linea"),
    QT_TRANSLATE_NOOP("Error", "Finecorsa entrambi aperti"),
    QT_TRANSLATE_NOOP("Error", "Errore comunicazione seriale"),
    QT_TRANSLATE_NOOP("Error", "Trasmettitore rolling code non Zantor"),
    QT_TRANSLATE_NOOP("Error", "Sportello sblocco slave aperto"),
    QT_TRANSLATE_NOOP("Error", "Sistema wireless non comunica"),
    QT_TRANSLATE_NOOP("Error", "Sistema wireless non configurato"),
    QT_TRANSLATE_NOOP("Error", "Relè contatti difettosi"),
    QT_TRANSLATE_NOOP("Error", "Errore caduta braccio"),
    QT_TRANSLATE_NOOP("Error", "Errore anti scavalcamento"),
    QT_TRANSLATE_NOOP("Error", "Errore aggiornamento FW"),
};
// The macro only marks the string for extraction and leaves it untranslated; its context must
// match the one given to translate(), or the lookup finds nothing.
const char *const UnknownError = QT_TRANSLATE_NOOP("Error", "Errore sconosciuto");

// Taken from the array itself, so the range check follows when a text is appended. A text inserted
// earlier would shift the codes of all those after it.
constexpr int ErrorTextCount = int(sizeof(ErrorTexts) / sizeof(ErrorTexts[0]));

} // namespace

QString Error::text(int code)
{
    // Codes count from 1 and the array from 0: code 3 reads entry 2, "Rottura encoder". With 22
    // texts, code 23 gets the unknown text, as do 0 and negative codes.
    const char *source = code >= 1 && code <= ErrorTextCount ? ErrorTexts[code - 1] : UnknownError;
    return QCoreApplication::translate("Error", source);
}

QVariant ErrorListModel::data(const QModelIndex &index, int role) const
{
    const Error *error = itemOf(index);
    if (!error)
        return QVariant();
    switch (role) {
    case CodeRole:
        return error->code();
    case DescrRole:
        return Error::text(error->code());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ErrorListModel::roleNames() const
{
    return numberedRoles({"el_code", "el_descr"});
}

void ErrorListModel::setErrors(const QStringList &codes)
{
    QList<Error *> list;
    for (const QString &text : codes) {
        // toInt gives 0 for a text it cannot parse or that overflows int, so the test below drops
        // those too. Repeated codes and positive codes without a text keep their rows: "3", "x",
        // "3" gives two rows.
        const int code = text.toInt(nullptr, 10);
        if (code <= 0)
            continue;
        qDebug("[%s]: Added error code = %i", TAG, code);
        list.append(new Error(code));
    }
    fill(list);
}
