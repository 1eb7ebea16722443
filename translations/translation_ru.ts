<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="it_IT">
<context>
    <name>AppStringsSingleton</name>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="+6"/>
        <source>Si</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>Ок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attenzione</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informazioni</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automazioni configurate</source>
        <translation>Настроенные автоматики</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo automazione</source>
        <translation>Тип автоматики</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Scheda</source>
        <translation>Плата</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Caricamento in corso...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvataggio impostazioni in corso...</source>
        <translation>Сохранение настроек...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile salvare le impostazioni.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout di salvataggio delle impostazioni.</source>
        <translation>Истекло время сохранения настроек.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le impostazioni.</source>
        <translation>Не удалось прочитать настройки.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere lo stato degli ingressi.</source>
        <translation>Не удалось прочитать состояние входов.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere la lista degli errori.</source>
        <translation>Не удалось прочитать список ошибок.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere questo elemento?</source>
        <translation>Вы действительно хотите удалить этот элемент?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile cancellare l&apos;elemento.</source>
        <translation>Не удалось удалить элемент.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi automazione</source>
        <translation>Добавить автоматику</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salva</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferma</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avanti</source>
        <translation>Далее</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annulla</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fatto</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome dell&apos;automazione non può essere vuoto.</source>
        <translation>Имя автоматики не может быть пустым.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiungere l&apos;automazione.</source>
        <translation>Не удалось добавить автоматику.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile rimuovere l&apos;automazione.</source>
        <translation>Не удалось удалить автоматику.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista delle automazioni configurate.</source>
        <translation>Не удалось загрузить список настроенных автоматик.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le funzionalità dell&apos;automazione.</source>
        <translation>Не удалось прочитать функции автоматики.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere il PIN dell&apos;automazione.</source>
        <translation>Не удалось прочитать PIN-код автоматики.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiornare il PIN dell&apos;automazione.</source>
        <translation>Не удалось обновить PIN-код автоматики.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I PIN non combaciano.</source>
        <translation>PIN-коды не совпадают.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista delle automazioni supportate.</source>
        <translation>Не удалось загрузить список поддерживаемых автоматик.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni dell&apos;automazione.</source>
        <translation>Не удалось прочитать информацию об автоматике.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile eseguire il comando.</source>
        <translation>Не удалось выполнить команду.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente eseguire questa azione?</source>
        <translation>Вы действительно хотите выполнить это действие?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Totale manovre</source>
        <translation>Всего циклов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uscite</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ind. JZK</source>
        <translation>Адр. JZK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare i dettagli dell&apos;automazione.</source>
        <translation>Не удалось загрузить сведения об автоматике.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurazione automazione</source>
        <translation>Конфигурация автоматики</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configura</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impostazioni applicazione</source>
        <translation>Настройки приложения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La versione del servizio non è compatibile. Alcune funzionalità potrebbero non funzionare correttamente.</source>
        <translation>Версия службы несовместима. Некоторые функции могут работать неправильно.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente chiudere l&apos;applicazione?</source>
        <translation>Вы действительно хотите закрыть приложение?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ci sono parametri non salvati, vuoi veramente continuare?</source>
        <translation>Есть несохранённые параметры, вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esporta</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa configurazione</source>
        <translation>Импорт конфигурации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esporta configurazione</source>
        <translation>Экспорт конфигурации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome non è valido. Sono ammessi solamente caratteri alfanumerici con spazi.</source>
        <translation>Недопустимое имя. Разрешены только буквы, цифры и пробелы.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Una configurazione con questo nome è già esistente. Vuoi sovrascriverla?</source>
        <translation>Конфигурация с таким именем уже существует. Перезаписать её?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile esportare la configurazione.</source>
        <translation>Не удалось экспортировать конфигурацию.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione è stata esportata con successo.</source>
        <translation>Конфигурация успешно экспортирована.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esportazione configurazione in corso...</source>
        <translation>Экспорт конфигурации...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Codice</source>
        <translation>Код</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connetti</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono configurazioni da importare per questa automazione.</source>
        <translation>Нет конфигураций для импорта для этой автоматики.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente importare questa configurazione?</source>
        <translation>Вы действительно хотите импортировать эту конфигурацию?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione.</source>
        <translation>Не удалось импортировать конфигурацию.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il file non contiene una configurazione leggibile.</source>
        <translation>Не удалось импортировать конфигурацию: файл не содержит читаемой конфигурации.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il valore &quot;%2&quot; di &quot;%1&quot; non è un numero intero.</source>
        <translation>Не удалось импортировать конфигурацию: значение «%2» параметра «%1» не является целым числом.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il valore %2 di &quot;%1&quot; non è compreso tra %3 e %4.</source>
        <translation>Не удалось импортировать конфигурацию: значение %2 параметра «%1» не лежит в пределах от %3 до %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il valore %2 di &quot;%1&quot; non è tra le scelte possibili.</source>
        <translation>Не удалось импортировать конфигурацию: значение %2 параметра «%1» не входит в число допустимых.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importazione configurazione in corso...</source>
        <translation>Импорт конфигурации...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione importata è uguale a quella già utilizzata dall&apos;automazione.</source>
        <translation>Импортированная конфигурация совпадает с уже используемой.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione è stata importata con successo.</source>
        <translation>Конфигурация успешно импортирована.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione non è stata ancora esportata, vuoi veramente continuare?</source>
        <translation>Конфигурация ещё не экспортирована, вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nuova lista</source>
        <translation>Новый список</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica nome lista</source>
        <translation>Переименовать список</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa lista</source>
        <translation>Импорт списка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autenticazione</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa lista utenti</source>
        <translation>Импорт списка пользователей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esporta lista utenti</source>
        <translation>Экспорт списка пользователей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun elemento da rimuovere.</source>
        <translation>Нет элементов для удаления.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiungere un utente, memoria piena.</source>
        <translation>Невозможно добавить пользователя, память заполнена.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono aggiornamenti disponibili per questa automazione.</source>
        <translation>Для этой автоматики нет доступных обновлений.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente procedere con l&apos;aggiornamento?</source>
        <translation>Вы действительно хотите выполнить обновление?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore di comunicazione:</source>
        <translation>Ошибка связи:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato sicurezze</source>
        <translation>Состояние входов безопасности</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato ingressi di comando</source>
        <translation>Состояние командных входов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista stato ingressi vuota.</source>
        <translation>Список состояния входов пуст.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiorna</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura stato ingressi in corso, attendere prego...</source>
        <translation>Чтение состояния входов, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista errori (dal più recente)</source>
        <translation>Список ошибок (сначала последние)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura lista errori in corso, attendere prego...</source>
        <translation>Чтение списка ошибок, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun errore presente.</source>
        <translation>Ошибок нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dettaglio manovre non dispobinile.</source>
        <translation>Сведения о циклах недоступны.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dettaglio manovre</source>
        <translation>Сведения о циклах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La lista utenti non è ancora stata creata, vuoi veramente continuare?</source>
        <translation>Список пользователей ещё не создан, вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selezione lista utenti</source>
        <translation>Выбор списка пользователей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unione lista utenti</source>
        <translation>объединение списка пользователей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lista utenti</source>
        <translation>список пользователей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cerca utenti</source>
        <translation>поиск пользователей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aggiungi utente</source>
        <translation>добавить пользователя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>modifica utente</source>
        <translation>изменить пользователя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista degli utenti.</source>
        <translation>Не удалось загрузить список пользователей.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni degli utenti.</source>
        <translation>Не удалось прочитать сведения о пользователях.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura utenti in corso, attendere prego...</source>
        <translation>Чтение пользователей, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica dell&apos;utente in corso, attendere prego...</source>
        <translation>Изменение пользователя, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione degli utenti in corso, attendere prego...</source>
        <translation>Удаление пользователей, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione dell&apos;utente in corso, attendere prego...</source>
        <translation>Удаление пользователя, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unire i dati locali con i dati del dispositivo</source>
        <translation>Объединить локальные данные с данными устройства</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unire i dati locali con i dati del ricevitore</source>
        <translation>Объединить локальные данные с данными приёмника</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizzare i dati locali</source>
        <translation>Использовать локальные данные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizzare i dati del dispositivo</source>
        <translation>Использовать данные устройства</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizzare i dati del ricevitore</source>
        <translation>Использовать данные приёмника</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono utenti configurati.
