<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>AppStringsSingleton</name>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="6"/>
        <source>Si</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="7"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="8"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="9"/>
        <source>Attenzione</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="10"/>
        <source>Errore</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="11"/>
        <source>Informazioni</source>
        <translation>Informations</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="12"/>
        <source>Automazioni configurate</source>
        <translation>Automatismes configurés</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="13"/>
        <source>Tipo automazione</source>
        <translation>Type d'automatisme</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="14"/>
        <source>Scheda</source>
        <translation>Carte</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="15"/>
        <source>Caricamento in corso...</source>
        <translation>Chargement en cours...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="16"/>
        <source>Salvataggio impostazioni in corso...</source>
        <translation>Enregistrement des paramètres en cours...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="17"/>
        <source>Impossibile salvare le impostazioni.</source>
        <translation>Impossible d'enregistrer les paramètres.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="18"/>
        <source>Timeout di salvataggio delle impostazioni.</source>
        <translation>Délai d'enregistrement des paramètres dépassé.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="19"/>
        <source>Impossibile leggere le impostazioni.</source>
        <translation>Impossible de lire les paramètres.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="20"/>
        <source>Impossibile leggere lo stato degli ingressi.</source>
        <translation>Impossible de lire l'état des entrées.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="21"/>
        <source>Impossibile leggere la lista degli errori.</source>
        <translation>Impossible de lire la liste des erreurs.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="22"/>
        <source>Vuoi veramente rimuovere questo elemento?</source>
        <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="23"/>
        <source>Impossibile cancellare l'elemento.</source>
        <translation>Impossible de supprimer l'élément.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="24"/>
        <source>Aggiungi automazione</source>
        <translation>Ajouter un automatisme</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="25"/>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="26"/>
        <source>Conferma</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="27"/>
        <source>Avanti</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="28"/>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="29"/>
        <source>Fatto</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="30"/>
        <source>Il nome dell'automazione non può essere vuoto.</source>
        <translation>Le nom de l'automatisme ne peut pas être vide.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="31"/>
        <source>Impossibile aggiungere l'automazione.</source>
        <translation>Impossible d'ajouter l'automatisme.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="32"/>
        <source>Impossibile rimuovere l'automazione.</source>
        <translation>Impossible de supprimer l'automatisme.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="33"/>
        <source>Impossibile caricare la lista delle automazioni configurate.</source>
        <translation>Impossible de charger la liste des automatismes configurés.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="34"/>
        <source>Impossibile leggere le funzionalità dell'automazione.</source>
        <translation>Impossible de lire les fonctionnalités de l'automatisme.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="35"/>
        <source>Impossibile leggere il PIN dell'automazione.</source>
        <translation>Impossible de lire le PIN de l'automatisme.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="36"/>
        <source>Impossibile aggiornare il PIN dell'automazione.</source>
        <translation>Impossible de mettre à jour le PIN de l'automatisme.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="37"/>
        <source>I PIN non combaciano.</source>
        <translation>Les PIN ne correspondent pas.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="38"/>
        <source>Impossibile caricare la lista delle automazioni supportate.</source>
        <translation>Impossible de charger la liste des automatismes pris en charge.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="39"/>
        <source>Impossibile leggere le informazioni dell'automazione.</source>
        <translation>Impossible de lire les informations de l'automatisme.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="40"/>
        <source>Impossibile eseguire il comando.</source>
        <translation>Impossible d'exécuter la commande.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="41"/>
        <source>Vuoi veramente eseguire questa azione?</source>
        <translation>Voulez-vous vraiment exécuter cette action ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="42"/>
        <source>Totale manovre</source>
        <translation>Total manœuvres</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="43"/>
        <source>Uscite</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="44"/>
        <source>Ind. JZK</source>
        <translation>Adr. JZK</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="45"/>
        <source>Impossibile caricare i dettagli dell'automazione.</source>
        <translation>Impossible de charger les détails de l'automatisme.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="46"/>
        <source>Configurazione automazione</source>
        <translation>Configuration de l'automatisme</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="47"/>
        <source>Configura</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="48"/>
        <source>Impostazioni applicazione</source>
        <translation>Paramètres de l'application</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="49"/>
        <source>La versione del servizio non è compatibile. Alcune funzionalità potrebbero non funzionare correttamente.</source>
        <translation>La version du service n'est pas compatible. Certaines fonctionnalités pourraient ne pas fonctionner correctement.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="50"/>
        <source>Vuoi veramente chiudere l'applicazione?</source>
        <translation>Voulez-vous vraiment fermer l'application ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="51"/>
        <source>Ci sono parametri non salvati, vuoi veramente continuare?</source>
        <translation>Certains paramètres ne sont pas enregistrés, voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="52"/>
        <source>Importa</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="53"/>
        <source>Esporta</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="54"/>
        <source>Importa configurazione</source>
        <translation>Importer la configuration</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="55"/>
        <source>Esporta configurazione</source>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="56"/>
        <source>Il nome non è valido. Sono ammessi solamente caratteri alfanumerici con spazi.</source>
        <translation>Le nom n'est pas valide. Seuls les caractères alphanumériques et les espaces sont admis.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="57"/>
        <source>Una configurazione con questo nome è già esistente. Vuoi sovrascriverla?</source>
        <translation>Une configuration portant ce nom existe déjà. Voulez-vous l'écraser ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="58"/>
        <source>Impossibile esportare la configurazione.</source>
        <translation>Impossible d'exporter la configuration.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="59"/>
        <source>La configurazione è stata esportata con successo.</source>
        <translation>La configuration a été exportée avec succès.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="60"/>
        <source>Esportazione configurazione in corso...</source>
        <translation>Exportation de la configuration en cours...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="61"/>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="63"/>
        <source>Connetti</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="64"/>
        <source>Non ci sono configurazioni da importare per questa automazione.</source>
        <translation>Il n'y a aucune configuration à importer pour cet automatisme.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="65"/>
        <source>Vuoi veramente importare questa configurazione?</source>
        <translation>Voulez-vous vraiment importer cette configuration ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="66"/>
        <source>Impossibile importare la configurazione.</source>
        <translation>Impossible d'importer la configuration.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="67"/>
        <source>Importazione configurazione in corso...</source>
        <translation>Importation de la configuration en cours...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="68"/>
        <source>La configurazione importata è uguale a quella già utilizzata dall'automazione.</source>
        <translation>La configuration importée est identique à celle déjà utilisée par l'automatisme.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="69"/>
        <source>La configurazione è stata importata con successo.</source>
        <translation>La configuration a été importée avec succès.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="70"/>
        <source>La configurazione non è stata ancora esportata, vuoi veramente continuare?</source>
        <translation>La configuration n'a pas encore été exportée, voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="71"/>
        <source>Nuova lista</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="72"/>
        <source>Modifica nome lista</source>
        <translation>Modifier le nom de la liste</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="73"/>
        <source>Importa lista</source>
        <translation>Importer une liste</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="74"/>
        <source>Autenticazione</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="75"/>
        <source>Importa lista utenti</source>
        <translation>Importer la liste des utilisateurs</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="76"/>
        <source>Esporta lista utenti</source>
        <translation>Exporter la liste des utilisateurs</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="77"/>
        <source>Nessun elemento da rimuovere.</source>
        <translation>Aucun élément à supprimer.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="78"/>
        <source>Impossibile aggiungere un utente, memoria piena.</source>
        <translation>Impossible d'ajouter un utilisateur, mémoire pleine.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="79"/>
        <source>Non ci sono aggiornamenti disponibili per questa automazione.</source>
        <translation>Aucune mise à jour disponible pour cet automatisme.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="80"/>
        <source>Vuoi veramente procedere con l'aggiornamento?</source>
        <translation>Voulez-vous vraiment procéder à la mise à jour ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="81"/>
        <source>Errore di comunicazione:</source>
        <translation>Erreur de communication :</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="82"/>
        <source>Stato sicurezze</source>
        <translation>État des sécurités</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="83"/>
        <source>Stato ingressi di comando</source>
        <translation>État des entrées de commande</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="84"/>
        <source>Lista stato ingressi vuota.</source>
        <translation>Liste d'état des entrées vide.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="85"/>
        <source>Aggiorna</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="86"/>
        <source>Lettura stato ingressi in corso, attendere prego...</source>
        <translation>Lecture de l'état des entrées en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="87"/>
        <source>Lista errori (dal più recente)</source>
        <translation>Liste des erreurs (la plus récente en premier)</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="88"/>
        <source>Lettura lista errori in corso, attendere prego...</source>
        <translation>Lecture de la liste des erreurs en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="89"/>
        <source>Nessun errore presente.</source>
        <translation>Aucune erreur.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="90"/>
        <source>Dettaglio manovre non dispobinile.</source>
        <translation>Détail des manœuvres non disponible.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="91"/>
        <source>Dettaglio manovre</source>
        <translation>Détail des manœuvres</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="92"/>
        <source>La lista utenti non è ancora stata creata, vuoi veramente continuare?</source>
        <translation>La liste des utilisateurs n'a pas encore été créée, voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="93"/>
        <source>Selezione lista utenti</source>
        <translation>Choix de la liste des utilisateurs</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="94"/>
        <source>unione lista utenti</source>
        <translation>fusion de la liste des utilisateurs</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="95"/>
        <source>lista utenti</source>
        <translation>liste des utilisateurs</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="96"/>
        <source>cerca utenti</source>
        <translation>rechercher des utilisateurs</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="97"/>
        <source>aggiungi utente</source>
        <translation>ajouter un utilisateur</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="98"/>
        <source>modifica utente</source>
        <translation>modifier l'utilisateur</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="99"/>
        <source>Impossibile caricare la lista degli utenti.</source>
        <translation>Impossible de charger la liste des utilisateurs.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="100"/>
        <source>Impossibile leggere le informazioni degli utenti.</source>
        <translation>Impossible de lire les informations des utilisateurs.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="101"/>
        <source>Lettura utenti in corso, attendere prego...</source>
        <translation>Lecture des utilisateurs en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="102"/>
        <source>Modifica dell'utente in corso, attendere prego...</source>
        <translation>Modification de l'utilisateur en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="103"/>
        <source>Rimozione degli utenti in corso, attendere prego...</source>
        <translation>Suppression des utilisateurs en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="104"/>
        <source>Rimozione dell'utente in corso, attendere prego...</source>
        <translation>Suppression de l'utilisateur en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="105"/>
        <source>Unire i dati locali con i dati del dispositivo</source>
        <translation>Fusionner les données locales avec celles du dispositif</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="106"/>
        <source>Unire i dati locali con i dati del ricevitore</source>
        <translation>Fusionner les données locales avec celles du récepteur</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="107"/>
        <source>Utilizzare i dati locali</source>
        <translation>Utiliser les données locales</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="108"/>
        <source>Utilizzare i dati del dispositivo</source>
        <translation>Utiliser les données du dispositif</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="109"/>
        <source>Utilizzare i dati del ricevitore</source>
        <translation>Utiliser les données du récepteur</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="110"/>
        <source>Non ci sono utenti configurati.
