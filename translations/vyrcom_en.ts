<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr">
<context>
    <name>AdvLuminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Ambre</source>
        <translation>Amber</translation>
    </message>
    <message>
        <source>Niveau energie haut</source>
        <translation>High energy level</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Niveau energie bas</source>
        <translation>Low energy level</translation>
    </message>
    <message>
        <source>Afficheur</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Numérique</source>
        <translation>Numeric</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eclairement extérieur (en Lux)</source>
        <translation>Outdoor illuminance (in lux)</translation>
    </message>
    <message>
        <source>Puissance d&apos;affichage (%)</source>
        <translation>Display power (%)</translation>
    </message>
</context>
<context>
    <name>AnalogClock</name>
    <message>
        <source>Analog Clock</source>
        <translation>Analog Clock</translation>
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
        <translation>Time</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Paquet</source>
        <translation>Packet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Réponse</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Initialise</translation>
    </message>
    <message>
        <source>Effectué</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>a échoué</source>
        <translation>failed</translation>
    </message>
</context>
<context>
    <name>BleAuthentication</name>
    <message>
        <source>Authentification bluetooth</source>
        <translation>Bluetooth authentication</translation>
    </message>
</context>
<context>
    <name>BootLoader</name>
    <message>
        <source>Configurateur VYRCOM</source>
        <translation>VYRCOM configurator</translation>
    </message>
    <message>
        <source>Version microcontrolleur</source>
        <translation>Microcontroller version</translation>
    </message>
    <message>
        <source>Version logiciel</source>
        <comment>bootloader</comment>
        <translation>Software version</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;MISE A JOUR DU LOGICIEL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;SOFTWARE UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SOURCES</source>
        <translation>SOURCES</translation>
    </message>
    <message>
        <source>Fichier mémoire flash :</source>
        <translation>Flash memory file:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Fichier composant eeprom :</source>
        <translation>EEPROM component file:</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Effacement des anciens logiciels</source>
        <translation>Erase the old software</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fichier programme Flash</source>
        <translation>Flash program file</translation>
    </message>
    <message>
        <source>Fichier programme EEprom</source>
        <translation>EEPROM program file</translation>
    </message>
    <message>
        <source>Programmation du matériel</source>
        <translation>Device programming</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Sauvegarde du logiciel</source>
        <translation>Software backup</translation>
    </message>
    <message>
        <source>Opération impossible, utilitaire de programmation introuvable</source>
        <translation>Operation impossible, programming utility not found</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Détail de la procédure:

</source>
        <translation>Procedure details:

</translation>
    </message>
    <message>
        <source>1. Appuyer simultanément sur le bouton ON/OFF et MODE.
</source>
        <translation>1. Press the ON/OFF and MODE buttons at the same time.
</translation>
    </message>
    <message>
        <source>2. Attendre que la led verte clignote.
</source>
        <translation>2. Wait until the green LED blinks.
</translation>
    </message>
    <message>
        <source>3. Relâcher l’appui sur les boutons ON/OFF et MODE....
</source>
        <translation>3. Release the ON/OFF and MODE buttons....
</translation>
    </message>
    <message>
        <source>1- Positionnez le sélecteur sur &apos;OFF&apos; puis attendez dix secondes.

</source>
        <translation>1- Set the selector to &apos;OFF&apos;, then wait ten seconds.

</translation>
    </message>
    <message>
        <source>2- Sélectionnez une autre position puis retournez sur la position &apos;OFF&apos;

</source>
        <translation>2- Select another position, then go back to the &apos;OFF&apos; position

</translation>
    </message>
    <message>
        <source>3- Lancer la procédure dans les vingt secondes suivantes...

</source>
        <translation>3- Start the procedure within the next twenty seconds...

</translation>
    </message>
    <message>
        <source>
Souhaitez-vous poursuivre ?</source>
        <translation>
Do you want to go on?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Programmation effectuée</source>
        <translation>Programming done</translation>
    </message>
    <message>
        <source>La programmation a échoué</source>
        <translation>Programming failed</translation>
    </message>
    <message>
        <source>Sauvegarde effectuée</source>
        <translation>Backup done</translation>
    </message>
    <message>
        <source>La sauvegarde a échoué</source>
        <translation>Backup failed</translation>
    </message>
    <message>
        <source>Interrompre</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Execution error</translation>
    </message>
</context>
<context>
    <name>CalendarSelector</name>
    <message>
        <source>Calendriers</source>
        <translation>Calendars</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Time slots</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Debut validité</source>
        <translation>Valid from</translation>
    </message>
    <message>
        <source>Fin validité</source>
        <translation>Valid until</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nouveau calendrier</source>
        <comment>Calendar creation</comment>
        <translation>New calendar</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar creation name</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être créé.</source>
        <translation>The calendar &apos;%1&apos; could not be created.</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar rename</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être renommé.</source>
        <translation>The calendar &apos;%1&apos; could not be renamed.</translation>
    </message>
    <message>
        <source>Vous allez effacer le calendrier %1.
Voulez-vous continuer ?</source>
        <translation>You are about to erase the calendar %1.
Do you want to continue?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être entièrement supprimé.</source>
        <translation>The calendar &apos;%1&apos; could not be deleted completely.</translation>
    </message>
    <message>
        <source>Exporter un calendrier</source>
        <comment>Calendar exportation</comment>
        <translation>Export a calendar</translation>
    </message>
    <message>
        <source>Calendar file(*.vyrcl)</source>
        <translation>Calendar file(*.vyrcl)</translation>
    </message>
    <message>
        <source>Exportation effectuée</source>
        <comment>Calendar exportation</comment>
        <translation>Export done</translation>
    </message>
    <message>
        <source>L&apos;exportation a échoué</source>
        <comment>Calendar exportation</comment>
        <translation>The export failed</translation>
    </message>
    <message>
        <source>Importer un calendrier</source>
        <comment>Calendar importation</comment>
        <translation>Import a calendar</translation>
    </message>
    <message>
        <source>L&apos;importation a échoué</source>
        <comment>Calendar importation</comment>
        <translation>The import failed</translation>
    </message>
    <message>
        <source>Importation effectuée</source>
        <comment>Calendar importation</comment>
        <translation>Import done</translation>
    </message>
</context>
<context>
    <name>Campaign</name>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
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
    <name>ChgcRec</name>
    <message>
        <source>Courant de préconditionnement (CC)</source>
        <translation>Preconditioning current (CC)</translation>
    </message>
    <message>
        <source>Courant de charge nominal</source>
        <translation>Nominal charge current</translation>
    </message>
    <message>
        <source>Courant de détection de fin de charge</source>
        <translation>End-of-charge detection current</translation>
    </message>
    <message>
        <source>Tension nécessaire au courant de préconditionnement</source>
        <translation>Voltage required for the preconditioning current</translation>
    </message>
    <message>
        <source>Tension pour commencer un nouveau cycle de charge</source>
        <translation>Voltage to start a new charge cycle</translation>
    </message>
    <message>
        <source>Tension nominale de charge boost en état CV</source>
        <translation>Nominal boost charge voltage in CV state</translation>
    </message>
    <message>
        <source>Tension nominale de charge maintien en état FLOAT</source>
        <translation>Nominal float charge voltage in FLOAT state</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge Float (pack 6 cellules)</source>
        <translation>Temperature coef. for the float charge voltage (6-cell pack)</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge boost (pack 6 cellules)</source>
        <translation>Temperature coef. for the boost charge voltage (6-cell pack)</translation>
    </message>
    <message>
        <source>Température positive de coupure de la charge</source>
        <translation>Positive charge cut-off temperature</translation>
    </message>
    <message>
        <source>Température positive de reprise de la charge</source>
        <translation>Positive charge resume temperature</translation>
    </message>
    <message>
        <source>Température négative de coupure de la charge</source>
        <translation>Negative charge cut-off temperature</translation>
    </message>
    <message>
        <source>Température négative de reprise de la charge</source>
        <translation>Negative charge resume temperature</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CC</source>
        <translation>Maximum uninterrupted time in CC state</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CV en mode secteur</source>
        <translation>Maximum uninterrupted time in CV state in mains mode</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interuption dans l&apos;état CV en mode solaire</source>
        <translation>Maximum uninterrupted time in CV state in solar mode</translation>
    </message>
    <message>
        <source>Temps maximum passé quotidiennement dans l&apos;état CV</source>
        <translation>Maximum daily time in CV state</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>Configurateur</source>
        <translation>Configurator</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Text display</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur texte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Text display&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur numérique&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Numeric display&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Module radar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Radar module&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Communication&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Communication&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Numeric display</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Two-colour</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Symbole alternatif</source>
        <translation>Alternative symbol</translation>
    </message>
    <message>
        <source>Rappel danger</source>
        <translation>Danger reminder</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Module radar</source>
        <translation>Radar module</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Modem GPRS</source>
        <translation>GPRS modem</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>défaut</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Bad file format</translation>
    </message>
    <message>
        <source>Bad serialization key</source>
        <translation>Bad serialization key</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>File open error</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas pu être enregistrés dans %1 :
%2</source>
        <translation>The profiles could not be saved in %1:
%2</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Danger</translation>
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
        <translation>The profiles file %1 is incomplete and could not be read: its profiles are not offered.

It will be kept under the name %2 at the next save.</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas été enregistrés : le fichier incomplet %1 n&apos;a pas pu être conservé sous le nom %2 :
%3</source>
        <translation>The profiles were not saved: the incomplete file %1 could not be kept under the name %2:
%3</translation>
    </message>
</context>
<context>
    <name>CountImpactParser</name>
    <message>
        <source>File open error</source>
        <translation>File open error</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>File write error</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Bad file format</translation>
    </message>
</context>
<context>
    <name>DialogCRC</name>
    <message>
        <source>Calc CRC</source>
        <translation>Calc CRC</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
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
        <translation>Decimal</translation>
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
        <translation>Algorithm</translation>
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
        <translation>Display by time slots</translation>
    </message>
    <message>
        <source>JOURS</source>
        <translation>DAYS</translation>
    </message>
    <message>
        <source>lundi</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>mardi</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>mercredi</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>jeudi</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>vendredi</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>samedi</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>dimanche</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>HEURES DE FONCTIONNEMENT</source>
        <translation>OPERATING HOURS</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Créneau 1</source>
        <translation>Time slot 1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Créneau 2</source>
        <translation>Time slot 2</translation>
    </message>
    <message>
        <source>Créneau 3</source>
        <translation>Time slot 3</translation>
    </message>
    <message>
        <source>Créneau 4</source>
        <translation>Time slot 4</translation>
    </message>
    <message>
        <source>Fonctionnement radar limité à ces créneaux</source>
        <translation>Sign operation limited to these time slots</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>THRESHOLDS</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Minimum display speed</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Colour change speed</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Warning threshold before red display</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Blinking trigger speed</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Display blocking speed</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Relay trigger speed</translation>
    </message>
    <message>
        <source>MODE COMPLEMENTAIRE</source>
        <translation>ADDITIONAL MODE</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Alternative display on</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MESSAGES</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Message no. 1</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Message no. 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Message no. 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Message no. 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Message no. 5</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt; font-weight:600; color:#0000ff;&quot;&gt;Dynamic display&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse de clignotement:</source>
        <translation>Blinking speed:</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Rapide</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Durée du cycle:</source>
        <translation>Cycle duration:</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Période de clignotement:</source>
        <translation>Blinking period:</translation>
    </message>
</context>
<context>
    <name>ExtendedScheduler</name>
    <message>
        <source>Slot inactif</source>
        <translation>Inactive slot</translation>
    </message>
    <message>
        <source>Calendrier annuel</source>
        <translation>Yearly calendar</translation>
    </message>
    <message>
        <source>Le calendrier n&apos;a pas pu être enregistré ; les jours enregistrés sont inchangés.</source>
        <translation>The calendar could not be saved; the saved days are unchanged.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;FLASH MESSAGE SETTINGS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message flash sera affiché dès que la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;mesurée sera compatible avec la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;associée au message sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The flash message will be displayed as soon as the &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;measured speed matches the speed &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;of the selected message.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Type de flash</source>
        <translation>Flash type</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triple</translation>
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
        <translation>Move left</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Scatter left</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Scatter right</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Scatter up</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Scatter down</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>From the centre to the sides</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>From the sides to the centre</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>From the centre to the top/bottom</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>From the top/bottom to the centre</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Blinking</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Full page</translation>
    </message>
    <message>
        <source>Mode continu</source>
        <translation>Continuous mode</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Thank you</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Slow down</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Danger</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Smile</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Frown</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Speed bump</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>School reminder</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Right bend</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Left bend</translation>
    </message>
    <message>
        <source>Virages droite/gauche</source>
        <translation>Bends right/left</translation>
    </message>
    <message>
        <source>Virages gauche/droite</source>
        <translation>Bends left/right</translation>
    </message>
    <message>
        <source>Zone 30</source>
        <translation>Zone 30</translation>
    </message>
    <message>
        <source>Zone 50</source>
        <translation>Zone 50</translation>
    </message>
    <message>
        <source>Zone 70</source>
        <translation>Zone 70</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Too fast</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Le fichier image

%1

 est introuvable ?</source>
        <translation type="vanished">The picture file

%1

 cannot be found?</translation>
    </message>
</context>
<context>
    <name>LogAuthentication</name>
    <message>
        <source>Authentification</source>
        <translation>Authentication</translation>
    </message>