Premere &apos;Acquisisci&apos; per procedere con l&apos;acquisizione.</source>
        <translation>Нет настроенных пользователей.
Нажмите «Записать», чтобы записать пользователя.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal dispositivo?</source>
        <translation>Вы действительно хотите удалить всех пользователей из устройства?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal ricevitore?</source>
        <translation>Вы действительно хотите удалить всех пользователей из приёмника?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal dispositivo?</source>
        <translation>Вы действительно хотите удалить выбранных пользователей из устройства?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal ricevitore?</source>
        <translation>Вы действительно хотите удалить выбранных пользователей из приёмника?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Una lista utenti con questo nome è già esistente.</source>
        <translation>Список пользователей с таким именем уже существует.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome della lista non può essere vuoto.</source>
        <translation>Имя списка не может быть пустым.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile salvare la lista utenti.</source>
        <translation>Не удалось сохранить список пользователей.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome dell&apos;utente non può essere vuoto.</source>
        <translation>Имя пользователя не может быть пустым.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono liste utenti salvate per questo dispositivo.
Premere &apos;Nuova lista&apos; o &apos;Importa lista&apos; per procedere.</source>
        <translation>Для этого устройства нет сохранённых списков пользователей.
Нажмите «Новый список» или «Импорт списка».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono liste utenti salvate per questo ricevitore.
Premere &apos;Nuova lista&apos; o &apos;Importa lista&apos; per procedere.</source>
        <translation>Для этого приёмника нет сохранённых списков пользователей.
