<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr">
<context>
    <name>CsvFile</name>
    <message>
        <source>Open CSV file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>Database manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening %1 : %2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de données SQLite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il n&apos;a pas de table des mesures. Il n&apos;a pas été modifié.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerV</name>
    <message>
        <source> %1 véhicules/h</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification de la structure ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification des campagnes ...&lt;br/&gt;Ce traitement peut prendre du temps mais&lt;br/&gt;est effectué une seule fois&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise à jour des campagnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File open error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpeedArea bad file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpeedArea bad serialization key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedArea</name>
    <message>
        <source>Zone 30 km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 50 km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 70 km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 90 km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 110 km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urban 25 mph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urban 30 mph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeway urban</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeway rural</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsSet</name>
    <message>
        <source>Erreur à l&apos;exportation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture du fichier %1 en écriture impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture %1 impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion base de données...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification de la base de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examen des données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de données %1 est vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture de la base de données %1 interrompue : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de donnée %1 ne contient pas de statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mesures illisibles ignorées</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyrgraph::Campaign</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informations sur la campagne statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyrgraph::CampaignSynopsis</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:10pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#000000;&quot;&gt;Campagne&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Du %1 au %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyrgraph::CsvFile</name>
    <message>
        <source>Importation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture du fichier %1 impossible : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 est vide ou n&apos;est pas un fichier texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 se termine dans un champ entre guillemets : un guillemet n&apos;est pas fermé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun enregistrement de zone valide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 enregistrement(s) du fichier %2 ignoré(s) : nombre de champs incorrect ou vitesse invalide.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyrgraph::DialogEXPORT_PDF</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;img src=&quot;:/images/logo.png&quot; /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphique des vitesses Moyennes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de véhicules par heure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Répartition par plage de vitesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Veuillez sélectionner les graphiques à &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;intégrer dans le rapport.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tableau détaillé des mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphique des vitesses  Maximales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graphique des percentiles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyrgraph::ImportArea</name>
    <message>
        <source>Importation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyrgraph::LstCampaign</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600;&quot;&gt;Campagnes statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverser la sélection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout désélectionner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance des données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous allez effacer la campagne :&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Ces données ne seront pas &lt;u&gt;récupérables&lt;/u&gt;.&lt;br/&gt;&lt;br/&gt;Désirez-vous continuer ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La campagne &lt;b&gt;%1&lt;/b&gt; n&apos;a pas pu être effacée de la base de données %2 : rien n&apos;a été effacé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyrgraph::MainWindow</name>
    <message>
        <source>Vyrgraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Début :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/MM/yyyy HH:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse minimale prise en compte :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu de la mesure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emplacement :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer les zones de vitesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Début d&apos;exploitation &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Fin d&apos;exploitation &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Mode stockage &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyennes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0.493, y1:1, x2:0.5, y2:0.0170455, stop:0 rgba(68, 68, 68, 255), stop:1 rgba(152, 152, 152, 255));</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de véhicules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Répartitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Répartition des véhicules par tranche de vitesse&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Véhicules entrants&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Véhicules sortants&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: rgb(182,204, 182);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V85</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de relevés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre véhicules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse maximale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campagnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date d&apos;enregistrement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de début:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de fin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de mesures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de jours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvre un fichier de statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporte les statistiques dans un fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrête l&apos;application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Portée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portée du radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Précision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval de temps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;A propos de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos de l&apos;application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;A propos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rafraichir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à propos %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Définition des percentiles &lt;sup&gt;*&lt;/*&gt;&lt;/h3&gt;&lt;hr/&gt;La vitesse &lt;b&gt;V85&lt;/b&gt; définit la vitesse en dessous de laquelle circulent 85 % des VL libres (non contraints par la circulation des autres véhicules).&lt;br/&gt;&lt;br/&gt;Les valeurs &lt;b&gt;V50&lt;/b&gt; et &lt;b&gt;V30&lt;/b&gt; mesurent respectivement les vitesses 50 et 30&lt;br/&gt;&lt;br/&gt;(*) &lt;i&gt;source : SETRA 2008&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les moyennes sont de type &apos;arithmétiques&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pourcentage de véhicules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Véhicules entrants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Véhicules sortants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sens entrant (%1 %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sens sortant (%1 %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Véhicules entrant %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Véhicules sortant %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur à l&apos;exportation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture du fichier %1 en écriture impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma Separated Value (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>print</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression indisponible pour ce graphique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport d&apos;exploitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun graphique à exporter : ouvrez d&apos;abord une base de statistiques.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>exportPdf</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td align=left&gt;&lt;b&gt;VYRGRAPH&lt;/b&gt;&lt;br /&gt;Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td align=center&gt;SYNTHESE DES MESURES&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td align=left&gt;&lt;b&gt;Référence&amp;nbsp;:&amp;nbsp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td align=right&gt;Page {page} sur {pages}&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td width=20%&gt;&lt;b&gt;Début d&apos;exploitation:&lt;/b&gt;&lt;/td&gt;&lt;td align=left width=45%&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td width=20%&gt;&lt;b&gt;Fin d&apos;exploitation:&lt;/b&gt;&lt;/td&gt;&lt;td align=left  width=45%&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td align=left width=20%&gt;&lt;b&gt;Lieu de la mesure:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td align=left width=20%&gt;&lt;b&gt;Commentaire:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentiles de vitesse sens entrant&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentiles de vitesse sens sortant&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td width=10%&gt;%1%2&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td width=5%&gt;&lt;h4&gt;V30:&lt;/h4&gt;&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td width=5%&gt;&lt;h4&gt;V50:&lt;/h4&gt;&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td width=5%&gt;&lt;h4&gt;V85:&lt;/h4&gt;&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;body&gt;&lt;h2&gt;Historique des mesures&lt;/h2&gt;&lt;hr&gt;&lt;table width=100% class=sample cellspacing=0&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le rapport %1 n&apos;a pas pu être écrit en entier (disque plein ?). Le fichier précédent est conservé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le rapport a été écrit dans le fichier %1, mais aucun programme n&apos;a pu l&apos;ouvrir : aucune visionneuse de documents PDF n&apos;a été trouvée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger les statistiques...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base de données (*.db)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques indisponibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture de la base de données.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques indisponibles, la base de données est vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campagne du %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le mode de stockage des statistiques pour certaines campagnes est
différent du mode de la première campagne sélectionnée.

Ces statistiques créées avec une version de matériel différent ne
peuvent être mélangées et ont été ignorées

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des campagnes intermédiaires ont été sélectionnées
automatiquement pour garantir la continuité des données.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portée du radar (mètres):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seuil de filtrage des mesures (minutes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diviseur de portée:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesses Moyennes/Maximales indisponibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesses moyennes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesses maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Véhicules entrants %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Véhicules sortants %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyrgraph::QorvCampaign</name>
    <message>
        <source>Téléchargement du %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campagne créée automatiquement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyrgraph::SpeedArea</name>
    <message>
        <source>Emplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un nouvel emplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer l&apos;emplacement courant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ajouter une entrée après la ligne courante&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la ligne courante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer des emplacements à partir d&apos;un fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurer les paramètres par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;emplacement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous allez supprimer la zone &lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;Etes-vous sûr ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La zone &lt;b&gt;%1&lt;/b&gt; va être réinitialisée&lt;br/&gt;&lt;br/&gt;Etes-vous sûr ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecriture du fichier %1 impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez compléter la table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les vitesses doivent être contiguës</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nombre maximum d&apos;interval est atteint.&lt;br/&gt;Vous ne pouvez plus en ajouter de nouveau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La table ne peut pas être vide.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyrgraph::pieChart</name>
    <message>
        <source>%1 : %L2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyrgraph::qorvGraph</name>
    <message>
        <source>vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de véhicules par heure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de véhicules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
