<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>AppStringsSingleton</name>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="6"/>
        <source>Si</source>
        <translation>Si</translation>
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
        <translation>Attenzione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="10"/>
        <source>Errore</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="11"/>
        <source>Informazioni</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="12"/>
        <source>Automazioni configurate</source>
        <translation>Automazioni configurate</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="13"/>
        <source>Tipo automazione</source>
        <translation>Tipo automazione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="14"/>
        <source>Scheda</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="15"/>
        <source>Caricamento in corso...</source>
        <translation>Caricamento in corso...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="16"/>
        <source>Salvataggio impostazioni in corso...</source>
        <translation>Salvataggio impostazioni in corso...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="17"/>
        <source>Impossibile salvare le impostazioni.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="18"/>
        <source>Timeout di salvataggio delle impostazioni.</source>
        <translation>Timeout di salvataggio delle impostazioni.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="19"/>
        <source>Impossibile leggere le impostazioni.</source>
        <translation>Impossibile leggere le impostazioni.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="20"/>
        <source>Impossibile leggere lo stato degli ingressi.</source>
        <translation>Impossibile leggere lo stato degli ingressi.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="21"/>
        <source>Impossibile leggere la lista degli errori.</source>
        <translation>Impossibile leggere la lista degli errori.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="22"/>
        <source>Vuoi veramente rimuovere questo elemento?</source>
        <translation>Vuoi veramente rimuovere questo elemento?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="23"/>
        <source>Impossibile cancellare l'elemento.</source>
        <translation>Impossibile cancellare l'elemento.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="24"/>
        <source>Aggiungi automazione</source>
        <translation>Aggiungi automazione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="25"/>
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="26"/>
        <source>Conferma</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="27"/>
        <source>Avanti</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="28"/>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="29"/>
        <source>Fatto</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="30"/>
        <source>Il nome dell'automazione non può essere vuoto.</source>
        <translation>Il nome dell'automazione non può essere vuoto.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="31"/>
        <source>Impossibile aggiungere l'automazione.</source>
        <translation>Impossibile aggiungere l'automazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="32"/>
        <source>Impossibile rimuovere l'automazione.</source>
        <translation>Impossibile rimuovere l'automazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="33"/>
        <source>Impossibile caricare la lista delle automazioni configurate.</source>
        <translation>Impossibile caricare la lista delle automazioni configurate.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="34"/>
        <source>Impossibile leggere le funzionalità dell'automazione.</source>
        <translation>Impossibile leggere le funzionalità dell'automazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="35"/>
        <source>Impossibile leggere il PIN dell'automazione.</source>
        <translation>Impossibile leggere il PIN dell'automazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="36"/>
        <source>Impossibile aggiornare il PIN dell'automazione.</source>
        <translation>Impossibile aggiornare il PIN dell'automazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="37"/>
        <source>I PIN non combaciano.</source>
        <translation>I PIN non combaciano.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="38"/>
        <source>Impossibile caricare la lista delle automazioni supportate.</source>
        <translation>Impossibile caricare la lista delle automazioni supportate.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="39"/>
        <source>Impossibile leggere le informazioni dell'automazione.</source>
        <translation>Impossibile leggere le informazioni dell'automazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="40"/>
        <source>Impossibile eseguire il comando.</source>
        <translation>Impossibile eseguire il comando.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="41"/>
        <source>Vuoi veramente eseguire questa azione?</source>
        <translation>Vuoi veramente eseguire questa azione?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="42"/>
        <source>Totale manovre</source>
        <translation>Totale manovre</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="43"/>
        <source>Uscite</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="44"/>
        <source>Ind. JZK</source>
        <translation>Ind. JZK</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="45"/>
        <source>Impossibile caricare i dettagli dell'automazione.</source>
        <translation>Impossibile caricare i dettagli dell'automazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="46"/>
        <source>Configurazione automazione</source>
        <translation>Configurazione automazione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="47"/>
        <source>Configura</source>
        <translation>Configura</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="48"/>
        <source>Impostazioni applicazione</source>
        <translation>Impostazioni applicazione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="49"/>
        <source>La versione del servizio non è compatibile. Alcune funzionalità potrebbero non funzionare correttamente.</source>
        <translation>La versione del servizio non è compatibile. Alcune funzionalità potrebbero non funzionare correttamente.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="50"/>
        <source>Vuoi veramente chiudere l'applicazione?</source>
        <translation>Vuoi veramente chiudere l'applicazione?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="51"/>
        <source>Ci sono parametri non salvati, vuoi veramente continuare?</source>
        <translation>Ci sono parametri non salvati, vuoi veramente continuare?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="52"/>
        <source>Importa</source>
        <translation>Importa</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="53"/>
        <source>Esporta</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="54"/>
        <source>Importa configurazione</source>
        <translation>Importa configurazione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="55"/>
        <source>Esporta configurazione</source>
        <translation>Esporta configurazione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="56"/>
        <source>Il nome non è valido. Sono ammessi solamente caratteri alfanumerici con spazi.</source>
        <translation>Il nome non è valido. Sono ammessi solamente caratteri alfanumerici con spazi.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="57"/>
        <source>Una configurazione con questo nome è già esistente. Vuoi sovrascriverla?</source>
        <translation>Una configurazione con questo nome è già esistente. Vuoi sovrascriverla?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="58"/>
        <source>Impossibile esportare la configurazione.</source>
        <translation>Impossibile esportare la configurazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="59"/>
        <source>La configurazione è stata esportata con successo.</source>
        <translation>La configurazione è stata esportata con successo.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="60"/>
        <source>Esportazione configurazione in corso...</source>
        <translation>Esportazione configurazione in corso...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="61"/>
        <source>Codice</source>
        <translation>Codice</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="63"/>
        <source>Connetti</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="64"/>
        <source>Non ci sono configurazioni da importare per questa automazione.</source>
        <translation>Non ci sono configurazioni da importare per questa automazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="65"/>
        <source>Vuoi veramente importare questa configurazione?</source>
        <translation>Vuoi veramente importare questa configurazione?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="66"/>
        <source>Impossibile importare la configurazione.</source>
        <translation>Impossibile importare la configurazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="67"/>
        <source>Importazione configurazione in corso...</source>
        <translation>Importazione configurazione in corso...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="68"/>
        <source>La configurazione importata è uguale a quella già utilizzata dall'automazione.</source>
        <translation>La configurazione importata è uguale a quella già utilizzata dall'automazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="69"/>
        <source>La configurazione è stata importata con successo.</source>
        <translation>La configurazione è stata importata con successo.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="70"/>
        <source>La configurazione non è stata ancora esportata, vuoi veramente continuare?</source>
        <translation>La configurazione non è stata ancora esportata, vuoi veramente continuare?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="71"/>
        <source>Nuova lista</source>
        <translation>Nuova lista</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="72"/>
        <source>Modifica nome lista</source>
        <translation>Modifica nome lista</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="73"/>
        <source>Importa lista</source>
        <translation>Importa lista</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="74"/>
        <source>Autenticazione</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="75"/>
        <source>Importa lista utenti</source>
        <translation>Importa lista utenti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="76"/>
        <source>Esporta lista utenti</source>
        <translation>Esporta lista utenti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="77"/>
        <source>Nessun elemento da rimuovere.</source>
        <translation>Nessun elemento da rimuovere.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="78"/>
        <source>Impossibile aggiungere un utente, memoria piena.</source>
        <translation>Impossibile aggiungere un utente, memoria piena.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="79"/>
        <source>Non ci sono aggiornamenti disponibili per questa automazione.</source>
        <translation>Non ci sono aggiornamenti disponibili per questa automazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="80"/>
        <source>Vuoi veramente procedere con l'aggiornamento?</source>
        <translation>Vuoi veramente procedere con l'aggiornamento?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="81"/>
        <source>Errore di comunicazione:</source>
        <translation>Errore di comunicazione:</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="82"/>
        <source>Stato sicurezze</source>
        <translation>Stato sicurezze</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="83"/>
        <source>Stato ingressi di comando</source>
        <translation>Stato ingressi di comando</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="84"/>
        <source>Lista stato ingressi vuota.</source>
        <translation>Lista stato ingressi vuota.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="85"/>
        <source>Aggiorna</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="86"/>
        <source>Lettura stato ingressi in corso, attendere prego...</source>
        <translation>Lettura stato ingressi in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="87"/>
        <source>Lista errori (dal più recente)</source>
        <translation>Lista errori (dal più recente)</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="88"/>
        <source>Lettura lista errori in corso, attendere prego...</source>
        <translation>Lettura lista errori in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="89"/>
        <source>Nessun errore presente.</source>
        <translation>Nessun errore presente.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="90"/>
        <source>Dettaglio manovre non dispobinile.</source>
        <translation>Dettaglio manovre non dispobinile.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="91"/>
        <source>Dettaglio manovre</source>
        <translation>Dettaglio manovre</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="92"/>
        <source>La lista utenti non è ancora stata creata, vuoi veramente continuare?</source>
        <translation>La lista utenti non è ancora stata creata, vuoi veramente continuare?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="93"/>
        <source>Selezione lista utenti</source>
        <translation>Selezione lista utenti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="94"/>
        <source>unione lista utenti</source>
        <translation>unione lista utenti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="95"/>
        <source>lista utenti</source>
        <translation>lista utenti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="96"/>
        <source>cerca utenti</source>
        <translation>cerca utenti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="97"/>
        <source>aggiungi utente</source>
        <translation>aggiungi utente</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="98"/>
        <source>modifica utente</source>
        <translation>modifica utente</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="99"/>
        <source>Impossibile caricare la lista degli utenti.</source>
        <translation>Impossibile caricare la lista degli utenti.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="100"/>
        <source>Impossibile leggere le informazioni degli utenti.</source>
        <translation>Impossibile leggere le informazioni degli utenti.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="101"/>
        <source>Lettura utenti in corso, attendere prego...</source>
        <translation>Lettura utenti in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="102"/>
        <source>Modifica dell'utente in corso, attendere prego...</source>
        <translation>Modifica dell'utente in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="103"/>
        <source>Rimozione degli utenti in corso, attendere prego...</source>
        <translation>Rimozione degli utenti in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="104"/>
        <source>Rimozione dell'utente in corso, attendere prego...</source>
        <translation>Rimozione dell'utente in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="105"/>
        <source>Unire i dati locali con i dati del dispositivo</source>
        <translation>Unire i dati locali con i dati del dispositivo</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="106"/>
        <source>Unire i dati locali con i dati del ricevitore</source>
        <translation>Unire i dati locali con i dati del ricevitore</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="107"/>
        <source>Utilizzare i dati locali</source>
        <translation>Utilizzare i dati locali</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="108"/>
        <source>Utilizzare i dati del dispositivo</source>
        <translation>Utilizzare i dati del dispositivo</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="109"/>
        <source>Utilizzare i dati del ricevitore</source>
        <translation>Utilizzare i dati del ricevitore</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="110"/>
        <source>Non ci sono utenti configurati.
