<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr">
<context>
    <name>CsvFile</name>
    <message>
        <source>Open CSV file</source>
        <translation>Open CSV file</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>Database manager</source>
        <translation>Database manager</translation>
    </message>
    <message>
        <source>Error opening %1 : %2 </source>
        <translation>Error opening %1 : %2 </translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de données SQLite.</source>
        <translation>The file %1 is not an SQLite database.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il n&apos;a pas de table des mesures. Il n&apos;a pas été modifié.</source>
        <translation>The file %1 is not a statistics database: it has no measurement table. It has not been changed.</translation>
    </message>
    <message>
        <source>Configuration...</source>
        <translation>Configuration...</translation>
    </message>
    <message>
        <source>Lecture...</source>
        <translation>Reading...</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il contient la table %2 d&apos;un autre programme. Il n&apos;a pas été modifié.</source>
        <translation>The file %1 is not a statistics database: it holds the table %2 of another program. It was not changed.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est endommagée : elle n&apos;a été ni lue ni modifiée.</source>
        <translation>The statistics database %1 is damaged: it was neither read nor changed.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est utilisée par un autre programme : elle n&apos;a pas été modifiée.</source>
        <translation>The statistics database %1 is in use by another program: it was not changed.</translation>
    </message>
</context>
<context>
    <name>PickerV</name>
    <message>
        <source> %1 véhicules/h</source>
        <translation> %1 vehicles/h</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Base de données</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Vérification de la structure ...</source>
        <translation>Checking the structure ...</translation>
    </message>
    <message>
        <source>Vérification des campagnes ...&lt;br/&gt;Ce traitement peut prendre du temps mais&lt;br/&gt;est effectué une seule fois&lt;br/&gt;</source>
        <translation>Checking the campaigns ...&lt;br/&gt;This processing may take some time but&lt;br/&gt;is done only once&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Mise à jour des campagnes</source>
        <translation>Updating the campaigns</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>File open error</translation>
    </message>
    <message>
        <source>SpeedArea bad file format</source>
        <translation>SpeedArea bad file format</translation>
    </message>
    <message>
        <source>SpeedArea bad serialization key</source>
        <translation>SpeedArea bad serialization key</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SpeedArea</name>
    <message>
        <source>Zone 30 km/h</source>
        <translation>Zone 30 km/h</translation>
    </message>
    <message>
        <source>Zone 50 km/h</source>
        <translation>Zone 50 km/h</translation>
    </message>
    <message>
        <source>Zone 70 km/h</source>
        <translation>Zone 70 km/h</translation>
    </message>
    <message>
        <source>Zone 90 km/h</source>
        <translation>Zone 90 km/h</translation>
    </message>
    <message>
        <source>Zone 110 km/h</source>
        <translation>Zone 110 km/h</translation>
    </message>
    <message>
        <source>Urban 25 mph</source>
        <translation>Urban 25 mph</translation>
    </message>
    <message>
        <source>Urban 30 mph</source>
        <translation>Urban 30 mph</translation>
    </message>
    <message>
        <source>Freeway urban</source>
        <translation>Freeway urban</translation>
    </message>
    <message>
        <source>Freeway rural</source>
        <translation>Freeway rural</translation>
    </message>
</context>
<context>
    <name>StatisticsSet</name>
    <message>
        <source>Erreur à l&apos;exportation</source>
        <translation>Export error</translation>
    </message>
    <message>
        <source>Ouverture du fichier %1 en écriture impossible</source>
        <translation>The file %1 cannot be opened for writing</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>direction</translation>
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
        <translation>Average</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Ouverture %1 impossible</source>
        <translation>%1 cannot be opened</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Connexion base de données...</source>
        <translation>Connecting to the database...</translation>
    </message>
    <message>
        <source>Vérification de la base de données</source>
        <translation>Checking the database</translation>
    </message>
    <message>
        <source>Examen des données</source>
        <translation>Examining the data</translation>
    </message>
    <message>
        <source>La base de données %1 est vide</source>
        <translation>The database %1 is empty</translation>
    </message>
    <message>
        <source>Chargement...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Lecture de la base de données %1 interrompue : %2</source>
        <translation>Reading of the database %1 interrupted: %2</translation>
    </message>
    <message>
        <source>La base de donnée %1 ne contient pas de statistiques</source>
        <translation>The database %1 holds no statistics</translation>
    </message>
    <message>
        <source>%1 mesures illisibles ignorées</source>
        <translation>%1 unreadable measurements ignored</translation>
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
        <translation>Statistics campaign information</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#000000;&quot;&gt;Campaign&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>(Du %1 au %2)</source>
        <translation>(From %1 to %2)</translation>
    </message>