</context>
<context>
    <name>Luminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Red</translation>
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
        <translation>Visible</translation>
    </message>
    <message>
        <source>Ambre/Vert</source>
        <translation>Amber/Green</translation>
    </message>
    <message>
        <source>Luminosité de l&apos;affichage:</source>
        <translation>Display brightness:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Ambient brightness</translation>
    </message>
    <message>
        <source>Luminosité émise</source>
        <translation>Emitted brightness</translation>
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
        <translation>Please connect your device and start a detection</translation>
    </message>
    <message>
        <source>Recharger les paramètres stockés dans le radar</source>
        <translation>Reload the parameters stored in the sign</translation>
    </message>
    <message>
        <source>Rafaîchir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Détection automatique d&apos;un équipement&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Automatic detection of a device&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Détection équipement</source>
        <translation>Device detection</translation>
    </message>
    <message>
        <source>Détecter</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>Statistiques disponibles dans votre radar</source>
        <translation>Statistics available in your sign</translation>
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
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Effacer les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Erase the statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Statistiques disponibles sur cet ordinateur</source>
        <translation>Statistics available on this computer</translation>
    </message>
    <message>
        <source>Mesures totales</source>
        <translation>Total measurements</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>days</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Télécharger les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Download the statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Télécharger les statistiques</source>
        <translation>Download the statistics</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Récupérer les statistiques depuis VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Retrieve the statistics from VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Statistiques VYR-MOBILE</source>
        <translation>VYR-MOBILE statistics</translation>
    </message>
    <message>
        <source>Détecter le matériel</source>
        <translation>Detect the device</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Version logicielle</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>MATERIEL</source>
        <translation>DEVICE</translation>
    </message>
    <message>
        <source>Identification:</source>
        <translation>Identification:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>THRESHOLDS</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Minimum display speed</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Colour change speed</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Warning threshold before red display</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Blinking trigger speed</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Display blocking speed</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Relay trigger speed</translation>
    </message>
    <message>
        <source>Affichage tricolore (vert / ambre / rouge )</source>
        <translation>Three-colour display (green / amber / red )</translation>
    </message>
    <message>
        <source>STATISTIQUES</source>
        <translation>STATISTICS</translation>
    </message>
    <message>
        <source>Simple sens</source>
        <translation>One way</translation>
    </message>
    <message>
        <source>Double sens</source>
        <translation>Both ways</translation>
    </message>
    <message>
        <source>ESPION</source>
        <translation>SPY</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fréquence </source>
        <translation>Frequency </translation>
    </message>
    <message>
        <source>1/10 sec</source>
        <translation>1/10 sec</translation>
    </message>
    <message>
        <source>MODES COMPLEMENTAIRES</source>
        <translation>ADDITIONAL MODES</translation>
    </message>
    <message>
        <source>Affichage par créneaux</source>
        <translation>Display by time slots</translation>
    </message>
    <message>
        <source>Type d&apos;affichage alternatif :</source>
        <translation>Alternative display type:</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Alternative display on</translation>
    </message>
    <message>
        <source>Fonction panneau dynamique</source>
        <translation>Dynamic sign function</translation>
    </message>
    <message>
        <source>Affichage ambre uniquement</source>
        <translation>Amber display only</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MESSAGES</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Message no. 1</translation>
    </message>
    <message>
        <source>Flash actif</source>
        <translation>Flash on</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Message no. 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Message no. 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Message no. 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Message no. 5</translation>
    </message>
    <message>
        <source>Mode flash</source>
        <translation>Flash mode</translation>
    </message>
    <message>
        <source>HORLOGE</source>
        <translation>CLOCK</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;CONFIGURATION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;CONFIGURATION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Custom position</translation>
    </message>
    <message>
        <source>Position Custom Bis</source>
        <translation>Custom position bis</translation>
    </message>
    <message>
        <source>DUREES</source>
        <translation>DURATIONS</translation>
    </message>
    <message>
        <source>Maintien du relais</source>
        <translation>Relay hold</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Affichage de la vitesse</source>
        <translation>Speed display</translation>
    </message>
    <message>
        <source>Affichage complémentaire</source>
        <translation>Additional display</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Affichage désactivé</source>
        <translation>Display off</translation>
    </message>
    <message>
        <source>Affichage du message</source>
        <translation>Message display</translation>
    </message>
    <message>
        <source>Durée de clignotement</source>
        <translation>Blinking duration</translation>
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
        <translation>Update</translation>
    </message>
    <message>
        <source>MESSAGE N° 6</source>
        <translation>MESSAGE NO. 6</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>CONFIGURATION</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Radar gain</translation>
    </message>
    <message>
        <source>Délai auto-extinction</source>
        <translation>Auto switch-off delay</translation>
    </message>
    <message>
        <source>x  5 sec.</source>
        <translation>x  5 sec.</translation>
    </message>
    <message>
        <source>Affichage mise sous tension</source>
        <translation>Display at power-on</translation>
    </message>
    <message>
        <source>LUMINOSITE</source>
        <translation>BRIGHTNESS</translation>
    </message>
    <message>
        <source>Rouge:</source>
        <translation>Red:</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Vert/Ambre:</source>
        <translation>Green/Amber:</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Environnement</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>BATTERY</translation>
    </message>
    <message>
        <source>niveau normal</source>
        <translation>normal level</translation>
    </message>
    <message>
        <source>1/10 Volts</source>
        <translation>1/10 Volts</translation>
    </message>
    <message>
        <source>Desactivation message</source>
        <translation>Message off</translation>
    </message>
    <message>
        <source>niveau bas</source>
        <translation>low level</translation>
    </message>
    <message>
        <source>sécurité</source>
        <translation>safety</translation>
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
        <translation>Numeric display:</translation>
    </message>
    <message>
        <source>Affichage messagerie</source>
        <translation>Message display</translation>
    </message>
    <message>
        <source>FONCTIONS</source>
        <translation>FUNCTIONS</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Différential</source>
        <translation>Differential</translation>
    </message>
    <message>
        <source>Unités</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>PENALTIES</translation>
    </message>
    <message>
        <source>Dépassement</source>
        <translation>Excess</translation>
    </message>
    <message>
        <source>points perdus</source>
        <translation>points lost</translation>
    </message>
    <message>
        <source>SIMULATION</source>
        <translation>SIMULATION</translation>
    </message>
    <message>
        <source>Vitesse de départ</source>
        <translation>Start speed</translation>
    </message>
    <message>
        <source>Vitesse d&apos;arrivée</source>
        <translation>End speed</translation>
    </message>
    <message>
        <source>Pas d&apos;incrémentation de la vitesse</source>
        <translation>Speed increment step</translation>
    </message>
    <message>
        <source>Nombre d&apos;affichage / pas</source>
        <translation>Displays per step</translation>
    </message>
    <message>
        <source>CONSOLE</source>
        <translation>CONSOLE</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>PORT SETTINGS</source>
        <translation>PORT SETTINGS</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Open port</source>
        <translation>Open port</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>Close port</source>
        <translation>Close port</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Flowcontrol</source>
        <translation>Flowcontrol</translation>
    </message>
    <message>
        <source>Apply port settings</source>
        <translation>Apply port settings</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APPLY</translation>
    </message>
    <message>
        <source>Cancel new settings </source>
        <translation>Cancel new settings </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>TRANSFERT</source>
        <translation>TRANSFER</translation>
    </message>
    <message>
        <source>Ecrasement des anciennes commandes</source>
        <translation>Overwrite the old commands</translation>
    </message>
    <message>
        <source>Mise à l&apos;heure du radar</source>
        <translation>Set the sign&apos;s clock</translation>
    </message>
    <message>
        <source>Effacement automatique des statistiques</source>
        <translation>Automatic erasing of the statistics</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>RADARS ENREGISTRES</source>
        <translation>SAVED SIGNS</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Paramètrer</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Initialise</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>LOG</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Télécharger les messages dans le radar</source>
        <translation>Upload the messages to the sign</translation>
    </message>
    <message>
        <source>LISTE DES MESSAGES</source>
        <translation>MESSAGE LIST</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Model</translation>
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
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Initialise les messages avec les paramètres usine</source>
        <translation>Resets the messages to the factory parameters</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Erase all</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MESSAGE</translation>
    </message>
    <message>
        <source>texte:</source>
        <translation>text:</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Symbole:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>- aucun -</source>
        <translation>- none -</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Thank you</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Slow down</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Danger</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Smile</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Frown</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Speed bump</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>School reminder</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Right bend</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Left bend</translation>
    </message>
    <message>
        <source>Succession de virages D/G</source>
        <translation>Series of bends R/L</translation>
    </message>
    <message>
        <source>Succession de virage G/D</source>
        <translation>Series of bends L/R</translation>
    </message>
    <message>
        <source>Limitation 30</source>
        <translation>Limit 30</translation>
    </message>
    <message>
        <source>Limitation 50</source>
        <translation>Limit 50</translation>
    </message>
    <message>
        <source>Limitation 70</source>
        <translation>Limit 70</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Too fast</translation>
    </message>
    <message>
        <source>dump</source>
        <translation>dump</translation>
    </message>
    <message>
        <source>Effet:</source>
        <translation>Effect:</translation>
    </message>
    <message>
        <source>Mouvement vers la gauche</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Scatter left</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Scatter right</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Scatter up</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Scatter down</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>From the centre to the sides</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>From the sides to the centre</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>From the centre to the top/bottom</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>From the top/bottom to the centre</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Blinking</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Full page</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Actualiser la tension de la batterie</source>
        <translation>Refresh the battery voltage</translation>
    </message>
    <message>
        <source>Horloge</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Synchronise l&apos;horloge du radar </source>
        <translation>Synchronises the sign&apos;s clock </translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Décalage horaire radar</source>
        <translation>Sign time offset</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Actualiser la valeur de température</source>
        <translation>Refresh the temperature value</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>Lancer un test GPRS complet</source>
        <translation>Start a full GPRS test</translation>
    </message>
    <message>
        <source>Serveur Vasktel</source>
        <translation>Vasktel server</translation>
    </message>
    <message>
        <source>Tester la connexion Internet et la connexion avec le serveur Vasktel</source>
        <translation>Test the Internet connection and the connection with the Vasktel server</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Actualiser la valeur de luminosité (long)</source>
        <translation>Refresh the brightness value (long)</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Code bluetooth</source>
        <translation>Bluetooth code</translation>
    </message>
    <message>
        <source>Sélecteur</source>
        <translation>Selector</translation>
    </message>
    <message>
        <source>Diagnostic détaillé de votre équipement</source>
        <translation>Detailed diagnostic of your device</translation>
    </message>
    <message>
        <source>Diagnostic matériel</source>
        <translation>Device diagnostic</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Intégre les données de votre application mobile dans la base de données Statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Adds the data of your mobile application to the statistics database&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Historique des transmissions avec le matériel</source>
        <translation>History of the transmissions with the device</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Envoyer le rapport d&apos;audit au Service Après-Vente.</source>
        <translation>Send the audit report to the after-sales service.</translation>
    </message>
    <message>
        <source>Transmettre</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Numeric display</translation>
    </message>
    <message>
        <source>Antenne radar</source>
        <translation>Radar antenna</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Internal clock</translation>
    </message>
    <message>
        <source>Mémoire</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Text display</translation>
    </message>
    <message>
        <source>Connexion GPRS</source>
        <translation>GPRS connection</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Test du matériel</source>
        <translation>Device test</translation>
    </message>
    <message>
        <source>Identification modem</source>
        <translation>Modem identification</translation>
    </message>
    <message>
        <source>Identification SIM</source>
        <translation>SIM identification</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Carte SIM</source>
        <translation>SIM card</translation>
    </message>
    <message>
        <source>Type de connexion</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Qualité de réception</source>
        <translation>Reception quality</translation>
    </message>
    <message>
        <source>Connexion internet</source>
        <translation>Internet connection</translation>
    </message>
    <message>
        <source>Serveur principal</source>
        <translation>Main server</translation>
    </message>
    <message>
        <source>Serveur secondaire</source>
        <translation>Secondary server</translation>
    </message>
    <message>
        <source>Test avancée de la connexion GPRS</source>
        <translation>Advanced test of the GPRS connection</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Envoyer les paramètres</source>
        <translation>Send the parameters</translation>
    </message>
    <message>
        <source>Vos données dans le Cloud</source>
        <translation>Your data in the cloud</translation>
    </message>
    <message>
        <source>Connexion sur VyrWeb</source>
        <translation>Connection to VyrWeb</translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation>VyrWeb</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le volume de données à transmettre pouvant être important, vous pouvez l&apos;optimiser en sélectionnant les données correspondant à votre besoin.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Vous pourrez bien entendu compléter le téléchargement ultérieurement.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;As the amount of data to transmit can be large, you can reduce it by selecting the data you need.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;You can of course complete the download later.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Une année</source>
        <translation>One year</translation>
    </message>
    <message>
        <source>6 mois</source>
        <translation>6 months</translation>
    </message>
    <message>
        <source>3 mois</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>Dernier mois</source>
        <translation>Last month</translation>
    </message>
    <message>
        <source>Dernière semaine</source>
        <translation>Last week</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Non synchronisé</source>
        <translation>Not synchronised</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Numéro série</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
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
        <translation>From</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronise</translation>
    </message>
    <message>
        <source>Calendriers disponibles</source>
        <translation>Available calendars</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Jour courant</source>
        <translation>Current day</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Dernier jour du calendrier</source>
        <translation>Last day of the calendar</translation>
    </message>
    <message>
        <source>Fuseau horaire du radar</source>
        <translation>Time zone of the sign</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Time slots</translation>
    </message>
    <message>
        <source>Calendriers</source>
        <translation>Calendars</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Mode debug activé au démarrage

Vous ne devriez pas diffuser cette version.

</source>
        <translation>Debug mode on at start-up

You should not distribute this version.