Нажмите «Новый список» или «Импорт списка».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un utente con lo stesso codice è già memorizzato alla posizione</source>
        <translation>Пользователь с таким же кодом уже записан в позиции</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome nuova lista utenti</source>
        <translation>Имя нового списка пользователей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome lista utenti</source>
        <translation>Имя списка пользователей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun codice inserito</source>
        <translation>Код не введён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il valore non può essere vuoto.</source>
        <translation>Значение не может быть пустым.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dalla versione</source>
        <translation>начиная с версии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestione codici tramite QRcode</source>
        <translation>Коды через QR-код</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferma codici letti da QRcode</source>
        <translation>Подтверждение кодов из QR-кода</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formato QRcode sconosciuto.</source>
        <translation>Неизвестный формат QR-кода.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulsante</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leggi QRcode</source>
        <translation>Считать QR-код</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invia codici</source>
        <translation>Отправить коды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulisci codici letti</source>
        <translation>Очистить считанные коды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono codici da inviare.</source>
        <translation>Нет кодов для отправки.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente inviare i codici acquisiti?</source>
        <translation>Вы действительно хотите отправить полученные коды?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente cancellare la lista dei codici letti?</source>
        <translation>Вы действительно хотите очистить список считанных кодов?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato memoria utenti</source>
        <translation>Состояние памяти пользователей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutte le temporizzazioni dal ricevitore?</source>
        <translation>Вы действительно хотите удалить все таймеры из приёмника?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono temporizzazioni configurate.
Premere &apos;Aggiungi&apos; per crearne una.</source>
        <translation>Нет настроенных таймеров.
Нажмите «Добавить», чтобы создать таймер.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista temporizzazioni</source>
        <translation>Список таймеров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista giorni jolly</source>
        <translation>Список особых дней</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi temporizzazione</source>
        <translation>Добавить таймер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica temporizzazione</source>
        <translation>Изменить таймер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi giorno jolly</source>
        <translation>Добавить особый день</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica giorno jolly</source>
        <translation>Изменить особый день</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura temporizzazioni in corso, attendere prego...</source>
        <translation>Чтение таймеров, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica della temporizzazione in corso, attendere prego...</source>
        <translation>Изменение таймера, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione delle temporizzazioni in corso, attendere prego...</source>
        <translation>Удаление таймеров, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione della temporizzazione in corso, attendere prego...</source>
        <translation>Удаление таймера, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiunta della temporizzazione in corso, attendere prego...</source>
        <translation>Добавление таймера, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista delle temporizzazioni.</source>
        <translation>Не удалось загрузить список таймеров.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni delle temporizzazioni.</source>
        <translation>Не удалось прочитать сведения о таймерах.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Giorni jolly</source>
        <translation>Особые дни</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura giorni jolly in corso, attendere prego...</source>
        <translation>Чтение особых дней, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista dei giorni jolly.</source>
        <translation>Не удалось загрузить список особых дней.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni dei giorni jolly.</source>
        <translation>Не удалось прочитать сведения об особых днях.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutti i giorni jolly dal ricevitore?</source>
        <translation>Вы действительно хотите удалить все особые дни из приёмника?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione dei giorni jolly in corso, attendere prego...</source>
        <translation>Удаление особых дней, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione del giorno jolly in corso, attendere prego...</source>
        <translation>Удаление особого дня, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono giorni jolly configurati.
Premere &apos;Aggiungi&apos; per crearne uno.</source>
        <translation>Нет настроенных особых дней.
