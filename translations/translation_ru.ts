<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="it_IT">
<context>
    <name>AppStringsSingleton</name>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="6"/>
        <source>Si</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="7"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="8"/>
        <source>Ok</source>
        <translation>Ок</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="9"/>
        <source>Attenzione</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="10"/>
        <source>Errore</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="11"/>
        <source>Informazioni</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="12"/>
        <source>Automazioni configurate</source>
        <translation>Настроенные автоматики</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="13"/>
        <source>Tipo automazione</source>
        <translation>Тип автоматики</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="14"/>
        <source>Scheda</source>
        <translation>Плата</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="15"/>
        <source>Caricamento in corso...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="16"/>
        <source>Salvataggio impostazioni in corso...</source>
        <translation>Сохранение настроек...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="17"/>
        <source>Impossibile salvare le impostazioni.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="18"/>
        <source>Timeout di salvataggio delle impostazioni.</source>
        <translation>Истекло время сохранения настроек.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="19"/>
        <source>Impossibile leggere le impostazioni.</source>
        <translation>Не удалось прочитать настройки.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="20"/>
        <source>Impossibile leggere lo stato degli ingressi.</source>
        <translation>Не удалось прочитать состояние входов.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="21"/>
        <source>Impossibile leggere la lista degli errori.</source>
        <translation>Не удалось прочитать список ошибок.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="22"/>
        <source>Vuoi veramente rimuovere questo elemento?</source>
        <translation>Вы действительно хотите удалить этот элемент?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="23"/>
        <source>Impossibile cancellare l'elemento.</source>
        <translation>Не удалось удалить элемент.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="24"/>
        <source>Aggiungi automazione</source>
        <translation>Добавить автоматику</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="25"/>
        <source>Salva</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="26"/>
        <source>Conferma</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="27"/>
        <source>Avanti</source>
        <translation>Далее</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="28"/>
        <source>Annulla</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="29"/>
        <source>Fatto</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="30"/>
        <source>Il nome dell'automazione non può essere vuoto.</source>
        <translation>Имя автоматики не может быть пустым.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="31"/>
        <source>Impossibile aggiungere l'automazione.</source>
        <translation>Не удалось добавить автоматику.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="32"/>
        <source>Impossibile rimuovere l'automazione.</source>
        <translation>Не удалось удалить автоматику.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="33"/>
        <source>Impossibile caricare la lista delle automazioni configurate.</source>
        <translation>Не удалось загрузить список настроенных автоматик.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="34"/>
        <source>Impossibile leggere le funzionalità dell'automazione.</source>
        <translation>Не удалось прочитать функции автоматики.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="35"/>
        <source>Impossibile leggere il PIN dell'automazione.</source>
        <translation>Не удалось прочитать PIN-код автоматики.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="36"/>
        <source>Impossibile aggiornare il PIN dell'automazione.</source>
        <translation>Не удалось обновить PIN-код автоматики.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="37"/>
        <source>I PIN non combaciano.</source>
        <translation>PIN-коды не совпадают.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="38"/>
        <source>Impossibile caricare la lista delle automazioni supportate.</source>
        <translation>Не удалось загрузить список поддерживаемых автоматик.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="39"/>
        <source>Impossibile leggere le informazioni dell'automazione.</source>
        <translation>Не удалось прочитать информацию об автоматике.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="40"/>
        <source>Impossibile eseguire il comando.</source>
        <translation>Не удалось выполнить команду.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="41"/>
        <source>Vuoi veramente eseguire questa azione?</source>
        <translation>Вы действительно хотите выполнить это действие?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="42"/>
        <source>Totale manovre</source>
        <translation>Всего циклов</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="43"/>
        <source>Uscite</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="44"/>
        <source>Ind. JZK</source>
        <translation>Адр. JZK</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="45"/>
        <source>Impossibile caricare i dettagli dell'automazione.</source>
        <translation>Не удалось загрузить сведения об автоматике.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="46"/>
        <source>Configurazione automazione</source>
        <translation>Конфигурация автоматики</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="47"/>
        <source>Configura</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="48"/>
        <source>Impostazioni applicazione</source>
        <translation>Настройки приложения</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="49"/>
        <source>La versione del servizio non è compatibile. Alcune funzionalità potrebbero non funzionare correttamente.</source>
        <translation>Версия службы несовместима. Некоторые функции могут работать неправильно.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="50"/>
        <source>Vuoi veramente chiudere l'applicazione?</source>
        <translation>Вы действительно хотите закрыть приложение?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="51"/>
        <source>Ci sono parametri non salvati, vuoi veramente continuare?</source>
        <translation>Есть несохранённые параметры, вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="52"/>
        <source>Importa</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="53"/>
        <source>Esporta</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="54"/>
        <source>Importa configurazione</source>
        <translation>Импорт конфигурации</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="55"/>
        <source>Esporta configurazione</source>
        <translation>Экспорт конфигурации</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="56"/>
        <source>Il nome non è valido. Sono ammessi solamente caratteri alfanumerici con spazi.</source>
        <translation>Недопустимое имя. Разрешены только буквы, цифры и пробелы.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="57"/>
        <source>Una configurazione con questo nome è già esistente. Vuoi sovrascriverla?</source>
        <translation>Конфигурация с таким именем уже существует. Перезаписать её?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="58"/>
        <source>Impossibile esportare la configurazione.</source>
        <translation>Не удалось экспортировать конфигурацию.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="59"/>
        <source>La configurazione è stata esportata con successo.</source>
        <translation>Конфигурация успешно экспортирована.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="60"/>
        <source>Esportazione configurazione in corso...</source>
        <translation>Экспорт конфигурации...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="61"/>
        <source>Codice</source>
        <translation>Код</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="63"/>
        <source>Connetti</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="64"/>
        <source>Non ci sono configurazioni da importare per questa automazione.</source>
        <translation>Нет конфигураций для импорта для этой автоматики.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="65"/>
        <source>Vuoi veramente importare questa configurazione?</source>
        <translation>Вы действительно хотите импортировать эту конфигурацию?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="66"/>
        <source>Impossibile importare la configurazione.</source>
        <translation>Не удалось импортировать конфигурацию.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="67"/>
        <source>Importazione configurazione in corso...</source>
        <translation>Импорт конфигурации...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="68"/>
        <source>La configurazione importata è uguale a quella già utilizzata dall'automazione.</source>
        <translation>Импортированная конфигурация совпадает с уже используемой.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="69"/>
        <source>La configurazione è stata importata con successo.</source>
        <translation>Конфигурация успешно импортирована.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="70"/>
        <source>La configurazione non è stata ancora esportata, vuoi veramente continuare?</source>
        <translation>Конфигурация ещё не экспортирована, вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="71"/>
        <source>Nuova lista</source>
        <translation>Новый список</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="72"/>
        <source>Modifica nome lista</source>
        <translation>Переименовать список</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="73"/>
        <source>Importa lista</source>
        <translation>Импорт списка</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="74"/>
        <source>Autenticazione</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="75"/>
        <source>Importa lista utenti</source>
        <translation>Импорт списка пользователей</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="76"/>
        <source>Esporta lista utenti</source>
        <translation>Экспорт списка пользователей</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="77"/>
        <source>Nessun elemento da rimuovere.</source>
        <translation>Нет элементов для удаления.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="78"/>
        <source>Impossibile aggiungere un utente, memoria piena.</source>
        <translation>Невозможно добавить пользователя, память заполнена.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="79"/>
        <source>Non ci sono aggiornamenti disponibili per questa automazione.</source>
        <translation>Для этой автоматики нет доступных обновлений.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="80"/>
        <source>Vuoi veramente procedere con l'aggiornamento?</source>
        <translation>Вы действительно хотите выполнить обновление?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="81"/>
        <source>Errore di comunicazione:</source>
        <translation>Ошибка связи:</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="82"/>
        <source>Stato sicurezze</source>
        <translation>Состояние входов безопасности</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="83"/>
        <source>Stato ingressi di comando</source>
        <translation>Состояние командных входов</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="84"/>
        <source>Lista stato ingressi vuota.</source>
        <translation>Список состояния входов пуст.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="85"/>
        <source>Aggiorna</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="86"/>
        <source>Lettura stato ingressi in corso, attendere prego...</source>
        <translation>Чтение состояния входов, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="87"/>
        <source>Lista errori (dal più recente)</source>
        <translation>Список ошибок (сначала последние)</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="88"/>
        <source>Lettura lista errori in corso, attendere prego...</source>
        <translation>Чтение списка ошибок, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="89"/>
        <source>Nessun errore presente.</source>
        <translation>Ошибок нет.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="90"/>
        <source>Dettaglio manovre non dispobinile.</source>
        <translation>Сведения о циклах недоступны.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="91"/>
        <source>Dettaglio manovre</source>
        <translation>Сведения о циклах</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="92"/>
        <source>La lista utenti non è ancora stata creata, vuoi veramente continuare?</source>
        <translation>Список пользователей ещё не создан, вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="93"/>
        <source>Selezione lista utenti</source>
        <translation>Выбор списка пользователей</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="94"/>
        <source>unione lista utenti</source>
        <translation>объединение списка пользователей</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="95"/>
        <source>lista utenti</source>
        <translation>список пользователей</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="96"/>
        <source>cerca utenti</source>
        <translation>поиск пользователей</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="97"/>
        <source>aggiungi utente</source>
        <translation>добавить пользователя</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="98"/>
        <source>modifica utente</source>
        <translation>изменить пользователя</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="99"/>
        <source>Impossibile caricare la lista degli utenti.</source>
        <translation>Не удалось загрузить список пользователей.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="100"/>
        <source>Impossibile leggere le informazioni degli utenti.</source>
        <translation>Не удалось прочитать сведения о пользователях.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="101"/>
        <source>Lettura utenti in corso, attendere prego...</source>
        <translation>Чтение пользователей, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="102"/>
        <source>Modifica dell'utente in corso, attendere prego...</source>
        <translation>Изменение пользователя, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="103"/>
        <source>Rimozione degli utenti in corso, attendere prego...</source>
        <translation>Удаление пользователей, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="104"/>
        <source>Rimozione dell'utente in corso, attendere prego...</source>
        <translation>Удаление пользователя, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="105"/>
        <source>Unire i dati locali con i dati del dispositivo</source>
        <translation>Объединить локальные данные с данными устройства</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="106"/>
        <source>Unire i dati locali con i dati del ricevitore</source>
        <translation>Объединить локальные данные с данными приёмника</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="107"/>
        <source>Utilizzare i dati locali</source>
        <translation>Использовать локальные данные</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="108"/>
        <source>Utilizzare i dati del dispositivo</source>
        <translation>Использовать данные устройства</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="109"/>
        <source>Utilizzare i dati del ricevitore</source>
        <translation>Использовать данные приёмника</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="110"/>
        <source>Non ci sono utenti configurati.
