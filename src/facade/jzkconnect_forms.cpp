// The forms the facade fills itself, row by row: the board-user search, the board PIN, the
// add and modify forms of board users, timers and special days, and the application settings,
// whose serial-port choice follows the devices that come and go.
#include "jzkconnect.h"

#include "appsettings.h"
#include "boarduser.h"
#include "boarduserlistmodel.h"
#include "genericutils.h"
#include "serialdevicewatcher.h"
#include "settingitem.h"
#include "settinglistmodel.h"
#include "shareddata.h"
#include "timer.h"
#include "timerlistmodel.h"
#include "timersd.h"
#include "timersdlistmodel.h"

#include <QDate>
#include <QLocale>

namespace {

const QString KeyId = QStringLiteral("id");
const QString KeyName = QStringLiteral("name");
const QString KeyType = QStringLiteral("type");
const QString KeyDescr = QStringLiteral("descr");
const QString KeyValue = QStringLiteral("value");
const QString KeyEdit = QStringLiteral("edit");
const QString KeyItems = QStringLiteral("items");

QVariantMap option(int id, const QString &name)
{
    return {{KeyId, id}, {KeyName, name}};
}

// A value of hours and minutes, each chosen from its own generated list.
QVariantMap timeRow(int id, const QString &name, const QString &descr, const QString &value, bool edit,
                    const QString &hourDescr, const QString &minuteDescr)
{
    const QVariantList parts{
        QVariantMap{{KeyDescr, hourDescr},
                    {KeyItems, 24},
                    {QStringLiteral("offset"), 0},
                    {QStringLiteral("digits"), 2}},
        QVariantMap{{KeyDescr, minuteDescr},
                    {KeyItems, 60},
                    {QStringLiteral("offset"), 0},
                    {QStringLiteral("digits"), 2}},
    };
    return {{KeyId, id},
            {KeyName, name},
            {KeyType, QStringLiteral("combo")},
            {KeyDescr, descr},
            {KeyValue, value},
            {KeyEdit, edit},
            {QStringLiteral("separator"), QStringLiteral(":")},
            {QStringLiteral("items_list"), parts}};
}

// The serial speeds the settings offer, in order.
const int BaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr int DefaultBaudRate = 38400;

// Gives the user-mode row (id 0) of a form the id of its first option, when it has one.
void selectFirstMode(SettingListModel *form)
{
    const SettingItemListModel *modes = form->itemsById(0, 0);
    if (modes && modes->count() > 0)
        form->update(0, QString::number(modes->idAt(0)));
}

} // namespace

void JZKConnect::initStaticModels()
{
    createExportConfigModel();
    createBoardPasswordManModel();
    createBoardUsersSearchModel();
}

void JZKConnect::createBoardUsersSearchModel()
{
    m_boardUsersSearchListModel->clear();
    const QString byName = tr("Nome");
    m_boardUsersSearchListModel->appendSetting(
        {{KeyId, 0},
         {KeyName, QStringLiteral("searchFor")},
         {KeyType, QStringLiteral("combo")},
         {KeyDescr, tr("Cerca per")},
         {KeyValue, QStringLiteral("0")},
         {KeyEdit, true},
         {KeyItems,
          QVariantList{option(0, byName), option(1, tr("Posizione")), option(2, tr("Acquisizione codice"))}}},
        true);
    m_boardUsersSearchListModel->appendSetting({{KeyId, 1},
                                                {KeyName, QStringLiteral("searchValue")},
                                                {KeyType, QStringLiteral("textedit")},
                                                {KeyDescr, byName},
                                                {KeyValue, QString()},
                                                {KeyEdit, true}},
                                               true);
}

