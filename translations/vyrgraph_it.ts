<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="fr">
<context>
    <name>CsvFile</name>
    <message>
        <source>Open CSV file</source>
        <translation>Apri file CSV</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>Database manager</source>
        <translation>Gestione database</translation>
    </message>
    <message>
        <source>Error opening %1 : %2 </source>
        <translation>Errore durante l&apos;apertura di %1: %2 </translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de données SQLite.</source>
        <translation>Il file %1 non è un database SQLite.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il n&apos;a pas de table des mesures. Il n&apos;a pas été modifié.</source>
        <translation>Il file %1 non è un database di statistiche: non contiene la tabella delle misure. Non è stato modificato.</translation>
    </message>
    <message>
        <source>Configuration...</source>
        <translation>Configurazione...</translation>
    </message>
    <message>
        <source>Lecture...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il contient la table %2 d&apos;un autre programme. Il n&apos;a pas été modifié.</source>
        <translation>Il file %1 non è un database di statistiche: contiene la tabella %2 di un altro programma. Non è stato modificato.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est endommagée : elle n&apos;a été ni lue ni modifiée.</source>
        <translation>Il database di statistiche %1 è danneggiato: non è stato né letto né modificato.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est utilisée par un autre programme : elle n&apos;a pas été modifiée.</source>
        <translation>Il database di statistiche %1 è in uso da un altro programma: non è stato modificato.</translation>
    </message>
</context>
<context>
    <name>PickerV</name>
    <message>
        <source> %1 véhicules/h</source>
        <translation> %1 veicoli/h</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Statistiques</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Base de données</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Vérification de la structure ...</source>
        <translation>Verifica della struttura ...</translation>
    </message>
    <message>
        <source>Vérification des campagnes ...&lt;br/&gt;Ce traitement peut prendre du temps mais&lt;br/&gt;est effectué une seule fois&lt;br/&gt;</source>
        <translation>Verifica delle campagne ...&lt;br/&gt;Questa elaborazione può richiedere tempo ma&lt;br/&gt;viene eseguita una sola volta&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Mise à jour des campagnes</source>
        <translation>Aggiornamento delle campagne</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>Errore di apertura del file</translation>
    </message>
    <message>
        <source>SpeedArea bad file format</source>
        <translation>SpeedArea: formato di file non valido</translation>
    </message>
    <message>
        <source>SpeedArea bad serialization key</source>
        <translation>SpeedArea: chiave di serializzazione non valida</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SpeedArea</name>
    <message>
        <source>Zone 30 km/h</source>
        <translation>Zona 30 km/h</translation>
    </message>
    <message>
        <source>Zone 50 km/h</source>
        <translation>Zona 50 km/h</translation>
    </message>
    <message>
        <source>Zone 70 km/h</source>
        <translation>Zona 70 km/h</translation>
    </message>
    <message>
        <source>Zone 90 km/h</source>
        <translation>Zona 90 km/h</translation>
    </message>
    <message>
        <source>Zone 110 km/h</source>
        <translation>Zona 110 km/h</translation>
    </message>
    <message>
        <source>Urban 25 mph</source>
        <translation>Urbano 25 mph</translation>
    </message>
    <message>
        <source>Urban 30 mph</source>
        <translation>Urbano 30 mph</translation>
    </message>
    <message>
        <source>Freeway urban</source>
        <translation>Superstrada urbana</translation>
    </message>
    <message>
        <source>Freeway rural</source>
        <translation>Superstrada extraurbana</translation>
    </message>