Premere 'Aggiungi' per procedere con l'acquisizione.</source>
        <translation>Non ci sono utenti configurati.
Premere 'Aggiungi' per procedere con l'acquisizione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="111"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal dispositivo?</source>
        <translation>Vuoi veramente rimuovere tutti gli utenti dal dispositivo?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="112"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal ricevitore?</source>
        <translation>Vuoi veramente rimuovere tutti gli utenti dal ricevitore?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="113"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal dispositivo?</source>
        <translation>Vuoi veramente rimuovere gli utenti selezionati dal dispositivo?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="114"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal ricevitore?</source>
        <translation>Vuoi veramente rimuovere gli utenti selezionati dal ricevitore?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="115"/>
        <source>Una lista utenti con questo nome è già esistente.</source>
        <translation>Una lista utenti con questo nome è già esistente.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="116"/>
        <source>Il nome della lista non può essere vuoto.</source>
        <translation>Il nome della lista non può essere vuoto.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="117"/>
        <source>Impossibile salvare la lista utenti.</source>
        <translation>Impossibile salvare la lista utenti.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="118"/>
        <source>Il nome dell'utente non può essere vuoto.</source>
        <translation>Il nome dell'utente non può essere vuoto.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="119"/>
        <source>Non ci sono liste utenti salvate per questo dispositivo.
