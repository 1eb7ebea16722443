<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>AppStringsSingleton</name>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="+6"/>
        <source>Si</source>
        <translation>Si</translation>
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
        <translation>Attenzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informazioni</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automazioni configurate</source>
        <translation>Automazioni configurate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo automazione</source>
        <translation>Tipo automazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Scheda</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Caricamento in corso...</source>
        <translation>Caricamento in corso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvataggio impostazioni in corso...</source>
        <translation>Salvataggio impostazioni in corso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile salvare le impostazioni.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout di salvataggio delle impostazioni.</source>
        <translation>Timeout di salvataggio delle impostazioni.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le impostazioni.</source>
        <translation>Impossibile leggere le impostazioni.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere lo stato degli ingressi.</source>
        <translation>Impossibile leggere lo stato degli ingressi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere la lista degli errori.</source>
        <translation>Impossibile leggere la lista degli errori.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere questo elemento?</source>
        <translation>Vuoi veramente rimuovere questo elemento?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile cancellare l&apos;elemento.</source>
        <translation>Impossibile cancellare l&apos;elemento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi automazione</source>
        <translation>Aggiungi automazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferma</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avanti</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fatto</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome dell&apos;automazione non può essere vuoto.</source>
        <translation>Il nome dell&apos;automazione non può essere vuoto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiungere l&apos;automazione.</source>
        <translation>Impossibile aggiungere l&apos;automazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile rimuovere l&apos;automazione.</source>
        <translation>Impossibile rimuovere l&apos;automazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista delle automazioni configurate.</source>
        <translation>Impossibile caricare la lista delle automazioni configurate.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le funzionalità dell&apos;automazione.</source>
        <translation>Impossibile leggere le funzionalità dell&apos;automazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere il PIN dell&apos;automazione.</source>
        <translation>Impossibile leggere il PIN dell&apos;automazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiornare il PIN dell&apos;automazione.</source>
        <translation>Impossibile aggiornare il PIN dell&apos;automazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I PIN non combaciano.</source>
        <translation>I PIN non combaciano.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista delle automazioni supportate.</source>
        <translation>Impossibile caricare la lista delle automazioni supportate.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni dell&apos;automazione.</source>
        <translation>Impossibile leggere le informazioni dell&apos;automazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile eseguire il comando.</source>
        <translation>Impossibile eseguire il comando.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente eseguire questa azione?</source>
        <translation>Vuoi veramente eseguire questa azione?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Totale manovre</source>
        <translation>Totale manovre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uscite</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ind. JZK</source>
        <translation>Ind. JZK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare i dettagli dell&apos;automazione.</source>
        <translation>Impossibile caricare i dettagli dell&apos;automazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurazione automazione</source>
        <translation>Configurazione automazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configura</source>
        <translation>Configura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impostazioni applicazione</source>
        <translation>Impostazioni applicazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La versione del servizio non è compatibile. Alcune funzionalità potrebbero non funzionare correttamente.</source>
        <translation>La versione del servizio non è compatibile. Alcune funzionalità potrebbero non funzionare correttamente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente chiudere l&apos;applicazione?</source>
        <translation>Vuoi veramente chiudere l&apos;applicazione?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ci sono parametri non salvati, vuoi veramente continuare?</source>
        <translation>Ci sono parametri non salvati, vuoi veramente continuare?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa</source>
        <translation>Importa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esporta</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa configurazione</source>
        <translation>Importa configurazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esporta configurazione</source>
        <translation>Esporta configurazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome non è valido. Sono ammessi solamente caratteri alfanumerici con spazi.</source>
        <translation>Il nome non è valido. Sono ammessi solamente caratteri alfanumerici con spazi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Una configurazione con questo nome è già esistente. Vuoi sovrascriverla?</source>
        <translation>Una configurazione con questo nome è già esistente. Vuoi sovrascriverla?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile esportare la configurazione.</source>
        <translation>Impossibile esportare la configurazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione è stata esportata con successo.</source>
        <translation>La configurazione è stata esportata con successo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esportazione configurazione in corso...</source>
        <translation>Esportazione configurazione in corso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Codice</source>
        <translation>Codice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connetti</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono configurazioni da importare per questa automazione.</source>
        <translation>Non ci sono configurazioni da importare per questa automazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente importare questa configurazione?</source>
        <translation>Vuoi veramente importare questa configurazione?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione.</source>
        <translation>Impossibile importare la configurazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il file non contiene una configurazione leggibile.</source>
        <translation>Impossibile importare la configurazione: il file non contiene una configurazione leggibile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il valore &quot;%2&quot; di &quot;%1&quot; non è un numero intero.</source>
        <translation>Impossibile importare la configurazione: il valore &quot;%2&quot; di &quot;%1&quot; non è un numero intero.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il valore %2 di &quot;%1&quot; non è compreso tra %3 e %4.</source>
        <translation>Impossibile importare la configurazione: il valore %2 di &quot;%1&quot; non è compreso tra %3 e %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il valore %2 di &quot;%1&quot; non è tra le scelte possibili.</source>
        <translation>Impossibile importare la configurazione: il valore %2 di &quot;%1&quot; non è tra le scelte possibili.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importazione configurazione in corso...</source>
        <translation>Importazione configurazione in corso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione importata è uguale a quella già utilizzata dall&apos;automazione.</source>
        <translation>La configurazione importata è uguale a quella già utilizzata dall&apos;automazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione è stata importata con successo.</source>
        <translation>La configurazione è stata importata con successo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione non è stata ancora esportata, vuoi veramente continuare?</source>
        <translation>La configurazione non è stata ancora esportata, vuoi veramente continuare?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nuova lista</source>
        <translation>Nuova lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica nome lista</source>
        <translation>Modifica nome lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa lista</source>
        <translation>Importa lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autenticazione</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa lista utenti</source>
        <translation>Importa lista utenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esporta lista utenti</source>
        <translation>Esporta lista utenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun elemento da rimuovere.</source>
        <translation>Nessun elemento da rimuovere.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiungere un utente, memoria piena.</source>
        <translation>Impossibile aggiungere un utente, memoria piena.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono aggiornamenti disponibili per questa automazione.</source>
        <translation>Non ci sono aggiornamenti disponibili per questa automazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente procedere con l&apos;aggiornamento?</source>
        <translation>Vuoi veramente procedere con l&apos;aggiornamento?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore di comunicazione:</source>
        <translation>Errore di comunicazione:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato sicurezze</source>
        <translation>Stato sicurezze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato ingressi di comando</source>
        <translation>Stato ingressi di comando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista stato ingressi vuota.</source>
        <translation>Lista stato ingressi vuota.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiorna</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura stato ingressi in corso, attendere prego...</source>
        <translation>Lettura stato ingressi in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista errori (dal più recente)</source>
        <translation>Lista errori (dal più recente)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura lista errori in corso, attendere prego...</source>
        <translation>Lettura lista errori in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun errore presente.</source>
        <translation>Nessun errore presente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dettaglio manovre non dispobinile.</source>
        <translation>Dettaglio manovre non dispobinile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dettaglio manovre</source>
        <translation>Dettaglio manovre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La lista utenti non è ancora stata creata, vuoi veramente continuare?</source>
        <translation>La lista utenti non è ancora stata creata, vuoi veramente continuare?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selezione lista utenti</source>
        <translation>Selezione lista utenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unione lista utenti</source>
        <translation>unione lista utenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lista utenti</source>
        <translation>lista utenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cerca utenti</source>
        <translation>cerca utenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aggiungi utente</source>
        <translation>aggiungi utente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>modifica utente</source>
        <translation>modifica utente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista degli utenti.</source>
        <translation>Impossibile caricare la lista degli utenti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni degli utenti.</source>
        <translation>Impossibile leggere le informazioni degli utenti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura utenti in corso, attendere prego...</source>
        <translation>Lettura utenti in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica dell&apos;utente in corso, attendere prego...</source>
        <translation>Modifica dell&apos;utente in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione degli utenti in corso, attendere prego...</source>
        <translation>Rimozione degli utenti in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione dell&apos;utente in corso, attendere prego...</source>
        <translation>Rimozione dell&apos;utente in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unire i dati locali con i dati del dispositivo</source>
        <translation>Unire i dati locali con i dati del dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unire i dati locali con i dati del ricevitore</source>
        <translation>Unire i dati locali con i dati del ricevitore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizzare i dati locali</source>
        <translation>Utilizzare i dati locali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizzare i dati del dispositivo</source>
        <translation>Utilizzare i dati del dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizzare i dati del ricevitore</source>
        <translation>Utilizzare i dati del ricevitore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono utenti configurati.
