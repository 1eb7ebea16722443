<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>AppStringsSingleton</name>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="+6"/>
        <source>Si</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informazioni</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automazioni configurate</source>
        <translation>Configured automations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo automazione</source>
        <translation>Automation type</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Scheda</source>
        <translation>Board</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Caricamento in corso...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvataggio impostazioni in corso...</source>
        <translation>Saving settings...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile salvare le impostazioni.</source>
        <translation>Unable to save the settings.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout di salvataggio delle impostazioni.</source>
        <translation>Settings save timed out.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le impostazioni.</source>
        <translation>Unable to read the settings.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere lo stato degli ingressi.</source>
        <translation>Unable to read the inputs state.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere la lista degli errori.</source>
        <translation>Unable to read the errors list.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere questo elemento?</source>
        <translation>Do you really want to remove this item?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile cancellare l&apos;elemento.</source>
        <translation>Unable to remove the item.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi automazione</source>
        <translation>Add automation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avanti</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fatto</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome dell&apos;automazione non può essere vuoto.</source>
        <translation>The automation name must not be empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiungere l&apos;automazione.</source>
        <translation>Unable to add the automation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile rimuovere l&apos;automazione.</source>
        <translation>Unable to remove the automation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista delle automazioni configurate.</source>
        <translation>Unable to load the list of configured automations.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le funzionalità dell&apos;automazione.</source>
        <translation>Unable to read the automation&apos;s features.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere il PIN dell&apos;automazione.</source>
        <translation>Unable to read the automation&apos;s PIN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiornare il PIN dell&apos;automazione.</source>
        <translation>Unable to update the automation&apos;s PIN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I PIN non combaciano.</source>
        <translation>The PINs do not match.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista delle automazioni supportate.</source>
        <translation>Unable to load the list of supported automations.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni dell&apos;automazione.</source>
        <translation>Unable to read the automation&apos;s information.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile eseguire il comando.</source>
        <translation>Unable to run the command.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente eseguire questa azione?</source>
        <translation>Do you really want to run this action?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Totale manovre</source>
        <translation>Total maneuvers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uscite</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ind. JZK</source>
        <translation>JZK addr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare i dettagli dell&apos;automazione.</source>
        <translation>Unable to load the automation&apos;s details.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurazione automazione</source>
        <translation>Automation configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configura</source>
        <translation>Configure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impostazioni applicazione</source>
        <translation>Application settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La versione del servizio non è compatibile. Alcune funzionalità potrebbero non funzionare correttamente.</source>
        <translation>The service version is not compatible. Some features may not work correctly.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente chiudere l&apos;applicazione?</source>
        <translation>Do you really want to close the application?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ci sono parametri non salvati, vuoi veramente continuare?</source>
        <translation>Some parameters are not saved, do you really want to continue?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa configurazione</source>
        <translation>Import configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esporta configurazione</source>
        <translation>Export configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome non è valido. Sono ammessi solamente caratteri alfanumerici con spazi.</source>
        <translation>The name is not valid. Only letters, digits and spaces are allowed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Una configurazione con questo nome è già esistente. Vuoi sovrascriverla?</source>
        <translation>A configuration with this name already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile esportare la configurazione.</source>
        <translation>Unable to export the configuration.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione è stata esportata con successo.</source>
        <translation>The configuration was exported successfully.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esportazione configurazione in corso...</source>
        <translation>Exporting the configuration...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connetti</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono configurazioni da importare per questa automazione.</source>
        <translation>There are no configurations to import for this automation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente importare questa configurazione?</source>
        <translation>Do you really want to import this configuration?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione.</source>
        <translation>Unable to import the configuration.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il file non contiene una configurazione leggibile.</source>
        <translation>Unable to import the configuration: the file holds no readable configuration.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il valore &quot;%2&quot; di &quot;%1&quot; non è un numero intero.</source>
        <translation>Unable to import the configuration: the value &quot;%2&quot; of &quot;%1&quot; is not an integer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il valore %2 di &quot;%1&quot; non è compreso tra %3 e %4.</source>
        <translation>Unable to import the configuration: the value %2 of &quot;%1&quot; is not between %3 and %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il valore %2 di &quot;%1&quot; non è tra le scelte possibili.</source>
        <translation>Unable to import the configuration: the value %2 of &quot;%1&quot; is none of its choices.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importazione configurazione in corso...</source>
        <translation>Importing the configuration...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione importata è uguale a quella già utilizzata dall&apos;automazione.</source>
        <translation>The imported configuration is the same as the one the automation already uses.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione è stata importata con successo.</source>
        <translation>The configuration was imported successfully.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione non è stata ancora esportata, vuoi veramente continuare?</source>
        <translation>The configuration has not been exported yet, do you really want to continue?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nuova lista</source>
        <translation>New list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica nome lista</source>
        <translation>Rename list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa lista</source>
        <translation>Import list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autenticazione</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa lista utenti</source>
        <translation>Import users list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esporta lista utenti</source>
        <translation>Export users list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun elemento da rimuovere.</source>
        <translation>No items to remove.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiungere un utente, memoria piena.</source>
        <translation>Unable to add a user, memory full.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono aggiornamenti disponibili per questa automazione.</source>
        <translation>There are no updates available for this automation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente procedere con l&apos;aggiornamento?</source>
        <translation>Do you really want to go on with the update?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore di comunicazione:</source>
        <translation>Communication error:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato sicurezze</source>
        <translation>Safety inputs state</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato ingressi di comando</source>
        <translation>Command inputs state</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista stato ingressi vuota.</source>
        <translation>Inputs state list empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiorna</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura stato ingressi in corso, attendere prego...</source>
        <translation>Reading the inputs state, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista errori (dal più recente)</source>
        <translation>Errors list (most recent first)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura lista errori in corso, attendere prego...</source>
        <translation>Reading the errors list, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun errore presente.</source>
        <translation>No errors.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dettaglio manovre non dispobinile.</source>
        <translation>Maneuver details not available.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dettaglio manovre</source>
        <translation>Maneuver details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La lista utenti non è ancora stata creata, vuoi veramente continuare?</source>
        <translation>The users list has not been created yet, do you really want to continue?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selezione lista utenti</source>
        <translation>Users list choice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unione lista utenti</source>
        <translation>users list merge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lista utenti</source>
        <translation>users list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cerca utenti</source>
        <translation>search users</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aggiungi utente</source>
        <translation>add user</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>modifica utente</source>
        <translation>modify user</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista degli utenti.</source>
        <translation>Unable to load the users list.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni degli utenti.</source>
        <translation>Unable to read the users&apos; information.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura utenti in corso, attendere prego...</source>
        <translation>Reading the users, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica dell&apos;utente in corso, attendere prego...</source>
        <translation>Modifying the user, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione degli utenti in corso, attendere prego...</source>
        <translation>Removing the users, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione dell&apos;utente in corso, attendere prego...</source>
        <translation>Removing the user, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unire i dati locali con i dati del dispositivo</source>
        <translation>Merge the local data with the device&apos;s data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unire i dati locali con i dati del ricevitore</source>
        <translation>Merge the local data with the receiver&apos;s data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizzare i dati locali</source>
        <translation>Use the local data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizzare i dati del dispositivo</source>
        <translation>Use the device&apos;s data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizzare i dati del ricevitore</source>
        <translation>Use the receiver&apos;s data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono utenti configurati.