</context>
<context>
    <name>vyrgraph::CsvFile</name>
    <message>
        <source>Importation</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Lecture du fichier %1 impossible : %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Emplacement</source>
        <translation>Location</translation>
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
        <translation>The file %1 is empty or is not a text file.</translation>
    </message>
    <message>
        <source>Le fichier %1 se termine dans un champ entre guillemets : un guillemet n&apos;est pas fermé.</source>
        <translation>The file %1 ends inside a quoted field: a quotation mark is not closed.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun enregistrement de zone valide.</source>
        <translation>The file %1 holds no valid zone record.</translation>
    </message>
    <message>
        <source>%1 enregistrement(s) du fichier %2 ignoré(s) : nombre de champs incorrect ou vitesse invalide.</source>
        <translation>%1 record(s) of the file %2 ignored: wrong number of fields or invalid speed.</translation>
    </message>
    <message>
        <source>Le fichier %1 contient un octet nul à la position %2 : la suite du fichier n&apos;a pas été lue.</source>
        <translation>The file %1 holds a null byte at position %2: the rest of the file was not read.</translation>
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
        <translation>Average speeds chart</translation>
    </message>
    <message>
        <source>Nombre de véhicules par heure</source>
        <translation>Number of vehicles per hour</translation>
    </message>
    <message>
        <source>Répartition par plage de vitesses</source>
        <translation>Distribution by speed range</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Please select the charts to &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;include in the report.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tableau détaillé des mesures</source>
        <translation>Detailed measurement table</translation>
    </message>
    <message>
        <source>Graphique des vitesses  Maximales</source>
        <translation>Maximum  speeds chart</translation>
    </message>
    <message>
        <source>graphique des percentiles</source>
        <translation>percentiles chart</translation>
    </message>