Premere 'Aggiungi' per procedere con l'acquisizione.</source>
        <translation>Нет настроенных пользователей.
Нажмите «Добавить», чтобы записать пользователя.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="111"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal dispositivo?</source>
        <translation>Вы действительно хотите удалить всех пользователей из устройства?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="112"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal ricevitore?</source>
        <translation>Вы действительно хотите удалить всех пользователей из приёмника?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="113"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal dispositivo?</source>
        <translation>Вы действительно хотите удалить выбранных пользователей из устройства?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="114"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal ricevitore?</source>
        <translation>Вы действительно хотите удалить выбранных пользователей из приёмника?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="115"/>
        <source>Una lista utenti con questo nome è già esistente.</source>
        <translation>Список пользователей с таким именем уже существует.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="116"/>
        <source>Il nome della lista non può essere vuoto.</source>
        <translation>Имя списка не может быть пустым.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="117"/>
        <source>Impossibile salvare la lista utenti.</source>
        <translation>Не удалось сохранить список пользователей.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="118"/>
        <source>Il nome dell'utente non può essere vuoto.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="119"/>
        <source>Non ci sono liste utenti salvate per questo dispositivo.
Premere 'Nuova lista' o 'Importa lista' per procedere.</source>
        <translation>Для этого устройства нет сохранённых списков пользователей.
