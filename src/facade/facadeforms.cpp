/*
 * Builds the rows of the edit forms as maps of id, name, type, caption and value, and puts them
 * into the setting-list models that FacadeCore shares. initStaticModels() fills the forms that
 * depend on no selection; the other public methods refill theirs for one list row each time they
 * are called. They record the row's index and emit its change signal before the new rows go in, so
 * a directly connected listener sees the new index while the form is not yet rebuilt. The user and
 * timer forms keep their last row, the mode with id 0, which has to be there already, and stack
 * the others in front of it.
 */
#include "facadeforms.h"

#include "boarduser.h"
#include "boarduserlistmodel.h"
#include "boarduserspart.h"
#include "configfiles.h"
#include "facadecore.h"
#include "facadetexts.h"
#include "facadevalues.h"
#include "formrows.h"
#include "setting.h"
#include "settingitem.h"
#include "settinglistmodel.h"
#include "timer.h"
#include "timerlistmodel.h"
#include "timersd.h"
#include "timersdlistmodel.h"

#include <QDate>
#include <QLocale>

using namespace FormRows;
// The forms' captions are the face's texts, translated in its context.

namespace {

// A value of hours and minutes, each chosen from its own generated list.
QVariantMap timeRow(int id, const QString &name, const QString &descr, const QString &value, bool edit,
                    const QString &hourDescr, const QString &minuteDescr)
{
    // Here KeyItems holds a count instead of a list of options: counts of 24 and 60 with offset 0
    // and two digits stand for 00 to 23 and 00 to 59.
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
    // The value is one text for both parts, joined by the separator, such as "08:30"; the order of
    // the parts has to match it, hours first.
    return {{KeyId, id},
            {KeyName, name},
            {KeyType, Setting::typeName(Setting::COMBO)},
            {KeyDescr, descr},
            {KeyValue, value},
            {KeyEdit, edit},
            {QStringLiteral("separator"), QStringLiteral(":")},
            {QStringLiteral("items_list"), parts}};
}

// Gives the user-mode row (id 0) of a form the id of its first option, when it has one.
void selectFirstMode(SettingListModel *form)
{
    // The mode row outlives each refill of its form, so without this an add form would still show
    // the mode of the entry edited before. A missing or empty option list leaves the row as it is,
    // since idAt(0) needs at least one option.
    const SettingItemListModel *modes = form->itemsById(0, 0);
    if (modes && modes->count() > 0)
        form->update(0, QString::number(modes->idAt(0)));
}

} // namespace

// Keeps references only, so the core and both parts have to outlive this object. No row is built
// here; that waits for initStaticModels().
FacadeForms::FacadeForms(FacadeCore &core, BoardUsersPart &boardUsers, ConfigFiles &configFiles)
    : m_core(core), m_boardUsers(boardUsers), m_configFiles(configFiles)
{
}

// The captions are translated while the rows are built and stored as plain text, so a form shows
// another language only after it has been built again. The two create methods of this class clear
// their model first, which makes a repeated call replace the rows instead of doubling them.
void FacadeForms::initStaticModels()
{
    m_configFiles.createExportForm();
    createBoardPasswordManModel();
    createBoardUsersSearchModel();
}

void FacadeForms::createBoardUsersSearchModel()
{
    m_core.models.boardUsersSearch->clear();
    // Used twice: as the label of option 0 and as the caption of the value field. Option 0 is the
    // preselected one, so both have to change together if the default does.
    const QString byName = FacadeText::tr("Nome");
    m_core.models.boardUsersSearch->appendSetting(
        {{KeyId, 0},
         {KeyName, QStringLiteral("searchFor")},
         {KeyType, Setting::typeName(Setting::COMBO)},
         {KeyDescr, FacadeText::tr("Cerca per")},
         {KeyValue, QStringLiteral("0")},
         {KeyEdit, true},
         {KeyItems, QVariantList{option(0, byName), option(1, FacadeText::tr("Posizione")),
                                 option(2, FacadeText::tr("Acquisizione codice"))}}},
        true);
    m_core.models.boardUsersSearch->appendSetting({{KeyId, 1},
                                                   {KeyName, QStringLiteral("searchValue")},
                                                   {KeyType, Setting::typeName(Setting::TEXTEDIT)},
                                                   {KeyDescr, byName},
                                                   {KeyValue, QString()},
                                                   {KeyEdit, true}},
                                                  true);
}