Premere &apos;Acquisisci&apos; per procedere con l&apos;acquisizione.</source>
        <translation>There are no configured users.
Press &apos;Acquire&apos; to acquire one.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal dispositivo?</source>
        <translation>Do you really want to remove all users from the device?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal ricevitore?</source>
        <translation>Do you really want to remove all users from the receiver?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal dispositivo?</source>
        <translation>Do you really want to remove the selected users from the device?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal ricevitore?</source>
        <translation>Do you really want to remove the selected users from the receiver?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Una lista utenti con questo nome è già esistente.</source>
        <translation>A users list with this name already exists.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome della lista non può essere vuoto.</source>
        <translation>The list name must not be empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile salvare la lista utenti.</source>
        <translation>Unable to save the users list.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome dell&apos;utente non può essere vuoto.</source>
        <translation>The user name must not be empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono liste utenti salvate per questo dispositivo.
Premere &apos;Nuova lista&apos; o &apos;Importa lista&apos; per procedere.</source>
        <translation>There are no users lists saved for this device.
Press &apos;New list&apos; or &apos;Import list&apos; to go on.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono liste utenti salvate per questo ricevitore.
Premere &apos;Nuova lista&apos; o &apos;Importa lista&apos; per procedere.</source>
        <translation>There are no users lists saved for this receiver.
