<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="fr">
<context>
    <name>AdvLuminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Ambre</source>
        <translation>Amber</translation>
    </message>
    <message>
        <source>Niveau energie haut</source>
        <translation>Hoog energieniveau</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Niveau energie bas</source>
        <translation>Laag energieniveau</translation>
    </message>
    <message>
        <source>Afficheur</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Numérique</source>
        <translation>Numeriek</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Eclairement extérieur (en Lux)</source>
        <translation>Verlichtingssterkte buiten (in lux)</translation>
    </message>
    <message>
        <source>Puissance d&apos;affichage (%)</source>
        <translation>Weergavevermogen (%)</translation>
    </message>
</context>
<context>
    <name>AnalogClock</name>
    <message>
        <source>Analog Clock</source>
        <translation>Analoge klok</translation>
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
        <translation>Tijd</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Paquet</source>
        <translation>Pakket</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Réponse</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Initialiseren</translation>
    </message>
    <message>
        <source>Effectué</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>a échoué</source>
        <translation>mislukt</translation>
    </message>
</context>
<context>
    <name>BleAuthentication</name>
    <message>
        <source>Authentification bluetooth</source>
        <translation>Bluetooth-authenticatie</translation>
    </message>
</context>
<context>
    <name>BootLoader</name>
    <message>
        <source>Configurateur VYRCOM</source>
        <translation>VYRCOM-configurator</translation>
    </message>
    <message>
        <source>Version microcontrolleur</source>
        <translation>Microcontrollerversie</translation>
    </message>
    <message>
        <source>Version logiciel</source>
        <comment>bootloader</comment>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;MISE A JOUR DU LOGICIEL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;SOFTWARE-UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SOURCES</source>
        <translation>BRONNEN</translation>
    </message>
    <message>
        <source>Fichier mémoire flash :</source>
        <translation>Bestand flashgeheugen:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Fichier composant eeprom :</source>
        <translation>Bestand EEPROM-component:</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Back-up maken</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmeren</translation>
    </message>
    <message>
        <source>Effacement des anciens logiciels</source>
        <translation>Oude software wissen</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Fichier programme Flash</source>
        <translation>Flash-programmabestand</translation>
    </message>
    <message>
        <source>Fichier programme EEprom</source>
        <translation>EEPROM-programmabestand</translation>
    </message>
    <message>
        <source>Programmation du matériel</source>
        <translation>Programmering van het apparaat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Sauvegarde du logiciel</source>
        <translation>Back-up van de software</translation>
    </message>
    <message>
        <source>Opération impossible, utilitaire de programmation introuvable</source>
        <translation>Bewerking niet mogelijk, programmeerhulpmiddel niet gevonden</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Détail de la procédure:

</source>
        <translation>Details van de procedure:

</translation>
    </message>
    <message>
        <source>1. Appuyer simultanément sur le bouton ON/OFF et MODE.
</source>
        <translation>1. Druk tegelijk op de knop ON/OFF en de modusknop MODE.
</translation>
    </message>
    <message>
        <source>2. Attendre que la led verte clignote.
</source>
        <translation>2. Wacht tot de groene led knippert.
</translation>
    </message>
    <message>
        <source>3. Relâcher l’appui sur les boutons ON/OFF et MODE....
</source>
        <translation>3. Laat de knop ON/OFF en de modusknop MODE los....
</translation>
    </message>
    <message>
        <source>1- Positionnez le sélecteur sur &apos;OFF&apos; puis attendez dix secondes.

</source>
        <translation>1- Zet de keuzeschakelaar op &apos;OFF&apos; en wacht tien seconden.

</translation>
    </message>
    <message>
        <source>2- Sélectionnez une autre position puis retournez sur la position &apos;OFF&apos;

</source>
        <translation>2- Kies een andere stand en ga daarna terug naar de stand &apos;OFF&apos;

</translation>
    </message>
    <message>
        <source>3- Lancer la procédure dans les vingt secondes suivantes...

</source>
        <translation>3- Start de procedure binnen twintig seconden...

</translation>
    </message>
    <message>
        <source>
Souhaitez-vous poursuivre ?</source>
        <translation>
Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Programmation effectuée</source>
        <translation>Programmering voltooid</translation>
    </message>
    <message>
        <source>La programmation a échoué</source>
        <translation>De programmering is mislukt</translation>
    </message>
    <message>
        <source>Sauvegarde effectuée</source>
        <translation>Back-up voltooid</translation>
    </message>
    <message>
        <source>La sauvegarde a échoué</source>
        <translation>De back-up is mislukt</translation>
    </message>
    <message>
        <source>Interrompre</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Uitvoeringsfout</translation>
    </message>
</context>
<context>
    <name>CalendarSelector</name>
    <message>
        <source>Calendriers</source>
        <translation>Kalenders</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Tijdvakken</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Debut validité</source>
        <translation>Geldig vanaf</translation>
    </message>
    <message>
        <source>Fin validité</source>
        <translation>Geldig tot</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nouveau calendrier</source>
        <comment>Calendar creation</comment>
        <translation>Nieuwe kalender</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar creation name</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être créé.</source>
        <translation>De kalender &apos;%1&apos; kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar rename</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être renommé.</source>
        <translation>De kalender &apos;%1&apos; kon niet worden hernoemd.</translation>
    </message>
    <message>
        <source>Vous allez effacer le calendrier %1.
Voulez-vous continuer ?</source>
        <translation>U staat op het punt de kalender %1 te wissen.
Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être entièrement supprimé.</source>
        <translation>De kalender &apos;%1&apos; kon niet volledig worden verwijderd.</translation>
    </message>
    <message>
        <source>Exporter un calendrier</source>
        <comment>Calendar exportation</comment>
        <translation>Kalender exporteren</translation>
    </message>
    <message>
        <source>Calendar file(*.vyrcl)</source>
        <translation>Calendar file(*.vyrcl)</translation>
    </message>
    <message>
        <source>Exportation effectuée</source>
        <comment>Calendar exportation</comment>
        <translation>Export voltooid</translation>
    </message>
    <message>
        <source>L&apos;exportation a échoué</source>
        <comment>Calendar exportation</comment>
        <translation>De export is mislukt</translation>
    </message>
    <message>
        <source>Importer un calendrier</source>
        <comment>Calendar importation</comment>
        <translation>Kalender importeren</translation>
    </message>
    <message>
        <source>L&apos;importation a échoué</source>
        <comment>Calendar importation</comment>
        <translation>De import is mislukt</translation>
    </message>
    <message>
        <source>Importation effectuée</source>
        <comment>Calendar importation</comment>
        <translation>Import voltooid</translation>
    </message>
</context>
<context>
    <name>Campaign</name>
    <message>
        <source>Statistiques</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Informations sur la campagne statistiques</source>
        <translation>Informatie over de statistiekcampagne</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
</context>
<context>
    <name>ChgcRec</name>
    <message>
        <source>Courant de préconditionnement (CC)</source>
        <translation>Voorconditioneringsstroom (CC)</translation>
    </message>
    <message>
        <source>Courant de charge nominal</source>
        <translation>Nominale laadstroom</translation>
    </message>
    <message>
        <source>Courant de détection de fin de charge</source>
        <translation>Stroom voor detectie van het laadeinde</translation>
    </message>
    <message>
        <source>Tension nécessaire au courant de préconditionnement</source>
        <translation>Vereiste spanning voor de voorconditioneringsstroom</translation>
    </message>
    <message>
        <source>Tension pour commencer un nouveau cycle de charge</source>
        <translation>Spanning om een nieuwe laadcyclus te starten</translation>
    </message>
    <message>
        <source>Tension nominale de charge boost en état CV</source>
        <translation>Nominale boostlaadspanning in CV-toestand</translation>
    </message>
    <message>
        <source>Tension nominale de charge maintien en état FLOAT</source>
        <translation>Nominale druppellaadspanning in FLOAT-toestand</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge Float (pack 6 cellules)</source>
        <translation>Temperatuurcoëff. voor de float-laadspanning (pakket van 6 cellen)</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge boost (pack 6 cellules)</source>
        <translation>Temperatuurcoëff. voor de boostlaadspanning (pakket van 6 cellen)</translation>
    </message>
    <message>
        <source>Température positive de coupure de la charge</source>
        <translation>Positieve uitschakeltemperatuur van het laden</translation>
    </message>
    <message>
        <source>Température positive de reprise de la charge</source>
        <translation>Positieve hervattingstemperatuur van het laden</translation>
    </message>
    <message>
        <source>Température négative de coupure de la charge</source>
        <translation>Negatieve uitschakeltemperatuur van het laden</translation>
    </message>
    <message>
        <source>Température négative de reprise de la charge</source>
        <translation>Negatieve hervattingstemperatuur van het laden</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CC</source>
        <translation>Maximale ononderbroken tijd in CC-toestand</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CV en mode secteur</source>
        <translation>Maximale ononderbroken tijd in CV-toestand in netmodus</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interuption dans l&apos;état CV en mode solaire</source>
        <translation>Maximale ononderbroken tijd in CV-toestand in zonnemodus</translation>
    </message>
    <message>
        <source>Temps maximum passé quotidiennement dans l&apos;état CV</source>
        <translation>Maximale dagelijkse tijd in CV-toestand</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Tekstdisplay</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur texte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Tekstdisplay&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur numérique&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Cijferdisplay&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Module radar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Radarmodule&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Communication&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Communicatie&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Cijferdisplay</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Tweekleurig</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Eenkleurig</translation>
    </message>
    <message>
        <source>Symbole alternatif</source>
        <translation>Alternatief symbool</translation>
    </message>
    <message>
        <source>Rappel danger</source>
        <translation>Gevaarwaarschuwing</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Module radar</source>
        <translation>Radarmodule</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communicatie</translation>
    </message>
    <message>
        <source>Modem GPRS</source>
        <translation>GPRS-modem</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>défaut</source>
        <translation>standaard</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Ongeldige bestandsindeling</translation>
    </message>
    <message>
        <source>Bad serialization key</source>
        <translation>Ongeldige serialisatiesleutel</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>Fout bij het openen van het bestand</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas pu être enregistrés dans %1 :
%2</source>
        <translation>De profielen konden niet worden opgeslagen in %1:
%2</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Eenkleurig</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gevaar</translation>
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
        <translation>Het profielenbestand %1 is onvolledig en kon niet worden gelezen: de profielen ervan worden niet aangeboden.

Het wordt bij de volgende opslag bewaard onder de naam %2.</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas été enregistrés : le fichier incomplet %1 n&apos;a pas pu être conservé sous le nom %2 :
%3</source>
        <translation>De profielen zijn niet opgeslagen: het onvolledige bestand %1 kon niet worden bewaard onder de naam %2:
%3</translation>
    </message>
</context>
<context>
    <name>CountImpactParser</name>
    <message>
        <source>File open error</source>
        <translation>Fout bij het openen van het bestand</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Fout bij het schrijven van het bestand</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Ongeldige bestandsindeling</translation>
    </message>
</context>
<context>
    <name>DialogCRC</name>
    <message>
        <source>Calc CRC</source>
        <translation>CRC berekenen</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimaal</translation>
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
        <translation>Algoritme</translation>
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
        <translation>Weergave per tijdvak</translation>
    </message>
    <message>
        <source>JOURS</source>
        <translation>DAGEN</translation>
    </message>
    <message>
        <source>lundi</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>mardi</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>mercredi</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>jeudi</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>vendredi</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>samedi</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>dimanche</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>HEURES DE FONCTIONNEMENT</source>
        <translation>BEDRIJFSUREN</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Créneau 1</source>
        <translation>Tijdvak 1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Créneau 2</source>
        <translation>Tijdvak 2</translation>
    </message>
    <message>
        <source>Créneau 3</source>
        <translation>Tijdvak 3</translation>
    </message>
    <message>
        <source>Créneau 4</source>
        <translation>Tijdvak 4</translation>
    </message>
    <message>
        <source>Fonctionnement radar limité à ces créneaux</source>
        <translation>Display alleen actief in deze tijdvakken</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>DREMPELS</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Minimale weergavesnelheid</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Snelheid voor kleurwissel</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Waarschuwingsdrempel vóór rode weergave</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Snelheid waarbij het knipperen start</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Snelheid waarbij de weergave blokkeert</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Inschakelsnelheid van het relais</translation>
    </message>
    <message>
        <source>MODE COMPLEMENTAIRE</source>
        <translation>AANVULLENDE MODUS</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Alternatieve weergave activeren</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>BERICHTEN</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Bericht nr. 1</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Bericht nr. 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Bericht nr. 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Bericht nr. 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Bericht nr. 5</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt; font-weight:600; color:#0000ff;&quot;&gt;Dynamische weergave&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse de clignotement:</source>
        <translation>Knippersnelheid:</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Rapide</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Durée du cycle:</source>
        <translation>Cyclusduur:</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Période de clignotement:</source>
        <translation>Knipperperiode:</translation>
    </message>
</context>
<context>
    <name>ExtendedScheduler</name>
    <message>
        <source>Slot inactif</source>
        <translation>Inactief tijdvak</translation>
    </message>
    <message>
        <source>Calendrier annuel</source>
        <translation>Jaarkalender</translation>
    </message>
    <message>
        <source>Le calendrier n&apos;a pas pu être enregistré ; les jours enregistrés sont inchangés.</source>
        <translation>De kalender kon niet worden opgeslagen; de opgeslagen dagen zijn ongewijzigd.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;INSTELLING VAN HET FLASHBERICHT&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message flash sera affiché dès que la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;mesurée sera compatible avec la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;associée au message sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Het flashbericht wordt weergegeven zodra de &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;gemeten snelheid overeenkomt met de snelheid &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;van het geselecteerde bericht.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Type de flash</source>
        <translation>Flashtype</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dubbel</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Drievoudig</translation>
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
        <translation>Beweging naar links</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Beweging naar rechts</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Beweging naar boven</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Beweging naar onder</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Verspreiden naar links</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Verspreiden naar rechts</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Verspreiden naar boven</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Verspreiden naar onder</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>Van het midden naar de zijkanten</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>Van de zijkanten naar het midden</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>Van het midden naar boven/onder</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>Van boven/onder naar het midden</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Knipperen</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Volledige pagina</translation>
    </message>
    <message>
        <source>Mode continu</source>
        <translation>Continue modus</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Bedankt</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Voorzichtig</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Langzamer</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gevaar</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Glimlach</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Grimas</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Verkeersdrempel</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>Waarschuwing school</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Kruispunt</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Bocht naar rechts</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Bocht naar links</translation>
    </message>
    <message>
        <source>Virages droite/gauche</source>
        <translation>Bochten rechts/links</translation>
    </message>
    <message>
        <source>Virages gauche/droite</source>
        <translation>Bochten links/rechts</translation>
    </message>
    <message>
        <source>Zone 30</source>
        <translation>30-zone</translation>
    </message>
    <message>
        <source>Zone 50</source>
        <translation>50-zone</translation>
    </message>
    <message>
        <source>Zone 70</source>
        <translation>70-zone</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Te snel</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Le fichier image

%1

 est introuvable ?</source>
        <translation type="vanished">Het afbeeldingsbestand

%1

 is niet gevonden?</translation>
    </message>
</context>
<context>
    <name>LogAuthentication</name>
    <message>
        <source>Authentification</source>
        <translation>Authenticatie</translation>
    </message>