</translation>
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
        <source>&amp;Ouvrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Charger les paramètres</source>
        <translation>Load the parameters</translation>
    </message>
    <message>
        <source>Enregi&amp;strer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres</source>
        <translation>Save the parameters</translation>
    </message>
    <message>
        <source>&amp;Réinitialiser</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Paramétres par défaut</source>
        <translation>Default parameters</translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <translation>&amp;Erase</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Effacer les statistiques du radar</source>
        <translation>Erase the sign&apos;s statistics</translation>
    </message>
    <message>
        <source>&amp;Paramètrage</source>
        <translation>Setu&amp;p</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Langue du logiciel</source>
        <translation>Language of the software</translation>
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
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ouvrir un fichier de paramètres</source>
        <translation>Open a parameters file</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration</source>
        <translation>Save the configuration</translation>
    </message>
    <message>
        <source>Tester le matériel</source>
        <translation>Test the device</translation>
    </message>
    <message>
        <source>Charger une configuration</source>
        <translation>Load a configuration</translation>
    </message>
    <message>
        <source>Recharger les paramètres</source>
        <translation>Reload the parameters</translation>
    </message>
    <message>
        <source>Configuration du matériel</source>
        <translation>Device configuration</translation>
    </message>
    <message>
        <source>à propos de %1</source>
        <translation>about %1</translation>
    </message>
    <message>
        <source>Langage</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Langue:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>CODE BLUETOOTH</source>
        <translation>BLUETOOTH CODE</translation>
    </message>
    <message>
        <source>Votre radar pédagogique est équipé d&apos;un code Bluetooth unique&lt;br/&gt;Ce code est nécessaire pour le premier appairage avec votre ordinateur/smartphone</source>
        <translation>Your speed sign has a unique Bluetooth code&lt;br/&gt;This code is needed for the first pairing with your computer/smartphone</translation>
    </message>
    <message>
        <source>Nom du radar:</source>
        <translation>Sign name:</translation>
    </message>
    <message>
        <source>Identifiant :</source>
        <translation>Identifier:</translation>
    </message>
    <message>
        <source>Code bluetooth:</source>
        <translation>Bluetooth code:</translation>
    </message>
    <message>
        <source>Vous disposez de plusieurs radars ? Indiquez son emplacement&lt;br/&gt;sur ce document pour mieux vous y retrouver !</source>
        <translation>You have several signs? Write down its location&lt;br/&gt;on this document to find your way around!</translation>
    </message>
    <message>
        <source>Document à conserver précieusement</source>
        <translation>Keep this document safe</translation>
    </message>
    <message>
        <source>Code BlueTooth</source>
        <translation>Bluetooth code</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF Documents (*.pdf)</translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation>The PostScript format (.ps) is not available: choose a file name ending in .pdf.</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Execution error</translation>
    </message>
    <message>
        <source>L&apos;écriture du fichier %1 a échoué</source>
        <translation>Writing the file %1 failed</translation>
    </message>
    <message>
        <source>L&apos;ouverture du fichier %1 a échoué</source>
        <translation>Opening the file %1 failed</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>Port opened</translation>
    </message>
    <message>
        <source>Port not opened</source>
        <translation>Port not opened</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Port closed</translation>
    </message>
    <message>
        <source>Opération impossible, aucun matériel n&apos;est connecté</source>
        <translation>Operation impossible, no device is connected</translation>
    </message>
    <message>
        <source>Désirez-vous lancer une détection automatique du matériel ?
</source>
        <translation>Do you want to start an automatic detection of the device?
</translation>
    </message>
    <message>
        <source>Le mot de passe de session n&apos;a pas pu être enregistré</source>
        <translation>The session password could not be saved</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Recherche:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Ouverture du port &apos;%1&apos;...</source>
        <translation>Opening the port &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Waiting for port open completion</source>
        <translation>Waiting for port open completion</translation>
    </message>
    <message>
        <source>Interrogation du port &apos;%1&apos;...</source>
        <translation>Querying the port &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Aucun matériel n&apos;a été détecté ?

Pouvez-vous :

1. Vérifier que les pilotes USB/Bluetooth sont installés,

2. Vérifier que l&apos;appareil est sous tension,

3. Relancer le test de détection.

</source>
        <translation>No device was detected?

Please:

1. Check that the USB/Bluetooth drivers are installed,

2. Check that the device is switched on,

3. Run the detection test again.

</translation>
    </message>
    <message>
        <source>VyrCom %1 n&apos;est pas compatible avec le logiciel embarqué de votre radar (%2)&lt;br/&gt;&lt;br/&gt;Vous pouvez installer la dernière version de VyrCom  en vous connectant &lt;br/&gt;sur le site </source>
        <translation>VyrCom %1 is not compatible with the firmware of your sign (%2)&lt;br/&gt;&lt;br/&gt;You can install the latest version of VyrCom  by connecting &lt;br/&gt;to the website </translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;Cette mise  à jour vous permettra de bénéficier des toutes dernières évolutions &lt;br/&gt;et de garantir un paramétrage optimal de votre équipement.</source>
        <translation>&lt;br/&gt;&lt;br/&gt;This update will give you the very latest improvements &lt;br/&gt;and ensure the best settings for your device.</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <translation>Internal error - contact your reseller</translation>
    </message>
    <message>
        <source>Vyrcom Server</source>
        <translation>Vyrcom Server</translation>
    </message>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>Unable to start the server: %1.</translation>
    </message>
    <message>
        <source>Réinitialisation du matériel</source>
        <translation>Device reset</translation>
    </message>
    <message>
        <source>Reset en cours (%1 sec.) ...</source>
        <translation>Reset in progress (%1 sec.) ...</translation>
    </message>
    <message>
        <source>Vérification des paramètres</source>
        <translation>Checking the parameters</translation>
    </message>
    <message>
        <source>Le gain du radar a été modifié.&lt;br/&gt;Ancienne valeur : &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Nouvelle valeur : &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>The radar gain has been changed.&lt;br/&gt;Old value: &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;New value: &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Could you check it?</translation>
    </message>
    <message>
        <source>Les délais de gestion d&apos;affichage ont été modifiés.&lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>The display timing delays have been changed.&lt;br/&gt;Could you check it?</translation>
    </message>
    <message>
        <source>&amp;Calc Timeout</source>
        <translation>&amp;Calc Timeout</translation>
    </message>
    <message>
        <source>Ca&amp;lc CRC</source>
        <translation>Ca&amp;lc CRC</translation>
    </message>
    <message>
        <source>Fichier d&apos;échange</source>
        <translation>Exchange file</translation>
    </message>
    <message>
        <source>Enregistrer les échanges...</source>
        <translation>Save the exchanges...</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas été modifié : le changer pourrait effacer des statistiques qui ne sont pas enregistrées.</source>
        <translation>The sign&apos;s recording mode was not changed: changing it could erase statistics that have not been saved.</translation>
    </message>
    <message>
        <source>Paramètrage effectué
</source>
        <translation>Settings done
</translation>
    </message>
    <message>
        <source>Modem inaccessible</source>
        <translation>Modem unreachable</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de la carte SIM ...</source>
        <translation>Checking the state of the SIM card ...</translation>
    </message>
    <message>
        <source>Vérification du type de connexion et mesure de la qualité ...</source>
        <translation>Checking the connection type and measuring the quality ...</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de connexion GPRS ...</source>
        <translation>Checking the state of the GPRS connection ...</translation>
    </message>
    <message>
        <source>Echec de la connexion</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>Vérification de la connexion au serveur Internet...</source>
        <translation>Checking the connection to the Internet server...</translation>
    </message>
    <message>
        <source>Diagnostic avancé de la connexion GPRS</source>
        <translation>Advanced diagnostic of the GPRS connection</translation>
    </message>
    <message>
        <source>Démarrage du test ...</source>
        <translation>Starting the test ...</translation>
    </message>
    <message>
        <source>Vérification présence modem ...</source>
        <translation>Checking that the modem is present ...</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Speed offset</translation>
    </message>
    <message>
        <source>Valeur:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Ce radar est paramétré en mode espion.</source>
        <translation>This sign&apos;s parameters are set to spy mode.</translation>
    </message>
    <message>
        <source>Les statistiques de vitesse sont enregistrées mais ne sont pas affichées pour le public.</source>
        <translation>The speed statistics are recorded but not displayed to the public.</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge ...</source>
        <translation>Warning threshold before red display ...</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement ...</source>
        <translation>Blinking trigger speed ...</translation>
    </message>
    <message>
        <source>Cliquer sur OK
pour terminer le test</source>
        <translation>Click OK
to end the test</translation>
    </message>
    <message>
        <source>Les paramètres de luminosité ont été transmis
et seront pris en compte dans quelques secondes

Une séquence de test va être déclenchée.</source>
        <translation>The brightness parameters have been transmitted
and will take effect in a few seconds

A test sequence will be started.</translation>
    </message>
    <message>
        <source>Délai auto-extinction (x 5 sec.):</source>
        <translation>Auto switch-off delay (x 5 sec.):</translation>
    </message>
    <message>
        <source>Seuil d&apos;auto-extinction %1 sec. transmis au matériel.

</source>
        <translation>Auto switch-off threshold of %1 sec. transmitted to the device.

</translation>
    </message>
    <message>
        <source>L&apos;utilisation de l&apos;affichage ambre uniquement va écraser vos paramètres de vitesse,

souhaitez-vous poursuivre ?

</source>
        <translation>Using the amber display only will overwrite your speed parameters,

do you want to go on?

</translation>
    </message>
    <message>
        <source>Fuseau horaire</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Voulez-vous mettre à jour votre produit avec le fuseau horaire

&apos;%1&apos;</source>
        <translation>Do you want to update your product with the time zone

&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas été transmis au matériel.</source>
        <translation>The time zone was not transmitted to the device.</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas pu être enregistré pour ce produit.</source>
        <translation>The time zone could not be saved for this product.</translation>
    </message>
    <message>
        <source>bin File (*.bin);;All Files (*)</source>
        <translation>bin File (*.bin);;All Files (*)</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres...</source>
        <translation>Save the parameters...</translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement des données</source>
        <translation>Error while saving the data</translation>
    </message>
    <message>
        <source>Erreur de chargement des données</source>
        <translation>Error while loading the data</translation>
    </message>
    <message>
        <source>Les caractéristiques actuelles de l&apos;antenne radar sont&lt;br/&gt;incompatibles avec celles que vous venez de charger.&lt;br/&gt;&lt;br/&gt;Les paramètres spécifiques de l&apos;antenne radar sont conservés.&lt;br/&gt;</source>
        <translation>The current characteristics of the radar antenna are&lt;br/&gt;incompatible with those you have just loaded.&lt;br/&gt;&lt;br/&gt;The specific parameters of the radar antenna are kept.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Création radar</source>
        <translation>Sign creation</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Aucun</source>
        <comment>Main</comment>
        <translation>None</translation>
    </message>
    <message>
        <source>Acquisition des paramètres matériels effectuée</source>
        <translation>Reading of the device parameters done</translation>
    </message>
    <message>
        <source>&lt;b&gt;Optimisation&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Votre équipement contient des statistiques échues&lt;br/&gt;qui ne sont plus exploitables.&lt;br/&gt;&lt;br/&gt;Voulez-vous les effacer pour optimiser le temps de&lt;br/&gt;téléchargement des statistiques futures ?&lt;br/&gt;</source>
        <translation>&lt;b&gt;Optimisation&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Your device holds expired statistics&lt;br/&gt;that can no longer be used.&lt;br/&gt;&lt;br/&gt;Do you want to erase them to shorten the&lt;br/&gt;download time of future statistics?&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Défaut sur l&apos;antenne radar
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Radar antenna fault
the device may not be configured correctly.</translation>
    </message>
    <message>
        <source>Des erreurs de transmission se sont produites,
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Transmission errors occurred,
the device may not be configured correctly.</translation>
    </message>
    <message>
        <source>Vous allez réinitialiser les paramètres.

Désirez-vous continuer ?
</source>
        <translation>You are about to reset the parameters.

