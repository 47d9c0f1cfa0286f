<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="fr">
<context>
    <name>CsvFile</name>
    <message>
        <source>Open CSV file</source>
        <translation>Avaa CSV-tiedosto</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>Database manager</source>
        <translation>Tietokannan hallinta</translation>
    </message>
    <message>
        <source>Error opening %1 : %2 </source>
        <translation>Virhe avattaessa %1: %2 </translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de données SQLite.</source>
        <translation>Tiedosto %1 ei ole SQLite-tietokanta.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il n&apos;a pas de table des mesures. Il n&apos;a pas été modifié.</source>
        <translation>Tiedosto %1 ei ole tilastotietokanta: siinä ei ole mittaustaulukkoa. Sitä ei muutettu.</translation>
    </message>
    <message>
        <source>Configuration...</source>
        <translation>Määritykset...</translation>
    </message>
    <message>
        <source>Lecture...</source>
        <translation>Luetaan...</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il contient la table %2 d&apos;un autre programme. Il n&apos;a pas été modifié.</source>
        <translation>Tiedosto %1 ei ole tilastotietokanta: se sisältää toisen ohjelman taulun %2. Sitä ei muutettu.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est endommagée : elle n&apos;a été ni lue ni modifiée.</source>
        <translation>Tilastotietokanta %1 on vaurioitunut: sitä ei luettu eikä muutettu.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est utilisée par un autre programme : elle n&apos;a pas été modifiée.</source>
        <translation>Tilastotietokanta %1 on toisen ohjelman käytössä: sitä ei muutettu.</translation>
    </message>
</context>
<context>
    <name>PickerV</name>
    <message>
        <source> %1 véhicules/h</source>
        <translation> %1 ajoneuvoa/h</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Statistiques</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Base de données</source>
        <translation>Tietokanta</translation>
    </message>
    <message>
        <source>Vérification de la structure ...</source>
        <translation>Tarkistetaan rakenne ...</translation>
    </message>
    <message>
        <source>Vérification des campagnes ...&lt;br/&gt;Ce traitement peut prendre du temps mais&lt;br/&gt;est effectué une seule fois&lt;br/&gt;</source>
        <translation>Tarkistetaan kampanjoita ...&lt;br/&gt;Käsittely voi kestää jonkin aikaa, mutta&lt;br/&gt;se tehdään vain kerran&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Mise à jour des campagnes</source>
        <translation>Kampanjoiden päivitys</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>Tiedoston avausvirhe</translation>
    </message>
    <message>
        <source>SpeedArea bad file format</source>
        <translation>SpeedArea: virheellinen tiedostomuoto</translation>
    </message>
    <message>
        <source>SpeedArea bad serialization key</source>
        <translation>SpeedArea: virheellinen sarjallistamisavain</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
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
        <translation>Taajama 25 mph</translation>
    </message>
    <message>
        <source>Urban 30 mph</source>
        <translation>Taajama 30 mph</translation>
    </message>
    <message>
        <source>Freeway urban</source>
        <translation>Moottoritie, taajama</translation>
    </message>
    <message>
        <source>Freeway rural</source>
        <translation>Moottoritie, maaseutu</translation>
    </message>
