#pragma once

#include "boarduser.h"
#include "listmodel.h"

#include <QPair>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// The users of one board (or of a QR batch), in memory-position order as long as changes go
// through insertSorted; fills keep the order they are given. The board's maximum and used counts
// are only shown, never enforced.
class BoardUserListModel : public ItemListModel<BoardUser>
{
    Q_OBJECT
    Q_PROPERTY(int maxUsers READ maxUsers NOTIFY maxUsersChanged)
    Q_PROPERTY(int usedUsers READ usedUsers NOTIFY usedUsersChanged)
    Q_PROPERTY(int usedUsersPercentage READ usedUsersPercentage NOTIFY countChanged)
    Q_PROPERTY(bool areThereSelectedUsers READ areThereSelectedUsers NOTIFY areThereSelectedUsersChanged)

public:
    enum Roles {
        MemPosRole = FirstRole,
        NameRole,
        StateRole,
        ModeRole,
        TypeRole,
        TypeDescrRole,
        CodeRole,
        CodeShownRole,
        ShortNameRole,
        SelectedRole
    };

    // A QR batch numbers its codes with a two-hex-digit prefix, so it holds at most this many.
    static constexpr int MaxQrBatch = 256;

    explicit BoardUserListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int maxUsers() const { return m_maxUsers; }
    int usedUsers() const { return m_usedUsers; }
    int usedUsersPercentage() const;
    bool areThereSelectedUsers() const;

    Q_INVOKABLE void reset();
    Q_INVOKABLE bool removeUser(int row);
    Q_INVOKABLE int searchUserByName(const QString &name) const;
    Q_INVOKABLE void emptyNames();
    Q_INVOKABLE bool setSelected(int row, bool newSelected);
    Q_INVOKABLE void removeSelectedUsers();
    Q_INVOKABLE int updateAtMemPos(int memPos, int newState, int newMode, int newCodeType,
                                   const QString &newCodeTypeDescr, const QString &newCode,
                                   const QString &newName, const QString &newShortName);
    Q_INVOKABLE int getCodeTypeByIndex(int codeTypeIndex) const;

    void setMaxUsers(int maxUsers);
    void setUsedUsers(int usedUsers);
    BoardUser *getItem(int row) const { return itemAt(row); }
    BoardUser *getItemByCode(const QString &code) const;

    // Refills from user maps ("position", "state", "mode", "type", "code", and optionally
    // "type_descr", "name", "selected"); progressive numbers the positions 0, 1, 2 ...; append
    // keeps the current rows ahead of the new ones.
    void setBoardUsers(const QVariantList &users, bool progressive, bool append);
    // Inserts in position order; -1 when the position is already in the list.
    int insertSorted(int memPos, int state, int mode, int codeType, const QString &codeTypeDescr,
                     const QString &code, const QString &name, const QString &shortName);
    int insertFromMap(const QVariantMap &user, const QString &name, const QString &shortName);
    // Takes every user of the other model that the board gave a position.
    void copyFrom(const BoardUserListModel &other);
    // Adds the other model's selected users, or gives their name and mode to a row of the same code.
    bool mergeOrAdd(const BoardUserListModel &other);
    QList<int> getSelectedMemPositions() const;
    // The users one QR code announces: count codes made of a two-digit counter and the base code.
    // Refused (false, model emptied) for a count outside 1 .. MaxQrBatch or an unknown model name.
    bool addFromQrCode(const QString &baseCode, int count, const QString &modelName, int mode);

    // The saved list: {"boardusers": [one map per row with the seven saved keys]}.
    QVariantMap toJsonMap() const;
    bool writeToFile(const QString &path) const;
    static bool userMatches(const QVariantMap &savedUser, const BoardUser &user);
    // Gives each saved user's name and model to a row it matches, each row at most once; true
    // only when every saved user found its own row and every row was found.
    bool applyNamesFromList(const QVariantList &savedUsers);

    QStringList getCodeTypeNames(int codeType, int &index) const;
    QStringList getModelsByCodeType(int codeType) const { return BoardUser::modelsByCodeType(codeType); }

signals:
    void maxUsersChanged();
    void usedUsersChanged();
    void areThereSelectedUsersChanged();

private:
    int rowOfMemPos(int memPos) const;
    // One reset over a new list of items (the current ones are copied where they are kept).
    void replaceItems(const QList<BoardUser *> &items);

    int m_maxUsers = -1;
    int m_usedUsers = -1;
    const QVector<QPair<int, QString>> m_codeTypes;
};