Press &apos;New list&apos; or &apos;Import list&apos; to go on.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un utente con lo stesso codice è già memorizzato alla posizione</source>
        <translation>A user with the same code is already stored at position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome nuova lista utenti</source>
        <translation>New users list name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome lista utenti</source>
        <translation>Users list name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun codice inserito</source>
        <translation>No code entered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il valore non può essere vuoto.</source>
        <translation>The value must not be empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dalla versione</source>
        <translation>from version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestione codici tramite QRcode</source>
        <translation>Codes by QR code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferma codici letti da QRcode</source>
        <translation>Confirm the codes read from QR code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formato QRcode sconosciuto.</source>
        <translation>Unknown QR code format.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulsante</source>
        <translation>Button</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leggi QRcode</source>
        <translation>Read QR code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invia codici</source>
        <translation>Send codes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulisci codici letti</source>
        <translation>Clear the codes read</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono codici da inviare.</source>
        <translation>There are no codes to send.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente inviare i codici acquisiti?</source>
        <translation>Do you really want to send the acquired codes?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente cancellare la lista dei codici letti?</source>
        <translation>Do you really want to clear the list of codes read?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato memoria utenti</source>
        <translation>Users memory status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutte le temporizzazioni dal ricevitore?</source>
        <translation>Do you really want to remove all timers from the receiver?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono temporizzazioni configurate.
Premere &apos;Aggiungi&apos; per crearne una.</source>
        <translation>There are no configured timers.
Press &apos;Add&apos; to create one.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista temporizzazioni</source>
        <translation>Timers list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista giorni jolly</source>
        <translation>Special days list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi temporizzazione</source>
        <translation>Add timer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica temporizzazione</source>
        <translation>Modify timer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi giorno jolly</source>
        <translation>Add special day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica giorno jolly</source>
        <translation>Modify special day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura temporizzazioni in corso, attendere prego...</source>
        <translation>Reading the timers, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica della temporizzazione in corso, attendere prego...</source>
        <translation>Modifying the timer, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione delle temporizzazioni in corso, attendere prego...</source>
        <translation>Removing the timers, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione della temporizzazione in corso, attendere prego...</source>
        <translation>Removing the timer, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiunta della temporizzazione in corso, attendere prego...</source>
        <translation>Adding the timer, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista delle temporizzazioni.</source>
        <translation>Unable to load the timers list.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni delle temporizzazioni.</source>
        <translation>Unable to read the timers&apos; information.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Giorni jolly</source>
        <translation>Special days</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura giorni jolly in corso, attendere prego...</source>
        <translation>Reading the special days, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista dei giorni jolly.</source>
        <translation>Unable to load the special days list.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni dei giorni jolly.</source>
        <translation>Unable to read the special days&apos; information.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutti i giorni jolly dal ricevitore?</source>
        <translation>Do you really want to remove all special days from the receiver?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione dei giorni jolly in corso, attendere prego...</source>
        <translation>Removing the special days, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione del giorno jolly in corso, attendere prego...</source>
        <translation>Removing the special day, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono giorni jolly configurati.
Premere &apos;Aggiungi&apos; per crearne uno.</source>
        <translation>There are no configured special days.
