<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>AppStringsSingleton</name>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="6"/>
        <source>Si</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="7"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="8"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="9"/>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="10"/>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="11"/>
        <source>Informazioni</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="12"/>
        <source>Automazioni configurate</source>
        <translation>Configured automations</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="13"/>
        <source>Tipo automazione</source>
        <translation>Automation type</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="14"/>
        <source>Scheda</source>
        <translation>Board</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="15"/>
        <source>Caricamento in corso...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="16"/>
        <source>Salvataggio impostazioni in corso...</source>
        <translation>Saving settings...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="17"/>
        <source>Impossibile salvare le impostazioni.</source>
        <translation>Unable to save the settings.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="18"/>
        <source>Timeout di salvataggio delle impostazioni.</source>
        <translation>Settings save timed out.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="19"/>
        <source>Impossibile leggere le impostazioni.</source>
        <translation>Unable to read the settings.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="20"/>
        <source>Impossibile leggere lo stato degli ingressi.</source>
        <translation>Unable to read the inputs state.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="21"/>
        <source>Impossibile leggere la lista degli errori.</source>
        <translation>Unable to read the errors list.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="22"/>
        <source>Vuoi veramente rimuovere questo elemento?</source>
        <translation>Do you really want to remove this item?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="23"/>
        <source>Impossibile cancellare l'elemento.</source>
        <translation>Unable to remove the item.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="24"/>
        <source>Aggiungi automazione</source>
        <translation>Add automation</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="25"/>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="26"/>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="27"/>
        <source>Avanti</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="28"/>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="29"/>
        <source>Fatto</source>
        <translation>Done</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="30"/>
        <source>Il nome dell'automazione non può essere vuoto.</source>
        <translation>The automation name must not be empty.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="31"/>
        <source>Impossibile aggiungere l'automazione.</source>
        <translation>Unable to add the automation.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="32"/>
        <source>Impossibile rimuovere l'automazione.</source>
        <translation>Unable to remove the automation.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="33"/>
        <source>Impossibile caricare la lista delle automazioni configurate.</source>
        <translation>Unable to load the list of configured automations.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="34"/>
        <source>Impossibile leggere le funzionalità dell'automazione.</source>
        <translation>Unable to read the automation's features.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="35"/>
        <source>Impossibile leggere il PIN dell'automazione.</source>
        <translation>Unable to read the automation's PIN.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="36"/>
        <source>Impossibile aggiornare il PIN dell'automazione.</source>
        <translation>Unable to update the automation's PIN.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="37"/>
        <source>I PIN non combaciano.</source>
        <translation>The PINs do not match.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="38"/>
        <source>Impossibile caricare la lista delle automazioni supportate.</source>
        <translation>Unable to load the list of supported automations.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="39"/>
        <source>Impossibile leggere le informazioni dell'automazione.</source>
        <translation>Unable to read the automation's information.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="40"/>
        <source>Impossibile eseguire il comando.</source>
        <translation>Unable to run the command.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="41"/>
        <source>Vuoi veramente eseguire questa azione?</source>
        <translation>Do you really want to run this action?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="42"/>
        <source>Totale manovre</source>
        <translation>Total maneuvers</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="43"/>
        <source>Uscite</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="44"/>
        <source>Ind. JZK</source>
        <translation>JZK addr.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="45"/>
        <source>Impossibile caricare i dettagli dell'automazione.</source>
        <translation>Unable to load the automation's details.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="46"/>
        <source>Configurazione automazione</source>
        <translation>Automation configuration</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="47"/>
        <source>Configura</source>
        <translation>Configure</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="48"/>
        <source>Impostazioni applicazione</source>
        <translation>Application settings</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="49"/>
        <source>La versione del servizio non è compatibile. Alcune funzionalità potrebbero non funzionare correttamente.</source>
        <translation>The service version is not compatible. Some features may not work correctly.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="50"/>
        <source>Vuoi veramente chiudere l'applicazione?</source>
        <translation>Do you really want to close the application?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="51"/>
        <source>Ci sono parametri non salvati, vuoi veramente continuare?</source>
        <translation>Some parameters are not saved, do you really want to continue?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="52"/>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="53"/>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="54"/>
        <source>Importa configurazione</source>
        <translation>Import configuration</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="55"/>
        <source>Esporta configurazione</source>
        <translation>Export configuration</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="56"/>
        <source>Il nome non è valido. Sono ammessi solamente caratteri alfanumerici con spazi.</source>
        <translation>The name is not valid. Only letters, digits and spaces are allowed.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="57"/>
        <source>Una configurazione con questo nome è già esistente. Vuoi sovrascriverla?</source>
        <translation>A configuration with this name already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="58"/>
        <source>Impossibile esportare la configurazione.</source>
        <translation>Unable to export the configuration.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="59"/>
        <source>La configurazione è stata esportata con successo.</source>
        <translation>The configuration was exported successfully.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="60"/>
        <source>Esportazione configurazione in corso...</source>
        <translation>Exporting the configuration...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="61"/>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="63"/>
        <source>Connetti</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="64"/>
        <source>Non ci sono configurazioni da importare per questa automazione.</source>
        <translation>There are no configurations to import for this automation.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="65"/>
        <source>Vuoi veramente importare questa configurazione?</source>
        <translation>Do you really want to import this configuration?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="66"/>
        <source>Impossibile importare la configurazione.</source>
        <translation>Unable to import the configuration.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="67"/>
        <source>Importazione configurazione in corso...</source>
        <translation>Importing the configuration...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="68"/>
        <source>La configurazione importata è uguale a quella già utilizzata dall'automazione.</source>
        <translation>The imported configuration is the same as the one the automation already uses.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="69"/>
        <source>La configurazione è stata importata con successo.</source>
        <translation>The configuration was imported successfully.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="70"/>
        <source>La configurazione non è stata ancora esportata, vuoi veramente continuare?</source>
        <translation>The configuration has not been exported yet, do you really want to continue?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="71"/>
        <source>Nuova lista</source>
        <translation>New list</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="72"/>
        <source>Modifica nome lista</source>
        <translation>Rename list</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="73"/>
        <source>Importa lista</source>
        <translation>Import list</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="74"/>
        <source>Autenticazione</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="75"/>
        <source>Importa lista utenti</source>
        <translation>Import users list</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="76"/>
        <source>Esporta lista utenti</source>
        <translation>Export users list</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="77"/>
        <source>Nessun elemento da rimuovere.</source>
        <translation>No items to remove.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="78"/>
        <source>Impossibile aggiungere un utente, memoria piena.</source>
        <translation>Unable to add a user, memory full.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="79"/>
        <source>Non ci sono aggiornamenti disponibili per questa automazione.</source>
        <translation>There are no updates available for this automation.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="80"/>
        <source>Vuoi veramente procedere con l'aggiornamento?</source>
        <translation>Do you really want to go on with the update?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="81"/>
        <source>Errore di comunicazione:</source>
        <translation>Communication error:</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="82"/>
        <source>Stato sicurezze</source>
        <translation>Safety inputs state</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="83"/>
        <source>Stato ingressi di comando</source>
        <translation>Command inputs state</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="84"/>
        <source>Lista stato ingressi vuota.</source>
        <translation>Inputs state list empty.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="85"/>
        <source>Aggiorna</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="86"/>
        <source>Lettura stato ingressi in corso, attendere prego...</source>
        <translation>Reading the inputs state, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="87"/>
        <source>Lista errori (dal più recente)</source>
        <translation>Errors list (most recent first)</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="88"/>
        <source>Lettura lista errori in corso, attendere prego...</source>
        <translation>Reading the errors list, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="89"/>
        <source>Nessun errore presente.</source>
        <translation>No errors.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="90"/>
        <source>Dettaglio manovre non dispobinile.</source>
        <translation>Maneuver details not available.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="91"/>
        <source>Dettaglio manovre</source>
        <translation>Maneuver details</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="92"/>
        <source>La lista utenti non è ancora stata creata, vuoi veramente continuare?</source>
        <translation>The users list has not been created yet, do you really want to continue?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="93"/>
        <source>Selezione lista utenti</source>
        <translation>Users list choice</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="94"/>
        <source>unione lista utenti</source>
        <translation>users list merge</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="95"/>
        <source>lista utenti</source>
        <translation>users list</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="96"/>
        <source>cerca utenti</source>
        <translation>search users</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="97"/>
        <source>aggiungi utente</source>
        <translation>add user</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="98"/>
        <source>modifica utente</source>
        <translation>modify user</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="99"/>
        <source>Impossibile caricare la lista degli utenti.</source>
        <translation>Unable to load the users list.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="100"/>
        <source>Impossibile leggere le informazioni degli utenti.</source>
        <translation>Unable to read the users' information.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="101"/>
        <source>Lettura utenti in corso, attendere prego...</source>
        <translation>Reading the users, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="102"/>
        <source>Modifica dell'utente in corso, attendere prego...</source>
        <translation>Modifying the user, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="103"/>
        <source>Rimozione degli utenti in corso, attendere prego...</source>
        <translation>Removing the users, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="104"/>
        <source>Rimozione dell'utente in corso, attendere prego...</source>
        <translation>Removing the user, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="105"/>
        <source>Unire i dati locali con i dati del dispositivo</source>
        <translation>Merge the local data with the device's data</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="106"/>
        <source>Unire i dati locali con i dati del ricevitore</source>
        <translation>Merge the local data with the receiver's data</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="107"/>
        <source>Utilizzare i dati locali</source>
        <translation>Use the local data</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="108"/>
        <source>Utilizzare i dati del dispositivo</source>
        <translation>Use the device's data</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="109"/>
        <source>Utilizzare i dati del ricevitore</source>
        <translation>Use the receiver's data</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="110"/>
        <source>Non ci sono utenti configurati.