</context>
<context>
    <name>StatisticsSet</name>
    <message>
        <source>Erreur à l&apos;exportation</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Ouverture du fichier %1 en écriture impossible</source>
        <translation>Impossibile aprire il file %1 in scrittura</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>senso</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Ouverture %1 impossible</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Connexion base de données...</source>
        <translation>Connessione al database...</translation>
    </message>
    <message>
        <source>Vérification de la base de données</source>
        <translation>Verifica del database</translation>
    </message>
    <message>
        <source>Examen des données</source>
        <translation>Esame dei dati</translation>
    </message>
    <message>
        <source>La base de données %1 est vide</source>
        <translation>Il database %1 è vuoto</translation>
    </message>
    <message>
        <source>Chargement...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Lecture de la base de données %1 interrompue : %2</source>
        <translation>Lettura del database %1 interrotta: %2</translation>
    </message>
    <message>
        <source>La base de donnée %1 ne contient pas de statistiques</source>
        <translation>Il database %1 non contiene statistiche</translation>
    </message>
    <message>
        <source>%1 mesures illisibles ignorées</source>
        <translation>%1 misure illeggibili ignorate</translation>
    </message>
</context>
<context>
    <name>vyrgraph::Campaign</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Informations sur la campagne statistiques</source>
        <translation>Informazioni sulla campagna statistica</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation>Data di fine</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>vyrgraph::CampaignSynopsis</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:10pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#000000;&quot;&gt;Campagne&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:10pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#000000;&quot;&gt;Campagna&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>(Du %1 au %2)</source>
        <translation>(Dal %1 al %2)</translation>
    </message>
</context>
<context>
    <name>vyrgraph::CsvFile</name>
    <message>
        <source>Importation</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>Lecture du fichier %1 impossible : %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <source>Emplacement</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Le fichier %1 est vide ou n&apos;est pas un fichier texte.</source>
        <translation>Il file %1 è vuoto o non è un file di testo.</translation>
    </message>
    <message>
        <source>Le fichier %1 se termine dans un champ entre guillemets : un guillemet n&apos;est pas fermé.</source>
        <translation>Il file %1 termina all&apos;interno di un campo tra virgolette: una virgoletta non è chiusa.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun enregistrement de zone valide.</source>
        <translation>Il file %1 non contiene alcun record di zona valido.</translation>
    </message>
    <message>
        <source>%1 enregistrement(s) du fichier %2 ignoré(s) : nombre de champs incorrect ou vitesse invalide.</source>
        <translation>%1 record del file %2 ignorati: numero di campi errato o velocità non valida.</translation>
    </message>
    <message>
        <source>Le fichier %1 contient un octet nul à la position %2 : la suite du fichier n&apos;a pas été lue.</source>
        <translation>Il file %1 contiene un byte nullo alla posizione %2: il resto del file non è stato letto.</translation>
    </message>
</context>
<context>
    <name>vyrgraph::DialogEXPORT_PDF</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;img src=&quot;:/images/logo.png&quot; /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;img src=&quot;:/images/logo.png&quot; /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Graphique des vitesses Moyennes</source>
        <translation>Grafico delle velocità medie</translation>
    </message>
    <message>
        <source>Nombre de véhicules par heure</source>
        <translation>Numero di veicoli all&apos;ora</translation>
    </message>
    <message>
        <source>Répartition par plage de vitesses</source>
        <translation>Distribuzione per intervallo di velocità</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Veuillez sélectionner les graphiques à &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;intégrer dans le rapport.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Selezionare i grafici da &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;includere nel rapporto.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tableau détaillé des mesures</source>
        <translation>Tabella dettagliata delle misure</translation>
    </message>
    <message>
        <source>Graphique des vitesses  Maximales</source>
        <translation>Grafico delle velocità massime</translation>
    </message>
    <message>
        <source>graphique des percentiles</source>
        <translation>grafico dei percentili</translation>
    </message>
