<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>AppStringsSingleton</name>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="+6"/>
        <source>Si</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attenzione</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informazioni</source>
        <translation>Informations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automazioni configurate</source>
        <translation>Automatismes configurés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo automazione</source>
        <translation>Type d&apos;automatisme</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Scheda</source>
        <translation>Carte</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Caricamento in corso...</source>
        <translation>Chargement en cours...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvataggio impostazioni in corso...</source>
        <translation>Enregistrement des paramètres en cours...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile salvare le impostazioni.</source>
        <translation>Impossible d&apos;enregistrer les paramètres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout di salvataggio delle impostazioni.</source>
        <translation>Délai d&apos;enregistrement des paramètres dépassé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le impostazioni.</source>
        <translation>Impossible de lire les paramètres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere lo stato degli ingressi.</source>
        <translation>Impossible de lire l&apos;état des entrées.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere la lista degli errori.</source>
        <translation>Impossible de lire la liste des erreurs.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere questo elemento?</source>
        <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile cancellare l&apos;elemento.</source>
        <translation>Impossible de supprimer l&apos;élément.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi automazione</source>
        <translation>Ajouter un automatisme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferma</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avanti</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fatto</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome dell&apos;automazione non può essere vuoto.</source>
        <translation>Le nom de l&apos;automatisme ne peut pas être vide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiungere l&apos;automazione.</source>
        <translation>Impossible d&apos;ajouter l&apos;automatisme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile rimuovere l&apos;automazione.</source>
        <translation>Impossible de supprimer l&apos;automatisme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista delle automazioni configurate.</source>
        <translation>Impossible de charger la liste des automatismes configurés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le funzionalità dell&apos;automazione.</source>
        <translation>Impossible de lire les fonctionnalités de l&apos;automatisme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere il PIN dell&apos;automazione.</source>
        <translation>Impossible de lire le PIN de l&apos;automatisme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiornare il PIN dell&apos;automazione.</source>
        <translation>Impossible de mettre à jour le PIN de l&apos;automatisme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I PIN non combaciano.</source>
        <translation>Les PIN ne correspondent pas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista delle automazioni supportate.</source>
        <translation>Impossible de charger la liste des automatismes pris en charge.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni dell&apos;automazione.</source>
        <translation>Impossible de lire les informations de l&apos;automatisme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile eseguire il comando.</source>
        <translation>Impossible d&apos;exécuter la commande.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente eseguire questa azione?</source>
        <translation>Voulez-vous vraiment exécuter cette action ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Totale manovre</source>
        <translation>Total manœuvres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uscite</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ind. JZK</source>
        <translation>Adr. JZK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare i dettagli dell&apos;automazione.</source>
        <translation>Impossible de charger les détails de l&apos;automatisme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurazione automazione</source>
        <translation>Configuration de l&apos;automatisme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configura</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impostazioni applicazione</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La versione del servizio non è compatibile. Alcune funzionalità potrebbero non funzionare correttamente.</source>
        <translation>La version du service n&apos;est pas compatible. Certaines fonctionnalités pourraient ne pas fonctionner correctement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente chiudere l&apos;applicazione?</source>
        <translation>Voulez-vous vraiment fermer l&apos;application ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ci sono parametri non salvati, vuoi veramente continuare?</source>
        <translation>Certains paramètres ne sont pas enregistrés, voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esporta</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa configurazione</source>
        <translation>Importer la configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esporta configurazione</source>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome non è valido. Sono ammessi solamente caratteri alfanumerici con spazi.</source>
        <translation>Le nom n&apos;est pas valide. Seuls les caractères alphanumériques et les espaces sont admis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Una configurazione con questo nome è già esistente. Vuoi sovrascriverla?</source>
        <translation>Une configuration portant ce nom existe déjà. Voulez-vous l&apos;écraser ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile esportare la configurazione.</source>
        <translation>Impossible d&apos;exporter la configuration.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione è stata esportata con successo.</source>
        <translation>La configuration a été exportée avec succès.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esportazione configurazione in corso...</source>
        <translation>Exportation de la configuration en cours...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connetti</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono configurazioni da importare per questa automazione.</source>
        <translation>Il n&apos;y a aucune configuration à importer pour cet automatisme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente importare questa configurazione?</source>
        <translation>Voulez-vous vraiment importer cette configuration ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione.</source>
        <translation>Impossible d&apos;importer la configuration.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il file non contiene una configurazione leggibile.</source>
        <translation>Impossible d&apos;importer la configuration : le fichier ne contient aucune configuration lisible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il valore &quot;%2&quot; di &quot;%1&quot; non è un numero intero.</source>
        <translation>Impossible d&apos;importer la configuration : la valeur « %2 » de « %1 » n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il valore %2 di &quot;%1&quot; non è compreso tra %3 e %4.</source>
        <translation>Impossible d&apos;importer la configuration : la valeur %2 de « %1 » n&apos;est pas comprise entre %3 et %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile importare la configurazione: il valore %2 di &quot;%1&quot; non è tra le scelte possibili.</source>
        <translation>Impossible d&apos;importer la configuration : la valeur %2 de « %1 » ne fait pas partie des choix possibles.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importazione configurazione in corso...</source>
        <translation>Importation de la configuration en cours...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione importata è uguale a quella già utilizzata dall&apos;automazione.</source>
        <translation>La configuration importée est identique à celle déjà utilisée par l&apos;automatisme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione è stata importata con successo.</source>
        <translation>La configuration a été importée avec succès.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configurazione non è stata ancora esportata, vuoi veramente continuare?</source>
        <translation>La configuration n&apos;a pas encore été exportée, voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nuova lista</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica nome lista</source>
        <translation>Modifier le nom de la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa lista</source>
        <translation>Importer une liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autenticazione</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importa lista utenti</source>
        <translation>Importer la liste des utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esporta lista utenti</source>
        <translation>Exporter la liste des utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun elemento da rimuovere.</source>
        <translation>Aucun élément à supprimer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiungere un utente, memoria piena.</source>
        <translation>Impossible d&apos;ajouter un utilisateur, mémoire pleine.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono aggiornamenti disponibili per questa automazione.</source>
        <translation>Aucune mise à jour disponible pour cet automatisme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente procedere con l&apos;aggiornamento?</source>
        <translation>Voulez-vous vraiment procéder à la mise à jour ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore di comunicazione:</source>
        <translation>Erreur de communication :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato sicurezze</source>
        <translation>État des sécurités</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato ingressi di comando</source>
        <translation>État des entrées de commande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista stato ingressi vuota.</source>
        <translation>Liste d&apos;état des entrées vide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiorna</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura stato ingressi in corso, attendere prego...</source>
        <translation>Lecture de l&apos;état des entrées en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista errori (dal più recente)</source>
        <translation>Liste des erreurs (la plus récente en premier)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura lista errori in corso, attendere prego...</source>
        <translation>Lecture de la liste des erreurs en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun errore presente.</source>
        <translation>Aucune erreur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dettaglio manovre non dispobinile.</source>
        <translation>Détail des manœuvres non disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dettaglio manovre</source>
        <translation>Détail des manœuvres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La lista utenti non è ancora stata creata, vuoi veramente continuare?</source>
        <translation>La liste des utilisateurs n&apos;a pas encore été créée, voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selezione lista utenti</source>
        <translation>Choix de la liste des utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unione lista utenti</source>
        <translation>fusion de la liste des utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lista utenti</source>
        <translation>liste des utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cerca utenti</source>
        <translation>rechercher des utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aggiungi utente</source>
        <translation>ajouter un utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>modifica utente</source>
        <translation>modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista degli utenti.</source>
        <translation>Impossible de charger la liste des utilisateurs.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni degli utenti.</source>
        <translation>Impossible de lire les informations des utilisateurs.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura utenti in corso, attendere prego...</source>
        <translation>Lecture des utilisateurs en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica dell&apos;utente in corso, attendere prego...</source>
        <translation>Modification de l&apos;utilisateur en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione degli utenti in corso, attendere prego...</source>
        <translation>Suppression des utilisateurs en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione dell&apos;utente in corso, attendere prego...</source>
        <translation>Suppression de l&apos;utilisateur en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unire i dati locali con i dati del dispositivo</source>
        <translation>Fusionner les données locales avec celles du dispositif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unire i dati locali con i dati del ricevitore</source>
        <translation>Fusionner les données locales avec celles du récepteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizzare i dati locali</source>
        <translation>Utiliser les données locales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizzare i dati del dispositivo</source>
        <translation>Utiliser les données du dispositif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizzare i dati del ricevitore</source>
        <translation>Utiliser les données du récepteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono utenti configurati.