Нажмите «Добавить», чтобы создать день.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica del giorno jolly in corso, attendere prego...</source>
        <translation>Изменение особого дня, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiunta del giorno jolly in corso, attendere prego...</source>
        <translation>Добавление особого дня, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L&apos;ora di fine non può essere precedente a quella d&apos;inizio.</source>
        <translation>Время окончания не может быть раньше времени начала.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile completare l&apos;operazione.</source>
        <translation>Не удалось завершить операцию.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione conclusa con successo.</source>
        <translation>Операция успешно завершена.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione in corso, attendere prego...</source>
        <translation>Выполняется операция, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerca</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimuovi tutti</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimuovi selezionati</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Posizione</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Funzione</source>
        <translation>Функция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modalità</source>
        <translation>Режим</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodo</source>
        <translation>Период</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo codice</source>
        <translation>Тип кода</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun nome impostato</source>
        <translation>Имя не задано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>risultati ricerca</source>
        <translation>результаты поиска</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel dispositivo, per procedere selezionare l&apos;azione desiderata:</source>
        <translation>Данные выбранного списка пользователей отличаются от данных устройства; чтобы продолжить, выберите действие:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel ricevitore, per procedere selezionare l&apos;azione desiderata:</source>
        <translation>Данные выбранного списка пользователей отличаются от данных приёмника; чтобы продолжить, выберите действие:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun elemento trovato.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acquisisci</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scansiona</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attesa di invio del codice tramite trasmettitore...</source>
        <translation>Ожидание кода от передатчика...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comandi</source>
        <translation>Команды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurazione</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN del dispositivo</source>
        <translation>PIN-код устройства</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN del ricevitore</source>
        <translation>PIN-код приёмника</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN errato.</source>
        <translation>Неверный PIN-код.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il PIN deve essere numerico e di 4 cifre.</source>
        <translation>PIN-код должен состоять из 4 цифр.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&apos; necessario inserire un nuovo PIN.</source>
        <translation>Необходимо ввести новый PIN-код.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>automazione non connessa</source>
        <translation>автоматика не подключена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automazione non connessa. Per continuare, connetterla e verificare che sia alimentata...</source>
        <translation>Автоматика не подключена. Чтобы продолжить, подключите её и проверьте питание...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Funzionalità</source>
        <translation>Функции</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestione PIN</source>
        <translation>Управление PIN-кодом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sincronizzare data e ora del dispositivo?</source>
        <translation>Синхронизировать дату и время устройства?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sincronizzare data e ora del ricevitore?</source>
        <translation>Синхронизировать дату и время приёмника?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile sincronizzare l&apos;ora del dispositivo.</source>
        <translation>Не удалось синхронизировать время устройства.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile sincronizzare l&apos;ora del ricevitore.</source>
        <translation>Не удалось синхронизировать время приёмника.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seleziona la data</source>
        <translation>Выберите дату</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carica FW da file</source>
        <translation>Загрузить прошивку из файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamenti disponibili</source>
        <translation>Доступные обновления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In attesa di iniziare l&apos;aggiornamento.</source>
        <translation>Ожидание начала обновления.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante l&apos;aggiornamento:</source>
        <translation>Ошибка при обновлении:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento in corso, attendere prego...</source>
        <translation>Выполняется обновление, подождите...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento completato, reboot dispositivo in corso...</source>
        <translation>Обновление завершено, устройство перезагружается...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento terminato con successo.</source>
        <translation>Обновление успешно завершено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento interrotto con successo.</source>
        <translation>Обновление успешно прервано.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiornare, servizio non disponibile.</source>
        <translation>Невозможно обновить, служба недоступна.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>errore generico.</source>
        <translation>общая ошибка.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile aprire il file sorgente.</source>
        <translation>не удалось открыть исходный файл.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile aprire il file di destinazione.</source>
        <translation>не удалось открыть файл назначения.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile leggere il file.</source>
        <translation>не удалось прочитать файл.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile scrivere il file di destinazione.</source>
        <translation>не удалось записать файл назначения.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>errore pulizia memoria dispositivo.</source>
        <translation>ошибка очистки памяти устройства.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile chiudere il file di destinazione.</source>
        <translation>не удалось закрыть файл назначения.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante l&apos;invio del file.</source>
        <translation>Ошибка при отправке файла.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante il reboot del dispositivo.</source>
        <translation>Ошибка при перезагрузке устройства.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante la lettura dello stato aggiornamento.</source>
        <translation>Ошибка чтения состояния обновления.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante la pulizia dello stato aggiornamento.</source>
        <translation>Ошибка очистки состояния обновления.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento in corso, vuoi veramente interromperlo?</source>
        <translation>Выполняется обновление, вы действительно хотите прервать его?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uscita</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modello</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liste utenti</source>
        <translation>Списки пользователей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware Zantor</source>
        <translation>Прошивка Zantor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tutti i file</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La lista utenti selezionata non è leggibile o non contiene utenti.</source>
        <translation>Выбранный список пользователей не читается или не содержит пользователей.</translation>
    </message>
    <message>
        <source>Impossibile aprire il manuale: nessun programma apre i file PDF.
