<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="fr">
<context>
    <name>AdvLuminosity</name>
    <message>
        <source>Luminosité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau energie haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau energie bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficheur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eclairement extérieur (en Lux)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puissance d&apos;affichage (%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalogClock</name>
    <message>
        <source>Analog Clock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Audit</name>
    <message>
        <source>Audit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paquet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réponse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effectué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a échoué</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BleAuthentication</name>
    <message>
        <source>Authentification bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BootLoader</name>
    <message>
        <source>Configurateur VYRCOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version microcontrolleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version logiciel</source>
        <comment>bootloader</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;MISE A JOUR DU LOGICIEL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier mémoire flash :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier composant eeprom :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacement des anciens logiciels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier programme Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier programme EEprom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmation du matériel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarde du logiciel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opération impossible, utilitaire de programmation introuvable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détail de la procédure:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Appuyer simultanément sur le bouton ON/OFF et MODE.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Attendre que la led verte clignote.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Relâcher l’appui sur les boutons ON/OFF et MODE....
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1- Positionnez le sélecteur sur &apos;OFF&apos; puis attendez dix secondes.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2- Sélectionnez une autre position puis retournez sur la position &apos;OFF&apos;

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3- Lancer la procédure dans les vingt secondes suivantes...

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Souhaitez-vous poursuivre ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmation effectuée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La programmation a échoué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarde effectuée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La sauvegarde a échoué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrompre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarSelector</name>
    <message>
        <source>Calendriers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debut validité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin validité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau calendrier</source>
        <comment>Calendar creation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar creation name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être créé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar rename</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être renommé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous allez effacer le calendrier %1.
Voulez-vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être entièrement supprimé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter un calendrier</source>
        <comment>Calendar exportation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar file(*.vyrcl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportation effectuée</source>
        <comment>Calendar exportation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;exportation a échoué</source>
        <comment>Calendar exportation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer un calendrier</source>
        <comment>Calendar importation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;importation a échoué</source>
        <comment>Calendar importation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importation effectuée</source>
        <comment>Calendar importation</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Campaign</name>
    <message>
        <source>Statistiques</source>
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
    <name>ChgcRec</name>
    <message>
        <source>Courant de préconditionnement (CC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courant de charge nominal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courant de détection de fin de charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension nécessaire au courant de préconditionnement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension pour commencer un nouveau cycle de charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension nominale de charge boost en état CV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension nominale de charge maintien en état FLOAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge Float (pack 6 cellules)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge boost (pack 6 cellules)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Température positive de coupure de la charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Température positive de reprise de la charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Température négative de coupure de la charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Température négative de reprise de la charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CV en mode secteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temps maximum passé sans interuption dans l&apos;état CV en mode solaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temps maximum passé quotidiennement dans l&apos;état CV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>Configurateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur texte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur numérique&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Module radar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Communication&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbole alternatif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rappel danger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad serialization key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File open error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas pu être enregistrés dans %1 :
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GC864 / Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UC864</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountImpactParser</name>
    <message>
        <source>File open error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCRC</name>
    <message>
        <source>Calc CRC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC(MODBUS RTU)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSCHEDULER</name>
    <message>
        <source>Affichage par créneaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JOURS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lundi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mardi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mercredi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jeudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vendredi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>samedi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dimanche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEURES DE FONCTIONNEMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Début</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créneau 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créneau 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créneau 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créneau 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonctionnement radar limité à ces créneaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE COMPLEMENTAIRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dynamic</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt; font-weight:600; color:#0000ff;&quot;&gt;Affichage dynamique&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse de clignotement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durée du cycle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Période de clignotement:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtendedScheduler</name>
    <message>
        <source>Slot inactif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendrier annuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le calendrier n&apos;a pas pu être enregistré ; les jours enregistrés sont inchangés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlashSettings</name>
    <message>
        <source>FLASH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU MESSAGE FLASH&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message flash sera affiché dès que la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;mesurée sera compatible avec la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;associée au message sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mph</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GText</name>
    <message>
        <source>Mouvement vers la gauche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode continu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virages droite/gauche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virages gauche/droite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier image

%1

 est introuvable ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogAuthentication</name>
    <message>
        <source>Authentification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Luminosity</name>
    <message>
        <source>Luminosité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambre/Vert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosité de l&apos;affichage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosité émise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vyrcom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez connecter votre matériel et lancer une détection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recharger les paramètres stockés dans le radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafaîchir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Détection automatique d&apos;un équipement&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détection équipement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détecter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques disponibles dans votre radar</source>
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
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Effacer les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques disponibles sur cet ordinateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesures totales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Télécharger les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Télécharger les statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Récupérer les statistiques depuis VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques VYR-MOBILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détecter le matériel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version logicielle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MATERIEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage tricolore (vert / ambre / rouge )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATISTIQUES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple sens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double sens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESPION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fréquence </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/10 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODES COMPLEMENTAIRES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage par créneaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type d&apos;affichage alternatif :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction panneau dynamique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage ambre uniquement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash actif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HORLOGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;CONFIGURATION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Custom Bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUREES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintien du relais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage de la vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage complémentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage désactivé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage du message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durée de clignotement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOGICIEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MESSAGE N° 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Délai auto-extinction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x  5 sec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage mise sous tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUMINOSITE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rouge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vert/Ambre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environnement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niveau normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/10 Volts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desactivation message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niveau bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sécurité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TTL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage numérique :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage messagerie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FONCTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Différential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unités</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dépassement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points perdus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIMULATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse de départ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse d&apos;arrivée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas d&apos;incrémentation de la vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre d&apos;affichage / pas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONSOLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowcontrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply port settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel new settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSFERT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecrasement des anciennes commandes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise à l&apos;heure du radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacement automatique des statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RADARS ENREGISTRES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En attente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Début</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramètrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Télécharger les messages dans le radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LISTE DES MESSAGES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merlon Tavis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merlon Duvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosité:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialise les messages avec les paramètres usine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbole:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- aucun -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succession de virages D/G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succession de virage G/D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limitation 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limitation 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limitation 70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouvement vers la gauche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualiser la tension de la batterie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horloge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronise l&apos;horloge du radar </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Décalage horaire radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualiser la valeur de température</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer un test GPRS complet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serveur Vasktel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tester la connexion Internet et la connexion avec le serveur Vasktel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualiser la valeur de luminosité (long)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélecteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic détaillé de votre équipement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic matériel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Intégre les données de votre application mobile dans la base de données Statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historique des transmissions avec le matériel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envoyer le rapport d&apos;audit au Service Après-Vente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmettre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenne radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test du matériel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carte SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de connexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualité de réception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serveur principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serveur secondaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test avancée de la connexion GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envoyer les paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vos données dans le Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion sur VyrWeb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Période</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le volume de données à transmettre pouvant être important, vous pouvez l&apos;optimiser en sélectionnant les données correspondant à votre besoin.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Vous pourrez bien entendu compléter le téléchargement ultérieurement.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une année</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 mois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 mois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernier mois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernière semaine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non synchronisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro série</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VyrCom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serveur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Au</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendriers disponibles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jour courant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernier jour du calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuseau horaire du radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendriers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode debug activé au démarrage

Vous ne devriez pas diffuser cette version.

</source>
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
        <source>&amp;Ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger les paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregi&amp;strer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer les paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Réinitialiser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramétres par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer les statistiques du radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paramètrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue du logiciel</source>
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
        <source>&amp;Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir un fichier de paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarder la configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tester le matériel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger une configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recharger les paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration du matériel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à propos de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODE BLUETOOTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre radar pédagogique est équipé d&apos;un code Bluetooth unique&lt;br/&gt;Ce code est nécessaire pour le premier appairage avec votre ordinateur/smartphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du radar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifiant :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code bluetooth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous disposez de plusieurs radars ? Indiquez son emplacement&lt;br/&gt;sur ce document pour mieux vous y retrouver !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document à conserver précieusement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code BlueTooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;écriture du fichier %1 a échoué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ouverture du fichier %1 a échoué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opération impossible, aucun matériel n&apos;est connecté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désirez-vous lancer une détection automatique du matériel ?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le mot de passe de session n&apos;a pas pu être enregistré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture du port &apos;%1&apos;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for port open completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrogation du port &apos;%1&apos;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun matériel n&apos;a été détecté ?

Pouvez-vous :

1. Vérifier que les pilotes USB/Bluetooth sont installés,

2. Vérifier que l&apos;appareil est sous tension,

3. Relancer le test de détection.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VyrCom %1 n&apos;est pas compatible avec le logiciel embarqué de votre radar (%2)&lt;br/&gt;&lt;br/&gt;Vous pouvez installer la dernière version de VyrCom  en vous connectant &lt;br/&gt;sur le site </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;Cette mise  à jour vous permettra de bénéficier des toutes dernières évolutions &lt;br/&gt;et de garantir un paramétrage optimal de votre équipement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyrcom Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réinitialisation du matériel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset en cours (%1 sec.) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification des paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le gain du radar a été modifié.&lt;br/&gt;Ancienne valeur : &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Nouvelle valeur : &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les délais de gestion d&apos;affichage ont été modifiés.&lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calc Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;lc CRC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier d&apos;échange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer les échanges...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas été modifié : le changer pourrait effacer des statistiques qui ne sont pas enregistrées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramètrage effectué
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem inaccessible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de la carte SIM ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification du type de connexion et mesure de la qualité ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de connexion GPRS ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echec de la connexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification de la connexion au serveur Internet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic avancé de la connexion GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Démarrage du test ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification présence modem ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce radar est paramétré en mode espion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les statistiques de vitesse sont enregistrées mais ne sont pas affichées pour le public.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliquer sur OK
pour terminer le test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les paramètres de luminosité ont été transmis
et seront pris en compte dans quelques secondes

Une séquence de test va être déclenchée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Délai auto-extinction (x 5 sec.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seuil d&apos;auto-extinction %1 sec. transmis au matériel.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;utilisation de l&apos;affichage ambre uniquement va écraser vos paramètres de vitesse,

souhaitez-vous poursuivre ?

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuseau horaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous mettre à jour votre produit avec le fuseau horaire

&apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas été transmis au matériel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas pu être enregistré pour ce produit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bin File (*.bin);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer les paramètres...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement des données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur de chargement des données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les caractéristiques actuelles de l&apos;antenne radar sont&lt;br/&gt;incompatibles avec celles que vous venez de charger.&lt;br/&gt;&lt;br/&gt;Les paramètres spécifiques de l&apos;antenne radar sont conservés.&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun</source>
        <comment>Main</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition des paramètres matériels effectuée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Optimisation&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Votre équipement contient des statistiques échues&lt;br/&gt;qui ne sont plus exploitables.&lt;br/&gt;&lt;br/&gt;Voulez-vous les effacer pour optimiser le temps de&lt;br/&gt;téléchargement des statistiques futures ?&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Défaut sur l&apos;antenne radar
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des erreurs de transmission se sont produites,
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous allez réinitialiser les paramètres.

Désirez-vous continuer ?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le matériel a été correctement configuré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Information indisponible pour ce matériel&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre matériel fonctionne correctement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre matériel présente des erreurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 Volts&lt;BR/&gt;Maximum: %2 Volts&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 °C&lt;BR/&gt;Maximum: %2 °C&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun modem GPRS détecté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualité de transmission GPRS optimale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualité de transmission bonne : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualité de transmission basse: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualité de transmission moyenne: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualité de transmission (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacter le S.A.V. Vasktel pour un diagnostic avancé des communications GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualité de luminosité optimale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualité de luminosité (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion avec le serveur Vasktel correcte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas de connexion avec le serveur Vasktel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agrandir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner à gauche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrer horizontalement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner à droite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caler en haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrer verticalement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caler en bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changer la police</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer une image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envoyer les messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger une configuration de messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarder la configuration de messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEMARRAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opération impossible, Type d&apos;afficheur inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement incomplet : le matériel n&apos;a pas accepté %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le message %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement terminé

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;heure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement des messages terminé
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous allez effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le changement de resolution va effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger les messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer les messages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits : les messages par défaut sont rétablis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits dans la nouvelle langue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification ...</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas encore de &lt;i&gt;compte VyrWeb&lt;/i&gt; pour ce radar. merci de contacter votre revendeur local.&lt;BR/&gt;</source>
        <comment>statistics upload</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez pas télécharger de statistiques sur la plateforme VyrCloud pour ce radar, contactez votre revendeur s&apos;il s&apos;agit d&apos;une anomalie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce radar est verrouillé : ses statistiques ne peuvent pas être envoyées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une tâche est en cours pour ce radar : ses statistiques seront envoyées quand elle sera terminée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;envoi des statistiques n&apos;est pas autorisé pour ce radar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacte le serveur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialisation</source>
        <comment>statistics</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement effectué</source>
        <comment>statistics</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques téléchargées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics upload</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas d&apos;information</source>
        <comment>task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les statistiques du radar &apos; %1&apos; ont été mises à jour sur VyrWeb</source>
        <comment>maindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion sur le serveur</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrôle connexion serveur Vasktel</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Préparation du rapport d&apos;audit</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le rapport d&apos;audit n&apos;a pas pu être préparé dans %1 ; rien n&apos;a été envoyé.
</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement du rapport %1 sur le serveur ...</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport
Veuillez vérifier votre connexion Internet puis refaire une tentative

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le rapport a été téléchargé sur le serveur et va être examiné par le S.A.V. Vasktel qui vous recontactera.
</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une nouvelle version de l&apos;application est disponible : %1
Souhaitez-vous mettre à jour votre logiciel ?

</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement en cours : ...</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement en cours : %1%</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue pendant le téléchargement, veuillez réessayer ultérieurement ou contacter votre support technique.</source>
        <comment>mainwindow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le titre et la description de la campagne n&apos;ont pas pu être enregistrés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opération indisponible suite à un défaut de l&apos;antenne radar</source>
        <comment>download</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfert incomplet : certains jours n&apos;ont pas pu être enregistrés.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forcer le téléchargement des statistiques ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le radar ne contient pas de statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques : aucun téléchargement.

Les statistiques du radar sont conservées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfert terminé

Voulez-vous effacer les statistiques ?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

Les statistiques du radar sont conservées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise en cache: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement interrompu : les statistiques du radar sont conservées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les statistiques du radar sont conservées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous effacer les statistiques ?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialisation des statistiques en cours
Cette opération peut prendre quelques minutes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques a échoué.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger les fichiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive %1 n&apos;a pas pu être décompressée : aucune statistique n&apos;a été importée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importation: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrement: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;enregistrement des statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les fichiers mêlent plusieurs formats de statistiques : aucun n&apos;a été importé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importation annulée : %1 fichier(s) sur %2 enregistré(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fichier(s) sur %2 n&apos;ont pas pu être enregistrés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importation terminée,

les statistiques sont disponibles dans le répertoire:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre radar ne contient pas de statistiques</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaxSpeed</name>
    <message>
        <source>Paramétrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RAPPEL DANGER&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DECLENCHEMENT AFFICHAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dépassement vitesse limite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;affiché en alternance avec l&apos;affichage &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;vitesse excessive&apos;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dépassement vitesse de blocage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est affiché &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;uniquement quand la vitesse mesurée &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;dépasse le seuil de blocage (record de &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;vitesse).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkDialogProgress</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;to be completed&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OVERALL_SETTINGS</name>
    <message>
        <source>Vyrcom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Veuillez sélectionner votre modèle de&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;radar dans la liste suivante :&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merlon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merlon Smiley / Rappel danger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module messagerie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortSelect</name>
    <message>
        <source>Choix du port de communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez sélectionner le port de communication&lt;br/&gt;à utiliser puis cliquer sur OK pour lancer la &lt;br/&gt;connexion sur le radar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressTasks</name>
    <message>
        <source>Hello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traitement en cours ...%1 X %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking internet connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Español</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suomalainen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italiano</source>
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
        <source>Paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revendeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synthèse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une instance de VyrCom est déjà en cours d&apos;exécution:
Une demande d&apos;arrêt va etre envoyée automatiquement
Cliquer sur OK pour continuer ...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La demande d&apos;arrêt de l&apos;instance VyrCom précédente a échoué
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement des fichiers de langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement du thème</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialisations ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche connexion Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche des mises à jour ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification VyrWeb ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche d&apos;un matériel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>externalEnergy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usedEnergy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>batteryLoadingEnergy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>publicLightingDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solarDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>powerSupplyDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominalStateDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sleepStateDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deepSleepStateDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offStateDuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minTemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maxTemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minBatteryVoltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maxBatteryVoltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>publicLightingMaxVoltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peakCurrentMaxSolarLoader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peakCurrentMaxAcdcLoader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ovpLoadingEvents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etat %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>batteryVoltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>externalVoltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>powerSource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loaderState</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>batteryLoadCurrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loaderPeakCurrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>defaultBattery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>defaultDisplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>defaultRadar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>defaultExtended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>defaultMemory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>defaultText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intégration des données ...</source>
        <comment>task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul des statistiques ...</source>
        <comment>task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traitement en cours ...</source>
        <comment>task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traitement Ok</source>
        <comment>task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traitement en attente</source>
        <comment>task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traitement en cours</source>
        <comment>task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seuils de vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus et niveaux de communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion d&apos;alimentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seuils de vitesse Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode d&apos;affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Délais de gestion affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plages horaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode de test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: Bus et niveaux de communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: Gestion d&apos;alimentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: Mode d&apos;affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: Gain du radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: Délais de gestion affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: Plages horaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: Nombre de points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informations statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition globale des statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacement des statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition des statistiques par fragments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection d&apos;un radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacement du fichier de configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demande de mise à l&apos;heure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification du nombre de radars gérés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture de l&apos;ID sélectionné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture du fichier de configuration du radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des radars enregistrés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture version du logiciel interne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stockage commande de configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réinitialisation mémoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: luminosité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seuils de luminosité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: seuils de luminosité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: offset de vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro de série produit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: modèle de radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: modèle de module messagerie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: modèle de mémoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérifications auto-configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement messages prédéfinis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion mode de mesure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition mode de mesure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode espion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode de test entrant/sortant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement des messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosité avancée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse intermédiaire (ambre)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification vitesse intermédiaire (ambre)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seuil batterie alternance niveau puissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification seuil batterie niveau puissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérification mode espion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration des afficheurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anomalies panneau numérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anomalies panneau texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test du modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic connexion GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition modele materiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition : mode dynamique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode dynamique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion liste serveurs GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition liste serveur GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition des defauts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion configuration GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition configuration GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion alimentation GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition gestion alimentation GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion mode d&apos;affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition mode affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition temperature interne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition tensions batterie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition luminosité ambiante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermeture de session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Luminosité avancée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mode flash position custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Mode flash position custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Mot de configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mot de configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réinitialisation matérielle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametrage avance comptage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition parametres avance comptage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition mode ambre uniquement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametrage mode ambre uniquement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Identification SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Identification module GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition etat mise à jour logiciel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition version firmware detaillee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition statut peripheriques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametrage du calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition calendrier etendu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametrage des slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition definition des slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametrage de la TimeZone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition TimeZone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heure de connexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramètrage Heure de connexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition période de remontée des défauts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition position GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition serveur GPRS secondaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serveur GPRS secondaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste statistiques mémorisées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition des statistiques radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Récupération des messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Récupération metadata afficheurs texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Récupération paramètre chargeur batterie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste statistiques energetiques memorisées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture statistiques energetiques memorisées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacement statistiques energetiques memorisées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques avancée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques avancée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horloge interne (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Récupération status chargeur batterie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test de débit transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialisation mise à jour firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléchargement du firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teléchargement du firmware optimise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status mise à jour du firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <comment>firmware support</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le logiciel version %1 de votre radar n&apos;est plus supporté par cette version de VyrCom.&lt;br/&gt;&lt;br/&gt;Nous vous remercions de contacter le support technique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficheur texte :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabricant afficheur numérique :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur afficheur numérique :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbole alternatif :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabricant afficheur texte :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de module radar :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carte SIM OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carte SIM absente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code pin incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carte SIM en erreur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas de réseau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode roaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echec de connexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau de réception=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <comment>Not valid calendar object</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <comment>Not valid calendar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application VYR-MOBILE</source>
        <comment>Calendar origin</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serveur VyrWeb</source>
        <comment>Calendar origin</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logiciel VyrCom</source>
        <comment>Calendar origin</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune requete enregistree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requete enregistree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telechargement commencé et mis en pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur de connexion au serveur FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier corrompu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probleme de memoire flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de cycle R/W sur Flash externe trop grand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limite consommation GPRS atteinte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier telecharge en attente d&apos;analyse/conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier verifie, en attente de conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier pret pour ecriture en memoire externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status inconnu</source>
        <comment>audit gprs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batterie            :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficheur numérique :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radar               :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horloge             :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire             :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficheur texte     :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture du fichier %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport d&apos;audit système Vasktel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version engine : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vasktel, radars pédagogiques et afficheurs de vitesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confidentialité : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ces informations sont confidentielles et ne seront pas communiquées à des tiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous pouvez contacter le Service Après-vente Vasktel pour plus d&apos;informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nous contacter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Après-vente Vasktel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joignez ce rapport à votre demande ; les coordonnées du service figurent dans la documentation livrée avec le radar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de production du rapport : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version logiciel VyrCom : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> revision </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> du </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version logiciel radar : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro de série : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du radar : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etat du matériel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audit : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier d&apos;audit détaillé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin du rapport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vos fichiers de statistiques ont été déplacés dans le répertoire
 %1 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fichier(s) déplacé(s) et %2 répertoire(s) créé(s)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QorvFrame</name>
    <message>
        <source>INTERRUPTION DU CHARGEMENT

Ce fichier de paramètres n&apos;est pas compatible
avec cette version de VYRCOM.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QorvNews</name>
    <message>
        <source>VyrCom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher au démarrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La page %1 n&apos;a pas pu être chargée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadarSettings</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seuil economie d&apos;énergie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau maximum du signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seuil de détection des mesures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Mode économie d&apos;énergie désactivé&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AGD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vasktel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadarSettingsBasic</name>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AGD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vasktel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portée du radar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Règlages manuels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode économie d&apos;énergie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimise la consommation électrique du radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;A noter&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: L&apos;activation de ce mode ralentit &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;légèrement le temps de réaction du radar  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;lorsqu&apos;un véhicule est à l&apos;approche.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramètre(s) incorrect(s), please check.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Choix du port de communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Veuillez sélectionner votre matériel dans la liste &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;ci-dessous et cliquer sur OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotEditor</name>
    <message>
        <source>Créneau</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotSelector</name>
    <message>
        <source>Créneaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créneaux horaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être enregistré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; est utilisé, vous devez tout d&apos;abord supprimer les calendriers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous allez effacer la définition de créneaux:
 &apos;%1&apos; 
Voulez-vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être supprimé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;STOCKAGE DES STATISTIQUES&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE DU RADAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etendu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Enregistre à la seconde près l&apos;heure de&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;chaque relevé. Recommandé pour des&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; campagnes de mesures ponctuelles.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Regoupe les mesures par vitesse sur des &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;tranches de 30 minutes. Adapté pour &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;connaître l&apos;évolution des comportements&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;sur des périodes de plusieurs mois.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer les données existantes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestMsg</name>
    <message>
        <source>Paramétrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;MESSAGE DE TEST&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allumer toutes les LED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::FileUtils</name>
    <message>
        <source>Refusing to remove root directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refusing to remove your home directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove directory &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VyrCloudTask</name>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialisation ...</source>
        <comment>task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrogation serveur ...</source>
        <comment>task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur communication ...</source>
        <comment>task</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VyrFleet</name>
    <message>
        <source>Téléchargement du logiciel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandonner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envoi du logiciel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paquet %1/%2 (total=%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Langues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez la langue que vous souhaitez utiliser pour VyrCom.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pourrez toujours modifier ce choix plus tard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Español</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>customSplashScreen</name>
    <message>
        <source>Indexing %p%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>extendedScheduler</name>
    <message>
        <source>Calendrier annuel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qorvController</name>
    <message>
        <source>File open error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radar</source>
        <comment>controller</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>ping</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <comment>ping</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>account</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Json parse error</source>
        <comment>account</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Account check</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>Report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <comment>server connection</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Lock check</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current position not available</source>
        <comment>recorded location</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <comment>recorded location</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <comment>report upload</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrogation du serveur...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etat d&apos;avancement des integrations...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture d&apos;une session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>stats</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Progress check</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics upload</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radar inconnu</source>
        <comment>statistics upload</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envoi des statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun répertoire de statistiques pour ce radar</source>
        <comment>statistics upload</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive des statistiques n&apos;a pas pu être créée</source>
        <comment>statistics upload</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>t_progress</name>
    <message>
        <source>Vyrcom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#00007f;&quot;&gt;TRANSMISSION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emission:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