Premere &apos;Acquisisci&apos; per procedere con l&apos;acquisizione.</source>
        <translation>Aucun utilisateur configuré.
Appuyer sur &apos;Acquérir&apos; pour procéder à l&apos;acquisition.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal dispositivo?</source>
        <translation>Voulez-vous vraiment supprimer tous les utilisateurs du dispositif ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal ricevitore?</source>
        <translation>Voulez-vous vraiment supprimer tous les utilisateurs du récepteur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal dispositivo?</source>
        <translation>Voulez-vous vraiment supprimer les utilisateurs sélectionnés du dispositif ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal ricevitore?</source>
        <translation>Voulez-vous vraiment supprimer les utilisateurs sélectionnés du récepteur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Una lista utenti con questo nome è già esistente.</source>
        <translation>Une liste d&apos;utilisateurs portant ce nom existe déjà.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome della lista non può essere vuoto.</source>
        <translation>Le nom de la liste ne peut pas être vide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile salvare la lista utenti.</source>
        <translation>Impossible d&apos;enregistrer la liste des utilisateurs.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il nome dell&apos;utente non può essere vuoto.</source>
        <translation>Le nom de l&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono liste utenti salvate per questo dispositivo.
Premere &apos;Nuova lista&apos; o &apos;Importa lista&apos; per procedere.</source>
        <translation>Aucune liste d&apos;utilisateurs enregistrée pour ce dispositif.