</context>
<context>
    <name>StatisticsSet</name>
    <message>
        <source>Erreur à l&apos;exportation</source>
        <translation>Vientivirhe</translation>
    </message>
    <message>
        <source>Ouverture du fichier %1 en écriture impossible</source>
        <translation>Tiedostoa %1 ei voi avata kirjoitusta varten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>suunta</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Keskiarvo</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Ouverture %1 impossible</source>
        <translation>Kohdetta %1 ei voi avata</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Lataus</translation>
    </message>
    <message>
        <source>Connexion base de données...</source>
        <translation>Yhteys tietokantaan...</translation>
    </message>
    <message>
        <source>Vérification de la base de données</source>
        <translation>Tietokannan tarkistus</translation>
    </message>
    <message>
        <source>Examen des données</source>
        <translation>Tietojen tarkastelu</translation>
    </message>
    <message>
        <source>La base de données %1 est vide</source>
        <translation>Tietokanta %1 on tyhjä</translation>
    </message>
    <message>
        <source>Chargement...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>Lecture de la base de données %1 interrompue : %2</source>
        <translation>Tietokannan %1 luku keskeytyi: %2</translation>
    </message>
    <message>
        <source>La base de donnée %1 ne contient pas de statistiques</source>
        <translation>Tietokannassa %1 ei ole tilastoja</translation>
    </message>
    <message>
        <source>%1 mesures illisibles ignorées</source>
        <translation>%1 lukukelvotonta mittausta ohitettu</translation>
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
        <translation>Tilastokampanjan tiedot</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Alkupäivä</translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation>Loppupäivä</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#000000;&quot;&gt;Kampanja&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Päivämäärät</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>(Du %1 au %2)</source>
        <translation>(%1 - %2)</translation>
    </message>
</context>
<context>
    <name>vyrgraph::CsvFile</name>
    <message>
        <source>Importation</source>
        <translation>Tuonti</translation>
    </message>
    <message>
        <source>Lecture du fichier %1 impossible : %2</source>
        <translation>Tiedostoa %1 ei voi lukea: %2</translation>
    </message>
    <message>
        <source>Emplacement</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Le fichier %1 est vide ou n&apos;est pas un fichier texte.</source>
        <translation>Tiedosto %1 on tyhjä tai se ei ole tekstitiedosto.</translation>
    </message>
    <message>
        <source>Le fichier %1 se termine dans un champ entre guillemets : un guillemet n&apos;est pas fermé.</source>
        <translation>Tiedosto %1 päättyy lainausmerkeissä olevaan kenttään: lainausmerkkiä ei ole suljettu.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun enregistrement de zone valide.</source>
        <translation>Tiedostossa %1 ei ole yhtään kelvollista aluetietuetta.</translation>
    </message>
    <message>
        <source>%1 enregistrement(s) du fichier %2 ignoré(s) : nombre de champs incorrect ou vitesse invalide.</source>
        <translation>Tiedoston %2 tietueita ohitettu: %1 (väärä kenttien määrä tai virheellinen nopeus).</translation>
    </message>
    <message>
        <source>Le fichier %1 contient un octet nul à la position %2 : la suite du fichier n&apos;a pas été lue.</source>
        <translation>Tiedosto %1 sisältää nollatavun kohdassa %2: tiedoston loppua ei luettu.</translation>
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
        <translation>Keskinopeuksien kaavio</translation>
    </message>
    <message>
        <source>Nombre de véhicules par heure</source>
        <translation>Ajoneuvojen määrä tunnissa</translation>
    </message>
    <message>
        <source>Répartition par plage de vitesses</source>
        <translation>Jakauma nopeusalueittain</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Valitse raporttiin &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;sisällytettävät kaaviot.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tableau détaillé des mesures</source>
        <translation>Yksityiskohtainen mittaustaulukko</translation>
    </message>
    <message>
        <source>Graphique des vitesses  Maximales</source>
        <translation>Enimmäisnopeuksien kaavio</translation>
    </message>
    <message>
        <source>graphique des percentiles</source>
        <translation>persentiilikaavio</translation>
    </message>
