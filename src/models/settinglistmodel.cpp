#include "settinglistmodel.h"

#include "genericutils.h"
#include "settingitem.h"

#include <QRegularExpression>
#include <QUrl>

#include <limits>

namespace {

const char *const TAG = "SettingListModel";

const QString OutputPrefix = QStringLiteral("pelix_output");
const QString ModeSuffix = QStringLiteral("mode");
const QString TimeSuffix = QStringLiteral("time");
const QString DecodeType = QStringLiteral("pelix_decodetype");
const QString SelfLearning = QStringLiteral("pelix_enableselflearning");

// The board's timed output modes and the longest time each takes.
constexpr int TimedSecondsMode = 2;
constexpr int TimedSecondsMax = 60;
constexpr int TimedMinutesMode = 3;
constexpr int TimedMinutesMax = 180;
// The decoding type that allows self-learning.
constexpr int SelfLearningDecodeType = 2;

// What applying the dependency rules found.
constexpr int NoDependent = -1;      // the setting has no dependent
constexpr int DependentMissing = -2; // it has one, but no row holds it

// The most entries a generated choice list may have (a 16-bit range).
constexpr int MaxGeneratedItems = 65536;

int rowNamed(const QList<Setting *> &settings, const QString &name)
{
    for (int row = 0; row < settings.size(); ++row)
        if (settings.at(row)->name() == name)
            return row;
    return -1;
}

// The output number of an output's mode setting ("pelix_output12mode" gives "12"), or the
// empty text when the name is not one.
QString outputNumber(const QString &name)
{
    if (!name.startsWith(OutputPrefix) || !name.endsWith(ModeSuffix))
        return QString();
    const QString number = name.mid(OutputPrefix.size(), name.size() - OutputPrefix.size() - ModeSuffix.size());
    if (number.isEmpty())
        return QString();
    for (const QChar c : number)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    return number;
}

// Applies the rules of setting with value (its own value when empty) to its dependent setting;
// the dependent's row, NoDependent or DependentMissing.
int applyDepends(const QList<Setting *> &settings, const Setting *setting, const QString &value)
{
    const int v = (value.isEmpty() ? setting->value() : value).toInt(nullptr, 10);
    const QString output = outputNumber(setting->name());
    if (!output.isEmpty()) {
        const int row = rowNamed(settings, OutputPrefix + output + TimeSuffix);
        if (row < 0)
            return DependentMissing;
        Setting *time = settings.at(row);
        if (v == TimedSecondsMode || v == TimedMinutesMode) {
            time->setEdit(true);
            time->setMin(1);
            time->setMax(v == TimedSecondsMode ? TimedSecondsMax : TimedMinutesMax);
        } else {
            time->setEdit(false);
        }
        return row;
    }
    if (setting->name() == DecodeType) {
        const int row = rowNamed(settings, SelfLearning);
        if (row < 0)
            return DependentMissing;
        settings.at(row)->setEdit(v == SelfLearningDecodeType);
        return row;
    }
    return NoDependent;
}

// One item list of a choice setting from an item-list map.
QVariantList itemListOf(const QVariantMap &map)
{
    const QVariant items = map.value(QStringLiteral("items"));
    if (items.userType() == QMetaType::QVariantList || items.userType() == QMetaType::QStringList)
        return items.toList();

    // Otherwise a number of entries, as a number or a decimal text.
    bool isCount = false;
    const int count = items.userType() == QMetaType::Bool ? 0 : items.toInt(&isCount);
    // A generated range of numbers, such as the hours of a day: "items" 24, "digits" 2. A range
    // beyond any choice list, or one whose last number passes the largest int, is refused: it
    // would exhaust the memory or never end.
    const int offset = map.value(QStringLiteral("offset")).toInt();
    if (!isCount || count > MaxGeneratedItems
        || (count > 0 && offset > std::numeric_limits<int>::max() - count)) {
        qWarning("[%s]: WARNING! Items list not handled correctly!!", TAG);
        return QVariantList();
    }

    const int digits = map.contains(QStringLiteral("digits")) ? map.value(QStringLiteral("digits")).toInt() : 1;
    QVariantList list;
    if (count > 0)
        list.reserve(count);
    for (int i = offset; i < offset + count; ++i)
        list.append(QVariantMap{{QStringLiteral("id"), i}, {QStringLiteral("name"), GenericUtils::zeroPad(i, digits)}});
    return list;
}

bool isSafeName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

} // namespace