Нажмите «Новый список» или «Импорт списка».</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="120"/>
        <source>Non ci sono liste utenti salvate per questo ricevitore.
Premere 'Nuova lista' o 'Importa lista' per procedere.</source>
        <translation>Для этого приёмника нет сохранённых списков пользователей.
Нажмите «Новый список» или «Импорт списка».</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="121"/>
        <source>Un utente con lo stesso codice è già memorizzato alla posizione</source>
        <translation>Пользователь с таким же кодом уже записан в позиции</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="122"/>
        <source>Nome nuova lista utenti</source>
        <translation>Имя нового списка пользователей</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="123"/>
        <source>Nome lista utenti</source>
        <translation>Имя списка пользователей</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="124"/>
        <source>Nessun codice inserito</source>
        <translation>Код не введён</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="125"/>
        <source>Il valore non può essere vuoto.</source>
        <translation>Значение не может быть пустым.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="126"/>
        <source>dalla versione</source>
        <translation>начиная с версии</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="127"/>
        <source>Gestione codici tramite QRcode</source>
        <translation>Коды через QR-код</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="128"/>
        <source>Conferma codici letti da QRcode</source>
        <translation>Подтверждение кодов из QR-кода</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="129"/>
        <source>Formato QRcode sconosciuto.</source>
        <translation>Неизвестный формат QR-кода.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="130"/>
        <source>Pulsante</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="131"/>
        <source>Leggi QRcode</source>
        <translation>Считать QR-код</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="132"/>
        <source>Invia codici</source>
        <translation>Отправить коды</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="133"/>
        <source>Pulisci codici letti</source>
        <translation>Очистить считанные коды</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="134"/>
        <source>Non ci sono codici da inviare.</source>
        <translation>Нет кодов для отправки.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="135"/>
        <source>Vuoi veramente inviare i codici acquisiti?</source>
        <translation>Вы действительно хотите отправить полученные коды?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="136"/>
        <source>Vuoi veramente cancellare la lista dei codici letti?</source>
        <translation>Вы действительно хотите очистить список считанных кодов?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="137"/>
        <source>Stato memoria utenti</source>
        <translation>Состояние памяти пользователей</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="138"/>
        <source>Vuoi veramente rimuovere tutte le temporizzazioni dal ricevitore?</source>
        <translation>Вы действительно хотите удалить все таймеры из приёмника?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="139"/>
        <source>Non ci sono temporizzazioni configurate.