</context>
<context>
    <name>Luminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Rood</translation>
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
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Ambre/Vert</source>
        <translation>Amber/groen</translation>
    </message>
    <message>
        <source>Luminosité de l&apos;affichage:</source>
        <translation>Helderheid van de weergave:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Omgevingshelderheid</translation>
    </message>
    <message>
        <source>Luminosité émise</source>
        <translation>Uitgestraalde helderheid</translation>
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
        <translation>Sluit uw apparaat aan en start een detectie</translation>
    </message>
    <message>
        <source>Recharger les paramètres stockés dans le radar</source>
        <translation>De in het display opgeslagen parameters opnieuw laden</translation>
    </message>
    <message>
        <source>Rafaîchir</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Détection automatique d&apos;un équipement&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Automatische detectie van een apparaat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Détection équipement</source>
        <translation>Apparaatdetectie</translation>
    </message>
    <message>
        <source>Détecter</source>
        <translation>Detecteren</translation>
    </message>
    <message>
        <source>Statistiques disponibles dans votre radar</source>
        <translation>Statistieken beschikbaar in uw display</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Effacer les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Statistieken wissen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Statistiques disponibles sur cet ordinateur</source>
        <translation>Statistieken beschikbaar op deze computer</translation>
    </message>
    <message>
        <source>Mesures totales</source>
        <translation>Metingen totaal</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Télécharger les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Statistieken downloaden&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Télécharger les statistiques</source>
        <translation>Statistieken downloaden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Récupérer les statistiques depuis VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Statistieken ophalen uit VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Statistiques VYR-MOBILE</source>
        <translation>VYR-MOBILE-statistieken</translation>
    </message>
    <message>
        <source>Détecter le matériel</source>
        <translation>Apparaat detecteren</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Version logicielle</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>MATERIEL</source>
        <translation>APPARAAT</translation>
    </message>
    <message>
        <source>Identification:</source>
        <translation>Identificatie:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>DREMPELS</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Minimale weergavesnelheid</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Snelheid voor kleurwissel</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Waarschuwingsdrempel vóór rode weergave</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Snelheid waarbij het knipperen start</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Blokkeersnelheid van de weergave</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Inschakelsnelheid van het relais</translation>
    </message>
    <message>
        <source>Affichage tricolore (vert / ambre / rouge )</source>
        <translation>Driekleurige weergave (groen / amber / rood )</translation>
    </message>
    <message>
        <source>STATISTIQUES</source>
        <translation>STATISTIEKEN</translation>
    </message>
    <message>
        <source>Simple sens</source>
        <translation>Eén richting</translation>
    </message>
    <message>
        <source>Double sens</source>
        <translation>Beide richtingen</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Fréquence </source>
        <translation>Frequentie </translation>
    </message>
    <message>
        <source>1/10 sec</source>
        <translation>1/10 sec</translation>
    </message>
    <message>
        <source>MODES COMPLEMENTAIRES</source>
        <translation>AANVULLENDE MODI</translation>
    </message>
    <message>
        <source>Affichage par créneaux</source>
        <translation>Weergave per tijdvak</translation>
    </message>
    <message>
        <source>Type d&apos;affichage alternatif :</source>
        <translation>Type alternatieve weergave:</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Alternatieve weergave activeren</translation>
    </message>
    <message>
        <source>Fonction panneau dynamique</source>
        <translation>Functie dynamisch bord</translation>
    </message>
    <message>
        <source>Affichage ambre uniquement</source>
        <translation>Alleen amberweergave</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>BERICHTEN</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Bericht nr. 1</translation>
    </message>
    <message>
        <source>Flash actif</source>
        <translation>Flash actief</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Bericht nr. 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Bericht nr. 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Bericht nr. 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Bericht nr. 5</translation>
    </message>
    <message>
        <source>Mode flash</source>
        <translation>Flashmodus</translation>
    </message>
    <message>
        <source>HORLOGE</source>
        <translation>KLOK</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;CONFIGURATION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;CONFIGURATIE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Positie 1</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Positie 2</translation>
    </message>
    <message>
        <source>Position 3</source>
        <translation>Positie 3</translation>
    </message>
    <message>
        <source>Position 4</source>
        <translation>Positie 4</translation>
    </message>
    <message>
        <source>Position 5</source>
        <translation>Positie 5</translation>
    </message>
    <message>
        <source>Position custom</source>
        <translation>Aangepaste positie</translation>
    </message>
    <message>
        <source>Position Custom Bis</source>
        <translation>Aangepaste positie 2</translation>
    </message>
    <message>
        <source>DUREES</source>
        <translation>DUUR</translation>
    </message>
    <message>
        <source>Maintien du relais</source>
        <translation>Houdtijd van het relais</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Affichage de la vitesse</source>
        <translation>Weergave van de snelheid</translation>
    </message>
    <message>
        <source>Affichage complémentaire</source>
        <translation>Aanvullende weergave</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Affichage désactivé</source>
        <translation>Weergave uit</translation>
    </message>
    <message>
        <source>Affichage du message</source>
        <translation>Weergave van het bericht</translation>
    </message>
    <message>
        <source>Durée de clignotement</source>
        <translation>Knipperduur</translation>
    </message>
    <message>
        <source>LOGICIEL</source>
        <translation>SOFTWARE</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>MESSAGE N° 6</source>
        <translation>BERICHT NR. 6</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>CONFIGURATIE</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Radarversterking</translation>
    </message>
    <message>
        <source>Délai auto-extinction</source>
        <translation>Uitschakelvertraging</translation>
    </message>
    <message>
        <source>x  5 sec.</source>
        <translation>x  5 sec.</translation>
    </message>
    <message>
        <source>Affichage mise sous tension</source>
        <translation>Weergave bij inschakelen</translation>
    </message>
    <message>
        <source>LUMINOSITE</source>
        <translation>HELDERHEID</translation>
    </message>
    <message>
        <source>Rouge:</source>
        <translation>Rood:</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Vert/Ambre:</source>
        <translation>Groen/amber:</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Environnement</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>ACCU</translation>
    </message>
    <message>
        <source>niveau normal</source>
        <translation>normaal niveau</translation>
    </message>
    <message>
        <source>1/10 Volts</source>
        <translation>1/10 Volts</translation>
    </message>
    <message>
        <source>Desactivation message</source>
        <translation>Bericht uitschakelen</translation>
    </message>
    <message>
        <source>niveau bas</source>
        <translation>laag niveau</translation>
    </message>
    <message>
        <source>sécurité</source>
        <translation>veiligheid</translation>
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
        <translation>Cijferweergave:</translation>
    </message>
    <message>
        <source>Affichage messagerie</source>
        <translation>Berichtweergave</translation>
    </message>
    <message>
        <source>FONCTIONS</source>
        <translation>FUNCTIES</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluut</translation>
    </message>
    <message>
        <source>Différential</source>
        <translation>Differentieel</translation>
    </message>
    <message>
        <source>Unités</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mijlen</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>SANCTIES</translation>
    </message>
    <message>
        <source>Dépassement</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>points perdus</source>
        <translation>strafpunten</translation>
    </message>
    <message>
        <source>SIMULATION</source>
        <translation>SIMULATIE</translation>
    </message>
    <message>
        <source>Vitesse de départ</source>
        <translation>Beginsnelheid</translation>
    </message>
    <message>
        <source>Vitesse d&apos;arrivée</source>
        <translation>Eindsnelheid</translation>
    </message>
    <message>
        <source>Pas d&apos;incrémentation de la vitesse</source>
        <translation>Stapgrootte van de snelheid</translation>
    </message>
    <message>
        <source>Nombre d&apos;affichage / pas</source>
        <translation>Weergaven per stap</translation>
    </message>
    <message>
        <source>CONSOLE</source>
        <translation>CONSOLE</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>PORT SETTINGS</source>
        <translation>POORTINSTELLINGEN</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Open port</source>
        <translation>Poort openen</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OPENEN</translation>
    </message>
    <message>
        <source>Close port</source>
        <translation>Poort sluiten</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SLUITEN</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Pariteit</translation>
    </message>
    <message>
        <source>Flowcontrol</source>
        <translation>Stroombesturing</translation>
    </message>
    <message>
        <source>Apply port settings</source>
        <translation>Poortinstellingen toepassen</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>TOEPASSEN</translation>
    </message>
    <message>
        <source>Cancel new settings </source>
        <translation>Nieuwe instellingen annuleren </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULEREN</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>TRANSFERT</source>
        <translation>OVERDRACHT</translation>
    </message>
    <message>
        <source>Ecrasement des anciennes commandes</source>
        <translation>Oude opdrachten overschrijven</translation>
    </message>
    <message>
        <source>Mise à l&apos;heure du radar</source>
        <translation>Tijd van het display instellen</translation>
    </message>
    <message>
        <source>Effacement automatique des statistiques</source>
        <translation>Statistieken automatisch wissen</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>RADARS ENREGISTRES</source>
        <translation>OPGESLAGEN DISPLAYS</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>In afwachting</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Omvang</translation>
    </message>
    <message>
        <source>Paramètrer</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Initialiseren</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>LOGBOEK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Télécharger les messages dans le radar</source>
        <translation>Berichten naar het display uploaden</translation>
    </message>
    <message>
        <source>LISTE DES MESSAGES</source>
        <translation>BERICHTENLIJST</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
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
        <translation>Helderheid:</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Zwak</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Initialise les messages avec les paramètres usine</source>
        <translation>Zet de berichten terug naar de fabrieksparameters</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>BERICHT</translation>
    </message>
    <message>
        <source>texte:</source>
        <translation>tekst:</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Symbole:</source>
        <translation>Symbool:</translation>
    </message>
    <message>
        <source>- aucun -</source>
        <translation>- geen -</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Bedankt</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Voorzichtig</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Langzamer</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gevaar</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Glimlach</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Grimas</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Verkeersdrempel</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>Waarschuwing school</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Kruispunt</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Bocht naar rechts</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Bocht naar links</translation>
    </message>
    <message>
        <source>Succession de virages D/G</source>
        <translation>Opeenvolgende bochten R/L</translation>
    </message>
    <message>
        <source>Succession de virage G/D</source>
        <translation>Opeenvolgende bochten L/R</translation>
    </message>
    <message>
        <source>Limitation 30</source>
        <translation>Snelheidslimiet 30</translation>
    </message>
    <message>
        <source>Limitation 50</source>
        <translation>Snelheidslimiet 50</translation>
    </message>
    <message>
        <source>Limitation 70</source>
        <translation>Snelheidslimiet 70</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Te snel</translation>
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
        <translation>Beweging naar links</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Beweging naar rechts</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Beweging naar boven</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Beweging naar onder</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Verspreiden naar links</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Verspreiden naar rechts</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Verspreiden naar boven</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Verspreiden naar onder</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>Van het midden naar de zijkanten</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>Van de zijkanten naar het midden</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>Van het midden naar boven/onder</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>Van boven/onder naar het midden</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Knipperen</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Volledige pagina</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Accu</translation>
    </message>
    <message>
        <source>Actualiser la tension de la batterie</source>
        <translation>Accuspanning vernieuwen</translation>
    </message>
    <message>
        <source>Horloge</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Synchronise l&apos;horloge du radar </source>
        <translation>Synchroniseert de klok van het display </translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Décalage horaire radar</source>
        <translation>Tijdverschil display</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Actualiser la valeur de température</source>
        <translation>Temperatuurwaarde vernieuwen</translation>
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
        <translation>Volledige GPRS-test starten</translation>
    </message>
    <message>
        <source>Serveur Vasktel</source>
        <translation>Vasktel-server</translation>
    </message>
    <message>
        <source>Tester la connexion Internet et la connexion avec le serveur Vasktel</source>
        <translation>De internetverbinding en de verbinding met de Vasktel-server testen</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Actualiser la valeur de luminosité (long)</source>
        <translation>Helderheidswaarde vernieuwen (duurt lang)</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Authenticatie</translation>
    </message>
    <message>
        <source>Code bluetooth</source>
        <translation>Bluetooth-code</translation>
    </message>
    <message>
        <source>Sélecteur</source>
        <translation>Keuzeschakelaar</translation>
    </message>
    <message>
        <source>Diagnostic détaillé de votre équipement</source>
        <translation>Uitgebreide diagnose van uw apparaat</translation>
    </message>
    <message>
        <source>Diagnostic matériel</source>
        <translation>Apparaatdiagnose</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Intégre les données de votre application mobile dans la base de données Statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Neemt de gegevens van uw mobiele app op in de statistiekdatabase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Historique des transmissions avec le matériel</source>
        <translation>Geschiedenis van de transmissies met het apparaat</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Envoyer le rapport d&apos;audit au Service Après-Vente.</source>
        <translation>Het auditrapport naar de klantenservice sturen.</translation>
    </message>
    <message>
        <source>Transmettre</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Cijferdisplay</translation>
    </message>
    <message>
        <source>Antenne radar</source>
        <translation>Radarantenne</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Interne klok</translation>
    </message>
    <message>
        <source>Mémoire</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Tekstdisplay</translation>
    </message>
    <message>
        <source>Connexion GPRS</source>
        <translation>GPRS-verbinding</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Gereserveerd</translation>
    </message>
    <message>
        <source>Test du matériel</source>
        <translation>Apparaattest</translation>
    </message>
    <message>
        <source>Identification modem</source>
        <translation>Modemidentificatie</translation>
    </message>
    <message>
        <source>Identification SIM</source>
        <translation>SIM-identificatie</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Carte SIM</source>
        <translation>Simkaart</translation>
    </message>
    <message>
        <source>Type de connexion</source>
        <translation>Verbindingstype</translation>
    </message>
    <message>
        <source>Qualité de réception</source>
        <translation>Ontvangstkwaliteit</translation>
    </message>
    <message>
        <source>Connexion internet</source>
        <translation>Internetverbinding</translation>
    </message>
    <message>
        <source>Serveur principal</source>
        <translation>Hoofdserver</translation>
    </message>
    <message>
        <source>Serveur secondaire</source>
        <translation>Secundaire server</translation>
    </message>
    <message>
        <source>Test avancée de la connexion GPRS</source>
        <translation>Geavanceerde test van de GPRS-verbinding</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Envoyer les paramètres</source>
        <translation>Parameters verzenden</translation>
    </message>
    <message>
        <source>Vos données dans le Cloud</source>
        <translation>Uw gegevens in de cloud</translation>
    </message>
    <message>
        <source>Connexion sur VyrWeb</source>
        <translation>Verbinding met VyrWeb</translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation>VyrWeb</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le volume de données à transmettre pouvant être important, vous pouvez l&apos;optimiser en sélectionnant les données correspondant à votre besoin.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Vous pourrez bien entendu compléter le téléchargement ultérieurement.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Omdat de hoeveelheid te verzenden gegevens groot kan zijn, kunt u die beperken door alleen de gegevens te selecteren die u nodig hebt.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;U kunt de download uiteraard later aanvullen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Une année</source>
        <translation>Eén jaar</translation>
    </message>
    <message>
        <source>6 mois</source>
        <translation>6 maanden</translation>
    </message>
    <message>
        <source>3 mois</source>
        <translation>3 maanden</translation>
    </message>
    <message>
        <source>Dernier mois</source>
        <translation>Afgelopen maand</translation>
    </message>
    <message>
        <source>Dernière semaine</source>
        <translation>Afgelopen week</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Non synchronisé</source>
        <translation>Niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Numéro série</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificatie</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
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
        <translation>Van</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Activiteit</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Calendriers disponibles</source>
        <translation>Beschikbare kalenders</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Jour courant</source>
        <translation>Huidige dag</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Dernier jour du calendrier</source>
        <translation>Laatste dag van de kalender</translation>
    </message>
    <message>
        <source>Fuseau horaire du radar</source>
        <translation>Tijdzone van het display</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Tijdvakken</translation>
    </message>
    <message>
        <source>Calendriers</source>
        <translation>Kalenders</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Mode debug activé au démarrage

Vous ne devriez pas diffuser cette version.

</source>
        <translation>Debugmodus bij het opstarten ingeschakeld

U mag deze versie niet verspreiden.