Appuyer sur &apos;Nouvelle liste&apos; ou &apos;Importer une liste&apos; pour continuer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono liste utenti salvate per questo ricevitore.
Premere &apos;Nuova lista&apos; o &apos;Importa lista&apos; per procedere.</source>
        <translation>Aucune liste d&apos;utilisateurs enregistrée pour ce récepteur.
Appuyer sur &apos;Nouvelle liste&apos; ou &apos;Importer une liste&apos; pour continuer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un utente con lo stesso codice è già memorizzato alla posizione</source>
        <translation>Un utilisateur avec le même code est déjà mémorisé à la position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome nuova lista utenti</source>
        <translation>Nom de la nouvelle liste d&apos;utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome lista utenti</source>
        <translation>Nom de la liste d&apos;utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun codice inserito</source>
        <translation>Aucun code saisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il valore non può essere vuoto.</source>
        <translation>La valeur ne peut pas être vide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dalla versione</source>
        <translation>à partir de la version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestione codici tramite QRcode</source>
        <translation>Gestion des codes par QR code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferma codici letti da QRcode</source>
        <translation>Confirmer les codes lus par QR code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formato QRcode sconosciuto.</source>
        <translation>Format de QR code inconnu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulsante</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leggi QRcode</source>
        <translation>Lire le QR code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invia codici</source>
        <translation>Envoyer les codes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulisci codici letti</source>
        <translation>Effacer les codes lus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono codici da inviare.</source>
        <translation>Aucun code à envoyer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente inviare i codici acquisiti?</source>
        <translation>Voulez-vous vraiment envoyer les codes acquis ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente cancellare la lista dei codici letti?</source>
        <translation>Voulez-vous vraiment effacer la liste des codes lus ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato memoria utenti</source>
        <translation>État de la mémoire utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutte le temporizzazioni dal ricevitore?</source>
        <translation>Voulez-vous vraiment supprimer toutes les temporisations du récepteur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono temporizzazioni configurate.