Premere 'Aggiungi' per crearne una.</source>
        <translation>Нет настроенных таймеров.
Нажмите «Добавить», чтобы создать таймер.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="140"/>
        <source>Lista temporizzazioni</source>
        <translation>Список таймеров</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="141"/>
        <source>Lista giorni jolly</source>
        <translation>Список особых дней</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="142"/>
        <source>Aggiungi temporizzazione</source>
        <translation>Добавить таймер</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="143"/>
        <source>Modifica temporizzazione</source>
        <translation>Изменить таймер</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="144"/>
        <source>Aggiungi giorno jolly</source>
        <translation>Добавить особый день</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="145"/>
        <source>Modifica giorno jolly</source>
        <translation>Изменить особый день</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="146"/>
        <source>Lettura temporizzazioni in corso, attendere prego...</source>
        <translation>Чтение таймеров, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="147"/>
        <source>Modifica della temporizzazione in corso, attendere prego...</source>
        <translation>Изменение таймера, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="148"/>
        <source>Rimozione delle temporizzazioni in corso, attendere prego...</source>
        <translation>Удаление таймеров, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="149"/>
        <source>Rimozione della temporizzazione in corso, attendere prego...</source>
        <translation>Удаление таймера, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="150"/>
        <source>Aggiunta della temporizzazione in corso, attendere prego...</source>
        <translation>Добавление таймера, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="151"/>
        <source>Impossibile caricare la lista delle temporizzazioni.</source>
        <translation>Не удалось загрузить список таймеров.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="152"/>
        <source>Impossibile leggere le informazioni delle temporizzazioni.</source>
        <translation>Не удалось прочитать сведения о таймерах.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="153"/>
        <source>Giorni jolly</source>
        <translation>Особые дни</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="154"/>
        <source>Lettura giorni jolly in corso, attendere prego...</source>
        <translation>Чтение особых дней, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="155"/>
        <source>Impossibile caricare la lista dei giorni jolly.</source>
        <translation>Не удалось загрузить список особых дней.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="156"/>
        <source>Impossibile leggere le informazioni dei giorni jolly.</source>
        <translation>Не удалось прочитать сведения об особых днях.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="157"/>
        <source>Vuoi veramente rimuovere tutti i giorni jolly dal ricevitore?</source>
        <translation>Вы действительно хотите удалить все особые дни из приёмника?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="158"/>
        <source>Rimozione dei giorni jolly in corso, attendere prego...</source>
        <translation>Удаление особых дней, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="159"/>
        <source>Rimozione del giorno jolly in corso, attendere prego...</source>
        <translation>Удаление особого дня, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="160"/>
        <source>Non ci sono giorni jolly configurati.
