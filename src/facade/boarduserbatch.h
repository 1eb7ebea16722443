#pragma once

#include <QString>
#include <QVariantMap>

class BoardUserListModel;
class BoardUsersPart;
class FacadeCore;
struct Answer;

// The batch add of board users: one add request at a time, each sent when the previous one was
// answered (or failed in transport). The main-list batch (the kept list, prepared by the merge)
// stops at the first failure; the QR batch sends every user and then moves those the board took
// into the board's list.
class BoardUserBatch
{
public:
    BoardUserBatch(FacadeCore &core, BoardUsersPart &boardUsers);

    bool startMainList();
    // Whether startMainList would send anything: asked before the board's users are removed
    // for the list, so that a list that cannot be sent removes nothing.
    bool canStartMainList() const;
    bool startQrCodes();
    // The next user of the batch; false when the batch ended (or none runs).
    bool addNext(bool prevResponseOk);
    // Ends a running batch (the back end is going away under it); emits its end with false
    // when one was running. The kept list stays: a restart of the back end must not leave the
    // merge page with nothing to send after it has emptied the board.
    void abort();

    // The users the main-list batch sends, left here by the merge of the list files; kept
    // until the next merge replaces it.
    QVariantMap &listToSend() { return m_values; }

private:
    bool start(BoardUserListModel *source, bool qrCodes);
    void finish(bool ok);
    void addAnswer(Answer &answer);
    void transportFailure();

    FacadeCore &m_core;
    BoardUsersPart &m_boardUsers;
    int m_index = -1;
    bool m_running = false;
    bool m_qrCodes = false;
    QVariantMap m_values;
    BoardUserListModel *m_source = nullptr;
    QString m_pendingCode;
    // The add request a batch had under way when the batch was ended from outside (a stop of
    // the back end): its answer belongs to no batch and must not end one a second time.
    bool m_answerAbandoned = false;
};
