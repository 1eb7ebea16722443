#pragma once

#include "messageids.h"

#include <QString>

class FacadeCore;

// The firmware files of a board, the upgrade requests (load a file, read the upgrade's state,
// reboot the board into the new firmware once, abort) and their answers.
class FirmwarePart
{
public:
    explicit FirmwarePart(FacadeCore &core);

    int createUpgradeFilesModel(const QString &board);
    // The back end takes bare names of its firmware folder only: a file of that folder or of one
    // of its board folders is loaded as a chosen file is (below); any other path, a link leading
    // out of the folder or a name that is no firmware file name sends nothing, with the reason
    // logged. A relative path is taken inside the firmware folder.
    void loadFile(int automationId, const QString &fileNamePath);
    void loadFile(int automationId, const QString &boardAlias, const QString &fileName);
    // The back end reads firmware files by bare name from its own folder: the chosen file is
    // copied there (written whole) unless it lies there already, then loaded by its name. False,
    // and nothing sent, for a name that is no firmware file name or a copy that failed.
    bool loadChosenFile(int automationId, const QString &filePath);
    void getState(int automationId);
    void rebootDevice(int automationId);
    void abort(int automationId);
    // The copy of a chosen file made for the back end, removed (at the end of the program too).
    void removeCopy();

private:
    // The copy goes once its upload has ended: the load refused or lost, or a state after the
    // load that is no longer sending.
    void loadEnded(bool loaded);
    void stateAnswered(int status);
    void sendUpgrade(int automationId, const char *actionId, MessageIds::Id msgId);
    // The load request for a bare name of the back end's firmware folder.
    void sendLoad(int automationId, const QString &name);

    FacadeCore &m_core;
    // Set once a reboot was asked for after the last firmware upload.
    bool m_rebootRequested = false;
    // The copy made of the chosen file ("" none), and whether its load was taken: the state
    // polls then tell its end.
    QString m_copy;
    bool m_copyLoaded = false;
};