Il manuale si trova in %1</source>
        <translation>Не удалось открыть руководство: нет программы для файлов PDF.
Руководство находится в %1</translation>
    </message>
</context>
<context>
    <name>AutomationListModel</name>
    <message>
        <location filename="../src/models/automationlistmodel.cpp" line="+123"/>
        <source>Connesso</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnesso</source>
        <translation>Не подключено</translation>
    </message>
</context>
<context>
    <name>BoardUser</name>
    <message>
        <location filename="../src/models/boarduser.cpp" line="+105"/>
        <source>Tastiera</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Метка</translation>
    </message>
</context>
<context>
    <name>CommandListModel</name>
    <message>
        <location filename="../src/models/commandlistmodel.cpp" line="+52"/>
        <source>Uscita</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <location filename="../src/models/errorlistmodel.cpp" line="+11"/>
        <source>Errore calibrazione</source>
        <translation>Ошибка калибровки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore taratura</source>
        <translation>Ошибка настройки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rottura encoder</source>
        <translation>Неисправность энкодера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test servizi fallito</source>
        <translation>Тест служб не пройден</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore protezione termica</source>
        <translation>Ошибка тепловой защиты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rottura motore</source>
        <translation>Неисправность двигателя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo lavoro insufficiente</source>
        <translation>Недостаточное время работы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sportello sblocco aperto</source>
        <translation>Открыта дверца разблокировки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostacolo in apertura</source>
        <translation>Препятствие при открывании</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostacolo in chisura</source>
        <translation>Препятствие при закрывании</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superamento soglia numero massimo ostacoli consecutivi</source>
        <translation>Превышено число препятствий подряд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mancanza tensione di linea</source>
        <translation>Нет сетевого напряжения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finecorsa entrambi aperti</source>
        <translation>Оба концевых выключателя разомкнуты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore comunicazione seriale</source>
        <translation>Ошибка последовательной связи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trasmettitore rolling code non Zantor</source>
        <translation>Передатчик rolling code не Zantor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sportello sblocco slave aperto</source>
        <translation>Открыта дверца разблокировки ведомого</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sistema wireless non comunica</source>
        <translation>Беспроводная система не отвечает</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sistema wireless non configurato</source>
        <translation>Беспроводная система не настроена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relè contatti difettosi</source>
        <translation>Неисправны контакты реле</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore caduta braccio</source>
        <translation>Ошибка падения стрелы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore anti scavalcamento</source>
        <translation>Ошибка защиты от перелезания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore aggiornamento FW</source>
        <translation>Ошибка обновления прошивки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errore sconosciuto</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <location filename="../src/models/featurelistmodel.cpp" line="+19"/>
        <source>Comandi</source>
        <translation>Команды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurazione</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestione utenti</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporizzazioni</source>
        <translation>Настройки времени</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento FW</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato sicurezze</source>
        <translation>Состояние входов безопасности</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato ingressi di comando</source>
        <translation>Состояние командных входов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista errori</source>
        <translation>Список ошибок</translation>
    </message>