Premere &apos;Aggiungi&apos; per crearne una.</source>
        <translation>Aucune temporisation configurée.
Appuyer sur &apos;Ajouter&apos; pour en créer une.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista temporizzazioni</source>
        <translation>Liste des temporisations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista giorni jolly</source>
        <translation>Liste des jours spéciaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi temporizzazione</source>
        <translation>Ajouter une temporisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica temporizzazione</source>
        <translation>Modifier la temporisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi giorno jolly</source>
        <translation>Ajouter un jour spécial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica giorno jolly</source>
        <translation>Modifier le jour spécial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura temporizzazioni in corso, attendere prego...</source>
        <translation>Lecture des temporisations en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica della temporizzazione in corso, attendere prego...</source>
        <translation>Modification de la temporisation en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione delle temporizzazioni in corso, attendere prego...</source>
        <translation>Suppression des temporisations en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione della temporizzazione in corso, attendere prego...</source>
        <translation>Suppression de la temporisation en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiunta della temporizzazione in corso, attendere prego...</source>
        <translation>Ajout de la temporisation en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista delle temporizzazioni.</source>
        <translation>Impossible de charger la liste des temporisations.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni delle temporizzazioni.</source>
        <translation>Impossible de lire les informations des temporisations.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Giorni jolly</source>
        <translation>Jours spéciaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lettura giorni jolly in corso, attendere prego...</source>
        <translation>Lecture des jours spéciaux en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile caricare la lista dei giorni jolly.</source>
        <translation>Impossible de charger la liste des jours spéciaux.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile leggere le informazioni dei giorni jolly.</source>
        <translation>Impossible de lire les informations des jours spéciaux.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vuoi veramente rimuovere tutti i giorni jolly dal ricevitore?</source>
        <translation>Voulez-vous vraiment supprimer tous les jours spéciaux du récepteur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione dei giorni jolly in corso, attendere prego...</source>
        <translation>Suppression des jours spéciaux en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimozione del giorno jolly in corso, attendere prego...</source>
        <translation>Suppression du jour spécial en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ci sono giorni jolly configurati.
Premere &apos;Aggiungi&apos; per crearne uno.</source>
        <translation>Aucun jour spécial configuré.