void JZKConnect::createBoardPasswordManModel()
{
    m_boardPasswordManListModel->clear();
    m_boardPasswordManListModel->appendSetting(
        {{KeyId, 0},
         {KeyName, QStringLiteral("passwordEnabled")},
         {KeyType, QStringLiteral("combo")},
         {KeyDescr, tr("Richiedi PIN")},
         {KeyValue, QStringLiteral("0")},
         {KeyEdit, true},
         {KeyItems, QVariantList{option(0, tr("Off")), option(1, tr("On"))}}},
        true);
    const QList<QPair<QString, QString>> pins = {
        {QStringLiteral("newPassword"), tr("Nuovo PIN")},
        {QStringLiteral("confirmNewPassword"), tr("Conferma nuovo PIN")}};
    int id = 1;
    for (const auto &pin : pins) {
        m_boardPasswordManListModel->appendSetting({{KeyId, id++},
                                                    {KeyName, pin.first},
                                                    {KeyType, QStringLiteral("textedit")},
                                                    {KeyDescr, pin.second},
                                                    {KeyValue, QString()},
                                                    {KeyEdit, false},
                                                    {QStringLiteral("masked"), true},
                                                    {QStringLiteral("numeric"), true},
                                                    {QStringLiteral("maxlen"), 4}},
                                                   true);
    }
}

void JZKConnect::integrateBoardUsersAddModifyModel(int automationClass, bool userEditMode, int userIndex)
{
    m_currBoardUserIndex = userIndex;
    emit currBoardUserIndexChanged();
    const BoardUser *user = m_boardUserListModel->getItem(userIndex);
    SettingListModel *form = m_boardUsersAddModifyListModel;

    // Only the board's user-mode row survives, and a shutter has no user modes at all.
    if (automationClass == 51) {
        form->clear();
    } else {
        while (form->count() > 1)
            form->removeSettingAt(0);
    }

    form->prependSetting({{KeyId, 1},
                          {KeyName, QStringLiteral("userName")},
                          {KeyType, QStringLiteral("textedit")},
                          {KeyDescr, tr("Nome utente")},
                          {KeyValue, user ? user->name() : QString()},
                          {KeyEdit, true}},
                         true);

    if (!userEditMode) {
        selectFirstMode(form);
        return;
    }

    int modelIndex = 0;
    const QVariantList models =
        user ? codeTypeDescrOptions(user->codeType(), user->codeTypeDescr(), modelIndex) : QVariantList();
    form->prependSetting({{KeyId, 4},
                          {KeyName, QStringLiteral("codeTypeDescr")},
                          {KeyType, QStringLiteral("combo")},
                          {KeyDescr, tr("Modello")},
                          {KeyValue, QString::number(modelIndex)},
                          {KeyEdit, true},
                          {KeyItems, models}},
                         true);

    QVariantMap codeTypeRow{
        {KeyId, 3}, {KeyName, QStringLiteral("codeType")}, {KeyDescr, tr("Tipo codice")}, {KeyEdit, true}};
    if (user && BoardUser::isCodeTypeAllowed(automationClass, user->codeType())) {
        codeTypeRow.insert(KeyType, QStringLiteral("label"));
        codeTypeRow.insert(KeyValue, user->codeTypeName());
    } else if (user) {
        int typeIndex = 0;
        codeTypeRow.insert(KeyItems, codeTypeOptions(user->codeType(), typeIndex));
        codeTypeRow.insert(KeyType, QStringLiteral("combo"));
        codeTypeRow.insert(KeyValue, QString::number(typeIndex));
    }
    form->prependSetting(codeTypeRow, true);

    form->prependSetting({{KeyId, 2},
                          {KeyName, QStringLiteral("code")},
                          {KeyType, QStringLiteral("label")},
                          {KeyDescr, tr("Codice")},
                          {KeyValue, user ? user->codeShown() : QString()},
                          {KeyEdit, true}},
                         true);
    form->prependSetting({{KeyId, 5},
                          {KeyName, QStringLiteral("position")},
                          {KeyType, QStringLiteral("label")},
                          {KeyDescr, tr("Posizione in memoria")},
                          {KeyValue, user ? QString::number(user->memPos() + 1) : QString()},
                          {KeyEdit, true}},
                         true);
    if (user && user->mode() > 0)
        form->update(0, QString::number(user->mode()));
}

