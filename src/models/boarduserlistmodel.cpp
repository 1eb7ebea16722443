#include "boarduserlistmodel.h"

#include "boarduserlistfile.h"
#include "positionedlist.h"

#include <QtMath>

namespace {

const char *const Tag = "BoardUserListModel";

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

int memPosOf(const BoardUser &user)
{
    return user.memPos();
}

BoardUser *copyOf(const BoardUser &user)
{
    return new BoardUser(user.memPos(), user.state(), user.mode(), user.codeType(),
                         user.codeTypeDescr(), user.code(), user.name(), user.shortName(),
                         user.selected());
}

} // namespace

BoardUserListModel::BoardUserListModel(QObject *parent)
    : ItemListModel<BoardUser>(parent)
    , m_codeTypes{{BoardUser::CODE_TYPE_QOVA, BoardUser::codeTypeName(BoardUser::CODE_TYPE_QOVA)},
                  {BoardUser::CODE_TYPE_ARDEN_QOVA, BoardUser::codeTypeName(BoardUser::CODE_TYPE_ARDEN_QOVA)},
                  {BoardUser::CODE_TYPE_NIV, BoardUser::codeTypeName(BoardUser::CODE_TYPE_NIV)}}
{
}

QVariant BoardUserListModel::data(const QModelIndex &index, int role) const
{
    const BoardUser *user = itemOf(index);
    if (!user)
        return QVariant();
    switch (role) {
    case MemPosRole:
        return user->memPos();
    case NameRole:
        return user->name();
    case StateRole:
        return user->state();
    case ModeRole:
        return user->mode();
    case TypeRole:
        return user->codeType();
    case TypeDescrRole:
        return user->codeTypeDescr();
    case CodeRole:
        return user->code();
    case CodeShownRole:
        return user->codeShown();
    case ShortNameRole:
        return user->shortName();
    case SelectedRole:
        return user->selected();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> BoardUserListModel::roleNames() const
{
    return numberedRoles({"el_mem_pos", "el_name", "el_state", "el_mode", "el_type", "el_type_descr",
                          "el_code", "el_code_shown", "el_short_name", "el_selected"});
}

int BoardUserListModel::usedUsersPercentage() const
{
    // No maximum known yet: nothing to divide by, the bar stays empty.
    if (m_maxUsers <= 0)
        return 0;
    return int(std::floor(count() * 100.0 / m_maxUsers + 0.5));
}

bool BoardUserListModel::areThereSelectedUsers() const
{
    for (const BoardUser *user : items()) {
        if (user->selected())
            return true;
    }
    return false;
}

void BoardUserListModel::reset()
{
    replaceItems({});
}

bool BoardUserListModel::removeUser(int row)
{
    return removeItem(row);
}

int BoardUserListModel::searchUserByName(const QString &name) const
{
    for (int row = 0; row < count(); ++row) {
        if (items().at(row)->name() == name)
            return row;
    }
    return -1;
}

void BoardUserListModel::emptyNames()
{
    beginResetModel();
    for (BoardUser *user : items()) {
        user->setName(QString());
        user->setShortName(QString());
    }
    endResetModel();
}

bool BoardUserListModel::setSelected(int row, bool newSelected)
{
    BoardUser *user = itemAt(row);
    if (!user)
        return false;
    if (user->selected() == newSelected)
        return true;
    user->setSelected(newSelected);
    qDebug("[%s]: Updating board user selected at index %i to %s", Tag, row, boolText(newSelected));
    rowChanged(row);
    emit areThereSelectedUsersChanged();
    return true;
}

void BoardUserListModel::removeSelectedUsers()
{
    int row = 0;
    while (row < count()) {
        if (items().at(row)->selected())
            removeUser(row); // the next row moves up into this one
        else
            ++row;
    }
    emit areThereSelectedUsersChanged();
}

int BoardUserListModel::updateAtMemPos(int memPos, int newState, int newMode, int newCodeType,
                                       const QString &newCodeTypeDescr, const QString &newCode,
                                       const QString &newName, const QString &newShortName)
{
    const int row = rowOfMemPos(memPos);
    if (row < 0) {
        qWarning("[%s]: Cannot update board user. Pos %i not found", Tag, memPos);
        return -1;
    }
    BoardUser *user = items().at(row);
    bool changed = false;
    changed |= changeField(user, &BoardUser::state, &BoardUser::setState, newState);
    changed |= changeField(user, &BoardUser::mode, &BoardUser::setMode, newMode);
    changed |= changeField(user, &BoardUser::codeType, &BoardUser::setCodeType, newCodeType);
    changed |= changeField(user, &BoardUser::codeTypeDescr, &BoardUser::setCodeTypeDescr, newCodeTypeDescr);
    changed |= changeField(user, &BoardUser::code, &BoardUser::setCode, newCode);
    changed |= changeField(user, &BoardUser::name, &BoardUser::setName, newName);
    changed |= changeField(user, &BoardUser::shortName, &BoardUser::setShortName, newShortName);
    if (changed) {
        qDebug("[%s]: Updating board user at index %i", Tag, row);
        rowChanged(row);
    }
    return row;
}

int BoardUserListModel::getCodeTypeByIndex(int codeTypeIndex) const
{
    if (codeTypeIndex < 0 || codeTypeIndex >= m_codeTypes.size())
        return -1;
    return m_codeTypes.at(codeTypeIndex).first;
}

void BoardUserListModel::setMaxUsers(int maxUsers)
{
    m_maxUsers = maxUsers;
    emit maxUsersChanged();
}

void BoardUserListModel::setUsedUsers(int usedUsers)
{
    m_usedUsers = usedUsers;
    emit usedUsersChanged();
}

BoardUser *BoardUserListModel::getItemByCode(const QString &code) const
{
    for (BoardUser *user : items()) {
        if (user->code() == code)
            return user;
    }
    return nullptr;
}

void BoardUserListModel::setBoardUsers(const QVariantList &users, bool progressive, bool append)
{
    QList<BoardUser *> list;
    if (append) {
        for (const BoardUser *user : items())
            list.append(copyOf(*user));
    }
    for (int i = 0; i < users.size(); ++i) {
        const QVariantMap map = users.at(i).toMap();
        const int position = progressive ? i : map.value("position").toInt();
        const int codeType = map.value("type").toInt();
        const int mode = map.value("mode").toInt();
        const QString descr = map.contains("type_descr") ? map.value("type_descr").toString()
                                                         : BoardUser::defaultTransmitterModel(codeType);
        // The code itself stays out of the log: it opens the gate.
        qDebug("[%s]: Added board user of type %i, pos = %i (progressive = %s), mode = %i from board "
               "data. Append = %s",
               Tag, codeType, position, boolText(progressive), mode, boolText(append));
        list.append(new BoardUser(position, map.value("state").toInt(), mode, codeType, descr,
                                  map.value("code").toString(), map.value("name").toString(),
                                  QString(), map.value("selected").toBool()));
    }
    replaceItems(list);
}

int BoardUserListModel::insertSorted(int memPos, int state, int mode, int codeType,
                                     const QString &codeTypeDescr, const QString &code,
                                     const QString &name, const QString &shortName)
{
    const int row = sortedInsertRow(items(), memPos, memPosOf);
    if (row < 0) {
        qWarning("[%s]: Cannot insert board user. Already available in the list!", Tag);
        return -1;
    }
    qWarning("[%s]: Inserting board user of type %i, pos = %i at index %i", Tag, codeType, memPos, row);
    insertItem(row, new BoardUser(memPos, state, mode, codeType, codeTypeDescr, code, name, shortName, false));
    return row;
}

int BoardUserListModel::insertFromMap(const QVariantMap &user, const QString &name, const QString &shortName)
{
    const int codeType = user.value("type").toInt();
    return insertSorted(user.value("position").toInt(), user.value("state").toInt(),
                        user.value("mode").toInt(), codeType,
                        BoardUser::defaultTransmitterModel(codeType), user.value("code").toString(),
                        name, shortName);
}

void BoardUserListModel::copyFrom(const BoardUserListModel &other)
{
    for (const BoardUser *user : other.items()) {
        if (user->memPos() == -1)
            continue;
        insertSorted(user->memPos(), user->state(), user->mode(), user->codeType(),
                     user->codeTypeDescr(), user->code(), user->name(), QString());
    }
}

bool BoardUserListModel::mergeOrAdd(const BoardUserListModel &other)
{
    QList<BoardUser *> list;
    for (const BoardUser *user : items())
        list.append(copyOf(*user));
    for (const BoardUser *incoming : other.items()) {
        if (!incoming->selected())
            continue;
        BoardUser *found = nullptr;
        int foundRow = 0;
        for (; foundRow < list.size(); ++foundRow) {
            if (list.at(foundRow)->code() == incoming->code()) {
                found = list.at(foundRow);
                break;
            }
        }
        if (found) {
            qWarning("[%s]: mergeOrAdd: Code of type %i at index %i already available, updating it",
                     Tag, found->codeType(), foundRow);
            found->setName(incoming->name());
            found->setMode(incoming->mode());
        } else {
            const int memPos = list.size();
            qWarning("[%s]: mergeOrAdd: Code not found, adding it with mem_pos = %i", Tag, memPos);
            list.append(new BoardUser(memPos, incoming->state(), incoming->mode(), incoming->codeType(),
                                      incoming->codeTypeDescr(), incoming->code(), incoming->name(),
                                      QString(), false));
        }
    }
    replaceItems(list);
    return true;
}

QList<int> BoardUserListModel::getSelectedMemPositions() const
{
    QList<int> positions;
    for (const BoardUser *user : items()) {
        if (user->selected())
            positions.append(user->memPos());
    }
    return positions;
}

bool BoardUserListModel::addFromQrCode(const QString &baseCode, int count, const QString &modelName, int mode)
{
    const int codeType = BoardUser::codeTypeForModel(modelName);
    if (count < 1 || count > MaxQrBatch || codeType < 0) {
        qWarning("[%s]: QR code refused: %i transmitters of model \"%s\" (1 to %i of a known model "
                 "expected)",
                 Tag, count, qUtf8Printable(modelName), MaxQrBatch);
        setBoardUsers({}, true, false);
        return false;
    }
    const QString base = baseCode.rightJustified(16, QLatin1Char('0'));
    QVariantList users;
    users.reserve(count);
    for (int i = 0; i < count; ++i) {
        users.append(QVariantMap{{"name", QString()},
                                 {"code", QString::number(i, 16).rightJustified(2, QLatin1Char('0')) + base},
                                 {"mode", QString::number(mode)},
                                 {"state", QStringLiteral("170")},
                                 {"type", codeType},
                                 {"selected", i == 0}});
    }
    setBoardUsers(users, true, false);
    return true;
}

QVariantMap BoardUserListModel::toJsonMap() const
{
    QVariantList users;
    users.reserve(count());
    for (const BoardUser *user : items()) {
        users.append(QVariantMap{{"code", user->code()},
                                 {"mode", user->mode()},
                                 {"name", user->name()},
                                 {"position", user->memPos()},
                                 {"state", user->state()},
                                 {"type", user->codeType()},
                                 {"type_descr", user->codeTypeDescr()}});
    }
    return {{"boardusers", users}};
}

bool BoardUserListModel::writeToFile(const QString &path) const
{
    return BoardUserListFile::write(path, toJsonMap());
}

namespace {

// What a saved user must agree on with a board row, read from its map once.
struct SavedKey
{
    explicit SavedKey(const QVariantMap &saved)
        : state(saved.value("state").toInt())
        , codeType(saved.value("type").toInt())
        , code(saved.value("code").toString())
    {
    }
    bool matches(const BoardUser &user) const
    {
        return state == user.state() && codeType == user.codeType()
            && code.compare(user.code(), Qt::CaseInsensitive) == 0;
    }
    int state;
    int codeType;
    QString code;
};

} // namespace

bool BoardUserListModel::userMatches(const QVariantMap &savedUser, const BoardUser &user)
{
    return SavedKey(savedUser).matches(user);
}

bool BoardUserListModel::applyNamesFromList(const QVariantList &savedUsers)
{
    QVector<bool> matched(count(), false);
    int matches = 0;
    for (const QVariant &entry : savedUsers) {
        const QVariantMap saved = entry.toMap();
        const SavedKey key(saved);
        for (int row = 0; row < count(); ++row) {
            BoardUser *user = items().at(row);
            // A row already named by an earlier saved user stays with it, so that two saved users
            // of the same code never collapse into one row and one of them vanish from the file.
            if (matched.at(row) || !key.matches(*user))
                continue;
            matched[row] = true;
            ++matches;
            user->setName(saved.value("name").toString());
            user->setCodeTypeDescr(saved.value("type_descr").toString());
            rowChanged(row);
            break;
        }
    }
    return matches == count() && count() == savedUsers.size();
}

QStringList BoardUserListModel::getCodeTypeNames(int codeType, int &index) const
{
    QStringList names;
    for (int i = 0; i < m_codeTypes.size(); ++i) {
        names.append(m_codeTypes.at(i).second);
        if (m_codeTypes.at(i).first == codeType)
            index = i;
    }
    return names;
}

int BoardUserListModel::rowOfMemPos(int memPos) const
{
    return findRow([memPos](const BoardUser *user) { return user->memPos() == memPos; });
}

void BoardUserListModel::replaceItems(const QList<BoardUser *> &items)
{
    fill(items);
    // A refill may change the selection as much as the rows.
    emit areThereSelectedUsersChanged();
}