Premere 'Aggiungi' per procedere con l'acquisizione.</source>
        <translation>There are no configured users.
Press 'Add' to acquire one.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="111"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal dispositivo?</source>
        <translation>Do you really want to remove all users from the device?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="112"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal ricevitore?</source>
        <translation>Do you really want to remove all users from the receiver?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="113"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal dispositivo?</source>
        <translation>Do you really want to remove the selected users from the device?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="114"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal ricevitore?</source>
        <translation>Do you really want to remove the selected users from the receiver?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="115"/>
        <source>Una lista utenti con questo nome è già esistente.</source>
        <translation>A users list with this name already exists.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="116"/>
        <source>Il nome della lista non può essere vuoto.</source>
        <translation>The list name must not be empty.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="117"/>
        <source>Impossibile salvare la lista utenti.</source>
        <translation>Unable to save the users list.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="118"/>
        <source>Il nome dell'utente non può essere vuoto.</source>
        <translation>The user name must not be empty.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="119"/>
        <source>Non ci sono liste utenti salvate per questo dispositivo.
Premere 'Nuova lista' o 'Importa lista' per procedere.</source>
        <translation>There are no users lists saved for this device.
Press 'New list' or 'Import list' to go on.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="120"/>
        <source>Non ci sono liste utenti salvate per questo ricevitore.