void FacadeForms::createBoardPasswordManModel()
{
    // Drops the rows of an earlier call, including a PIN typed into them.
    m_core.models.boardPasswordMan->clear();
    m_core.models.boardPasswordMan->appendSetting(
        {{KeyId, 0},
         {KeyName, QStringLiteral("passwordEnabled")},
         {KeyType, Setting::typeName(Setting::COMBO)},
         {KeyDescr, FacadeText::tr("Richiedi PIN")},
         {KeyValue, QStringLiteral("0")},
         {KeyEdit, true},
         {KeyItems, QVariantList{option(0, FacadeText::tr("Off")), option(1, FacadeText::tr("On"))}}},
        true);
    // The list order gives the ids: the new PIN becomes row 1 and its confirmation row 2, after
    // the on/off choice with id 0. Both start empty and not editable, in step with that choice
    // starting at 0 (Off), and take at most 4 characters.
    const QList<QPair<QString, QString>> pins = {
        {QStringLiteral("newPassword"), FacadeText::tr("Nuovo PIN")},
        {QStringLiteral("confirmNewPassword"), FacadeText::tr("Conferma nuovo PIN")}};
    int id = 1;
    for (const auto &pin : pins) {
        m_core.models.boardPasswordMan->appendSetting({{KeyId, id++},
                                                       {KeyName, pin.first},
                                                       {KeyType, Setting::typeName(Setting::TEXTEDIT)},
                                                       {KeyDescr, pin.second},
                                                       {KeyValue, QString()},
                                                       {KeyEdit, false},
                                                       {QStringLiteral("masked"), true},
                                                       {QStringLiteral("numeric"), true},
                                                       {QStringLiteral("maxlen"), 4}},
                                                      true);
    }
}

