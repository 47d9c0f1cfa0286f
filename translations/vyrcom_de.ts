<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr">
<context>
    <name>AdvLuminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Ambre</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Niveau energie haut</source>
        <translation>Hohes Energieniveau</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Niveau energie bas</source>
        <translation>Niedriges Energieniveau</translation>
    </message>
    <message>
        <source>Afficheur</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Numérique</source>
        <translation>Numerisch</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Eclairement extérieur (en Lux)</source>
        <translation>Beleuchtungsstärke außen (in Lux)</translation>
    </message>
    <message>
        <source>Puissance d&apos;affichage (%)</source>
        <translation>Anzeigeleistung (%)</translation>
    </message>
</context>
<context>
    <name>AnalogClock</name>
    <message>
        <source>Analog Clock</source>
        <translation>Analoguhr</translation>
    </message>
</context>
<context>
    <name>Audit</name>
    <message>
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Paquet</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Réponse</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Initialisieren</translation>
    </message>
    <message>
        <source>Effectué</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>a échoué</source>
        <translation>fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>BleAuthentication</name>
    <message>
        <source>Authentification bluetooth</source>
        <translation>Bluetooth-Authentifizierung</translation>
    </message>
</context>
<context>
    <name>BootLoader</name>
    <message>
        <source>Configurateur VYRCOM</source>
        <translation>VYRCOM-Konfigurator</translation>
    </message>
    <message>
        <source>Version microcontrolleur</source>
        <translation>Mikrocontroller-Version</translation>
    </message>
    <message>
        <source>Version logiciel</source>
        <comment>bootloader</comment>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;MISE A JOUR DU LOGICIEL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;SOFTWARE-UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SOURCES</source>
        <translation>QUELLEN</translation>
    </message>
    <message>
        <source>Fichier mémoire flash :</source>
        <translation>Flash-Speicherdatei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Fichier composant eeprom :</source>
        <translation>EEPROM-Bausteindatei:</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmieren</translation>
    </message>
    <message>
        <source>Effacement des anciens logiciels</source>
        <translation>Alte Software löschen</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fichier programme Flash</source>
        <translation>Flash-Programmdatei</translation>
    </message>
    <message>
        <source>Fichier programme EEprom</source>
        <translation>EEPROM-Programmdatei</translation>
    </message>
    <message>
        <source>Programmation du matériel</source>
        <translation>Programmierung des Geräts</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Sauvegarde du logiciel</source>
        <translation>Sicherung der Software</translation>
    </message>
    <message>
        <source>Opération impossible, utilitaire de programmation introuvable</source>
        <translation>Vorgang nicht möglich, Programmierwerkzeug nicht gefunden</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Détail de la procédure:

</source>
        <translation>Ablauf im Einzelnen:

</translation>
    </message>
    <message>
        <source>1. Appuyer simultanément sur le bouton ON/OFF et MODE.
</source>
        <translation>1. Drücken Sie gleichzeitig die Taste ON/OFF und die Modustaste MODE.
</translation>
    </message>
    <message>
        <source>2. Attendre que la led verte clignote.
</source>
        <translation>2. Warten Sie, bis die grüne LED blinkt.
</translation>
    </message>
    <message>
        <source>3. Relâcher l’appui sur les boutons ON/OFF et MODE....
</source>
        <translation>3. Lassen Sie die Taste ON/OFF und die Modustaste MODE los....
</translation>
    </message>
    <message>
        <source>1- Positionnez le sélecteur sur &apos;OFF&apos; puis attendez dix secondes.

</source>
        <translation>1- Stellen Sie den Wahlschalter auf &apos;OFF&apos; und warten Sie zehn Sekunden.

</translation>
    </message>
    <message>
        <source>2- Sélectionnez une autre position puis retournez sur la position &apos;OFF&apos;

</source>
        <translation>2- Wählen Sie eine andere Stellung und kehren Sie dann in die Stellung &apos;OFF&apos; zurück

</translation>
    </message>
    <message>
        <source>3- Lancer la procédure dans les vingt secondes suivantes...

</source>
        <translation>3- Starten Sie den Vorgang innerhalb der nächsten zwanzig Sekunden...

</translation>
    </message>
    <message>
        <source>
Souhaitez-vous poursuivre ?</source>
        <translation>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Programmation effectuée</source>
        <translation>Programmierung abgeschlossen</translation>
    </message>
    <message>
        <source>La programmation a échoué</source>
        <translation>Die Programmierung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sauvegarde effectuée</source>
        <translation>Sicherung abgeschlossen</translation>
    </message>
    <message>
        <source>La sauvegarde a échoué</source>
        <translation>Die Sicherung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Interrompre</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Ausführungsfehler</translation>
    </message>
</context>
<context>
    <name>CalendarSelector</name>
    <message>
        <source>Calendriers</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Zeitfenster</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Debut validité</source>
        <translation>Gültig ab</translation>
    </message>
    <message>
        <source>Fin validité</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nouveau calendrier</source>
        <comment>Calendar creation</comment>
        <translation>Neuer Kalender</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar creation name</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être créé.</source>
        <translation>Der Kalender &apos;%1&apos; konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar rename</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être renommé.</source>
        <translation>Der Kalender &apos;%1&apos; konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Vous allez effacer le calendrier %1.
Voulez-vous continuer ?</source>
        <translation>Sie sind dabei, den Kalender %1 zu löschen.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être entièrement supprimé.</source>
        <translation>Der Kalender &apos;%1&apos; konnte nicht vollständig gelöscht werden.</translation>
    </message>
    <message>
        <source>Exporter un calendrier</source>
        <comment>Calendar exportation</comment>
        <translation>Kalender exportieren</translation>
    </message>
    <message>
        <source>Calendar file(*.vyrcl)</source>
        <translation>Calendar file(*.vyrcl)</translation>
    </message>
    <message>
        <source>Exportation effectuée</source>
        <comment>Calendar exportation</comment>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>L&apos;exportation a échoué</source>
        <comment>Calendar exportation</comment>
        <translation>Der Export ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Importer un calendrier</source>
        <comment>Calendar importation</comment>
        <translation>Kalender importieren</translation>
    </message>
    <message>
        <source>L&apos;importation a échoué</source>
        <comment>Calendar importation</comment>
        <translation>Der Import ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Importation effectuée</source>
        <comment>Calendar importation</comment>
        <translation>Import abgeschlossen</translation>
    </message>
</context>
<context>
    <name>Campaign</name>
    <message>
        <source>Statistiques</source>
        <translation>Statistiken</translation>
    </message>
    <message>
        <source>Informations sur la campagne statistiques</source>
        <translation>Informationen zur Statistikkampagne</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>ChgcRec</name>
    <message>
        <source>Courant de préconditionnement (CC)</source>
        <translation>Vorkonditionierungsstrom (CC)</translation>
    </message>
    <message>
        <source>Courant de charge nominal</source>
        <translation>Nennladestrom</translation>
    </message>
    <message>
        <source>Courant de détection de fin de charge</source>
        <translation>Strom für die Ladeende-Erkennung</translation>
    </message>
    <message>
        <source>Tension nécessaire au courant de préconditionnement</source>
        <translation>Erforderliche Spannung für den Vorkonditionierungsstrom</translation>
    </message>
    <message>
        <source>Tension pour commencer un nouveau cycle de charge</source>
        <translation>Spannung zum Start eines neuen Ladezyklus</translation>
    </message>
    <message>
        <source>Tension nominale de charge boost en état CV</source>
        <translation>Nenn-Boost-Ladespannung im CV-Zustand</translation>
    </message>
    <message>
        <source>Tension nominale de charge maintien en état FLOAT</source>
        <translation>Nenn-Erhaltungsladespannung im FLOAT-Zustand</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge Float (pack 6 cellules)</source>
        <translation>Temperaturkoeff. für die Float-Ladespannung (6-Zellen-Pack)</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge boost (pack 6 cellules)</source>
        <translation>Temperaturkoeff. für die Boost-Ladespannung (6-Zellen-Pack)</translation>
    </message>
    <message>
        <source>Température positive de coupure de la charge</source>
        <translation>Positive Ladeabschalttemperatur</translation>
    </message>
    <message>
        <source>Température positive de reprise de la charge</source>
        <translation>Positive Temperatur für die Wiederaufnahme der Ladung</translation>
    </message>
    <message>
        <source>Température négative de coupure de la charge</source>
        <translation>Negative Ladeabschalttemperatur</translation>
    </message>
    <message>
        <source>Température négative de reprise de la charge</source>
        <translation>Negative Temperatur für die Wiederaufnahme der Ladung</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CC</source>
        <translation>Maximale ununterbrochene Zeit im CC-Zustand</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CV en mode secteur</source>
        <translation>Maximale ununterbrochene Zeit im CV-Zustand im Netzmodus</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interuption dans l&apos;état CV en mode solaire</source>
        <translation>Maximale ununterbrochene Zeit im CV-Zustand im Solarmodus</translation>
    </message>
    <message>
        <source>Temps maximum passé quotidiennement dans l&apos;état CV</source>
        <translation>Maximale tägliche Zeit im CV-Zustand</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>Configurateur</source>
        <translation>Konfigurator</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Textanzeige</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur texte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Textanzeige&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur numérique&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Ziffernanzeige&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Module radar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Radarmodul&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Communication&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Kommunikation&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Ziffernanzeige</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Zweifarbig</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Symbole alternatif</source>
        <translation>Alternatives Symbol</translation>
    </message>
    <message>
        <source>Rappel danger</source>
        <translation>Gefahrenhinweis</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Module radar</source>
        <translation>Radarmodul</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Modem GPRS</source>
        <translation>GPRS-Modem</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>défaut</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>Bad serialization key</source>
        <translation>Ungültiger Serialisierungsschlüssel</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas pu être enregistrés dans %1 :
%2</source>
        <translation>Die Profile konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gefahr</translation>
    </message>
    <message>
        <source>GC864 / Auto</source>
        <translation>GC864 / Auto</translation>
    </message>
    <message>
        <source>UC864</source>
        <translation>UC864</translation>
    </message>
    <message>
        <source>Le fichier des profils %1 est incomplet et n&apos;a pas pu être lu : ses profils ne sont pas proposés.

Il sera conservé sous le nom %2 au prochain enregistrement.</source>
        <translation>Die Profildatei %1 ist unvollständig und konnte nicht gelesen werden: Ihre Profile werden nicht angeboten.

Sie wird beim nächsten Speichern unter dem Namen %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas été enregistrés : le fichier incomplet %1 n&apos;a pas pu être conservé sous le nom %2 :
%3</source>
        <translation>Die Profile wurden nicht gespeichert: Die unvollständige Datei %1 konnte nicht unter dem Namen %2 aufbewahrt werden:
%3</translation>
    </message>
</context>
<context>
    <name>CountImpactParser</name>
    <message>
        <source>File open error</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
</context>
<context>
    <name>DialogCRC</name>
    <message>
        <source>Calc CRC</source>
        <translation>CRC berechnen</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>BIN</source>
        <translation>BIN</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>CRC16</source>
        <translation>CRC16</translation>
    </message>
    <message>
        <source>CRC(MODBUS RTU)</source>
        <translation>CRC(MODBUS RTU)</translation>
    </message>
</context>
<context>
    <name>DialogSCHEDULER</name>
    <message>
        <source>Affichage par créneaux</source>
        <translation>Anzeige nach Zeitfenstern</translation>
    </message>
    <message>
        <source>JOURS</source>
        <translation>TAGE</translation>
    </message>
    <message>
        <source>lundi</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>mardi</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>mercredi</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>jeudi</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>vendredi</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>samedi</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>dimanche</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>HEURES DE FONCTIONNEMENT</source>
        <translation>BETRIEBSZEITEN</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Créneau 1</source>
        <translation>Zeitfenster 1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Créneau 2</source>
        <translation>Zeitfenster 2</translation>
    </message>
    <message>
        <source>Créneau 3</source>
        <translation>Zeitfenster 3</translation>
    </message>
    <message>
        <source>Créneau 4</source>
        <translation>Zeitfenster 4</translation>
    </message>
    <message>
        <source>Fonctionnement radar limité à ces créneaux</source>
        <translation>Anzeige nur in diesen Zeitfenstern aktiv</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>SCHWELLEN</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Mindestgeschwindigkeit für die Anzeige</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Geschwindigkeit für den Farbwechsel</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Warnschwelle vor der Rotanzeige</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Auslösegeschwindigkeit für das Blinken</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Sperrgeschwindigkeit der Anzeige</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Auslösegeschwindigkeit des Relais</translation>
    </message>
    <message>
        <source>MODE COMPLEMENTAIRE</source>
        <translation>ZUSATZMODUS</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Alternative Anzeige aktivieren</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>NACHRICHTEN</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Nachricht Nr. 1</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Nachricht Nr. 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Nachricht Nr. 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Nachricht Nr. 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Nachricht Nr. 5</translation>
    </message>
</context>
<context>
    <name>Dynamic</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt; font-weight:600; color:#0000ff;&quot;&gt;Affichage dynamique&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt; font-weight:600; color:#0000ff;&quot;&gt;Dynamische Anzeige&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse de clignotement:</source>
        <translation>Blinkgeschwindigkeit:</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Rapide</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Durée du cycle:</source>
        <translation>Zyklusdauer:</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Période de clignotement:</source>
        <translation>Blinkperiode:</translation>
    </message>
</context>
<context>
    <name>ExtendedScheduler</name>
    <message>
        <source>Slot inactif</source>
        <translation>Inaktives Zeitfenster</translation>
    </message>
    <message>
        <source>Calendrier annuel</source>
        <translation>Jahreskalender</translation>
    </message>
    <message>
        <source>Le calendrier n&apos;a pas pu être enregistré ; les jours enregistrés sont inchangés.</source>
        <translation>Der Kalender konnte nicht gespeichert werden; die gespeicherten Tage bleiben unverändert.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FlashSettings</name>
    <message>
        <source>FLASH</source>
        <translation>FLASH</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU MESSAGE FLASH&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;EINSTELLUNG DER FLASH-NACHRICHT&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message flash sera affiché dès que la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;mesurée sera compatible avec la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;associée au message sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Die Flash-Nachricht wird angezeigt, sobald die &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;gemessene Geschwindigkeit der Geschwindigkeit &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;der gewählten Nachricht entspricht.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Type de flash</source>
        <translation>Flash-Typ</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Dreifach</translation>
    </message>
    <message>
        <source>Mph</source>
        <translation>Mph</translation>
    </message>
</context>
<context>
    <name>GText</name>
    <message>
        <source>Mouvement vers la gauche</source>
        <translation>Bewegung nach links</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Bewegung nach rechts</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Bewegung nach oben</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Bewegung nach unten</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Zerstreuen nach links</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Zerstreuen nach rechts</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Zerstreuen nach oben</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Zerstreuen nach unten</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>Von der Mitte zu den Seiten</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>Von den Seiten zur Mitte</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>Von der Mitte nach oben/unten</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>Von oben/unten zur Mitte</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Mode continu</source>
        <translation>Dauermodus</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Danke</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Vorsicht</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gefahr</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Lächeln</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Grimasse</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Bodenschwelle</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>Hinweis Schule</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Kreuzung</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Rechtskurve</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Linkskurve</translation>
    </message>
    <message>
        <source>Virages droite/gauche</source>
        <translation>Kurven rechts/links</translation>
    </message>
    <message>
        <source>Virages gauche/droite</source>
        <translation>Kurven links/rechts</translation>
    </message>
    <message>
        <source>Zone 30</source>
        <translation>30-Zone</translation>
    </message>
    <message>
        <source>Zone 50</source>
        <translation>50-Zone</translation>
    </message>
    <message>
        <source>Zone 70</source>
        <translation>70-Zone</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Zu schnell</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Le fichier image

%1

 est introuvable ?</source>
        <translation type="vanished">Die Bilddatei

%1

 wurde nicht gefunden?</translation>
    </message>
</context>
<context>
    <name>LogAuthentication</name>
    <message>
        <source>Authentification</source>
        <translation>Authentifizierung</translation>
    </message>