Appuyer sur &apos;Ajouter&apos; pour en créer un.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica del giorno jolly in corso, attendere prego...</source>
        <translation>Modification du jour spécial en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiunta del giorno jolly in corso, attendere prego...</source>
        <translation>Ajout du jour spécial en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L&apos;ora di fine non può essere precedente a quella d&apos;inizio.</source>
        <translation>L&apos;heure de fin ne peut pas être antérieure à l&apos;heure de début.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile completare l&apos;operazione.</source>
        <translation>Impossible de terminer l&apos;opération.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione conclusa con successo.</source>
        <translation>Opération terminée avec succès.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione in corso, attendere prego...</source>
        <translation>Opération en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerca</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimuovi tutti</source>
        <translation>Supprimer tout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rimuovi selezionati</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Funzione</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modalità</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Periodo</source>
        <translation>Période</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo codice</source>
        <translation>Type de code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun nome impostato</source>
        <translation>Aucun nom défini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>risultati ricerca</source>
        <translation>résultats de la recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel dispositivo, per procedere selezionare l&apos;azione desiderata:</source>
        <translation>Les données de la liste d&apos;utilisateurs sélectionnée diffèrent de celles mémorisées dans le dispositif ; pour continuer, choisir l&apos;action souhaitée :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel ricevitore, per procedere selezionare l&apos;azione desiderata:</source>
        <translation>Les données de la liste d&apos;utilisateurs sélectionnée diffèrent de celles mémorisées dans le récepteur ; pour continuer, choisir l&apos;action souhaitée :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nessun elemento trovato.</source>
        <translation>Aucun élément trouvé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiungi</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acquisisci</source>
        <translation>Acquérir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scansiona</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attesa di invio del codice tramite trasmettitore...</source>
        <translation>En attente de l&apos;envoi du code par l&apos;émetteur...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comandi</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN del dispositivo</source>
        <translation>PIN du dispositif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN del ricevitore</source>
        <translation>PIN du récepteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN errato.</source>
        <translation>PIN erroné.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il PIN deve essere numerico e di 4 cifre.</source>
        <translation>Le PIN doit être numérique et comporter 4 chiffres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&apos; necessario inserire un nuovo PIN.</source>
        <translation>Il faut saisir un nouveau PIN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>automazione non connessa</source>
        <translation>automatisme non connecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automazione non connessa. Per continuare, connetterla e verificare che sia alimentata...</source>
        <translation>Automatisme non connecté. Pour continuer, le connecter et vérifier qu&apos;il est alimenté...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Funzionalità</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestione PIN</source>
        <translation>Gestion du PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sincronizzare data e ora del dispositivo?</source>
        <translation>Synchroniser la date et l&apos;heure du dispositif ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sincronizzare data e ora del ricevitore?</source>
        <translation>Synchroniser la date et l&apos;heure du récepteur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile sincronizzare l&apos;ora del dispositivo.</source>
        <translation>Impossible de synchroniser l&apos;heure du dispositif.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile sincronizzare l&apos;ora del ricevitore.</source>
        <translation>Impossible de synchroniser l&apos;heure du récepteur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seleziona la data</source>
        <translation>Choisir la date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carica FW da file</source>
        <translation>Charger le FW depuis un fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamenti disponibili</source>
        <translation>Mises à jour disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In attesa di iniziare l&apos;aggiornamento.</source>
        <translation>En attente du début de la mise à jour.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante l&apos;aggiornamento:</source>
        <translation>Erreur pendant la mise à jour :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento in corso, attendere prego...</source>
        <translation>Mise à jour en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento completato, reboot dispositivo in corso...</source>
        <translation>Mise à jour terminée, redémarrage du dispositif en cours...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento terminato con successo.</source>
        <translation>Mise à jour terminée avec succès.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento interrotto con successo.</source>
        <translation>Mise à jour interrompue avec succès.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossibile aggiornare, servizio non disponibile.</source>
        <translation>Impossible de mettre à jour, service indisponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>errore generico.</source>
        <translation>erreur générique.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile aprire il file sorgente.</source>
        <translation>impossible d&apos;ouvrir le fichier source.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile aprire il file di destinazione.</source>
        <translation>impossible d&apos;ouvrir le fichier de destination.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile leggere il file.</source>
        <translation>impossible de lire le fichier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile scrivere il file di destinazione.</source>
        <translation>impossible d&apos;écrire le fichier de destination.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>errore pulizia memoria dispositivo.</source>
        <translation>erreur d&apos;effacement de la mémoire du dispositif.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>impossibile chiudere il file di destinazione.</source>
        <translation>impossible de fermer le fichier de destination.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante l&apos;invio del file.</source>
        <translation>Erreur pendant l&apos;envoi du fichier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante il reboot del dispositivo.</source>
        <translation>Erreur pendant le redémarrage du dispositif.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante la lettura dello stato aggiornamento.</source>
        <translation>Erreur pendant la lecture de l&apos;état de la mise à jour.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore durante la pulizia dello stato aggiornamento.</source>
        <translation>Erreur pendant l&apos;effacement de l&apos;état de la mise à jour.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento in corso, vuoi veramente interromperlo?</source>
        <translation>Mise à jour en cours, voulez-vous vraiment l&apos;interrompre ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uscita</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modello</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liste utenti</source>
        <translation>Listes d&apos;utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware Zantor</source>
        <translation>Firmware Zantor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tutti i file</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La lista utenti selezionata non è leggibile o non contiene utenti.</source>
        <translation>La liste d&apos;utilisateurs sélectionnée est illisible ou ne contient aucun utilisateur.</translation>
    </message>
    <message>
        <source>Impossibile aprire il manuale: nessun programma apre i file PDF.
Il manuale si trova in %1</source>
        <translation>Impossible d&apos;ouvrir le manuel : aucun programme n&apos;ouvre les fichiers PDF.