Premere 'Nuova lista' o 'Importa lista' per procedere.</source>
        <translation>There are no users lists saved for this receiver.
Press 'New list' or 'Import list' to go on.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="121"/>
        <source>Un utente con lo stesso codice è già memorizzato alla posizione</source>
        <translation>A user with the same code is already stored at position</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="122"/>
        <source>Nome nuova lista utenti</source>
        <translation>New users list name</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="123"/>
        <source>Nome lista utenti</source>
        <translation>Users list name</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="124"/>
        <source>Nessun codice inserito</source>
        <translation>No code entered</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="125"/>
        <source>Il valore non può essere vuoto.</source>
        <translation>The value must not be empty.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="126"/>
        <source>dalla versione</source>
        <translation>from version</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="127"/>
        <source>Gestione codici tramite QRcode</source>
        <translation>Codes by QR code</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="128"/>
        <source>Conferma codici letti da QRcode</source>
        <translation>Confirm the codes read from QR code</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="129"/>
        <source>Formato QRcode sconosciuto.</source>
        <translation>Unknown QR code format.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="130"/>
        <source>Pulsante</source>
        <translation>Button</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="131"/>
        <source>Leggi QRcode</source>
        <translation>Read QR code</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="132"/>
        <source>Invia codici</source>
        <translation>Send codes</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="133"/>
        <source>Pulisci codici letti</source>
        <translation>Clear the codes read</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="134"/>
        <source>Non ci sono codici da inviare.</source>
        <translation>There are no codes to send.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="135"/>
        <source>Vuoi veramente inviare i codici acquisiti?</source>
        <translation>Do you really want to send the acquired codes?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="136"/>
        <source>Vuoi veramente cancellare la lista dei codici letti?</source>
        <translation>Do you really want to clear the list of codes read?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="137"/>
        <source>Stato memoria utenti</source>
        <translation>Users memory status</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="138"/>
        <source>Vuoi veramente rimuovere tutte le temporizzazioni dal ricevitore?</source>
        <translation>Do you really want to remove all timers from the receiver?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="139"/>
        <source>Non ci sono temporizzazioni configurate.
Premere 'Aggiungi' per crearne una.</source>
        <translation>There are no configured timers.