void JZKConnect::integrateTimersAddModifyModel(bool editMode, int timerIndex)
{
    SettingListModel *form = m_timersAddModifyListModel;
    while (form->count() > 1)
        form->removeSettingAt(0);

    m_currTimerIndex = timerIndex;
    emit currTimerIndexChanged();
    const Timer *timer = m_timersListModel->getItem(timerIndex);

    auto timeText = [&](int hour, int minute) {
        if (!editMode)
            return QStringLiteral("00:00");
        return timer ? getFormattedTime(hour, minute) : QString();
    };
    form->prependSetting(timeRow(1, QStringLiteral("endTime"), tr("Ora fine"),
                                 timeText(timer ? timer->eHour() : 0, timer ? timer->eMin() : 0), true,
                                 tr("Ora fine"), tr("Minuto fine")),
                         true);
    form->prependSetting(timeRow(2, QStringLiteral("startTime"), tr("Ora inizio"),
                                 timeText(timer ? timer->sHour() : 0, timer ? timer->sMin() : 0), true,
                                 tr("Ora inizio"), tr("Minuto inizio")),
                         true);

    const int mask = editMode && timer ? timer->wMask() : 0;
    QVariantList days;
    const QLocale locale = QLocale::system();
    for (int day = 1; day <= 7; ++day)
        days.append(QVariantMap{{KeyId, day},
                                {KeyName, locale.standaloneDayName(day, QLocale::ShortFormat)},
                                {QStringLiteral("selected"), (mask & (1 << (day - 1))) != 0}});
    days.append(
        QVariantMap{{KeyId, 8}, {KeyName, tr("jolly")}, {QStringLiteral("selected"), (mask & 0x80) != 0}});
    form->prependSetting({{KeyId, 3},
                          {KeyName, QStringLiteral("dayOfWeek")},
                          {KeyType, QStringLiteral("multi_select")},
                          {KeyDescr, tr("Giorni attivi")},
                          {KeyValue, QString::number(mask)},
                          {KeyEdit, true},
                          {KeyItems, days}},
                         true);

    if (!editMode)
        selectFirstMode(form);
    else if (timer)
        form->update(0, QString::number(timer->mode()));
}

void JZKConnect::createTimersSDAddModifyModel(bool editMode, int sdIndex)
{
    SettingListModel *form = m_timersSDAddModifyListModel;
    form->clear();
    m_currTimerSDIndex = sdIndex;
    emit currTimerSDIndexChanged();
    const TimerSD *sd = m_timersSDListModel->getItem(sdIndex);
    const bool modify = editMode && sd;

    const QString date =
        modify ? QStringLiteral("%1/%2/%3").arg(sd->day()).arg(sd->month()).arg(sd->year() + 2000)
               : QStringLiteral("01/01/") + QString::number(qMax(2000, QDate::currentDate().year()));
    form->appendSetting({{KeyId, 0},
                         {KeyName, QStringLiteral("date")},
                         {KeyType, QStringLiteral("button")},
                         {KeyDescr, tr("Data") + QStringLiteral(": ") + getFormattedDate(date)},
                         {KeyValue, date},
                         {KeyEdit, true}},
                        true);

    const QString mode = modify ? QString::number(sd->mode()) : QStringLiteral("0");
    QVariantList modes;
    for (int m = TimerSD::TIMERSD_MODE_DISABLED; m <= TimerSD::TIMERSD_MODE_CUSTOM; ++m)
        modes.append(option(m, m_timersSDListModel->getModeStr(m)));
    form->appendSetting({{KeyId, 1},
                         {KeyName, QStringLiteral("mode")},
                         {KeyType, QStringLiteral("combo")},
                         {KeyDescr, tr("Modalità")},
                         {KeyValue, mode},
                         {KeyEdit, true},
                         {KeyItems, modes}},
                        true);

    const bool custom = mode.toInt() == TimerSD::TIMERSD_MODE_CUSTOM;
    form->appendSetting(timeRow(2, QStringLiteral("startTime"), tr("Ora inizio"),
                                modify ? getFormattedTime(sd->sHour(), sd->sMin()) : getFormattedTime(0, 0),
                                custom, tr("Ora inizio"), tr("Minuto inizio")),
                        true);
    form->appendSetting(timeRow(3, QStringLiteral("endTime"), tr("Ora fine"),
                                modify ? getFormattedTime(sd->eHour(), sd->eMin()) : getFormattedTime(0, 0),
                                custom, tr("Ora fine"), tr("Minuto fine")),
                        true);
}