Premere 'Nuova lista' o 'Importa lista' per procedere.</source>
        <translation>Non ci sono liste utenti salvate per questo dispositivo.
Premere 'Nuova lista' o 'Importa lista' per procedere.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="120"/>
        <source>Non ci sono liste utenti salvate per questo ricevitore.
Premere 'Nuova lista' o 'Importa lista' per procedere.</source>
        <translation>Non ci sono liste utenti salvate per questo ricevitore.
Premere 'Nuova lista' o 'Importa lista' per procedere.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="121"/>
        <source>Un utente con lo stesso codice è già memorizzato alla posizione</source>
        <translation>Un utente con lo stesso codice è già memorizzato alla posizione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="122"/>
        <source>Nome nuova lista utenti</source>
        <translation>Nome nuova lista utenti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="123"/>
        <source>Nome lista utenti</source>
        <translation>Nome lista utenti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="124"/>
        <source>Nessun codice inserito</source>
        <translation>Nessun codice inserito</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="125"/>
        <source>Il valore non può essere vuoto.</source>
        <translation>Il valore non può essere vuoto.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="126"/>
        <source>dalla versione</source>
        <translation>dalla versione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="127"/>
        <source>Gestione codici tramite QRcode</source>
        <translation>Gestione codici tramite QRcode</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="128"/>
        <source>Conferma codici letti da QRcode</source>
        <translation>Conferma codici letti da QRcode</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="129"/>
        <source>Formato QRcode sconosciuto.</source>
        <translation>Formato QRcode sconosciuto.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="130"/>
        <source>Pulsante</source>
        <translation>Pulsante</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="131"/>
        <source>Leggi QRcode</source>
        <translation>Leggi QRcode</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="132"/>
        <source>Invia codici</source>
        <translation>Invia codici</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="133"/>
        <source>Pulisci codici letti</source>
        <translation>Pulisci codici letti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="134"/>
        <source>Non ci sono codici da inviare.</source>
        <translation>Non ci sono codici da inviare.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="135"/>
        <source>Vuoi veramente inviare i codici acquisiti?</source>
        <translation>Vuoi veramente inviare i codici acquisiti?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="136"/>
        <source>Vuoi veramente cancellare la lista dei codici letti?</source>
        <translation>Vuoi veramente cancellare la lista dei codici letti?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="137"/>
        <source>Stato memoria utenti</source>
        <translation>Stato memoria utenti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="138"/>
        <source>Vuoi veramente rimuovere tutte le temporizzazioni dal ricevitore?</source>
        <translation>Vuoi veramente rimuovere tutte le temporizzazioni dal ricevitore?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="139"/>
        <source>Non ci sono temporizzazioni configurate.