Press &apos;Add&apos; to create one.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica del giorno jolly in corso, attendere prego...</source>
        <translation>Modifying the special day, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiunta del giorno jolly in corso, attendere prego...</source>
        <translation>Adding the special day, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L&apos;ora di fine non può essere precedente a quella d&apos;inizio.</source>
        <translation>The end time cannot be earlier than the start time.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile completare l&apos;operazione.</source>
        <translation>Unable to complete the operation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione conclusa con successo.</source>
        <translation>Operation completed successfully.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione in corso, attendere prego...</source>
        <translation>Operation in progress, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerca</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimuovi tutti</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimuovi selezionati</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Funzione</source>
        <translation>Function</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modalità</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodo</source>
        <translation>Period</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo codice</source>
        <translation>Code type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun nome impostato</source>
        <translation>No name set</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>risultati ricerca</source>
        <translation>search results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel dispositivo, per procedere selezionare l&apos;azione desiderata:</source>
        <translation>The data of the selected users list differ from those stored in the device; to go on, choose the action you want:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel ricevitore, per procedere selezionare l&apos;azione desiderata:</source>
        <translation>The data of the selected users list differ from those stored in the receiver; to go on, choose the action you want:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun elemento trovato.</source>
        <translation>No items found.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acquisisci</source>
        <translation>Acquire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scansiona</source>
        <translation>Scan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attesa di invio del codice tramite trasmettitore...</source>
        <translation>Waiting for the code from a transmitter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comandi</source>
        <translation>Commands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN del dispositivo</source>
        <translation>Device PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN del ricevitore</source>
        <translation>Receiver PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN errato.</source>
        <translation>Wrong PIN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il PIN deve essere numerico e di 4 cifre.</source>
        <translation>The PIN must be made of 4 digits.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&apos; necessario inserire un nuovo PIN.</source>
        <translation>A new PIN must be entered.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>automazione non connessa</source>
        <translation>automation not connected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automazione non connessa. Per continuare, connetterla e verificare che sia alimentata...</source>
        <translation>Automation not connected. To go on, connect it and check that it is powered...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Funzionalità</source>
        <translation>Features</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestione PIN</source>
        <translation>PIN management</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sincronizzare data e ora del dispositivo?</source>
        <translation>Synchronise the device&apos;s date and time?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sincronizzare data e ora del ricevitore?</source>
        <translation>Synchronise the receiver&apos;s date and time?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile sincronizzare l&apos;ora del dispositivo.</source>
        <translation>Unable to synchronise the device&apos;s time.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile sincronizzare l&apos;ora del ricevitore.</source>
        <translation>Unable to synchronise the receiver&apos;s time.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seleziona la data</source>
        <translation>Choose the date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carica FW da file</source>
        <translation>Load FW from file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamenti disponibili</source>
        <translation>Available updates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In attesa di iniziare l&apos;aggiornamento.</source>
        <translation>Waiting to start the update.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante l&apos;aggiornamento:</source>
        <translation>Error during the update:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento in corso, attendere prego...</source>
        <translation>Update in progress, please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento completato, reboot dispositivo in corso...</source>
        <translation>Update complete, the device is rebooting...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento terminato con successo.</source>
        <translation>Update completed successfully.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento interrotto con successo.</source>
        <translation>Update aborted successfully.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiornare, servizio non disponibile.</source>
        <translation>Unable to update, service not available.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>errore generico.</source>
        <translation>generic error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile aprire il file sorgente.</source>
        <translation>unable to open the source file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile aprire il file di destinazione.</source>
        <translation>unable to open the destination file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile leggere il file.</source>
        <translation>unable to read the file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile scrivere il file di destinazione.</source>
        <translation>unable to write the destination file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>errore pulizia memoria dispositivo.</source>
        <translation>error clearing the device memory.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile chiudere il file di destinazione.</source>
        <translation>unable to close the destination file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante l&apos;invio del file.</source>
        <translation>Error while sending the file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante il reboot del dispositivo.</source>
        <translation>Error while rebooting the device.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante la lettura dello stato aggiornamento.</source>
        <translation>Error while reading the update state.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante la pulizia dello stato aggiornamento.</source>
        <translation>Error while clearing the update state.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento in corso, vuoi veramente interromperlo?</source>
        <translation>Update in progress, do you really want to abort it?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uscita</source>
        <translation>Output</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modello</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liste utenti</source>
        <translation>User lists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware Zantor</source>
        <translation>Zantor firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tutti i file</source>
        <translation>All files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La lista utenti selezionata non è leggibile o non contiene utenti.</source>
        <translation>The selected user list cannot be read or contains no users.</translation>
    </message>
    <message>
        <source>Impossibile aprire il manuale: nessun programma apre i file PDF.