QVariantList JZKConnect::serialPortOptions(const QStringList &present, const QString &configured,
                                           int &selected)
{
    QVariantList options;
    const int at = present.indexOf(configured);
    int id = 0;
    if (at < 0) {
        options.append(
            option(id++, configured + QStringLiteral(" (") + tr("non disponibile") + QLatin1Char(')')));
        selected = 0;
    } else {
        selected = at;
    }
    for (const QString &port : present)
        options.append(option(id++, port));
    return options;
}

void JZKConnect::createAppSettingsModel()
{
    SettingListModel *form = m_appSettingsListModel;
    form->clear();
    // The serial port is saved by its name.
    form->setTextValuesAllowed(true);
    form->appendSetting({{KeyId, 0},
                         {KeyName, QStringLiteral("appVersion")},
                         {KeyType, QStringLiteral("label")},
                         {KeyDescr, tr("Versione app")},
                         {KeyValue, QStringLiteral("2.0")}},
                        true);
    form->appendSetting({{KeyId, 1},
                         {KeyName, QStringLiteral("libVersion")},
                         {KeyType, QStringLiteral("label")},
                         {KeyDescr, tr("Versione libreria")},
                         {KeyValue, QString::fromLatin1(qVersion())}},
                        true);
    form->appendSetting({{KeyId, 2},
                         {KeyName, QStringLiteral("logicId")},
                         {KeyType, QStringLiteral("combo")},
                         {KeyDescr, tr("Indirizzo JZK")},
                         {KeyValue, QString::number(m_appSettings ? m_appSettings->jzkDeviceId() : 1)},
                         {KeyEdit, true},
                         {KeyItems, 255},
                         {QStringLiteral("offset"), 1}},
                        true);

    const SharedData &data = SharedData::instance();
    const bool serial = data.driverType() == QLatin1String("serial");
    int portIndex = 0;
    // The ports known so far: at the back end's start the watcher has not read them yet, and
    // the form takes them when it does (refreshSerialPortSetting).
    const QVariantList ports = serialPortOptions(
        m_serialEnumerator ? m_serialEnumerator->knownPorts() : QStringList(), data.serialPort(), portIndex);
    form->appendSetting({{KeyId, 4},
                         {KeyName, QStringLiteral("Port")},
                         {KeyType, QStringLiteral("combo")},
                         {KeyDescr, tr("Porta seriale")},
                         {KeyValue, QString::number(portIndex)},
                         {KeyEdit, serial},
                         {KeyItems, ports}},
                        true);

    QVariantList speeds;
    int speedIndex = 0;
    for (int i = 0; i < int(std::size(BaudRates)); ++i) {
        QString name = QString::number(BaudRates[i]);
        if (BaudRates[i] == DefaultBaudRate)
            name += QStringLiteral(" (") + tr("default") + QLatin1Char(')');
        speeds.append(option(i, name));
        if (BaudRates[i] == data.baudRate())
            speedIndex = i;
    }
    form->appendSetting({{KeyId, 5},
                         {KeyName, QStringLiteral("Baudrate")},
                         {KeyType, QStringLiteral("combo")},
                         {KeyDescr, tr("Velocità seriale")},
                         {KeyValue, QString::number(speedIndex)},
                         {KeyEdit, serial},
                         {KeyItems, speeds}},
                        true);
}

void JZKConnect::refreshSerialPortSetting()
{
    if (m_appSettingsListModel->count() == 0)
        return;
    int selected = 0;
    const QVariantList ports =
        serialPortOptions(m_serialEnumerator ? m_serialEnumerator->ports() : QStringList(),
                          SharedData::instance().serialPort(), selected);
    m_appSettingsListModel->updateItems(4, QString::number(selected), ports, 0);
}