// Rebuilds the user form for adding (name and mode only) or for editing. Rows are prepended, so
// they show in the reverse of the order they are written in: an edit form ends up with the ids 5,
// 2, 3, 4, 1, 0. Later changes address a row by its id and not by its place, which is why the mode
// can be updated as 0 although it stands last.
void FacadeForms::boardUserForm(int automationClass, bool userEditMode, int userIndex)
{
    currBoardUserIndex = userIndex;
    emit m_core.events.currBoardUserIndexChanged();
    // May be null when the index names no user; the rows below then fall back to empty texts.
    const BoardUser *user = m_core.models.boardUsers->getItem(userIndex);
    SettingListModel *form = m_core.models.boardUsersAddModify;

    // Only the board's user-mode row survives, and a shutter has no user modes at all.
    if (automationClass == 51) {
        form->clear();
    } else {
        // Removing from the front until one row is left keeps the last one, so the mode row must
        // stay at the end; a row appended after it would survive in its place.
        while (form->count() > 1)
            form->removeSettingAt(0);
    }

    form->prependSetting({{KeyId, 1},
                          {KeyName, QStringLiteral("userName")},
                          {KeyType, Setting::typeName(Setting::TEXTEDIT)},
                          {KeyDescr, FacadeText::tr("Nome utente")},
                          {KeyValue, user ? user->name() : QString()},
                          {KeyEdit, true}},
                         true);

    if (!userEditMode) {
        selectFirstMode(form);
        return;
    }

    // Receives the position of the user's current model among the options; it stays 0 when there
    // is no user.
    int modelIndex = 0;
    const QVariantList models =
        user ? BoardUsersPart::codeTypeDescrOptions(user->codeType(), user->codeTypeDescr(), modelIndex)
             : QVariantList();
    form->prependSetting({{KeyId, 4},
                          {KeyName, QStringLiteral("codeTypeDescr")},
                          {KeyType, Setting::typeName(Setting::COMBO)},
                          {KeyDescr, FacadeText::tr("Modello")},
                          {KeyValue, QString::number(modelIndex)},
                          {KeyEdit, true},
                          {KeyItems, models}},
                         true);

    QVariantMap codeTypeRow{{KeyId, 3},
                            {KeyName, QStringLiteral("codeType")},
                            {KeyDescr, FacadeText::tr("Tipo codice")},
                            {KeyEdit, true}};
    // A code type the automation class allows is shown as a fixed label. One it does not allow
    // becomes a choice, so that the user can be given another type, with typeIndex marking the
    // preselected option.
    if (user && BoardUser::isCodeTypeAllowed(automationClass, user->codeType())) {
        codeTypeRow.insert(KeyType, Setting::typeName(Setting::LABEL));
        codeTypeRow.insert(KeyValue, user->codeTypeName());
    } else if (user) {
        int typeIndex = 0;
        codeTypeRow.insert(KeyItems, m_boardUsers.codeTypeOptions(user->codeType(), typeIndex));
        codeTypeRow.insert(KeyType, Setting::typeName(Setting::COMBO));
        codeTypeRow.insert(KeyValue, QString::number(typeIndex));
    }
    form->prependSetting(codeTypeRow, true);

    form->prependSetting({{KeyId, 2},
                          {KeyName, QStringLiteral("code")},
                          {KeyType, Setting::typeName(Setting::LABEL)},
                          {KeyDescr, FacadeText::tr("Codice")},
                          {KeyValue, user ? user->codeShown() : QString()},
                          {KeyEdit, true}},
                         true);
    // Memory positions count from 0 but are shown from 1: memPos() 0 reads "1".
    form->prependSetting({{KeyId, 5},
                          {KeyName, QStringLiteral("position")},
                          {KeyType, Setting::typeName(Setting::LABEL)},
                          {KeyDescr, FacadeText::tr("Posizione in memoria")},
                          {KeyValue, user ? QString::number(user->memPos() + 1) : QString()},
                          {KeyEdit, true}},
                         true);
    // Mode 0 is not written, so the mode row then keeps the value it already has.
    if (user && user->mode() > 0)
        form->update(0, QString::number(user->mode()));
}

// Rebuilds the timer form in front of its surviving mode row. Prepending end, start and days in
// that order shows them as days, start, end, mode (ids 3, 2, 1, 0).
void FacadeForms::timerForm(bool editMode, int timerIndex)
{
    SettingListModel *form = m_core.models.timersAddModify;
    while (form->count() > 1)
        form->removeSettingAt(0);

    currTimerIndex = timerIndex;
    emit m_core.events.currTimerIndexChanged();
    const Timer *timer = m_core.models.timers->getItem(timerIndex);

    // Adding starts at "00:00" even if timerIndex names an existing timer; editing shows that
    // timer's time, or an empty text when there is none.
    auto timeText = [&](int hour, int minute) {
        if (!editMode)
            return QStringLiteral("00:00");
        return timer ? FacadeTexts::time(hour, minute) : QString();
    };
    form->prependSetting(timeRow(1, QStringLiteral("endTime"), FacadeText::tr("Ora fine"),
                                 timeText(timer ? timer->eHour() : 0, timer ? timer->eMin() : 0), true,
                                 FacadeText::tr("Ora fine"), FacadeText::tr("Minuto fine")),
                         true);
    form->prependSetting(timeRow(2, QStringLiteral("startTime"), FacadeText::tr("Ora inizio"),
                                 timeText(timer ? timer->sHour() : 0, timer ? timer->sMin() : 0), true,
                                 FacadeText::tr("Ora inizio"), FacadeText::tr("Minuto inizio")),
                         true);

    // One bit per day, Monday in bit 0 up to Sunday in bit 6, and bit 7 for the jolly day. A mask
    // of 133 (128 + 4 + 1) selects Monday, Wednesday and jolly. The row carries the mask as its
    // value and also as the selected flags, so both must come from the same number.
    const int mask = editMode && timer ? timer->wMask() : 0;
    QVariantList days;
    const QLocale locale = QLocale::system();
    for (int day = 1; day <= 7; ++day)
        days.append(QVariantMap{{KeyId, day},
                                {KeyName, locale.standaloneDayName(day, QLocale::ShortFormat)},
                                {QStringLiteral("selected"), (mask & (1 << (day - 1))) != 0}});
    days.append(QVariantMap{
        {KeyId, 8}, {KeyName, FacadeText::tr("jolly")}, {QStringLiteral("selected"), (mask & 0x80) != 0}});
    form->prependSetting({{KeyId, 3},
                          {KeyName, QStringLiteral("dayOfWeek")},
                          {KeyType, Setting::typeName(Setting::MULTI_SELECT)},
                          {KeyDescr, FacadeText::tr("Giorni attivi")},
                          {KeyValue, QString::number(mask)},
                          {KeyEdit, true},
                          {KeyItems, days}},
                         true);

    if (!editMode)
        selectFirstMode(form);
    else if (timer)
        form->update(0, QString::number(timer->mode()));
}