Premere &apos;Acquisisci&apos; per procedere con l&apos;acquisizione.</source>
        <translation>Non ci sono utenti configurati.
Premere &apos;Acquisisci&apos; per procedere con l&apos;acquisizione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal dispositivo?</source>
        <translation>Vuoi veramente rimuovere tutti gli utenti dal dispositivo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal ricevitore?</source>
        <translation>Vuoi veramente rimuovere tutti gli utenti dal ricevitore?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal dispositivo?</source>
        <translation>Vuoi veramente rimuovere gli utenti selezionati dal dispositivo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal ricevitore?</source>
        <translation>Vuoi veramente rimuovere gli utenti selezionati dal ricevitore?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Una lista utenti con questo nome è già esistente.</source>
        <translation>Una lista utenti con questo nome è già esistente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome della lista non può essere vuoto.</source>
        <translation>Il nome della lista non può essere vuoto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile salvare la lista utenti.</source>
        <translation>Impossibile salvare la lista utenti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome dell&apos;utente non può essere vuoto.</source>
        <translation>Il nome dell&apos;utente non può essere vuoto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono liste utenti salvate per questo dispositivo.
Premere &apos;Nuova lista&apos; o &apos;Importa lista&apos; per procedere.</source>
        <translation>Non ci sono liste utenti salvate per questo dispositivo.
