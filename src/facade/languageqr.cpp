#include "languageqr.h"

#include "appsettings.h"
#include "boarduser.h"
#include "boarduserlistmodel.h"
#include "boarduserspart.h"
#include "facadecore.h"

#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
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

// The longest base code a QR text may carry: the codes are 16 hexadecimal digits after the
// batch counter.
constexpr int MaxQrBaseCodeLength = 16;

} // namespace

LanguageQr::LanguageQr(FacadeCore &core, BoardUsersPart &boardUsers) : m_core(core), m_boardUsers(boardUsers)
{
}

QString LanguageQr::uiLang() const
{
    return m_core.appSettings ? m_core.appSettings->lang() : QString();
}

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

QString LanguageQr::getUiLanguages() const
{
    QString text;
    for (const QString &language : QLocale::system().uiLanguages())
        text += language + QLatin1Char('/');
    return text;
}

void LanguageQr::showManual()
{
    const QString path = m_core.folders.docsDir + QDir::separator() + QStringLiteral("AppManual.pdf");
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool LanguageQr::qrcodeCaptured(const QString &data)
{
    // The text names codes that open a gate: a log shows only its length.
    const QStringList fields = data.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (fields.size() < 3) {
        qWarning("[%s]: qrcodeCaptured: Cannot obtain all the tokens! (%i characters)", TAG, data.size());
        return false;
    }
    static const QRegularExpression hexCode(QStringLiteral("^[0-9a-fA-F]+$"));
    const QString baseCode = fields.at(0).toLower();
    bool countOk = false;
    const int count = fields.at(1).toInt(&countOk, 10);
    const QString modelName = fields.at(2);
    if (baseCode.size() > MaxQrBaseCodeLength || !hexCode.match(baseCode).hasMatch()) {
        qWarning("[%s]: qrcodeCaptured: QR code refused, the base code is not 1 to %i hexadecimal digits",
                 TAG, MaxQrBaseCodeLength);
        return false;
    }
    if (!countOk || count < 1 || count > BoardUserListModel::MaxQrBatch) {
        qWarning("[%s]: qrcodeCaptured: QR code refused, the count is not 1 to %i", TAG,
                 BoardUserListModel::MaxQrBatch);
        return false;
    }
    if (BoardUser::codeTypeForModel(modelName) < 0) {
        qWarning("[%s]: qrcodeCaptured: QR code refused, unknown transmitter model \"%s\"", TAG,
                 qUtf8Printable(modelName));
        return false;
    }
    return m_core.models.qrcTmpBoardUsers->addFromQrCode(baseCode, count, modelName,
                                                         m_boardUsers.defaultMode());
}

bool LanguageQr::mergeCapturedList()
{
    return m_core.models.qrcBoardUsers->mergeOrAdd(*m_core.models.qrcTmpBoardUsers);
}
