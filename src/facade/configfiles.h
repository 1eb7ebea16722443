#pragma once

#include <QString>
#include <QVariantMap>

class FacadeCore;
class SettingsPart;

// The configurations exported per board (".cfg" under "exportedConfigs"): their names and the
// list the import page shows, the export (a settings read whose answer is written as the
// file), and the import that applies a file's values to the settings sections.
class ConfigFiles
{
public:
    ConfigFiles(FacadeCore &core, SettingsPart &settings);

    // The file of a configuration; empty when the board or the name is not valid.
    QString path(const QString &board, const QString &name) const;
    int checkName(const QString &board, const QString &fileName) const;
    int createImportModel(const QString &board);
    bool removeFile(int index);
    // The to-be-saved text of the values applied; "ERROR" when the file is refused.
    QString importFromFile(const QString &fileFullPath);
    void sendExport(int automationId, const QString &fileName, const QString &board);
    void createExportForm();

private:
    void exportAnswer(const QVariantMap &answer, bool ok);

    FacadeCore &m_core;
    SettingsPart &m_settings;
    // The export under way, written when its answer comes.
    bool m_exportPending = false;
    QString m_exportFileName;
    QString m_exportBoard;
};