</context>
<context>
    <name>GenericUtils</name>
    <message>
        <location filename="../src/shell/genericutils.cpp" line="+208"/>
        <source>Nessun errore</source>
        <translation>Нет ошибки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione rifiutata</source>
        <translation>В соединении отказано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione chiusa</source>
        <translation>Соединение закрыто</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server non trovato</source>
        <translation>Сервер не найден</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore di timeout</source>
        <translation>Истекло время ожидания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione annullata</source>
        <translation>Соединение отменено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore di cifratura</source>
        <translation>Ошибка шифрования</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guasto di rete temporaneo</source>
        <translation>Временный сбой сети</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessione fallita</source>
        <translation>Сбой сеанса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non consentito</source>
        <translation>Не разрешено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout in connessione</source>
        <translation>Истекло время подключения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione proxy rifiutata</source>
        <translation>Прокси отказал в соединении</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore connessione proxy </source>
        <translation>Ошибка соединения с прокси </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy non trovato</source>
        <translation>Прокси не найден</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout del proxy</source>
        <translation>Истекло время ожидания прокси</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore autenticazione proxy</source>
        <translation>Ошибка аутентификации прокси</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore sconosciuto proxy</source>
        <translation>Неизвестная ошибка прокси</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accesso negato</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione non ammessa</source>
        <translation>Операция не разрешена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contenuto non trovato</source>
        <translation>Содержимое не найдено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autenticazione richiesta</source>
        <translation>Требуется аутентификация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore d&apos;invio</source>
        <translation>Ошибка отправки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore contenuto sconosciuto</source>
        <translation>Неизвестная ошибка содержимого</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocollo sconosciuto</source>
        <translation>Неизвестный протокол</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione non valida</source>
        <translation>Недопустимая операция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore protocollo</source>
        <translation>Ошибка протокола</translation>
    </message>
</context>
<context>
    <name>JZKConnect</name>
    <message>
        <location filename="../src/facade/jzkconnect_files.cpp" line="+304"/>
        <source>Nome configurazione</source>
        <translation>Имя конфигурации</translation>
    </message>
    <message>
        <location filename="../src/facade/jzkconnect_forms.cpp" line="+85"/>
        <source>Nome</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cerca per</source>
        <translation>Искать по</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Posizione</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acquisizione codice</source>
        <translation>Считывание кода</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Richiedi PIN</source>
        <translation>Запрашивать PIN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nuovo PIN</source>
        <translation>Новый PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferma nuovo PIN</source>
        <translation>Подтвердите новый PIN</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Nome utente</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Modello</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tipo codice</source>
        <translation>Тип кода</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Codice</source>
        <translation>Код</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Posizione in memoria</source>
        <translation>Позиция в памяти</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+2"/>
        <location line="+69"/>
        <location line="+2"/>
        <source>Ora fine</source>
        <translation>Час окончания</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+71"/>
        <source>Minuto fine</source>
        <translation>Минута окончания</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+2"/>
        <location line="+61"/>
        <location line="+2"/>
        <source>Ora inizio</source>
        <translation>Час начала</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+63"/>
        <source>Minuto inizio</source>
        <translation>Минута начала</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>jolly</source>
        <translation>Особые дни</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Giorni attivi</source>
        <translation>Активные дни</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Data</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Modalità</source>
        <translation>Режим</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>non disponibile</source>
        <translation>недоступен</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Versione app</source>
        <translation>Версия приложения</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Versione libreria</source>
        <translation>Версия библиотеки</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Indirizzo JZK</source>
        <translation>Адрес JZK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Porta seriale</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Velocità seriale</source>
        <translation>Скорость порта</translation>
    </message>
    <message>
        <source>Impossibile avviare i servizi: la porta %1 non è disponibile.
Controllare che nessun altro programma la usi e che WebServicePort in %2 e Port in appSettings.ini siano uguali.</source>
        <translation>Не удалось запустить службы: порт %1 недоступен.
Убедитесь, что его не использует другая программа и что WebServicePort в %2 и Port в appSettings.ini совпадают.</translation>
    </message>
    <message>
        <source>Impossibile avviare i servizi: il file di configurazione non è leggibile.
Controllare il file %1; se viene cancellato, è installato di nuovo al prossimo avvio.</source>
        <translation>Не удалось запустить службы: файл конфигурации не читается.
Проверьте файл %1; если его удалить, он будет установлен заново при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>Maneveur</name>
    <message>
        <location filename="../src/models/maneveurlistmodel.cpp" line="+11"/>
        <source>Numero aperture</source>
        <translation>Число открываний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero chiusure</source>
        <translation>Число закрываний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero corse abortite in apertura</source>
        <translation>Прерванные открывания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero corse abortite in chiusura</source>
        <translation>Прерванные закрывания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero forzature in apertura</source>
        <translation>Принудительные открывания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero forzature in chiusura</source>
        <translation>Принудительные закрывания</translation>
    </message>
</context>
<context>
    <name>TimerSDListModel</name>
    <message>
        <location filename="../src/models/timersdlistmodel.cpp" line="+71"/>
        <source>Disabilitato</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abilitato</source>
        <translation>Включено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Personalizzato</source>
        <translation>Особый</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="+223"/>
        <source>impossibile avviare i servizi.</source>
        <translation>не удалось запустить службы.</translation>
    </message>
</context>
</TS>