Premere 'Aggiungi' per procedere con l'acquisizione.</source>
        <translation>Aucun utilisateur configuré.
Appuyer sur 'Ajouter' pour procéder à l'acquisition.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="111"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal dispositivo?</source>
        <translation>Voulez-vous vraiment supprimer tous les utilisateurs du dispositif ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="112"/>
        <source>Vuoi veramente rimuovere tutti gli utenti dal ricevitore?</source>
        <translation>Voulez-vous vraiment supprimer tous les utilisateurs du récepteur ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="113"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal dispositivo?</source>
        <translation>Voulez-vous vraiment supprimer les utilisateurs sélectionnés du dispositif ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="114"/>
        <source>Vuoi veramente rimuovere gli utenti selezionati dal ricevitore?</source>
        <translation>Voulez-vous vraiment supprimer les utilisateurs sélectionnés du récepteur ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="115"/>
        <source>Una lista utenti con questo nome è già esistente.</source>
        <translation>Une liste d'utilisateurs portant ce nom existe déjà.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="116"/>
        <source>Il nome della lista non può essere vuoto.</source>
        <translation>Le nom de la liste ne peut pas être vide.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="117"/>
        <source>Impossibile salvare la lista utenti.</source>
        <translation>Impossible d'enregistrer la liste des utilisateurs.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="118"/>
        <source>Il nome dell'utente non può essere vuoto.</source>
        <translation>Le nom de l'utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="119"/>
        <source>Non ci sono liste utenti salvate per questo dispositivo.