</context>
<context>
    <name>Luminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Ambre/Vert</source>
        <translation>Gelb/Grün</translation>
    </message>
    <message>
        <source>Luminosité de l&apos;affichage:</source>
        <translation>Anzeigehelligkeit:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Umgebungshelligkeit</translation>
    </message>
    <message>
        <source>Luminosité émise</source>
        <translation>Abgestrahlte Helligkeit</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Veuillez connecter votre matériel et lancer une détection</source>
        <translation>Bitte schließen Sie Ihr Gerät an und starten Sie eine Erkennung</translation>
    </message>
    <message>
        <source>Recharger les paramètres stockés dans le radar</source>
        <translation>Die in der Anzeige gespeicherten Parameter neu laden</translation>
    </message>
    <message>
        <source>Rafaîchir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Détection automatique d&apos;un équipement&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Automatische Erkennung eines Geräts&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Détection équipement</source>
        <translation>Geräteerkennung</translation>
    </message>
    <message>
        <source>Détecter</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Statistiques disponibles dans votre radar</source>
        <translation>In Ihrer Anzeige verfügbare Statistiken</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Effacer les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Statistiken löschen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Statistiques disponibles sur cet ordinateur</source>
        <translation>Auf diesem Computer verfügbare Statistiken</translation>
    </message>
    <message>
        <source>Mesures totales</source>
        <translation>Messungen gesamt</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Télécharger les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Statistiken herunterladen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Télécharger les statistiques</source>
        <translation>Statistiken herunterladen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Récupérer les statistiques depuis VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Statistiken von VYR-MOBILE abrufen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Statistiques VYR-MOBILE</source>
        <translation>VYR-MOBILE-Statistiken</translation>
    </message>
    <message>
        <source>Détecter le matériel</source>
        <translation>Gerät erkennen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Version logicielle</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>MATERIEL</source>
        <translation>GERÄT</translation>
    </message>
    <message>
        <source>Identification:</source>
        <translation>Identifikation:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>SCHWELLEN</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Mindestgeschwindigkeit für die Anzeige</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Geschwindigkeit für den Farbwechsel</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Warnschwelle vor der Rotanzeige</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Auslösegeschwindigkeit für das Blinken</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Sperrgeschwindigkeit der Anzeige</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Auslösegeschwindigkeit des Relais</translation>
    </message>
    <message>
        <source>Affichage tricolore (vert / ambre / rouge )</source>
        <translation>Dreifarbige Anzeige (grün / gelb / rot )</translation>
    </message>
    <message>
        <source>STATISTIQUES</source>
        <translation>STATISTIKEN</translation>
    </message>
    <message>
        <source>Simple sens</source>
        <translation>Eine Richtung</translation>
    </message>
    <message>
        <source>Double sens</source>
        <translation>Beide Richtungen</translation>
    </message>
    <message>
        <source>ESPION</source>
        <translation>SPION</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Fréquence </source>
        <translation>Frequenz </translation>
    </message>
    <message>
        <source>1/10 sec</source>
        <translation>1/10 sec</translation>
    </message>
    <message>
        <source>MODES COMPLEMENTAIRES</source>
        <translation>ZUSATZMODI</translation>
    </message>
    <message>
        <source>Affichage par créneaux</source>
        <translation>Anzeige nach Zeitfenstern</translation>
    </message>
    <message>
        <source>Type d&apos;affichage alternatif :</source>
        <translation>Art der alternativen Anzeige:</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Alternative Anzeige aktivieren</translation>
    </message>
    <message>
        <source>Fonction panneau dynamique</source>
        <translation>Funktion dynamische Anzeigetafel</translation>
    </message>
    <message>
        <source>Affichage ambre uniquement</source>
        <translation>Nur gelbe Anzeige</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>NACHRICHTEN</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Nachricht Nr. 1</translation>
    </message>
    <message>
        <source>Flash actif</source>
        <translation>Flash aktiv</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Nachricht Nr. 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Nachricht Nr. 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Nachricht Nr. 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Nachricht Nr. 5</translation>
    </message>
    <message>
        <source>Mode flash</source>
        <translation>Flash-Modus</translation>
    </message>
    <message>
        <source>HORLOGE</source>
        <translation>UHR</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;CONFIGURATION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;KONFIGURATION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Position 1</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Position 2</translation>
    </message>
    <message>
        <source>Position 3</source>
        <translation>Position 3</translation>
    </message>
    <message>
        <source>Position 4</source>
        <translation>Position 4</translation>
    </message>
    <message>
        <source>Position 5</source>
        <translation>Position 5</translation>
    </message>
    <message>
        <source>Position custom</source>
        <translation>Benutzerdefinierte Position</translation>
    </message>
    <message>
        <source>Position Custom Bis</source>
        <translation>Benutzerdefinierte Position 2</translation>
    </message>
    <message>
        <source>DUREES</source>
        <translation>DAUER</translation>
    </message>
    <message>
        <source>Maintien du relais</source>
        <translation>Haltezeit des Relais</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Affichage de la vitesse</source>
        <translation>Anzeige der Geschwindigkeit</translation>
    </message>
    <message>
        <source>Affichage complémentaire</source>
        <translation>Zusätzliche Anzeige</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Affichage désactivé</source>
        <translation>Anzeige aus</translation>
    </message>
    <message>
        <source>Affichage du message</source>
        <translation>Anzeige der Nachricht</translation>
    </message>
    <message>
        <source>Durée de clignotement</source>
        <translation>Blinkdauer</translation>
    </message>
    <message>
        <source>LOGICIEL</source>
        <translation>SOFTWARE</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>MESSAGE N° 6</source>
        <translation>NACHRICHT NR. 6</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>KONFIGURATION</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Radarverstärkung</translation>
    </message>
    <message>
        <source>Délai auto-extinction</source>
        <translation>Abschaltverzögerung</translation>
    </message>
    <message>
        <source>x  5 sec.</source>
        <translation>x  5 sec.</translation>
    </message>
    <message>
        <source>Affichage mise sous tension</source>
        <translation>Anzeige beim Einschalten</translation>
    </message>
    <message>
        <source>LUMINOSITE</source>
        <translation>HELLIGKEIT</translation>
    </message>
    <message>
        <source>Rouge:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Vert/Ambre:</source>
        <translation>Grün/Gelb:</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Environnement</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>BATTERIE</translation>
    </message>
    <message>
        <source>niveau normal</source>
        <translation>normaler Pegel</translation>
    </message>
    <message>
        <source>1/10 Volts</source>
        <translation>1/10 Volts</translation>
    </message>
    <message>
        <source>Desactivation message</source>
        <translation>Nachricht deaktivieren</translation>
    </message>
    <message>
        <source>niveau bas</source>
        <translation>niedriger Pegel</translation>
    </message>
    <message>
        <source>sécurité</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>BUS</source>
        <translation>BUS</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>Affichage numérique :</source>
        <translation>Ziffernanzeige:</translation>
    </message>
    <message>
        <source>Affichage messagerie</source>
        <translation>Nachrichtenanzeige</translation>
    </message>
    <message>
        <source>FONCTIONS</source>
        <translation>FUNKTIONEN</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Différential</source>
        <translation>Differenziell</translation>
    </message>
    <message>
        <source>Unités</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>SANKTIONEN</translation>
    </message>
    <message>
        <source>Dépassement</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>points perdus</source>
        <translation>Strafpunkte</translation>
    </message>
    <message>
        <source>SIMULATION</source>
        <translation>SIMULATION</translation>
    </message>
    <message>
        <source>Vitesse de départ</source>
        <translation>Startgeschwindigkeit</translation>
    </message>
    <message>
        <source>Vitesse d&apos;arrivée</source>
        <translation>Endgeschwindigkeit</translation>
    </message>
    <message>
        <source>Pas d&apos;incrémentation de la vitesse</source>
        <translation>Geschwindigkeitsschritt</translation>
    </message>
    <message>
        <source>Nombre d&apos;affichage / pas</source>
        <translation>Anzeigen pro Schritt</translation>
    </message>
    <message>
        <source>CONSOLE</source>
        <translation>KONSOLE</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>PORT SETTINGS</source>
        <translation>PORT-EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Open port</source>
        <translation>Port öffnen</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ÖFFNEN</translation>
    </message>
    <message>
        <source>Close port</source>
        <translation>Port schließen</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Flowcontrol</source>
        <translation>Flusssteuerung</translation>
    </message>
    <message>
        <source>Apply port settings</source>
        <translation>Port-Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ANWENDEN</translation>
    </message>
    <message>
        <source>Cancel new settings </source>
        <translation>Neue Einstellungen verwerfen </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>TRANSFERT</source>
        <translation>ÜBERTRAGUNG</translation>
    </message>
    <message>
        <source>Ecrasement des anciennes commandes</source>
        <translation>Alte Befehle überschreiben</translation>
    </message>
    <message>
        <source>Mise à l&apos;heure du radar</source>
        <translation>Uhrzeit der Anzeige stellen</translation>
    </message>
    <message>
        <source>Effacement automatique des statistiques</source>
        <translation>Automatisches Löschen der Statistiken</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>RADARS ENREGISTRES</source>
        <translation>GESPEICHERTE ANZEIGEN</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Datenmenge</translation>
    </message>
    <message>
        <source>Paramètrer</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Initialisieren</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>PROTOKOLL</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Télécharger les messages dans le radar</source>
        <translation>Nachrichten in die Anzeige hochladen</translation>
    </message>
    <message>
        <source>LISTE DES MESSAGES</source>
        <translation>NACHRICHTENLISTE</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Merlon Tavis</source>
        <translation>Merlon Tavis</translation>
    </message>
    <message>
        <source>Merlon Duvane</source>
        <translation>Merlon Duvane</translation>
    </message>
    <message>
        <source>Luminosité:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Initialise les messages avec les paramètres usine</source>
        <translation>Setzt die Nachrichten auf die Werksparameter zurück</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>NACHRICHT</translation>
    </message>
    <message>
        <source>texte:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Symbole:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>- aucun -</source>
        <translation>- keins -</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Danke</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Vorsicht</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gefahr</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Lächeln</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Grimasse</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Bodenschwelle</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>Hinweis Schule</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Kreuzung</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Rechtskurve</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Linkskurve</translation>
    </message>
    <message>
        <source>Succession de virages D/G</source>
        <translation>Kurvenfolge R/L</translation>
    </message>
    <message>
        <source>Succession de virage G/D</source>
        <translation>Kurvenfolge L/R</translation>
    </message>
    <message>
        <source>Limitation 30</source>
        <translation>Tempolimit 30</translation>
    </message>
    <message>
        <source>Limitation 50</source>
        <translation>Tempolimit 50</translation>
    </message>
    <message>
        <source>Limitation 70</source>
        <translation>Tempolimit 70</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Zu schnell</translation>
    </message>
    <message>
        <source>dump</source>
        <translation>dump</translation>
    </message>
    <message>
        <source>Effet:</source>
        <translation>Effekt:</translation>
    </message>
    <message>
        <source>Mouvement vers la gauche</source>
        <translation>Bewegung nach links</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Bewegung nach rechts</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Bewegung nach oben</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Bewegung nach unten</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Zerstreuen nach links</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Zerstreuen nach rechts</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Zerstreuen nach oben</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Zerstreuen nach unten</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>Von der Mitte zu den Seiten</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>Von den Seiten zur Mitte</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>Von der Mitte nach oben/unten</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>Von oben/unten zur Mitte</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Actualiser la tension de la batterie</source>
        <translation>Batteriespannung aktualisieren</translation>
    </message>
    <message>
        <source>Horloge</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Synchronise l&apos;horloge du radar </source>
        <translation>Synchronisiert die Uhr der Anzeige </translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Décalage horaire radar</source>
        <translation>Zeitversatz der Anzeige</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Actualiser la valeur de température</source>
        <translation>Temperaturwert aktualisieren</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>Lancer un test GPRS complet</source>
        <translation>Vollständigen GPRS-Test starten</translation>
    </message>
    <message>
        <source>Serveur Vasktel</source>
        <translation>Vasktel-Server</translation>
    </message>
    <message>
        <source>Tester la connexion Internet et la connexion avec le serveur Vasktel</source>
        <translation>Internetverbindung und Verbindung zum Vasktel-Server testen</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Actualiser la valeur de luminosité (long)</source>
        <translation>Helligkeitswert aktualisieren (dauert länger)</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistiken</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>Code bluetooth</source>
        <translation>Bluetooth-Code</translation>
    </message>
    <message>
        <source>Sélecteur</source>
        <translation>Wahlschalter</translation>
    </message>
    <message>
        <source>Diagnostic détaillé de votre équipement</source>
        <translation>Ausführliche Diagnose Ihres Geräts</translation>
    </message>
    <message>
        <source>Diagnostic matériel</source>
        <translation>Gerätediagnose</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Intégre les données de votre application mobile dans la base de données Statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Übernimmt die Daten Ihrer mobilen App in die Statistikdatenbank&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Historique des transmissions avec le matériel</source>
        <translation>Verlauf der Übertragungen mit dem Gerät</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Envoyer le rapport d&apos;audit au Service Après-Vente.</source>
        <translation>Den Auditbericht an den Kundendienst senden.</translation>
    </message>
    <message>
        <source>Transmettre</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Ziffernanzeige</translation>
    </message>
    <message>
        <source>Antenne radar</source>
        <translation>Radarantenne</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Interne Uhr</translation>
    </message>
    <message>
        <source>Mémoire</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Textanzeige</translation>
    </message>
    <message>
        <source>Connexion GPRS</source>
        <translation>GPRS-Verbindung</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>Test du matériel</source>
        <translation>Gerätetest</translation>
    </message>
    <message>
        <source>Identification modem</source>
        <translation>Modem-Identifikation</translation>
    </message>
    <message>
        <source>Identification SIM</source>
        <translation>SIM-Identifikation</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Carte SIM</source>
        <translation>SIM-Karte</translation>
    </message>
    <message>
        <source>Type de connexion</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Qualité de réception</source>
        <translation>Empfangsqualität</translation>
    </message>
    <message>
        <source>Connexion internet</source>
        <translation>Internetverbindung</translation>
    </message>
    <message>
        <source>Serveur principal</source>
        <translation>Hauptserver</translation>
    </message>
    <message>
        <source>Serveur secondaire</source>
        <translation>Sekundärer Server</translation>
    </message>
    <message>
        <source>Test avancée de la connexion GPRS</source>
        <translation>Erweiterter Test der GPRS-Verbindung</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Envoyer les paramètres</source>
        <translation>Parameter senden</translation>
    </message>
    <message>
        <source>Vos données dans le Cloud</source>
        <translation>Ihre Daten in der Cloud</translation>
    </message>
    <message>
        <source>Connexion sur VyrWeb</source>
        <translation>Verbindung mit VyrWeb</translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation>VyrWeb</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le volume de données à transmettre pouvant être important, vous pouvez l&apos;optimiser en sélectionnant les données correspondant à votre besoin.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Vous pourrez bien entendu compléter le téléchargement ultérieurement.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Da die zu übertragende Datenmenge groß sein kann, können Sie sie verringern, indem Sie nur die benötigten Daten auswählen.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sie können den Download selbstverständlich später vervollständigen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Une année</source>
        <translation>Ein Jahr</translation>
    </message>
    <message>
        <source>6 mois</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>3 mois</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>Dernier mois</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>Dernière semaine</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Non synchronisé</source>
        <translation>Nicht synchronisiert</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Numéro série</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>VyrCom</source>
        <translation>VyrCom</translation>
    </message>
    <message>
        <source>Serveur</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Calendriers disponibles</source>
        <translation>Verfügbare Kalender</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Jour courant</source>
        <translation>Aktueller Tag</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Dernier jour du calendrier</source>
        <translation>Letzter Tag des Kalenders</translation>
    </message>
    <message>
        <source>Fuseau horaire du radar</source>
        <translation>Zeitzone der Anzeige</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Zeitfenster</translation>
    </message>
    <message>
        <source>Calendriers</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Mode debug activé au démarrage

Vous ne devriez pas diffuser cette version.

</source>
        <translation>Debug-Modus beim Start aktiviert

Sie sollten diese Version nicht weitergeben.