Press 'Add' to create one.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="140"/>
        <source>Lista temporizzazioni</source>
        <translation>Timers list</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="141"/>
        <source>Lista giorni jolly</source>
        <translation>Special days list</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="142"/>
        <source>Aggiungi temporizzazione</source>
        <translation>Add timer</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="143"/>
        <source>Modifica temporizzazione</source>
        <translation>Modify timer</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="144"/>
        <source>Aggiungi giorno jolly</source>
        <translation>Add special day</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="145"/>
        <source>Modifica giorno jolly</source>
        <translation>Modify special day</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="146"/>
        <source>Lettura temporizzazioni in corso, attendere prego...</source>
        <translation>Reading the timers, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="147"/>
        <source>Modifica della temporizzazione in corso, attendere prego...</source>
        <translation>Modifying the timer, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="148"/>
        <source>Rimozione delle temporizzazioni in corso, attendere prego...</source>
        <translation>Removing the timers, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="149"/>
        <source>Rimozione della temporizzazione in corso, attendere prego...</source>
        <translation>Removing the timer, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="150"/>
        <source>Aggiunta della temporizzazione in corso, attendere prego...</source>
        <translation>Adding the timer, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="151"/>
        <source>Impossibile caricare la lista delle temporizzazioni.</source>
        <translation>Unable to load the timers list.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="152"/>
        <source>Impossibile leggere le informazioni delle temporizzazioni.</source>
        <translation>Unable to read the timers' information.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="153"/>
        <source>Giorni jolly</source>
        <translation>Special days</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="154"/>
        <source>Lettura giorni jolly in corso, attendere prego...</source>
        <translation>Reading the special days, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="155"/>
        <source>Impossibile caricare la lista dei giorni jolly.</source>
        <translation>Unable to load the special days list.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="156"/>
        <source>Impossibile leggere le informazioni dei giorni jolly.</source>
        <translation>Unable to read the special days' information.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="157"/>
        <source>Vuoi veramente rimuovere tutti i giorni jolly dal ricevitore?</source>
        <translation>Do you really want to remove all special days from the receiver?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="158"/>
        <source>Rimozione dei giorni jolly in corso, attendere prego...</source>
        <translation>Removing the special days, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="159"/>
        <source>Rimozione del giorno jolly in corso, attendere prego...</source>
        <translation>Removing the special day, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="160"/>
        <source>Non ci sono giorni jolly configurati.
Premere 'Aggiungi' per crearne uno.</source>
        <translation>There are no configured special days.
