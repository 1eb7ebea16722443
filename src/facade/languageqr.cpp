/*
 * Covers three small jobs of the facade: choosing the interface language, opening the manual, and
 * turning scanned QR codes into board users. The object keeps no data of its own; it works on the
 * settings, folders and models of the core it refers to, which must outlive it. Scans gather in a
 * temporary list until mergeCapturedList() passes them on.
 */
#include "languageqr.h"

#include "appsettings.h"
#include "boarduserlistmodel.h"
#include "boarduserspart.h"
#include "facadecore.h"
#include "qrcodetext.h"

#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QUrl>

static const char *TAG = "JZKConnect";

namespace {

// The languages the interface is translated into; the first is the fallback.
const QStringList &supportedUiLanguages()
{
    static const QStringList languages = {QStringLiteral("en-us"), QStringLiteral("it-it"),
                                          QStringLiteral("fr-fr"), QStringLiteral("ru-ru")};
    return languages;
}

} // namespace

LanguageQr::LanguageQr(FacadeCore &core, BoardUsersPart &boardUsers) : m_core(core), m_boardUsers(boardUsers)
{
}

QString LanguageQr::uiLang() const
{
    return m_core.appSettings ? m_core.appSettings->lang() : QString();
}

// Only the part before "-" or "_" counts, in lower case: "it_IT" gives "it" and so "it-it",
// "fr-CA" gives "fr-fr", and "de-DE" falls back to "en-us". An empty part is skipped, because
// every language starts with an empty text and the match would be accidental.
QString LanguageQr::detectUiLang(const QString &lang)
{
    const QString lower = lang.toLower();
    QString part = lower;
    if (lower.contains(QLatin1Char('-')))
        part = lower.section(QLatin1Char('-'), 0, 0);
    else if (lower.contains(QLatin1Char('_')))
        part = lower.section(QLatin1Char('_'), 0, 0);
    if (!part.isEmpty()) {
        for (const QString &supported : supportedUiLanguages()) {
            if (supported.startsWith(part))
                return supported;
        }
    }
    return supportedUiLanguages().first();
}

// Without detect the text is taken unchanged, so the caller must then pass a supported language
// itself.
void LanguageQr::setUiLang(const QString &lang, bool detect)
{
    QString chosen = lang;
    if (detect) {
        chosen = detectUiLang(lang);
        qWarning("[%s]: setUiLang: detected supported lang = %s, set one = %s", TAG, qPrintable(chosen),
                 qPrintable(lang));
    }
    // Held for this run only: the settings file keeps what the user chose there.
    if (m_core.appSettings)
        m_core.appSettings->setLang(chosen, false);
}

// Each language is followed by "/", the last one included.
QString LanguageQr::getUiLanguages() const
{
    QString text;
    for (const QString &language : QLocale::system().uiLanguages())
        text += language + QLatin1Char('/');
    return text;
}

QString LanguageQr::manualPath() const
{
    return QDir::toNativeSeparators(m_core.folders.docsDir + QDir::separator() + QStringLiteral("AppManual.pdf"));
}

bool LanguageQr::showManual()
{
    const QString path = manualPath();
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    qWarning("[%s]: WARNING, no program opened the manual %s", TAG, qUtf8Printable(path));
    return false;
}

// False means either that the text could not be parsed or that the temporary list did not take the
// batch. New users get the default mode of the board-users part.
bool LanguageQr::qrcodeCaptured(const QString &data)
{
    QrCodeText qr;
    if (!QrCodeText::parse(data, &qr))
        return false;
    return m_core.models.qrcTmpBoardUsers->addFromQrCode(qr.baseCode, qr.count, qr.modelName,
                                                         m_boardUsers.defaultMode());
}

bool LanguageQr::mergeCapturedList()
{
    return m_core.models.qrcBoardUsers->mergeOrAdd(*m_core.models.qrcTmpBoardUsers);
}