</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>Arrête l&apos;application</source>
        <translation>Beendet die Anwendung</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Charger les paramètres</source>
        <translation>Parameter laden</translation>
    </message>
    <message>
        <source>Enregi&amp;strer</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres</source>
        <translation>Parameter speichern</translation>
    </message>
    <message>
        <source>&amp;Réinitialiser</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Paramétres par défaut</source>
        <translation>Standardparameter</translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Effacer les statistiques du radar</source>
        <translation>Statistiken der Anzeige löschen</translation>
    </message>
    <message>
        <source>&amp;Paramètrage</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>Spr&amp;ache</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Langue du logiciel</source>
        <translation>Sprache der Software</translation>
    </message>
    <message>
        <source>&amp;A propos de %1</source>
        <translation>&amp;Über %1</translation>
    </message>
    <message>
        <source>CTRL+A</source>
        <translation>CTRL+A</translation>
    </message>
    <message>
        <source>A propos de l&apos;application</source>
        <translation>Über die Anwendung</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ouvrir un fichier de paramètres</source>
        <translation>Parameterdatei öffnen</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Tester le matériel</source>
        <translation>Gerät testen</translation>
    </message>
    <message>
        <source>Charger une configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <source>Recharger les paramètres</source>
        <translation>Parameter neu laden</translation>
    </message>
    <message>
        <source>Configuration du matériel</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>à propos de %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>Langage</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Langue:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>CODE BLUETOOTH</source>
        <translation>BLUETOOTH-CODE</translation>
    </message>
    <message>
        <source>Votre radar pédagogique est équipé d&apos;un code Bluetooth unique&lt;br/&gt;Ce code est nécessaire pour le premier appairage avec votre ordinateur/smartphone</source>
        <translation>Ihre Geschwindigkeitsanzeige hat einen eindeutigen Bluetooth-Code&lt;br/&gt;Dieser Code wird für die erste Kopplung mit Ihrem Computer/Smartphone benötigt</translation>
    </message>
    <message>
        <source>Nom du radar:</source>
        <translation>Name der Anzeige:</translation>
    </message>
    <message>
        <source>Identifiant :</source>
        <translation>Kennung:</translation>
    </message>
    <message>
        <source>Code bluetooth:</source>
        <translation>Bluetooth-Code:</translation>
    </message>
    <message>
        <source>Vous disposez de plusieurs radars ? Indiquez son emplacement&lt;br/&gt;sur ce document pour mieux vous y retrouver !</source>
        <translation>Sie haben mehrere Geschwindigkeitsanzeigen? Notieren Sie ihren Standort&lt;br/&gt;auf diesem Dokument, um den Überblick zu behalten!</translation>
    </message>
    <message>
        <source>Document à conserver précieusement</source>
        <translation>Dieses Dokument sorgfältig aufbewahren</translation>
    </message>
    <message>
        <source>Code BlueTooth</source>
        <translation>Bluetooth-Code</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF Documents (*.pdf)</translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation>Das PostScript-Format (.ps) ist nicht verfügbar: Wählen Sie einen Dateinamen mit der Endung .pdf.</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Ausführungsfehler</translation>
    </message>
    <message>
        <source>L&apos;écriture du fichier %1 a échoué</source>
        <translation>Das Schreiben der Datei %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>L&apos;ouverture du fichier %1 a échoué</source>
        <translation>Das Öffnen der Datei %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>Port geöffnet</translation>
    </message>
    <message>
        <source>Port not opened</source>
        <translation>Port nicht geöffnet</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Port geschlossen</translation>
    </message>
    <message>
        <source>Opération impossible, aucun matériel n&apos;est connecté</source>
        <translation>Vorgang nicht möglich, kein Gerät angeschlossen</translation>
    </message>
    <message>
        <source>Désirez-vous lancer une détection automatique du matériel ?
</source>
        <translation>Möchten Sie eine automatische Geräteerkennung starten?
</translation>
    </message>
    <message>
        <source>Le mot de passe de session n&apos;a pas pu être enregistré</source>
        <translation>Das Sitzungspasswort konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Recherche:</source>
        <translation>Suche:</translation>
    </message>
    <message>
        <source>Ouverture du port &apos;%1&apos;...</source>
        <translation>Port &apos;%1&apos; wird geöffnet...</translation>
    </message>
    <message>
        <source>Waiting for port open completion</source>
        <translation>Warten auf das Öffnen des Ports</translation>
    </message>
    <message>
        <source>Interrogation du port &apos;%1&apos;...</source>
        <translation>Port &apos;%1&apos; wird abgefragt...</translation>
    </message>
    <message>
        <source>Aucun matériel n&apos;a été détecté ?

Pouvez-vous :

1. Vérifier que les pilotes USB/Bluetooth sont installés,

2. Vérifier que l&apos;appareil est sous tension,

3. Relancer le test de détection.

</source>
        <translation>Es wurde kein Gerät erkannt?

Bitte:

1. Prüfen Sie, ob die USB-/Bluetooth-Treiber installiert sind,

2. Prüfen Sie, ob das Gerät eingeschaltet ist,

3. Starten Sie den Erkennungstest erneut.

</translation>
    </message>
    <message>
        <source>VyrCom %1 n&apos;est pas compatible avec le logiciel embarqué de votre radar (%2)&lt;br/&gt;&lt;br/&gt;Vous pouvez installer la dernière version de VyrCom  en vous connectant &lt;br/&gt;sur le site </source>
        <translation>VyrCom %1 ist nicht mit der Firmware Ihrer Geschwindigkeitsanzeige (%2) kompatibel&lt;br/&gt;&lt;br/&gt;Die neueste Version von VyrCom  erhalten Sie &lt;br/&gt;auf der Website </translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;Cette mise  à jour vous permettra de bénéficier des toutes dernières évolutions &lt;br/&gt;et de garantir un paramétrage optimal de votre équipement.</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Mit diesem Update erhalten Sie die neuesten Verbesserungen &lt;br/&gt;und stellen optimale Einstellungen Ihres Geräts sicher.</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <translation>Interner Fehler - wenden Sie sich an Ihren Händler</translation>
    </message>
    <message>
        <source>Vyrcom Server</source>
        <translation>Vyrcom Server</translation>
    </message>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>Der Server kann nicht gestartet werden: %1.</translation>
    </message>
    <message>
        <source>Réinitialisation du matériel</source>
        <translation>Zurücksetzen des Geräts</translation>
    </message>
    <message>
        <source>Reset en cours (%1 sec.) ...</source>
        <translation>Zurücksetzen läuft (%1 Sek.) ...</translation>
    </message>
    <message>
        <source>Vérification des paramètres</source>
        <translation>Prüfung der Parameter</translation>
    </message>
    <message>
        <source>Le gain du radar a été modifié.&lt;br/&gt;Ancienne valeur : &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Nouvelle valeur : &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>Die Radarverstärkung wurde geändert.&lt;br/&gt;Alter Wert: &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Neuer Wert: &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Können Sie das bitte prüfen?</translation>
    </message>
    <message>
        <source>Les délais de gestion d&apos;affichage ont été modifiés.&lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>Die Verzögerungszeiten der Anzeigesteuerung wurden geändert.&lt;br/&gt;Können Sie das bitte prüfen?</translation>
    </message>
    <message>
        <source>&amp;Calc Timeout</source>
        <translation>Timeout &amp;berechnen</translation>
    </message>
    <message>
        <source>Ca&amp;lc CRC</source>
        <translation>CRC be&amp;rechnen</translation>
    </message>
    <message>
        <source>Fichier d&apos;échange</source>
        <translation>Austauschdatei</translation>
    </message>
    <message>
        <source>Enregistrer les échanges...</source>
        <translation>Austausch speichern...</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas été modifié : le changer pourrait effacer des statistiques qui ne sont pas enregistrées.</source>
        <translation>Der Aufzeichnungsmodus der Anzeige wurde nicht geändert: Eine Änderung könnte Statistiken löschen, die noch nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>Paramètrage effectué
</source>
        <translation>Einstellung abgeschlossen
</translation>
    </message>
    <message>
        <source>Modem inaccessible</source>
        <translation>Modem nicht erreichbar</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de la carte SIM ...</source>
        <translation>Prüfung des Zustands der SIM-Karte ...</translation>
    </message>
    <message>
        <source>Vérification du type de connexion et mesure de la qualité ...</source>
        <translation>Prüfung der Verbindungsart und Messung der Qualität ...</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de connexion GPRS ...</source>
        <translation>Prüfung des GPRS-Verbindungszustands ...</translation>
    </message>
    <message>
        <source>Echec de la connexion</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Vérification de la connexion au serveur Internet...</source>
        <translation>Prüfung der Verbindung zum Internetserver...</translation>
    </message>
    <message>
        <source>Diagnostic avancé de la connexion GPRS</source>
        <translation>Erweiterte Diagnose der GPRS-Verbindung</translation>
    </message>
    <message>
        <source>Démarrage du test ...</source>
        <translation>Test wird gestartet ...</translation>
    </message>
    <message>
        <source>Vérification présence modem ...</source>
        <translation>Prüfung, ob ein Modem vorhanden ist ...</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Geschwindigkeitsoffset</translation>
    </message>
    <message>
        <source>Valeur:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Ce radar est paramétré en mode espion.</source>
        <translation>Die Parameter dieser Anzeige sind auf Spionmodus eingestellt.</translation>
    </message>
    <message>
        <source>Les statistiques de vitesse sont enregistrées mais ne sont pas affichées pour le public.</source>
        <translation>Die Geschwindigkeitsstatistiken werden aufgezeichnet, aber der Öffentlichkeit nicht angezeigt.</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge ...</source>
        <translation>Warnschwelle vor der Rotanzeige ...</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement ...</source>
        <translation>Auslösegeschwindigkeit für das Blinken ...</translation>
    </message>
    <message>
        <source>Cliquer sur OK
pour terminer le test</source>
        <translation>Klicken Sie auf OK,
um den Test zu beenden</translation>
    </message>
    <message>
        <source>Les paramètres de luminosité ont été transmis
et seront pris en compte dans quelques secondes

Une séquence de test va être déclenchée.</source>
        <translation>Die Helligkeitsparameter wurden übertragen
und werden in wenigen Sekunden übernommen

Eine Testsequenz wird gestartet.</translation>
    </message>
    <message>
        <source>Délai auto-extinction (x 5 sec.):</source>
        <translation>Abschaltverzögerung (x 5 Sek.):</translation>
    </message>
    <message>
        <source>Seuil d&apos;auto-extinction %1 sec. transmis au matériel.

</source>
        <translation>Abschaltschwelle von %1 Sek. an das Gerät übertragen.

</translation>
    </message>
    <message>
        <source>L&apos;utilisation de l&apos;affichage ambre uniquement va écraser vos paramètres de vitesse,

souhaitez-vous poursuivre ?

</source>
        <translation>Die Verwendung der reinen Gelbanzeige überschreibt Ihre Geschwindigkeitsparameter,

möchten Sie fortfahren?

</translation>
    </message>
    <message>
        <source>Fuseau horaire</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Voulez-vous mettre à jour votre produit avec le fuseau horaire

&apos;%1&apos;</source>
        <translation>Möchten Sie die Zeitzone Ihres Produkts aktualisieren auf

&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas été transmis au matériel.</source>
        <translation>Die Zeitzone wurde nicht an das Gerät übertragen.</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas pu être enregistré pour ce produit.</source>
        <translation>Die Zeitzone konnte für dieses Produkt nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>bin File (*.bin);;All Files (*)</source>
        <translation>bin File (*.bin);;All Files (*)</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres...</source>
        <translation>Parameter speichern...</translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement des données</source>
        <translation>Fehler beim Speichern der Daten</translation>
    </message>
    <message>
        <source>Erreur de chargement des données</source>
        <translation>Fehler beim Laden der Daten</translation>
    </message>
    <message>
        <source>Les caractéristiques actuelles de l&apos;antenne radar sont&lt;br/&gt;incompatibles avec celles que vous venez de charger.&lt;br/&gt;&lt;br/&gt;Les paramètres spécifiques de l&apos;antenne radar sont conservés.&lt;br/&gt;</source>
        <translation>Die aktuellen Eigenschaften der Radarantenne sind&lt;br/&gt;nicht mit den soeben geladenen kompatibel.&lt;br/&gt;&lt;br/&gt;Die spezifischen Parameter der Radarantenne bleiben erhalten.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Création radar</source>
        <translation>Anzeige anlegen</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Aucun</source>
        <comment>Main</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Acquisition des paramètres matériels effectuée</source>
        <translation>Auslesen der Geräteparameter abgeschlossen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Optimisation&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Votre équipement contient des statistiques échues&lt;br/&gt;qui ne sont plus exploitables.&lt;br/&gt;&lt;br/&gt;Voulez-vous les effacer pour optimiser le temps de&lt;br/&gt;téléchargement des statistiques futures ?&lt;br/&gt;</source>
        <translation>&lt;b&gt;Optimierung&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Ihr Gerät enthält abgelaufene Statistiken,&lt;br/&gt;die nicht mehr verwendbar sind.&lt;br/&gt;&lt;br/&gt;Möchten Sie sie löschen, um die Dauer&lt;br/&gt;künftiger Statistik-Downloads zu verkürzen?&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Défaut sur l&apos;antenne radar
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Fehler an der Radarantenne
das Gerät ist möglicherweise nicht richtig konfiguriert.</translation>
    </message>
    <message>
        <source>Des erreurs de transmission se sont produites,
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Es sind Übertragungsfehler aufgetreten,
das Gerät ist möglicherweise nicht richtig konfiguriert.</translation>
    </message>
    <message>
        <source>Vous allez réinitialiser les paramètres.

Désirez-vous continuer ?
</source>
        <translation>Sie sind dabei, die Parameter zurückzusetzen.