Premere &apos;Nuova lista&apos; o &apos;Importa lista&apos; per procedere.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono liste utenti salvate per questo ricevitore.
Premere &apos;Nuova lista&apos; o &apos;Importa lista&apos; per procedere.</source>
        <translation>Non ci sono liste utenti salvate per questo ricevitore.
Premere &apos;Nuova lista&apos; o &apos;Importa lista&apos; per procedere.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un utente con lo stesso codice è già memorizzato alla posizione</source>
        <translation>Un utente con lo stesso codice è già memorizzato alla posizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome nuova lista utenti</source>
        <translation>Nome nuova lista utenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome lista utenti</source>
        <translation>Nome lista utenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun codice inserito</source>
        <translation>Nessun codice inserito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il valore non può essere vuoto.</source>
        <translation>Il valore non può essere vuoto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dalla versione</source>
        <translation>dalla versione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestione codici tramite QRcode</source>
        <translation>Gestione codici tramite QRcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferma codici letti da QRcode</source>
        <translation>Conferma codici letti da QRcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formato QRcode sconosciuto.</source>
        <translation>Formato QRcode sconosciuto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulsante</source>
        <translation>Pulsante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leggi QRcode</source>
        <translation>Leggi QRcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invia codici</source>
        <translation>Invia codici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulisci codici letti</source>
        <translation>Pulisci codici letti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono codici da inviare.</source>
        <translation>Non ci sono codici da inviare.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente inviare i codici acquisiti?</source>
        <translation>Vuoi veramente inviare i codici acquisiti?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente cancellare la lista dei codici letti?</source>
        <translation>Vuoi veramente cancellare la lista dei codici letti?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato memoria utenti</source>
        <translation>Stato memoria utenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutte le temporizzazioni dal ricevitore?</source>
        <translation>Vuoi veramente rimuovere tutte le temporizzazioni dal ricevitore?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono temporizzazioni configurate.