</context>
<context>
    <name>vyrgraph::ImportArea</name>
    <message>
        <source>Importation</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>vyrgraph::LstCampaign</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600;&quot;&gt;Campagnes statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600;&quot;&gt;Campagne statistiche&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Inverser la sélection</source>
        <translation>Inverti la selezione</translation>
    </message>
    <message>
        <source>Tout désélectionner</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Maintenance des données</source>
        <translation>Manutenzione dei dati</translation>
    </message>
    <message>
        <source>Vous allez effacer la campagne :&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Ces données ne seront pas &lt;u&gt;récupérables&lt;/u&gt;.&lt;br/&gt;&lt;br/&gt;Désirez-vous continuer ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Si sta per cancellare la campagna:&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Questi dati non saranno &lt;u&gt;recuperabili&lt;/u&gt;.&lt;br/&gt;&lt;br/&gt;Continuare?&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>La campagne &lt;b&gt;%1&lt;/b&gt; n&apos;a pas pu être effacée de la base de données %2 : rien n&apos;a été effacé.</source>
        <translation>Impossibile cancellare la campagna &lt;b&gt;%1&lt;/b&gt; dal database %2: non è stato cancellato nulla.</translation>
    </message>
</context>
<context>
    <name>vyrgraph::MainWindow</name>
    <message>
        <source>Vyrgraph</source>
        <translation>Vyrgraph</translation>
    </message>
    <message>
        <source>Critères</source>
        <translation>Criteri</translation>
    </message>
    <message>
        <source>Début :</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy HH:mm</source>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>Fin :</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Vitesse minimale prise en compte :</source>
        <translation>Velocità minima considerata:</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Lieu de la mesure:</source>
        <translation>Luogo della misura:</translation>
    </message>
    <message>
        <source>Commentaire:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Emplacement :</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Gérer les zones de vitesses</source>
        <translation>Gestisci le zone di velocità</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Début d&apos;exploitation &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Inizio rilevazione &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Fin d&apos;exploitation &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Fine rilevazione &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Mode stockage &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Modalità di memorizzazione &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Moyennes</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0.493, y1:1, x2:0.5, y2:0.0170455, stop:0 rgba(68, 68, 68, 255), stop:1 rgba(152, 152, 152, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0.493, y1:1, x2:0.5, y2:0.0170455, stop:0 rgba(68, 68, 68, 255), stop:1 rgba(152, 152, 152, 255));</translation>
    </message>
    <message>
        <source>Nombre de véhicules</source>
        <translation>Numero di veicoli</translation>
    </message>
    <message>
        <source>Répartitions</source>
        <translation>Distribuzioni</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Répartition des véhicules par tranche de vitesse&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Distribuzione dei veicoli per intervallo di velocità&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Percentiles</source>
        <translation>Percentili</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Véhicules entrants&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Veicoli in arrivo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Véhicules sortants&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Veicoli in allontanamento&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background-color: rgb(182,204, 182);</source>
        <translation>background-color: rgb(182,204, 182);</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>0,0</source>
        <translation>0,0</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>V50</source>
        <translation>V50</translation>
    </message>
    <message>
        <source>V30</source>
        <translation>V30</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Nombre de relevés</source>
        <translation>Numero di rilevamenti</translation>
    </message>
    <message>
        <source>Nombre véhicules</source>
        <translation>Numero di veicoli</translation>
    </message>
    <message>
        <source>Vitesse moyenne</source>
        <translation>Velocità media</translation>
    </message>
    <message>
        <source>Vitesse maximale</source>
        <translation>Velocità massima</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>Senso</translation>
    </message>
    <message>
        <source>Campagnes</source>
        <translation>Campagne</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Date d&apos;enregistrement:</source>
        <translation>Data di registrazione:</translation>
    </message>
    <message>
        <source>Date de début:</source>
        <translation>Data di inizio:</translation>
    </message>
    <message>
        <source>Date de fin:</source>
        <translation>Data di fine:</translation>
    </message>
    <message>
        <source>Nombre de mesures:</source>
        <translation>Numero di misure:</translation>
    </message>
    <message>
        <source>Nombre de jours:</source>
        <translation>Numero di giorni:</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Commentaires</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Editer</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>CTRL+O</source>
        <translation>CTRL+O</translation>
    </message>
    <message>
        <source>Ouvre un fichier de statistiques</source>
        <translation>Apre un file di statistiche</translation>
    </message>
    <message>
        <source>&amp;Exporter</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>CTRL+S</source>
        <translation>CTRL+S</translation>
    </message>
    <message>
        <source>Exporte les statistiques dans un fichier</source>
        <translation>Esporta le statistiche in un file</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>Arrête l&apos;application</source>
        <translation>Chiude l&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;Portée</source>
        <translation>&amp;Portata</translation>
    </message>
    <message>
        <source>CTRL+P</source>
        <translation>CTRL+P</translation>
    </message>
    <message>
        <source>Portée du radar</source>
        <translation>Portata del radar</translation>
    </message>
    <message>
        <source>&amp;Précision</source>
        <translation>P&amp;recisione</translation>
    </message>
    <message>
        <source>CTRL+F</source>
        <translation>CTRL+F</translation>
    </message>
    <message>
        <source>Interval de temps</source>
        <translation>Intervallo di tempo</translation>
    </message>
    <message>
        <source>&amp;A propos de %1</source>
        <translation>&amp;Informazioni su %1</translation>
    </message>
    <message>
        <source>CTRL+A</source>
        <translation>CTRL+A</translation>
    </message>
    <message>
        <source>A propos de l&apos;application</source>
        <translation>Informazioni sull&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Outils</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;A propos</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Document PDF</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>rafraichir</source>
        <translation>aggiorna</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>à propos %1</source>
        <translation>informazioni su %1</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Définition des percentiles &lt;sup&gt;*&lt;/*&gt;&lt;/h3&gt;&lt;hr/&gt;La vitesse &lt;b&gt;V85&lt;/b&gt; définit la vitesse en dessous de laquelle circulent 85 % des VL libres (non contraints par la circulation des autres véhicules).&lt;br/&gt;&lt;br/&gt;Les valeurs &lt;b&gt;V50&lt;/b&gt; et &lt;b&gt;V30&lt;/b&gt; mesurent respectivement les vitesses 50 et 30&lt;br/&gt;&lt;br/&gt;(*) &lt;i&gt;source : SETRA 2008&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;</source>
        <translation>&lt;h3&gt;Definizione dei percentili &lt;sup&gt;*&lt;/*&gt;&lt;/h3&gt;&lt;hr/&gt;La velocità &lt;b&gt;V85&lt;/b&gt; è la velocità al di sotto della quale circola l&apos;85 % dei veicoli leggeri in flusso libero (non condizionati dal resto del traffico).&lt;br/&gt;&lt;br/&gt;I valori &lt;b&gt;V50&lt;/b&gt; e &lt;b&gt;V30&lt;/b&gt; misurano rispettivamente le velocità 50 e 30&lt;br/&gt;&lt;br/&gt;(*) &lt;i&gt;fonte: SETRA 2008&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Les moyennes sont de type &apos;arithmétiques&apos;.</source>
        <translation>Le medie sono di tipo &apos;aritmetico&apos;.</translation>
    </message>
    <message>
        <source>Pourcentage de véhicules</source>
        <translation>Percentuale di veicoli</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>mainwindow</comment>
        <translation> (e oltre)</translation>
    </message>
    <message>
        <source>Véhicules entrants</source>
        <translation>Veicoli in arrivo</translation>
    </message>
    <message>
        <source>Véhicules sortants</source>
        <translation>Veicoli in allontanamento</translation>
    </message>
    <message>
        <source>Sens entrant (%1 %2)</source>
        <translation>Senso in arrivo (%1 %2)</translation>
    </message>
    <message>
        <source>Sens sortant (%1 %2)</source>
        <translation>Senso in allontanamento (%1 %2)</translation>
    </message>
    <message>
        <source>Véhicules entrant %1</source>
        <translation>Veicoli in arrivo %1</translation>
    </message>
    <message>
        <source>Véhicules sortant %1</source>
        <translation>Veicoli in allontanamento %1</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exportation</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Ouverture du fichier %1 en écriture impossible</source>
        <translation>Impossibile aprire il file %1 in scrittura</translation>
    </message>
    <message>
        <source>Comma Separated Value (*.csv)</source>
        <translation>Valori separati da virgola (*.csv)</translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</source>
        <translation>Il file %1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>print</comment>
        <translation> (e oltre)</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Impression indisponible pour ce graphique</source>
        <translation>Stampa non disponibile per questo grafico</translation>
    </message>
    <message>
        <source>Rapport d&apos;exploitation</source>
        <translation>Rapporto di rilevazione</translation>
    </message>
    <message>
        <source>Aucun graphique à exporter : ouvrez d&apos;abord une base de statistiques.</source>
        <translation>Nessun grafico da esportare: aprire prima un database di statistiche.</translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation>Il formato PostScript (.ps) non è disponibile: scegliere un nome di file con estensione .pdf.</translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>exportPdf</comment>
        <translation> (e oltre)</translation>
    </message>
    <message>
        <source>&lt;td align=left&gt;&lt;b&gt;VYRGRAPH&lt;/b&gt;&lt;br /&gt;Version </source>
        <translation>&lt;td align=left&gt;&lt;b&gt;VYRGRAPH&lt;/b&gt;&lt;br /&gt;Versione </translation>
    </message>
    <message>
        <source>&lt;td align=center&gt;SYNTHESE DES MESURES&lt;/td&gt;</source>
        <translation>&lt;td align=center&gt;SINTESI DELLE MISURE&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=left&gt;&lt;b&gt;Référence&amp;nbsp;:&amp;nbsp;</source>
        <translation>&lt;td align=left&gt;&lt;b&gt;Riferimento:&amp;nbsp;</translation>
    </message>
    <message>
        <source>&lt;td align=right&gt;Page {page} sur {pages}&lt;/td&gt;</source>
        <translation>&lt;td align=right&gt;Pagina {page} di {pages}&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td width=20%&gt;&lt;b&gt;Début d&apos;exploitation:&lt;/b&gt;&lt;/td&gt;&lt;td align=left width=45%&gt;</source>
        <translation type="vanished">&lt;td width=20%&gt;&lt;b&gt;Inizio rilevazione:&lt;/b&gt;&lt;/td&gt;&lt;td align=left width=45%&gt;</translation>
    </message>
    <message>
        <source>&lt;td width=20%&gt;&lt;b&gt;Fin d&apos;exploitation:&lt;/b&gt;&lt;/td&gt;&lt;td align=left  width=45%&gt;</source>
        <translation type="vanished">&lt;td width=20%&gt;&lt;b&gt;Fine rilevazione:&lt;/b&gt;&lt;/td&gt;&lt;td align=left  width=45%&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=left width=20%&gt;&lt;b&gt;Lieu de la mesure:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="vanished">&lt;td align=left width=20%&gt;&lt;b&gt;Luogo della misura:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=left width=20%&gt;&lt;b&gt;Commentaire:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="vanished">&lt;td align=left width=20%&gt;&lt;b&gt;Commento:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentiles de vitesse sens entrant&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentili di velocità, senso in arrivo&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentiles de vitesse sens sortant&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentili di velocità, senso in allontanamento&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</translation>
    </message>
    <message>
        <source>&lt;td width=10%&gt;%1%2&lt;/td&gt;</source>
        <translation>&lt;td width=10%&gt;%1%2&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td width=5%&gt;&lt;h4&gt;V30:&lt;/h4&gt;&lt;/td&gt;</source>
        <translation>&lt;td width=5%&gt;&lt;h4&gt;V30:&lt;/h4&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td width=5%&gt;&lt;h4&gt;V50:&lt;/h4&gt;&lt;/td&gt;</source>
        <translation>&lt;td width=5%&gt;&lt;h4&gt;V50:&lt;/h4&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td width=5%&gt;&lt;h4&gt;V85:&lt;/h4&gt;&lt;/td&gt;</source>
        <translation>&lt;td width=5%&gt;&lt;h4&gt;V85:&lt;/h4&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;</source>
        <translation>&lt;html&gt;</translation>
    </message>
    <message>
        <source>&lt;body&gt;&lt;h2&gt;Historique des mesures&lt;/h2&gt;&lt;hr&gt;&lt;table width=100% class=sample cellspacing=0&gt;</source>
        <translation>&lt;body&gt;&lt;h2&gt;Cronologia delle misure&lt;/h2&gt;&lt;hr&gt;&lt;table width=100% class=sample cellspacing=0&gt;</translation>
    </message>
    <message>
        <source>Le rapport %1 n&apos;a pas pu être écrit en entier (disque plein ?). Le fichier précédent est conservé.</source>
        <translation>Impossibile scrivere completamente il rapporto %1 (disco pieno?). Il file precedente viene mantenuto.</translation>
    </message>
    <message>
        <source>Le rapport a été écrit dans le fichier %1, mais aucun programme n&apos;a pu l&apos;ouvrir : aucune visionneuse de documents PDF n&apos;a été trouvée.</source>
        <translation>Il rapporto è stato scritto nel file %1, ma nessun programma è riuscito ad aprirlo: non è stato trovato alcun visualizzatore di documenti PDF.</translation>
    </message>
    <message>
        <source>Charger les statistiques...</source>
        <translation>Carica le statistiche...</translation>
    </message>
    <message>
        <source>Base de données (*.db)</source>
        <translation>Database (*.db)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Statistiques indisponibles</source>
        <translation>Statistiche non disponibili</translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture de la base de données.</source>
        <translation>Errore durante l&apos;apertura del database.</translation>
    </message>
    <message>
        <source>Statistiques indisponibles, la base de données est vide</source>
        <translation>Statistiche non disponibili, il database è vuoto</translation>
    </message>
    <message>
        <source>Campagne du %1</source>
        <translation>Campagna del %1</translation>
    </message>
    <message>
        <source>Le mode de stockage des statistiques pour certaines campagnes est
différent du mode de la première campagne sélectionnée.

Ces statistiques créées avec une version de matériel différent ne
peuvent être mélangées et ont été ignorées

</source>
        <translation>La modalità di memorizzazione delle statistiche di alcune campagne è
diversa dalla modalità della prima campagna selezionata.

Queste statistiche, create con una versione hardware diversa,
non possono essere combinate e sono state ignorate

</translation>
    </message>
    <message>
        <source>Des campagnes intermédiaires ont été sélectionnées
automatiquement pour garantir la continuité des données.</source>
        <translation>Sono state selezionate campagne intermedie
automaticamente per garantire la continuità dei dati.</translation>
    </message>
    <message>
        <source>Portée du radar (mètres):</source>
        <translation>Portata del radar (metri):</translation>
    </message>
    <message>
        <source>Seuil de filtrage des mesures (minutes):</source>
        <translation>Soglia di filtraggio delle misure (minuti):</translation>
    </message>
    <message>
        <source>Diviseur de portée:</source>
        <translation>Divisore di portata:</translation>
    </message>
    <message>
        <source>Vitesses Moyennes/Maximales indisponibles</source>
        <translation>Velocità medie/massime non disponibili</translation>
    </message>
    <message>
        <source>Vitesses moyennes</source>
        <translation>Velocità medie</translation>
    </message>
    <message>
        <source>Vitesses maximum</source>
        <translation>Velocità massime</translation>
    </message>
    <message>
        <source>Véhicules entrants %1</source>
        <translation>Veicoli in arrivo %1</translation>
    </message>
    <message>
        <source>Véhicules sortants %1</source>
        <translation>Veicoli in allontanamento %1</translation>
    </message>
    <message>
        <source>Entrant</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Sortant</source>
        <translation>In allontanamento</translation>
    </message>
    <message>
        <source>Début d&apos;exploitation:</source>
        <translation>Inizio rilevazione:</translation>
    </message>
    <message>
        <source>Fin d&apos;exploitation:</source>
        <translation>Fine rilevazione:</translation>
    </message>
    <message>
        <source>Statistiques de trafic</source>
        <translation>Statistiche del traffico</translation>
    </message>
    <message>
        <source>Aucune statistique à exporter : ouvrez d&apos;abord une base de statistiques.</source>
        <translation>Nessuna statistica da esportare: aprire prima un database di statistiche.</translation>
    </message>
</context>
<context>
    <name>vyrgraph::QorvCampaign</name>
    <message>
        <source>Téléchargement du %1</source>
        <translation>Scaricamento del %1</translation>
    </message>
    <message>
        <source>Campagne créée automatiquement</source>
        <translation>Campagna creata automaticamente</translation>
    </message>
</context>
<context>
    <name>vyrgraph::SpeedArea</name>
    <message>
        <source>Emplacement</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Zone :</source>
        <translation>Zona:</translation>
    </message>
    <message>
        <source>Ajouter un nouvel emplacement</source>
        <translation>Aggiungi una nuova posizione</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Supprimer l&apos;emplacement courant</source>
        <translation>Elimina la posizione corrente</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ajouter une entrée après la ligne courante&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Aggiungi una voce dopo la riga corrente&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Supprimer la ligne courante</source>
        <translation>Elimina la riga corrente</translation>
    </message>
    <message>
        <source>Importer des emplacements à partir d&apos;un fichier</source>
        <translation>Importa posizioni da un file</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restaurer les paramètres par défaut</source>
        <translation>Ripristina i parametri predefiniti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Nom de l&apos;emplacement:</source>
        <translation>Nome della posizione:</translation>
    </message>
    <message>
        <source>Vous allez supprimer la zone &lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;Etes-vous sûr ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Si sta per eliminare la zona &lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;È sicuro?&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>La zone &lt;b&gt;%1&lt;/b&gt; va être réinitialisée&lt;br/&gt;&lt;br/&gt;Etes-vous sûr ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation>La zona &lt;b&gt;%1&lt;/b&gt; verrà reimpostata&lt;br/&gt;&lt;br/&gt;È sicuro?&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement</source>
        <translation>Errore durante il salvataggio</translation>
    </message>
    <message>
        <source>Ecriture du fichier %1 impossible</source>
        <translation>Impossibile scrivere il file %1</translation>
    </message>
    <message>
        <source>Veuillez compléter la table</source>
        <translation>Completare la tabella</translation>
    </message>
    <message>
        <source>Les vitesses doivent être contiguës</source>
        <translation>Le velocità devono essere contigue</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalli</translation>
    </message>
    <message>
        <source>Le nombre maximum d&apos;interval est atteint.&lt;br/&gt;Vous ne pouvez plus en ajouter de nouveau.</source>
        <translation>È stato raggiunto il numero massimo di intervalli.&lt;br/&gt;Non è possibile aggiungerne altri.</translation>
    </message>
    <message>
        <source>La table ne peut pas être vide.</source>
        <translation>La tabella non può essere vuota.</translation>
    </message>
</context>
<context>
    <name>vyrgraph::pieChart</name>
    <message>
        <source>%1 : %L2</source>
        <translation>%1: %L2</translation>
    </message>
</context>
<context>
    <name>vyrgraph::qorvGraph</name>
    <message>
        <source>vitesse</source>
        <translation>velocità</translation>
    </message>
    <message>
        <source>Nombre de véhicules par heure</source>
        <translation>Numero di veicoli all&apos;ora</translation>
    </message>
    <message>
        <source>Nombre de véhicules</source>
        <translation>Numero di veicoli</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Nombre de véhicules par tranche de %1 h</source>
        <translation>Numero di veicoli ogni %1 h</translation>
    </message>
    <message>
        <source>Nombre de véhicules par tranche de %1 min</source>
        <translation>Numero di veicoli ogni %1 min</translation>
    </message>
</context>
</TS>
