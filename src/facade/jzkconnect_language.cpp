// The interface language, the user manual, the text of a scanned QR code and date texts.
#include "jzkconnect.h"

#include "appsettings.h"
#include "boarduserlistmodel.h"
#include "qrcodetext.h"
#include "settingitem.h"
#include "settinglistmodel.h"

#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QUrl>

// Keeps the interface language in the app settings, opens the PDF manual, and turns scanned QR
// texts and slash-separated dates into list entries and display text. A language to be detected is
// matched against a fixed list before it is stored. A scanned code is parsed first and then added
// to the temporary user list, with a mode taken from whatever the add/modify settings model holds
// at that moment.
static const char *TAG = "JZKConnect";

namespace {

// The languages the interface is translated into; the first is the fallback.
const QStringList &supportedUiLanguages()
{
    // Entries stay lower case with a hyphen, because detectUiLang lowers its input and matches by
    // prefix.
    static const QStringList languages = {QStringLiteral("en-us"), QStringLiteral("it-it"),
                                          QStringLiteral("fr-fr"), QStringLiteral("ru-ru")};
    return languages;
}

} // namespace

QString JZKConnect::uiLang() const
{
    return m_appSettings ? m_appSettings->lang() : QString();
}

// Only the part before the first hyphen or underscore counts, so the region is dropped: "fr_CA"
// gives "fr", which matches "fr-fr", while "de-DE" matches nothing and falls back to "en-us".
QString JZKConnect::detectUiLang(const QString &lang)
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

void JZKConnect::setUiLang(const QString &lang, bool detect)
{
    QString chosen = lang;
    if (detect) {
        chosen = detectUiLang(lang);
        qWarning("[%s]: setUiLang: detected supported lang = %s, set one = %s", TAG, qPrintable(chosen),
                 qPrintable(lang));
    }
    // Held for this run only: the settings file keeps what the user chose there.
    if (m_appSettings)
        m_appSettings->setLang(chosen, false);
}

QString JZKConnect::getUiLanguages() const
{
    QString text;
    for (const QString &language : QLocale::system().uiLanguages())
        text += language + QLatin1Char('/');
    return text;
}

QString JZKConnect::manualPath() const
{
    return QDir::toNativeSeparators(m_docsDir + QDir::separator() + QStringLiteral("AppManual.pdf"));
}

bool JZKConnect::showManual()
{
    const QString path = manualPath();
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    qWarning("[%s]: WARNING, no program opened the manual %s", TAG, qUtf8Printable(path));
    return false;
}

// A text that does not parse returns false before the temporary list is touched.
bool JZKConnect::qrcodeCaptured(const QString &data)
{
    QrCodeText qr;
    if (!QrCodeText::parse(data, &qr))
        return false;
    return m_qrcTmpBoardUserListModel->addFromQrCode(qr.baseCode, qr.count, qr.modelName, defaultBoardUserMode());
}

// Reads day, month, year: "5/3/2024" is passed on as 5, 3, 2024. Fewer than three fields give an
// empty string, further ones are ignored, and a non-numeric field counts as 0.
QString JZKConnect::getFormattedDate(const QString &srcDate) const
{
    const QStringList fields = srcDate.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (fields.size() < 3)
        return QString();
    return getFormattedDate(fields.at(0).toInt(), fields.at(1).toInt(), fields.at(2).toInt());
}

// Takes the first option's id from the setting with id 0. That setting without options gives -1;
// no such setting gives 0. processMoreAnswers fills these rows from the "control_items" of the
// users info answer.
int JZKConnect::defaultBoardUserMode() const
{
    const QList<Setting *> &rows = m_boardUsersAddModifyListModel->settings();
    for (const Setting *setting : rows) {
        if (setting->id() != 0)
            continue;
        const SettingItemListModel *options = setting->itemModel(0);
        if (!options || options->count() == 0)
            return -1;
        return options->idAt(0);
    }
    return 0;
}