Premere &apos;Aggiungi&apos; per crearne una.</source>
        <translation>Non ci sono temporizzazioni configurate.
Premere &apos;Aggiungi&apos; per crearne una.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista temporizzazioni</source>
        <translation>Lista temporizzazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista giorni jolly</source>
        <translation>Lista giorni jolly</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi temporizzazione</source>
        <translation>Aggiungi temporizzazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica temporizzazione</source>
        <translation>Modifica temporizzazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi giorno jolly</source>
        <translation>Aggiungi giorno jolly</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica giorno jolly</source>
        <translation>Modifica giorno jolly</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura temporizzazioni in corso, attendere prego...</source>
        <translation>Lettura temporizzazioni in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica della temporizzazione in corso, attendere prego...</source>
        <translation>Modifica della temporizzazione in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione delle temporizzazioni in corso, attendere prego...</source>
        <translation>Rimozione delle temporizzazioni in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione della temporizzazione in corso, attendere prego...</source>
        <translation>Rimozione della temporizzazione in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiunta della temporizzazione in corso, attendere prego...</source>
        <translation>Aggiunta della temporizzazione in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista delle temporizzazioni.</source>
        <translation>Impossibile caricare la lista delle temporizzazioni.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni delle temporizzazioni.</source>
        <translation>Impossibile leggere le informazioni delle temporizzazioni.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Giorni jolly</source>
        <translation>Giorni jolly</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura giorni jolly in corso, attendere prego...</source>
        <translation>Lettura giorni jolly in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista dei giorni jolly.</source>
        <translation>Impossibile caricare la lista dei giorni jolly.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni dei giorni jolly.</source>
        <translation>Impossibile leggere le informazioni dei giorni jolly.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutti i giorni jolly dal ricevitore?</source>
        <translation>Vuoi veramente rimuovere tutti i giorni jolly dal ricevitore?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione dei giorni jolly in corso, attendere prego...</source>
        <translation>Rimozione dei giorni jolly in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione del giorno jolly in corso, attendere prego...</source>
        <translation>Rimozione del giorno jolly in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono giorni jolly configurati.
Premere &apos;Aggiungi&apos; per crearne uno.</source>
        <translation>Non ci sono giorni jolly configurati.