Le manuel se trouve dans %1</translation>
    </message>
</context>
<context>
    <name>AutomationListModel</name>
    <message>
        <location filename="../src/models/automationlistmodel.cpp" line="+123"/>
        <source>Connesso</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnesso</source>
        <translation>Déconnecté</translation>
    </message>
</context>
<context>
    <name>BoardUser</name>
    <message>
        <location filename="../src/models/boarduser.cpp" line="+105"/>
        <source>Tastiera</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Badge</translation>
    </message>
</context>
<context>
    <name>CommandListModel</name>
    <message>
        <location filename="../src/models/commandlistmodel.cpp" line="+52"/>
        <source>Uscita</source>
        <translation>Sortie</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <location filename="../src/models/errorlistmodel.cpp" line="+11"/>
        <source>Errore calibrazione</source>
        <translation>Erreur d&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore taratura</source>
        <translation>Erreur de réglage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rottura encoder</source>
        <translation>Panne de l&apos;encodeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test servizi fallito</source>
        <translation>Échec du test des services</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore protezione termica</source>
        <translation>Erreur de protection thermique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rottura motore</source>
        <translation>Panne du moteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo lavoro insufficiente</source>
        <translation>Temps de travail insuffisant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sportello sblocco aperto</source>
        <translation>Trappe de déblocage ouverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostacolo in apertura</source>
        <translation>Obstacle à l&apos;ouverture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostacolo in chisura</source>
        <translation>Obstacle à la fermeture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superamento soglia numero massimo ostacoli consecutivi</source>
        <translation>Nombre maximal d&apos;obstacles consécutifs dépassé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mancanza tensione di linea</source>
        <translation>Absence de tension secteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finecorsa entrambi aperti</source>
        <translation>Les deux fins de course ouverts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore comunicazione seriale</source>
        <translation>Erreur de communication série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trasmettitore rolling code non Zantor</source>
        <translation>Émetteur rolling code non Zantor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sportello sblocco slave aperto</source>
        <translation>Trappe de déblocage esclave ouverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sistema wireless non comunica</source>
        <translation>Le système sans fil ne communique pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sistema wireless non configurato</source>
        <translation>Système sans fil non configuré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relè contatti difettosi</source>
        <translation>Contacts de relais défectueux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore caduta braccio</source>
        <translation>Erreur de chute de la lisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore anti scavalcamento</source>
        <translation>Erreur anti-franchissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore aggiornamento FW</source>
        <translation>Erreur de mise à jour du FW</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Errore sconosciuto</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <location filename="../src/models/featurelistmodel.cpp" line="+19"/>
        <source>Comandi</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gestione utenti</source>
        <translation>Gestion utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporizzazioni</source>
        <translation>Temporisations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggiornamento FW</source>
        <translation>Mise à jour du FW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato sicurezze</source>
        <translation>État des sécurités</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stato ingressi di comando</source>
        <translation>État des entrées de commande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lista errori</source>
        <translation>Liste des erreurs</translation>
    </message>
</context>
<context>
    <name>GenericUtils</name>
    <message>
        <location filename="../src/shell/genericutils.cpp" line="+208"/>
        <source>Nessun errore</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione rifiutata</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione chiusa</source>
        <translation>Connexion fermée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server non trovato</source>
        <translation>Serveur introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore di timeout</source>
        <translation>Erreur de délai dépassé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione annullata</source>
        <translation>Connexion annulée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore di cifratura</source>
        <translation>Erreur de chiffrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guasto di rete temporaneo</source>
        <translation>Panne réseau temporaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sessione fallita</source>
        <translation>Échec de la session</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non consentito</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout in connessione</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connessione proxy rifiutata</source>
        <translation>Connexion au proxy refusée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore connessione proxy </source>
        <translation>Erreur de connexion au proxy </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy non trovato</source>
        <translation>Proxy introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout del proxy</source>
        <translation>Délai du proxy dépassé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore autenticazione proxy</source>
        <translation>Erreur d&apos;authentification du proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore sconosciuto proxy</source>
        <translation>Erreur de proxy inconnue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accesso negato</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione non ammessa</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contenuto non trovato</source>
        <translation>Contenu introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autenticazione richiesta</source>
        <translation>Authentification requise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore d&apos;invio</source>
        <translation>Erreur d&apos;envoi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore contenuto sconosciuto</source>
        <translation>Erreur de contenu inconnue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocollo sconosciuto</source>
        <translation>Protocole inconnu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operazione non valida</source>
        <translation>Opération non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Errore protocollo</source>
        <translation>Erreur de protocole</translation>
    </message>