Premere 'Aggiungi' per crearne una.</source>
        <translation>Non ci sono temporizzazioni configurate.
Premere 'Aggiungi' per crearne una.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="140"/>
        <source>Lista temporizzazioni</source>
        <translation>Lista temporizzazioni</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="141"/>
        <source>Lista giorni jolly</source>
        <translation>Lista giorni jolly</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="142"/>
        <source>Aggiungi temporizzazione</source>
        <translation>Aggiungi temporizzazione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="143"/>
        <source>Modifica temporizzazione</source>
        <translation>Modifica temporizzazione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="144"/>
        <source>Aggiungi giorno jolly</source>
        <translation>Aggiungi giorno jolly</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="145"/>
        <source>Modifica giorno jolly</source>
        <translation>Modifica giorno jolly</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="146"/>
        <source>Lettura temporizzazioni in corso, attendere prego...</source>
        <translation>Lettura temporizzazioni in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="147"/>
        <source>Modifica della temporizzazione in corso, attendere prego...</source>
        <translation>Modifica della temporizzazione in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="148"/>
        <source>Rimozione delle temporizzazioni in corso, attendere prego...</source>
        <translation>Rimozione delle temporizzazioni in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="149"/>
        <source>Rimozione della temporizzazione in corso, attendere prego...</source>
        <translation>Rimozione della temporizzazione in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="150"/>
        <source>Aggiunta della temporizzazione in corso, attendere prego...</source>
        <translation>Aggiunta della temporizzazione in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="151"/>
        <source>Impossibile caricare la lista delle temporizzazioni.</source>
        <translation>Impossibile caricare la lista delle temporizzazioni.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="152"/>
        <source>Impossibile leggere le informazioni delle temporizzazioni.</source>
        <translation>Impossibile leggere le informazioni delle temporizzazioni.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="153"/>
        <source>Giorni jolly</source>
        <translation>Giorni jolly</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="154"/>
        <source>Lettura giorni jolly in corso, attendere prego...</source>
        <translation>Lettura giorni jolly in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="155"/>
        <source>Impossibile caricare la lista dei giorni jolly.</source>
        <translation>Impossibile caricare la lista dei giorni jolly.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="156"/>
        <source>Impossibile leggere le informazioni dei giorni jolly.</source>
        <translation>Impossibile leggere le informazioni dei giorni jolly.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="157"/>
        <source>Vuoi veramente rimuovere tutti i giorni jolly dal ricevitore?</source>
        <translation>Vuoi veramente rimuovere tutti i giorni jolly dal ricevitore?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="158"/>
        <source>Rimozione dei giorni jolly in corso, attendere prego...</source>
        <translation>Rimozione dei giorni jolly in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="159"/>
        <source>Rimozione del giorno jolly in corso, attendere prego...</source>
        <translation>Rimozione del giorno jolly in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="160"/>
        <source>Non ci sono giorni jolly configurati.