Premere &apos;Aggiungi&apos; per crearne uno.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica del giorno jolly in corso, attendere prego...</source>
        <translation>Modifica del giorno jolly in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiunta del giorno jolly in corso, attendere prego...</source>
        <translation>Aggiunta del giorno jolly in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L&apos;ora di fine non può essere precedente a quella d&apos;inizio.</source>
        <translation>L&apos;ora di fine non può essere precedente a quella d&apos;inizio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile completare l&apos;operazione.</source>
        <translation>Impossibile completare l&apos;operazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione conclusa con successo.</source>
        <translation>Operazione conclusa con successo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione in corso, attendere prego...</source>
        <translation>Operazione in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerca</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimuovi tutti</source>
        <translation>Rimuovi tutti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimuovi selezionati</source>
        <translation>Rimuovi selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Posizione</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Funzione</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modalità</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodo</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo codice</source>
        <translation>Tipo codice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun nome impostato</source>
        <translation>Nessun nome impostato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>risultati ricerca</source>
        <translation>risultati ricerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel dispositivo, per procedere selezionare l&apos;azione desiderata:</source>
        <translation>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel dispositivo, per procedere selezionare l&apos;azione desiderata:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel ricevitore, per procedere selezionare l&apos;azione desiderata:</source>
        <translation>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel ricevitore, per procedere selezionare l&apos;azione desiderata:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun elemento trovato.</source>
        <translation>Nessun elemento trovato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acquisisci</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scansiona</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attesa di invio del codice tramite trasmettitore...</source>
        <translation>Attesa di invio del codice tramite trasmettitore...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comandi</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurazione</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN del dispositivo</source>
        <translation>PIN del dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN del ricevitore</source>
        <translation>PIN del ricevitore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN errato.</source>
        <translation>PIN errato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il PIN deve essere numerico e di 4 cifre.</source>
        <translation>Il PIN deve essere numerico e di 4 cifre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&apos; necessario inserire un nuovo PIN.</source>
        <translation>E&apos; necessario inserire un nuovo PIN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>automazione non connessa</source>
        <translation>automazione non connessa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automazione non connessa. Per continuare, connetterla e verificare che sia alimentata...</source>
        <translation>Automazione non connessa. Per continuare, connetterla e verificare che sia alimentata...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Funzionalità</source>
        <translation>Funzionalità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestione PIN</source>
        <translation>Gestione PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sincronizzare data e ora del dispositivo?</source>
        <translation>Sincronizzare data e ora del dispositivo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sincronizzare data e ora del ricevitore?</source>
        <translation>Sincronizzare data e ora del ricevitore?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile sincronizzare l&apos;ora del dispositivo.</source>
        <translation>Impossibile sincronizzare l&apos;ora del dispositivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile sincronizzare l&apos;ora del ricevitore.</source>
        <translation>Impossibile sincronizzare l&apos;ora del ricevitore.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seleziona la data</source>
        <translation>Seleziona la data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carica FW da file</source>
        <translation>Carica FW da file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamenti disponibili</source>
        <translation>Aggiornamenti disponibili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In attesa di iniziare l&apos;aggiornamento.</source>
        <translation>In attesa di iniziare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante l&apos;aggiornamento:</source>
        <translation>Errore durante l&apos;aggiornamento:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento in corso, attendere prego...</source>
        <translation>Aggiornamento in corso, attendere prego...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento completato, reboot dispositivo in corso...</source>
        <translation>Aggiornamento completato, reboot dispositivo in corso...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento terminato con successo.</source>
        <translation>Aggiornamento terminato con successo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento interrotto con successo.</source>
        <translation>Aggiornamento interrotto con successo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiornare, servizio non disponibile.</source>
        <translation>Impossibile aggiornare, servizio non disponibile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>errore generico.</source>
        <translation>errore generico.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile aprire il file sorgente.</source>
        <translation>impossibile aprire il file sorgente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile aprire il file di destinazione.</source>
        <translation>impossibile aprire il file di destinazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile leggere il file.</source>
        <translation>impossibile leggere il file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile scrivere il file di destinazione.</source>
        <translation>impossibile scrivere il file di destinazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>errore pulizia memoria dispositivo.</source>
        <translation>errore pulizia memoria dispositivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile chiudere il file di destinazione.</source>
        <translation>impossibile chiudere il file di destinazione.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante l&apos;invio del file.</source>
        <translation>Errore durante l&apos;invio del file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante il reboot del dispositivo.</source>
        <translation>Errore durante il reboot del dispositivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante la lettura dello stato aggiornamento.</source>
        <translation>Errore durante la lettura dello stato aggiornamento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante la pulizia dello stato aggiornamento.</source>
        <translation>Errore durante la pulizia dello stato aggiornamento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento in corso, vuoi veramente interromperlo?</source>
        <translation>Aggiornamento in corso, vuoi veramente interromperlo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uscita</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modello</source>
        <translation>Modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liste utenti</source>
        <translation>Liste utenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware Zantor</source>
        <translation>Firmware Zantor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tutti i file</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La lista utenti selezionata non è leggibile o non contiene utenti.</source>
        <translation>La lista utenti selezionata non è leggibile o non contiene utenti.</translation>
    </message>
    <message>
        <source>Impossibile aprire il manuale: nessun programma apre i file PDF.
Il manuale si trova in %1</source>
        <translation>Impossibile aprire il manuale: nessun programma apre i file PDF.
Il manuale si trova in %1</translation>
    </message>