Möchten Sie fortfahren?
</translation>
    </message>
    <message>
        <source>Mph</source>
        <translation>Mph</translation>
    </message>
    <message>
        <source>Le matériel a été correctement configuré</source>
        <translation>Das Gerät wurde richtig konfiguriert</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information indisponible pour ce matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Information für dieses Gerät nicht verfügbar&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Votre matériel fonctionne correctement</source>
        <translation>Ihr Gerät funktioniert einwandfrei</translation>
    </message>
    <message>
        <source>Votre matériel présente des erreurs</source>
        <translation>Ihr Gerät weist Fehler auf</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 Volts&lt;BR/&gt;Maximum: %2 Volts&lt;/html&gt;</source>
        <translation>&lt;html&gt;Minimum: %1 Volt&lt;BR/&gt;Maximum: %2 Volt&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 °C&lt;BR/&gt;Maximum: %2 °C&lt;/html&gt;</source>
        <translation>&lt;html&gt;Minimum: %1 °C&lt;BR/&gt;Maximum: %2 °C&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aucun modem GPRS détecté</source>
        <translation>Kein GPRS-Modem erkannt</translation>
    </message>
    <message>
        <source>Qualité de transmission GPRS optimale</source>
        <translation>Optimale GPRS-Übertragungsqualität</translation>
    </message>
    <message>
        <source>Qualité de transmission bonne : %1</source>
        <translation>Übertragungsqualität gut: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission basse: %1</source>
        <translation>Übertragungsqualität niedrig: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission moyenne: %1</source>
        <translation>Übertragungsqualität mittel: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Übertragungsqualität (%1) schlecht, bitte wenden Sie sich für ein erweitertes Audit an den Vasktel-Kundendienst</translation>
    </message>
    <message>
        <source>Contacter le S.A.V. Vasktel pour un diagnostic avancé des communications GPRS</source>
        <translation>Wenden Sie sich für eine erweiterte Diagnose der GPRS-Kommunikation an den Vasktel-Kundendienst</translation>
    </message>
    <message>
        <source>Qualité de luminosité optimale</source>
        <translation>Optimale Helligkeitsqualität</translation>
    </message>
    <message>
        <source>Qualité de luminosité (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Helligkeitsqualität (%1) schlecht, bitte wenden Sie sich für ein erweitertes Audit an den Vasktel-Kundendienst</translation>
    </message>
    <message>
        <source>vide</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Connexion avec le serveur Vasktel correcte</source>
        <translation>Verbindung mit dem Vasktel-Server in Ordnung</translation>
    </message>
    <message>
        <source>Pas de connexion avec le serveur Vasktel</source>
        <translation>Keine Verbindung mit dem Vasktel-Server</translation>
    </message>
    <message>
        <source>Diminuer</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Aligner à gauche</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Centrer horizontalement</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Aligner à droite</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Caler en haut</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Centrer verticalement</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Caler en bas</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Changer la police</source>
        <translation>Schriftart ändern</translation>
    </message>
    <message>
        <source>Importer une image</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>Envoyer les messages</source>
        <translation>Nachrichten senden</translation>
    </message>
    <message>
        <source>Charger une configuration de messages</source>
        <translation>Nachrichtenkonfiguration laden</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration de messages</source>
        <translation>Nachrichtenkonfiguration speichern</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>DEMARRAGE</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Opération impossible, Type d&apos;afficheur inconnu</source>
        <translation>Vorgang nicht möglich, unbekannter Anzeigetyp</translation>
    </message>
    <message>
        <source>Chargement incomplet : le matériel n&apos;a pas accepté %1.</source>
        <translation>Unvollständiges Laden: Das Gerät hat %1 nicht angenommen.</translation>
    </message>
    <message>
        <source>le message %1</source>
        <translation>die Nachricht %1</translation>
    </message>
    <message>
        <source>Chargement terminé

</source>
        <translation>Laden abgeschlossen

</translation>
    </message>
    <message>
        <source>l&apos;heure</source>
        <translation>die Uhrzeit</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>die Helligkeit</translation>
    </message>
    <message>
        <source>Chargement des messages terminé
</source>
        <translation>Laden der Nachrichten abgeschlossen
</translation>
    </message>
    <message>
        <source>Vous allez effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>Sie sind dabei, die vorhandenen Nachrichten zu löschen.
Möchten Sie fortfahren?

</translation>
    </message>
    <message>
        <source>Le changement de resolution va effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>Durch die Änderung der Auflösung werden die vorhandenen Nachrichten gelöscht.
Möchten Sie fortfahren?

</translation>
    </message>
    <message>
        <source>Charger les messages</source>
        <translation>Nachrichten laden</translation>
    </message>
    <message>
        <source>Enregistrer les messages...</source>
        <translation>Nachrichten speichern...</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits : les messages par défaut sont rétablis.</source>
        <translation>Die Nachrichten konnten nicht übersetzt werden: Die Standardnachrichten wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits dans la nouvelle langue.</source>
        <translation>Die Nachrichten konnten nicht in die neue Sprache übersetzt werden.</translation>
    </message>
    <message>
        <source>Vérification ...</source>
        <comment>mainwindow</comment>
        <translation>Prüfung ...</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas encore de &lt;i&gt;compte VyrWeb&lt;/i&gt; pour ce radar. merci de contacter votre revendeur local.&lt;BR/&gt;</source>
        <comment>statistics upload</comment>
        <translation>Sie haben noch kein &lt;i&gt;VyrWeb-Konto&lt;/i&gt; für diese Anzeige. Bitte wenden Sie sich an Ihren örtlichen Händler.&lt;BR/&gt;</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas télécharger de statistiques sur la plateforme VyrCloud pour ce radar, contactez votre revendeur s&apos;il s&apos;agit d&apos;une anomalie</source>
        <translation>Sie können für diese Anzeige keine Statistiken auf die VyrCloud-Plattform hochladen; wenden Sie sich an Ihren Händler, falls es sich um einen Fehler handelt</translation>
    </message>
    <message>
        <source>Ce radar est verrouillé : ses statistiques ne peuvent pas être envoyées.</source>
        <translation>Diese Anzeige ist gesperrt; ihre Statistiken können nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Une tâche est en cours pour ce radar : ses statistiques seront envoyées quand elle sera terminée.</source>
        <translation>Für diese Anzeige läuft eine Aufgabe; ihre Statistiken werden nach deren Abschluss gesendet.</translation>
    </message>
    <message>
        <source>L&apos;envoi des statistiques n&apos;est pas autorisé pour ce radar.</source>
        <translation>Das Senden der Statistiken ist für diese Anzeige nicht erlaubt.</translation>
    </message>
    <message>
        <source>Contacte le serveur</source>
        <translation>Verbindung zum Server wird hergestellt</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <comment>statistics</comment>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Hochladen der Statistiken</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <translation>Hochladen der Statistiken</translation>
    </message>
    <message>
        <source>Téléchargement effectué</source>
        <comment>statistics</comment>
        <translation>Hochladen abgeschlossen</translation>
    </message>
    <message>
        <source>Statistiques téléchargées</source>
        <translation>Statistiken hochgeladen</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Fehler beim Hochladen der Statistiken</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics upload</comment>
        <translation>Fehler beim Hochladen der Statistiken</translation>
    </message>
    <message>
        <source>Pas d&apos;information</source>
        <comment>task</comment>
        <translation>Keine Information</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>mainwindow</comment>
        <translation>Verarbeitung abgeschlossen</translation>
    </message>
    <message>
        <source>Les statistiques du radar &apos; %1&apos; ont été mises à jour sur VyrWeb</source>
        <comment>maindow</comment>
        <translation>Die Statistiken der Anzeige &apos; %1&apos; wurden auf VyrWeb aktualisiert</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>mainwindow</comment>
        <translation>Keine laufende Verarbeitung</translation>
    </message>
    <message>
        <source>Connexion sur le serveur</source>
        <comment>mainwindow</comment>
        <translation>Verbindung mit dem Server</translation>
    </message>
    <message>
        <source>Contrôle connexion serveur Vasktel</source>
        <comment>mainwindow</comment>
        <translation>Prüfung der Verbindung zum Vasktel-Server</translation>
    </message>
    <message>
        <source>Préparation du rapport d&apos;audit</source>
        <comment>mainwindow</comment>
        <translation>Auditbericht wird vorbereitet</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <comment>mainwindow</comment>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Le rapport d&apos;audit n&apos;a pas pu être préparé dans %1 ; rien n&apos;a été envoyé.
</source>
        <comment>mainwindow</comment>
        <translation>Der Auditbericht konnte nicht in %1 vorbereitet werden; es wurde nichts gesendet.
</translation>
    </message>
    <message>
        <source>Téléchargement du rapport %1 sur le serveur ...</source>
        <comment>mainwindow</comment>
        <translation>Bericht %1 wird auf den Server hochgeladen ...</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport
Veuillez vérifier votre connexion Internet puis refaire une tentative

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Fehler beim Senden des Berichts
Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut

Wenn das Problem weiterhin besteht, wenden Sie sich an den Vasktel-Kundendienst
</translation>
    </message>
    <message>
        <source>Le rapport a été téléchargé sur le serveur et va être examiné par le S.A.V. Vasktel qui vous recontactera.
</source>
        <comment>mainwindow</comment>
        <translation>Der Bericht wurde auf den Server hochgeladen und wird vom Vasktel-Kundendienst geprüft, der sich mit Ihnen in Verbindung setzen wird.
</translation>
    </message>
    <message>
        <source>Une nouvelle version de l&apos;application est disponible : %1
Souhaitez-vous mettre à jour votre logiciel ?

</source>
        <comment>mainwindow</comment>
        <translation>Eine neue Version der Anwendung ist verfügbar: %1
Möchten Sie Ihre Software aktualisieren?

</translation>
    </message>
    <message>
        <source>Oui</source>
        <comment>mainwindow</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <comment>mainwindow</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Téléchargement en cours : ...</source>
        <comment>mainwindow</comment>
        <translation>Download läuft: ...</translation>
    </message>
    <message>
        <source>Téléchargement en cours : %1%</source>
        <comment>mainwindow</comment>
        <translation>Download läuft: %1%</translation>
    </message>
    <message>
        <source>Une erreur est survenue pendant le téléchargement, veuillez réessayer ultérieurement ou contacter votre support technique.</source>
        <comment>mainwindow</comment>
        <translation>Beim Download ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut oder wenden Sie sich an Ihren technischen Support.</translation>
    </message>
    <message>
        <source>jour</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Le titre et la description de la campagne n&apos;ont pas pu être enregistrés.</source>
        <translation>Titel und Beschreibung der Kampagne konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Opération indisponible suite à un défaut de l&apos;antenne radar</source>
        <comment>download</comment>
        <translation>Vorgang wegen eines Fehlers der Radarantenne nicht verfügbar</translation>
    </message>
    <message>
        <source>Transfert incomplet : certains jours n&apos;ont pas pu être enregistrés.

%1</source>
        <translation>Unvollständige Übertragung: Einige Tage konnten nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>Forcer le téléchargement des statistiques ?</source>
        <translation>Download der Statistiken erzwingen?</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu.</source>
        <translation>Die Statistikübersicht der Anzeige konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Le radar ne contient pas de statistiques</source>
        <translation>Die Anzeige enthält keine Statistiken</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques : aucun téléchargement.

Les statistiques du radar sont conservées.</source>
        <translation>Mit dem Namen dieser Anzeige können ihre Statistiken nicht gespeichert werden: kein Download.

Die Statistiken in der Anzeige bleiben erhalten.</translation>
    </message>
    <message>
        <source>Transfert terminé

Voulez-vous effacer les statistiques ?
</source>
        <translation>Übertragung abgeschlossen

Möchten Sie die Statistiken löschen?
</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

Les statistiques du radar sont conservées.</source>
        <translation type="vanished">Die Statistikdatenbank %1 kann nicht geöffnet werden.

Die Statistiken in der Anzeige bleiben erhalten.</translation>
    </message>
    <message>
        <source>Téléchargement</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Mise en cache: %1</source>
        <translation>Zwischenspeichern: %1</translation>
    </message>
    <message>
        <source>Téléchargement: %1</source>
        <translation>Download: %1</translation>
    </message>
    <message>
        <source>Téléchargement interrompu : les statistiques du radar sont conservées.</source>
        <translation>Download unterbrochen: Die Statistiken in der Anzeige bleiben erhalten.</translation>
    </message>
    <message>
        <source>Les statistiques du radar sont conservées.</source>
        <translation>Die Statistiken in der Anzeige bleiben erhalten.</translation>
    </message>
    <message>
        <source>Voulez-vous effacer les statistiques ?
</source>
        <translation>Möchten Sie die Statistiken löschen?
</translation>
    </message>
    <message>
        <source>Initialisation des statistiques en cours
Cette opération peut prendre quelques minutes...</source>
        <translation>Statistiken werden initialisiert
Dieser Vorgang kann einige Minuten dauern...</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué</source>
        <translation>Statistiken gelöscht</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques a échoué.
</source>
        <translation>Das Löschen der Statistiken ist fehlgeschlagen.
</translation>
    </message>
    <message>
        <source>Charger les fichiers</source>
        <translation>Dateien laden</translation>
    </message>
    <message>
        <source>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</source>
        <translation>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</translation>
    </message>
    <message>
        <source>L&apos;archive %1 n&apos;a pas pu être décompressée : aucune statistique n&apos;a été importée.</source>
        <translation>Das Archiv %1 konnte nicht entpackt werden: Es wurden keine Statistiken importiert.</translation>
    </message>
    <message>
        <source>Importation</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importation: %1</source>
        <translation>Import: %1</translation>
    </message>
    <message>
        <source>Enregistrement: %1</source>
        <translation>Speichern: %1</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;enregistrement des statistiques</source>
        <translation>Fehler beim Speichern der Statistiken</translation>
    </message>
    <message>
        <source>Les fichiers mêlent plusieurs formats de statistiques : aucun n&apos;a été importé.</source>
        <translation>Die Dateien mischen mehrere Statistikformate: Es wurde keine importiert.</translation>
    </message>
    <message>
        <source>Importation annulée : %1 fichier(s) sur %2 enregistré(s).</source>
        <translation>Import abgebrochen: %1 von %2 Datei(en) gespeichert.</translation>
    </message>
    <message>
        <source>%1 fichier(s) sur %2 n&apos;ont pas pu être enregistrés.</source>
        <translation>%1 von %2 Datei(en) konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Importation terminée,

les statistiques sont disponibles dans le répertoire:

%1</source>
        <translation>Import abgeschlossen,

die Statistiken befinden sich im Ordner:

%1</translation>
    </message>
    <message>
        <source>Votre radar ne contient pas de statistiques</source>
        <translation>Ihre Anzeige enthält keine Statistiken</translation>
    </message>
    <message>
        <source>Le matériel a refusé le nouveau mode d&apos;enregistrement des statistiques : il garde son mode actuel.</source>
        <translation>Das Gerät hat den neuen Aufzeichnungsmodus der Statistiken abgelehnt: Es behält seinen aktuellen Modus.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas répondu : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation type="vanished">Das Gerät hat nicht geantwortet: Der Aufzeichnungsmodus der Statistiken wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Erreur de chargement des données

Le fichier n&apos;a pas été chargé : %1.</source>
        <translation>Fehler beim Laden der Daten

Die Datei wurde nicht geladen: %1.</translation>
    </message>
    <message>
        <source>Les paramètres ont été transmis, mais leur relecture a échoué :
les valeurs du matériel n&apos;ont pas pu être vérifiées.</source>
        <translation>Die Parameter wurden übertragen, aber das Zurücklesen ist fehlgeschlagen:
die Werte des Geräts konnten nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Ces paramètres n&apos;ont pas été envoyés : le matériel ne les a pas donnés à la lecture et ils n&apos;ont été ni chargés, ni réinitialisés, ni modifiés depuis.

%1</source>
        <translation>Diese Parameter wurden nicht gesendet: Das Gerät hat sie beim Auslesen nicht geliefert, und sie wurden seitdem weder geladen noch zurückgesetzt noch geändert.

%1</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Statistiken gelöscht

Die Statistikdatenbank konnte es nicht vermerken: Die vor dem Löschen gezählten Fahrzeuge des laufenden Tages können nach dem nächsten Herunterladen fehlen.</translation>
    </message>
    <message>
        <source>%1 fichier(s) n&apos;ont ajouté aucun véhicule, la base les contenait déjà : %2</source>
        <translation>%1 Datei(en) haben kein Fahrzeug hinzugefügt, die Datenbank enthielt sie bereits: %2</translation>
    </message>
    <message>
        <source>Liaison perdue</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>Un réglage de la liaison série enregistré dans %1 n&apos;est pas valable : la valeur par défaut est utilisée.
</source>
        <translation>Eine in %1 gespeicherte Einstellung der seriellen Verbindung ist ungültig: Der Standardwert wird verwendet.
</translation>
    </message>
    <message>
        <source>La liaison avec le radar a été perdue.

Vérifiez le câble ou la liaison Bluetooth et l&apos;alimentation du radar, puis relancez la détection.</source>
        <translation>Die Verbindung zur Anzeige wurde unterbrochen.

Prüfen Sie das Kabel oder die Bluetooth-Verbindung und die Stromversorgung der Anzeige und starten Sie dann die Erkennung erneut.</translation>
    </message>
    <message>
        <source>

1 paramètre du matériel n&apos;a pas pu être lu.</source>
        <translation>

1 Parameter des Geräts konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>

%1 paramètres du matériel n&apos;ont pas pu être lus.</source>
        <translation>

%1 Parameter des Geräts konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">Das &lt;i&gt;VyrWeb-Konto&lt;/i&gt; dieser Anzeige konnte nicht geprüft werden: die Plattform hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">Die Verbindungsart dieser Anzeige konnte nicht geprüft werden: die Plattform hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Liste des statistiques non lue</source>
        <comment>mainwindow</comment>
        <translation>Statistikliste nicht gelesen</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : la plateforme n&apos;a pas répondu.</source>
        <translation type="vanished">Ob diese Anzeige Statistiken senden darf, ist nicht bekannt: die Plattform hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>La liste des statistiques que la plateforme détient pour ce radar n&apos;a pas pu être lue : rien n&apos;est envoyé, pour ne pas envoyer une seconde fois les mêmes jours.</source>
        <translation>Die Liste der Statistiken, die die Plattform für diese Anzeige hat, konnte nicht gelesen werden: es wird nichts gesendet, um dieselben Tage nicht zweimal zu senden.</translation>
    </message>
    <message>
        <source>La recherche des mises à jour n&apos;a pas abouti : %1</source>
        <comment>mainwindow</comment>
        <translation>Die Suche nach Updates ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>le fichier %1 n&apos;a pas pu être remplacé (%2)</source>
        <translation>die Datei %1 konnte nicht ersetzt werden (%2)</translation>
    </message>
    <message>
        <source>La langue n&apos;a pas pu être changée : %1.</source>
        <translation>Die Sprache konnte nicht geändert werden: %1.</translation>
    </message>
    <message>
        <source>Détectez d&apos;abord un matériel, ou ouvrez un fichier de paramètres, pour accéder à cette page</source>
        <translation>Erkennen Sie zuerst ein Gerät oder öffnen Sie eine Parameterdatei, um diese Seite zu öffnen</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être lu : %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Les échanges n&apos;ont pas pu être enregistrés dans %1 : %2</source>
        <translation>Der Austausch konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Les réglages de ligne ne sont pas appliqués : le port garde ceux que la détection a choisis (CANCEL les réaffiche)</source>
        <translation>Die Leitungseinstellungen werden nicht angewendet: der Port behält die von der Erkennung gewählten (CANCEL zeigt sie wieder an)</translation>
    </message>
    <message>
        <source>Aucun port n&apos;est choisi : choisissez celui du matériel dans la liste « Port ».</source>
        <translation>Kein Port gewählt: wählen Sie den Port des Geräts in der Liste « Port ».</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information inconnue : elle n&apos;a pas encore été lue dans le matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Unbekannte Information: sie wurde noch nicht aus dem Gerät gelesen&lt;/html&gt;</translation>
    </message>
    <message>
        <source>La base de statistiques de ce matériel n&apos;a pas pu être ouverte : %1</source>
        <translation>Die Statistikdatenbank dieses Geräts konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

%2Les statistiques du radar sont conservées.</source>
        <translation>Die Statistikdatenbank %1 kann nicht geöffnet werden.

%2Die Statistiken der Radaranzeige bleiben erhalten.</translation>
    </message>
    <message>
        <source>L&apos;archive %1 contient plus qu&apos;un dossier de statistiques ne peut contenir : elle n&apos;a pas été décompressée et aucune statistique n&apos;a été importée.</source>
        <translation>Das Archiv %1 enthält mehr, als ein Statistikordner enthalten kann: es wurde nicht entpackt und keine Statistik wurde importiert.</translation>
    </message>
    <message>
        <source>le fichier de langue %1 est introuvable</source>
        <translation>die Sprachdatei %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>lu en partie, des enregistrements ont été refusés</source>
        <translation>teilweise gelesen, einige Datensätze wurden abgelehnt</translation>
    </message>
    <message>
        <source>plus de véhicules qu&apos;un jour ne peut en compter, rien n&apos;en est enregistré</source>
        <translation>mehr Fahrzeuge, als ein Tag fassen kann, keines davon gespeichert</translation>
    </message>
    <message>
        <source>lu mais non enregistré</source>
        <translation>gelesen, aber nicht gespeichert</translation>
    </message>
    <message>
        <source>non lu</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>Jours non lus en entier :
%1</source>
        <translation>Nicht vollständig gelesene Tage:
%1</translation>
    </message>
    <message>
        <source>L&apos;effacement n&apos;a pas été fait : les statistiques du radar sont conservées.</source>
        <translation>Das Löschen wurde nicht ausgeführt: die Anzeige behält ihre Statistiken.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.

%1</source>
        <translation type="vanished">Die Statistiken der Anzeige konnten vor dem Löschen nicht erneut gelesen werden.

%1</translation>
    </message>
    <message>
        <source>Ces paramètres ont été lus, mais n&apos;ont pas été envoyés : ils portent aussi la valeur de « %1 », que le matériel n&apos;a pas donnée à la lecture.

%2</source>
        <translation>Diese Parameter wurden ausgelesen, aber nicht gesendet: Sie enthalten auch den Wert von „%1“, den das Gerät beim Auslesen nicht geliefert hat.

%2</translation>
    </message>
    <message>
        <source>Type de connexion non vérifié : %1</source>
        <comment>mainwindow</comment>
        <translation>Verbindungsart nicht geprüft: %1</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>Das &lt;i&gt;VyrWeb-Konto&lt;/i&gt; dieser Anzeige konnte nicht geprüft werden: %1.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>Die Verbindungsart dieser Anzeige konnte nicht geprüft werden: %1.</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : %1.</source>
        <translation>Ob diese Anzeige Statistiken senden darf, ist nicht bekannt: %1.</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport : %1.

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Fehler beim Senden des Berichts: %1.

Wenn das Problem weiterhin besteht, wenden Sie sich an den Vasktel-Kundendienst
</translation>
    </message>
    <message>
        <source>Un matériel a répondu sur le port %1, mais trop lentement : ses réponses arrivent après le temps d&apos;attente.

Pouvez-vous :

1. Vérifier la liaison avec l&apos;appareil (câble USB, distance Bluetooth),

2. Relancer le test de détection.

</source>
        <translation>Ein Gerät hat am Port %1 geantwortet, aber zu langsam: Seine Antworten kommen erst nach der Wartezeit an.

Bitte:

1. Prüfen Sie die Verbindung zum Gerät (USB-Kabel, Bluetooth-Entfernung),

2. Starten Sie den Erkennungstest erneut.

</translation>
    </message>
    <message>
        <source>Vitesse : %1 bauds</source>
        <translation>Geschwindigkeit: %1 Baud</translation>
    </message>
    <message>
        <source>Jours enregistrés : %1 sur %2.</source>
        <translation>Gespeicherte Tage: %1 von %2.</translation>
    </message>
    <message>
        <source>Les autres restent dans le radar pour le prochain téléchargement.</source>
        <translation>Die übrigen bleiben für den nächsten Download in der Anzeige.</translation>
    </message>
    <message>
        <source>Décompression : %1 fichier(s) sur %2</source>
        <translation>Entpacken: %1 von %2 Datei(en)</translation>
    </message>
    <message>
        <source>L&apos;état de votre matériel n&apos;a pas encore été lu</source>
        <translation>Der Zustand Ihres Geräts wurde noch nicht gelesen</translation>
    </message>
    <message>
        <source>Statistiques non reçues par la plateforme</source>
        <comment>statistics upload</comment>
        <translation>Statistiken von der Plattform nicht empfangen</translation>
    </message>
    <message>
        <source>La plateforme ne montre aucun traitement de cet envoi : les statistiques envoyées n&apos;ont pas été gardées</source>
        <comment>statistics upload</comment>
        <translation>Die Plattform zeigt keine Verarbeitung dieser Übertragung: Die gesendeten Statistiken wurden nicht übernommen</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : ses statistiques sont conservées.</source>
        <translation>Die Uhr der Anzeige konnte nicht gelesen werden: ihre Statistiken bleiben erhalten.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être lue.</source>
        <translation>Die Tagesliste der Anzeige konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques.</source>
        <translation>Der Name dieser Anzeige erlaubt nicht, ihre Statistiken zu speichern.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.</source>
        <translation>Die Statistikdatenbank %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.</source>
        <translation>Die Statistiken der Anzeige konnten vor dem Löschen nicht erneut gelesen werden.</translation>
    </message>
    <message>
        <source>Ces jours ne peuvent pas être enregistrés en entier ; l&apos;effacement les perdra :
%1

Voulez-vous quand même effacer les statistiques ?</source>
        <translation>Diese Tage können nicht vollständig gespeichert werden; das Löschen lässt sie verloren gehen:
%1

Möchten Sie die Statistiken trotzdem löschen?</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter l&apos;effacement du radar : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Die Statistikdatenbank konnte das Löschen der Anzeige nicht vermerken: Die vor dem Löschen gezählten Fahrzeuge des laufenden Tages können nach dem nächsten Herunterladen fehlen.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas pu être lu : ses statistiques sont conservées.</source>
        <translation>Der Aufzeichnungsmodus der Anzeige konnte nicht gelesen werden: ihre Statistiken bleiben erhalten.</translation>
    </message>
    <message>
        <source>Envoi des statistiques non confirmé</source>
        <comment>statistics upload</comment>
        <translation>Übertragung der Statistiken nicht bestätigt</translation>
    </message>
    <message>
        <source>La réponse de la plateforme a été perdue et ses traitements ne permettent pas de savoir si elle a reçu les statistiques : l&apos;archive envoyée est gardée</source>
        <comment>statistics upload</comment>
        <translation>Die Antwort der Plattform ging verloren und ihre Verarbeitungen lassen nicht erkennen, ob sie die Statistiken erhalten hat: das gesendete Archiv bleibt erhalten</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le mode d&apos;enregistrement du radar : ses statistiques sont conservées.</source>
        <translation>Die Statistikdatenbank konnte den Aufzeichnungsmodus des Radars nicht vermerken: seine Statistiken bleiben erhalten.</translation>
    </message>
    <message>
        <source>Lecture des statistiques du radar interrompue.</source>
        <translation>Lesen der Statistiken des Radars abgebrochen.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être relu avant l&apos;effacement.</source>
        <translation>Die Zusammenfassung der Statistiken des Radars konnte vor dem Löschen nicht erneut gelesen werden.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être relue avant l&apos;effacement.</source>
        <translation>Die Tagesliste des Radars konnte vor dem Löschen nicht erneut gelesen werden.</translation>
    </message>
    <message>
        <source>Un effacement précédent du radar n&apos;est pas encore confirmé.</source>
        <translation>Ein früheres Löschen des Radars ist noch nicht bestätigt.</translation>
    </message>
    <message>
        <source>Le résumé du radar donne son dernier jour avant son premier (le %1) : son horloge a été changée, et les jours qu&apos;il garde ne peuvent pas tous être lus.</source>
        <translation>Die Zusammenfassung des Radars nennt seinen letzten Tag vor seinem ersten (den %1): seine Uhr wurde verstellt, und nicht alle Tage, die es speichert, können gelesen werden.</translation>
    </message>
    <message>
        <source>Les jours du radar ne concordent pas : sa liste en donne %1 et en annonce %2, son résumé en compte %3, %4 ont été lus.</source>
        <translation>Die Tage des Radars stimmen nicht überein: seine Liste nennt %1 und kündigt %2 an, seine Zusammenfassung zählt %3, %4 wurden gelesen.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le changement du mode d&apos;enregistrement du radar : il sera noté au prochain téléchargement.</source>
        <translation>Die Statistikdatenbank konnte die Änderung des Aufzeichnungsmodus des Radars nicht vermerken: sie wird beim nächsten Herunterladen vermerkt.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne permet pas d&apos;établir si le radar a effacé ses statistiques lors d&apos;un effacement non confirmé : rien n&apos;est téléchargé ni effacé.</source>
        <translation>Die Statistikdatenbank %1 lässt nicht feststellen, ob das Radar seine Statistiken bei einem unbestätigten Löschen gelöscht hat: nichts wird heruntergeladen oder gelöscht.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, a bien été fait : il est maintenant enregistré.</source>
        <translation>Das Löschen der Statistiken vom %1, das das Radar nicht bestätigt hatte, wurde durchgeführt: es ist jetzt vermerkt.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, n&apos;a pas été fait : le radar a conservé ses statistiques.</source>
        <translation>Das Löschen der Statistiken vom %1, das das Radar nicht bestätigt hatte, wurde nicht durchgeführt: das Radar hat seine Statistiken behalten.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation>Die Zusammenfassung der Statistiken des Radars konnte nicht gelesen werden: ein Löschen, das das Radar nicht bestätigt hat, muss vor jedem Herunterladen geklärt werden.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques : il les a peut-être effacées.

Le prochain contact avec le radar établira s&apos;il l&apos;a fait, avant tout téléchargement.</source>
        <translation>Das Radar hat das Löschen der Statistiken nicht bestätigt: es hat sie vielleicht gelöscht.

Der nächste Kontakt mit dem Radar stellt vor jedem Herunterladen fest, ob es das getan hat.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter cette demande : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Die Statistikdatenbank konnte diese Anfrage nicht vermerken: die vor dem Löschen gezählten Fahrzeuge des laufenden Tages können nach dem nächsten Herunterladen fehlen.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation>Die Uhr des Radars konnte nicht gelesen werden: der Aufzeichnungsmodus der Statistiken wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Les statistiques du jour en cours n&apos;ont pas pu être lues sur le radar : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation type="vanished">Die Statistiken des laufenden Tages konnten nicht vom Radar gelesen werden: ein Löschen, das das Radar nicht bestätigt hat, muss vor jedem Herunterladen geklärt werden.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques du %1, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il l&apos;a fait :</source>
        <translation>Die Anzeige hat das Löschen der Statistiken vom %1 nicht bestätigt, und was sie enthält, zeigt nicht, ob sie gelöscht hat:</translation>
    </message>
    <message>
        <source>Effacement fait</source>
        <translation>Löschung erfolgt</translation>
    </message>
    <message>
        <source>Effacement non fait</source>
        <translation>Löschung nicht erfolgt</translation>
    </message>
    <message>
        <source>« %1 » : une ligne d&apos;effacement est écrite à ce moment ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>„%1“: Eine Löschzeile wird zu diesem Zeitpunkt geschrieben; diese Tage werden erneut so gespeichert, wie die Anzeige sie liefert, doppelt, falls sie sie behalten hatte.</translation>
    </message>
    <message>
        <source>« %1 » : aucune ligne d&apos;effacement n&apos;est écrite ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>„%1“: Es wird keine Löschzeile geschrieben; hatte sie sie gelöscht, würden die seither gezählten Fahrzeuge in den bereits gespeicherten Zeitfenstern dieser Tage aufgegeben.</translation>
    </message>
    <message>
        <source>Rien n&apos;est téléchargé ni effacé tant que ce n&apos;est pas établi.</source>
        <translation>Nichts wird heruntergeladen oder gelöscht, solange dies nicht geklärt ist.</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas donné ce jour, ou sa réponse n&apos;a pas pu être lue</source>
        <translation>die Anzeige hat diesen Tag nicht geliefert, oder ihre Antwort konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>le radar donne pour ce jour plus de véhicules qu&apos;un jour ne peut en compter</source>
        <translation>die Anzeige liefert für diesen Tag mehr Fahrzeuge, als ein Tag zählen kann</translation>
    </message>
    <message numerus="yes">
        <source>%n enregistrement(s) de ce jour refusé(s) à la lecture</source>
        <translation>
            <numerusform>%n Eintrag dieses Tages beim Lesen abgelehnt</numerusform>
            <numerusform>%n Einträge dieses Tages beim Lesen abgelehnt</numerusform>
        </translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : %2.</source>
        <translation>die Statistiken vom %1 konnten nicht mit den gespeicherten verglichen werden: %2.</translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : aucun véhicule enregistré n&apos;a été compté avant ce moment.</source>
        <translation>die Statistiken vom %1 konnten nicht mit den gespeicherten verglichen werden: kein gespeichertes Fahrzeug wurde vor diesem Zeitpunkt gezählt.</translation>
    </message>
    <message>
        <source>Aucun jour n&apos;est enregistré sur cet ordinateur depuis le dernier effacement.</source>
        <translation>Seit der letzten Löschung ist auf diesem Computer kein Tag gespeichert.</translation>
    </message>
    <message>
        <source>Jours enregistrés sur cet ordinateur depuis le dernier effacement : %1.</source>
        <translation>Seit der letzten Löschung auf diesem Computer gespeicherte Tage: %1.</translation>
    </message>
    <message>
        <source>Qu&apos;a fait le radar ? (Annuler : rien n&apos;est téléchargé ni effacé.)</source>
        <translation>Was hat die Anzeige getan? (Abbrechen: nichts wird heruntergeladen oder gelöscht.)</translation>
    </message>
    <message>
        <source>Le radar enregistre maintenant ses statistiques autrement que lors du dernier téléchargement, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il a vidé sa mémoire à ce changement :</source>
        <translation>Die Anzeige zeichnet ihre Statistiken jetzt anders auf als beim letzten Herunterladen, und was sie enthält, zeigt nicht, ob sie bei dieser Änderung ihren Speicher geleert hat:</translation>
    </message>
    <message>
        <source>Mémoire vidée</source>
        <translation>Speicher geleert</translation>
    </message>
    <message>
        <source>Mémoire conservée</source>
        <translation>Speicher behalten</translation>
    </message>
    <message>
        <source>« %1 » : un effacement est noté à ce changement ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>„%1“: Bei dieser Änderung wird eine Löschung vermerkt; diese Tage werden erneut so gespeichert, wie die Anzeige sie liefert, doppelt, falls sie sie behalten hatte.</translation>
    </message>
    <message>
        <source>« %1 » : aucun effacement n&apos;est noté ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>„%1“: Es wird keine Löschung vermerkt; hatte sie sie gelöscht, würden die seither gezählten Fahrzeuge in den bereits gespeicherten Zeitfenstern dieser Tage aufgegeben.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas confirmé le nouveau mode d&apos;enregistrement des statistiques : il l&apos;a peut-être pris. La prochaine lecture du radar le dira.</source>
        <translation>Das Gerät hat den neuen Aufzeichnungsmodus der Statistiken nicht bestätigt: Es hat ihn vielleicht übernommen. Das nächste Auslesen der Anzeige wird es zeigen.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : celui du radar n&apos;a pas pu être lu.</source>
        <translation>Der Aufzeichnungsmodus der Statistiken wurde nicht gesendet: Der Modus der Anzeige konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>étendu</source>
        <translation>erweitert</translation>
    </message>
    <message>
        <source>condensé</source>
        <translation>kompakt</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : le radar enregistre en mode %1, période %2, et non en mode %3, période %4. Ce mode ne change que par la fenêtre « Statistiques », qui enregistre d&apos;abord les statistiques du radar.</source>
        <translation>Der Aufzeichnungsmodus der Statistiken wurde nicht gesendet: Die Anzeige zeichnet im Modus %1, Periode %2 auf, und nicht im Modus %3, Periode %4. Dieser Modus ändert sich nur über das Fenster « Statistiken », das zuerst die Statistiken der Anzeige speichert.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : son heure n&apos;a pas pu être lue, et les jours enregistrés qu&apos;un réglage en arrière rouvrirait ne peuvent pas être connus.</source>
        <translation>Die Uhr der Anzeige wurde nicht gestellt: Ihre Uhrzeit konnte nicht gelesen werden, und die gespeicherten Tage, die ein Zurückstellen wieder öffnen würde, können nicht bekannt sein.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : la nouvelle heure le ramènerait sur des jours déjà enregistrés (du %1 au %2), et la base de statistiques n&apos;a pas pu noter qu&apos;ils sont à relire.%3</source>
        <translation>Die Uhr der Anzeige wurde nicht gestellt: Die neue Uhrzeit würde sie auf bereits gespeicherte Tage zurückführen (vom %1 bis %2), und die Statistikdatenbank konnte nicht vermerken, dass sie neu zu lesen sind.%3</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas répondu à temps</source>
        <translation>die Anzeige hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>La base de statistiques %1 n&apos;a pas pu noter la demande d&apos;effacement avant son envoi.</source>
        <translation>Die Statistikdatenbank %1 konnte die Löschanfrage vor ihrem Senden nicht vermerken.</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : le prochain contact avec le radar l&apos;établira, avant tout téléchargement.</source>
        <translation>Statistiken gelöscht

Die Statistikdatenbank konnte es nicht vermerken: der nächste Kontakt mit dem Radar stellt es vor jedem Herunterladen fest.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : l&apos;effacement des statistiques du %1 a bien été fait, il est maintenant enregistré.</source>
        <translation>Das Radar hat nach dem Ende des Wartens geantwortet: das Löschen der Statistiken vom %1 wurde durchgeführt, es ist jetzt vermerkt.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : il a refusé l&apos;effacement des statistiques du %1, ses statistiques sont conservées.</source>
        <translation>Das Radar hat nach dem Ende des Wartens geantwortet: es hat das Löschen der Statistiken vom %1 abgelehnt, seine Statistiken bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>MaxSpeed</name>
    <message>
        <source>Paramétrage</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RAPPEL DANGER&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;GEFAHRENHINWEIS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DECLENCHEMENT AFFICHAGE</source>
        <translation>AUSLÖSUNG DER ANZEIGE</translation>
    </message>
    <message>
        <source>Dépassement vitesse limite</source>
        <translation>Überschreitung der Höchstgeschwindigkeit</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;affiché en alternance avec l&apos;affichage &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;vitesse excessive&apos;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Die Gefahrenhinweis-Nachricht wird &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;abwechselnd mit der Anzeige &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;überhöhte Geschwindigkeit&apos; angezeigt.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dépassement vitesse de blocage</source>
        <translation>Überschreitung der Sperrgeschwindigkeit</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est affiché &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;uniquement quand la vitesse mesurée &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;dépasse le seuil de blocage (record de &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;vitesse).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Die Gefahrenhinweis-Nachricht wird nur &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;angezeigt, wenn die gemessene Geschwindigkeit &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;die Sperrschwelle überschreitet (Geschwindigkeits-&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;rekord).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NetworkDialogProgress</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;to be completed&gt;</source>
        <translation>&lt;to be completed&gt;</translation>
    </message>
</context>
<context>
    <name>OVERALL_SETTINGS</name>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Veuillez sélectionner votre modèle de&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;radar dans la liste suivante :&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Bitte wählen Sie Ihr Anzeigemodell&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;aus der folgenden Liste:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Merlon</source>
        <translation>Merlon</translation>
    </message>
    <message>
        <source>Merlon Smiley / Rappel danger</source>
        <translation>Merlon Smiley / Gefahrenhinweis</translation>
    </message>
    <message>
        <source>Module messagerie</source>
        <translation>Nachrichtenmodul</translation>
    </message>
</context>
<context>
    <name>PlatformFailure</name>
    <message>
        <source>la plateforme n&apos;a pas pu être jointe</source>
        <comment>platform reply</comment>
        <translation>die Plattform war nicht erreichbar</translation>
    </message>
    <message>
        <source>la plateforme a refusé la demande (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>die Plattform hat die Anfrage abgelehnt (HTTP %1)</translation>
    </message>
    <message>
        <source>la plateforme a répondu par une erreur (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>die Plattform hat mit einem Fehler geantwortet (HTTP %1)</translation>
    </message>
    <message>
        <source>la réponse de la plateforme a été perdue</source>
        <comment>platform reply</comment>
        <translation>die Antwort der Plattform ging verloren</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas répondu à temps</source>
        <comment>platform reply</comment>
        <translation>die Plattform hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>le certificat de la plateforme a été refusé</source>
        <comment>platform reply</comment>
        <translation>das Zertifikat der Plattform wurde abgelehnt</translation>
    </message>
    <message>
        <source>la réponse de la plateforme n&apos;a pas pu être lue</source>
        <comment>platform reply</comment>
        <translation>die Antwort der Plattform konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas encore répondu</source>
        <comment>platform reply</comment>
        <translation>die Plattform hat noch nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>PortSelect</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Auswahl des Kommunikationsports</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez sélectionner le port de communication&lt;br/&gt;à utiliser puis cliquer sur OK pour lancer la &lt;br/&gt;connexion sur le radar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bitte wählen Sie den Kommunikationsport aus&lt;br/&gt;und klicken Sie auf OK, um die Verbindung&lt;br/&gt;mit der Anzeige herzustellen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>ProgressTasks</name>
    <message>
        <source>Hello</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Traitement en cours ...%1 X %2</source>
        <translation>Verarbeitung läuft ...%1 X %2</translation>
    </message>
    <message>
        <source>Checking internet connection</source>
        <translation>Internetverbindung wird geprüft</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Suomalainen</source>
        <translation>Suomalainen</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Statistiques</source>
        <translation>Statistiken</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Revendeur</source>
        <translation>Händler</translation>
    </message>
    <message>
        <source>Usine</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>Programmation</source>
        <translation>Programmierung</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Synthèse</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation>VyrWeb</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Une instance de VyrCom est déjà en cours d&apos;exécution:
Une demande d&apos;arrêt va etre envoyée automatiquement
Cliquer sur OK pour continuer ...
</source>
        <translation>Eine Instanz von VyrCom läuft bereits:
Eine Aufforderung zum Beenden wird automatisch gesendet
Klicken Sie auf OK, um fortzufahren ...
</translation>
    </message>
    <message>
        <source>La demande d&apos;arrêt de l&apos;instance VyrCom précédente a échoué
</source>
        <translation>Die Aufforderung zum Beenden der vorherigen VyrCom-Instanz ist fehlgeschlagen
</translation>
    </message>
    <message>
        <source>Chargement des fichiers de langue</source>
        <translation>Sprachdateien werden geladen</translation>
    </message>
    <message>
        <source>Chargement du thème</source>
        <translation>Design wird geladen</translation>
    </message>
    <message>
        <source>Initialisations ...</source>
        <translation>Initialisierung ...</translation>
    </message>
    <message>
        <source>Recherche connexion Internet</source>
        <translation>Suche nach Internetverbindung</translation>
    </message>
    <message>
        <source>Recherche des mises à jour ...</source>
        <translation>Suche nach Updates ...</translation>
    </message>
    <message>
        <source>Vérification VyrWeb ...</source>
        <translation>Prüfung VyrWeb ...</translation>
    </message>
    <message>
        <source>Recherche d&apos;un matériel</source>
        <translation>Suche nach einem Gerät</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>externalEnergy</source>
        <translation>externalEnergy</translation>
    </message>
    <message>
        <source>usedEnergy</source>
        <translation>usedEnergy</translation>
    </message>
    <message>
        <source>batteryLoadingEnergy</source>
        <translation>batteryLoadingEnergy</translation>
    </message>
    <message>
        <source>publicLightingDuration</source>
        <translation>publicLightingDuration</translation>
    </message>
    <message>
        <source>solarDuration</source>
        <translation>solarDuration</translation>
    </message>
    <message>
        <source>powerSupplyDuration</source>
        <translation>powerSupplyDuration</translation>
    </message>
    <message>
        <source>nominalStateDuration</source>
        <translation>nominalStateDuration</translation>
    </message>
    <message>
        <source>sleepStateDuration</source>
        <translation>sleepStateDuration</translation>
    </message>
    <message>
        <source>deepSleepStateDuration</source>
        <translation>deepSleepStateDuration</translation>
    </message>
    <message>
        <source>offStateDuration</source>
        <translation>offStateDuration</translation>
    </message>
    <message>
        <source>minTemperature</source>
        <translation>minTemperature</translation>
    </message>
    <message>
        <source>maxTemperature</source>
        <translation>maxTemperature</translation>
    </message>
    <message>
        <source>minBatteryVoltage</source>
        <translation>minBatteryVoltage</translation>
    </message>
    <message>
        <source>maxBatteryVoltage</source>
        <translation>maxBatteryVoltage</translation>
    </message>
    <message>
        <source>publicLightingMaxVoltage</source>
        <translation>publicLightingMaxVoltage</translation>
    </message>
    <message>
        <source>peakCurrentMaxSolarLoader</source>
        <translation>peakCurrentMaxSolarLoader</translation>
    </message>
    <message>
        <source>peakCurrentMaxAcdcLoader</source>
        <translation>peakCurrentMaxAcdcLoader</translation>
    </message>
    <message>
        <source>ovpLoadingEvents</source>
        <translation>ovpLoadingEvents</translation>
    </message>
    <message>
        <source>Etat %1</source>
        <translation>Etat %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>batteryVoltage</source>
        <translation>batteryVoltage</translation>
    </message>
    <message>
        <source>externalVoltage</source>
        <translation>externalVoltage</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>temperature</translation>
    </message>
    <message>
        <source>powerSource</source>
        <translation>powerSource</translation>
    </message>
    <message>
        <source>loaderState</source>
        <translation>loaderState</translation>
    </message>
    <message>
        <source>batteryLoadCurrent</source>
        <translation>batteryLoadCurrent</translation>
    </message>
    <message>
        <source>loaderPeakCurrent</source>
        <translation>loaderPeakCurrent</translation>
    </message>
    <message>
        <source>defaultBattery</source>
        <translation>defaultBattery</translation>
    </message>
    <message>
        <source>defaultDisplay</source>
        <translation>defaultDisplay</translation>
    </message>
    <message>
        <source>defaultRadar</source>
        <translation>defaultRadar</translation>
    </message>
    <message>
        <source>defaultExtended</source>
        <translation>defaultExtended</translation>
    </message>
    <message>
        <source>defaultMemory</source>
        <translation>defaultMemory</translation>
    </message>
    <message>
        <source>defaultText</source>
        <translation>defaultText</translation>
    </message>
    <message>
        <source>source</source>
        <translation>source</translation>
    </message>
    <message>
        <source>reason</source>
        <translation>reason</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Intégration des données ...</source>
        <comment>task</comment>
        <translation>Daten werden übernommen ...</translation>
    </message>
    <message>
        <source>Calcul des statistiques ...</source>
        <comment>task</comment>
        <translation>Statistiken werden berechnet ...</translation>
    </message>
    <message>
        <source>Traitement en cours ...</source>
        <comment>task</comment>
        <translation>Verarbeitung läuft ...</translation>
    </message>
    <message>
        <source>Traitement Ok</source>
        <comment>task</comment>
        <translation>Verarbeitung OK</translation>
    </message>
    <message>
        <source>Traitement en attente</source>
        <comment>task</comment>
        <translation>Verarbeitung ausstehend</translation>
    </message>
    <message>
        <source>Traitement en cours</source>
        <comment>task</comment>
        <translation>Verarbeitung läuft</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Verarbeitung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Seuils de vitesse</source>
        <translation>Geschwindigkeitsschwellen</translation>
    </message>
    <message>
        <source>Bus et niveaux de communication</source>
        <translation>Kommunikationsbus und -pegel</translation>
    </message>
    <message>
        <source>Gestion d&apos;alimentation</source>
        <translation>Energieverwaltung</translation>
    </message>
    <message>
        <source>Seuils de vitesse Custom</source>
        <translation>Benutzerdefinierte Geschwindigkeitsschwellen</translation>
    </message>
    <message>
        <source>Mode d&apos;affichage</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Interne Uhr</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Radarverstärkung</translation>
    </message>
    <message>
        <source>Délais de gestion affichage</source>
        <translation>Verzögerungen der Anzeigesteuerung</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>Plages horaires</source>
        <translation>Zeitbereiche</translation>
    </message>
    <message>
        <source>Nombre de points</source>
        <translation>Anzahl der Punkte</translation>
    </message>
    <message>
        <source>Mode de test</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse</source>
        <translation>Auslesen: Geschwindigkeitsschwellen</translation>
    </message>
    <message>
        <source>Acquisition: Bus et niveaux de communication</source>
        <translation>Auslesen: Kommunikationsbus und -pegel</translation>
    </message>
    <message>
        <source>Acquisition: Gestion d&apos;alimentation</source>
        <translation>Auslesen: Energieverwaltung</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse Custom</source>
        <translation>Auslesen: Benutzerdefinierte Geschwindigkeitsschwellen</translation>
    </message>
    <message>
        <source>Acquisition: Mode d&apos;affichage</source>
        <translation>Auslesen: Anzeigemodus</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne</source>
        <translation>Auslesen: Interne Uhr</translation>
    </message>
    <message>
        <source>Acquisition: Gain du radar</source>
        <translation>Auslesen: Radarverstärkung</translation>
    </message>
    <message>
        <source>Acquisition: Délais de gestion affichage</source>
        <translation>Auslesen: Verzögerungen der Anzeigesteuerung</translation>
    </message>
    <message>
        <source>Acquisition: Identification</source>
        <translation>Auslesen: Identifikation</translation>
    </message>
    <message>
        <source>Acquisition: Plages horaires</source>
        <translation>Auslesen: Zeitbereiche</translation>
    </message>
    <message>
        <source>Acquisition: Nombre de points</source>
        <translation>Auslesen: Anzahl der Punkte</translation>
    </message>
    <message>
        <source>Informations statistiques</source>
        <translation>Statistikinformationen</translation>
    </message>
    <message>
        <source>Acquisition globale des statistiques</source>
        <translation>Vollständiges Auslesen der Statistiken</translation>
    </message>
    <message>
        <source>Effacement des statistiques</source>
        <translation>Löschen der Statistiken</translation>
    </message>
    <message>
        <source>Acquisition des statistiques par fragments</source>
        <translation>Auslesen der Statistiken in Teilen</translation>
    </message>
    <message>
        <source>Selection d&apos;un radar</source>
        <translation>Auswahl einer Anzeige</translation>
    </message>
    <message>
        <source>Effacement du fichier de configuration</source>
        <translation>Löschen der Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Demande de mise à l&apos;heure</source>
        <translation>Anforderung zum Stellen der Uhrzeit</translation>
    </message>
    <message>
        <source>Modification du nombre de radars gérés</source>
        <translation>Änderung der Anzahl verwalteter Anzeigen</translation>
    </message>
    <message>
        <source>Lecture de l&apos;ID sélectionné</source>
        <translation>Lesen der ausgewählten ID</translation>
    </message>
    <message>
        <source>Lecture du fichier de configuration du radar</source>
        <translation>Lesen der Konfigurationsdatei der Anzeige</translation>
    </message>
    <message>
        <source>Liste des radars enregistrés</source>
        <translation>Liste der gespeicherten Anzeigen</translation>
    </message>
    <message>
        <source>Lecture version du logiciel interne</source>
        <translation>Lesen der internen Softwareversion</translation>
    </message>
    <message>
        <source>Stockage commande de configuration</source>
        <translation>Speichern eines Konfigurationsbefehls</translation>
    </message>
    <message>
        <source>Réinitialisation mémoire</source>
        <translation>Zurücksetzen des Speichers</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Acquisition: luminosité</source>
        <translation>Auslesen: Helligkeit</translation>
    </message>
    <message>
        <source>Seuils de luminosité</source>
        <translation>Helligkeitsschwellen</translation>
    </message>
    <message>
        <source>Acquisition: seuils de luminosité</source>
        <translation>Auslesen: Helligkeitsschwellen</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Geschwindigkeitsoffset</translation>
    </message>
    <message>
        <source>Acquisition: offset de vitesse</source>
        <translation>Auslesen: Geschwindigkeitsoffset</translation>
    </message>
    <message>
        <source>Numéro de série produit</source>
        <translation>Seriennummer des Produkts</translation>
    </message>
    <message>
        <source>Acquisition: modèle de radar</source>
        <translation>Auslesen: Anzeigemodell</translation>
    </message>
    <message>
        <source>Acquisition: modèle de module messagerie</source>
        <translation>Auslesen: Modell des Nachrichtenmoduls</translation>
    </message>
    <message>
        <source>Acquisition: modèle de mémoire</source>
        <translation>Auslesen: Speichermodell</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques</source>
        <translation>Aufzeichnungsmodus der Statistiken</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques</source>
        <translation>Auslesen: Aufzeichnungsmodus Statistiken</translation>
    </message>
    <message>
        <source>Vérifications auto-configuration</source>
        <translation>Prüfungen der Selbstkonfiguration</translation>
    </message>
    <message>
        <source>Chargement messages prédéfinis</source>
        <translation>Laden der vordefinierten Nachrichten</translation>
    </message>
    <message>
        <source>Gestion mode de mesure</source>
        <translation>Verwaltung des Messmodus</translation>
    </message>
    <message>
        <source>Acquisition mode de mesure</source>
        <translation>Auslesen des Messmodus</translation>
    </message>
    <message>
        <source>Mode espion</source>
        <translation>Spionmodus</translation>
    </message>
    <message>
        <source>Mode de test entrant/sortant</source>
        <translation>Testmodus ankommend/abfahrend</translation>
    </message>
    <message>
        <source>Chargement des messages</source>
        <translation>Laden der Nachrichten</translation>
    </message>
    <message>
        <source>Luminosité avancée</source>
        <translation>Erweiterte Helligkeit</translation>
    </message>
    <message>
        <source>Vitesse intermédiaire (ambre)</source>
        <translation>Zwischengeschwindigkeit (gelb)</translation>
    </message>
    <message>
        <source>Vérification vitesse intermédiaire (ambre)</source>
        <translation>Prüfung der Zwischengeschwindigkeit (gelb)</translation>
    </message>
    <message>
        <source>Seuil batterie alternance niveau puissance</source>
        <translation>Batterieschwelle für den Wechsel der Leistungsstufe</translation>
    </message>
    <message>
        <source>Vérification seuil batterie niveau puissance</source>
        <translation>Prüfung der Batterieschwelle für die Leistungsstufe</translation>
    </message>
    <message>
        <source>Vérification mode espion</source>
        <translation>Prüfung des Spionmodus</translation>
    </message>
    <message>
        <source>Configuration des afficheurs</source>
        <translation>Konfiguration der Anzeigen</translation>
    </message>
    <message>
        <source>Anomalies panneau numérique</source>
        <translation>Störungen der Ziffernanzeige</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Umgebungshelligkeit</translation>
    </message>
    <message>
        <source>Anomalies panneau texte</source>
        <translation>Störungen der Textanzeige</translation>
    </message>
    <message>
        <source>Test du modem</source>
        <translation>Modemtest</translation>
    </message>
    <message>
        <source>Diagnostic connexion GPRS</source>
        <translation>Diagnose der GPRS-Verbindung</translation>
    </message>
    <message>
        <source>Acquisition modele materiel</source>
        <translation>Auslesen des Gerätemodells</translation>
    </message>
    <message>
        <source>Acquisition : mode dynamique</source>
        <translation>Auslesen: dynamischer Modus</translation>
    </message>
    <message>
        <source>Mode dynamique</source>
        <translation>Dynamischer Modus</translation>
    </message>
    <message>
        <source>Gestion liste serveurs GPRS</source>
        <translation>Verwaltung der GPRS-Serverliste</translation>
    </message>
    <message>
        <source>Acquisition liste serveur GPRS</source>
        <translation>Auslesen der GPRS-Serverliste</translation>
    </message>
    <message>
        <source>Acquisition des defauts</source>
        <translation>Auslesen der Fehler</translation>
    </message>
    <message>
        <source>Gestion configuration GPRS</source>
        <translation>Verwaltung der GPRS-Konfiguration</translation>
    </message>
    <message>
        <source>Acquisition configuration GPRS</source>
        <translation>Auslesen der GPRS-Konfiguration</translation>
    </message>
    <message>
        <source>Gestion alimentation GPRS</source>
        <translation>Verwaltung der GPRS-Stromversorgung</translation>
    </message>
    <message>
        <source>Acquisition gestion alimentation GPRS</source>
        <translation>Auslesen der GPRS-Stromversorgungsverwaltung</translation>
    </message>
    <message>
        <source>Gestion mode d&apos;affichage</source>
        <translation>Verwaltung des Anzeigemodus</translation>
    </message>
    <message>
        <source>Acquisition mode affichage</source>
        <translation>Auslesen des Anzeigemodus</translation>
    </message>
    <message>
        <source>Acquisition temperature interne</source>
        <translation>Auslesen der Innentemperatur</translation>
    </message>
    <message>
        <source>Acquisition tensions batterie</source>
        <translation>Auslesen der Batteriespannungen</translation>
    </message>
    <message>
        <source>Acquisition luminosité ambiante</source>
        <translation>Auslesen der Umgebungshelligkeit</translation>
    </message>
    <message>
        <source>Fermeture de session</source>
        <translation>Sitzung wird beendet</translation>
    </message>
    <message>
        <source>Acquisition Luminosité avancée</source>
        <translation>Auslesen der erweiterten Helligkeit</translation>
    </message>
    <message>
        <source>Acquisition position</source>
        <translation>Auslesen der Position</translation>
    </message>
    <message>
        <source> Mode flash position custom</source>
        <translation> Flash-Modus benutzerdefinierte Position</translation>
    </message>
    <message>
        <source>Acquisition Mode flash position custom</source>
        <translation>Auslesen Flash-Modus benutzerdefinierte Position</translation>
    </message>
    <message>
        <source>Acquisition Mot de configuration</source>
        <translation>Auslesen des Konfigurationsworts</translation>
    </message>
    <message>
        <source> Mot de configuration</source>
        <translation> Konfigurationswort</translation>
    </message>
    <message>
        <source>Réinitialisation matérielle</source>
        <translation>Hardware-Reset</translation>
    </message>
    <message>
        <source>Parametrage avance comptage</source>
        <translation>Erweiterte Zähleinstellungen</translation>
    </message>
    <message>
        <source>Acquisition parametres avance comptage</source>
        <translation>Auslesen der erweiterten Zählparameter</translation>
    </message>
    <message>
        <source>Acquisition mode ambre uniquement</source>
        <translation>Auslesen des Nur-Gelb-Modus</translation>
    </message>
    <message>
        <source>Parametrage mode ambre uniquement</source>
        <translation>Einstellung des Nur-Gelb-Modus</translation>
    </message>
    <message>
        <source>Acquisition Identification SIM</source>
        <translation>Auslesen der SIM-Identifikation</translation>
    </message>
    <message>
        <source>Acquisition Identification module GPRS</source>
        <translation>Auslesen der GPRS-Modul-Identifikation</translation>
    </message>
    <message>
        <source>Acquisition etat mise à jour logiciel</source>
        <translation>Auslesen des Software-Update-Status</translation>
    </message>
    <message>
        <source>Acquisition version firmware detaillee</source>
        <translation>Auslesen der detaillierten Firmwareversion</translation>
    </message>
    <message>
        <source>Acquisition statut peripheriques</source>
        <translation>Auslesen des Peripheriestatus</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>Parametrage du calendrier</source>
        <translation>Einstellung des Kalenders</translation>
    </message>
    <message>
        <source>Acquisition calendrier etendu</source>
        <translation>Auslesen des erweiterten Kalenders</translation>
    </message>
    <message>
        <source>Parametrage des slots</source>
        <translation>Einstellung der Zeitfenster</translation>
    </message>
    <message>
        <source>Acquisition definition des slots</source>
        <translation>Auslesen der Zeitfensterdefinitionen</translation>
    </message>
    <message>
        <source>Parametrage de la TimeZone</source>
        <translation>Einstellung der Zeitzone</translation>
    </message>
    <message>
        <source>Acquisition TimeZone</source>
        <translation>Auslesen der Zeitzone</translation>
    </message>
    <message>
        <source>Heure de connexion</source>
        <translation>Verbindungszeit</translation>
    </message>
    <message>
        <source>Paramètrage Heure de connexion</source>
        <translation>Einstellung der Verbindungszeit</translation>
    </message>
    <message>
        <source>Acquisition période de remontée des défauts</source>
        <translation>Auslesen des Meldezeitraums für Fehler</translation>
    </message>
    <message>
        <source>Acquisition position GPS</source>
        <translation>Auslesen der GPS-Position</translation>
    </message>
    <message>
        <source>Acquisition serveur GPRS secondaire</source>
        <translation>Auslesen des sekundären GPRS-Servers</translation>
    </message>
    <message>
        <source>Serveur GPRS secondaire</source>
        <translation>Sekundärer GPRS-Server</translation>
    </message>
    <message>
        <source>Liste statistiques mémorisées</source>
        <translation>Liste der gespeicherten Statistiken</translation>
    </message>
    <message>
        <source>Acquisition des statistiques radar</source>
        <translation>Auslesen der Statistiken der Anzeige</translation>
    </message>
    <message>
        <source>Récupération des messages</source>
        <translation>Abrufen der Nachrichten</translation>
    </message>
    <message>
        <source>Récupération metadata afficheurs texte</source>
        <translation>Abrufen der Metadaten der Textanzeigen</translation>
    </message>
    <message>
        <source>Récupération paramètre chargeur batterie</source>
        <translation>Abrufen der Parameter des Batterieladegeräts</translation>
    </message>
    <message>
        <source>Liste statistiques energetiques memorisées</source>
        <translation>Liste der gespeicherten Energiestatistiken</translation>
    </message>
    <message>
        <source>Lecture statistiques energetiques memorisées</source>
        <translation>Lesen der gespeicherten Energiestatistiken</translation>
    </message>
    <message>
        <source>Effacement statistiques energetiques memorisées</source>
        <translation>Löschen der gespeicherten Energiestatistiken</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques avancée</source>
        <translation>Auslesen: erweiterter Aufzeichnungsmodus Statistiken</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques avancée</source>
        <translation>Erweiterter Aufzeichnungsmodus der Statistiken</translation>
    </message>
    <message>
        <source>Horloge interne (seconds)</source>
        <translation>Interne Uhr (Sekunden)</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne (seconds)</source>
        <translation>Auslesen: Interne Uhr (Sekunden)</translation>
    </message>
    <message>
        <source>Récupération status chargeur batterie</source>
        <translation>Abrufen des Status des Batterieladegeräts</translation>
    </message>
    <message>
        <source>Test de débit transmission</source>
        <translation>Test der Übertragungsrate</translation>
    </message>
    <message>
        <source>Initialisation mise à jour firmware</source>
        <translation>Firmware-Update wird gestartet</translation>
    </message>
    <message>
        <source>Teléchargement du firmware</source>
        <translation>Firmware-Download</translation>
    </message>
    <message>
        <source>Teléchargement du firmware optimise</source>
        <translation>Optimierter Firmware-Download</translation>
    </message>
    <message>
        <source>Status mise à jour du firmware</source>
        <translation>Status des Firmware-Updates</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <comment>firmware support</comment>
        <translation>Interner Fehler - wenden Sie sich an Ihren Händler</translation>
    </message>
    <message>
        <source>Le logiciel version %1 de votre radar n&apos;est plus supporté par cette version de VyrCom.&lt;br/&gt;&lt;br/&gt;Nous vous remercions de contacter le support technique.</source>
        <translation>Die Softwareversion %1 Ihrer Geschwindigkeitsanzeige wird von dieser Version von VyrCom nicht mehr unterstützt.&lt;br/&gt;&lt;br/&gt;Bitte wenden Sie sich an den technischen Support.</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Modem :</source>
        <translation>Modem:</translation>
    </message>
    <message>
        <source>Afficheur texte :</source>
        <translation>Textanzeige:</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Fabricant afficheur numérique :</source>
        <translation>Hersteller der Ziffernanzeige:</translation>
    </message>
    <message>
        <source>Couleur afficheur numérique :</source>
        <translation>Farbe der Ziffernanzeige:</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Zweifarbig</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Symbole alternatif :</source>
        <translation>Alternatives Symbol:</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gefahr</translation>
    </message>
    <message>
        <source>Fabricant afficheur texte :</source>
        <translation>Hersteller der Textanzeige:</translation>
    </message>
    <message>
        <source>Type de module radar :</source>
        <translation>Radarmodultyp:</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Carte SIM OK</source>
        <translation>SIM-Karte OK</translation>
    </message>
    <message>
        <source>Carte SIM absente</source>
        <translation>Keine SIM-Karte</translation>
    </message>
    <message>
        <source>Code pin incorrect</source>
        <translation>Falscher PIN-Code</translation>
    </message>
    <message>
        <source>Carte SIM en erreur</source>
        <translation>Fehler der SIM-Karte</translation>
    </message>
    <message>
        <source>Pas de réseau</source>
        <translation>Kein Netz</translation>
    </message>
    <message>
        <source>Mode standard</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>Mode roaming</source>
        <translation>Roaming-Modus</translation>
    </message>
    <message>
        <source>Echec de connexion</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Niveau de réception=%1</source>
        <translation>Empfangspegel=%1</translation>
    </message>
    <message>
        <source>n/a</source>
        <comment>Not valid calendar object</comment>
        <translation>n/a</translation>
    </message>
    <message>
        <source>n/a</source>
        <comment>Not valid calendar</comment>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Application VYR-MOBILE</source>
        <comment>Calendar origin</comment>
        <translation>VYR-MOBILE-App</translation>
    </message>
    <message>
        <source>Serveur VyrWeb</source>
        <comment>Calendar origin</comment>
        <translation>VyrWeb-Server</translation>
    </message>
    <message>
        <source>Logiciel VyrCom</source>
        <comment>Calendar origin</comment>
        <translation>VyrCom-Software</translation>
    </message>
    <message>
        <source>Aucune requete enregistree</source>
        <translation>Keine Anfrage gespeichert</translation>
    </message>
    <message>
        <source>Requete enregistree</source>
        <translation>Anfrage gespeichert</translation>
    </message>
    <message>
        <source>Telechargement commencé et mis en pause</source>
        <translation>Download begonnen und angehalten</translation>
    </message>
    <message>
        <source>Erreur de connexion au serveur FTP</source>
        <translation>Fehler bei der Verbindung zum FTP-Server</translation>
    </message>
    <message>
        <source>Fichier corrompu</source>
        <translation>Beschädigte Datei</translation>
    </message>
    <message>
        <source>Probleme de memoire flash</source>
        <translation>Problem mit dem Flash-Speicher</translation>
    </message>
    <message>
        <source>Nombre de cycle R/W sur Flash externe trop grand</source>
        <translation>Zu viele Lese-/Schreibzyklen auf dem externen Flash</translation>
    </message>
    <message>
        <source>limite consommation GPRS atteinte</source>
        <translation>GPRS-Verbrauchsgrenze erreicht</translation>
    </message>
    <message>
        <source>Fichier telecharge en attente d&apos;analyse/conversion</source>
        <translation>Heruntergeladene Datei wartet auf Analyse/Konvertierung</translation>
    </message>
    <message>
        <source>Fichier verifie, en attente de conversion</source>
        <translation>Datei geprüft, wartet auf Konvertierung</translation>
    </message>
    <message>
        <source>Fichier pret pour ecriture en memoire externe</source>
        <translation>Datei bereit zum Schreiben in den externen Speicher</translation>
    </message>
    <message>
        <source>Status inconnu</source>
        <comment>audit gprs</comment>
        <translation>Unbekannter Status</translation>
    </message>
    <message>
        <source>Batterie            :</source>
        <translation>Batterie            :</translation>
    </message>
    <message>
        <source>Afficheur numérique :</source>
        <translation>Ziffernanzeige      :</translation>
    </message>
    <message>
        <source>Radar               :</source>
        <translation>Radarmodul          :</translation>
    </message>
    <message>
        <source>Horloge             :</source>
        <translation>Uhr                 :</translation>
    </message>
    <message>
        <source>Mémoire             :</source>
        <translation>Speicher            :</translation>
    </message>
    <message>
        <source>Afficheur texte     :</source>
        <translation>Textanzeige         :</translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture du fichier %1 </source>
        <translation>Fehler beim Öffnen der Datei %1 </translation>
    </message>
    <message>
        <source>Rapport d&apos;audit système Vasktel</source>
        <translation>Vasktel-Systemauditbericht</translation>
    </message>
    <message>
        <source>Version engine : %1</source>
        <translation>Engine-Version: %1</translation>
    </message>
    <message>
        <source>Vasktel, radars pédagogiques et afficheurs de vitesse</source>
        <translation>Vasktel, Geschwindigkeitsanzeigen und Geschwindigkeitsdisplays</translation>
    </message>
    <message>
        <source>Confidentialité : </source>
        <translation>Vertraulichkeit: </translation>
    </message>
    <message>
        <source>Ces informations sont confidentielles et ne seront pas communiquées à des tiers</source>
        <translation>Diese Informationen sind vertraulich und werden nicht an Dritte weitergegeben</translation>
    </message>
    <message>
        <source>Vous pouvez contacter le Service Après-vente Vasktel pour plus d&apos;informations.</source>
        <translation>Für weitere Informationen können Sie sich an den Vasktel-Kundendienst wenden.</translation>
    </message>
    <message>
        <source>Nous contacter:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>Service Après-vente Vasktel</source>
        <translation>Vasktel-Kundendienst</translation>
    </message>
    <message>
        <source>Joignez ce rapport à votre demande ; les coordonnées du service figurent dans la documentation livrée avec le radar.</source>
        <translation>Fügen Sie diesen Bericht Ihrer Anfrage bei; die Kontaktdaten des Kundendienstes finden Sie in der mit der Anzeige gelieferten Dokumentation.</translation>
    </message>
    <message>
        <source>Date de production du rapport : </source>
        <translation>Erstellungsdatum des Berichts: </translation>
    </message>
    <message>
        <source>Version logiciel VyrCom : </source>
        <translation>VyrCom-Softwareversion: </translation>
    </message>
    <message>
        <source> revision </source>
        <translation> Revision </translation>
    </message>
    <message>
        <source> du </source>
        <translation> vom </translation>
    </message>
    <message>
        <source>OS : </source>
        <translation>Betriebssystem: </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Version logiciel radar : </source>
        <translation>Softwareversion der Anzeige: </translation>
    </message>
    <message>
        <source>Numéro de série : </source>
        <translation>Seriennummer: </translation>
    </message>
    <message>
        <source>Nom du radar : </source>
        <translation>Name der Anzeige: </translation>
    </message>
    <message>
        <source>Etat du matériel</source>
        <translation>Gerätezustand</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audit : </source>
        <translation>Audit: </translation>
    </message>
    <message>
        <source>Fichier d&apos;audit détaillé</source>
        <translation>Ausführliche Auditdatei</translation>
    </message>
    <message>
        <source>Fin du rapport</source>
        <translation>Ende des Berichts</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Vos fichiers de statistiques ont été déplacés dans le répertoire
 %1 

</source>
        <translation>Ihre Statistikdateien wurden in diesen Ordner verschoben:
 %1 

</translation>
    </message>
    <message>
        <source>%1 fichier(s) déplacé(s) et %2 répertoire(s) créé(s)
</source>
        <translation>%1 Datei(en) verschoben und %2 Ordner erstellt
</translation>
    </message>
</context>
<context>
    <name>QorvFrame</name>
    <message>
        <source>INTERRUPTION DU CHARGEMENT

Ce fichier de paramètres n&apos;est pas compatible
avec cette version de VYRCOM.
</source>
        <translation>LADEN ABGEBROCHEN

Diese Parameterdatei ist nicht kompatibel
mit dieser Version von VYRCOM.
</translation>
    </message>
    <message>
        <source>le numéro du mode %1</source>
        <translation>die Nummer des Modus %1</translation>
    </message>
    <message>
        <source>la vitesse changement de couleur du mode %1</source>
        <translation>die Geschwindigkeit für den Farbwechsel von Modus %1</translation>
    </message>
    <message>
        <source>la vitesse minimum d&apos;affichage du mode %1</source>
        <translation>die Mindestgeschwindigkeit für die Anzeige von Modus %1</translation>
    </message>
    <message>
        <source>la vitesse de blocage de l&apos;affichage du mode %1</source>
        <translation>die Sperrgeschwindigkeit der Anzeige von Modus %1</translation>
    </message>
    <message>
        <source>la vitesse déclenchement clignotement du mode %1</source>
        <translation>die Auslösegeschwindigkeit für das Blinken von Modus %1</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du relais du mode %1</source>
        <translation>die Auslösegeschwindigkeit des Relais von Modus %1</translation>
    </message>
    <message>
        <source>la durée d&apos;activation du relais du mode %1</source>
        <translation>die Einschaltdauer des Relais von Modus %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage de la vitesse du mode %1</source>
        <translation>die Anzeigedauer der Geschwindigkeit von Modus %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage complémentaire du mode %1</source>
        <translation>die Dauer der zusätzlichen Anzeige von Modus %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage du message du mode %1</source>
        <translation>die Anzeigedauer der Nachricht von Modus %1</translation>
    </message>
    <message>
        <source>la durée de clignotement du mode %1</source>
        <translation>die Blinkdauer von Modus %1</translation>
    </message>
    <message>
        <source>le nombre de points %1</source>
        <translation>die Anzahl der Punkte %1</translation>
    </message>
    <message>
        <source>la vitesse des points %1</source>
        <translation>die Geschwindigkeit der Punkte %1</translation>
    </message>
    <message>
        <source>la référence de vitesse</source>
        <translation>die Geschwindigkeitsreferenz</translation>
    </message>
    <message>
        <source>l&apos;affichage alternatif</source>
        <translation>die alternative Anzeige</translation>
    </message>
    <message>
        <source>l&apos;unité de vitesse</source>
        <translation>die Geschwindigkeitseinheit</translation>
    </message>
    <message>
        <source>le gain du radar</source>
        <translation>die Radarverstärkung</translation>
    </message>
    <message>
        <source>le délai d&apos;auto-extinction</source>
        <translation>die Abschaltverzögerung</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage à la mise sous tension</source>
        <translation>die Anzeigedauer beim Einschalten</translation>
    </message>
    <message>
        <source>le seuil de batterie bonne</source>
        <translation>die Schwelle für gute Batterie</translation>
    </message>
    <message>
        <source>le seuil de batterie faible</source>
        <translation>die Schwelle für schwache Batterie</translation>
    </message>
    <message>
        <source>le seuil d&apos;extinction</source>
        <translation>die Abschaltschwelle</translation>
    </message>
    <message>
        <source>le seuil de niveau de puissance</source>
        <translation>die Schwelle der Leistungsstufe</translation>
    </message>
    <message>
        <source>la vitesse de début du test</source>
        <translation>die Startgeschwindigkeit des Tests</translation>
    </message>
    <message>
        <source>la vitesse de fin du test</source>
        <translation>die Endgeschwindigkeit des Tests</translation>
    </message>
    <message>
        <source>le pas de vitesse du test</source>
        <translation>die Geschwindigkeitsschrittweite des Tests</translation>
    </message>
    <message>
        <source>la vitesse du test</source>
        <translation>die Geschwindigkeit des Tests</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>die Helligkeit</translation>
    </message>
    <message>
        <source>le seuil bas de luminosité %1</source>
        <translation>die untere Helligkeitsschwelle %1</translation>
    </message>
    <message>
        <source>le seuil haut de luminosité %1</source>
        <translation>die obere Helligkeitsschwelle %1</translation>
    </message>
    <message>
        <source>l&apos;offset de vitesse</source>
        <translation>der Geschwindigkeitsoffset</translation>
    </message>
    <message>
        <source>le sens des statistiques</source>
        <translation>die Richtung der Statistiken</translation>
    </message>
    <message>
        <source>la résolution de l&apos;afficheur texte</source>
        <translation>die Auflösung der Textanzeige</translation>
    </message>
    <message>
        <source>le seuil d&apos;avertissement du mode %1</source>
        <translation>die Warnschwelle von Modus %1</translation>
    </message>
    <message>
        <source>le mode espion</source>
        <translation>der Spionmodus</translation>
    </message>
    <message>
        <source>la fréquence du mode espion</source>
        <translation>die Frequenz des Spionmodus</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du flash</source>
        <translation>die Auslösegeschwindigkeit des Flashs</translation>
    </message>
    <message>
        <source>la pause avant le flash</source>
        <translation>die Pause vor dem Flash</translation>
    </message>
    <message>
        <source>la durée du flash</source>
        <translation>die Dauer des Flashs</translation>
    </message>
    <message>
        <source>la pause après le flash</source>
        <translation>die Pause nach dem Flash</translation>
    </message>
    <message>
        <source>la puissance du flash</source>
        <translation>die Leistung des Flashs</translation>
    </message>
    <message>
        <source>le message du flash</source>
        <translation>die Nachricht des Flashs</translation>
    </message>
    <message>
        <source>%1 vaut %2, hors de %3 à %4</source>
        <translation>%1 ist %2, außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>la révision du logiciel interne</source>
        <translation>die Revision der internen Software</translation>
    </message>
    <message>
        <source>la vitesse du message %1 du mode %2</source>
        <translation>die Geschwindigkeit der Nachricht %1 des Modus %2</translation>
    </message>
    <message>
        <source>la luminosité ambiante de la courbe %1</source>
        <translation>die Umgebungshelligkeit der Kurve %1</translation>
    </message>
    <message>
        <source>le niveau de la courbe %1</source>
        <translation>der Pegel der Kurve %1</translation>
    </message>
    <message>
        <source>le message standard du flash</source>
        <translation>die Standard-Flash-Nachricht</translation>
    </message>
</context>
<context>
    <name>QorvNews</name>
    <message>
        <source>VyrCom</source>
        <translation>VyrCom</translation>
    </message>
    <message>
        <source>Afficher au démarrage</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>La page %1 n&apos;a pas pu être chargée.</source>
        <translation>Die Seite %1 konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>RadarSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Modèle:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Seuil economie d&apos;énergie:</source>
        <translation>Energiesparschwelle:</translation>
    </message>
    <message>
        <source>Niveau maximum du signal</source>
        <translation>Maximaler Signalpegel</translation>
    </message>
    <message>
        <source>Seuil de détection des mesures:</source>
        <translation>Erkennungsschwelle der Messungen:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Mode économie d&apos;énergie désactivé&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Energiesparmodus deaktiviert&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RADAREINSTELLUNGEN&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>AMG</source>
        <translation>AMG</translation>
    </message>
    <message>
        <source>AGD</source>
        <translation>AGD</translation>
    </message>
    <message>
        <source>Vasktel</source>
        <translation>Vasktel</translation>
    </message>
</context>
<context>
    <name>RadarSettingsBasic</name>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RADAREINSTELLUNGEN&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modèle:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>AMG</source>
        <translation>AMG</translation>
    </message>
    <message>
        <source>AGD</source>
        <translation>AGD</translation>
    </message>
    <message>
        <source>Vasktel</source>
        <translation>Vasktel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Portée du radar:</source>
        <translation>Radarreichweite:</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Longue</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Règlages manuels</source>
        <translation>Manuelle Einstellungen</translation>
    </message>
    <message>
        <source>Mode économie d&apos;énergie</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimise la consommation électrique du radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;A noter&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: L&apos;activation de ce mode ralentit &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;légèrement le temps de réaction du radar  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;lorsqu&apos;un véhicule est à l&apos;approche.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimiert den Stromverbrauch des Radars.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;Hinweis&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: Die Aktivierung dieses Modus verlängert &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;geringfügig die Reaktionszeit des Radars  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;bei herannahenden Fahrzeugen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Paramètre(s) incorrect(s), please check.</source>
        <translation>Ungültige(r) Parameter, bitte prüfen.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Auswahl des Kommunikationsports</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Veuillez sélectionner votre matériel dans la liste &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;ci-dessous et cliquer sur OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Bitte wählen Sie Ihr Gerät in der Liste unten aus&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;und klicken Sie auf OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SlotEditor</name>
    <message>
        <source>Créneau</source>
        <translation>Zeitfenster</translation>
    </message>
</context>
<context>
    <name>SlotSelector</name>
    <message>
        <source>Créneaux</source>
        <translation>Zeitfenster</translation>
    </message>
    <message>
        <source>Créneaux horaires</source>
        <translation>Zeitfenster</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Zeitfenster</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être enregistré.</source>
        <translation>Das Zeitfenster &apos;%1&apos; konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; est utilisé, vous devez tout d&apos;abord supprimer les calendriers.</source>
        <translation>Das Zeitfenster &apos;%1&apos; wird verwendet; Sie müssen zuerst die Kalender löschen.</translation>
    </message>
    <message>
        <source>Vous allez effacer la définition de créneaux:
 &apos;%1&apos; 
Voulez-vous continuer ?</source>
        <translation>Sie sind dabei, die Zeitfensterdefinition zu löschen:
 &apos;%1&apos; 
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être supprimé.</source>
        <translation>Das Zeitfenster &apos;%1&apos; konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistiques</source>
        <translation>Statistiken</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;STOCKAGE DES STATISTIQUES&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;SPEICHERUNG DER STATISTIKEN&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>MODE DU RADAR</source>
        <translation>RADARMODUS</translation>
    </message>
    <message>
        <source>Etendu</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Enregistre à la seconde près l&apos;heure de&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;chaque relevé. Recommandé pour des&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; campagnes de mesures ponctuelles.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Zeichnet die Uhrzeit jedes Messwerts&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;sekundengenau auf. Empfohlen für&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; einmalige Messkampagnen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Condensé</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Regoupe les mesures par vitesse sur des &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;tranches de 30 minutes. Adapté pour &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;connaître l&apos;évolution des comportements&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;sur des périodes de plusieurs mois.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Fasst die Messungen nach Geschwindigkeit in &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;30-Minuten-Abschnitten zusammen. Geeignet, um &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;die Entwicklung des Fahrverhaltens&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;über mehrere Monate zu verfolgen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enregistrer les données existantes</source>
        <translation>Vorhandene Daten speichern</translation>
    </message>
</context>
<context>
    <name>StatsDatabase</name>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de données.</source>
        <translation>Die Datei %1 ist keine Datenbank.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est endommagée : elle n&apos;a été ni lue ni modifiée.</source>
        <translation>Die Statistikdatenbank %1 ist beschädigt: sie wurde weder gelesen noch geändert.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il contient la table %2 d&apos;un autre programme. Il n&apos;a pas été modifié.</source>
        <translation>Die Datei %1 ist keine Statistikdatenbank: sie enthält die Tabelle %2 eines anderen Programms. Sie wurde nicht geändert.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est utilisée par un autre programme : elle n&apos;a pas été modifiée.</source>
        <translation>Die Statistikdatenbank %1 wird von einem anderen Programm verwendet: sie wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>TestMsg</name>
    <message>
        <source>Paramétrage</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;MESSAGE DE TEST&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;TESTNACHRICHT&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Allumer toutes les LED</source>
        <translation>Alle LEDs einschalten</translation>
    </message>
</context>
<context>
    <name>Utils::FileUtils</name>
    <message>
        <source>Refusing to remove root directory.</source>
        <translation>Das Stammverzeichnis wird nicht entfernt.</translation>
    </message>
    <message>
        <source>Refusing to remove your home directory.</source>
        <translation>Ihr Benutzerordner wird nicht entfernt.</translation>
    </message>
    <message>
        <source>Failed to remove directory &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Failed to remove file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ konnte nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>VyrCloudTask</name>
    <message>
        <source>Task</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Initialisation ...</source>
        <comment>task</comment>
        <translation>Initialisierung ...</translation>
    </message>
    <message>
        <source>Interrogation serveur ...</source>
        <comment>task</comment>
        <translation>Server wird abgefragt ...</translation>
    </message>
    <message>
        <source>Erreur communication ...</source>
        <comment>task</comment>
        <translation>Kommunikationsfehler ...</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>task</comment>
        <translation>Verarbeitung abgeschlossen</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Verarbeitung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>task</comment>
        <translation>Keine laufende Verarbeitung</translation>
    </message>
</context>
<context>
    <name>VyrFleet</name>
    <message>
        <source>Téléchargement du logiciel...</source>
        <translation>Software wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Abandonner</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Envoi du logiciel %1</source>
        <translation>Software %1 wird gesendet</translation>
    </message>
    <message>
        <source>Paquet %1/%2 (total=%3)</source>
        <translation>Paket %1/%2 (gesamt=%3)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Langues</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez la langue que vous souhaitez utiliser pour VyrCom.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pourrez toujours modifier ce choix plus tard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie die Sprache, die Sie für VyrCom verwenden möchten.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Sie können diese Auswahl später jederzeit ändern.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
</context>
<context>
    <name>customSplashScreen</name>
    <message>
        <source>Indexing %p%</source>
        <translation>Indizierung %p%</translation>
    </message>
</context>
<context>
    <name>extendedScheduler</name>
    <message>
        <source>Calendrier annuel</source>
        <translation>Jahreskalender</translation>
    </message>
</context>
<context>
    <name>qorvController</name>
    <message>
        <source>File open error</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>Radar</source>
        <comment>controller</comment>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>ping</comment>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>ping</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>account</comment>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Json parse error</source>
        <comment>account</comment>
        <translation>JSON-Lesefehler</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Account check</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>Report</comment>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>server connection</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>task</comment>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Lock check</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Current position not available</source>
        <comment>recorded location</comment>
        <translation>Aktuelle Position nicht verfügbar</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>recorded location</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>report upload</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Interrogation du serveur...</source>
        <translation>Server wird abgefragt...</translation>
    </message>
    <message>
        <source>Etat d&apos;avancement des integrations...</source>
        <translation>Fortschritt der Integrationen...</translation>
    </message>
    <message>
        <source>Ouverture d&apos;une session...</source>
        <translation>Sitzung wird geöffnet...</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>stats</comment>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics list</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Progress check</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics upload</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Radar inconnu</source>
        <comment>statistics upload</comment>
        <translation>Unbekannte Anzeige</translation>
    </message>
    <message>
        <source>Envoi des statistiques</source>
        <translation>Senden der Statistiken</translation>
    </message>
    <message>
        <source>Aucun répertoire de statistiques pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>Kein Statistikordner für diese Anzeige</translation>
    </message>
    <message>
        <source>L&apos;archive des statistiques n&apos;a pas pu être créée</source>
        <comment>statistics upload</comment>
        <translation>Das Statistikarchiv konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Refusé par la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Von der Plattform abgelehnt (HTTP %1)</translation>
    </message>
    <message>
        <source>Erreur de la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Fehler der Plattform (HTTP %1)</translation>
    </message>
    <message>
        <source>Réponse perdue : la plateforme a peut-être reçu les statistiques</source>
        <comment>statistics upload</comment>
        <translation>Antwort verloren: die Plattform hat die Statistiken möglicherweise erhalten</translation>
    </message>
    <message>
        <source>Une tâche de la plateforme est en cours pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>Für diese Anzeige läuft eine Aufgabe der Plattform</translation>
    </message>
</context>
<context>
    <name>t_progress</name>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#00007f;&quot;&gt;TRANSMISSION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#00007f;&quot;&gt;ÜBERTRAGUNG&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Emission:</source>
        <translation>Gesendet:</translation>
    </message>
    <message>
        <source>Erreur:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