Premere 'Aggiungi' per crearne uno.</source>
        <translation>Non ci sono giorni jolly configurati.
Premere 'Aggiungi' per crearne uno.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="161"/>
        <source>Modifica del giorno jolly in corso, attendere prego...</source>
        <translation>Modifica del giorno jolly in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="162"/>
        <source>Aggiunta del giorno jolly in corso, attendere prego...</source>
        <translation>Aggiunta del giorno jolly in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="163"/>
        <source>L'ora di fine non può essere precedente a quella d'inizio.</source>
        <translation>L'ora di fine non può essere precedente a quella d'inizio.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="164"/>
        <source>Impossibile completare l'operazione.</source>
        <translation>Impossibile completare l'operazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="165"/>
        <source>Operazione conclusa con successo.</source>
        <translation>Operazione conclusa con successo.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="166"/>
        <source>Operazione in corso, attendere prego...</source>
        <translation>Operazione in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="167"/>
        <source>Cerca</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="168"/>
        <source>Rimuovi tutti</source>
        <translation>Rimuovi tutti</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="169"/>
        <source>Rimuovi selezionati</source>
        <translation>Rimuovi selezionati</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="170"/>
        <source>Posizione</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="171"/>
        <source>Funzione</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="172"/>
        <source>Modalità</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="173"/>
        <source>Periodo</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="174"/>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="175"/>
        <source>Tipo codice</source>
        <translation>Tipo codice</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="176"/>
        <source>Nessun nome impostato</source>
        <translation>Nessun nome impostato</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="177"/>
        <source>risultati ricerca</source>
        <translation>risultati ricerca</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="178"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel dispositivo, per procedere selezionare l'azione desiderata:</source>
        <translation>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel dispositivo, per procedere selezionare l'azione desiderata:</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="179"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel ricevitore, per procedere selezionare l'azione desiderata:</source>
        <translation>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel ricevitore, per procedere selezionare l'azione desiderata:</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="180"/>
        <source>Nessun elemento trovato.</source>
        <translation>Nessun elemento trovato.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="181"/>
        <source>Aggiungi</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="182"/>
        <source>Acquisisci</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="183"/>
        <source>Scansiona</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="184"/>
        <source>Attesa di invio del codice tramite trasmettitore...</source>
        <translation>Attesa di invio del codice tramite trasmettitore...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="185"/>
        <source>Comandi</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="186"/>
        <source>Configurazione</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="187"/>
        <source>PIN del dispositivo</source>
        <translation>PIN del dispositivo</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="188"/>
        <source>PIN del ricevitore</source>
        <translation>PIN del ricevitore</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="189"/>
        <source>PIN errato.</source>
        <translation>PIN errato.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="190"/>
        <source>Il PIN deve essere numerico e di 4 cifre.</source>
        <translation>Il PIN deve essere numerico e di 4 cifre.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="191"/>
        <source>E' necessario inserire un nuovo PIN.</source>
        <translation>E' necessario inserire un nuovo PIN.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="192"/>
        <source>automazione non connessa</source>
        <translation>automazione non connessa</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="193"/>
        <source>Automazione non connessa. Per continuare, connetterla e verificare che sia alimentata...</source>
        <translation>Automazione non connessa. Per continuare, connetterla e verificare che sia alimentata...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="194"/>
        <source>Funzionalità</source>
        <translation>Funzionalità</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="195"/>
        <source>Gestione PIN</source>
        <translation>Gestione PIN</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="196"/>
        <source>Sincronizzare data e ora del dispositivo?</source>
        <translation>Sincronizzare data e ora del dispositivo?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="197"/>
        <source>Sincronizzare data e ora del ricevitore?</source>
        <translation>Sincronizzare data e ora del ricevitore?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="198"/>
        <source>Impossibile sincronizzare l'ora del dispositivo.</source>
        <translation>Impossibile sincronizzare l'ora del dispositivo.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="199"/>
        <source>Impossibile sincronizzare l'ora del ricevitore.</source>
        <translation>Impossibile sincronizzare l'ora del ricevitore.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="200"/>
        <source>Seleziona la data</source>
        <translation>Seleziona la data</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="201"/>
        <source>Carica FW da file</source>
        <translation>Carica FW da file</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="202"/>
        <source>Aggiornamenti disponibili</source>
        <translation>Aggiornamenti disponibili</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="203"/>
        <source>In attesa di iniziare l'aggiornamento.</source>
        <translation>In attesa di iniziare l'aggiornamento.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="204"/>
        <source>Errore durante l'aggiornamento:</source>
        <translation>Errore durante l'aggiornamento:</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="205"/>
        <source>Aggiornamento in corso, attendere prego...</source>
        <translation>Aggiornamento in corso, attendere prego...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="206"/>
        <source>Aggiornamento completato, reboot dispositivo in corso...</source>
        <translation>Aggiornamento completato, reboot dispositivo in corso...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="207"/>
        <source>Aggiornamento terminato con successo.</source>
        <translation>Aggiornamento terminato con successo.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="208"/>
        <source>Aggiornamento interrotto con successo.</source>
        <translation>Aggiornamento interrotto con successo.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="209"/>
        <source>Impossibile aggiornare, servizio non disponibile.</source>
        <translation>Impossibile aggiornare, servizio non disponibile.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="210"/>
        <source>errore generico.</source>
        <translation>errore generico.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="211"/>
        <source>impossibile aprire il file sorgente.</source>
        <translation>impossibile aprire il file sorgente.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="212"/>
        <source>impossibile aprire il file di destinazione.</source>
        <translation>impossibile aprire il file di destinazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="213"/>
        <source>impossibile leggere il file.</source>
        <translation>impossibile leggere il file.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="214"/>
        <source>impossibile scrivere il file di destinazione.</source>
        <translation>impossibile scrivere il file di destinazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="215"/>
        <source>errore pulizia memoria dispositivo.</source>
        <translation>errore pulizia memoria dispositivo.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="216"/>
        <source>impossibile chiudere il file di destinazione.</source>
        <translation>impossibile chiudere il file di destinazione.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="217"/>
        <source>Errore durante l'invio del file.</source>
        <translation>Errore durante l'invio del file.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="218"/>
        <source>Errore durante il reboot del dispositivo.</source>
        <translation>Errore durante il reboot del dispositivo.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="219"/>
        <source>Errore durante la lettura dello stato aggiornamento.</source>
        <translation>Errore durante la lettura dello stato aggiornamento.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="220"/>
        <source>Errore durante la pulizia dello stato aggiornamento.</source>
        <translation>Errore durante la pulizia dello stato aggiornamento.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="221"/>
        <source>Aggiornamento in corso, vuoi veramente interromperlo?</source>
        <translation>Aggiornamento in corso, vuoi veramente interromperlo?</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Comandi</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Gestione utenti</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>Temporizzazioni</source>
        <translation>Temporizzazioni</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Aggiornamento FW</source>
        <translation>Aggiornamento FW</translation>
    </message>
    <message>
        <source>Stato sicurezze</source>
        <translation>Stato sicurezze</translation>
    </message>
    <message>
        <source>Stato ingressi di comando</source>
        <translation>Stato ingressi di comando</translation>
    </message>
    <message>
        <source>Lista errori</source>
        <translation>Lista errori</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="222"/>
        <source>impossibile avviare i servizi.</source>
        <translation>impossibile avviare i servizi.</translation>
    </message>
</context>
</TS>