Premere 'Nuova lista' o 'Importa lista' per procedere.</source>
        <translation>Aucune liste d'utilisateurs enregistrée pour ce dispositif.
Appuyer sur 'Nouvelle liste' ou 'Importer une liste' pour continuer.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="120"/>
        <source>Non ci sono liste utenti salvate per questo ricevitore.
Premere 'Nuova lista' o 'Importa lista' per procedere.</source>
        <translation>Aucune liste d'utilisateurs enregistrée pour ce récepteur.
Appuyer sur 'Nouvelle liste' ou 'Importer une liste' pour continuer.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="121"/>
        <source>Un utente con lo stesso codice è già memorizzato alla posizione</source>
        <translation>Un utilisateur avec le même code est déjà mémorisé à la position</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="122"/>
        <source>Nome nuova lista utenti</source>
        <translation>Nom de la nouvelle liste d'utilisateurs</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="123"/>
        <source>Nome lista utenti</source>
        <translation>Nom de la liste d'utilisateurs</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="124"/>
        <source>Nessun codice inserito</source>
        <translation>Aucun code saisi</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="125"/>
        <source>Il valore non può essere vuoto.</source>
        <translation>La valeur ne peut pas être vide.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="126"/>
        <source>dalla versione</source>
        <translation>à partir de la version</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="127"/>
        <source>Gestione codici tramite QRcode</source>
        <translation>Gestion des codes par QR code</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="128"/>
        <source>Conferma codici letti da QRcode</source>
        <translation>Confirmer les codes lus par QR code</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="129"/>
        <source>Formato QRcode sconosciuto.</source>
        <translation>Format de QR code inconnu.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="130"/>
        <source>Pulsante</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="131"/>
        <source>Leggi QRcode</source>
        <translation>Lire le QR code</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="132"/>
        <source>Invia codici</source>
        <translation>Envoyer les codes</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="133"/>
        <source>Pulisci codici letti</source>
        <translation>Effacer les codes lus</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="134"/>
        <source>Non ci sono codici da inviare.</source>
        <translation>Aucun code à envoyer.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="135"/>
        <source>Vuoi veramente inviare i codici acquisiti?</source>
        <translation>Voulez-vous vraiment envoyer les codes acquis ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="136"/>
        <source>Vuoi veramente cancellare la lista dei codici letti?</source>
        <translation>Voulez-vous vraiment effacer la liste des codes lus ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="137"/>
        <source>Stato memoria utenti</source>
        <translation>État de la mémoire utilisateurs</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="138"/>
        <source>Vuoi veramente rimuovere tutte le temporizzazioni dal ricevitore?</source>
        <translation>Voulez-vous vraiment supprimer toutes les temporisations du récepteur ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="139"/>
        <source>Non ci sono temporizzazioni configurate.