</context>
<context>
    <name>vyrgraph::ImportArea</name>
    <message>
        <source>Importation</source>
        <translation>Tuonti</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Peruuta</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600;&quot;&gt;Tilastokampanjat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Inverser la sélection</source>
        <translation>Käännä valinta</translation>
    </message>
    <message>
        <source>Tout désélectionner</source>
        <translation>Poista kaikki valinnat</translation>
    </message>
    <message>
        <source>Maintenance des données</source>
        <translation>Tietojen ylläpito</translation>
    </message>
    <message>
        <source>Vous allez effacer la campagne :&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Ces données ne seront pas &lt;u&gt;récupérables&lt;/u&gt;.&lt;br/&gt;&lt;br/&gt;Désirez-vous continuer ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Kampanja poistetaan:&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Tietoja ei voi &lt;u&gt;palauttaa&lt;/u&gt;.&lt;br/&gt;&lt;br/&gt;Haluatko jatkaa?&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>La campagne &lt;b&gt;%1&lt;/b&gt; n&apos;a pas pu être effacée de la base de données %2 : rien n&apos;a été effacé.</source>
        <translation>Kampanjaa &lt;b&gt;%1&lt;/b&gt; ei voitu poistaa tietokannasta %2: mitään ei poistettu.</translation>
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
        <translation>Ehdot</translation>
    </message>
    <message>
        <source>Début :</source>
        <translation>Alku:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy HH:mm</source>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>Fin :</source>
        <translation>Loppu:</translation>
    </message>
    <message>
        <source>Vitesse minimale prise en compte :</source>
        <translation>Pienin huomioitava nopeus:</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Lieu de la mesure:</source>
        <translation>Mittauspaikka:</translation>
    </message>
    <message>
        <source>Commentaire:</source>
        <translation>Kommentti:</translation>
    </message>
    <message>
        <source>Emplacement :</source>
        <translation>Sijainti:</translation>
    </message>
    <message>
        <source>Gérer les zones de vitesses</source>
        <translation>Hallitse nopeusalueita</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Tiedot</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Käytön alku &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Käytön loppu &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Tallennustila &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Moyennes</source>
        <translation>Keskiarvot</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimi</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0.493, y1:1, x2:0.5, y2:0.0170455, stop:0 rgba(68, 68, 68, 255), stop:1 rgba(152, 152, 152, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0.493, y1:1, x2:0.5, y2:0.0170455, stop:0 rgba(68, 68, 68, 255), stop:1 rgba(152, 152, 152, 255));</translation>
    </message>
    <message>
        <source>Nombre de véhicules</source>
        <translation>Ajoneuvojen määrä</translation>
    </message>
    <message>
        <source>Répartitions</source>
        <translation>Jakaumat</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Ajoneuvojen jakauma nopeusluokittain&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Percentiles</source>
        <translation>Persentiilit</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Lähestyvät ajoneuvot&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Loittonevat ajoneuvot&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Lukemien määrä</translation>
    </message>
    <message>
        <source>Nombre véhicules</source>
        <translation>Ajoneuvojen määrä</translation>
    </message>
    <message>
        <source>Vitesse moyenne</source>
        <translation>Keskinopeus</translation>
    </message>
    <message>
        <source>Vitesse maximale</source>
        <translation>Enimmäisnopeus</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>Suunta</translation>
    </message>
    <message>
        <source>Campagnes</source>
        <translation>Kampanjat</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Date d&apos;enregistrement:</source>
        <translation>Tallennuspäivä:</translation>
    </message>
    <message>
        <source>Date de début:</source>
        <translation>Alkupäivä:</translation>
    </message>
    <message>
        <source>Date de fin:</source>
        <translation>Loppupäivä:</translation>
    </message>
    <message>
        <source>Nombre de mesures:</source>
        <translation>Mittausten määrä:</translation>
    </message>
    <message>
        <source>Nombre de jours:</source>
        <translation>Päivien määrä:</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>Commentaires</source>
        <translation>Kommentit</translation>
    </message>
    <message>
        <source>Editer</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Avaa</translation>
    </message>
    <message>
        <source>CTRL+O</source>
        <translation>CTRL+O</translation>
    </message>
    <message>
        <source>Ouvre un fichier de statistiques</source>
        <translation>Avaa tilastotiedoston</translation>
    </message>
    <message>
        <source>&amp;Exporter</source>
        <translation>&amp;Vie</translation>
    </message>
    <message>
        <source>CTRL+S</source>
        <translation>CTRL+S</translation>
    </message>
    <message>
        <source>Exporte les statistiques dans un fichier</source>
        <translation>Vie tilastot tiedostoon</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>Arrête l&apos;application</source>
        <translation>Lopettaa sovelluksen</translation>
    </message>
    <message>
        <source>&amp;Portée</source>
        <translation>&amp;Kantama</translation>
    </message>
    <message>
        <source>CTRL+P</source>
        <translation>CTRL+P</translation>
    </message>
    <message>
        <source>Portée du radar</source>
        <translation>Tutkan kantama</translation>
    </message>
    <message>
        <source>&amp;Précision</source>
        <translation>&amp;Tarkkuus</translation>
    </message>
    <message>
        <source>CTRL+F</source>
        <translation>CTRL+F</translation>
    </message>
    <message>
        <source>Interval de temps</source>
        <translation>Aikajakso</translation>
    </message>
    <message>
        <source>&amp;A propos de %1</source>
        <translation>&amp;Tietoja ohjelmasta %1</translation>
    </message>
    <message>
        <source>CTRL+A</source>
        <translation>CTRL+A</translation>
    </message>
    <message>
        <source>A propos de l&apos;application</source>
        <translation>Tietoja sovelluksesta</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Outils</source>
        <translation>T&amp;yökalut</translation>
    </message>
    <message>
        <source>&amp;A propos</source>
        <translation>&amp;Tietoja</translation>
    </message>
    <message>
        <source>Document PDF</source>
        <translation>PDF-asiakirja</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>rafraichir</source>
        <translation>päivitä</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>à propos %1</source>
        <translation>tietoja: %1</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Définition des percentiles &lt;sup&gt;*&lt;/*&gt;&lt;/h3&gt;&lt;hr/&gt;La vitesse &lt;b&gt;V85&lt;/b&gt; définit la vitesse en dessous de laquelle circulent 85 % des VL libres (non contraints par la circulation des autres véhicules).&lt;br/&gt;&lt;br/&gt;Les valeurs &lt;b&gt;V50&lt;/b&gt; et &lt;b&gt;V30&lt;/b&gt; mesurent respectivement les vitesses 50 et 30&lt;br/&gt;&lt;br/&gt;(*) &lt;i&gt;source : SETRA 2008&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;</source>
        <translation>&lt;h3&gt;Persentiilien määritelmä &lt;sup&gt;*&lt;/*&gt;&lt;/h3&gt;&lt;hr/&gt;Nopeus &lt;b&gt;V85&lt;/b&gt; on nopeus, jota hitaammin 85 % vapaasti liikkuvista kevyistä ajoneuvoista ajaa (muu liikenne ei rajoita niitä).&lt;br/&gt;&lt;br/&gt;Arvot &lt;b&gt;V50&lt;/b&gt; ja &lt;b&gt;V30&lt;/b&gt; mittaavat vastaavasti 50 ja 30 prosentin nopeuksia&lt;br/&gt;&lt;br/&gt;(*) &lt;i&gt;lähde: SETRA 2008&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Les moyennes sont de type &apos;arithmétiques&apos;.</source>
        <translation>Keskiarvot ovat &apos;aritmeettisia&apos;.</translation>
    </message>
    <message>
        <source>Pourcentage de véhicules</source>
        <translation>Ajoneuvojen osuus</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>mainwindow</comment>
        <translation> (ja yli)</translation>
    </message>
    <message>
        <source>Véhicules entrants</source>
        <translation>Lähestyvät ajoneuvot</translation>
    </message>
    <message>
        <source>Véhicules sortants</source>
        <translation>Loittonevat ajoneuvot</translation>
    </message>
    <message>
        <source>Sens entrant (%1 %2)</source>
        <translation>Lähestyvä suunta (%1 %2)</translation>
    </message>
    <message>
        <source>Sens sortant (%1 %2)</source>
        <translation>Loittoneva suunta (%1 %2)</translation>
    </message>
    <message>
        <source>Véhicules entrant %1</source>
        <translation>Lähestyvät ajoneuvot %1</translation>
    </message>
    <message>
        <source>Véhicules sortant %1</source>
        <translation>Loittonevat ajoneuvot %1</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exportation</source>
        <translation>Vientivirhe</translation>
    </message>
    <message>
        <source>Ouverture du fichier %1 en écriture impossible</source>
        <translation>Tiedostoa %1 ei voi avata kirjoitusta varten</translation>
    </message>
    <message>
        <source>Comma Separated Value (*.csv)</source>
        <translation>Comma Separated Value (*.csv)</translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</source>
        <translation>Tiedosto %1 on jo olemassa.
Haluatko korvata sen?</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Suunta</translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>print</comment>
        <translation> (ja yli)</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Tulostus</translation>
    </message>
    <message>
        <source>Impression indisponible pour ce graphique</source>
        <translation>Tulostus ei ole käytettävissä tälle kaaviolle</translation>
    </message>
    <message>
        <source>Rapport d&apos;exploitation</source>
        <translation>Käyttöraportti</translation>
    </message>
    <message>
        <source>Aucun graphique à exporter : ouvrez d&apos;abord une base de statistiques.</source>
        <translation>Ei vietäviä kaavioita: avaa ensin tilastotietokanta.</translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation>PostScript-muoto (.ps) ei ole käytettävissä: valitse tiedostonimi, jonka pääte on .pdf.</translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>exportPdf</comment>
        <translation> (ja yli)</translation>
    </message>
    <message>
        <source>&lt;td align=left&gt;&lt;b&gt;VYRGRAPH&lt;/b&gt;&lt;br /&gt;Version </source>
        <translation>&lt;td align=left&gt;&lt;b&gt;VYRGRAPH&lt;/b&gt;&lt;br /&gt;Versio </translation>
    </message>
    <message>
        <source>&lt;td align=center&gt;SYNTHESE DES MESURES&lt;/td&gt;</source>
        <translation>&lt;td align=center&gt;MITTAUSTEN YHTEENVETO&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=left&gt;&lt;b&gt;Référence&amp;nbsp;:&amp;nbsp;</source>
        <translation>&lt;td align=left&gt;&lt;b&gt;Viite:&amp;nbsp;</translation>
    </message>
    <message>
        <source>&lt;td align=right&gt;Page {page} sur {pages}&lt;/td&gt;</source>
        <translation>&lt;td align=right&gt;Sivu {page}/{pages}&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td width=20%&gt;&lt;b&gt;Début d&apos;exploitation:&lt;/b&gt;&lt;/td&gt;&lt;td align=left width=45%&gt;</source>
        <translation type="vanished">&lt;td width=20%&gt;&lt;b&gt;Käytön alku:&lt;/b&gt;&lt;/td&gt;&lt;td align=left width=45%&gt;</translation>
    </message>
    <message>
        <source>&lt;td width=20%&gt;&lt;b&gt;Fin d&apos;exploitation:&lt;/b&gt;&lt;/td&gt;&lt;td align=left  width=45%&gt;</source>
        <translation type="vanished">&lt;td width=20%&gt;&lt;b&gt;Käytön loppu:&lt;/b&gt;&lt;/td&gt;&lt;td align=left  width=45%&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=left width=20%&gt;&lt;b&gt;Lieu de la mesure:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="vanished">&lt;td align=left width=20%&gt;&lt;b&gt;Mittauspaikka:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=left width=20%&gt;&lt;b&gt;Commentaire:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="vanished">&lt;td align=left width=20%&gt;&lt;b&gt;Kommentti:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentiles de vitesse sens entrant&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Nopeuspersentiilit, lähestyvä suunta&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentiles de vitesse sens sortant&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Nopeuspersentiilit, loittoneva suunta&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</translation>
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
        <translation>&lt;body&gt;&lt;h2&gt;Mittaushistoria&lt;/h2&gt;&lt;hr&gt;&lt;table width=100% class=sample cellspacing=0&gt;</translation>
    </message>
    <message>
        <source>Le rapport %1 n&apos;a pas pu être écrit en entier (disque plein ?). Le fichier précédent est conservé.</source>
        <translation>Raporttia %1 ei voitu kirjoittaa kokonaan (levy täynnä?). Edellinen tiedosto säilytetään.</translation>
    </message>
    <message>
        <source>Le rapport a été écrit dans le fichier %1, mais aucun programme n&apos;a pu l&apos;ouvrir : aucune visionneuse de documents PDF n&apos;a été trouvée.</source>
        <translation>Raportti kirjoitettiin tiedostoon %1, mutta mikään ohjelma ei voinut avata sitä: PDF-katseluohjelmaa ei löytynyt.</translation>
    </message>
    <message>
        <source>Charger les statistiques...</source>
        <translation>Lataa tilastot...</translation>
    </message>
    <message>
        <source>Base de données (*.db)</source>
        <translation>Tietokanta (*.db)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Vakio</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Lisäasetukset</translation>
    </message>
    <message>
        <source>Statistiques indisponibles</source>
        <translation>Tilastot eivät ole käytettävissä</translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture de la base de données.</source>
        <translation>Virhe tietokannan avaamisessa.</translation>
    </message>
    <message>
        <source>Statistiques indisponibles, la base de données est vide</source>
        <translation>Tilastot eivät ole käytettävissä, tietokanta on tyhjä</translation>
    </message>
    <message>
        <source>Campagne du %1</source>
        <translation>Kampanja %1</translation>
    </message>
    <message>
        <source>Le mode de stockage des statistiques pour certaines campagnes est
différent du mode de la première campagne sélectionnée.

Ces statistiques créées avec une version de matériel différent ne
peuvent être mélangées et ont été ignorées

</source>
        <translation>Joidenkin kampanjoiden tilastojen tallennustila poikkeaa
ensimmäisen valitun kampanjan tilasta.

Eri laitteistoversiolla luotuja tilastoja ei
voi yhdistää, joten ne on ohitettu

</translation>
    </message>
    <message>
        <source>Des campagnes intermédiaires ont été sélectionnées
automatiquement pour garantir la continuité des données.</source>
        <translation>Välissä olevat kampanjat valittiin
automaattisesti tietojen jatkuvuuden varmistamiseksi.</translation>
    </message>
    <message>
        <source>Portée du radar (mètres):</source>
        <translation>Tutkan kantama (metreinä):</translation>
    </message>
    <message>
        <source>Seuil de filtrage des mesures (minutes):</source>
        <translation>Mittausten suodatuskynnys (minuutteina):</translation>
    </message>
    <message>
        <source>Diviseur de portée:</source>
        <translation>Kantaman jakaja:</translation>
    </message>
    <message>
        <source>Vitesses Moyennes/Maximales indisponibles</source>
        <translation>Keski-/enimmäisnopeudet eivät ole käytettävissä</translation>
    </message>
    <message>
        <source>Vitesses moyennes</source>
        <translation>Keskinopeudet</translation>
    </message>
    <message>
        <source>Vitesses maximum</source>
        <translation>Enimmäisnopeudet</translation>
    </message>
    <message>
        <source>Véhicules entrants %1</source>
        <translation>Lähestyvät ajoneuvot %1</translation>
    </message>
    <message>
        <source>Véhicules sortants %1</source>
        <translation>Loittonevat ajoneuvot %1</translation>
    </message>
    <message>
        <source>Entrant</source>
        <translation>Lähestyvät</translation>
    </message>
    <message>
        <source>Sortant</source>
        <translation>Loittonevat</translation>
    </message>
    <message>
        <source>Début d&apos;exploitation:</source>
        <translation>Käytön alku:</translation>
    </message>
    <message>
        <source>Fin d&apos;exploitation:</source>
        <translation>Käytön loppu:</translation>
    </message>
    <message>
        <source>Statistiques de trafic</source>
        <translation>Liikennetilastot</translation>
    </message>
    <message>
        <source>Aucune statistique à exporter : ouvrez d&apos;abord une base de statistiques.</source>
        <translation>Ei vietäviä tilastoja: avaa ensin tilastotietokanta.</translation>
    </message>
</context>
<context>
    <name>vyrgraph::QorvCampaign</name>
    <message>
        <source>Téléchargement du %1</source>
        <translation>Lataus %1</translation>
    </message>
    <message>
        <source>Campagne créée automatiquement</source>
        <translation>Automaattisesti luotu kampanja</translation>
    </message>
</context>
<context>
    <name>vyrgraph::SpeedArea</name>
    <message>
        <source>Emplacement</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Zone :</source>
        <translation>Alue:</translation>
    </message>
    <message>
        <source>Ajouter un nouvel emplacement</source>
        <translation>Lisää uusi sijainti</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Supprimer l&apos;emplacement courant</source>
        <translation>Poista nykyinen sijainti</translation>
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
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Lisää rivi nykyisen rivin jälkeen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Supprimer la ligne courante</source>
        <translation>Poista nykyinen rivi</translation>
    </message>
    <message>
        <source>Importer des emplacements à partir d&apos;un fichier</source>
        <translation>Tuo sijainnit tiedostosta</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Restaurer les paramètres par défaut</source>
        <translation>Palauta oletusparametrit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Nom de l&apos;emplacement:</source>
        <translation>Sijainnin nimi:</translation>
    </message>
    <message>
        <source>Vous allez supprimer la zone &lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;Etes-vous sûr ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Alue &lt;b&gt;%1&lt;/b&gt; poistetaan&lt;br/&gt;Oletko varma?&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>La zone &lt;b&gt;%1&lt;/b&gt; va être réinitialisée&lt;br/&gt;&lt;br/&gt;Etes-vous sûr ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Alue &lt;b&gt;%1&lt;/b&gt; palautetaan alkutilaan&lt;br/&gt;&lt;br/&gt;Oletko varma?&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement</source>
        <translation>Virhe tallennuksessa</translation>
    </message>
    <message>
        <source>Ecriture du fichier %1 impossible</source>
        <translation>Tiedostoon %1 ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Veuillez compléter la table</source>
        <translation>Täydennä taulukko</translation>
    </message>
    <message>
        <source>Les vitesses doivent être contiguës</source>
        <translation>Nopeuksien on oltava yhtenäisiä</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Välit</translation>
    </message>
    <message>
        <source>Le nombre maximum d&apos;interval est atteint.&lt;br/&gt;Vous ne pouvez plus en ajouter de nouveau.</source>
        <translation>Välien enimmäismäärä on saavutettu.&lt;br/&gt;Uusia ei voi lisätä.</translation>
    </message>
    <message>
        <source>La table ne peut pas être vide.</source>
        <translation>Taulukko ei voi olla tyhjä.</translation>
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
        <translation>nopeus</translation>
    </message>
    <message>
        <source>Nombre de véhicules par heure</source>
        <translation>Ajoneuvojen määrä tunnissa</translation>
    </message>
    <message>
        <source>Nombre de véhicules</source>
        <translation>Ajoneuvojen määrä</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Nombre de véhicules par tranche de %1 h</source>
        <translation>Ajoneuvojen määrä %1 tunnin jaksoissa</translation>
    </message>
    <message>
        <source>Nombre de véhicules par tranche de %1 min</source>
        <translation>Ajoneuvojen määrä %1 minuutin jaksoissa</translation>
    </message>
</context>
</TS>
