// A firmware file chosen on the pages, from the board's list or from anywhere, handed to the
// back end in the one form it takes: a bare file name in its firmware folder.
#include "jzkconnect.h"

#include "upgradefilelistmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

static const char *TAG = "JZKConnect";

bool JZKConnect::webClientFWUpgrLoadChosenFile(int automationId, const QString &filePath)
{
    const QFileInfo source(filePath);
    const QString name = source.fileName();
    static const QRegularExpression firmwareName(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._-]+\\.upd")));
    if (!firmwareName.match(name).hasMatch() || name.contains(QLatin1String(".."))) {
        qWarning("[%s]: firmware file not loaded: \"%s\" is no firmware file name", TAG, qUtf8Printable(name));
        return false;
    }
    const QString staged = m_firmwaresDir + QDir::separator() + name;
    const QString stagedCanonical = QFileInfo(staged).canonicalFilePath();
    const bool copy = stagedCanonical.isEmpty() || stagedCanonical != source.canonicalFilePath();
    if (copy) {
        QFile in(filePath);
        if (!in.open(QIODevice::ReadOnly)) {
            qWarning("[%s]: firmware file not loaded: cannot read %s", TAG, qUtf8Printable(filePath));
            return false;
        }
        QSaveFile out(staged);
        if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit()) {
            qWarning("[%s]: firmware file not loaded: cannot write %s", TAG, qUtf8Printable(staged));
            return false;
        }
    }
    if (m_firmwareCopy != staged)
        removeFirmwareCopy(); // an earlier choice's copy whose end was never seen
    m_firmwareCopy = copy ? staged : QString();
    m_firmwareCopyLoaded = false;
    webClientFWUpgrLoadFile(automationId, name);
    return true;
}

void JZKConnect::firmwareLoadEnded(bool loaded)
{
    if (loaded)
        m_firmwareCopyLoaded = true;
    else
        removeFirmwareCopy();
}

void JZKConnect::firmwareStateAnswered(int status)
{
    if (m_firmwareCopyLoaded && status != UpgradeFile::UPGRADE_STATUS_DEVLOAD)
        removeFirmwareCopy();
}

void JZKConnect::removeFirmwareCopy()
{
    if (!m_firmwareCopy.isEmpty() && QFile::exists(m_firmwareCopy) && !QFile::remove(m_firmwareCopy))
        qWarning("[%s]: cannot remove the firmware copy %s", TAG, qUtf8Printable(m_firmwareCopy));
    m_firmwareCopy.clear();
    m_firmwareCopyLoaded = false;
}