</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>Arrête l&apos;application</source>
        <translation>Sluit de toepassing af</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Charger les paramètres</source>
        <translation>Parameters laden</translation>
    </message>
    <message>
        <source>Enregi&amp;strer</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres</source>
        <translation>Parameters opslaan</translation>
    </message>
    <message>
        <source>&amp;Réinitialiser</source>
        <translation>&amp;Resetten</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Paramétres par défaut</source>
        <translation>Standaardparameters</translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Effacer les statistiques du radar</source>
        <translation>Statistieken van het display wissen</translation>
    </message>
    <message>
        <source>&amp;Paramètrage</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Langue du logiciel</source>
        <translation>Taal van de software</translation>
    </message>
    <message>
        <source>&amp;A propos de %1</source>
        <translation>&amp;Over %1</translation>
    </message>
    <message>
        <source>CTRL+A</source>
        <translation>CTRL+A</translation>
    </message>
    <message>
        <source>A propos de l&apos;application</source>
        <translation>Over de toepassing</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ouvrir un fichier de paramètres</source>
        <translation>Parameterbestand openen</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration</source>
        <translation>Configuratie opslaan</translation>
    </message>
    <message>
        <source>Tester le matériel</source>
        <translation>Apparaat testen</translation>
    </message>
    <message>
        <source>Charger une configuration</source>
        <translation>Configuratie laden</translation>
    </message>
    <message>
        <source>Recharger les paramètres</source>
        <translation>Parameters opnieuw laden</translation>
    </message>
    <message>
        <source>Configuration du matériel</source>
        <translation>Apparaatconfiguratie</translation>
    </message>
    <message>
        <source>à propos de %1</source>
        <translation>over %1</translation>
    </message>
    <message>
        <source>Langage</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Langue:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>CODE BLUETOOTH</source>
        <translation>BLUETOOTH-CODE</translation>
    </message>
    <message>
        <source>Votre radar pédagogique est équipé d&apos;un code Bluetooth unique&lt;br/&gt;Ce code est nécessaire pour le premier appairage avec votre ordinateur/smartphone</source>
        <translation>Uw snelheidsdisplay heeft een unieke Bluetooth-code&lt;br/&gt;Deze code is nodig voor de eerste koppeling met uw computer/smartphone</translation>
    </message>
    <message>
        <source>Nom du radar:</source>
        <translation>Naam van het display:</translation>
    </message>
    <message>
        <source>Identifiant :</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Code bluetooth:</source>
        <translation>Bluetooth-code:</translation>
    </message>
    <message>
        <source>Vous disposez de plusieurs radars ? Indiquez son emplacement&lt;br/&gt;sur ce document pour mieux vous y retrouver !</source>
        <translation>Hebt u meerdere displays? Noteer de locatie&lt;br/&gt;op dit document om het overzicht te houden!</translation>
    </message>
    <message>
        <source>Document à conserver précieusement</source>
        <translation>Bewaar dit document zorgvuldig</translation>
    </message>
    <message>
        <source>Code BlueTooth</source>
        <translation>Bluetooth-code</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF Documents (*.pdf)</translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation>De PostScript-indeling (.ps) is niet beschikbaar: kies een bestandsnaam die eindigt op .pdf.</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Uitvoeringsfout</translation>
    </message>
    <message>
        <source>L&apos;écriture du fichier %1 a échoué</source>
        <translation>Het schrijven van het bestand %1 is mislukt</translation>
    </message>
    <message>
        <source>L&apos;ouverture du fichier %1 a échoué</source>
        <translation>Het openen van het bestand %1 is mislukt</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>Poort geopend</translation>
    </message>
    <message>
        <source>Port not opened</source>
        <translation>Poort niet geopend</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Poort gesloten</translation>
    </message>
    <message>
        <source>Opération impossible, aucun matériel n&apos;est connecté</source>
        <translation>Bewerking niet mogelijk, er is geen apparaat aangesloten</translation>
    </message>
    <message>
        <source>Désirez-vous lancer une détection automatique du matériel ?
</source>
        <translation>Wilt u een automatische detectie van het apparaat starten?
</translation>
    </message>
    <message>
        <source>Le mot de passe de session n&apos;a pas pu être enregistré</source>
        <translation>Het sessiewachtwoord kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <translation>Initialisatie</translation>
    </message>
    <message>
        <source>Recherche:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Ouverture du port &apos;%1&apos;...</source>
        <translation>Poort &apos;%1&apos; wordt geopend...</translation>
    </message>
    <message>
        <source>Waiting for port open completion</source>
        <translation>Wachten tot de poort geopend is</translation>
    </message>
    <message>
        <source>Interrogation du port &apos;%1&apos;...</source>
        <translation>Poort &apos;%1&apos; wordt bevraagd...</translation>
    </message>
    <message>
        <source>Aucun matériel n&apos;a été détecté ?

Pouvez-vous :

1. Vérifier que les pilotes USB/Bluetooth sont installés,

2. Vérifier que l&apos;appareil est sous tension,

3. Relancer le test de détection.

</source>
        <translation>Er is geen apparaat gedetecteerd?

Wilt u:

1. controleren of de USB-/Bluetooth-stuurprogramma&apos;s geïnstalleerd zijn,

2. controleren of het apparaat ingeschakeld is,

3. de detectietest opnieuw starten.

</translation>
    </message>
    <message>
        <source>VyrCom %1 n&apos;est pas compatible avec le logiciel embarqué de votre radar (%2)&lt;br/&gt;&lt;br/&gt;Vous pouvez installer la dernière version de VyrCom  en vous connectant &lt;br/&gt;sur le site </source>
        <translation>VyrCom %1 is niet compatibel met de firmware van uw display (%2)&lt;br/&gt;&lt;br/&gt;U kunt de nieuwste versie van VyrCom  installeren via &lt;br/&gt;de website </translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;Cette mise  à jour vous permettra de bénéficier des toutes dernières évolutions &lt;br/&gt;et de garantir un paramétrage optimal de votre équipement.</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Met deze update beschikt u over de nieuwste verbeteringen &lt;br/&gt;en bent u verzekerd van optimale instellingen voor uw apparaat.</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <translation>Interne fout - neem contact op met uw dealer</translation>
    </message>
    <message>
        <source>Vyrcom Server</source>
        <translation>Vyrcom Server</translation>
    </message>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>De server kan niet worden gestart: %1.</translation>
    </message>
    <message>
        <source>Réinitialisation du matériel</source>
        <translation>Reset van het apparaat</translation>
    </message>
    <message>
        <source>Reset en cours (%1 sec.) ...</source>
        <translation>Reset bezig (%1 s) ...</translation>
    </message>
    <message>
        <source>Vérification des paramètres</source>
        <translation>Controle van de parameters</translation>
    </message>
    <message>
        <source>Le gain du radar a été modifié.&lt;br/&gt;Ancienne valeur : &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Nouvelle valeur : &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>De radarversterking is gewijzigd.&lt;br/&gt;Oude waarde: &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Nieuwe waarde: &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Wilt u dit controleren?</translation>
    </message>
    <message>
        <source>Les délais de gestion d&apos;affichage ont été modifiés.&lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>De vertragingen van het weergavebeheer zijn gewijzigd.&lt;br/&gt;Wilt u dit controleren?</translation>
    </message>
    <message>
        <source>&amp;Calc Timeout</source>
        <translation>Time-out &amp;berekenen</translation>
    </message>
    <message>
        <source>Ca&amp;lc CRC</source>
        <translation>CRC be&amp;rekenen</translation>
    </message>
    <message>
        <source>Fichier d&apos;échange</source>
        <translation>Uitwisselingsbestand</translation>
    </message>
    <message>
        <source>Enregistrer les échanges...</source>
        <translation>Uitwisseling opslaan...</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas été modifié : le changer pourrait effacer des statistiques qui ne sont pas enregistrées.</source>
        <translation>De opnamemodus van het display is niet gewijzigd: een wijziging zou statistieken kunnen wissen die nog niet zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Paramètrage effectué
</source>
        <translation>Instelling voltooid
</translation>
    </message>
    <message>
        <source>Modem inaccessible</source>
        <translation>Modem niet bereikbaar</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de la carte SIM ...</source>
        <translation>Controle van de status van de simkaart ...</translation>
    </message>
    <message>
        <source>Vérification du type de connexion et mesure de la qualité ...</source>
        <translation>Controle van het verbindingstype en meting van de kwaliteit ...</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de connexion GPRS ...</source>
        <translation>Controle van de status van de GPRS-verbinding ...</translation>
    </message>
    <message>
        <source>Echec de la connexion</source>
        <translation>Verbinding mislukt</translation>
    </message>
    <message>
        <source>Vérification de la connexion au serveur Internet...</source>
        <translation>Controle van de verbinding met de internetserver...</translation>
    </message>
    <message>
        <source>Diagnostic avancé de la connexion GPRS</source>
        <translation>Geavanceerde diagnose van de GPRS-verbinding</translation>
    </message>
    <message>
        <source>Démarrage du test ...</source>
        <translation>Test wordt gestart ...</translation>
    </message>
    <message>
        <source>Vérification présence modem ...</source>
        <translation>Controle of er een modem aanwezig is ...</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Snelheidsoffset</translation>
    </message>
    <message>
        <source>Valeur:</source>
        <translation>Waarde:</translation>
    </message>
    <message>
        <source>Ce radar est paramétré en mode espion.</source>
        <translation>De parameters van dit display staan op spionagemodus.</translation>
    </message>
    <message>
        <source>Les statistiques de vitesse sont enregistrées mais ne sont pas affichées pour le public.</source>
        <translation>De snelheidsstatistieken worden geregistreerd maar niet aan het publiek getoond.</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge ...</source>
        <translation>Waarschuwingsdrempel vóór rode weergave ...</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement ...</source>
        <translation>Snelheid waarbij het knipperen start ...</translation>
    </message>
    <message>
        <source>Cliquer sur OK
pour terminer le test</source>
        <translation>Klik op OK
om de test te beëindigen</translation>
    </message>
    <message>
        <source>Les paramètres de luminosité ont été transmis
et seront pris en compte dans quelques secondes

Une séquence de test va être déclenchée.</source>
        <translation>De helderheidsparameters zijn verzonden
en worden over enkele seconden toegepast

Er wordt een testreeks gestart.</translation>
    </message>
    <message>
        <source>Délai auto-extinction (x 5 sec.):</source>
        <translation>Uitschakelvertraging (x 5 s):</translation>
    </message>
    <message>
        <source>Seuil d&apos;auto-extinction %1 sec. transmis au matériel.

</source>
        <translation>Uitschakeldrempel van %1 s naar het apparaat verzonden.

</translation>
    </message>
    <message>
        <source>L&apos;utilisation de l&apos;affichage ambre uniquement va écraser vos paramètres de vitesse,

souhaitez-vous poursuivre ?

</source>
        <translation>Het gebruik van alleen amberkleurige weergave overschrijft uw snelheidsparameters,

wilt u doorgaan?

</translation>
    </message>
    <message>
        <source>Fuseau horaire</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Voulez-vous mettre à jour votre produit avec le fuseau horaire

&apos;%1&apos;</source>
        <translation>Wilt u de tijdzone van uw product bijwerken naar

&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas été transmis au matériel.</source>
        <translation>De tijdzone is niet naar het apparaat verzonden.</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas pu être enregistré pour ce produit.</source>
        <translation>De tijdzone kon voor dit product niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>bin File (*.bin);;All Files (*)</source>
        <translation>bin File (*.bin);;All Files (*)</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres...</source>
        <translation>Parameters opslaan...</translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement des données</source>
        <translation>Fout bij het opslaan van de gegevens</translation>
    </message>
    <message>
        <source>Erreur de chargement des données</source>
        <translation>Fout bij het laden van de gegevens</translation>
    </message>
    <message>
        <source>Les caractéristiques actuelles de l&apos;antenne radar sont&lt;br/&gt;incompatibles avec celles que vous venez de charger.&lt;br/&gt;&lt;br/&gt;Les paramètres spécifiques de l&apos;antenne radar sont conservés.&lt;br/&gt;</source>
        <translation>De huidige eigenschappen van de radarantenne zijn&lt;br/&gt;niet compatibel met de zojuist geladen eigenschappen.&lt;br/&gt;&lt;br/&gt;De specifieke parameters van de radarantenne blijven behouden.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Création radar</source>
        <translation>Display aanmaken</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Aucun</source>
        <comment>Main</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Acquisition des paramètres matériels effectuée</source>
        <translation>Uitlezen van de apparaatparameters voltooid</translation>
    </message>
    <message>
        <source>&lt;b&gt;Optimisation&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Votre équipement contient des statistiques échues&lt;br/&gt;qui ne sont plus exploitables.&lt;br/&gt;&lt;br/&gt;Voulez-vous les effacer pour optimiser le temps de&lt;br/&gt;téléchargement des statistiques futures ?&lt;br/&gt;</source>
        <translation>&lt;b&gt;Optimalisatie&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Uw apparaat bevat verlopen statistieken&lt;br/&gt;die niet meer bruikbaar zijn.&lt;br/&gt;&lt;br/&gt;Wilt u ze wissen om de downloadtijd&lt;br/&gt;van toekomstige statistieken te verkorten?&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Défaut sur l&apos;antenne radar
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Storing aan de radarantenne
het apparaat is mogelijk niet correct geconfigureerd.</translation>
    </message>
    <message>
        <source>Des erreurs de transmission se sont produites,
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Er zijn transmissiefouten opgetreden,
het apparaat is mogelijk niet correct geconfigureerd.</translation>
    </message>
    <message>
        <source>Vous allez réinitialiser les paramètres.

Désirez-vous continuer ?
</source>
        <translation>U staat op het punt de parameters te resetten.