</context>
<context>
    <name>AutomationListModel</name>
    <message>
        <location filename="../src/models/automationlistmodel.cpp" line="+123"/>
        <source>Connesso</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnesso</source>
        <translation>Disconnesso</translation>
    </message>
</context>
<context>
    <name>BoardUser</name>
    <message>
        <location filename="../src/models/boarduser.cpp" line="+105"/>
        <source>Tastiera</source>
        <translation>Tastiera</translation>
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
        <translation>Uscita</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <location filename="../src/models/errorlistmodel.cpp" line="+11"/>
        <source>Errore calibrazione</source>
        <translation>Errore calibrazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore taratura</source>
        <translation>Errore taratura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rottura encoder</source>
        <translation>Rottura encoder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test servizi fallito</source>
        <translation>Test servizi fallito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore protezione termica</source>
        <translation>Errore protezione termica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rottura motore</source>
        <translation>Rottura motore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo lavoro insufficiente</source>
        <translation>Tempo lavoro insufficiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sportello sblocco aperto</source>
        <translation>Sportello sblocco aperto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostacolo in apertura</source>
        <translation>Ostacolo in apertura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostacolo in chisura</source>
        <translation>Ostacolo in chisura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superamento soglia numero massimo ostacoli consecutivi</source>
        <translation>Superamento soglia numero massimo ostacoli consecutivi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mancanza tensione di linea</source>
        <translation>Mancanza tensione di linea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finecorsa entrambi aperti</source>
        <translation>Finecorsa entrambi aperti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore comunicazione seriale</source>
        <translation>Errore comunicazione seriale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trasmettitore rolling code non Zantor</source>
        <translation>Trasmettitore rolling code non Zantor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sportello sblocco slave aperto</source>
        <translation>Sportello sblocco slave aperto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sistema wireless non comunica</source>
        <translation>Sistema wireless non comunica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sistema wireless non configurato</source>
        <translation>Sistema wireless non configurato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relè contatti difettosi</source>
        <translation>Relè contatti difettosi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore caduta braccio</source>
        <translation>Errore caduta braccio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore anti scavalcamento</source>
        <translation>Errore anti scavalcamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore aggiornamento FW</source>
        <translation>Errore aggiornamento FW</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errore sconosciuto</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <location filename="../src/models/featurelistmodel.cpp" line="+19"/>
        <source>Comandi</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurazione</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestione utenti</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporizzazioni</source>
        <translation>Temporizzazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento FW</source>
        <translation>Aggiornamento FW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato sicurezze</source>
        <translation>Stato sicurezze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato ingressi di comando</source>
        <translation>Stato ingressi di comando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista errori</source>
        <translation>Lista errori</translation>
    </message>
</context>
<context>
    <name>GenericUtils</name>
    <message>
        <location filename="../src/shell/genericutils.cpp" line="+208"/>
        <source>Nessun errore</source>
        <translation>Nessun errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione rifiutata</source>
        <translation>Connessione rifiutata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione chiusa</source>
        <translation>Connessione chiusa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server non trovato</source>
        <translation>Server non trovato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore di timeout</source>
        <translation>Errore di timeout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione annullata</source>
        <translation>Connessione annullata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore di cifratura</source>
        <translation>Errore di cifratura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guasto di rete temporaneo</source>
        <translation>Guasto di rete temporaneo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessione fallita</source>
        <translation>Sessione fallita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non consentito</source>
        <translation>Non consentito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout in connessione</source>
        <translation>Timeout in connessione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione proxy rifiutata</source>
        <translation>Connessione proxy rifiutata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore connessione proxy </source>
        <translation>Errore connessione proxy </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy non trovato</source>
        <translation>Proxy non trovato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout del proxy</source>
        <translation>Timeout del proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore autenticazione proxy</source>
        <translation>Errore autenticazione proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore sconosciuto proxy</source>
        <translation>Errore sconosciuto proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accesso negato</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione non ammessa</source>
        <translation>Operazione non ammessa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contenuto non trovato</source>
        <translation>Contenuto non trovato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autenticazione richiesta</source>
        <translation>Autenticazione richiesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore d&apos;invio</source>
        <translation>Errore d&apos;invio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore contenuto sconosciuto</source>
        <translation>Errore contenuto sconosciuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocollo sconosciuto</source>
        <translation>Protocollo sconosciuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione non valida</source>
        <translation>Operazione non valida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore protocollo</source>
        <translation>Errore protocollo</translation>
    </message>
