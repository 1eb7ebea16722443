#pragma once

// The settings-list answers of two board types as the back end gives them (captured with
// data/capture.sh): a sliding-gate board (kora5) and an input/output board (iobus1).

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

inline QVariantMap settingsAnswer(const QString &board)
{
    QFile file(QStringLiteral(JZK_TEST_DATA_DIR "/menu_%1.json").arg(board));
    if (!file.open(QIODevice::ReadOnly))
        return QVariantMap();
    return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}

// The setting maps of one section of an answer.
inline QVariantList sectionSettings(const QString &board, const QString &section)
{
    return settingsAnswer(board).value(section).toList();
}

// Every setting map of an answer, section by section in the answer's order.
inline QVariantList answerSettingMaps(const QString &board)
{
    const QVariantMap answer = settingsAnswer(board);
    QVariantList maps;
    for (const QVariant &section : answer.value(QStringLiteral("sections")).toList())
        maps += answer.value(section.toMap().value(QStringLiteral("name")).toString()).toList();
    return maps;
}

// The setting map named name in an answer; empty when there is none.
inline QVariantMap settingMap(const QString &board, const QString &name)
{
    for (const QVariant &setting : answerSettingMaps(board)) {
        if (setting.toMap().value(QStringLiteral("name")).toString() == name)
            return setting.toMap();
    }
    return QVariantMap();
}

inline const QStringList &capturedBoards()
{
    static const QStringList boards{QStringLiteral("kora5"), QStringLiteral("iobus1")};
    return boards;
}