Premere 'Aggiungi' per crearne uno.</source>
        <translation>Нет настроенных особых дней.
Нажмите «Добавить», чтобы создать день.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="161"/>
        <source>Modifica del giorno jolly in corso, attendere prego...</source>
        <translation>Изменение особого дня, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="162"/>
        <source>Aggiunta del giorno jolly in corso, attendere prego...</source>
        <translation>Добавление особого дня, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="163"/>
        <source>L'ora di fine non può essere precedente a quella d'inizio.</source>
        <translation>Время окончания не может быть раньше времени начала.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="164"/>
        <source>Impossibile completare l'operazione.</source>
        <translation>Не удалось завершить операцию.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="165"/>
        <source>Operazione conclusa con successo.</source>
        <translation>Операция успешно завершена.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="166"/>
        <source>Operazione in corso, attendere prego...</source>
        <translation>Выполняется операция, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="167"/>
        <source>Cerca</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="168"/>
        <source>Rimuovi tutti</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="169"/>
        <source>Rimuovi selezionati</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="170"/>
        <source>Posizione</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="171"/>
        <source>Funzione</source>
        <translation>Функция</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="172"/>
        <source>Modalità</source>
        <translation>Режим</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="173"/>
        <source>Periodo</source>
        <translation>Период</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="174"/>
        <source>Data</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="175"/>
        <source>Tipo codice</source>
        <translation>Тип кода</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="176"/>
        <source>Nessun nome impostato</source>
        <translation>Имя не задано</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="177"/>
        <source>risultati ricerca</source>
        <translation>результаты поиска</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="178"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel dispositivo, per procedere selezionare l'azione desiderata:</source>
        <translation>Данные выбранного списка пользователей отличаются от данных устройства; чтобы продолжить, выберите действие:</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="179"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel ricevitore, per procedere selezionare l'azione desiderata:</source>
        <translation>Данные выбранного списка пользователей отличаются от данных приёмника; чтобы продолжить, выберите действие:</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="180"/>
        <source>Nessun elemento trovato.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="181"/>
        <source>Aggiungi</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="182"/>
        <source>Acquisisci</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="183"/>
        <source>Scansiona</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="184"/>
        <source>Attesa di invio del codice tramite trasmettitore...</source>
        <translation>Ожидание кода от передатчика...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="185"/>
        <source>Comandi</source>
        <translation>Команды</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="186"/>
        <source>Configurazione</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="187"/>
        <source>PIN del dispositivo</source>
        <translation>PIN-код устройства</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="188"/>
        <source>PIN del ricevitore</source>
        <translation>PIN-код приёмника</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="189"/>
        <source>PIN errato.</source>
        <translation>Неверный PIN-код.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="190"/>
        <source>Il PIN deve essere numerico e di 4 cifre.</source>
        <translation>PIN-код должен состоять из 4 цифр.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="191"/>
        <source>E' necessario inserire un nuovo PIN.</source>
        <translation>Необходимо ввести новый PIN-код.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="192"/>
        <source>automazione non connessa</source>
        <translation>автоматика не подключена</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="193"/>
        <source>Automazione non connessa. Per continuare, connetterla e verificare che sia alimentata...</source>
        <translation>Автоматика не подключена. Чтобы продолжить, подключите её и проверьте питание...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="194"/>
        <source>Funzionalità</source>
        <translation>Функции</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="195"/>
        <source>Gestione PIN</source>
        <translation>Управление PIN-кодом</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="196"/>
        <source>Sincronizzare data e ora del dispositivo?</source>
        <translation>Синхронизировать дату и время устройства?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="197"/>
        <source>Sincronizzare data e ora del ricevitore?</source>
        <translation>Синхронизировать дату и время приёмника?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="198"/>
        <source>Impossibile sincronizzare l'ora del dispositivo.</source>
        <translation>Не удалось синхронизировать время устройства.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="199"/>
        <source>Impossibile sincronizzare l'ora del ricevitore.</source>
        <translation>Не удалось синхронизировать время приёмника.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="200"/>
        <source>Seleziona la data</source>
        <translation>Выберите дату</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="201"/>
        <source>Carica FW da file</source>
        <translation>Загрузить прошивку из файла</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="202"/>
        <source>Aggiornamenti disponibili</source>
        <translation>Доступные обновления</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="203"/>
        <source>In attesa di iniziare l'aggiornamento.</source>
        <translation>Ожидание начала обновления.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="204"/>
        <source>Errore durante l'aggiornamento:</source>
        <translation>Ошибка при обновлении:</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="205"/>
        <source>Aggiornamento in corso, attendere prego...</source>
        <translation>Выполняется обновление, подождите...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="206"/>
        <source>Aggiornamento completato, reboot dispositivo in corso...</source>
        <translation>Обновление завершено, устройство перезагружается...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="207"/>
        <source>Aggiornamento terminato con successo.</source>
        <translation>Обновление успешно завершено.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="208"/>
        <source>Aggiornamento interrotto con successo.</source>
        <translation>Обновление успешно прервано.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="209"/>
        <source>Impossibile aggiornare, servizio non disponibile.</source>
        <translation>Невозможно обновить, служба недоступна.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="210"/>
        <source>errore generico.</source>
        <translation>общая ошибка.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="211"/>
        <source>impossibile aprire il file sorgente.</source>
        <translation>не удалось открыть исходный файл.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="212"/>
        <source>impossibile aprire il file di destinazione.</source>
        <translation>не удалось открыть файл назначения.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="213"/>
        <source>impossibile leggere il file.</source>
        <translation>не удалось прочитать файл.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="214"/>
        <source>impossibile scrivere il file di destinazione.</source>
        <translation>не удалось записать файл назначения.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="215"/>
        <source>errore pulizia memoria dispositivo.</source>
        <translation>ошибка очистки памяти устройства.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="216"/>
        <source>impossibile chiudere il file di destinazione.</source>
        <translation>не удалось закрыть файл назначения.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="217"/>
        <source>Errore durante l'invio del file.</source>
        <translation>Ошибка при отправке файла.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="218"/>
        <source>Errore durante il reboot del dispositivo.</source>
        <translation>Ошибка при перезагрузке устройства.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="219"/>
        <source>Errore durante la lettura dello stato aggiornamento.</source>
        <translation>Ошибка чтения состояния обновления.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="220"/>
        <source>Errore durante la pulizia dello stato aggiornamento.</source>
        <translation>Ошибка очистки состояния обновления.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="221"/>
        <source>Aggiornamento in corso, vuoi veramente interromperlo?</source>
        <translation>Выполняется обновление, вы действительно хотите прервать его?</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Comandi</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Gestione utenti</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>Temporizzazioni</source>
        <translation>Настройки времени</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Aggiornamento FW</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Stato sicurezze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stato ingressi di comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista errori</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="222"/>
        <source>impossibile avviare i servizi.</source>
        <translation>не удалось запустить службы.</translation>
    </message>
</context>
</TS>