Do you want to continue?
</translation>
    </message>
    <message>
        <source>Mph</source>
        <translation>Mph</translation>
    </message>
    <message>
        <source>Le matériel a été correctement configuré</source>
        <translation>The device has been configured correctly</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information indisponible pour ce matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Information not available for this device&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Votre matériel fonctionne correctement</source>
        <translation>Your device is working correctly</translation>
    </message>
    <message>
        <source>Votre matériel présente des erreurs</source>
        <translation>Your device shows errors</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 Volts&lt;BR/&gt;Maximum: %2 Volts&lt;/html&gt;</source>
        <translation>&lt;html&gt;Minimum: %1 Volts&lt;BR/&gt;Maximum: %2 Volts&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 °C&lt;BR/&gt;Maximum: %2 °C&lt;/html&gt;</source>
        <translation>&lt;html&gt;Minimum: %1 °C&lt;BR/&gt;Maximum: %2 °C&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aucun modem GPRS détecté</source>
        <translation>No GPRS modem detected</translation>
    </message>
    <message>
        <source>Qualité de transmission GPRS optimale</source>
        <translation>Optimal GPRS transmission quality</translation>
    </message>
    <message>
        <source>Qualité de transmission bonne : %1</source>
        <translation>Good transmission quality: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission basse: %1</source>
        <translation>Low transmission quality: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission moyenne: %1</source>
        <translation>Average transmission quality: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Poor transmission quality (%1), please contact the Vasktel after-sales service for an advanced audit</translation>
    </message>
    <message>
        <source>Contacter le S.A.V. Vasktel pour un diagnostic avancé des communications GPRS</source>
        <translation>Contact the Vasktel after-sales service for an advanced diagnostic of the GPRS communications</translation>
    </message>
    <message>
        <source>Qualité de luminosité optimale</source>
        <translation>Optimal brightness quality</translation>
    </message>
    <message>
        <source>Qualité de luminosité (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Poor brightness quality (%1), please contact the Vasktel after-sales service for an advanced audit</translation>
    </message>
    <message>
        <source>vide</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Connexion avec le serveur Vasktel correcte</source>
        <translation>Connection with the Vasktel server is working</translation>
    </message>
    <message>
        <source>Pas de connexion avec le serveur Vasktel</source>
        <translation>No connection with the Vasktel server</translation>
    </message>
    <message>
        <source>Diminuer</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Aligner à gauche</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Centrer horizontalement</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>Aligner à droite</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Caler en haut</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Centrer verticalement</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>Caler en bas</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Changer la police</source>
        <translation>Change the font</translation>
    </message>
    <message>
        <source>Importer une image</source>
        <translation>Import a picture</translation>
    </message>
    <message>
        <source>Envoyer les messages</source>
        <translation>Send the messages</translation>
    </message>
    <message>
        <source>Charger une configuration de messages</source>
        <translation>Load a message configuration</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration de messages</source>
        <translation>Save the message configuration</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>DEMARRAGE</source>
        <translation>START-UP</translation>
    </message>
    <message>
        <source>Opération impossible, Type d&apos;afficheur inconnu</source>
        <translation>Operation impossible, unknown display type</translation>
    </message>
    <message>
        <source>Chargement incomplet : le matériel n&apos;a pas accepté %1.</source>
        <translation>Incomplete loading: the device did not accept %1.</translation>
    </message>
    <message>
        <source>le message %1</source>
        <translation>the message %1</translation>
    </message>
    <message>
        <source>Chargement terminé

</source>
        <translation>Loading finished

</translation>
    </message>
    <message>
        <source>l&apos;heure</source>
        <translation>the time</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>the brightness</translation>
    </message>
    <message>
        <source>Chargement des messages terminé
</source>
        <translation>Loading of the messages finished
</translation>
    </message>
    <message>
        <source>Vous allez effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>You are about to erase the existing messages.
Do you want to continue?

</translation>
    </message>
    <message>
        <source>Le changement de resolution va effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>Changing the resolution will erase the existing messages.
Do you want to continue?

</translation>
    </message>
    <message>
        <source>Charger les messages</source>
        <translation>Load the messages</translation>
    </message>
    <message>
        <source>Enregistrer les messages...</source>
        <translation>Save the messages...</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits : les messages par défaut sont rétablis.</source>
        <translation>The messages could not be translated: the default messages are restored.</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits dans la nouvelle langue.</source>
        <translation>The messages could not be translated into the new language.</translation>
    </message>
    <message>
        <source>Vérification ...</source>
        <comment>mainwindow</comment>
        <translation>Checking ...</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas encore de &lt;i&gt;compte VyrWeb&lt;/i&gt; pour ce radar. merci de contacter votre revendeur local.&lt;BR/&gt;</source>
        <comment>statistics upload</comment>
        <translation>You do not have a &lt;i&gt;VyrWeb account&lt;/i&gt; for this sign yet. Please contact your local reseller.&lt;BR/&gt;</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas télécharger de statistiques sur la plateforme VyrCloud pour ce radar, contactez votre revendeur s&apos;il s&apos;agit d&apos;une anomalie</source>
        <translation>You cannot upload statistics to the VyrCloud platform for this sign, contact your reseller if this is a fault</translation>
    </message>
    <message>
        <source>Ce radar est verrouillé : ses statistiques ne peuvent pas être envoyées.</source>
        <translation>This sign is locked: its statistics cannot be sent.</translation>
    </message>
    <message>
        <source>Une tâche est en cours pour ce radar : ses statistiques seront envoyées quand elle sera terminée.</source>
        <translation>A task is running for this sign: its statistics will be sent when it has finished.</translation>
    </message>
    <message>
        <source>L&apos;envoi des statistiques n&apos;est pas autorisé pour ce radar.</source>
        <translation>Sending statistics is not allowed for this sign.</translation>
    </message>
    <message>
        <source>Contacte le serveur</source>
        <translation>Contacting the server</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <comment>statistics</comment>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Statistics upload</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <translation>Statistics upload</translation>
    </message>
    <message>
        <source>Téléchargement effectué</source>
        <comment>statistics</comment>
        <translation>Upload done</translation>
    </message>
    <message>
        <source>Statistiques téléchargées</source>
        <translation>Statistics uploaded</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Statistics upload error</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics upload</comment>
        <translation>Statistics upload error</translation>
    </message>
    <message>
        <source>Pas d&apos;information</source>
        <comment>task</comment>
        <translation>No information</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>mainwindow</comment>
        <translation>Processing finished</translation>
    </message>
    <message>
        <source>Les statistiques du radar &apos; %1&apos; ont été mises à jour sur VyrWeb</source>
        <comment>maindow</comment>
        <translation>The statistics of the sign &apos; %1&apos; have been updated on VyrWeb</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>mainwindow</comment>
        <translation>No processing in progress</translation>
    </message>
    <message>
        <source>Connexion sur le serveur</source>
        <comment>mainwindow</comment>
        <translation>Connecting to the server</translation>
    </message>
    <message>
        <source>Contrôle connexion serveur Vasktel</source>
        <comment>mainwindow</comment>
        <translation>Checking the connection to the Vasktel server</translation>
    </message>
    <message>
        <source>Préparation du rapport d&apos;audit</source>
        <comment>mainwindow</comment>
        <translation>Preparing the audit report</translation>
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
        <translation>The audit report could not be prepared in %1; nothing was sent.
</translation>
    </message>
    <message>
        <source>Téléchargement du rapport %1 sur le serveur ...</source>
        <comment>mainwindow</comment>
        <translation>Uploading the report %1 to the server ...</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport
Veuillez vérifier votre connexion Internet puis refaire une tentative

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Error while sending the report
Please check your Internet connection, then try again

If the problem persists you can contact the Vasktel after-sales service
</translation>
    </message>
    <message>
        <source>Le rapport a été téléchargé sur le serveur et va être examiné par le S.A.V. Vasktel qui vous recontactera.
</source>
        <comment>mainwindow</comment>
        <translation>The report has been uploaded to the server and will be examined by the Vasktel after-sales service, who will contact you.
</translation>
    </message>
    <message>
        <source>Une nouvelle version de l&apos;application est disponible : %1
Souhaitez-vous mettre à jour votre logiciel ?

</source>
        <comment>mainwindow</comment>
        <translation>A new version of the application is available: %1
Do you want to update your software?

</translation>
    </message>
    <message>
        <source>Oui</source>
        <comment>mainwindow</comment>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <comment>mainwindow</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Téléchargement en cours : ...</source>
        <comment>mainwindow</comment>
        <translation>Download in progress: ...</translation>
    </message>
    <message>
        <source>Téléchargement en cours : %1%</source>
        <comment>mainwindow</comment>
        <translation>Download in progress: %1%</translation>
    </message>
    <message>
        <source>Une erreur est survenue pendant le téléchargement, veuillez réessayer ultérieurement ou contacter votre support technique.</source>
        <comment>mainwindow</comment>
        <translation>An error occurred during the download, please try again later or contact your technical support.</translation>
    </message>
    <message>
        <source>jour</source>
        <translation>day</translation>
    </message>
    <message>
        <source>Le titre et la description de la campagne n&apos;ont pas pu être enregistrés.</source>
        <translation>The title and the description of the campaign could not be saved.</translation>
    </message>
    <message>
        <source>Opération indisponible suite à un défaut de l&apos;antenne radar</source>
        <comment>download</comment>
        <translation>Operation not available because of a radar antenna fault</translation>
    </message>
    <message>
        <source>Transfert incomplet : certains jours n&apos;ont pas pu être enregistrés.

%1</source>
        <translation>Incomplete transfer: some days could not be saved.

%1</translation>
    </message>
    <message>
        <source>Forcer le téléchargement des statistiques ?</source>
        <translation>Force the statistics download?</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu.</source>
        <translation>The statistics summary of the sign could not be read.</translation>
    </message>
    <message>
        <source>Le radar ne contient pas de statistiques</source>
        <translation>The sign holds no statistics</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques : aucun téléchargement.

Les statistiques du radar sont conservées.</source>
        <translation>The name of this sign does not allow its statistics to be saved: no download.

The sign&apos;s statistics are kept.</translation>
    </message>
    <message>
        <source>Transfert terminé

Voulez-vous effacer les statistiques ?
</source>
        <translation>Transfer finished

Do you want to erase the statistics?
</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

Les statistiques du radar sont conservées.</source>
        <translation type="vanished">The statistics database %1 cannot be opened.

The sign&apos;s statistics are kept.</translation>
    </message>
    <message>
        <source>Téléchargement</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mise en cache: %1</source>
        <translation>Caching: %1</translation>
    </message>
    <message>
        <source>Téléchargement: %1</source>
        <translation>Download: %1</translation>
    </message>
    <message>
        <source>Téléchargement interrompu : les statistiques du radar sont conservées.</source>
        <translation>Download interrupted: the sign&apos;s statistics are kept.</translation>
    </message>
    <message>
        <source>Les statistiques du radar sont conservées.</source>
        <translation>The sign&apos;s statistics are kept.</translation>
    </message>
    <message>
        <source>Voulez-vous effacer les statistiques ?
</source>
        <translation>Do you want to erase the statistics?
</translation>
    </message>
    <message>
        <source>Initialisation des statistiques en cours
Cette opération peut prendre quelques minutes...</source>
        <translation>Initialising the statistics
This operation may take a few minutes...</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué</source>
        <translation>Statistics erased</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques a échoué.
</source>
        <translation>Erasing the statistics failed.
</translation>
    </message>
    <message>
        <source>Charger les fichiers</source>
        <translation>Load the files</translation>
    </message>
    <message>
        <source>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</source>
        <translation>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</translation>
    </message>
    <message>
        <source>L&apos;archive %1 n&apos;a pas pu être décompressée : aucune statistique n&apos;a été importée.</source>
        <translation>The archive %1 could not be unpacked: no statistics were imported.</translation>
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
        <translation>Saving: %1</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;enregistrement des statistiques</source>
        <translation>Error while saving the statistics</translation>
    </message>
    <message>
        <source>Les fichiers mêlent plusieurs formats de statistiques : aucun n&apos;a été importé.</source>
        <translation>The files mix several statistics formats: none was imported.</translation>
    </message>
    <message>
        <source>Importation annulée : %1 fichier(s) sur %2 enregistré(s).</source>
        <translation>Import cancelled: %1 of %2 file(s) saved.</translation>
    </message>
    <message>
        <source>%1 fichier(s) sur %2 n&apos;ont pas pu être enregistrés.</source>
        <translation>%1 of %2 file(s) could not be saved.</translation>
    </message>
    <message>
        <source>Importation terminée,

les statistiques sont disponibles dans le répertoire:

%1</source>
        <translation>Import finished,

the statistics are available in the folder:

%1</translation>
    </message>
    <message>
        <source>Votre radar ne contient pas de statistiques</source>
        <translation>Your sign holds no statistics</translation>
    </message>
    <message>
        <source>Le matériel a refusé le nouveau mode d&apos;enregistrement des statistiques : il garde son mode actuel.</source>
        <translation>The device refused the new statistics recording mode: it keeps its current mode.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas répondu : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation type="vanished">The device did not answer: the statistics recording mode was not changed.</translation>
    </message>
    <message>
        <source>Erreur de chargement des données

Le fichier n&apos;a pas été chargé : %1.</source>
        <translation>Error while loading the data

The file was not loaded: %1.</translation>
    </message>
    <message>
        <source>Les paramètres ont été transmis, mais leur relecture a échoué :
les valeurs du matériel n&apos;ont pas pu être vérifiées.</source>
        <translation>The parameters were transmitted, but reading them back failed:
the device&apos;s values could not be checked.</translation>
    </message>
    <message>
        <source>Ces paramètres n&apos;ont pas été envoyés : le matériel ne les a pas donnés à la lecture et ils n&apos;ont été ni chargés, ni réinitialisés, ni modifiés depuis.

%1</source>
        <translation>These parameters were not sent: the device did not give them when read, and they have not been loaded, reset or changed since.

%1</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Statistics erased

The statistics database could not record it: the vehicles of the current day counted before the erasing may be missing after the next download.</translation>
    </message>
    <message>
        <source>%1 fichier(s) n&apos;ont ajouté aucun véhicule, la base les contenait déjà : %2</source>
        <translation>%1 file(s) added no vehicle, the database already held them: %2</translation>
    </message>
    <message>
        <source>Liaison perdue</source>
        <translation>Connection lost</translation>
    </message>
    <message>
        <source>Un réglage de la liaison série enregistré dans %1 n&apos;est pas valable : la valeur par défaut est utilisée.
</source>
        <translation>A serial line setting stored in %1 is not valid: the default value is used.
</translation>
    </message>
    <message>
        <source>La liaison avec le radar a été perdue.

Vérifiez le câble ou la liaison Bluetooth et l&apos;alimentation du radar, puis relancez la détection.</source>
        <translation>The connection with the sign was lost.

Check the cable or the Bluetooth link and the sign&apos;s power supply, then run the detection again.</translation>
    </message>
    <message>
        <source>

1 paramètre du matériel n&apos;a pas pu être lu.</source>
        <translation>

1 parameter of the device could not be read.</translation>
    </message>
    <message>
        <source>

%1 paramètres du matériel n&apos;ont pas pu être lus.</source>
        <translation>

%1 parameters of the device could not be read.</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">The &lt;i&gt;VyrWeb account&lt;/i&gt; of this sign could not be checked: the platform did not answer.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">The connection type of this sign could not be checked: the platform did not answer.</translation>
    </message>
    <message>
        <source>Liste des statistiques non lue</source>
        <comment>mainwindow</comment>
        <translation>Statistics list not read</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : la plateforme n&apos;a pas répondu.</source>
        <translation type="vanished">Whether this sign may send statistics is not known: the platform did not answer.</translation>
    </message>
    <message>
        <source>La liste des statistiques que la plateforme détient pour ce radar n&apos;a pas pu être lue : rien n&apos;est envoyé, pour ne pas envoyer une seconde fois les mêmes jours.</source>
        <translation>The list of statistics that the platform holds for this sign could not be read: nothing is sent, so as not to send the same days twice.</translation>
    </message>
    <message>
        <source>La recherche des mises à jour n&apos;a pas abouti : %1</source>
        <comment>mainwindow</comment>
        <translation>The search for updates failed: %1</translation>
    </message>
    <message>
        <source>le fichier %1 n&apos;a pas pu être remplacé (%2)</source>
        <translation>the file %1 could not be replaced (%2)</translation>
    </message>
    <message>
        <source>La langue n&apos;a pas pu être changée : %1.</source>
        <translation>The language could not be changed: %1.</translation>
    </message>
    <message>
        <source>Détectez d&apos;abord un matériel, ou ouvrez un fichier de paramètres, pour accéder à cette page</source>
        <translation>Detect a device first, or open a parameters file, to reach this page</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être lu : %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Les échanges n&apos;ont pas pu être enregistrés dans %1 : %2</source>
        <translation>The exchanges could not be saved in %1: %2</translation>
    </message>
    <message>
        <source>Les réglages de ligne ne sont pas appliqués : le port garde ceux que la détection a choisis (CANCEL les réaffiche)</source>
        <translation>The line settings are not applied: the port keeps those the detection chose (CANCEL shows them again)</translation>
    </message>
    <message>
        <source>Aucun port n&apos;est choisi : choisissez celui du matériel dans la liste « Port ».</source>
        <translation>No port is chosen: choose the device&apos;s port in the « Port » list.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information inconnue : elle n&apos;a pas encore été lue dans le matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Unknown information: it has not been read from the device yet&lt;/html&gt;</translation>
    </message>
    <message>
        <source>La base de statistiques de ce matériel n&apos;a pas pu être ouverte : %1</source>
        <translation>The statistics database of this device could not be opened: %1</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

%2Les statistiques du radar sont conservées.</source>
        <translation>The statistics database %1 cannot be opened.

%2The sign&apos;s statistics are kept.</translation>
    </message>
    <message>
        <source>L&apos;archive %1 contient plus qu&apos;un dossier de statistiques ne peut contenir : elle n&apos;a pas été décompressée et aucune statistique n&apos;a été importée.</source>
        <translation>The archive %1 holds more than a statistics folder can hold: it was not unpacked and no statistics were imported.</translation>
    </message>
    <message>
        <source>le fichier de langue %1 est introuvable</source>
        <translation>the language file %1 cannot be found</translation>
    </message>
    <message>
        <source>lu en partie, des enregistrements ont été refusés</source>
        <translation>read in part, some records were refused</translation>
    </message>
    <message>
        <source>plus de véhicules qu&apos;un jour ne peut en compter, rien n&apos;en est enregistré</source>
        <translation>more vehicles than a day can hold, none of them stored</translation>
    </message>
    <message>
        <source>lu mais non enregistré</source>
        <translation>read but not stored</translation>
    </message>
    <message>
        <source>non lu</source>
        <translation>not read</translation>
    </message>
    <message>
        <source>Jours non lus en entier :
%1</source>
        <translation>Days not read in full:
%1</translation>
    </message>
    <message>
        <source>L&apos;effacement n&apos;a pas été fait : les statistiques du radar sont conservées.</source>
        <translation>The erase was not done: the sign keeps its statistics.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.

%1</source>
        <translation type="vanished">The sign&apos;s statistics could not be read again before the erase.

%1</translation>
    </message>
    <message>
        <source>Ces paramètres ont été lus, mais n&apos;ont pas été envoyés : ils portent aussi la valeur de « %1 », que le matériel n&apos;a pas donnée à la lecture.

%2</source>
        <translation>These parameters were read but not sent: they also carry the value of “%1”, which the device did not give when read.

%2</translation>
    </message>
    <message>
        <source>Type de connexion non vérifié : %1</source>
        <comment>mainwindow</comment>
        <translation>Connection type not checked: %1</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>The &lt;i&gt;VyrWeb account&lt;/i&gt; of this sign could not be checked: %1.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>The connection type of this sign could not be checked: %1.</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : %1.</source>
        <translation>Whether this sign may send statistics is not known: %1.</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport : %1.

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Error while sending the report: %1.

If the problem persists you can contact the Vasktel after-sales service
</translation>
    </message>
    <message>
        <source>Un matériel a répondu sur le port %1, mais trop lentement : ses réponses arrivent après le temps d&apos;attente.

Pouvez-vous :

1. Vérifier la liaison avec l&apos;appareil (câble USB, distance Bluetooth),

2. Relancer le test de détection.

</source>
        <translation>A device answered on the port %1, but too slowly: its answers arrive after the waiting time.

Please:

1. Check the link to the device (USB cable, Bluetooth distance),

2. Run the detection test again.

</translation>
    </message>
    <message>
        <source>Vitesse : %1 bauds</source>
        <translation>Speed: %1 baud</translation>
    </message>
    <message>
        <source>Jours enregistrés : %1 sur %2.</source>
        <translation>Days stored: %1 of %2.</translation>
    </message>
    <message>
        <source>Les autres restent dans le radar pour le prochain téléchargement.</source>
        <translation>The sign keeps the others for the next download.</translation>
    </message>
    <message>
        <source>Décompression : %1 fichier(s) sur %2</source>
        <translation>Unpacking: %1 of %2 file(s)</translation>
    </message>
    <message>
        <source>L&apos;état de votre matériel n&apos;a pas encore été lu</source>
        <translation>The state of your device has not been read yet</translation>
    </message>
    <message>
        <source>Statistiques non reçues par la plateforme</source>
        <comment>statistics upload</comment>
        <translation>Statistics not received by the platform</translation>
    </message>
    <message>
        <source>La plateforme ne montre aucun traitement de cet envoi : les statistiques envoyées n&apos;ont pas été gardées</source>
        <comment>statistics upload</comment>
        <translation>The platform shows no processing of this upload: the statistics sent were not kept</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : ses statistiques sont conservées.</source>
        <translation>The sign&apos;s clock could not be read: its statistics are kept.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être lue.</source>
        <translation>The sign&apos;s day list could not be read.</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques.</source>
        <translation>The name of this sign does not allow its statistics to be stored.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.</source>
        <translation>The statistics database %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.</source>
        <translation>The sign&apos;s statistics could not be read again before the erase.</translation>
    </message>
    <message>
        <source>Ces jours ne peuvent pas être enregistrés en entier ; l&apos;effacement les perdra :
%1

Voulez-vous quand même effacer les statistiques ?</source>
        <translation>These days cannot be stored whole; erasing will lose them:
%1

Do you want to erase the statistics anyway?</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter l&apos;effacement du radar : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">The statistics database could not record the sign&apos;s erase: the vehicles of the current day counted before the erasing may be missing after the next download.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas pu être lu : ses statistiques sont conservées.</source>
        <translation>The sign&apos;s recording mode could not be read: its statistics are kept.</translation>
    </message>
    <message>
        <source>Envoi des statistiques non confirmé</source>
        <comment>statistics upload</comment>
        <translation>Statistics upload unconfirmed</translation>
    </message>
    <message>
        <source>La réponse de la plateforme a été perdue et ses traitements ne permettent pas de savoir si elle a reçu les statistiques : l&apos;archive envoyée est gardée</source>
        <comment>statistics upload</comment>
        <translation>The platform&apos;s reply was lost and its processing does not tell whether it received the statistics: the archive sent is kept</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le mode d&apos;enregistrement du radar : ses statistiques sont conservées.</source>
        <translation>The statistics database could not record the sign&apos;s recording mode: its statistics are kept.</translation>
    </message>
    <message>
        <source>Lecture des statistiques du radar interrompue.</source>
        <translation>Reading of the sign&apos;s statistics interrupted.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être relu avant l&apos;effacement.</source>
        <translation>The sign&apos;s statistics summary could not be read again before the erase.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être relue avant l&apos;effacement.</source>
        <translation>The sign&apos;s list of days could not be read again before the erase.</translation>
    </message>
    <message>
        <source>Un effacement précédent du radar n&apos;est pas encore confirmé.</source>
        <translation>An earlier erase of the sign is not confirmed yet.</translation>
    </message>
    <message>
        <source>Le résumé du radar donne son dernier jour avant son premier (le %1) : son horloge a été changée, et les jours qu&apos;il garde ne peuvent pas tous être lus.</source>
        <translation>The sign&apos;s summary gives its last day before its first (%1): its clock was changed, and not all the days it keeps can be read.</translation>
    </message>
    <message>
        <source>Les jours du radar ne concordent pas : sa liste en donne %1 et en annonce %2, son résumé en compte %3, %4 ont été lus.</source>
        <translation>The sign&apos;s days do not agree: its list gives %1 and announces %2, its summary counts %3, %4 were read.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le changement du mode d&apos;enregistrement du radar : il sera noté au prochain téléchargement.</source>
        <translation>The statistics database could not record the change of the sign&apos;s recording mode: it will be recorded at the next download.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne permet pas d&apos;établir si le radar a effacé ses statistiques lors d&apos;un effacement non confirmé : rien n&apos;est téléchargé ni effacé.</source>
        <translation>The statistics database %1 does not allow to establish whether the sign erased its statistics in an unconfirmed erase: nothing is downloaded or erased.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, a bien été fait : il est maintenant enregistré.</source>
        <translation>The statistics erase of %1, which the sign had not confirmed, was done: it is now recorded.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, n&apos;a pas été fait : le radar a conservé ses statistiques.</source>
        <translation>The statistics erase of %1, which the sign had not confirmed, was not done: the sign kept its statistics.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation>The sign&apos;s statistics summary could not be read: an erase the sign did not confirm must be settled before any download.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques : il les a peut-être effacées.

Le prochain contact avec le radar établira s&apos;il l&apos;a fait, avant tout téléchargement.</source>
        <translation>The sign did not confirm the statistics erase: it may have erased them.

The next contact with the sign will establish whether it did, before any download.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter cette demande : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">The statistics database could not record this request: the vehicles of the current day counted before the erase may be missing after the next download.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation>The sign&apos;s clock could not be read: the statistics recording mode was not changed.</translation>
    </message>
    <message>
        <source>Les statistiques du jour en cours n&apos;ont pas pu être lues sur le radar : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation type="vanished">The statistics of the current day could not be read from the sign: an erase the sign did not confirm must be settled before any download.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques du %1, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il l&apos;a fait :</source>
        <translation>The sign did not confirm the erasing of the statistics of %1, and what it holds does not tell whether it erased them:</translation>
    </message>
    <message>
        <source>Effacement fait</source>
        <translation>Erase done</translation>
    </message>
    <message>
        <source>Effacement non fait</source>
        <translation>Erase not done</translation>
    </message>
    <message>
        <source>« %1 » : une ligne d&apos;effacement est écrite à ce moment ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>“%1”: an erase row is written at that moment; these days are stored again as the sign gives them, twice if it had kept them.</translation>
    </message>
    <message>
        <source>« %1 » : aucune ligne d&apos;effacement n&apos;est écrite ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>“%1”: no erase row is written; had it erased them, the vehicles counted since in the time slots of these days already stored would be given up.</translation>
    </message>
    <message>
        <source>Rien n&apos;est téléchargé ni effacé tant que ce n&apos;est pas établi.</source>
        <translation>Nothing is downloaded or erased until this is settled.</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas donné ce jour, ou sa réponse n&apos;a pas pu être lue</source>
        <translation>the sign did not give this day, or its answer could not be read</translation>
    </message>
    <message>
        <source>le radar donne pour ce jour plus de véhicules qu&apos;un jour ne peut en compter</source>
        <translation>the sign gives more vehicles for this day than a day can count</translation>
    </message>
    <message numerus="yes">
        <source>%n enregistrement(s) de ce jour refusé(s) à la lecture</source>
        <translation>
            <numerusform>%n record of this day refused when read</numerusform>
            <numerusform>%n records of this day refused when read</numerusform>
        </translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : %2.</source>
        <translation>the statistics of %1 could not be compared with those stored: %2.</translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : aucun véhicule enregistré n&apos;a été compté avant ce moment.</source>
        <translation>the statistics of %1 could not be compared with those stored: no stored vehicle was counted before that moment.</translation>
    </message>
    <message>
        <source>Aucun jour n&apos;est enregistré sur cet ordinateur depuis le dernier effacement.</source>
        <translation>No day is stored on this computer since the last erase.</translation>
    </message>
    <message>
        <source>Jours enregistrés sur cet ordinateur depuis le dernier effacement : %1.</source>
        <translation>Days stored on this computer since the last erase: %1.</translation>
    </message>
    <message>
        <source>Qu&apos;a fait le radar ? (Annuler : rien n&apos;est téléchargé ni effacé.)</source>
        <translation>What did the sign do? (Cancel: nothing is downloaded or erased.)</translation>
    </message>
    <message>
        <source>Le radar enregistre maintenant ses statistiques autrement que lors du dernier téléchargement, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il a vidé sa mémoire à ce changement :</source>
        <translation>The sign now records its statistics otherwise than at the last download, and what it holds does not tell whether it emptied its memory at that change:</translation>
    </message>
    <message>
        <source>Mémoire vidée</source>
        <translation>Memory emptied</translation>
    </message>
    <message>
        <source>Mémoire conservée</source>
        <translation>Memory kept</translation>
    </message>
    <message>
        <source>« %1 » : un effacement est noté à ce changement ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>“%1”: an erase is noted at that change; these days are stored again as the sign gives them, twice if it had kept them.</translation>
    </message>
    <message>
        <source>« %1 » : aucun effacement n&apos;est noté ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>“%1”: no erase is noted; had it erased them, the vehicles counted since in the time slots of these days already stored would be given up.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas confirmé le nouveau mode d&apos;enregistrement des statistiques : il l&apos;a peut-être pris. La prochaine lecture du radar le dira.</source>
        <translation>The device did not confirm the new statistics recording mode: it may have taken it. The next read of the sign will tell.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : celui du radar n&apos;a pas pu être lu.</source>
        <translation>The statistics recording mode was not sent: the sign&apos;s mode could not be read.</translation>
    </message>
    <message>
        <source>étendu</source>
        <translation>extended</translation>
    </message>
    <message>
        <source>condensé</source>
        <translation>condensed</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : le radar enregistre en mode %1, période %2, et non en mode %3, période %4. Ce mode ne change que par la fenêtre « Statistiques », qui enregistre d&apos;abord les statistiques du radar.</source>
        <translation>The statistics recording mode was not sent: the sign records in mode %1, period %2, and not in mode %3, period %4. This mode only changes through the « Statistics » window, which saves the sign&apos;s statistics first.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : son heure n&apos;a pas pu être lue, et les jours enregistrés qu&apos;un réglage en arrière rouvrirait ne peuvent pas être connus.</source>
        <translation>The sign&apos;s clock was not set: its time could not be read, and the recorded days that setting it back would reopen cannot be known.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : la nouvelle heure le ramènerait sur des jours déjà enregistrés (du %1 au %2), et la base de statistiques n&apos;a pas pu noter qu&apos;ils sont à relire.%3</source>
        <translation>The sign&apos;s clock was not set: the new time would take it back onto days already recorded (from %1 to %2), and the statistics database could not note that they are to be read again.%3</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas répondu à temps</source>
        <translation>the sign did not answer in time</translation>
    </message>
    <message>
        <source>La base de statistiques %1 n&apos;a pas pu noter la demande d&apos;effacement avant son envoi.</source>
        <translation>The statistics database %1 could not note the erase request before it was sent.</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : le prochain contact avec le radar l&apos;établira, avant tout téléchargement.</source>
        <translation>Statistics erased

The statistics database could not note it: the next contact with the sign will establish it, before any download.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : l&apos;effacement des statistiques du %1 a bien été fait, il est maintenant enregistré.</source>
        <translation>The sign answered after the wait had ended: the statistics erase of %1 was done, it is now recorded.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : il a refusé l&apos;effacement des statistiques du %1, ses statistiques sont conservées.</source>
        <translation>The sign answered after the wait had ended: it refused the statistics erase of %1, its statistics are kept.</translation>
    </message>
</context>
<context>
    <name>MaxSpeed</name>
    <message>
        <source>Paramétrage</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RAPPEL DANGER&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;DANGER REMINDER&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DECLENCHEMENT AFFICHAGE</source>
        <translation>DISPLAY TRIGGER</translation>
    </message>
    <message>
        <source>Dépassement vitesse limite</source>
        <translation>Speed limit exceeded</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;affiché en alternance avec l&apos;affichage &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;vitesse excessive&apos;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The danger reminder message is &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;displayed in turn with the &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;excessive speed&apos; display.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dépassement vitesse de blocage</source>
        <translation>Blocking speed exceeded</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est affiché &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;uniquement quand la vitesse mesurée &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;dépasse le seuil de blocage (record de &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;vitesse).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The danger reminder message is displayed &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;only when the measured speed &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;exceeds the blocking threshold (speed &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;record).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Please select your sign&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;model from the following list:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Merlon</source>
        <translation>Merlon</translation>
    </message>
    <message>
        <source>Merlon Smiley / Rappel danger</source>
        <translation>Merlon Smiley / Danger reminder</translation>
    </message>
    <message>
        <source>Module messagerie</source>
        <translation>Message module</translation>
    </message>
</context>
<context>
    <name>PlatformFailure</name>
    <message>
        <source>la plateforme n&apos;a pas pu être jointe</source>
        <comment>platform reply</comment>
        <translation>the platform could not be reached</translation>
    </message>
    <message>
        <source>la plateforme a refusé la demande (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>the platform refused the request (HTTP %1)</translation>
    </message>
    <message>
        <source>la plateforme a répondu par une erreur (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>the platform answered with an error (HTTP %1)</translation>
    </message>
    <message>
        <source>la réponse de la plateforme a été perdue</source>
        <comment>platform reply</comment>
        <translation>the platform&apos;s reply was lost</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas répondu à temps</source>
        <comment>platform reply</comment>
        <translation>the platform did not answer in time</translation>
    </message>
    <message>
        <source>le certificat de la plateforme a été refusé</source>
        <comment>platform reply</comment>
        <translation>the platform&apos;s certificate was refused</translation>
    </message>
    <message>
        <source>la réponse de la plateforme n&apos;a pas pu être lue</source>
        <comment>platform reply</comment>
        <translation>the platform&apos;s reply could not be read</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas encore répondu</source>
        <comment>platform reply</comment>
        <translation>the platform has not answered yet</translation>
    </message>
</context>
<context>
    <name>PortSelect</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Choice of the communication port</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez sélectionner le port de communication&lt;br/&gt;à utiliser puis cliquer sur OK pour lancer la &lt;br/&gt;connexion sur le radar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the communication port&lt;br/&gt;to use, then click OK to start the &lt;br/&gt;connection to the sign.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Processing ...%1 X %2</translation>
    </message>
    <message>
        <source>Checking internet connection</source>
        <translation>Checking internet connection</translation>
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
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Revendeur</source>
        <translation>Reseller</translation>
    </message>
    <message>
        <source>Usine</source>
        <translation>Factory</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Programmation</source>
        <translation>Programming</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Synthèse</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation>VyrWeb</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Une instance de VyrCom est déjà en cours d&apos;exécution:
Une demande d&apos;arrêt va etre envoyée automatiquement
Cliquer sur OK pour continuer ...
</source>
        <translation>An instance of VyrCom is already running:
A stop request will be sent automatically
Click OK to continue ...
</translation>
    </message>
    <message>
        <source>La demande d&apos;arrêt de l&apos;instance VyrCom précédente a échoué
</source>
        <translation>The stop request to the previous VyrCom instance failed
</translation>
    </message>
    <message>
        <source>Chargement des fichiers de langue</source>
        <translation>Loading the language files</translation>
    </message>
    <message>
        <source>Chargement du thème</source>
        <translation>Loading the theme</translation>
    </message>
    <message>
        <source>Initialisations ...</source>
        <translation>Initialising ...</translation>
    </message>
    <message>
        <source>Recherche connexion Internet</source>
        <translation>Looking for an Internet connection</translation>
    </message>
    <message>
        <source>Recherche des mises à jour ...</source>
        <translation>Looking for updates ...</translation>
    </message>
    <message>
        <source>Vérification VyrWeb ...</source>
        <translation>Checking VyrWeb ...</translation>
    </message>
    <message>
        <source>Recherche d&apos;un matériel</source>
        <translation>Looking for a device</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Intégration des données ...</source>
        <comment>task</comment>
        <translation>Adding the data ...</translation>
    </message>
    <message>
        <source>Calcul des statistiques ...</source>
        <comment>task</comment>
        <translation>Computing the statistics ...</translation>
    </message>
    <message>
        <source>Traitement en cours ...</source>
        <comment>task</comment>
        <translation>Processing ...</translation>
    </message>
    <message>
        <source>Traitement Ok</source>
        <comment>task</comment>
        <translation>Processing OK</translation>
    </message>
    <message>
        <source>Traitement en attente</source>
        <comment>task</comment>
        <translation>Processing pending</translation>
    </message>
    <message>
        <source>Traitement en cours</source>
        <comment>task</comment>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Processing failed</translation>
    </message>
    <message>
        <source>Seuils de vitesse</source>
        <translation>Speed thresholds</translation>
    </message>
    <message>
        <source>Bus et niveaux de communication</source>
        <translation>Communication bus and levels</translation>
    </message>
    <message>
        <source>Gestion d&apos;alimentation</source>
        <translation>Power management</translation>
    </message>
    <message>
        <source>Seuils de vitesse Custom</source>
        <translation>Custom speed thresholds</translation>
    </message>
    <message>
        <source>Mode d&apos;affichage</source>
        <translation>Display mode</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Internal clock</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Radar gain</translation>
    </message>
    <message>
        <source>Délais de gestion affichage</source>
        <translation>Display timing delays</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Plages horaires</source>
        <translation>Time ranges</translation>
    </message>
    <message>
        <source>Nombre de points</source>
        <translation>Number of points</translation>
    </message>
    <message>
        <source>Mode de test</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse</source>
        <translation>Reading: Speed thresholds</translation>
    </message>
    <message>
        <source>Acquisition: Bus et niveaux de communication</source>
        <translation>Reading: Communication bus and levels</translation>
    </message>
    <message>
        <source>Acquisition: Gestion d&apos;alimentation</source>
        <translation>Reading: Power management</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse Custom</source>
        <translation>Reading: Custom speed thresholds</translation>
    </message>
    <message>
        <source>Acquisition: Mode d&apos;affichage</source>
        <translation>Reading: Display mode</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne</source>
        <translation>Reading: Internal clock</translation>
    </message>
    <message>
        <source>Acquisition: Gain du radar</source>
        <translation>Reading: Radar gain</translation>
    </message>
    <message>
        <source>Acquisition: Délais de gestion affichage</source>
        <translation>Reading: Display timing delays</translation>
    </message>
    <message>
        <source>Acquisition: Identification</source>
        <translation>Reading: Identification</translation>
    </message>
    <message>
        <source>Acquisition: Plages horaires</source>
        <translation>Reading: Time ranges</translation>
    </message>
    <message>
        <source>Acquisition: Nombre de points</source>
        <translation>Reading: Number of points</translation>
    </message>
    <message>
        <source>Informations statistiques</source>
        <translation>Statistics information</translation>
    </message>
    <message>
        <source>Acquisition globale des statistiques</source>
        <translation>Full reading of the statistics</translation>
    </message>
    <message>
        <source>Effacement des statistiques</source>
        <translation>Erasing the statistics</translation>
    </message>
    <message>
        <source>Acquisition des statistiques par fragments</source>
        <translation>Reading the statistics in fragments</translation>
    </message>
    <message>
        <source>Selection d&apos;un radar</source>
        <translation>Selecting a sign</translation>
    </message>
    <message>
        <source>Effacement du fichier de configuration</source>
        <translation>Erasing the configuration file</translation>
    </message>
    <message>
        <source>Demande de mise à l&apos;heure</source>
        <translation>Clock setting request</translation>
    </message>
    <message>
        <source>Modification du nombre de radars gérés</source>
        <translation>Change of the number of managed signs</translation>
    </message>
    <message>
        <source>Lecture de l&apos;ID sélectionné</source>
        <translation>Reading the selected ID</translation>
    </message>
    <message>
        <source>Lecture du fichier de configuration du radar</source>
        <translation>Reading the sign&apos;s configuration file</translation>
    </message>
    <message>
        <source>Liste des radars enregistrés</source>
        <translation>List of the saved signs</translation>
    </message>
    <message>
        <source>Lecture version du logiciel interne</source>
        <translation>Reading the internal software version</translation>
    </message>
    <message>
        <source>Stockage commande de configuration</source>
        <translation>Storing a configuration command</translation>
    </message>
    <message>
        <source>Réinitialisation mémoire</source>
        <translation>Memory reset</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Acquisition: luminosité</source>
        <translation>Reading: brightness</translation>
    </message>
    <message>
        <source>Seuils de luminosité</source>
        <translation>Brightness thresholds</translation>
    </message>
    <message>
        <source>Acquisition: seuils de luminosité</source>
        <translation>Reading: brightness thresholds</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Speed offset</translation>
    </message>
    <message>
        <source>Acquisition: offset de vitesse</source>
        <translation>Reading: speed offset</translation>
    </message>
    <message>
        <source>Numéro de série produit</source>
        <translation>Product serial number</translation>
    </message>
    <message>
        <source>Acquisition: modèle de radar</source>
        <translation>Reading: sign model</translation>
    </message>
    <message>
        <source>Acquisition: modèle de module messagerie</source>
        <translation>Reading: message module model</translation>
    </message>
    <message>
        <source>Acquisition: modèle de mémoire</source>
        <translation>Reading: memory model</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques</source>
        <translation>Statistics recording mode</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques</source>
        <translation>Reading: statistics recording mode</translation>
    </message>
    <message>
        <source>Vérifications auto-configuration</source>
        <translation>Auto-configuration checks</translation>
    </message>
    <message>
        <source>Chargement messages prédéfinis</source>
        <translation>Loading the predefined messages</translation>
    </message>
    <message>
        <source>Gestion mode de mesure</source>
        <translation>Measuring mode management</translation>
    </message>
    <message>
        <source>Acquisition mode de mesure</source>
        <translation>Reading the measuring mode</translation>
    </message>
    <message>
        <source>Mode espion</source>
        <translation>Spy mode</translation>
    </message>
    <message>
        <source>Mode de test entrant/sortant</source>
        <translation>Approaching/receding test mode</translation>
    </message>
    <message>
        <source>Chargement des messages</source>
        <translation>Loading the messages</translation>
    </message>
    <message>
        <source>Luminosité avancée</source>
        <translation>Advanced brightness</translation>
    </message>
    <message>
        <source>Vitesse intermédiaire (ambre)</source>
        <translation>Intermediate speed (amber)</translation>
    </message>
    <message>
        <source>Vérification vitesse intermédiaire (ambre)</source>
        <translation>Checking the intermediate speed (amber)</translation>
    </message>
    <message>
        <source>Seuil batterie alternance niveau puissance</source>
        <translation>Battery threshold for power level switching</translation>
    </message>
    <message>
        <source>Vérification seuil batterie niveau puissance</source>
        <translation>Checking the battery threshold for the power level</translation>
    </message>
    <message>
        <source>Vérification mode espion</source>
        <translation>Checking the spy mode</translation>
    </message>
    <message>
        <source>Configuration des afficheurs</source>
        <translation>Display configuration</translation>
    </message>
    <message>
        <source>Anomalies panneau numérique</source>
        <translation>Numeric sign faults</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Ambient brightness</translation>
    </message>
    <message>
        <source>Anomalies panneau texte</source>
        <translation>Text sign faults</translation>
    </message>
    <message>
        <source>Test du modem</source>
        <translation>Modem test</translation>
    </message>
    <message>
        <source>Diagnostic connexion GPRS</source>
        <translation>GPRS connection diagnostic</translation>
    </message>
    <message>
        <source>Acquisition modele materiel</source>
        <translation>Reading the device model</translation>
    </message>
    <message>
        <source>Acquisition : mode dynamique</source>
        <translation>Reading: dynamic mode</translation>
    </message>
    <message>
        <source>Mode dynamique</source>
        <translation>Dynamic mode</translation>
    </message>
    <message>
        <source>Gestion liste serveurs GPRS</source>
        <translation>GPRS server list management</translation>
    </message>
    <message>
        <source>Acquisition liste serveur GPRS</source>
        <translation>Reading the GPRS server list</translation>
    </message>
    <message>
        <source>Acquisition des defauts</source>
        <translation>Reading the faults</translation>
    </message>
    <message>
        <source>Gestion configuration GPRS</source>
        <translation>GPRS configuration management</translation>
    </message>
    <message>
        <source>Acquisition configuration GPRS</source>
        <translation>Reading the GPRS configuration</translation>
    </message>
    <message>
        <source>Gestion alimentation GPRS</source>
        <translation>GPRS power management</translation>
    </message>
    <message>
        <source>Acquisition gestion alimentation GPRS</source>
        <translation>Reading the GPRS power management</translation>
    </message>
    <message>
        <source>Gestion mode d&apos;affichage</source>
        <translation>Display mode management</translation>
    </message>
    <message>
        <source>Acquisition mode affichage</source>
        <translation>Reading the display mode</translation>
    </message>
    <message>
        <source>Acquisition temperature interne</source>
        <translation>Reading the internal temperature</translation>
    </message>
    <message>
        <source>Acquisition tensions batterie</source>
        <translation>Reading the battery voltages</translation>
    </message>
    <message>
        <source>Acquisition luminosité ambiante</source>
        <translation>Reading the ambient brightness</translation>
    </message>
    <message>
        <source>Fermeture de session</source>
        <translation>Closing the session</translation>
    </message>
    <message>
        <source>Acquisition Luminosité avancée</source>
        <translation>Reading the advanced brightness</translation>
    </message>
    <message>
        <source>Acquisition position</source>
        <translation>Reading the position</translation>
    </message>
    <message>
        <source> Mode flash position custom</source>
        <translation> Flash mode custom position</translation>
    </message>
    <message>
        <source>Acquisition Mode flash position custom</source>
        <translation>Reading the flash mode custom position</translation>
    </message>
    <message>
        <source>Acquisition Mot de configuration</source>
        <translation>Reading the configuration word</translation>
    </message>
    <message>
        <source> Mot de configuration</source>
        <translation> Configuration word</translation>
    </message>
    <message>
        <source>Réinitialisation matérielle</source>
        <translation>Hardware reset</translation>
    </message>
    <message>
        <source>Parametrage avance comptage</source>
        <translation>Advanced counting settings</translation>
    </message>
    <message>
        <source>Acquisition parametres avance comptage</source>
        <translation>Reading the advanced counting parameters</translation>
    </message>
    <message>
        <source>Acquisition mode ambre uniquement</source>
        <translation>Reading the amber-only mode</translation>
    </message>
    <message>
        <source>Parametrage mode ambre uniquement</source>
        <translation>Amber-only mode settings</translation>
    </message>
    <message>
        <source>Acquisition Identification SIM</source>
        <translation>Reading the SIM identification</translation>
    </message>
    <message>
        <source>Acquisition Identification module GPRS</source>
        <translation>Reading the GPRS module identification</translation>
    </message>
    <message>
        <source>Acquisition etat mise à jour logiciel</source>
        <translation>Reading the software update state</translation>
    </message>
    <message>
        <source>Acquisition version firmware detaillee</source>
        <translation>Reading the detailed firmware version</translation>
    </message>
    <message>
        <source>Acquisition statut peripheriques</source>
        <translation>Reading the peripheral status</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Parametrage du calendrier</source>
        <translation>Calendar settings</translation>
    </message>
    <message>
        <source>Acquisition calendrier etendu</source>
        <translation>Reading the extended calendar</translation>
    </message>
    <message>
        <source>Parametrage des slots</source>
        <translation>Slot settings</translation>
    </message>
    <message>
        <source>Acquisition definition des slots</source>
        <translation>Reading the slot definitions</translation>
    </message>
    <message>
        <source>Parametrage de la TimeZone</source>
        <translation>Time zone settings</translation>
    </message>
    <message>
        <source>Acquisition TimeZone</source>
        <translation>Reading the time zone</translation>
    </message>
    <message>
        <source>Heure de connexion</source>
        <translation>Connection time</translation>
    </message>
    <message>
        <source>Paramètrage Heure de connexion</source>
        <translation>Connection time settings</translation>
    </message>
    <message>
        <source>Acquisition période de remontée des défauts</source>
        <translation>Reading the fault reporting period</translation>
    </message>
    <message>
        <source>Acquisition position GPS</source>
        <translation>Reading the GPS position</translation>
    </message>
    <message>
        <source>Acquisition serveur GPRS secondaire</source>
        <translation>Reading the secondary GPRS server</translation>
    </message>
    <message>
        <source>Serveur GPRS secondaire</source>
        <translation>Secondary GPRS server</translation>
    </message>
    <message>
        <source>Liste statistiques mémorisées</source>
        <translation>List of the stored statistics</translation>
    </message>
    <message>
        <source>Acquisition des statistiques radar</source>
        <translation>Reading the sign&apos;s statistics</translation>
    </message>
    <message>
        <source>Récupération des messages</source>
        <translation>Retrieving the messages</translation>
    </message>
    <message>
        <source>Récupération metadata afficheurs texte</source>
        <translation>Retrieving the text display metadata</translation>
    </message>
    <message>
        <source>Récupération paramètre chargeur batterie</source>
        <translation>Retrieving the battery charger parameters</translation>
    </message>
    <message>
        <source>Liste statistiques energetiques memorisées</source>
        <translation>List of the stored energy statistics</translation>
    </message>
    <message>
        <source>Lecture statistiques energetiques memorisées</source>
        <translation>Reading the stored energy statistics</translation>
    </message>
    <message>
        <source>Effacement statistiques energetiques memorisées</source>
        <translation>Erasing the stored energy statistics</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques avancée</source>
        <translation>Reading: advanced statistics recording mode</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques avancée</source>
        <translation>Advanced statistics recording mode</translation>
    </message>
    <message>
        <source>Horloge interne (seconds)</source>
        <translation>Internal clock (seconds)</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne (seconds)</source>
        <translation>Reading: Internal clock (seconds)</translation>
    </message>
    <message>
        <source>Récupération status chargeur batterie</source>
        <translation>Retrieving the battery charger status</translation>
    </message>
    <message>
        <source>Test de débit transmission</source>
        <translation>Transmission rate test</translation>
    </message>
    <message>
        <source>Initialisation mise à jour firmware</source>
        <translation>Starting the firmware update</translation>
    </message>
    <message>
        <source>Teléchargement du firmware</source>
        <translation>Firmware download</translation>
    </message>
    <message>
        <source>Teléchargement du firmware optimise</source>
        <translation>Optimised firmware download</translation>
    </message>
    <message>
        <source>Status mise à jour du firmware</source>
        <translation>Firmware update status</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <comment>firmware support</comment>
        <translation>Internal error - contact your reseller</translation>
    </message>
    <message>
        <source>Le logiciel version %1 de votre radar n&apos;est plus supporté par cette version de VyrCom.&lt;br/&gt;&lt;br/&gt;Nous vous remercions de contacter le support technique.</source>
        <translation>The software version %1 of your sign is no longer supported by this version of VyrCom.&lt;br/&gt;&lt;br/&gt;Please contact the technical support.</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Modem :</source>
        <translation>Modem:</translation>
    </message>
    <message>
        <source>Afficheur texte :</source>
        <translation>Text display:</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fabricant afficheur numérique :</source>
        <translation>Numeric display maker:</translation>
    </message>
    <message>
        <source>Couleur afficheur numérique :</source>
        <translation>Numeric display colour:</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Two-colour</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Symbole alternatif :</source>
        <translation>Alternative symbol:</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Danger</translation>
    </message>
    <message>
        <source>Fabricant afficheur texte :</source>
        <translation>Text display maker:</translation>
    </message>
    <message>
        <source>Type de module radar :</source>
        <translation>Radar module type:</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Carte SIM OK</source>
        <translation>SIM card OK</translation>
    </message>
    <message>
        <source>Carte SIM absente</source>
        <translation>No SIM card</translation>
    </message>
    <message>
        <source>Code pin incorrect</source>
        <translation>Wrong PIN code</translation>
    </message>
    <message>
        <source>Carte SIM en erreur</source>
        <translation>SIM card error</translation>
    </message>
    <message>
        <source>Pas de réseau</source>
        <translation>No network</translation>
    </message>
    <message>
        <source>Mode standard</source>
        <translation>Standard mode</translation>
    </message>
    <message>
        <source>Mode roaming</source>
        <translation>Roaming mode</translation>
    </message>
    <message>
        <source>Echec de connexion</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>Niveau de réception=%1</source>
        <translation>Reception level=%1</translation>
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
        <translation>VYR-MOBILE application</translation>
    </message>
    <message>
        <source>Serveur VyrWeb</source>
        <comment>Calendar origin</comment>
        <translation>VyrWeb server</translation>
    </message>
    <message>
        <source>Logiciel VyrCom</source>
        <comment>Calendar origin</comment>
        <translation>VyrCom software</translation>
    </message>
    <message>
        <source>Aucune requete enregistree</source>
        <translation>No request recorded</translation>
    </message>
    <message>
        <source>Requete enregistree</source>
        <translation>Request recorded</translation>
    </message>
    <message>
        <source>Telechargement commencé et mis en pause</source>
        <translation>Download started and paused</translation>
    </message>
    <message>
        <source>Erreur de connexion au serveur FTP</source>
        <translation>Connection error with the FTP server</translation>
    </message>
    <message>
        <source>Fichier corrompu</source>
        <translation>Corrupt file</translation>
    </message>
    <message>
        <source>Probleme de memoire flash</source>
        <translation>Flash memory problem</translation>
    </message>
    <message>
        <source>Nombre de cycle R/W sur Flash externe trop grand</source>
        <translation>Too many R/W cycles on the external flash</translation>
    </message>
    <message>
        <source>limite consommation GPRS atteinte</source>
        <translation>GPRS usage limit reached</translation>
    </message>
    <message>
        <source>Fichier telecharge en attente d&apos;analyse/conversion</source>
        <translation>Downloaded file waiting for analysis/conversion</translation>
    </message>
    <message>
        <source>Fichier verifie, en attente de conversion</source>
        <translation>File checked, waiting for conversion</translation>
    </message>
    <message>
        <source>Fichier pret pour ecriture en memoire externe</source>
        <translation>File ready for writing into the external memory</translation>
    </message>
    <message>
        <source>Status inconnu</source>
        <comment>audit gprs</comment>
        <translation>Unknown status</translation>
    </message>
    <message>
        <source>Batterie            :</source>
        <translation>Battery             :</translation>
    </message>
    <message>
        <source>Afficheur numérique :</source>
        <translation>Numeric display     :</translation>
    </message>
    <message>
        <source>Radar               :</source>
        <translation>Radar               :</translation>
    </message>
    <message>
        <source>Horloge             :</source>
        <translation>Clock               :</translation>
    </message>
    <message>
        <source>Mémoire             :</source>
        <translation>Memory              :</translation>
    </message>
    <message>
        <source>Afficheur texte     :</source>
        <translation>Text display        :</translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture du fichier %1 </source>
        <translation>Error while opening the file %1 </translation>
    </message>
    <message>
        <source>Rapport d&apos;audit système Vasktel</source>
        <translation>Vasktel system audit report</translation>
    </message>
    <message>
        <source>Version engine : %1</source>
        <translation>Engine version: %1</translation>
    </message>
    <message>
        <source>Vasktel, radars pédagogiques et afficheurs de vitesse</source>
        <translation>Vasktel, speed signs and speed displays</translation>
    </message>
    <message>
        <source>Confidentialité : </source>
        <translation>Confidentiality: </translation>
    </message>
    <message>
        <source>Ces informations sont confidentielles et ne seront pas communiquées à des tiers</source>
        <translation>This information is confidential and will not be disclosed to third parties</translation>
    </message>
    <message>
        <source>Vous pouvez contacter le Service Après-vente Vasktel pour plus d&apos;informations.</source>
        <translation>You can contact the Vasktel after-sales service for more information.</translation>
    </message>
    <message>
        <source>Nous contacter:</source>
        <translation>Contact us:</translation>
    </message>
    <message>
        <source>Service Après-vente Vasktel</source>
        <translation>Vasktel after-sales service</translation>
    </message>
    <message>
        <source>Joignez ce rapport à votre demande ; les coordonnées du service figurent dans la documentation livrée avec le radar.</source>
        <translation>Attach this report to your request; the contact details of the service are in the documentation delivered with the sign.</translation>
    </message>
    <message>
        <source>Date de production du rapport : </source>
        <translation>Report date: </translation>
    </message>
    <message>
        <source>Version logiciel VyrCom : </source>
        <translation>VyrCom software version: </translation>
    </message>
    <message>
        <source> revision </source>
        <translation> revision </translation>
    </message>
    <message>
        <source> du </source>
        <translation> of </translation>
    </message>
    <message>
        <source>OS : </source>
        <translation>OS: </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Version logiciel radar : </source>
        <translation>Sign software version: </translation>
    </message>
    <message>
        <source>Numéro de série : </source>
        <translation>Serial number: </translation>
    </message>
    <message>
        <source>Nom du radar : </source>
        <translation>Sign name: </translation>
    </message>
    <message>
        <source>Etat du matériel</source>
        <translation>Device state</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Fault</translation>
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
        <translation>Detailed audit file</translation>
    </message>
    <message>
        <source>Fin du rapport</source>
        <translation>End of the report</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Vos fichiers de statistiques ont été déplacés dans le répertoire
 %1 

</source>
        <translation>Your statistics files have been moved to the folder
 %1 

</translation>
    </message>
    <message>
        <source>%1 fichier(s) déplacé(s) et %2 répertoire(s) créé(s)
</source>
        <translation>%1 file(s) moved and %2 folder(s) created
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
        <translation>LOADING INTERRUPTED

This parameters file is not compatible
with this version of VYRCOM.
</translation>
    </message>
    <message>
        <source>le numéro du mode %1</source>
        <translation>the number of mode %1</translation>
    </message>
    <message>
        <source>la vitesse changement de couleur du mode %1</source>
        <translation>the colour change speed of mode %1</translation>
    </message>
    <message>
        <source>la vitesse minimum d&apos;affichage du mode %1</source>
        <translation>the minimum display speed of mode %1</translation>
    </message>
    <message>
        <source>la vitesse de blocage de l&apos;affichage du mode %1</source>
        <translation>the display blocking speed of mode %1</translation>
    </message>
    <message>
        <source>la vitesse déclenchement clignotement du mode %1</source>
        <translation>the blinking trigger speed of mode %1</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du relais du mode %1</source>
        <translation>the relay trigger speed of mode %1</translation>
    </message>
    <message>
        <source>la durée d&apos;activation du relais du mode %1</source>
        <translation>the relay activation duration of mode %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage de la vitesse du mode %1</source>
        <translation>the speed display duration of mode %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage complémentaire du mode %1</source>
        <translation>the additional display duration of mode %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage du message du mode %1</source>
        <translation>the message display duration of mode %1</translation>
    </message>
    <message>
        <source>la durée de clignotement du mode %1</source>
        <translation>the blinking duration of mode %1</translation>
    </message>
    <message>
        <source>le nombre de points %1</source>
        <translation>the number of points %1</translation>
    </message>
    <message>
        <source>la vitesse des points %1</source>
        <translation>the speed of points %1</translation>
    </message>
    <message>
        <source>la référence de vitesse</source>
        <translation>the speed reference</translation>
    </message>
    <message>
        <source>l&apos;affichage alternatif</source>
        <translation>the alternative display</translation>
    </message>
    <message>
        <source>l&apos;unité de vitesse</source>
        <translation>the speed unit</translation>
    </message>
    <message>
        <source>le gain du radar</source>
        <translation>the radar gain</translation>
    </message>
    <message>
        <source>le délai d&apos;auto-extinction</source>
        <translation>the auto switch-off delay</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage à la mise sous tension</source>
        <translation>the display duration at power-on</translation>
    </message>
    <message>
        <source>le seuil de batterie bonne</source>
        <translation>the good battery threshold</translation>
    </message>
    <message>
        <source>le seuil de batterie faible</source>
        <translation>the low battery threshold</translation>
    </message>
    <message>
        <source>le seuil d&apos;extinction</source>
        <translation>the switch-off threshold</translation>
    </message>
    <message>
        <source>le seuil de niveau de puissance</source>
        <translation>the power level threshold</translation>
    </message>
    <message>
        <source>la vitesse de début du test</source>
        <translation>the test start speed</translation>
    </message>
    <message>
        <source>la vitesse de fin du test</source>
        <translation>the test end speed</translation>
    </message>
    <message>
        <source>le pas de vitesse du test</source>
        <translation>the test speed step</translation>
    </message>
    <message>
        <source>la vitesse du test</source>
        <translation>the test speed</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>the brightness</translation>
    </message>
    <message>
        <source>le seuil bas de luminosité %1</source>
        <translation>the low brightness threshold %1</translation>
    </message>
    <message>
        <source>le seuil haut de luminosité %1</source>
        <translation>the high brightness threshold %1</translation>
    </message>
    <message>
        <source>l&apos;offset de vitesse</source>
        <translation>the speed offset</translation>
    </message>
    <message>
        <source>le sens des statistiques</source>
        <translation>the statistics direction</translation>
    </message>
    <message>
        <source>la résolution de l&apos;afficheur texte</source>
        <translation>the text display resolution</translation>
    </message>
    <message>
        <source>le seuil d&apos;avertissement du mode %1</source>
        <translation>the warning threshold of mode %1</translation>
    </message>
    <message>
        <source>le mode espion</source>
        <translation>the spy mode</translation>
    </message>
    <message>
        <source>la fréquence du mode espion</source>
        <translation>the spy mode frequency</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du flash</source>
        <translation>the flash trigger speed</translation>
    </message>
    <message>
        <source>la pause avant le flash</source>
        <translation>the pause before the flash</translation>
    </message>
    <message>
        <source>la durée du flash</source>
        <translation>the flash duration</translation>
    </message>
    <message>
        <source>la pause après le flash</source>
        <translation>the pause after the flash</translation>
    </message>
    <message>
        <source>la puissance du flash</source>
        <translation>the flash power</translation>
    </message>
    <message>
        <source>le message du flash</source>
        <translation>the flash message</translation>
    </message>
    <message>
        <source>%1 vaut %2, hors de %3 à %4</source>
        <translation>%1 is %2, outside %3 to %4</translation>
    </message>
    <message>
        <source>la révision du logiciel interne</source>
        <translation>the internal software revision</translation>
    </message>
    <message>
        <source>la vitesse du message %1 du mode %2</source>
        <translation>the speed of message %1 of mode %2</translation>
    </message>
    <message>
        <source>la luminosité ambiante de la courbe %1</source>
        <translation>the ambient brightness of curve %1</translation>
    </message>
    <message>
        <source>le niveau de la courbe %1</source>
        <translation>the level of curve %1</translation>
    </message>
    <message>
        <source>le message standard du flash</source>
        <translation>the standard flash message</translation>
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
        <translation>Show at start-up</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>La page %1 n&apos;a pas pu être chargée.</source>
        <translation>The page %1 could not be loaded.</translation>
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
        <translation>Model:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Seuil economie d&apos;énergie:</source>
        <translation>Energy saving threshold:</translation>
    </message>
    <message>
        <source>Niveau maximum du signal</source>
        <translation>Maximum signal level</translation>
    </message>
    <message>
        <source>Seuil de détection des mesures:</source>
        <translation>Measurement detection threshold:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Mode économie d&apos;énergie désactivé&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Energy saving mode off&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RADAR SETTINGS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Gain</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RADAR SETTINGS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modèle:</source>
        <translation>Model:</translation>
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
        <translation>Radar range:</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Longue</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Règlages manuels</source>
        <translation>Manual settings</translation>
    </message>
    <message>
        <source>Mode économie d&apos;énergie</source>
        <translation>Energy saving mode</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimise la consommation électrique du radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;A noter&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: L&apos;activation de ce mode ralentit &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;légèrement le temps de réaction du radar  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;lorsqu&apos;un véhicule est à l&apos;approche.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimises the power consumption of the radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;Note&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: turning this mode on slightly slows &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;down the reaction time of the radar  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;when a vehicle is approaching.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Paramètre(s) incorrect(s), please check.</source>
        <translation>Incorrect parameter(s), please check.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Choice of the communication port</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Veuillez sélectionner votre matériel dans la liste &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;ci-dessous et cliquer sur OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Please select your device in the list below&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;and click OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SlotEditor</name>
    <message>
        <source>Créneau</source>
        <translation>Time slot</translation>
    </message>
</context>
<context>
    <name>SlotSelector</name>
    <message>
        <source>Créneaux</source>
        <translation>Time slots</translation>
    </message>
    <message>
        <source>Créneaux horaires</source>
        <translation>Time slots</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être enregistré.</source>
        <translation>The time slot &apos;%1&apos; could not be saved.</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; est utilisé, vous devez tout d&apos;abord supprimer les calendriers.</source>
        <translation>The time slot &apos;%1&apos; is in use, you must delete the calendars first.</translation>
    </message>
    <message>
        <source>Vous allez effacer la définition de créneaux:
 &apos;%1&apos; 
Voulez-vous continuer ?</source>
        <translation>You are about to erase the time slot definition:
 &apos;%1&apos; 
Do you want to continue?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être supprimé.</source>
        <translation>The time slot &apos;%1&apos; could not be deleted.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;STOCKAGE DES STATISTIQUES&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;STATISTICS STORAGE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>MODE DU RADAR</source>
        <translation>SIGN MODE</translation>
    </message>
    <message>
        <source>Etendu</source>
        <translation>Extended</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Enregistre à la seconde près l&apos;heure de&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;chaque relevé. Recommandé pour des&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; campagnes de mesures ponctuelles.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Records the time of each reading&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to the second. Recommended for&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; one-off measurement campaigns.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Condensé</source>
        <translation>Condensed</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Regoupe les mesures par vitesse sur des &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;tranches de 30 minutes. Adapté pour &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;connaître l&apos;évolution des comportements&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;sur des périodes de plusieurs mois.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Groups the measurements by speed over &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;30-minute periods. Suited to following &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;how behaviour changes&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;over periods of several months.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enregistrer les données existantes</source>
        <translation>Save the existing data</translation>
    </message>
</context>
<context>
    <name>StatsDatabase</name>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de données.</source>
        <translation>The file %1 is not a database.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est endommagée : elle n&apos;a été ni lue ni modifiée.</source>
        <translation>The statistics database %1 is damaged: it was neither read nor changed.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il contient la table %2 d&apos;un autre programme. Il n&apos;a pas été modifié.</source>
        <translation>The file %1 is not a statistics database: it holds the table %2 of another program. It was not changed.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est utilisée par un autre programme : elle n&apos;a pas été modifiée.</source>
        <translation>The statistics database %1 is in use by another program: it was not changed.</translation>
    </message>
</context>
<context>
    <name>TestMsg</name>
    <message>
        <source>Paramétrage</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;MESSAGE DE TEST&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;TEST MESSAGE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Allumer toutes les LED</source>
        <translation>Light all the LEDs</translation>
    </message>
</context>
<context>
    <name>Utils::FileUtils</name>
    <message>
        <source>Refusing to remove root directory.</source>
        <translation>Refusing to remove root directory.</translation>
    </message>
    <message>
        <source>Refusing to remove your home directory.</source>
        <translation>Refusing to remove your home directory.</translation>
    </message>
    <message>
        <source>Failed to remove directory &quot;%1&quot;.</source>
        <translation>Failed to remove directory &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to remove file &quot;%1&quot;.</source>
        <translation>Failed to remove file &quot;%1&quot;.</translation>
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
        <translation>Initialising ...</translation>
    </message>
    <message>
        <source>Interrogation serveur ...</source>
        <comment>task</comment>
        <translation>Querying the server ...</translation>
    </message>
    <message>
        <source>Erreur communication ...</source>
        <comment>task</comment>
        <translation>Communication error ...</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>task</comment>
        <translation>Processing finished</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Processing failed</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>task</comment>
        <translation>No processing in progress</translation>
    </message>
</context>
<context>
    <name>VyrFleet</name>
    <message>
        <source>Téléchargement du logiciel...</source>
        <translation>Downloading the software...</translation>
    </message>
    <message>
        <source>Abandonner</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Envoi du logiciel %1</source>
        <translation>Sending the software %1</translation>
    </message>
    <message>
        <source>Paquet %1/%2 (total=%3)</source>
        <translation>Packet %1/%2 (total=%3)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Langues</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez la langue que vous souhaitez utiliser pour VyrCom.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pourrez toujours modifier ce choix plus tard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the language you want to use for VyrCom.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can always change this choice later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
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
        <translation>Indexing %p%</translation>
    </message>
</context>
<context>
    <name>extendedScheduler</name>
    <message>
        <source>Calendrier annuel</source>
        <translation>Yearly calendar</translation>
    </message>
</context>
<context>
    <name>qorvController</name>
    <message>
        <source>File open error</source>
        <translation>File open error</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Bad file format</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>File write error</translation>
    </message>
    <message>
        <source>Radar</source>
        <comment>controller</comment>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>ping</comment>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>ping</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>account</comment>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Json parse error</source>
        <comment>account</comment>
        <translation>Json parse error</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Account check</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>Report</comment>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>server connection</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>task</comment>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Lock check</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Current position not available</source>
        <comment>recorded location</comment>
        <translation>Current position not available</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>recorded location</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>report upload</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Interrogation du serveur...</source>
        <translation>Querying the server...</translation>
    </message>
    <message>
        <source>Etat d&apos;avancement des integrations...</source>
        <translation>Progress of the integrations...</translation>
    </message>
    <message>
        <source>Ouverture d&apos;une session...</source>
        <translation>Opening a session...</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>stats</comment>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics list</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Progress check</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics upload</comment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Radar inconnu</source>
        <comment>statistics upload</comment>
        <translation>Unknown sign</translation>
    </message>
    <message>
        <source>Envoi des statistiques</source>
        <translation>Sending the statistics</translation>
    </message>
    <message>
        <source>Aucun répertoire de statistiques pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>No statistics folder for this sign</translation>
    </message>
    <message>
        <source>L&apos;archive des statistiques n&apos;a pas pu être créée</source>
        <comment>statistics upload</comment>
        <translation>The statistics archive could not be created</translation>
    </message>
    <message>
        <source>Refusé par la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Refused by the platform (HTTP %1)</translation>
    </message>
    <message>
        <source>Erreur de la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Platform error (HTTP %1)</translation>
    </message>
    <message>
        <source>Réponse perdue : la plateforme a peut-être reçu les statistiques</source>
        <comment>statistics upload</comment>
        <translation>Reply lost: the platform may have received the statistics</translation>
    </message>
    <message>
        <source>Une tâche de la plateforme est en cours pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>A platform task is running for this sign</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#00007f;&quot;&gt;TRANSMISSION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Emission:</source>
        <translation>Sent:</translation>
    </message>
    <message>
        <source>Erreur:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisation</translation>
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
