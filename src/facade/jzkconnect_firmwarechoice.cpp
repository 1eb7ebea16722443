// A firmware file chosen on the pages, from the board's list or from anywhere, handed to the
// back end in the one form it takes: a bare file name in its firmware folder.
#include "jzkconnect.h"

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
    if (stagedCanonical.isEmpty() || stagedCanonical != source.canonicalFilePath()) {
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
    webClientFWUpgrLoadFile(automationId, name);
    return true;
}