Il manuale si trova in %1</source>
        <translation>The manual could not be opened: no program opens PDF files.
The manual is in %1</translation>
    </message>
</context>
<context>
    <name>AutomationListModel</name>
    <message>
        <location filename="../src/models/automationlistmodel.cpp" line="+123"/>
        <source>Connesso</source>
        <translation>Connected</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnesso</source>
        <translation>Disconnected</translation>
    </message>
</context>
<context>
    <name>BoardUser</name>
    <message>
        <location filename="../src/models/boarduser.cpp" line="+105"/>
        <source>Tastiera</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>CommandListModel</name>
    <message>
        <location filename="../src/models/commandlistmodel.cpp" line="+52"/>
        <source>Uscita</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <location filename="../src/models/errorlistmodel.cpp" line="+11"/>
        <source>Errore calibrazione</source>
        <translation>Calibration error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore taratura</source>
        <translation>Adjustment error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rottura encoder</source>
        <translation>Encoder failure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test servizi fallito</source>
        <translation>Services test failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore protezione termica</source>
        <translation>Thermal protection error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rottura motore</source>
        <translation>Motor failure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo lavoro insufficiente</source>
        <translation>Work time too short</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sportello sblocco aperto</source>
        <translation>Release door open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostacolo in apertura</source>
        <translation>Obstacle while opening</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostacolo in chisura</source>
        <translation>Obstacle while closing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superamento soglia numero massimo ostacoli consecutivi</source>
        <translation>Too many consecutive obstacles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mancanza tensione di linea</source>
        <translation>Mains power missing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finecorsa entrambi aperti</source>
        <translation>Both limit switches open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore comunicazione seriale</source>
        <translation>Serial communication error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trasmettitore rolling code non Zantor</source>
        <translation>Rolling-code transmitter not by Zantor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sportello sblocco slave aperto</source>
        <translation>Slave release door open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sistema wireless non comunica</source>
        <translation>Wireless system not communicating</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sistema wireless non configurato</source>
        <translation>Wireless system not configured</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relè contatti difettosi</source>
        <translation>Faulty relay contacts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore caduta braccio</source>
        <translation>Arm drop error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore anti scavalcamento</source>
        <translation>Anti-climb error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore aggiornamento FW</source>
        <translation>FW update error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errore sconosciuto</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <location filename="../src/models/featurelistmodel.cpp" line="+19"/>
        <source>Comandi</source>
        <translation>Commands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestione utenti</source>
        <translation>Users handling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporizzazioni</source>
        <translation>Timers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento FW</source>
        <translation>FW update</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato sicurezze</source>
        <translation>Safety inputs state</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato ingressi di comando</source>
        <translation>Command inputs state</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista errori</source>
        <translation>Errors list</translation>
    </message>