</context>
<context>
    <name>JZKConnect</name>
    <message>
        <location filename="../src/facade/jzkconnect_files.cpp" line="+304"/>
        <source>Nome configurazione</source>
        <translation>Nom de la configuration</translation>
    </message>
    <message>
        <location filename="../src/facade/jzkconnect_forms.cpp" line="+85"/>
        <source>Nome</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cerca per</source>
        <translation>Rechercher par</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acquisizione codice</source>
        <translation>Acquisition du code</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Richiedi PIN</source>
        <translation>Demander le PIN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nuovo PIN</source>
        <translation>Nouveau PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conferma nuovo PIN</source>
        <translation>Confirmer le nouveau PIN</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Nome utente</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Modello</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tipo codice</source>
        <translation>Type de code</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Posizione in memoria</source>
        <translation>Position en mémoire</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+2"/>
        <location line="+69"/>
        <location line="+2"/>
        <source>Ora fine</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+71"/>
        <source>Minuto fine</source>
        <translation>Minute de fin</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+2"/>
        <location line="+61"/>
        <location line="+2"/>
        <source>Ora inizio</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+63"/>
        <source>Minuto inizio</source>
        <translation>Minute de début</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>jolly</source>
        <translation>Jours spéciaux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Giorni attivi</source>
        <translation>Jours actifs</translation>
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
        <translation>non disponible</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Versione app</source>
        <translation>Version de l&apos;application</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Versione libreria</source>
        <translation>Version de la bibliothèque</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Indirizzo JZK</source>
        <translation>Adresse JZK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Porta seriale</source>
        <translation>Port série</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Velocità seriale</source>
        <translation>Vitesse série</translation>
    </message>
    <message>
        <source>Impossibile avviare i servizi: la porta %1 non è disponibile.
Controllare che nessun altro programma la usi e che WebServicePort in %2 e Port in appSettings.ini siano uguali.</source>
        <translation>Impossible de démarrer les services : le port %1 n&apos;est pas disponible.
Vérifiez qu&apos;aucun autre programme ne l&apos;utilise et que WebServicePort dans %2 et Port dans appSettings.ini sont égaux.</translation>
    </message>
    <message>
        <source>Impossibile avviare i servizi: il file di configurazione non è leggibile.
Controllare il file %1; se viene cancellato, è installato di nuovo al prossimo avvio.</source>
        <translation>Impossible de démarrer les services : le fichier de configuration est illisible.
Vérifiez le fichier %1 ; s&apos;il est supprimé, il est réinstallé au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>Maneveur</name>
    <message>
        <location filename="../src/models/maneveurlistmodel.cpp" line="+11"/>
        <source>Numero aperture</source>
        <translation>Nombre d&apos;ouvertures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero chiusure</source>
        <translation>Nombre de fermetures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero corse abortite in apertura</source>
        <translation>Ouvertures interrompues</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero corse abortite in chiusura</source>
        <translation>Fermetures interrompues</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero forzature in apertura</source>
        <translation>Ouvertures forcées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numero forzature in chiusura</source>
        <translation>Fermetures forcées</translation>
    </message>
</context>
<context>
    <name>TimerSDListModel</name>
    <message>
        <location filename="../src/models/timersdlistmodel.cpp" line="+71"/>
        <source>Disabilitato</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abilitato</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Personalizzato</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="+223"/>
        <source>impossibile avviare i servizi.</source>
        <translation>impossible de démarrer les services.</translation>
    </message>
</context>
</TS>