</context>
<context>
    <name>JZKConnect</name>
    <message>
        <location filename="../src/facade/jzkconnect_files.cpp" line="+304"/>
        <source>Nome configurazione</source>
        <translation>Nome configurazione</translation>
    </message>
    <message>
        <location filename="../src/facade/jzkconnect_forms.cpp" line="+85"/>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cerca per</source>
        <translation>Cerca per</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Posizione</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acquisizione codice</source>
        <translation>Acquisizione codice</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Richiedi PIN</source>
        <translation>Richiedi PIN</translation>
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
        <translation>Nuovo PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferma nuovo PIN</source>
        <translation>Conferma nuovo PIN</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Nome utente</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Modello</source>
        <translation>Modello</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tipo codice</source>
        <translation>Tipo codice</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Codice</source>
        <translation>Codice</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Posizione in memoria</source>
        <translation>Posizione in memoria</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+2"/>
        <location line="+69"/>
        <location line="+2"/>
        <source>Ora fine</source>
        <translation>Ora fine</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+71"/>
        <source>Minuto fine</source>
        <translation>Minuto fine</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+2"/>
        <location line="+61"/>
        <location line="+2"/>
        <source>Ora inizio</source>
        <translation>Ora inizio</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+63"/>
        <source>Minuto inizio</source>
        <translation>Minuto inizio</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>jolly</source>
        <translation>Giorni jolly</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Giorni attivi</source>
        <translation>Giorni attivi</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Modalità</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>non disponibile</source>
        <translation>non disponibile</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Versione app</source>
        <translation>Versione app</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Versione libreria</source>
        <translation>Versione libreria</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Indirizzo JZK</source>
        <translation>Indirizzo JZK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Porta seriale</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Velocità seriale</source>
        <translation>Velocità seriale</translation>
    </message>
    <message>
        <source>Impossibile avviare i servizi: la porta %1 non è disponibile.
Controllare che nessun altro programma la usi e che WebServicePort in %2 e Port in appSettings.ini siano uguali.</source>
        <translation>Impossibile avviare i servizi: la porta %1 non è disponibile.
Controllare che nessun altro programma la usi e che WebServicePort in %2 e Port in appSettings.ini siano uguali.</translation>
    </message>
    <message>
        <source>Impossibile avviare i servizi: il file di configurazione non è leggibile.
Controllare il file %1; se viene cancellato, è installato di nuovo al prossimo avvio.</source>
        <translation>Impossibile avviare i servizi: il file di configurazione non è leggibile.
Controllare il file %1; se viene cancellato, è installato di nuovo al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>Maneveur</name>
    <message>
        <location filename="../src/models/maneveurlistmodel.cpp" line="+11"/>
        <source>Numero aperture</source>
        <translation>Numero aperture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero chiusure</source>
        <translation>Numero chiusure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero corse abortite in apertura</source>
        <translation>Numero corse abortite in apertura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero corse abortite in chiusura</source>
        <translation>Numero corse abortite in chiusura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero forzature in apertura</source>
        <translation>Numero forzature in apertura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero forzature in chiusura</source>
        <translation>Numero forzature in chiusura</translation>
    </message>
</context>
<context>
    <name>TimerSDListModel</name>
    <message>
        <location filename="../src/models/timersdlistmodel.cpp" line="+71"/>
        <source>Disabilitato</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abilitato</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Personalizzato</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="+223"/>
        <source>impossibile avviare i servizi.</source>
        <translation>impossibile avviare i servizi.</translation>
    </message>
</context>
</TS>