</context>
<context>
    <name>GenericUtils</name>
    <message>
        <location filename="../src/shell/genericutils.cpp" line="+208"/>
        <source>Nessun errore</source>
        <translation>No error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione rifiutata</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione chiusa</source>
        <translation>Connection closed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server non trovato</source>
        <translation>Server not found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore di timeout</source>
        <translation>Timeout error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione annullata</source>
        <translation>Connection cancelled</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore di cifratura</source>
        <translation>Encryption error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guasto di rete temporaneo</source>
        <translation>Temporary network failure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessione fallita</source>
        <translation>Session failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non consentito</source>
        <translation>Not allowed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout in connessione</source>
        <translation>Connection timeout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione proxy rifiutata</source>
        <translation>Proxy connection refused</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore connessione proxy </source>
        <translation>Proxy connection error </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy non trovato</source>
        <translation>Proxy not found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout del proxy</source>
        <translation>Proxy timeout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore autenticazione proxy</source>
        <translation>Proxy authentication error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore sconosciuto proxy</source>
        <translation>Unknown proxy error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accesso negato</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione non ammessa</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contenuto non trovato</source>
        <translation>Content not found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autenticazione richiesta</source>
        <translation>Authentication required</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore d&apos;invio</source>
        <translation>Sending error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore contenuto sconosciuto</source>
        <translation>Unknown content error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocollo sconosciuto</source>
        <translation>Unknown protocol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione non valida</source>
        <translation>Invalid operation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore protocollo</source>
        <translation>Protocol error</translation>
    </message>
</context>
<context>
    <name>JZKConnect</name>
    <message>
        <location filename="../src/facade/jzkconnect_files.cpp" line="+304"/>
        <source>Nome configurazione</source>
        <translation>Configuration name</translation>
    </message>
    <message>
        <location filename="../src/facade/jzkconnect_forms.cpp" line="+85"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cerca per</source>
        <translation>Search by</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acquisizione codice</source>
        <translation>Code acquisition</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Richiedi PIN</source>
        <translation>Ask for PIN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nuovo PIN</source>
        <translation>New PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferma nuovo PIN</source>
        <translation>Confirm new PIN</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Nome utente</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Modello</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tipo codice</source>
        <translation>Code type</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Posizione in memoria</source>
        <translation>Memory position</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+2"/>
        <location line="+69"/>
        <location line="+2"/>
        <source>Ora fine</source>
        <translation>End hour</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+71"/>
        <source>Minuto fine</source>
        <translation>End minute</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+2"/>
        <location line="+61"/>
        <location line="+2"/>
        <source>Ora inizio</source>
        <translation>Start hour</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+63"/>
        <source>Minuto inizio</source>
        <translation>Start minute</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>jolly</source>
        <translation>Special days</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Giorni attivi</source>
        <translation>Active days</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Modalità</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>non disponibile</source>
        <translation>not available</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Versione app</source>
        <translation>App version</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Versione libreria</source>
        <translation>Library version</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Indirizzo JZK</source>
        <translation>JZK address</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Porta seriale</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Velocità seriale</source>
        <translation>Serial speed</translation>
    </message>
    <message>
        <source>Impossibile avviare i servizi: la porta %1 non è disponibile.
Controllare che nessun altro programma la usi e che WebServicePort in %2 e Port in appSettings.ini siano uguali.</source>
        <translation>Cannot start the services: port %1 is not available.
Check that no other program uses it and that WebServicePort in %2 and Port in appSettings.ini are equal.</translation>
    </message>
    <message>
        <source>Impossibile avviare i servizi: il file di configurazione non è leggibile.
Controllare il file %1; se viene cancellato, è installato di nuovo al prossimo avvio.</source>
        <translation>Cannot start the services: the configuration file cannot be read.
Check the file %1; when it is deleted, it is installed again at the next start.</translation>
    </message>
</context>
<context>
    <name>Maneveur</name>
    <message>
        <location filename="../src/models/maneveurlistmodel.cpp" line="+11"/>
        <source>Numero aperture</source>
        <translation>Openings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero chiusure</source>
        <translation>Closings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero corse abortite in apertura</source>
        <translation>Openings aborted</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero corse abortite in chiusura</source>
        <translation>Closings aborted</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero forzature in apertura</source>
        <translation>Forced openings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero forzature in chiusura</source>
        <translation>Forced closings</translation>
    </message>
</context>
<context>
    <name>TimerSDListModel</name>
    <message>
        <location filename="../src/models/timersdlistmodel.cpp" line="+71"/>
        <source>Disabilitato</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abilitato</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Personalizzato</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="+223"/>
        <source>impossibile avviare i servizi.</source>
        <translation>cannot start the services.</translation>
    </message>
</context>
</TS>