Wilt u doorgaan?
</translation>
    </message>
    <message>
        <source>Mph</source>
        <translation>Mph</translation>
    </message>
    <message>
        <source>Le matériel a été correctement configuré</source>
        <translation>Het apparaat is correct geconfigureerd</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information indisponible pour ce matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Informatie niet beschikbaar voor dit apparaat&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Votre matériel fonctionne correctement</source>
        <translation>Uw apparaat werkt correct</translation>
    </message>
    <message>
        <source>Votre matériel présente des erreurs</source>
        <translation>Uw apparaat vertoont fouten</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 Volts&lt;BR/&gt;Maximum: %2 Volts&lt;/html&gt;</source>
        <translation>&lt;html&gt;Minimum: %1 volt&lt;BR/&gt;Maximum: %2 volt&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 °C&lt;BR/&gt;Maximum: %2 °C&lt;/html&gt;</source>
        <translation>&lt;html&gt;Minimum: %1 °C&lt;BR/&gt;Maximum: %2 °C&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aucun modem GPRS détecté</source>
        <translation>Geen GPRS-modem gedetecteerd</translation>
    </message>
    <message>
        <source>Qualité de transmission GPRS optimale</source>
        <translation>Optimale GPRS-transmissiekwaliteit</translation>
    </message>
    <message>
        <source>Qualité de transmission bonne : %1</source>
        <translation>Transmissiekwaliteit goed: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission basse: %1</source>
        <translation>Transmissiekwaliteit laag: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission moyenne: %1</source>
        <translation>Transmissiekwaliteit gemiddeld: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Transmissiekwaliteit (%1) slecht, neem contact op met de klantenservice van Vasktel voor een uitgebreide audit</translation>
    </message>
    <message>
        <source>Contacter le S.A.V. Vasktel pour un diagnostic avancé des communications GPRS</source>
        <translation>Neem contact op met de klantenservice van Vasktel voor een uitgebreide diagnose van de GPRS-communicatie</translation>
    </message>
    <message>
        <source>Qualité de luminosité optimale</source>
        <translation>Optimale helderheidskwaliteit</translation>
    </message>
    <message>
        <source>Qualité de luminosité (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Helderheidskwaliteit (%1) slecht, neem contact op met de klantenservice van Vasktel voor een uitgebreide audit</translation>
    </message>
    <message>
        <source>vide</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Connexion avec le serveur Vasktel correcte</source>
        <translation>Verbinding met de Vasktel-server in orde</translation>
    </message>
    <message>
        <source>Pas de connexion avec le serveur Vasktel</source>
        <translation>Geen verbinding met de Vasktel-server</translation>
    </message>
    <message>
        <source>Diminuer</source>
        <translation>Verkleinen</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <translation>Vergroten</translation>
    </message>
    <message>
        <source>Aligner à gauche</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Centrer horizontalement</source>
        <translation>Horizontaal centreren</translation>
    </message>
    <message>
        <source>Aligner à droite</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Caler en haut</source>
        <translation>Boven uitlijnen</translation>
    </message>
    <message>
        <source>Centrer verticalement</source>
        <translation>Verticaal centreren</translation>
    </message>
    <message>
        <source>Caler en bas</source>
        <translation>Onder uitlijnen</translation>
    </message>
    <message>
        <source>Changer la police</source>
        <translation>Lettertype wijzigen</translation>
    </message>
    <message>
        <source>Importer une image</source>
        <translation>Afbeelding importeren</translation>
    </message>
    <message>
        <source>Envoyer les messages</source>
        <translation>Berichten verzenden</translation>
    </message>
    <message>
        <source>Charger une configuration de messages</source>
        <translation>Berichtconfiguratie laden</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration de messages</source>
        <translation>Berichtconfiguratie opslaan</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>DEMARRAGE</source>
        <translation>OPSTARTEN</translation>
    </message>
    <message>
        <source>Opération impossible, Type d&apos;afficheur inconnu</source>
        <translation>Bewerking niet mogelijk, onbekend displaytype</translation>
    </message>
    <message>
        <source>Chargement incomplet : le matériel n&apos;a pas accepté %1.</source>
        <translation>Onvolledig geladen: het apparaat heeft %1 niet geaccepteerd.</translation>
    </message>
    <message>
        <source>le message %1</source>
        <translation>het bericht %1</translation>
    </message>
    <message>
        <source>Chargement terminé

</source>
        <translation>Laden voltooid

</translation>
    </message>
    <message>
        <source>l&apos;heure</source>
        <translation>de tijd</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>de helderheid</translation>
    </message>
    <message>
        <source>Chargement des messages terminé
</source>
        <translation>Laden van de berichten voltooid
</translation>
    </message>
    <message>
        <source>Vous allez effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>U staat op het punt de bestaande berichten te wissen.
Wilt u doorgaan?

</translation>
    </message>
    <message>
        <source>Le changement de resolution va effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>Door de resolutie te wijzigen worden de bestaande berichten gewist.
Wilt u doorgaan?

</translation>
    </message>
    <message>
        <source>Charger les messages</source>
        <translation>Berichten laden</translation>
    </message>
    <message>
        <source>Enregistrer les messages...</source>
        <translation>Berichten opslaan...</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits : les messages par défaut sont rétablis.</source>
        <translation>De berichten konden niet worden vertaald: de standaardberichten zijn hersteld.</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits dans la nouvelle langue.</source>
        <translation>De berichten konden niet naar de nieuwe taal worden vertaald.</translation>
    </message>
    <message>
        <source>Vérification ...</source>
        <comment>mainwindow</comment>
        <translation>Controle ...</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas encore de &lt;i&gt;compte VyrWeb&lt;/i&gt; pour ce radar. merci de contacter votre revendeur local.&lt;BR/&gt;</source>
        <comment>statistics upload</comment>
        <translation>U hebt nog geen &lt;i&gt;VyrWeb-account&lt;/i&gt; voor dit display. Neem contact op met uw plaatselijke dealer.&lt;BR/&gt;</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas télécharger de statistiques sur la plateforme VyrCloud pour ce radar, contactez votre revendeur s&apos;il s&apos;agit d&apos;une anomalie</source>
        <translation>U kunt voor dit display geen statistieken uploaden naar het VyrCloud-platform; neem contact op met uw dealer als dit een fout is</translation>
    </message>
    <message>
        <source>Ce radar est verrouillé : ses statistiques ne peuvent pas être envoyées.</source>
        <translation>Dit display is vergrendeld: de statistieken ervan kunnen niet worden verzonden.</translation>
    </message>
    <message>
        <source>Une tâche est en cours pour ce radar : ses statistiques seront envoyées quand elle sera terminée.</source>
        <translation>Er loopt een taak voor dit display: de statistieken worden verzonden zodra die klaar is.</translation>
    </message>
    <message>
        <source>L&apos;envoi des statistiques n&apos;est pas autorisé pour ce radar.</source>
        <translation>Het verzenden van statistieken is voor dit display niet toegestaan.</translation>
    </message>
    <message>
        <source>Contacte le serveur</source>
        <translation>Contact met de server wordt gemaakt</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <comment>statistics</comment>
        <translation>Initialisatie</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Uploaden van de statistieken</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <translation>Uploaden van de statistieken</translation>
    </message>
    <message>
        <source>Téléchargement effectué</source>
        <comment>statistics</comment>
        <translation>Upload voltooid</translation>
    </message>
    <message>
        <source>Statistiques téléchargées</source>
        <translation>Statistieken geüpload</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Fout bij het uploaden van de statistieken</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics upload</comment>
        <translation>Fout bij het uploaden van de statistieken</translation>
    </message>
    <message>
        <source>Pas d&apos;information</source>
        <comment>task</comment>
        <translation>Geen informatie</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>mainwindow</comment>
        <translation>Verwerking voltooid</translation>
    </message>
    <message>
        <source>Les statistiques du radar &apos; %1&apos; ont été mises à jour sur VyrWeb</source>
        <comment>maindow</comment>
        <translation>De statistieken van het display &apos; %1&apos; zijn bijgewerkt op VyrWeb</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>mainwindow</comment>
        <translation>Geen verwerking bezig</translation>
    </message>
    <message>
        <source>Connexion sur le serveur</source>
        <comment>mainwindow</comment>
        <translation>Verbinding met de server</translation>
    </message>
    <message>
        <source>Contrôle connexion serveur Vasktel</source>
        <comment>mainwindow</comment>
        <translation>Controle van de verbinding met de Vasktel-server</translation>
    </message>
    <message>
        <source>Préparation du rapport d&apos;audit</source>
        <comment>mainwindow</comment>
        <translation>Auditrapport wordt voorbereid</translation>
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
        <translation>Het auditrapport kon niet worden voorbereid in %1; er is niets verzonden.
</translation>
    </message>
    <message>
        <source>Téléchargement du rapport %1 sur le serveur ...</source>
        <comment>mainwindow</comment>
        <translation>Rapport %1 wordt naar de server geüpload ...</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport
Veuillez vérifier votre connexion Internet puis refaire une tentative

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Fout bij het verzenden van het rapport
Controleer uw internetverbinding en probeer het opnieuw

Als het probleem aanhoudt, kunt u contact opnemen met de klantenservice van Vasktel
</translation>
    </message>
    <message>
        <source>Le rapport a été téléchargé sur le serveur et va être examiné par le S.A.V. Vasktel qui vous recontactera.
</source>
        <comment>mainwindow</comment>
        <translation>Het rapport is naar de server geüpload en wordt onderzocht door de klantenservice van Vasktel, die contact met u zal opnemen.
</translation>
    </message>
    <message>
        <source>Une nouvelle version de l&apos;application est disponible : %1
Souhaitez-vous mettre à jour votre logiciel ?

</source>
        <comment>mainwindow</comment>
        <translation>Er is een nieuwe versie van de toepassing beschikbaar: %1
Wilt u uw software bijwerken?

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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Téléchargement en cours : ...</source>
        <comment>mainwindow</comment>
        <translation>Bezig met downloaden: ...</translation>
    </message>
    <message>
        <source>Téléchargement en cours : %1%</source>
        <comment>mainwindow</comment>
        <translation>Bezig met downloaden: %1%</translation>
    </message>
    <message>
        <source>Une erreur est survenue pendant le téléchargement, veuillez réessayer ultérieurement ou contacter votre support technique.</source>
        <comment>mainwindow</comment>
        <translation>Er is een fout opgetreden tijdens het downloaden. Probeer het later opnieuw of neem contact op met uw technische ondersteuning.</translation>
    </message>
    <message>
        <source>jour</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>Le titre et la description de la campagne n&apos;ont pas pu être enregistrés.</source>
        <translation>De titel en de beschrijving van de campagne konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Opération indisponible suite à un défaut de l&apos;antenne radar</source>
        <comment>download</comment>
        <translation>Bewerking niet beschikbaar door een storing van de radarantenne</translation>
    </message>
    <message>
        <source>Transfert incomplet : certains jours n&apos;ont pas pu être enregistrés.

%1</source>
        <translation>Onvolledige overdracht: sommige dagen konden niet worden opgeslagen.

%1</translation>
    </message>
    <message>
        <source>Forcer le téléchargement des statistiques ?</source>
        <translation>Downloaden van de statistieken forceren?</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu.</source>
        <translation>Het statistiekoverzicht van het display kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Le radar ne contient pas de statistiques</source>
        <translation>Het display bevat geen statistieken</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques : aucun téléchargement.

Les statistiques du radar sont conservées.</source>
        <translation>Met de naam van dit display kunnen de statistieken niet worden opgeslagen: geen download.

De statistieken in het display blijven behouden.</translation>
    </message>
    <message>
        <source>Transfert terminé

Voulez-vous effacer les statistiques ?
</source>
        <translation>Overdracht voltooid

Wilt u de statistieken wissen?
</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

Les statistiques du radar sont conservées.</source>
        <translation type="vanished">De statistiekdatabase %1 kan niet worden geopend.

De statistieken in het display blijven behouden.</translation>
    </message>
    <message>
        <source>Téléchargement</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Mise en cache: %1</source>
        <translation>Cachen: %1</translation>
    </message>
    <message>
        <source>Téléchargement: %1</source>
        <translation>Download: %1</translation>
    </message>
    <message>
        <source>Téléchargement interrompu : les statistiques du radar sont conservées.</source>
        <translation>Download onderbroken: de statistieken in het display blijven behouden.</translation>
    </message>
    <message>
        <source>Les statistiques du radar sont conservées.</source>
        <translation>De statistieken in het display blijven behouden.</translation>
    </message>
    <message>
        <source>Voulez-vous effacer les statistiques ?
</source>
        <translation>Wilt u de statistieken wissen?
</translation>
    </message>
    <message>
        <source>Initialisation des statistiques en cours
Cette opération peut prendre quelques minutes...</source>
        <translation>Statistieken worden geïnitialiseerd
Deze bewerking kan enkele minuten duren...</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué</source>
        <translation>Statistieken gewist</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques a échoué.
</source>
        <translation>Het wissen van de statistieken is mislukt.
</translation>
    </message>
    <message>
        <source>Charger les fichiers</source>
        <translation>Bestanden laden</translation>
    </message>
    <message>
        <source>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</source>
        <translation>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</translation>
    </message>
    <message>
        <source>L&apos;archive %1 n&apos;a pas pu être décompressée : aucune statistique n&apos;a été importée.</source>
        <translation>Het archief %1 kon niet worden uitgepakt: er zijn geen statistieken geïmporteerd.</translation>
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
        <translation>Opslaan: %1</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;enregistrement des statistiques</source>
        <translation>Fout bij het opslaan van de statistieken</translation>
    </message>
    <message>
        <source>Les fichiers mêlent plusieurs formats de statistiques : aucun n&apos;a été importé.</source>
        <translation>De bestanden bevatten verschillende statistiekformaten door elkaar: er is geen enkel bestand geïmporteerd.</translation>
    </message>
    <message>
        <source>Importation annulée : %1 fichier(s) sur %2 enregistré(s).</source>
        <translation>Import geannuleerd: %1 van %2 bestand(en) opgeslagen.</translation>
    </message>
    <message>
        <source>%1 fichier(s) sur %2 n&apos;ont pas pu être enregistrés.</source>
        <translation>%1 van %2 bestand(en) konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Importation terminée,

les statistiques sont disponibles dans le répertoire:

%1</source>
        <translation>Import voltooid,

de statistieken staan in de map:

%1</translation>
    </message>
    <message>
        <source>Votre radar ne contient pas de statistiques</source>
        <translation>Uw display bevat geen statistieken</translation>
    </message>
    <message>
        <source>Le matériel a refusé le nouveau mode d&apos;enregistrement des statistiques : il garde son mode actuel.</source>
        <translation>Het apparaat heeft de nieuwe opnamemodus van de statistieken geweigerd: het behoudt zijn huidige modus.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas répondu : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation type="vanished">Het apparaat heeft niet geantwoord: de opnamemodus van de statistieken is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Erreur de chargement des données

Le fichier n&apos;a pas été chargé : %1.</source>
        <translation>Fout bij het laden van de gegevens

Het bestand is niet geladen: %1.</translation>
    </message>
    <message>
        <source>Les paramètres ont été transmis, mais leur relecture a échoué :
les valeurs du matériel n&apos;ont pas pu être vérifiées.</source>
        <translation>De parameters zijn verzonden, maar het teruglezen is mislukt:
de waarden van het apparaat konden niet worden gecontroleerd.</translation>
    </message>
    <message>
        <source>Ces paramètres n&apos;ont pas été envoyés : le matériel ne les a pas donnés à la lecture et ils n&apos;ont été ni chargés, ni réinitialisés, ni modifiés depuis.

%1</source>
        <translation>Deze parameters zijn niet verzonden: het apparaat heeft ze bij het uitlezen niet gegeven en ze zijn sindsdien niet geladen, teruggezet of gewijzigd.

%1</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Statistieken gewist

De statistiekdatabase kon dit niet vastleggen: de voertuigen van de huidige dag die vóór het wissen zijn geteld, kunnen na de volgende download ontbreken.</translation>
    </message>
    <message>
        <source>%1 fichier(s) n&apos;ont ajouté aucun véhicule, la base les contenait déjà : %2</source>
        <translation>%1 bestand(en) hebben geen voertuig toegevoegd, de database bevatte ze al: %2</translation>
    </message>
    <message>
        <source>Liaison perdue</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Un réglage de la liaison série enregistré dans %1 n&apos;est pas valable : la valeur par défaut est utilisée.
</source>
        <translation>Een in %1 opgeslagen instelling van de seriële verbinding is ongeldig: de standaardwaarde wordt gebruikt.
</translation>
    </message>
    <message>
        <source>La liaison avec le radar a été perdue.

Vérifiez le câble ou la liaison Bluetooth et l&apos;alimentation du radar, puis relancez la détection.</source>
        <translation>De verbinding met het display is verbroken.

Controleer de kabel of de Bluetooth-verbinding en de voeding van het display en start de detectie opnieuw.</translation>
    </message>
    <message>
        <source>

1 paramètre du matériel n&apos;a pas pu être lu.</source>
        <translation>

1 parameter van het apparaat kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>

%1 paramètres du matériel n&apos;ont pas pu être lus.</source>
        <translation>

%1 parameters van het apparaat konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">Het &lt;i&gt;VyrWeb-account&lt;/i&gt; van dit display kon niet worden gecontroleerd: het platform heeft niet geantwoord.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">Het verbindingstype van dit display kon niet worden gecontroleerd: het platform heeft niet geantwoord.</translation>
    </message>
    <message>
        <source>Liste des statistiques non lue</source>
        <comment>mainwindow</comment>
        <translation>Statistiekenlijst niet gelezen</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : la plateforme n&apos;a pas répondu.</source>
        <translation type="vanished">Of dit display statistieken mag verzenden, is niet bekend: het platform heeft niet geantwoord.</translation>
    </message>
    <message>
        <source>La liste des statistiques que la plateforme détient pour ce radar n&apos;a pas pu être lue : rien n&apos;est envoyé, pour ne pas envoyer une seconde fois les mêmes jours.</source>
        <translation>De lijst met statistieken die het platform voor dit display bewaart, kon niet worden gelezen: er wordt niets verzonden, om dezelfde dagen niet twee keer te verzenden.</translation>
    </message>
    <message>
        <source>La recherche des mises à jour n&apos;a pas abouti : %1</source>
        <comment>mainwindow</comment>
        <translation>Het zoeken naar updates is mislukt: %1</translation>
    </message>
    <message>
        <source>le fichier %1 n&apos;a pas pu être remplacé (%2)</source>
        <translation>het bestand %1 kon niet worden vervangen (%2)</translation>
    </message>
    <message>
        <source>La langue n&apos;a pas pu être changée : %1.</source>
        <translation>De taal kon niet worden gewijzigd: %1.</translation>
    </message>
    <message>
        <source>Détectez d&apos;abord un matériel, ou ouvrez un fichier de paramètres, pour accéder à cette page</source>
        <translation>Detecteer eerst een apparaat, of open een parameterbestand, om deze pagina te openen</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être lu : %2</source>
        <translation>Het bestand %1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Les échanges n&apos;ont pas pu être enregistrés dans %1 : %2</source>
        <translation>De uitwisselingen konden niet in %1 worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>Les réglages de ligne ne sont pas appliqués : le port garde ceux que la détection a choisis (CANCEL les réaffiche)</source>
        <translation>De lijninstellingen worden niet toegepast: de poort houdt die welke de detectie koos (CANCEL toont ze opnieuw)</translation>
    </message>
    <message>
        <source>Aucun port n&apos;est choisi : choisissez celui du matériel dans la liste « Port ».</source>
        <translation>Geen poort gekozen: kies de poort van het apparaat in de lijst « Port ».</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information inconnue : elle n&apos;a pas encore été lue dans le matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Onbekende informatie: nog niet uit het apparaat gelezen&lt;/html&gt;</translation>
    </message>
    <message>
        <source>La base de statistiques de ce matériel n&apos;a pas pu être ouverte : %1</source>
        <translation>De statistiekdatabase van dit apparaat kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

%2Les statistiques du radar sont conservées.</source>
        <translation>De statistiekdatabase %1 kan niet worden geopend.

%2De statistieken van de radar blijven bewaard.</translation>
    </message>
    <message>
        <source>L&apos;archive %1 contient plus qu&apos;un dossier de statistiques ne peut contenir : elle n&apos;a pas été décompressée et aucune statistique n&apos;a été importée.</source>
        <translation>Het archief %1 bevat meer dan een statistiekmap kan bevatten: het is niet uitgepakt en er zijn geen statistieken geïmporteerd.</translation>
    </message>
    <message>
        <source>le fichier de langue %1 est introuvable</source>
        <translation>het taalbestand %1 is niet gevonden</translation>
    </message>
    <message>
        <source>lu en partie, des enregistrements ont été refusés</source>
        <translation>gedeeltelijk gelezen, sommige records zijn geweigerd</translation>
    </message>
    <message>
        <source>plus de véhicules qu&apos;un jour ne peut en compter, rien n&apos;en est enregistré</source>
        <translation>meer voertuigen dan een dag kan bevatten, geen ervan opgeslagen</translation>
    </message>
    <message>
        <source>lu mais non enregistré</source>
        <translation>gelezen maar niet opgeslagen</translation>
    </message>
    <message>
        <source>non lu</source>
        <translation>niet gelezen</translation>
    </message>
    <message>
        <source>Jours non lus en entier :
%1</source>
        <translation>Niet volledig gelezen dagen:
%1</translation>
    </message>
    <message>
        <source>L&apos;effacement n&apos;a pas été fait : les statistiques du radar sont conservées.</source>
        <translation>Het wissen is niet uitgevoerd: de radar behoudt zijn statistieken.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.

%1</source>
        <translation type="vanished">De statistieken van de radar konden vóór het wissen niet opnieuw worden gelezen.

%1</translation>
    </message>
    <message>
        <source>Ces paramètres ont été lus, mais n&apos;ont pas été envoyés : ils portent aussi la valeur de « %1 », que le matériel n&apos;a pas donnée à la lecture.

%2</source>
        <translation>Deze parameters zijn uitgelezen, maar niet verzonden: ze bevatten ook de waarde van ‘%1’, die het apparaat bij het uitlezen niet heeft gegeven.

%2</translation>
    </message>
    <message>
        <source>Type de connexion non vérifié : %1</source>
        <comment>mainwindow</comment>
        <translation>Verbindingstype niet gecontroleerd: %1</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>Het &lt;i&gt;VyrWeb-account&lt;/i&gt; van dit display kon niet worden gecontroleerd: %1.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>Het verbindingstype van dit display kon niet worden gecontroleerd: %1.</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : %1.</source>
        <translation>Of dit display statistieken mag verzenden, is niet bekend: %1.</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport : %1.

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Fout bij het verzenden van het rapport: %1.

Als het probleem aanhoudt, kunt u contact opnemen met de klantenservice van Vasktel
</translation>
    </message>
    <message>
        <source>Un matériel a répondu sur le port %1, mais trop lentement : ses réponses arrivent après le temps d&apos;attente.

Pouvez-vous :

1. Vérifier la liaison avec l&apos;appareil (câble USB, distance Bluetooth),

2. Relancer le test de détection.

</source>
        <translation>Een apparaat heeft op poort %1 geantwoord, maar te traag: zijn antwoorden komen na de wachttijd aan.

Wilt u:

1. de verbinding met het apparaat controleren (USB-kabel, Bluetooth-afstand),

2. de detectietest opnieuw starten.

</translation>
    </message>
    <message>
        <source>Vitesse : %1 bauds</source>
        <translation>Snelheid: %1 baud</translation>
    </message>
    <message>
        <source>Jours enregistrés : %1 sur %2.</source>
        <translation>Opgeslagen dagen: %1 van %2.</translation>
    </message>
    <message>
        <source>Les autres restent dans le radar pour le prochain téléchargement.</source>
        <translation>De overige blijven in het display voor de volgende download.</translation>
    </message>
    <message>
        <source>Décompression : %1 fichier(s) sur %2</source>
        <translation>Uitpakken: %1 van %2 bestand(en)</translation>
    </message>
    <message>
        <source>L&apos;état de votre matériel n&apos;a pas encore été lu</source>
        <translation>De toestand van uw apparaat is nog niet gelezen</translation>
    </message>
    <message>
        <source>Statistiques non reçues par la plateforme</source>
        <comment>statistics upload</comment>
        <translation>Statistieken niet ontvangen door het platform</translation>
    </message>
    <message>
        <source>La plateforme ne montre aucun traitement de cet envoi : les statistiques envoyées n&apos;ont pas été gardées</source>
        <comment>statistics upload</comment>
        <translation>Het platform toont geen verwerking van deze verzending: de verzonden statistieken zijn niet bewaard</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : ses statistiques sont conservées.</source>
        <translation>De klok van de radar kon niet worden gelezen: de statistieken blijven bewaard.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être lue.</source>
        <translation>De dagenlijst van de radar kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques.</source>
        <translation>Met de naam van deze radar kunnen de statistieken niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.</source>
        <translation>De statistiekdatabase %1 kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.</source>
        <translation>De statistieken van de radar konden vóór het wissen niet opnieuw worden gelezen.</translation>
    </message>
    <message>
        <source>Ces jours ne peuvent pas être enregistrés en entier ; l&apos;effacement les perdra :
%1

Voulez-vous quand même effacer les statistiques ?</source>
        <translation>Deze dagen kunnen niet volledig worden opgeslagen; bij het wissen gaan ze verloren:
%1

Wilt u de statistieken toch wissen?</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter l&apos;effacement du radar : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">De statistiekdatabase kon het wissen van de radar niet vastleggen: de voertuigen van de huidige dag die vóór het wissen zijn geteld, kunnen na de volgende download ontbreken.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas pu être lu : ses statistiques sont conservées.</source>
        <translation>De opnamemodus van de radar kon niet worden gelezen: de statistieken blijven bewaard.</translation>
    </message>
    <message>
        <source>Envoi des statistiques non confirmé</source>
        <comment>statistics upload</comment>
        <translation>Verzending van de statistieken niet bevestigd</translation>
    </message>
    <message>
        <source>La réponse de la plateforme a été perdue et ses traitements ne permettent pas de savoir si elle a reçu les statistiques : l&apos;archive envoyée est gardée</source>
        <comment>statistics upload</comment>
        <translation>Het antwoord van het platform is verloren gegaan en uit de verwerkingen valt niet op te maken of het de statistieken heeft ontvangen: het verzonden archief wordt bewaard</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le mode d&apos;enregistrement du radar : ses statistiques sont conservées.</source>
        <translation>De statistiekdatabase kon de opnamemodus van de radar niet vastleggen: de statistieken blijven bewaard.</translation>
    </message>
    <message>
        <source>Lecture des statistiques du radar interrompue.</source>
        <translation>Lezen van de statistieken van de radar onderbroken.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être relu avant l&apos;effacement.</source>
        <translation>Het overzicht van de statistieken van de radar kon vóór het wissen niet opnieuw worden gelezen.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être relue avant l&apos;effacement.</source>
        <translation>De lijst met dagen van de radar kon vóór het wissen niet opnieuw worden gelezen.</translation>
    </message>
    <message>
        <source>Un effacement précédent du radar n&apos;est pas encore confirmé.</source>
        <translation>Een eerdere wisopdracht van de radar is nog niet bevestigd.</translation>
    </message>
    <message>
        <source>Le résumé du radar donne son dernier jour avant son premier (le %1) : son horloge a été changée, et les jours qu&apos;il garde ne peuvent pas tous être lus.</source>
        <translation>Het overzicht van de radar geeft zijn laatste dag vóór zijn eerste (%1): de klok is gewijzigd en niet alle bewaarde dagen kunnen worden gelezen.</translation>
    </message>
    <message>
        <source>Les jours du radar ne concordent pas : sa liste en donne %1 et en annonce %2, son résumé en compte %3, %4 ont été lus.</source>
        <translation>De dagen van de radar komen niet overeen: de lijst geeft er %1 en kondigt er %2 aan, het overzicht telt er %3, %4 zijn gelezen.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le changement du mode d&apos;enregistrement du radar : il sera noté au prochain téléchargement.</source>
        <translation>De statistiekdatabase kon de wijziging van de opnamemodus van de radar niet vastleggen: die wordt bij de volgende download vastgelegd.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne permet pas d&apos;établir si le radar a effacé ses statistiques lors d&apos;un effacement non confirmé : rien n&apos;est téléchargé ni effacé.</source>
        <translation>Uit de statistiekdatabase %1 valt niet op te maken of de radar zijn statistieken bij een onbevestigde wisopdracht heeft gewist: er wordt niets gedownload of gewist.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, a bien été fait : il est maintenant enregistré.</source>
        <translation>Het wissen van de statistieken van %1, dat de radar niet had bevestigd, is wel uitgevoerd: het is nu vastgelegd.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, n&apos;a pas été fait : le radar a conservé ses statistiques.</source>
        <translation>Het wissen van de statistieken van %1, dat de radar niet had bevestigd, is niet uitgevoerd: de radar heeft zijn statistieken behouden.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation>Het overzicht van de statistieken van de radar kon niet worden gelezen: een wisopdracht die de radar niet heeft bevestigd moet vóór elke download worden vastgesteld.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques : il les a peut-être effacées.

Le prochain contact avec le radar établira s&apos;il l&apos;a fait, avant tout téléchargement.</source>
        <translation>De radar heeft het wissen van de statistieken niet bevestigd: misschien heeft hij ze gewist.

Het volgende contact met de radar stelt vóór elke download vast of hij dat heeft gedaan.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter cette demande : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">De statistiekdatabase kon dit verzoek niet vastleggen: de voertuigen van de lopende dag die vóór het wissen zijn geteld, kunnen na de volgende download ontbreken.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation>De klok van de radar kon niet worden gelezen: de opnamemodus van de statistieken is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Les statistiques du jour en cours n&apos;ont pas pu être lues sur le radar : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation type="vanished">De statistieken van de lopende dag konden niet van de radar worden gelezen: een wisopdracht die de radar niet heeft bevestigd moet vóór elke download worden vastgesteld.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques du %1, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il l&apos;a fait :</source>
        <translation>Het radardisplay heeft het wissen van de statistieken van %1 niet bevestigd, en wat het bewaart laat niet vaststellen of het dat heeft gedaan:</translation>
    </message>
    <message>
        <source>Effacement fait</source>
        <translation>Wissen uitgevoerd</translation>
    </message>
    <message>
        <source>Effacement non fait</source>
        <translation>Wissen niet uitgevoerd</translation>
    </message>
    <message>
        <source>« %1 » : une ligne d&apos;effacement est écrite à ce moment ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>„%1”: er wordt op dat moment een wisregel geschreven; deze dagen worden opnieuw opgeslagen zoals het radardisplay ze geeft, dubbel als het ze had bewaard.</translation>
    </message>
    <message>
        <source>« %1 » : aucune ligne d&apos;effacement n&apos;est écrite ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>„%1”: er wordt geen wisregel geschreven; als het ze had gewist, worden de sindsdien getelde voertuigen in de al opgeslagen tijdvakken van deze dagen opgegeven.</translation>
    </message>
    <message>
        <source>Rien n&apos;est téléchargé ni effacé tant que ce n&apos;est pas établi.</source>
        <translation>Er wordt niets gedownload of gewist zolang dit niet is vastgesteld.</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas donné ce jour, ou sa réponse n&apos;a pas pu être lue</source>
        <translation>het radardisplay gaf deze dag niet, of zijn antwoord kon niet worden gelezen</translation>
    </message>
    <message>
        <source>le radar donne pour ce jour plus de véhicules qu&apos;un jour ne peut en compter</source>
        <translation>het radardisplay geeft voor deze dag meer voertuigen dan een dag kan tellen</translation>
    </message>
    <message numerus="yes">
        <source>%n enregistrement(s) de ce jour refusé(s) à la lecture</source>
        <translation>
            <numerusform>%n record van deze dag geweigerd bij het lezen</numerusform>
            <numerusform>%n records van deze dag geweigerd bij het lezen</numerusform>
        </translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : %2.</source>
        <translation>de statistieken van %1 konden niet worden vergeleken met de opgeslagen: %2.</translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : aucun véhicule enregistré n&apos;a été compté avant ce moment.</source>
        <translation>de statistieken van %1 konden niet worden vergeleken met de opgeslagen: geen enkel opgeslagen voertuig werd vóór dat moment geteld.</translation>
    </message>
    <message>
        <source>Aucun jour n&apos;est enregistré sur cet ordinateur depuis le dernier effacement.</source>
        <translation>Sinds het laatste wissen is er op deze computer geen dag opgeslagen.</translation>
    </message>
    <message>
        <source>Jours enregistrés sur cet ordinateur depuis le dernier effacement : %1.</source>
        <translation>Dagen opgeslagen op deze computer sinds het laatste wissen: %1.</translation>
    </message>
    <message>
        <source>Qu&apos;a fait le radar ? (Annuler : rien n&apos;est téléchargé ni effacé.)</source>
        <translation>Wat heeft het radardisplay gedaan? (Annuleren: er wordt niets gedownload of gewist.)</translation>
    </message>
    <message>
        <source>Le radar enregistre maintenant ses statistiques autrement que lors du dernier téléchargement, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il a vidé sa mémoire à ce changement :</source>
        <translation>Het radardisplay registreert zijn statistieken nu anders dan bij de laatste download, en wat het bewaart laat niet vaststellen of het bij deze wijziging zijn geheugen heeft geleegd:</translation>
    </message>
    <message>
        <source>Mémoire vidée</source>
        <translation>Geheugen geleegd</translation>
    </message>
    <message>
        <source>Mémoire conservée</source>
        <translation>Geheugen bewaard</translation>
    </message>
    <message>
        <source>« %1 » : un effacement est noté à ce changement ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>„%1”: bij deze wijziging wordt een wissing genoteerd; deze dagen worden opnieuw opgeslagen zoals het radardisplay ze geeft, dubbel als het ze had bewaard.</translation>
    </message>
    <message>
        <source>« %1 » : aucun effacement n&apos;est noté ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>„%1”: er wordt geen wissing genoteerd; als het ze had gewist, worden de sindsdien getelde voertuigen in de al opgeslagen tijdvakken van deze dagen opgegeven.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas confirmé le nouveau mode d&apos;enregistrement des statistiques : il l&apos;a peut-être pris. La prochaine lecture du radar le dira.</source>
        <translation>Het apparaat heeft de nieuwe opnamemodus van de statistieken niet bevestigd: het heeft hem misschien overgenomen. De volgende uitlezing van het display zal het uitwijzen.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : celui du radar n&apos;a pas pu être lu.</source>
        <translation>De opnamemodus van de statistieken is niet verzonden: die van het display kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>étendu</source>
        <translation>uitgebreid</translation>
    </message>
    <message>
        <source>condensé</source>
        <translation>compact</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : le radar enregistre en mode %1, période %2, et non en mode %3, période %4. Ce mode ne change que par la fenêtre « Statistiques », qui enregistre d&apos;abord les statistiques du radar.</source>
        <translation>De opnamemodus van de statistieken is niet verzonden: het display neemt op in modus %1, periode %2, en niet in modus %3, periode %4. Deze modus verandert alleen via het venster « Statistieken », dat eerst de statistieken van het display opslaat.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : son heure n&apos;a pas pu être lue, et les jours enregistrés qu&apos;un réglage en arrière rouvrirait ne peuvent pas être connus.</source>
        <translation>De klok van het display is niet ingesteld: de tijd ervan kon niet worden gelezen, en de opgeslagen dagen die een terugzetting zou heropenen, kunnen niet bekend zijn.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : la nouvelle heure le ramènerait sur des jours déjà enregistrés (du %1 au %2), et la base de statistiques n&apos;a pas pu noter qu&apos;ils sont à relire.%3</source>
        <translation>De klok van het display is niet ingesteld: de nieuwe tijd zou het terugbrengen naar al opgeslagen dagen (van %1 tot %2), en de statistiekdatabase kon niet noteren dat ze opnieuw gelezen moeten worden.%3</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas répondu à temps</source>
        <translation>het display antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>La base de statistiques %1 n&apos;a pas pu noter la demande d&apos;effacement avant son envoi.</source>
        <translation>De statistiekdatabase %1 kon het verzoek tot wissen niet vastleggen vóór het werd verzonden.</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : le prochain contact avec le radar l&apos;établira, avant tout téléchargement.</source>
        <translation>Statistieken gewist

De statistiekdatabase kon het niet vastleggen: het volgende contact met de radar stelt het vóór elke download vast.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : l&apos;effacement des statistiques du %1 a bien été fait, il est maintenant enregistré.</source>
        <translation>De radar heeft geantwoord nadat het wachten was beëindigd: het wissen van de statistieken van %1 is wel uitgevoerd, het is nu vastgelegd.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : il a refusé l&apos;effacement des statistiques du %1, ses statistiques sont conservées.</source>
        <translation>De radar heeft geantwoord nadat het wachten was beëindigd: hij heeft het wissen van de statistieken van %1 geweigerd, zijn statistieken blijven behouden.</translation>
    </message>
</context>
<context>
    <name>MaxSpeed</name>
    <message>
        <source>Paramétrage</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RAPPEL DANGER&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;GEVAARWAARSCHUWING&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DECLENCHEMENT AFFICHAGE</source>
        <translation>ACTIVERING WEERGAVE</translation>
    </message>
    <message>
        <source>Dépassement vitesse limite</source>
        <translation>Overschrijding van de snelheidslimiet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;affiché en alternance avec l&apos;affichage &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;vitesse excessive&apos;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Het gevaarwaarschuwingsbericht wordt &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;afwisselend met de weergave &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;te hoge snelheid&apos; getoond.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dépassement vitesse de blocage</source>
        <translation>Overschrijding van de blokkeersnelheid</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est affiché &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;uniquement quand la vitesse mesurée &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;dépasse le seuil de blocage (record de &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;vitesse).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Het gevaarwaarschuwingsbericht wordt alleen &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;getoond wanneer de gemeten snelheid &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;de blokkeerdrempel overschrijdt (snelheids-&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;record).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Selecteer uw displaymodel&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;in de volgende lijst:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Merlon</source>
        <translation>Merlon</translation>
    </message>
    <message>
        <source>Merlon Smiley / Rappel danger</source>
        <translation>Merlon Smiley / Gevaarwaarschuwing</translation>
    </message>
    <message>
        <source>Module messagerie</source>
        <translation>Berichtenmodule</translation>
    </message>
</context>
<context>
    <name>PlatformFailure</name>
    <message>
        <source>la plateforme n&apos;a pas pu être jointe</source>
        <comment>platform reply</comment>
        <translation>het platform was niet bereikbaar</translation>
    </message>
    <message>
        <source>la plateforme a refusé la demande (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>het platform heeft het verzoek geweigerd (HTTP %1)</translation>
    </message>
    <message>
        <source>la plateforme a répondu par une erreur (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>het platform heeft met een fout geantwoord (HTTP %1)</translation>
    </message>
    <message>
        <source>la réponse de la plateforme a été perdue</source>
        <comment>platform reply</comment>
        <translation>het antwoord van het platform is verloren gegaan</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas répondu à temps</source>
        <comment>platform reply</comment>
        <translation>het platform heeft niet op tijd geantwoord</translation>
    </message>
    <message>
        <source>le certificat de la plateforme a été refusé</source>
        <comment>platform reply</comment>
        <translation>het certificaat van het platform is geweigerd</translation>
    </message>
    <message>
        <source>la réponse de la plateforme n&apos;a pas pu être lue</source>
        <comment>platform reply</comment>
        <translation>het antwoord van het platform kon niet worden gelezen</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas encore répondu</source>
        <comment>platform reply</comment>
        <translation>het platform heeft nog niet geantwoord</translation>
    </message>
</context>
<context>
    <name>PortSelect</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Keuze van de communicatiepoort</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez sélectionner le port de communication&lt;br/&gt;à utiliser puis cliquer sur OK pour lancer la &lt;br/&gt;connexion sur le radar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecteer de communicatiepoort&lt;br/&gt;die u wilt gebruiken en klik op OK om de &lt;br/&gt;verbinding met het display te starten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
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
        <translation>Verwerking bezig ...%1 X %2</translation>
    </message>
    <message>
        <source>Checking internet connection</source>
        <translation>Internetverbinding wordt gecontroleerd</translation>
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
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Revendeur</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Usine</source>
        <translation>Fabriek</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmissie</translation>
    </message>
    <message>
        <source>Programmation</source>
        <translation>Programmering</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Synthèse</source>
        <translation>Overzicht</translation>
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
        <translation>Er draait al een exemplaar van VyrCom:
Er wordt automatisch een stopverzoek verzonden
Klik op OK om door te gaan ...
</translation>
    </message>
    <message>
        <source>La demande d&apos;arrêt de l&apos;instance VyrCom précédente a échoué
</source>
        <translation>Het stopverzoek aan het vorige exemplaar van VyrCom is mislukt
</translation>
    </message>
    <message>
        <source>Chargement des fichiers de langue</source>
        <translation>Taalbestanden worden geladen</translation>
    </message>
    <message>
        <source>Chargement du thème</source>
        <translation>Thema wordt geladen</translation>
    </message>
    <message>
        <source>Initialisations ...</source>
        <translation>Initialisatie ...</translation>
    </message>
    <message>
        <source>Recherche connexion Internet</source>
        <translation>Zoeken naar internetverbinding</translation>
    </message>
    <message>
        <source>Recherche des mises à jour ...</source>
        <translation>Zoeken naar updates ...</translation>
    </message>
    <message>
        <source>Vérification VyrWeb ...</source>
        <translation>Controle VyrWeb ...</translation>
    </message>
    <message>
        <source>Recherche d&apos;un matériel</source>
        <translation>Zoeken naar een apparaat</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Intégration des données ...</source>
        <comment>task</comment>
        <translation>Integratie van de gegevens ...</translation>
    </message>
    <message>
        <source>Calcul des statistiques ...</source>
        <comment>task</comment>
        <translation>Statistieken worden berekend ...</translation>
    </message>
    <message>
        <source>Traitement en cours ...</source>
        <comment>task</comment>
        <translation>Verwerking bezig ...</translation>
    </message>
    <message>
        <source>Traitement Ok</source>
        <comment>task</comment>
        <translation>Verwerking OK</translation>
    </message>
    <message>
        <source>Traitement en attente</source>
        <comment>task</comment>
        <translation>Verwerking in afwachting</translation>
    </message>
    <message>
        <source>Traitement en cours</source>
        <comment>task</comment>
        <translation>Verwerking bezig</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Verwerking mislukt</translation>
    </message>
    <message>
        <source>Seuils de vitesse</source>
        <translation>Snelheidsdrempels</translation>
    </message>
    <message>
        <source>Bus et niveaux de communication</source>
        <translation>Communicatiebus en -niveaus</translation>
    </message>
    <message>
        <source>Gestion d&apos;alimentation</source>
        <translation>Voedingsbeheer</translation>
    </message>
    <message>
        <source>Seuils de vitesse Custom</source>
        <translation>Aangepaste snelheidsdrempels</translation>
    </message>
    <message>
        <source>Mode d&apos;affichage</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Interne klok</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Radarversterking</translation>
    </message>
    <message>
        <source>Délais de gestion affichage</source>
        <translation>Vertragingen van het weergavebeheer</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificatie</translation>
    </message>
    <message>
        <source>Plages horaires</source>
        <translation>Tijdsbereiken</translation>
    </message>
    <message>
        <source>Nombre de points</source>
        <translation>Aantal punten</translation>
    </message>
    <message>
        <source>Mode de test</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse</source>
        <translation>Uitlezen: snelheidsdrempels</translation>
    </message>
    <message>
        <source>Acquisition: Bus et niveaux de communication</source>
        <translation>Uitlezen: communicatiebus en -niveaus</translation>
    </message>
    <message>
        <source>Acquisition: Gestion d&apos;alimentation</source>
        <translation>Uitlezen: voedingsbeheer</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse Custom</source>
        <translation>Uitlezen: aangepaste snelheidsdrempels</translation>
    </message>
    <message>
        <source>Acquisition: Mode d&apos;affichage</source>
        <translation>Uitlezen: weergavemodus</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne</source>
        <translation>Uitlezen: interne klok</translation>
    </message>
    <message>
        <source>Acquisition: Gain du radar</source>
        <translation>Uitlezen: radarversterking</translation>
    </message>
    <message>
        <source>Acquisition: Délais de gestion affichage</source>
        <translation>Uitlezen: vertragingen van het weergavebeheer</translation>
    </message>
    <message>
        <source>Acquisition: Identification</source>
        <translation>Uitlezen: identificatie</translation>
    </message>
    <message>
        <source>Acquisition: Plages horaires</source>
        <translation>Uitlezen: tijdsbereiken</translation>
    </message>
    <message>
        <source>Acquisition: Nombre de points</source>
        <translation>Uitlezen: aantal punten</translation>
    </message>
    <message>
        <source>Informations statistiques</source>
        <translation>Statistiekinformatie</translation>
    </message>
    <message>
        <source>Acquisition globale des statistiques</source>
        <translation>Volledig uitlezen van de statistieken</translation>
    </message>
    <message>
        <source>Effacement des statistiques</source>
        <translation>Wissen van de statistieken</translation>
    </message>
    <message>
        <source>Acquisition des statistiques par fragments</source>
        <translation>Uitlezen van de statistieken in delen</translation>
    </message>
    <message>
        <source>Selection d&apos;un radar</source>
        <translation>Selectie van een display</translation>
    </message>
    <message>
        <source>Effacement du fichier de configuration</source>
        <translation>Wissen van het configuratiebestand</translation>
    </message>
    <message>
        <source>Demande de mise à l&apos;heure</source>
        <translation>Verzoek om de tijd in te stellen</translation>
    </message>
    <message>
        <source>Modification du nombre de radars gérés</source>
        <translation>Wijziging van het aantal beheerde displays</translation>
    </message>
    <message>
        <source>Lecture de l&apos;ID sélectionné</source>
        <translation>Lezen van de geselecteerde ID</translation>
    </message>
    <message>
        <source>Lecture du fichier de configuration du radar</source>
        <translation>Lezen van het configuratiebestand van het display</translation>
    </message>
    <message>
        <source>Liste des radars enregistrés</source>
        <translation>Lijst van de opgeslagen displays</translation>
    </message>
    <message>
        <source>Lecture version du logiciel interne</source>
        <translation>Lezen van de interne softwareversie</translation>
    </message>
    <message>
        <source>Stockage commande de configuration</source>
        <translation>Opslaan van een configuratieopdracht</translation>
    </message>
    <message>
        <source>Réinitialisation mémoire</source>
        <translation>Reset van het geheugen</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Acquisition: luminosité</source>
        <translation>Uitlezen: helderheid</translation>
    </message>
    <message>
        <source>Seuils de luminosité</source>
        <translation>Helderheidsdrempels</translation>
    </message>
    <message>
        <source>Acquisition: seuils de luminosité</source>
        <translation>Uitlezen: helderheidsdrempels</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Snelheidsoffset</translation>
    </message>
    <message>
        <source>Acquisition: offset de vitesse</source>
        <translation>Uitlezen: snelheidsoffset</translation>
    </message>
    <message>
        <source>Numéro de série produit</source>
        <translation>Serienummer van het product</translation>
    </message>
    <message>
        <source>Acquisition: modèle de radar</source>
        <translation>Uitlezen: displaymodel</translation>
    </message>
    <message>
        <source>Acquisition: modèle de module messagerie</source>
        <translation>Uitlezen: model van de berichtenmodule</translation>
    </message>
    <message>
        <source>Acquisition: modèle de mémoire</source>
        <translation>Uitlezen: geheugenmodel</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques</source>
        <translation>Opnamemodus van de statistieken</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques</source>
        <translation>Uitlezen: opnamemodus statistieken</translation>
    </message>
    <message>
        <source>Vérifications auto-configuration</source>
        <translation>Controles van de automatische configuratie</translation>
    </message>
    <message>
        <source>Chargement messages prédéfinis</source>
        <translation>Laden van de vooraf gedefinieerde berichten</translation>
    </message>
    <message>
        <source>Gestion mode de mesure</source>
        <translation>Beheer van de meetmodus</translation>
    </message>
    <message>
        <source>Acquisition mode de mesure</source>
        <translation>Uitlezen van de meetmodus</translation>
    </message>
    <message>
        <source>Mode espion</source>
        <translation>Spionagemodus</translation>
    </message>
    <message>
        <source>Mode de test entrant/sortant</source>
        <translation>Testmodus naderend/wegrijdend</translation>
    </message>
    <message>
        <source>Chargement des messages</source>
        <translation>Laden van de berichten</translation>
    </message>
    <message>
        <source>Luminosité avancée</source>
        <translation>Geavanceerde helderheid</translation>
    </message>
    <message>
        <source>Vitesse intermédiaire (ambre)</source>
        <translation>Tussensnelheid (amber)</translation>
    </message>
    <message>
        <source>Vérification vitesse intermédiaire (ambre)</source>
        <translation>Controle van de tussensnelheid (amber)</translation>
    </message>
    <message>
        <source>Seuil batterie alternance niveau puissance</source>
        <translation>Accudrempel voor wisseling van het vermogensniveau</translation>
    </message>
    <message>
        <source>Vérification seuil batterie niveau puissance</source>
        <translation>Controle van de accudrempel voor het vermogensniveau</translation>
    </message>
    <message>
        <source>Vérification mode espion</source>
        <translation>Controle van de spionagemodus</translation>
    </message>
    <message>
        <source>Configuration des afficheurs</source>
        <translation>Configuratie van de displays</translation>
    </message>
    <message>
        <source>Anomalies panneau numérique</source>
        <translation>Storingen van het cijferdisplay</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Omgevingshelderheid</translation>
    </message>
    <message>
        <source>Anomalies panneau texte</source>
        <translation>Storingen van het tekstdisplay</translation>
    </message>
    <message>
        <source>Test du modem</source>
        <translation>Modemtest</translation>
    </message>
    <message>
        <source>Diagnostic connexion GPRS</source>
        <translation>Diagnose van de GPRS-verbinding</translation>
    </message>
    <message>
        <source>Acquisition modele materiel</source>
        <translation>Uitlezen van het apparaatmodel</translation>
    </message>
    <message>
        <source>Acquisition : mode dynamique</source>
        <translation>Uitlezen: dynamische modus</translation>
    </message>
    <message>
        <source>Mode dynamique</source>
        <translation>Dynamische modus</translation>
    </message>
    <message>
        <source>Gestion liste serveurs GPRS</source>
        <translation>Beheer van de GPRS-serverlijst</translation>
    </message>
    <message>
        <source>Acquisition liste serveur GPRS</source>
        <translation>Uitlezen van de GPRS-serverlijst</translation>
    </message>
    <message>
        <source>Acquisition des defauts</source>
        <translation>Uitlezen van de storingen</translation>
    </message>
    <message>
        <source>Gestion configuration GPRS</source>
        <translation>Beheer van de GPRS-configuratie</translation>
    </message>
    <message>
        <source>Acquisition configuration GPRS</source>
        <translation>Uitlezen van de GPRS-configuratie</translation>
    </message>
    <message>
        <source>Gestion alimentation GPRS</source>
        <translation>Beheer van de GPRS-voeding</translation>
    </message>
    <message>
        <source>Acquisition gestion alimentation GPRS</source>
        <translation>Uitlezen van het GPRS-voedingsbeheer</translation>
    </message>
    <message>
        <source>Gestion mode d&apos;affichage</source>
        <translation>Beheer van de weergavemodus</translation>
    </message>
    <message>
        <source>Acquisition mode affichage</source>
        <translation>Uitlezen van de weergavemodus</translation>
    </message>
    <message>
        <source>Acquisition temperature interne</source>
        <translation>Uitlezen van de interne temperatuur</translation>
    </message>
    <message>
        <source>Acquisition tensions batterie</source>
        <translation>Uitlezen van de accuspanningen</translation>
    </message>
    <message>
        <source>Acquisition luminosité ambiante</source>
        <translation>Uitlezen van de omgevingshelderheid</translation>
    </message>
    <message>
        <source>Fermeture de session</source>
        <translation>Sessie wordt afgesloten</translation>
    </message>
    <message>
        <source>Acquisition Luminosité avancée</source>
        <translation>Uitlezen van de geavanceerde helderheid</translation>
    </message>
    <message>
        <source>Acquisition position</source>
        <translation>Uitlezen van de positie</translation>
    </message>
    <message>
        <source> Mode flash position custom</source>
        <translation> Flashmodus aangepaste positie</translation>
    </message>
    <message>
        <source>Acquisition Mode flash position custom</source>
        <translation>Uitlezen flashmodus aangepaste positie</translation>
    </message>
    <message>
        <source>Acquisition Mot de configuration</source>
        <translation>Uitlezen van het configuratiewoord</translation>
    </message>
    <message>
        <source> Mot de configuration</source>
        <translation> Configuratiewoord</translation>
    </message>
    <message>
        <source>Réinitialisation matérielle</source>
        <translation>Hardwarereset</translation>
    </message>
    <message>
        <source>Parametrage avance comptage</source>
        <translation>Geavanceerde telinstellingen</translation>
    </message>
    <message>
        <source>Acquisition parametres avance comptage</source>
        <translation>Uitlezen van de geavanceerde telparameters</translation>
    </message>
    <message>
        <source>Acquisition mode ambre uniquement</source>
        <translation>Uitlezen van de modus alleen amber</translation>
    </message>
    <message>
        <source>Parametrage mode ambre uniquement</source>
        <translation>Instelling van de modus alleen amber</translation>
    </message>
    <message>
        <source>Acquisition Identification SIM</source>
        <translation>Uitlezen van de SIM-identificatie</translation>
    </message>
    <message>
        <source>Acquisition Identification module GPRS</source>
        <translation>Uitlezen van de identificatie van de GPRS-module</translation>
    </message>
    <message>
        <source>Acquisition etat mise à jour logiciel</source>
        <translation>Uitlezen van de status van de software-update</translation>
    </message>
    <message>
        <source>Acquisition version firmware detaillee</source>
        <translation>Uitlezen van de gedetailleerde firmwareversie</translation>
    </message>
    <message>
        <source>Acquisition statut peripheriques</source>
        <translation>Uitlezen van de status van de randapparatuur</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Authenticatie</translation>
    </message>
    <message>
        <source>Parametrage du calendrier</source>
        <translation>Instelling van de kalender</translation>
    </message>
    <message>
        <source>Acquisition calendrier etendu</source>
        <translation>Uitlezen van de uitgebreide kalender</translation>
    </message>
    <message>
        <source>Parametrage des slots</source>
        <translation>Instelling van de tijdvakken</translation>
    </message>
    <message>
        <source>Acquisition definition des slots</source>
        <translation>Uitlezen van de tijdvakdefinities</translation>
    </message>
    <message>
        <source>Parametrage de la TimeZone</source>
        <translation>Instelling van de tijdzone</translation>
    </message>
    <message>
        <source>Acquisition TimeZone</source>
        <translation>Uitlezen van de tijdzone</translation>
    </message>
    <message>
        <source>Heure de connexion</source>
        <translation>Verbindingstijd</translation>
    </message>
    <message>
        <source>Paramètrage Heure de connexion</source>
        <translation>Instelling van de verbindingstijd</translation>
    </message>
    <message>
        <source>Acquisition période de remontée des défauts</source>
        <translation>Uitlezen van de meldperiode voor storingen</translation>
    </message>
    <message>
        <source>Acquisition position GPS</source>
        <translation>Uitlezen van de GPS-positie</translation>
    </message>
    <message>
        <source>Acquisition serveur GPRS secondaire</source>
        <translation>Uitlezen van de secundaire GPRS-server</translation>
    </message>
    <message>
        <source>Serveur GPRS secondaire</source>
        <translation>Secundaire GPRS-server</translation>
    </message>
    <message>
        <source>Liste statistiques mémorisées</source>
        <translation>Lijst van de opgeslagen statistieken</translation>
    </message>
    <message>
        <source>Acquisition des statistiques radar</source>
        <translation>Uitlezen van de statistieken van het display</translation>
    </message>
    <message>
        <source>Récupération des messages</source>
        <translation>Ophalen van de berichten</translation>
    </message>
    <message>
        <source>Récupération metadata afficheurs texte</source>
        <translation>Ophalen van de metadata van de tekstdisplays</translation>
    </message>
    <message>
        <source>Récupération paramètre chargeur batterie</source>
        <translation>Ophalen van de parameters van de acculader</translation>
    </message>
    <message>
        <source>Liste statistiques energetiques memorisées</source>
        <translation>Lijst van de opgeslagen energiestatistieken</translation>
    </message>
    <message>
        <source>Lecture statistiques energetiques memorisées</source>
        <translation>Lezen van de opgeslagen energiestatistieken</translation>
    </message>
    <message>
        <source>Effacement statistiques energetiques memorisées</source>
        <translation>Wissen van de opgeslagen energiestatistieken</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques avancée</source>
        <translation>Uitlezen: geavanceerde opnamemodus statistieken</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques avancée</source>
        <translation>Geavanceerde opnamemodus van de statistieken</translation>
    </message>
    <message>
        <source>Horloge interne (seconds)</source>
        <translation>Interne klok (seconden)</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne (seconds)</source>
        <translation>Uitlezen: interne klok (seconden)</translation>
    </message>
    <message>
        <source>Récupération status chargeur batterie</source>
        <translation>Ophalen van de status van de acculader</translation>
    </message>
    <message>
        <source>Test de débit transmission</source>
        <translation>Test van de transmissiesnelheid</translation>
    </message>
    <message>
        <source>Initialisation mise à jour firmware</source>
        <translation>Firmware-update wordt gestart</translation>
    </message>
    <message>
        <source>Teléchargement du firmware</source>
        <translation>Downloaden van de firmware</translation>
    </message>
    <message>
        <source>Teléchargement du firmware optimise</source>
        <translation>Geoptimaliseerde firmwaredownload</translation>
    </message>
    <message>
        <source>Status mise à jour du firmware</source>
        <translation>Status van de firmware-update</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <comment>firmware support</comment>
        <translation>Interne fout - neem contact op met uw dealer</translation>
    </message>
    <message>
        <source>Le logiciel version %1 de votre radar n&apos;est plus supporté par cette version de VyrCom.&lt;br/&gt;&lt;br/&gt;Nous vous remercions de contacter le support technique.</source>
        <translation>Softwareversie %1 van uw display wordt niet meer ondersteund door deze versie van VyrCom.&lt;br/&gt;&lt;br/&gt;Neem contact op met de technische ondersteuning.</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Modem :</source>
        <translation>Modem:</translation>
    </message>
    <message>
        <source>Afficheur texte :</source>
        <translation>Tekstdisplay:</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Fabricant afficheur numérique :</source>
        <translation>Fabrikant cijferdisplay:</translation>
    </message>
    <message>
        <source>Couleur afficheur numérique :</source>
        <translation>Kleur cijferdisplay:</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Tweekleurig</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Eenkleurig</translation>
    </message>
    <message>
        <source>Symbole alternatif :</source>
        <translation>Alternatief symbool:</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gevaar</translation>
    </message>
    <message>
        <source>Fabricant afficheur texte :</source>
        <translation>Fabrikant tekstdisplay:</translation>
    </message>
    <message>
        <source>Type de module radar :</source>
        <translation>Type radarmodule:</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Carte SIM OK</source>
        <translation>Simkaart OK</translation>
    </message>
    <message>
        <source>Carte SIM absente</source>
        <translation>Geen simkaart</translation>
    </message>
    <message>
        <source>Code pin incorrect</source>
        <translation>Onjuiste pincode</translation>
    </message>
    <message>
        <source>Carte SIM en erreur</source>
        <translation>Simkaartfout</translation>
    </message>
    <message>
        <source>Pas de réseau</source>
        <translation>Geen netwerk</translation>
    </message>
    <message>
        <source>Mode standard</source>
        <translation>Standaardmodus</translation>
    </message>
    <message>
        <source>Mode roaming</source>
        <translation>Roamingmodus</translation>
    </message>
    <message>
        <source>Echec de connexion</source>
        <translation>Verbinding mislukt</translation>
    </message>
    <message>
        <source>Niveau de réception=%1</source>
        <translation>Ontvangstniveau=%1</translation>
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
        <translation>VYR-MOBILE-app</translation>
    </message>
    <message>
        <source>Serveur VyrWeb</source>
        <comment>Calendar origin</comment>
        <translation>VyrWeb-server</translation>
    </message>
    <message>
        <source>Logiciel VyrCom</source>
        <comment>Calendar origin</comment>
        <translation>VyrCom-software</translation>
    </message>
    <message>
        <source>Aucune requete enregistree</source>
        <translation>Geen verzoek geregistreerd</translation>
    </message>
    <message>
        <source>Requete enregistree</source>
        <translation>Verzoek geregistreerd</translation>
    </message>
    <message>
        <source>Telechargement commencé et mis en pause</source>
        <translation>Download gestart en gepauzeerd</translation>
    </message>
    <message>
        <source>Erreur de connexion au serveur FTP</source>
        <translation>Fout bij de verbinding met de FTP-server</translation>
    </message>
    <message>
        <source>Fichier corrompu</source>
        <translation>Beschadigd bestand</translation>
    </message>
    <message>
        <source>Probleme de memoire flash</source>
        <translation>Probleem met het flashgeheugen</translation>
    </message>
    <message>
        <source>Nombre de cycle R/W sur Flash externe trop grand</source>
        <translation>Te veel lees-/schrijfcycli op het externe flashgeheugen</translation>
    </message>
    <message>
        <source>limite consommation GPRS atteinte</source>
        <translation>GPRS-verbruikslimiet bereikt</translation>
    </message>
    <message>
        <source>Fichier telecharge en attente d&apos;analyse/conversion</source>
        <translation>Gedownload bestand wacht op analyse/conversie</translation>
    </message>
    <message>
        <source>Fichier verifie, en attente de conversion</source>
        <translation>Bestand gecontroleerd, wacht op conversie</translation>
    </message>
    <message>
        <source>Fichier pret pour ecriture en memoire externe</source>
        <translation>Bestand klaar om naar het externe geheugen te schrijven</translation>
    </message>
    <message>
        <source>Status inconnu</source>
        <comment>audit gprs</comment>
        <translation>Onbekende status</translation>
    </message>
    <message>
        <source>Batterie            :</source>
        <translation>Accu                :</translation>
    </message>
    <message>
        <source>Afficheur numérique :</source>
        <translation>Cijferdisplay       :</translation>
    </message>
    <message>
        <source>Radar               :</source>
        <translation>Radarmodule         :</translation>
    </message>
    <message>
        <source>Horloge             :</source>
        <translation>Klok                :</translation>
    </message>
    <message>
        <source>Mémoire             :</source>
        <translation>Geheugen            :</translation>
    </message>
    <message>
        <source>Afficheur texte     :</source>
        <translation>Tekstdisplay        :</translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture du fichier %1 </source>
        <translation>Fout bij het openen van het bestand %1 </translation>
    </message>
    <message>
        <source>Rapport d&apos;audit système Vasktel</source>
        <translation>Vasktel-systeemauditrapport</translation>
    </message>
    <message>
        <source>Version engine : %1</source>
        <translation>Engineversie: %1</translation>
    </message>
    <message>
        <source>Vasktel, radars pédagogiques et afficheurs de vitesse</source>
        <translation>Vasktel, snelheidsdisplays en snelheidsindicatoren</translation>
    </message>
    <message>
        <source>Confidentialité : </source>
        <translation>Vertrouwelijkheid: </translation>
    </message>
    <message>
        <source>Ces informations sont confidentielles et ne seront pas communiquées à des tiers</source>
        <translation>Deze informatie is vertrouwelijk en wordt niet aan derden verstrekt</translation>
    </message>
    <message>
        <source>Vous pouvez contacter le Service Après-vente Vasktel pour plus d&apos;informations.</source>
        <translation>Voor meer informatie kunt u contact opnemen met de klantenservice van Vasktel.</translation>
    </message>
    <message>
        <source>Nous contacter:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>Service Après-vente Vasktel</source>
        <translation>Klantenservice Vasktel</translation>
    </message>
    <message>
        <source>Joignez ce rapport à votre demande ; les coordonnées du service figurent dans la documentation livrée avec le radar.</source>
        <translation>Voeg dit rapport bij uw aanvraag; de contactgegevens van de dienst staan in de documentatie die bij het display is geleverd.</translation>
    </message>
    <message>
        <source>Date de production du rapport : </source>
        <translation>Aanmaakdatum van het rapport: </translation>
    </message>
    <message>
        <source>Version logiciel VyrCom : </source>
        <translation>VyrCom-softwareversie: </translation>
    </message>
    <message>
        <source> revision </source>
        <translation> revisie </translation>
    </message>
    <message>
        <source> du </source>
        <translation> van </translation>
    </message>
    <message>
        <source>OS : </source>
        <translation>Besturingssysteem: </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Versie: </translation>
    </message>
    <message>
        <source>Version logiciel radar : </source>
        <translation>Softwareversie van het display: </translation>
    </message>
    <message>
        <source>Numéro de série : </source>
        <translation>Serienummer: </translation>
    </message>
    <message>
        <source>Nom du radar : </source>
        <translation>Naam van het display: </translation>
    </message>
    <message>
        <source>Etat du matériel</source>
        <translation>Status van het apparaat</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Storing</translation>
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
        <translation>Gedetailleerd auditbestand</translation>
    </message>
    <message>
        <source>Fin du rapport</source>
        <translation>Einde van het rapport</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Vos fichiers de statistiques ont été déplacés dans le répertoire
 %1 

</source>
        <translation>Uw statistiekbestanden zijn verplaatst naar de map
 %1 

</translation>
    </message>
    <message>
        <source>%1 fichier(s) déplacé(s) et %2 répertoire(s) créé(s)
</source>
        <translation>%1 bestand(en) verplaatst en %2 map(pen) aangemaakt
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
        <translation>LADEN AFGEBROKEN

Dit parameterbestand is niet compatibel
met deze versie van VYRCOM.
</translation>
    </message>
    <message>
        <source>le numéro du mode %1</source>
        <translation>het nummer van modus %1</translation>
    </message>
    <message>
        <source>la vitesse changement de couleur du mode %1</source>
        <translation>de snelheid voor kleurwissel van modus %1</translation>
    </message>
    <message>
        <source>la vitesse minimum d&apos;affichage du mode %1</source>
        <translation>de minimale weergavesnelheid van modus %1</translation>
    </message>
    <message>
        <source>la vitesse de blocage de l&apos;affichage du mode %1</source>
        <translation>de blokkeersnelheid van de weergave van modus %1</translation>
    </message>
    <message>
        <source>la vitesse déclenchement clignotement du mode %1</source>
        <translation>de startsnelheid van het knipperen van modus %1</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du relais du mode %1</source>
        <translation>de inschakelsnelheid van het relais van modus %1</translation>
    </message>
    <message>
        <source>la durée d&apos;activation du relais du mode %1</source>
        <translation>de inschakelduur van het relais van modus %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage de la vitesse du mode %1</source>
        <translation>de weergaveduur van de snelheid van modus %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage complémentaire du mode %1</source>
        <translation>de duur van de aanvullende weergave van modus %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage du message du mode %1</source>
        <translation>de weergaveduur van het bericht van modus %1</translation>
    </message>
    <message>
        <source>la durée de clignotement du mode %1</source>
        <translation>de knipperduur van modus %1</translation>
    </message>
    <message>
        <source>le nombre de points %1</source>
        <translation>het aantal punten %1</translation>
    </message>
    <message>
        <source>la vitesse des points %1</source>
        <translation>de snelheid van de punten %1</translation>
    </message>
    <message>
        <source>la référence de vitesse</source>
        <translation>de snelheidsreferentie</translation>
    </message>
    <message>
        <source>l&apos;affichage alternatif</source>
        <translation>de alternatieve weergave</translation>
    </message>
    <message>
        <source>l&apos;unité de vitesse</source>
        <translation>de snelheidseenheid</translation>
    </message>
    <message>
        <source>le gain du radar</source>
        <translation>de radarversterking</translation>
    </message>
    <message>
        <source>le délai d&apos;auto-extinction</source>
        <translation>de uitschakelvertraging</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage à la mise sous tension</source>
        <translation>de weergaveduur bij inschakelen</translation>
    </message>
    <message>
        <source>le seuil de batterie bonne</source>
        <translation>de drempel voor goede accu</translation>
    </message>
    <message>
        <source>le seuil de batterie faible</source>
        <translation>de drempel voor zwakke accu</translation>
    </message>
    <message>
        <source>le seuil d&apos;extinction</source>
        <translation>de uitschakeldrempel</translation>
    </message>
    <message>
        <source>le seuil de niveau de puissance</source>
        <translation>de drempel van het vermogensniveau</translation>
    </message>
    <message>
        <source>la vitesse de début du test</source>
        <translation>de beginsnelheid van de test</translation>
    </message>
    <message>
        <source>la vitesse de fin du test</source>
        <translation>de eindsnelheid van de test</translation>
    </message>
    <message>
        <source>le pas de vitesse du test</source>
        <translation>de snelheidsstap van de test</translation>
    </message>
    <message>
        <source>la vitesse du test</source>
        <translation>de snelheid van de test</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>de helderheid</translation>
    </message>
    <message>
        <source>le seuil bas de luminosité %1</source>
        <translation>de lage helderheidsdrempel %1</translation>
    </message>
    <message>
        <source>le seuil haut de luminosité %1</source>
        <translation>de hoge helderheidsdrempel %1</translation>
    </message>
    <message>
        <source>l&apos;offset de vitesse</source>
        <translation>de snelheidsoffset</translation>
    </message>
    <message>
        <source>le sens des statistiques</source>
        <translation>de richting van de statistieken</translation>
    </message>
    <message>
        <source>la résolution de l&apos;afficheur texte</source>
        <translation>de resolutie van het tekstdisplay</translation>
    </message>
    <message>
        <source>le seuil d&apos;avertissement du mode %1</source>
        <translation>de waarschuwingsdrempel van modus %1</translation>
    </message>
    <message>
        <source>le mode espion</source>
        <translation>de spionagemodus</translation>
    </message>
    <message>
        <source>la fréquence du mode espion</source>
        <translation>de frequentie van de spionagemodus</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du flash</source>
        <translation>de activeringssnelheid van de flash</translation>
    </message>
    <message>
        <source>la pause avant le flash</source>
        <translation>de pauze vóór de flash</translation>
    </message>
    <message>
        <source>la durée du flash</source>
        <translation>de duur van de flash</translation>
    </message>
    <message>
        <source>la pause après le flash</source>
        <translation>de pauze na de flash</translation>
    </message>
    <message>
        <source>la puissance du flash</source>
        <translation>het vermogen van de flash</translation>
    </message>
    <message>
        <source>le message du flash</source>
        <translation>het bericht van de flash</translation>
    </message>
    <message>
        <source>%1 vaut %2, hors de %3 à %4</source>
        <translation>%1 is %2, buiten %3 tot %4</translation>
    </message>
    <message>
        <source>la révision du logiciel interne</source>
        <translation>de revisie van de interne software</translation>
    </message>
    <message>
        <source>la vitesse du message %1 du mode %2</source>
        <translation>de snelheid van bericht %1 van modus %2</translation>
    </message>
    <message>
        <source>la luminosité ambiante de la courbe %1</source>
        <translation>de omgevingshelderheid van curve %1</translation>
    </message>
    <message>
        <source>le niveau de la courbe %1</source>
        <translation>het niveau van curve %1</translation>
    </message>
    <message>
        <source>le message standard du flash</source>
        <translation>het standaard flashbericht</translation>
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
        <translation>Weergeven bij opstarten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>La page %1 n&apos;a pas pu être chargée.</source>
        <translation>De pagina %1 kon niet worden geladen.</translation>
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
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Seuil economie d&apos;énergie:</source>
        <translation>Energiebesparingsdrempel:</translation>
    </message>
    <message>
        <source>Niveau maximum du signal</source>
        <translation>Maximaal signaalniveau</translation>
    </message>
    <message>
        <source>Seuil de détection des mesures:</source>
        <translation>Detectiedrempel voor metingen:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Mode économie d&apos;énergie désactivé&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Energiebesparingsmodus uitgeschakeld&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RADARINSTELLINGEN&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Versterking</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RADARINSTELLINGEN&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Portée du radar:</source>
        <translation>Radarbereik:</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Longue</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Règlages manuels</source>
        <translation>Handmatige instellingen</translation>
    </message>
    <message>
        <source>Mode économie d&apos;énergie</source>
        <translation>Energiebesparingsmodus</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimise la consommation électrique du radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;A noter&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: L&apos;activation de ce mode ralentit &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;légèrement le temps de réaction du radar  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;lorsqu&apos;un véhicule est à l&apos;approche.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimaliseert het stroomverbruik van de radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;Let op&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: deze modus vertraagt &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;de reactietijd van de radar iets  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;wanneer een voertuig nadert.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Paramètre(s) incorrect(s), please check.</source>
        <translation>Onjuiste parameter(s), controleer deze.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Keuze van de communicatiepoort</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Veuillez sélectionner votre matériel dans la liste &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;ci-dessous et cliquer sur OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Selecteer uw apparaat in de lijst hieronder&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;en klik op OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SlotEditor</name>
    <message>
        <source>Créneau</source>
        <translation>Tijdvak</translation>
    </message>
</context>
<context>
    <name>SlotSelector</name>
    <message>
        <source>Créneaux</source>
        <translation>Tijdvakken</translation>
    </message>
    <message>
        <source>Créneaux horaires</source>
        <translation>Tijdvakken</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Tijdvak</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>nieuw</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être enregistré.</source>
        <translation>Het tijdvak &apos;%1&apos; kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; est utilisé, vous devez tout d&apos;abord supprimer les calendriers.</source>
        <translation>Het tijdvak &apos;%1&apos; is in gebruik; u moet eerst de kalenders verwijderen.</translation>
    </message>
    <message>
        <source>Vous allez effacer la définition de créneaux:
 &apos;%1&apos; 
Voulez-vous continuer ?</source>
        <translation>U staat op het punt de tijdvakdefinitie te wissen:
 &apos;%1&apos; 
Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être supprimé.</source>
        <translation>Het tijdvak &apos;%1&apos; kon niet worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistiques</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;STOCKAGE DES STATISTIQUES&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;OPSLAG VAN DE STATISTIEKEN&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>MODE DU RADAR</source>
        <translation>RADARMODUS</translation>
    </message>
    <message>
        <source>Etendu</source>
        <translation>Uitgebreid</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Enregistre à la seconde près l&apos;heure de&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;chaque relevé. Recommandé pour des&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; campagnes de mesures ponctuelles.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Registreert het tijdstip van elke waarneming&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;tot op de seconde. Aanbevolen voor&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; eenmalige meetcampagnes.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Condensé</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Regoupe les mesures par vitesse sur des &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;tranches de 30 minutes. Adapté pour &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;connaître l&apos;évolution des comportements&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;sur des périodes de plusieurs mois.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Groepeert de metingen per snelheid in &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;blokken van 30 minuten. Geschikt om &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;de ontwikkeling van het rijgedrag&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;over meerdere maanden te volgen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enregistrer les données existantes</source>
        <translation>Bestaande gegevens opslaan</translation>
    </message>
</context>
<context>
    <name>StatsDatabase</name>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de données.</source>
        <translation>Het bestand %1 is geen database.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est endommagée : elle n&apos;a été ni lue ni modifiée.</source>
        <translation>De statistiekdatabase %1 is beschadigd: ze is niet gelezen en niet gewijzigd.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il contient la table %2 d&apos;un autre programme. Il n&apos;a pas été modifié.</source>
        <translation>Het bestand %1 is geen statistiekdatabase: het bevat de tabel %2 van een ander programma. Het is niet gewijzigd.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est utilisée par un autre programme : elle n&apos;a pas été modifiée.</source>
        <translation>De statistiekdatabase %1 wordt door een ander programma gebruikt: ze is niet gewijzigd.</translation>
    </message>
</context>
<context>
    <name>TestMsg</name>
    <message>
        <source>Paramétrage</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;MESSAGE DE TEST&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;TESTBERICHT&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Allumer toutes les LED</source>
        <translation>Alle leds inschakelen</translation>
    </message>
</context>
<context>
    <name>Utils::FileUtils</name>
    <message>
        <source>Refusing to remove root directory.</source>
        <translation>De hoofdmap wordt niet verwijderd.</translation>
    </message>
    <message>
        <source>Refusing to remove your home directory.</source>
        <translation>Uw thuismap wordt niet verwijderd.</translation>
    </message>
    <message>
        <source>Failed to remove directory &quot;%1&quot;.</source>
        <translation>De map &quot;%1&quot; kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Failed to remove file &quot;%1&quot;.</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden verwijderd.</translation>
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
        <translation>Initialisatie ...</translation>
    </message>
    <message>
        <source>Interrogation serveur ...</source>
        <comment>task</comment>
        <translation>Server wordt bevraagd ...</translation>
    </message>
    <message>
        <source>Erreur communication ...</source>
        <comment>task</comment>
        <translation>Communicatiefout ...</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>task</comment>
        <translation>Verwerking voltooid</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Verwerking mislukt</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>task</comment>
        <translation>Geen verwerking bezig</translation>
    </message>
</context>
<context>
    <name>VyrFleet</name>
    <message>
        <source>Téléchargement du logiciel...</source>
        <translation>Software wordt gedownload...</translation>
    </message>
    <message>
        <source>Abandonner</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Envoi du logiciel %1</source>
        <translation>Software %1 wordt verzonden</translation>
    </message>
    <message>
        <source>Paquet %1/%2 (total=%3)</source>
        <translation>Pakket %1/%2 (totaal=%3)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Langues</source>
        <translation>Talen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez la langue que vous souhaitez utiliser pour VyrCom.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pourrez toujours modifier ce choix plus tard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecteer de taal die u voor VyrCom wilt gebruiken.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;U kunt deze keuze later altijd wijzigen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Talen</translation>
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
        <translation>Indexeren %p%</translation>
    </message>
</context>
<context>
    <name>extendedScheduler</name>
    <message>
        <source>Calendrier annuel</source>
        <translation>Jaarkalender</translation>
    </message>
</context>
<context>
    <name>qorvController</name>
    <message>
        <source>File open error</source>
        <translation>Fout bij het openen van het bestand</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Ongeldige bestandsindeling</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Fout bij het schrijven van het bestand</translation>
    </message>
    <message>
        <source>Radar</source>
        <comment>controller</comment>
        <translation>Display</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>ping</comment>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>ping</comment>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>account</comment>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <source>Json parse error</source>
        <comment>account</comment>
        <translation>JSON-leesfout</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Account check</comment>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>Report</comment>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>server connection</comment>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>task</comment>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Lock check</comment>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Current position not available</source>
        <comment>recorded location</comment>
        <translation>Huidige positie niet beschikbaar</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>recorded location</comment>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>report upload</comment>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Interrogation du serveur...</source>
        <translation>Server wordt bevraagd...</translation>
    </message>
    <message>
        <source>Etat d&apos;avancement des integrations...</source>
        <translation>Voortgang van de integraties...</translation>
    </message>
    <message>
        <source>Ouverture d&apos;une session...</source>
        <translation>Sessie wordt geopend...</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>stats</comment>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics list</comment>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Progress check</comment>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics upload</comment>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Radar inconnu</source>
        <comment>statistics upload</comment>
        <translation>Onbekend display</translation>
    </message>
    <message>
        <source>Envoi des statistiques</source>
        <translation>Verzenden van de statistieken</translation>
    </message>
    <message>
        <source>Aucun répertoire de statistiques pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>Geen statistiekmap voor dit display</translation>
    </message>
    <message>
        <source>L&apos;archive des statistiques n&apos;a pas pu être créée</source>
        <comment>statistics upload</comment>
        <translation>Het statistiekarchief kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Refusé par la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Geweigerd door het platform (HTTP %1)</translation>
    </message>
    <message>
        <source>Erreur de la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Fout van het platform (HTTP %1)</translation>
    </message>
    <message>
        <source>Réponse perdue : la plateforme a peut-être reçu les statistiques</source>
        <comment>statistics upload</comment>
        <translation>Antwoord verloren: het platform heeft de statistieken mogelijk ontvangen</translation>
    </message>
    <message>
        <source>Une tâche de la plateforme est en cours pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>Er loopt een taak van het platform voor dit display</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#00007f;&quot;&gt;TRANSMISSIE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Emission:</source>
        <translation>Verzonden:</translation>
    </message>
    <message>
        <source>Erreur:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisatie</translation>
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