</context>
<context>
    <name>vyrgraph::ImportArea</name>
    <message>
        <source>Importation</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600;&quot;&gt;Statistics campaigns&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Inverser la sélection</source>
        <translation>Invert the selection</translation>
    </message>
    <message>
        <source>Tout désélectionner</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Maintenance des données</source>
        <translation>Data maintenance</translation>
    </message>
    <message>
        <source>Vous allez effacer la campagne :&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Ces données ne seront pas &lt;u&gt;récupérables&lt;/u&gt;.&lt;br/&gt;&lt;br/&gt;Désirez-vous continuer ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation>You are about to erase the campaign:&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;This data will not be &lt;u&gt;recoverable&lt;/u&gt;.&lt;br/&gt;&lt;br/&gt;Do you want to continue?&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>La campagne &lt;b&gt;%1&lt;/b&gt; n&apos;a pas pu être effacée de la base de données %2 : rien n&apos;a été effacé.</source>
        <translation>The campaign &lt;b&gt;%1&lt;/b&gt; could not be erased from the database %2: nothing was erased.</translation>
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
        <translation>Criteria</translation>
    </message>
    <message>
        <source>Début :</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy HH:mm</source>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>Fin :</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Vitesse minimale prise en compte :</source>
        <translation>Minimum speed taken into account:</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Lieu de la mesure:</source>
        <translation>Measurement place:</translation>
    </message>
    <message>
        <source>Commentaire:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Emplacement :</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Gérer les zones de vitesses</source>
        <translation>Manage the speed zones</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Data</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Start of operation &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;End of operation &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Storage mode &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Moyennes</source>
        <translation>Averages</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0.493, y1:1, x2:0.5, y2:0.0170455, stop:0 rgba(68, 68, 68, 255), stop:1 rgba(152, 152, 152, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0.493, y1:1, x2:0.5, y2:0.0170455, stop:0 rgba(68, 68, 68, 255), stop:1 rgba(152, 152, 152, 255));</translation>
    </message>
    <message>
        <source>Nombre de véhicules</source>
        <translation>Number of vehicles</translation>
    </message>
    <message>
        <source>Répartitions</source>
        <translation>Distributions</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Distribution of the vehicles by speed range&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Percentiles</source>
        <translation>Percentiles</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Approaching vehicles&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Receding vehicles&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Nombre de relevés</source>
        <translation>Number of readings</translation>
    </message>
    <message>
        <source>Nombre véhicules</source>
        <translation>Number of vehicles</translation>
    </message>
    <message>
        <source>Vitesse moyenne</source>
        <translation>Average speed</translation>
    </message>
    <message>
        <source>Vitesse maximale</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Campagnes</source>
        <translation>Campaigns</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Date d&apos;enregistrement:</source>
        <translation>Recording date:</translation>
    </message>
    <message>
        <source>Date de début:</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Date de fin:</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Nombre de mesures:</source>
        <translation>Number of measurements:</translation>
    </message>
    <message>
        <source>Nombre de jours:</source>
        <translation>Number of days:</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Commentaires</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Editer</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>CTRL+O</source>
        <translation>CTRL+O</translation>
    </message>
    <message>
        <source>Ouvre un fichier de statistiques</source>
        <translation>Opens a statistics file</translation>
    </message>
    <message>
        <source>&amp;Exporter</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>CTRL+S</source>
        <translation>CTRL+S</translation>
    </message>
    <message>
        <source>Exporte les statistiques dans un fichier</source>
        <translation>Exports the statistics to a file</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>Arrête l&apos;application</source>
        <translation>Quits the application</translation>
    </message>
    <message>
        <source>&amp;Portée</source>
        <translation>&amp;Range</translation>
    </message>
    <message>
        <source>CTRL+P</source>
        <translation>CTRL+P</translation>
    </message>
    <message>
        <source>Portée du radar</source>
        <translation>Radar range</translation>
    </message>
    <message>
        <source>&amp;Précision</source>
        <translation>&amp;Precision</translation>
    </message>
    <message>
        <source>CTRL+F</source>
        <translation>CTRL+F</translation>
    </message>
    <message>
        <source>Interval de temps</source>
        <translation>Time interval</translation>
    </message>
    <message>
        <source>&amp;A propos de %1</source>
        <translation>&amp;About %1</translation>
    </message>
    <message>
        <source>CTRL+A</source>
        <translation>CTRL+A</translation>
    </message>
    <message>
        <source>A propos de l&apos;application</source>
        <translation>About the application</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Outils</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;A propos</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Document PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>rafraichir</source>
        <translation>refresh</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>à propos %1</source>
        <translation>about %1</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Définition des percentiles &lt;sup&gt;*&lt;/*&gt;&lt;/h3&gt;&lt;hr/&gt;La vitesse &lt;b&gt;V85&lt;/b&gt; définit la vitesse en dessous de laquelle circulent 85 % des VL libres (non contraints par la circulation des autres véhicules).&lt;br/&gt;&lt;br/&gt;Les valeurs &lt;b&gt;V50&lt;/b&gt; et &lt;b&gt;V30&lt;/b&gt; mesurent respectivement les vitesses 50 et 30&lt;br/&gt;&lt;br/&gt;(*) &lt;i&gt;source : SETRA 2008&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;</source>
        <translation>&lt;h3&gt;Definition of the percentiles &lt;sup&gt;*&lt;/*&gt;&lt;/h3&gt;&lt;hr/&gt;The speed &lt;b&gt;V85&lt;/b&gt; is the speed below which 85 % of free-flowing light vehicles travel (not held back by other traffic).&lt;br/&gt;&lt;br/&gt;The values &lt;b&gt;V50&lt;/b&gt; and &lt;b&gt;V30&lt;/b&gt; measure the speeds 50 and 30 respectively&lt;br/&gt;&lt;br/&gt;(*) &lt;i&gt;source: SETRA 2008&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Les moyennes sont de type &apos;arithmétiques&apos;.</source>
        <translation>The averages are &apos;arithmetic&apos; means.</translation>
    </message>
    <message>
        <source>Pourcentage de véhicules</source>
        <translation>Percentage of vehicles</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>mainwindow</comment>
        <translation> (and over)</translation>
    </message>
    <message>
        <source>Véhicules entrants</source>
        <translation>Approaching vehicles</translation>
    </message>
    <message>
        <source>Véhicules sortants</source>
        <translation>Receding vehicles</translation>
    </message>
    <message>
        <source>Sens entrant (%1 %2)</source>
        <translation>Approaching direction (%1 %2)</translation>
    </message>
    <message>
        <source>Sens sortant (%1 %2)</source>
        <translation>Receding direction (%1 %2)</translation>
    </message>
    <message>
        <source>Véhicules entrant %1</source>
        <translation>Approaching vehicles %1</translation>
    </message>
    <message>
        <source>Véhicules sortant %1</source>
        <translation>Receding vehicles %1</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exportation</source>
        <translation>Export error</translation>
    </message>
    <message>
        <source>Ouverture du fichier %1 en écriture impossible</source>
        <translation>The file %1 cannot be opened for writing</translation>
    </message>
    <message>
        <source>Comma Separated Value (*.csv)</source>
        <translation>Comma Separated Value (*.csv)</translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</source>
        <translation>The file %1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>print</comment>
        <translation> (and over)</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Impression indisponible pour ce graphique</source>
        <translation>Printing is not available for this chart</translation>
    </message>
    <message>
        <source>Rapport d&apos;exploitation</source>
        <translation>Operation report</translation>
    </message>
    <message>
        <source>Aucun graphique à exporter : ouvrez d&apos;abord une base de statistiques.</source>
        <translation>No chart to export: open a statistics database first.</translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation>The PostScript format (.ps) is not available: choose a file name ending in .pdf.</translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>exportPdf</comment>
        <translation> (and over)</translation>
    </message>
    <message>
        <source>&lt;td align=left&gt;&lt;b&gt;VYRGRAPH&lt;/b&gt;&lt;br /&gt;Version </source>
        <translation>&lt;td align=left&gt;&lt;b&gt;VYRGRAPH&lt;/b&gt;&lt;br /&gt;Version </translation>
    </message>
    <message>
        <source>&lt;td align=center&gt;SYNTHESE DES MESURES&lt;/td&gt;</source>
        <translation>&lt;td align=center&gt;MEASUREMENT SUMMARY&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=left&gt;&lt;b&gt;Référence&amp;nbsp;:&amp;nbsp;</source>
        <translation>&lt;td align=left&gt;&lt;b&gt;Reference:&amp;nbsp;</translation>
    </message>
    <message>
        <source>&lt;td align=right&gt;Page {page} sur {pages}&lt;/td&gt;</source>
        <translation>&lt;td align=right&gt;Page {page} of {pages}&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td width=20%&gt;&lt;b&gt;Début d&apos;exploitation:&lt;/b&gt;&lt;/td&gt;&lt;td align=left width=45%&gt;</source>
        <translation type="vanished">&lt;td width=20%&gt;&lt;b&gt;Start of operation:&lt;/b&gt;&lt;/td&gt;&lt;td align=left width=45%&gt;</translation>
    </message>
    <message>
        <source>&lt;td width=20%&gt;&lt;b&gt;Fin d&apos;exploitation:&lt;/b&gt;&lt;/td&gt;&lt;td align=left  width=45%&gt;</source>
        <translation type="vanished">&lt;td width=20%&gt;&lt;b&gt;End of operation:&lt;/b&gt;&lt;/td&gt;&lt;td align=left  width=45%&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=left width=20%&gt;&lt;b&gt;Lieu de la mesure:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="vanished">&lt;td align=left width=20%&gt;&lt;b&gt;Measurement place:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=left width=20%&gt;&lt;b&gt;Commentaire:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="vanished">&lt;td align=left width=20%&gt;&lt;b&gt;Comment:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentiles de vitesse sens entrant&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Speed percentiles, approaching direction&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentiles de vitesse sens sortant&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Speed percentiles, receding direction&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</translation>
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
        <translation>&lt;body&gt;&lt;h2&gt;Measurement history&lt;/h2&gt;&lt;hr&gt;&lt;table width=100% class=sample cellspacing=0&gt;</translation>
    </message>
    <message>
        <source>Le rapport %1 n&apos;a pas pu être écrit en entier (disque plein ?). Le fichier précédent est conservé.</source>
        <translation>The report %1 could not be written completely (disk full?). The previous file is kept.</translation>
    </message>
    <message>
        <source>Le rapport a été écrit dans le fichier %1, mais aucun programme n&apos;a pu l&apos;ouvrir : aucune visionneuse de documents PDF n&apos;a été trouvée.</source>
        <translation>The report was written to the file %1, but no program could open it: no PDF document viewer was found.</translation>
    </message>
    <message>
        <source>Charger les statistiques...</source>
        <translation>Load the statistics...</translation>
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
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Statistiques indisponibles</source>
        <translation>Statistics not available</translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture de la base de données.</source>
        <translation>Error while opening the database.</translation>
    </message>
    <message>
        <source>Statistiques indisponibles, la base de données est vide</source>
        <translation>Statistics not available, the database is empty</translation>
    </message>
    <message>
        <source>Campagne du %1</source>
        <translation>Campaign of %1</translation>
    </message>
    <message>
        <source>Le mode de stockage des statistiques pour certaines campagnes est
différent du mode de la première campagne sélectionnée.

Ces statistiques créées avec une version de matériel différent ne
peuvent être mélangées et ont été ignorées

</source>
        <translation>The statistics storage mode of some campaigns is
different from the mode of the first selected campaign.

These statistics, created with a different hardware version,
cannot be mixed and have been ignored

</translation>
    </message>
    <message>
        <source>Des campagnes intermédiaires ont été sélectionnées
automatiquement pour garantir la continuité des données.</source>
        <translation>Intermediate campaigns have been selected
automatically to keep the data continuous.</translation>
    </message>
    <message>
        <source>Portée du radar (mètres):</source>
        <translation>Radar range (metres):</translation>
    </message>
    <message>
        <source>Seuil de filtrage des mesures (minutes):</source>
        <translation>Measurement filtering threshold (minutes):</translation>
    </message>
    <message>
        <source>Diviseur de portée:</source>
        <translation>Range divider:</translation>
    </message>
    <message>
        <source>Vitesses Moyennes/Maximales indisponibles</source>
        <translation>Average/maximum speeds not available</translation>
    </message>
    <message>
        <source>Vitesses moyennes</source>
        <translation>Average speeds</translation>
    </message>
    <message>
        <source>Vitesses maximum</source>
        <translation>Maximum speeds</translation>
    </message>
    <message>
        <source>Véhicules entrants %1</source>
        <translation>Approaching vehicles %1</translation>
    </message>
    <message>
        <source>Véhicules sortants %1</source>
        <translation>Receding vehicles %1</translation>
    </message>
    <message>
        <source>Entrant</source>
        <translation>Approaching</translation>
    </message>
    <message>
        <source>Sortant</source>
        <translation>Receding</translation>
    </message>
    <message>
        <source>Début d&apos;exploitation:</source>
        <translation>Start of operation:</translation>
    </message>
    <message>
        <source>Fin d&apos;exploitation:</source>
        <translation>End of operation:</translation>
    </message>
    <message>
        <source>Statistiques de trafic</source>
        <translation>Traffic statistics</translation>
    </message>
    <message>
        <source>Aucune statistique à exporter : ouvrez d&apos;abord une base de statistiques.</source>
        <translation>No statistics to export: open a statistics database first.</translation>
    </message>
</context>
<context>
    <name>vyrgraph::QorvCampaign</name>
    <message>
        <source>Téléchargement du %1</source>
        <translation>Download of %1</translation>
    </message>
    <message>
        <source>Campagne créée automatiquement</source>
        <translation>Campaign created automatically</translation>
    </message>
</context>
<context>
    <name>vyrgraph::SpeedArea</name>
    <message>
        <source>Emplacement</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Zone :</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <source>Ajouter un nouvel emplacement</source>
        <translation>Add a new location</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Supprimer l&apos;emplacement courant</source>
        <translation>Delete the current location</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Add an entry after the current row&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Supprimer la ligne courante</source>
        <translation>Delete the current row</translation>
    </message>
    <message>
        <source>Importer des emplacements à partir d&apos;un fichier</source>
        <translation>Import locations from a file</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Restaurer les paramètres par défaut</source>
        <translation>Restore the default parameters</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nom de l&apos;emplacement:</source>
        <translation>Location name:</translation>
    </message>
    <message>
        <source>Vous allez supprimer la zone &lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;Etes-vous sûr ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation>You are about to delete the zone &lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;Are you sure?&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>La zone &lt;b&gt;%1&lt;/b&gt; va être réinitialisée&lt;br/&gt;&lt;br/&gt;Etes-vous sûr ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation>The zone &lt;b&gt;%1&lt;/b&gt; will be reset&lt;br/&gt;&lt;br/&gt;Are you sure?&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement</source>
        <translation>Error while saving</translation>
    </message>
    <message>
        <source>Ecriture du fichier %1 impossible</source>
        <translation>The file %1 cannot be written</translation>
    </message>
    <message>
        <source>Veuillez compléter la table</source>
        <translation>Please complete the table</translation>
    </message>
    <message>
        <source>Les vitesses doivent être contiguës</source>
        <translation>The speeds must be contiguous</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervals</translation>
    </message>
    <message>
        <source>Le nombre maximum d&apos;interval est atteint.&lt;br/&gt;Vous ne pouvez plus en ajouter de nouveau.</source>
        <translation>The maximum number of intervals has been reached.&lt;br/&gt;You cannot add any more.</translation>
    </message>
    <message>
        <source>La table ne peut pas être vide.</source>
        <translation>The table cannot be empty.</translation>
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
        <translation>speed</translation>
    </message>
    <message>
        <source>Nombre de véhicules par heure</source>
        <translation>Number of vehicles per hour</translation>
    </message>
    <message>
        <source>Nombre de véhicules</source>
        <translation>Number of vehicles</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Nombre de véhicules par tranche de %1 h</source>
        <translation>Number of vehicles per %1 h</translation>
    </message>
    <message>
        <source>Nombre de véhicules par tranche de %1 min</source>
        <translation>Number of vehicles per %1 min</translation>
    </message>
</context>
</TS>