Premere 'Aggiungi' per crearne una.</source>
        <translation>Aucune temporisation configurée.
Appuyer sur 'Ajouter' pour en créer une.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="140"/>
        <source>Lista temporizzazioni</source>
        <translation>Liste des temporisations</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="141"/>
        <source>Lista giorni jolly</source>
        <translation>Liste des jours spéciaux</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="142"/>
        <source>Aggiungi temporizzazione</source>
        <translation>Ajouter une temporisation</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="143"/>
        <source>Modifica temporizzazione</source>
        <translation>Modifier la temporisation</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="144"/>
        <source>Aggiungi giorno jolly</source>
        <translation>Ajouter un jour spécial</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="145"/>
        <source>Modifica giorno jolly</source>
        <translation>Modifier le jour spécial</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="146"/>
        <source>Lettura temporizzazioni in corso, attendere prego...</source>
        <translation>Lecture des temporisations en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="147"/>
        <source>Modifica della temporizzazione in corso, attendere prego...</source>
        <translation>Modification de la temporisation en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="148"/>
        <source>Rimozione delle temporizzazioni in corso, attendere prego...</source>
        <translation>Suppression des temporisations en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="149"/>
        <source>Rimozione della temporizzazione in corso, attendere prego...</source>
        <translation>Suppression de la temporisation en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="150"/>
        <source>Aggiunta della temporizzazione in corso, attendere prego...</source>
        <translation>Ajout de la temporisation en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="151"/>
        <source>Impossibile caricare la lista delle temporizzazioni.</source>
        <translation>Impossible de charger la liste des temporisations.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="152"/>
        <source>Impossibile leggere le informazioni delle temporizzazioni.</source>
        <translation>Impossible de lire les informations des temporisations.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="153"/>
        <source>Giorni jolly</source>
        <translation>Jours spéciaux</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="154"/>
        <source>Lettura giorni jolly in corso, attendere prego...</source>
        <translation>Lecture des jours spéciaux en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="155"/>
        <source>Impossibile caricare la lista dei giorni jolly.</source>
        <translation>Impossible de charger la liste des jours spéciaux.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="156"/>
        <source>Impossibile leggere le informazioni dei giorni jolly.</source>
        <translation>Impossible de lire les informations des jours spéciaux.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="157"/>
        <source>Vuoi veramente rimuovere tutti i giorni jolly dal ricevitore?</source>
        <translation>Voulez-vous vraiment supprimer tous les jours spéciaux du récepteur ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="158"/>
        <source>Rimozione dei giorni jolly in corso, attendere prego...</source>
        <translation>Suppression des jours spéciaux en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="159"/>
        <source>Rimozione del giorno jolly in corso, attendere prego...</source>
        <translation>Suppression du jour spécial en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="160"/>
        <source>Non ci sono giorni jolly configurati.