// Rebuilds the special-day form from nothing: unlike the other two it keeps no row, as the mode
// options are made here too. An edit request whose index names no special day is treated as an
// add.
void FacadeForms::specialDayForm(bool editMode, int sdIndex)
{
    SettingListModel *form = m_core.models.timersSDAddModify;
    form->clear();
    currTimerSDIndex = sdIndex;
    emit m_core.events.currTimerSDIndexChanged();
    const TimerSD *sd = m_core.models.timersSD->getItem(sdIndex);
    const bool modify = editMode && sd;

    // Years are stored as an offset from 2000, so day 5, month 3, year 24 gives "5/3/2024",
    // without leading zeros. A new entry starts on 1 January of the current year; the lower bound
    // of 2000 keeps that offset from going negative when the clock is set earlier.
    const QString date =
        modify ? QStringLiteral("%1/%2/%3").arg(sd->day()).arg(sd->month()).arg(sd->year() + 2000)
               : QStringLiteral("01/01/") + QString::number(qMax(2000, QDate::currentDate().year()));
    form->appendSetting({{KeyId, 0},
                         {KeyName, QStringLiteral("date")},
                         {KeyType, Setting::typeName(Setting::BUTTON)},
                         {KeyDescr, FacadeText::tr("Data") + QStringLiteral(": ") + FacadeTexts::date(date)},
                         {KeyValue, date},
                         {KeyEdit, true}},
                        true);

    const QString mode = modify ? QString::number(sd->mode()) : QStringLiteral("0");
    QVariantList modes;
    // The enum values serve directly as option ids, so the modes from the disabled to the custom
    // one have to stay consecutive.
    for (int m = TimerSD::TIMERSD_MODE_DISABLED; m <= TimerSD::TIMERSD_MODE_CUSTOM; ++m)
        modes.append(option(m, m_core.models.timersSD->getModeStr(m)));
    form->appendSetting({{KeyId, 1},
                         {KeyName, QStringLiteral("mode")},
                         {KeyType, Setting::typeName(Setting::COMBO)},
                         {KeyDescr, FacadeText::tr("Modalità")},
                         {KeyValue, mode},
                         {KeyEdit, true},
                         {KeyItems, modes}},
                        true);

    // Only the custom mode has times of its own to edit. The flag is taken from the mode the form
    // opens with, so both time rows are locked or open according to that mode.
    const bool custom = mode.toInt() == TimerSD::TIMERSD_MODE_CUSTOM;
    form->appendSetting(timeRow(2, QStringLiteral("startTime"), FacadeText::tr("Ora inizio"),
                                modify ? FacadeTexts::time(sd->sHour(), sd->sMin()) : FacadeTexts::time(0, 0),
                                custom, FacadeText::tr("Ora inizio"), FacadeText::tr("Minuto inizio")),
                        true);
    form->appendSetting(timeRow(3, QStringLiteral("endTime"), FacadeText::tr("Ora fine"),
                                modify ? FacadeTexts::time(sd->eHour(), sd->eMin()) : FacadeTexts::time(0, 0),
                                custom, FacadeText::tr("Ora fine"), FacadeText::tr("Minuto fine")),
                        true);
}