SettingListModel::SettingListModel(QObject *parent) : ItemListModel<Setting>(parent) {}

QVariant SettingListModel::data(const QModelIndex &index, int role) const
{
    const Setting *s = itemOf(index);
    if (!s)
        return QVariant();
    switch (role) {
    case IdRole:
        return s->id();
    case NameRole:
        return s->name();
    case TypeRole:
        return s->type();
    case DescrRole:
        return s->descr();
    case InfoRole:
        return s->info();
    case EditRole:
        return s->edit();
    case MaskedRole:
        return s->masked();
    case NumericRole:
        return s->numeric();
    case ValueRole:
        return s->value();
    case MaxRole:
        return s->max();
    case MinRole:
        return s->min();
    case OnRole:
        return s->on();
    case OffRole:
        return s->off();
    case SeparatorRole:
        return s->separator();
    case MaxlenRole:
        return s->maxlen();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SettingListModel::roleNames() const
{
    return numberedRoles({"el_id", "el_name", "el_type", "el_descr", "el_info", "el_edit", "el_masked", "el_numeric",
                          "el_value", "el_max", "el_min", "el_on", "el_off", "el_separator", "el_maxlen"});
}

Setting *SettingListModel::createSetting(const QVariantMap &map)
{
    const int type = Setting::typeFromString(map.value(QStringLiteral("type")).toString());

    QList<QVariantList> itemLists;
    QStringList itemDescrs;
    if (Setting::hasItems(type)) {
        const QVariant lists = map.value(QStringLiteral("items_list"));
        if (lists.userType() == QMetaType::QVariantList) {
            for (const QVariant &element : lists.toList()) {
                const QVariantMap listMap = element.toMap();
                if (listMap.contains(QStringLiteral("descr")))
                    itemDescrs.append(listMap.value(QStringLiteral("descr")).toString());
                itemLists.append(itemListOf(listMap));
            }
        } else {
            itemLists.append(itemListOf(map));
        }
    }

    const int maxlen = map.contains(QStringLiteral("maxlen")) ? map.value(QStringLiteral("maxlen")).toInt() : -1;
    return new Setting(map.value(QStringLiteral("id")).toInt(), map.value(QStringLiteral("name")).toString(), type,
                       GenericUtils::htmlToPlainText(map.value(QStringLiteral("descr")).toString()),
                       GenericUtils::htmlToPlainText(map.value(QStringLiteral("info")).toString()),
                       map.value(QStringLiteral("edit")).toBool(), map.value(QStringLiteral("masked")).toBool(),
                       map.value(QStringLiteral("numeric")).toBool(), map.value(QStringLiteral("value")).toString(),
                       map.value(QStringLiteral("max")).toInt(), map.value(QStringLiteral("min")).toInt(),
                       map.value(QStringLiteral("on")).toInt(), map.value(QStringLiteral("off")).toInt(), maxlen,
                       itemLists, itemDescrs, map.value(QStringLiteral("separator")).toString());
}

int SettingListModel::rowOfId(int id) const
{
    return findRow([id](const Setting *s) { return s->id() == id; });
}

QVariantMap SettingListModel::getById(int id) const
{
    const int row = rowOfId(id);
    return row < 0 ? QVariantMap() : get(row);
}

SettingItemListModel *SettingListModel::items(int row, int index) const
{
    const Setting *s = itemAt(row);
    return s ? s->itemModel(index) : nullptr;
}

SettingItemListModel *SettingListModel::itemsById(int id, int index) const
{
    return items(rowOfId(id), index);
}

QString SettingListModel::itemsDescr(int row, int index) const
{
    const Setting *s = itemAt(row);
    return s ? s->itemDescr(index) : QString();
}

bool SettingListModel::update(int id, const QString &newValue, bool setToBeSaved, int itemSeparatorIndex)
{
    int row = -1;
    for (int r = 0; r < settings().size() && row < 0; ++r) {
        const Setting *s = settings().at(r);
        if (s->id() == id && (s->value() != newValue || (itemSeparatorIndex >= 0 && !s->separator().isEmpty())))
            row = r;
    }
    if (row < 0)
        return false;

    Setting *s = settings().at(row);
    QString value = newValue;
    // A part of a separated value (the minutes of 08:30); parts the value lacks are added empty.
    if (itemSeparatorIndex >= 0 && !s->separator().isEmpty()) {
        QStringList parts = s->value().split(s->separator(), Qt::KeepEmptyParts);
        while (parts.size() <= itemSeparatorIndex)
            parts.append(QString());
        parts[itemSeparatorIndex] = newValue;
        value = parts.join(s->separator());
    }
    if (setToBeSaved) {
        const QString why = refusal(s->name(), value);
        if (!why.isEmpty()) {
            qWarning("[%s]: Setting \"%s\" not changed: %s", TAG, qPrintable(s->name()), qPrintable(why));
            return false;
        }
    }

    qDebug("[%s]: Update setting \"%s\" value from %s to %s", TAG, qPrintable(s->name()),
           qPrintable(s->loggableValue(s->value())), qPrintable(s->loggableValue(value)));
    s->setValue(value);
    if (setToBeSaved)
        toBeSaved(s->name(), value);
    rowChanged(row);
    return true;
}

bool SettingListModel::update(int id, const QString &newValue, bool setToBeSaved)
{
    return update(id, newValue, setToBeSaved, -1);
}

bool SettingListModel::update(int id, const QString &newValue)
{
    return update(id, newValue, false, -1);
}

bool SettingListModel::updateDescr(int id, const QString &newDescr)
{
    for (int row = 0; row < settings().size(); ++row) {
        Setting *s = settings().at(row);
        if (s->id() != id || s->descr() == newDescr)
            continue;
        qDebug("[%s]: Update setting \"%s\" descr from %s to %s", TAG, qPrintable(s->name()), qPrintable(s->descr()),
               qPrintable(newDescr));
        s->setDescr(newDescr);
        rowChanged(row);
        return true;
    }
    return false;
}

bool SettingListModel::setEditable(int row, bool edit)
{
    Setting *s = itemAt(row);
    if (!s)
        return false;
    s->setEdit(edit);
    rowChanged(row);
    return true;
}

bool SettingListModel::setValue(int row, const QString &newValue)
{
    Setting *s = itemAt(row);
    if (!s)
        return false;
    s->setValue(newValue);
    rowChanged(row);
    return true;
}

bool SettingListModel::isIntegerText(const QString &value)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+")));
    return pattern.match(value).hasMatch();
}

QString SettingListModel::refusal(const QString &name, const QString &value) const
{
    if (!isSafeName(name))
        return QStringLiteral("not a register name");
    if (!m_textValuesAllowed && !isIntegerText(value))
        return QStringLiteral("the value is not an integer");
    return QString();
}

void SettingListModel::clearToBeSavedMap()
{
    m_toBeSaved.clear();
    emit toBeSavedChanged(QString());
}

void SettingListModel::toBeSaved(const QString &key, const QString &value)
{
    const QString why = refusal(key, value);
    if (!why.isEmpty()) {
        qWarning("[%s]: \"%s\" not to be saved: %s", TAG, qPrintable(key), qPrintable(why));
        return;
    }
    m_toBeSaved.insert(key, value);
    emit toBeSavedChanged(getToBeSavedStr());
}

void SettingListModel::notToBeSaved(const QString &key)
{
    m_toBeSaved.remove(key);
    emit toBeSavedChanged(getToBeSavedStr());
}

QString SettingListModel::getToBeSavedStr() const
{
    QString text;
    for (auto it = m_toBeSaved.cbegin(); it != m_toBeSaved.cend(); ++it) {
        text += QLatin1Char('&') + QString::fromLatin1(QUrl::toPercentEncoding(it.key())) + QLatin1Char('=')
              + QString::fromLatin1(QUrl::toPercentEncoding(it.value()));
    }
    return text;
}

void SettingListModel::handleAllDepends(bool emitDataChanged)
{
    for (const Setting *s : settings()) {
        const int dependent = applyDepends(settings(), s, QString());
        if (emitDataChanged && dependent >= 0)
            rowChanged(dependent);
    }
}

bool SettingListModel::handleDepend(int row, const QString &newValue)
{
    const Setting *s = itemAt(row);
    if (!s)
        return false;
    const int dependent = applyDepends(settings(), s, newValue);
    if (dependent >= 0)
        rowChanged(dependent);
    return dependent != DependentMissing;
}

SettingListModel::Limits SettingListModel::declaredLimits(int row) const
{
    const Setting *s = itemAt(row);
    if (!s)
        return Limits();
    return {s->declaredEdit(), s->declaredMin(), s->declaredMax()};
}

QList<SettingListModel::Limits> SettingListModel::limitsFor(const QHash<int, QString> &values) const
{
    // The rules change the settings they are given: they run on stand-ins of the rows.
    QList<Setting *> standIns;
    standIns.reserve(settings().size());
    for (const Setting *s : settings())
        standIns.append(new Setting(s->id(), s->name(), s->type(), QString(), QString(), s->declaredEdit(),
                                    false, false, values.value(s->id(), s->value()), s->declaredMax(),
                                    s->declaredMin(), 0, 0, -1, {}, {}, QString()));
    for (const Setting *s : qAsConst(standIns))
        applyDepends(standIns, s, QString());
    QList<Limits> limits;
    limits.reserve(standIns.size());
    for (const Setting *s : qAsConst(standIns))
        limits.append({s->declaredEdit() && s->edit(), s->min(), s->max()});
    qDeleteAll(standIns);
    return limits;
}

void SettingListModel::setSettings(const QVariantList &settings, const QString &sectionType)
{
    m_sectionType = sectionType;
    QList<Setting *> list;
    list.reserve(settings.size());
    for (const QVariant &element : settings)
        list.append(createSetting(element.toMap()));
    // The dependent rows are set before any view sees the new rows.
    for (const Setting *s : qAsConst(list))
        applyDepends(list, s, QString());
    fill(list);
}

void SettingListModel::appendSetting(const QVariantMap &map, bool notify)
{
    Q_UNUSED(notify)
    appendItem(createSetting(map));
}

void SettingListModel::prependSetting(const QVariantMap &map, bool notify)
{
    Q_UNUSED(notify)
    qDebug("[%s]: Prepend setting \"%s\"", TAG, qPrintable(map.value(QStringLiteral("name")).toString()));
    insertItem(0, createSetting(map));
}

bool SettingListModel::removeSettingAt(int row)
{
    return removeItem(row);
}

bool SettingListModel::updateItems(int id, const QString &newValue, const QVariantList &items, int partIndex)
{
    const int row = rowOfId(id);
    if (row < 0)
        return false;
    Setting *s = itemAt(row);
    qDebug("[%s]: Update items setting \"%s\" value from %s to %s", TAG, qPrintable(s->name()),
           qPrintable(s->loggableValue(s->value())), qPrintable(s->loggableValue(newValue)));
    s->setValue(newValue);
    if (SettingItemListModel *model = s->itemModel(partIndex))
        model->setItems(items);
    rowChanged(row);
    return true;
}

bool SettingListModel::updateFromList(const QVariantList &values, bool mark)
{
    if (settings().isEmpty()) {
        qWarning("[%s]: Cannot update setting, model is empty!", TAG);
        return false;
    }
    if (mark)
        clearToBeSavedMap();
    for (const QVariant &element : values) {
        const QVariantMap map = element.toMap();
        update(map.value(QStringLiteral("id")).toInt(), map.value(QStringLiteral("value")).toString(),
               mark, -1);
    }
    return true;
}