Premere 'Aggiungi' per crearne uno.</source>
        <translation>Aucun jour spécial configuré.
Appuyer sur 'Ajouter' pour en créer un.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="161"/>
        <source>Modifica del giorno jolly in corso, attendere prego...</source>
        <translation>Modification du jour spécial en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="162"/>
        <source>Aggiunta del giorno jolly in corso, attendere prego...</source>
        <translation>Ajout du jour spécial en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="163"/>
        <source>L'ora di fine non può essere precedente a quella d'inizio.</source>
        <translation>L'heure de fin ne peut pas être antérieure à l'heure de début.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="164"/>
        <source>Impossibile completare l'operazione.</source>
        <translation>Impossible de terminer l'opération.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="165"/>
        <source>Operazione conclusa con successo.</source>
        <translation>Opération terminée avec succès.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="166"/>
        <source>Operazione in corso, attendere prego...</source>
        <translation>Opération en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="167"/>
        <source>Cerca</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="168"/>
        <source>Rimuovi tutti</source>
        <translation>Supprimer tout</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="169"/>
        <source>Rimuovi selezionati</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="170"/>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="171"/>
        <source>Funzione</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="172"/>
        <source>Modalità</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="173"/>
        <source>Periodo</source>
        <translation>Période</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="174"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="175"/>
        <source>Tipo codice</source>
        <translation>Type de code</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="176"/>
        <source>Nessun nome impostato</source>
        <translation>Aucun nom défini</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="177"/>
        <source>risultati ricerca</source>
        <translation>résultats de la recherche</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="178"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel dispositivo, per procedere selezionare l'azione desiderata:</source>
        <translation>Les données de la liste d'utilisateurs sélectionnée diffèrent de celles mémorisées dans le dispositif ; pour continuer, choisir l'action souhaitée :</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="179"/>
        <source>I dati della lista utenti selezionata sono diversi da quelli memorizzati nel ricevitore, per procedere selezionare l'azione desiderata:</source>
        <translation>Les données de la liste d'utilisateurs sélectionnée diffèrent de celles mémorisées dans le récepteur ; pour continuer, choisir l'action souhaitée :</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="180"/>
        <source>Nessun elemento trovato.</source>
        <translation>Aucun élément trouvé.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="181"/>
        <source>Aggiungi</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="182"/>
        <source>Acquisisci</source>
        <translation>Acquérir</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="183"/>
        <source>Scansiona</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="184"/>
        <source>Attesa di invio del codice tramite trasmettitore...</source>
        <translation>En attente de l'envoi du code par l'émetteur...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="185"/>
        <source>Comandi</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="186"/>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="187"/>
        <source>PIN del dispositivo</source>
        <translation>PIN du dispositif</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="188"/>
        <source>PIN del ricevitore</source>
        <translation>PIN du récepteur</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="189"/>
        <source>PIN errato.</source>
        <translation>PIN erroné.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="190"/>
        <source>Il PIN deve essere numerico e di 4 cifre.</source>
        <translation>Le PIN doit être numérique et comporter 4 chiffres.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="191"/>
        <source>E' necessario inserire un nuovo PIN.</source>
        <translation>Il faut saisir un nouveau PIN.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="192"/>
        <source>automazione non connessa</source>
        <translation>automatisme non connecté</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="193"/>
        <source>Automazione non connessa. Per continuare, connetterla e verificare che sia alimentata...</source>
        <translation>Automatisme non connecté. Pour continuer, le connecter et vérifier qu'il est alimenté...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="194"/>
        <source>Funzionalità</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="195"/>
        <source>Gestione PIN</source>
        <translation>Gestion du PIN</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="196"/>
        <source>Sincronizzare data e ora del dispositivo?</source>
        <translation>Synchroniser la date et l'heure du dispositif ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="197"/>
        <source>Sincronizzare data e ora del ricevitore?</source>
        <translation>Synchroniser la date et l'heure du récepteur ?</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="198"/>
        <source>Impossibile sincronizzare l'ora del dispositivo.</source>
        <translation>Impossible de synchroniser l'heure du dispositif.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="199"/>
        <source>Impossibile sincronizzare l'ora del ricevitore.</source>
        <translation>Impossible de synchroniser l'heure du récepteur.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="200"/>
        <source>Seleziona la data</source>
        <translation>Choisir la date</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="201"/>
        <source>Carica FW da file</source>
        <translation>Charger le FW depuis un fichier</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="202"/>
        <source>Aggiornamenti disponibili</source>
        <translation>Mises à jour disponibles</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="203"/>
        <source>In attesa di iniziare l'aggiornamento.</source>
        <translation>En attente du début de la mise à jour.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="204"/>
        <source>Errore durante l'aggiornamento:</source>
        <translation>Erreur pendant la mise à jour :</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="205"/>
        <source>Aggiornamento in corso, attendere prego...</source>
        <translation>Mise à jour en cours, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="206"/>
        <source>Aggiornamento completato, reboot dispositivo in corso...</source>
        <translation>Mise à jour terminée, redémarrage du dispositif en cours...</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="207"/>
        <source>Aggiornamento terminato con successo.</source>
        <translation>Mise à jour terminée avec succès.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="208"/>
        <source>Aggiornamento interrotto con successo.</source>
        <translation>Mise à jour interrompue avec succès.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="209"/>
        <source>Impossibile aggiornare, servizio non disponibile.</source>
        <translation>Impossible de mettre à jour, service indisponible.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="210"/>
        <source>errore generico.</source>
        <translation>erreur générique.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="211"/>
        <source>impossibile aprire il file sorgente.</source>
        <translation>impossible d'ouvrir le fichier source.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="212"/>
        <source>impossibile aprire il file di destinazione.</source>
        <translation>impossible d'ouvrir le fichier de destination.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="213"/>
        <source>impossibile leggere il file.</source>
        <translation>impossible de lire le fichier.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="214"/>
        <source>impossibile scrivere il file di destinazione.</source>
        <translation>impossible d'écrire le fichier de destination.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="215"/>
        <source>errore pulizia memoria dispositivo.</source>
        <translation>erreur d'effacement de la mémoire du dispositif.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="216"/>
        <source>impossibile chiudere il file di destinazione.</source>
        <translation>impossible de fermer le fichier de destination.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="217"/>
        <source>Errore durante l'invio del file.</source>
        <translation>Erreur pendant l'envoi du fichier.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="218"/>
        <source>Errore durante il reboot del dispositivo.</source>
        <translation>Erreur pendant le redémarrage du dispositif.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="219"/>
        <source>Errore durante la lettura dello stato aggiornamento.</source>
        <translation>Erreur pendant la lecture de l'état de la mise à jour.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="220"/>
        <source>Errore durante la pulizia dello stato aggiornamento.</source>
        <translation>Erreur pendant l'effacement de l'état de la mise à jour.</translation>
    </message>
    <message>
        <location filename="../qml/AppStringsSingleton.qml" line="221"/>
        <source>Aggiornamento in corso, vuoi veramente interromperlo?</source>
        <translation>Mise à jour en cours, voulez-vous vraiment l'interrompre ?</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Comandi</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Gestione utenti</source>
        <translation>Gestion utilisateurs</translation>
    </message>
    <message>
        <source>Temporizzazioni</source>
        <translation>Temporisations</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Aggiornamento FW</source>
        <translation>Mise à jour du FW</translation>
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
        <translation>Liste des erreurs</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="222"/>
        <source>impossibile avviare i servizi.</source>
        <translation>impossible de démarrer les services.</translation>
    </message>
</context>
</TS>