Press 'Add' to create one.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="161"/>
        <source>Modifica del giorno jolly in corso, attendere prego...</source>
        <translation>Modifying the special day, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="162"/>
        <source>Aggiunta del giorno jolly in corso, attendere prego...</source>
        <translation>Adding the special day, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="163"/>
        <source>L'ora di fine non può essere precedente a quella d'inizio.</source>
        <translation>The end time cannot be earlier than the start time.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="164"/>
        <source>Impossibile completare l'operazione.</source>
        <translation>Unable to complete the operation.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="165"/>
        <source>Operazione conclusa con successo.</source>
        <translation>Operation completed successfully.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="166"/>
        <source>Operazione in corso, attendere prego...</source>
        <translation>Operation in progress, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="167"/>
        <source>Cerca</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="168"/>
        <source>Rimuovi tutti</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="169"/>
        <source>Rimuovi selezionati</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="170"/>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="171"/>
        <source>Funzione</source>
        <translation>Function</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="172"/>
        <source>Modalità</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="173"/>
        <source>Periodo</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="174"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="175"/>
        <source>Tipo codice</source>
        <translation>Code type</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="176"/>
        <source>Nessun nome impostato</source>
        <translation>No name set</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="177"/>
        <source>risultati ricerca</source>
        <translation>search results</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="178"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel dispositivo, per procedere selezionare l'azione desiderata:</source>
        <translation>The data of the selected users list differ from those stored in the device; to go on, choose the action you want:</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="179"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel ricevitore, per procedere selezionare l'azione desiderata:</source>
        <translation>The data of the selected users list differ from those stored in the receiver; to go on, choose the action you want:</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="180"/>
        <source>Nessun elemento trovato.</source>
        <translation>No items found.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="181"/>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="182"/>
        <source>Acquisisci</source>
        <translation>Acquire</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="183"/>
        <source>Scansiona</source>
        <translation>Scan</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="184"/>
        <source>Attesa di invio del codice tramite trasmettitore...</source>
        <translation>Waiting for the code from a transmitter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="185"/>
        <source>Comandi</source>
        <translation>Commands</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="186"/>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="187"/>
        <source>PIN del dispositivo</source>
        <translation>Device PIN</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="188"/>
        <source>PIN del ricevitore</source>
        <translation>Receiver PIN</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="189"/>
        <source>PIN errato.</source>
        <translation>Wrong PIN.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="190"/>
        <source>Il PIN deve essere numerico e di 4 cifre.</source>
        <translation>The PIN must be made of 4 digits.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="191"/>
        <source>E' necessario inserire un nuovo PIN.</source>
        <translation>A new PIN must be entered.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="192"/>
        <source>automazione non connessa</source>
        <translation>automation not connected</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="193"/>
        <source>Automazione non connessa. Per continuare, connetterla e verificare che sia alimentata...</source>
        <translation>Automation not connected. To go on, connect it and check that it is powered...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="194"/>
        <source>Funzionalità</source>
        <translation>Features</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="195"/>
        <source>Gestione PIN</source>
        <translation>PIN management</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="196"/>
        <source>Sincronizzare data e ora del dispositivo?</source>
        <translation>Synchronise the device's date and time?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="197"/>
        <source>Sincronizzare data e ora del ricevitore?</source>
        <translation>Synchronise the receiver's date and time?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="198"/>
        <source>Impossibile sincronizzare l'ora del dispositivo.</source>
        <translation>Unable to synchronise the device's time.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="199"/>
        <source>Impossibile sincronizzare l'ora del ricevitore.</source>
        <translation>Unable to synchronise the receiver's time.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="200"/>
        <source>Seleziona la data</source>
        <translation>Choose the date</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="201"/>
        <source>Carica FW da file</source>
        <translation>Load FW from file</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="202"/>
        <source>Aggiornamenti disponibili</source>
        <translation>Available updates</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="203"/>
        <source>In attesa di iniziare l'aggiornamento.</source>
        <translation>Waiting to start the update.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="204"/>
        <source>Errore durante l'aggiornamento:</source>
        <translation>Error during the update:</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="205"/>
        <source>Aggiornamento in corso, attendere prego...</source>
        <translation>Update in progress, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="206"/>
        <source>Aggiornamento completato, reboot dispositivo in corso...</source>
        <translation>Update complete, the device is rebooting...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="207"/>
        <source>Aggiornamento terminato con successo.</source>
        <translation>Update completed successfully.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="208"/>
        <source>Aggiornamento interrotto con successo.</source>
        <translation>Update aborted successfully.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="209"/>
        <source>Impossibile aggiornare, servizio non disponibile.</source>
        <translation>Unable to update, service not available.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="210"/>
        <source>errore generico.</source>
        <translation>generic error.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="211"/>
        <source>impossibile aprire il file sorgente.</source>
        <translation>unable to open the source file.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="212"/>
        <source>impossibile aprire il file di destinazione.</source>
        <translation>unable to open the destination file.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="213"/>
        <source>impossibile leggere il file.</source>
        <translation>unable to read the file.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="214"/>
        <source>impossibile scrivere il file di destinazione.</source>
        <translation>unable to write the destination file.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="215"/>
        <source>errore pulizia memoria dispositivo.</source>
        <translation>error clearing the device memory.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="216"/>
        <source>impossibile chiudere il file di destinazione.</source>
        <translation>unable to close the destination file.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="217"/>
        <source>Errore durante l'invio del file.</source>
        <translation>Error while sending the file.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="218"/>
        <source>Errore durante il reboot del dispositivo.</source>
        <translation>Error while rebooting the device.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="219"/>
        <source>Errore durante la lettura dello stato aggiornamento.</source>
        <translation>Error while reading the update state.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="220"/>
        <source>Errore durante la pulizia dello stato aggiornamento.</source>
        <translation>Error while clearing the update state.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="221"/>
        <source>Aggiornamento in corso, vuoi veramente interromperlo?</source>
        <translation>Update in progress, do you really want to abort it?</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Comandi</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Gestione utenti</source>
        <translation>Users handling</translation>
    </message>
    <message>
        <source>Temporizzazioni</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Aggiornamento FW</source>
        <translation>FW update</translation>
    </message>
    <message>
        <source>Stato sicurezze</source>
        <translation>Safety inputs state</translation>
    </message>
    <message>
        <source>Stato ingressi di comando</source>
        <translation>Command inputs state</translation>
    </message>
    <message>
        <source>Lista errori</source>
        <translation>Errors list</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="222"/>
        <source>impossibile avviare i servizi.</source>
        <translation>cannot start the services.</translation>
    </message>
</context>
</TS>
