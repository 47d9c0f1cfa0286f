<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="fr">
<context>
    <name>AdvLuminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Kirkkaus</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Ambre</source>
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>Niveau energie haut</source>
        <translation>Korkea energiataso</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Näkyvä</translation>
    </message>
    <message>
        <source>Niveau energie bas</source>
        <translation>Matala energiataso</translation>
    </message>
    <message>
        <source>Afficheur</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>Numérique</source>
        <translation>Numeerinen</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Eclairement extérieur (en Lux)</source>
        <translation>Ulkovalaistus (luxeina)</translation>
    </message>
    <message>
        <source>Puissance d&apos;affichage (%)</source>
        <translation>Näytön teho (%)</translation>
    </message>
</context>
<context>
    <name>AnalogClock</name>
    <message>
        <source>Analog Clock</source>
        <translation>Analoginen kello</translation>
    </message>
</context>
<context>
    <name>Audit</name>
    <message>
        <source>Audit</source>
        <translation>Auditointi</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Paquet</source>
        <translation>Paketti</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Réponse</source>
        <translation>Vastaus</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Alusta</translation>
    </message>
    <message>
        <source>Effectué</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>a échoué</source>
        <translation>epäonnistui</translation>
    </message>
</context>
<context>
    <name>BleAuthentication</name>
    <message>
        <source>Authentification bluetooth</source>
        <translation>Bluetooth-todennus</translation>
    </message>
</context>
<context>
    <name>BootLoader</name>
    <message>
        <source>Configurateur VYRCOM</source>
        <translation>VYRCOM-konfiguraattori</translation>
    </message>
    <message>
        <source>Version microcontrolleur</source>
        <translation>Mikro-ohjaimen versio</translation>
    </message>
    <message>
        <source>Version logiciel</source>
        <comment>bootloader</comment>
        <translation>Ohjelmistoversio</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;MISE A JOUR DU LOGICIEL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;OHJELMISTOPÄIVITYS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SOURCES</source>
        <translation>LÄHTEET</translation>
    </message>
    <message>
        <source>Fichier mémoire flash :</source>
        <translation>Flash-muistin tiedosto:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Fichier composant eeprom :</source>
        <translation>EEPROM-piirin tiedosto:</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Ohjelmoi</translation>
    </message>
    <message>
        <source>Effacement des anciens logiciels</source>
        <translation>Vanhojen ohjelmistojen poisto</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Fichier programme Flash</source>
        <translation>Flash-ohjelmatiedosto</translation>
    </message>
    <message>
        <source>Fichier programme EEprom</source>
        <translation>EEPROM-ohjelmatiedosto</translation>
    </message>
    <message>
        <source>Programmation du matériel</source>
        <translation>Laitteen ohjelmointi</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Sauvegarde du logiciel</source>
        <translation>Ohjelmiston varmuuskopio</translation>
    </message>
    <message>
        <source>Opération impossible, utilitaire de programmation introuvable</source>
        <translation>Toiminto ei ole mahdollinen: ohjelmointityökalua ei löydy</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Détail de la procédure:

</source>
        <translation>Toimenpiteen vaiheet:

</translation>
    </message>
    <message>
        <source>1. Appuyer simultanément sur le bouton ON/OFF et MODE.
</source>
        <translation>1. Paina ON/OFF- ja MODE-painikkeita yhtä aikaa.
</translation>
    </message>
    <message>
        <source>2. Attendre que la led verte clignote.
</source>
        <translation>2. Odota, kunnes vihreä LED vilkkuu.
</translation>
    </message>
    <message>
        <source>3. Relâcher l’appui sur les boutons ON/OFF et MODE....
</source>
        <translation>3. Vapauta ON/OFF- ja MODE-painikkeet....
</translation>
    </message>
    <message>
        <source>1- Positionnez le sélecteur sur &apos;OFF&apos; puis attendez dix secondes.

</source>
        <translation>1- Käännä valitsin asentoon &apos;OFF&apos; ja odota kymmenen sekuntia.

</translation>
    </message>
    <message>
        <source>2- Sélectionnez une autre position puis retournez sur la position &apos;OFF&apos;

</source>
        <translation>2- Valitse jokin toinen asento ja palaa sitten asentoon &apos;OFF&apos;

</translation>
    </message>
    <message>
        <source>3- Lancer la procédure dans les vingt secondes suivantes...

</source>
        <translation>3- Käynnistä toimenpide seuraavien kahdenkymmenen sekunnin kuluessa...

</translation>
    </message>
    <message>
        <source>
Souhaitez-vous poursuivre ?</source>
        <translation>
Haluatko jatkaa?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Programmation effectuée</source>
        <translation>Ohjelmointi valmis</translation>
    </message>
    <message>
        <source>La programmation a échoué</source>
        <translation>Ohjelmointi epäonnistui</translation>
    </message>
    <message>
        <source>Sauvegarde effectuée</source>
        <translation>Varmuuskopio tehty</translation>
    </message>
    <message>
        <source>La sauvegarde a échoué</source>
        <translation>Varmuuskopiointi epäonnistui</translation>
    </message>
    <message>
        <source>Interrompre</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Suoritusvirhe</translation>
    </message>
</context>
<context>
    <name>CalendarSelector</name>
    <message>
        <source>Calendriers</source>
        <translation>Kalenterit</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Aikavälit</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Debut validité</source>
        <translation>Voimassa alkaen</translation>
    </message>
    <message>
        <source>Fin validité</source>
        <translation>Voimassa asti</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nouveau calendrier</source>
        <comment>Calendar creation</comment>
        <translation>Uusi kalenteri</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar creation name</comment>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalenteri</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être créé.</source>
        <translation>Kalenteria &apos;%1&apos; ei voitu luoda.</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar rename</comment>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être renommé.</source>
        <translation>Kalenteria &apos;%1&apos; ei voitu nimetä uudelleen.</translation>
    </message>
    <message>
        <source>Vous allez effacer le calendrier %1.
Voulez-vous continuer ?</source>
        <translation>Kalenteri %1 poistetaan.
Haluatko jatkaa?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être entièrement supprimé.</source>
        <translation>Kalenteria &apos;%1&apos; ei voitu poistaa kokonaan.</translation>
    </message>
    <message>
        <source>Exporter un calendrier</source>
        <comment>Calendar exportation</comment>
        <translation>Vie kalenteri</translation>
    </message>
    <message>
        <source>Calendar file(*.vyrcl)</source>
        <translation>Calendar file(*.vyrcl)</translation>
    </message>
    <message>
        <source>Exportation effectuée</source>
        <comment>Calendar exportation</comment>
        <translation>Vienti valmis</translation>
    </message>
    <message>
        <source>L&apos;exportation a échoué</source>
        <comment>Calendar exportation</comment>
        <translation>Vienti epäonnistui</translation>
    </message>
    <message>
        <source>Importer un calendrier</source>
        <comment>Calendar importation</comment>
        <translation>Tuo kalenteri</translation>
    </message>
    <message>
        <source>L&apos;importation a échoué</source>
        <comment>Calendar importation</comment>
        <translation>Tuonti epäonnistui</translation>
    </message>
    <message>
        <source>Importation effectuée</source>
        <comment>Calendar importation</comment>
        <translation>Tuonti valmis</translation>
    </message>
</context>
<context>
    <name>Campaign</name>
    <message>
        <source>Statistiques</source>
        <translation>Tilastot</translation>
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
    <name>ChgcRec</name>
    <message>
        <source>Courant de préconditionnement (CC)</source>
        <translation>Esilatausvirta (CC)</translation>
    </message>
    <message>
        <source>Courant de charge nominal</source>
        <translation>Nimellinen latausvirta</translation>
    </message>
    <message>
        <source>Courant de détection de fin de charge</source>
        <translation>Latauksen päättymisen tunnistusvirta</translation>
    </message>
    <message>
        <source>Tension nécessaire au courant de préconditionnement</source>
        <translation>Esilatausvirtaan tarvittava jännite</translation>
    </message>
    <message>
        <source>Tension pour commencer un nouveau cycle de charge</source>
        <translation>Uuden latausjakson aloitusjännite</translation>
    </message>
    <message>
        <source>Tension nominale de charge boost en état CV</source>
        <translation>Nimellinen boost-latausjännite CV-tilassa</translation>
    </message>
    <message>
        <source>Tension nominale de charge maintien en état FLOAT</source>
        <translation>Nimellinen ylläpitolatausjännite FLOAT-tilassa</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge Float (pack 6 cellules)</source>
        <translation>Lämpötilakerroin, Float-latausjännite (6 kennon paketti)</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge boost (pack 6 cellules)</source>
        <translation>Lämpötilakerroin, boost-latausjännite (6 kennon paketti)</translation>
    </message>
    <message>
        <source>Température positive de coupure de la charge</source>
        <translation>Positiivinen latauksen katkaisulämpötila</translation>
    </message>
    <message>
        <source>Température positive de reprise de la charge</source>
        <translation>Positiivinen latauksen jatkamislämpötila</translation>
    </message>
    <message>
        <source>Température négative de coupure de la charge</source>
        <translation>Negatiivinen latauksen katkaisulämpötila</translation>
    </message>
    <message>
        <source>Température négative de reprise de la charge</source>
        <translation>Negatiivinen latauksen jatkamislämpötila</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CC</source>
        <translation>Suurin yhtäjaksoinen aika CC-tilassa</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CV en mode secteur</source>
        <translation>Suurin yhtäjaksoinen aika CV-tilassa verkkovirtakäytössä</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interuption dans l&apos;état CV en mode solaire</source>
        <translation>Suurin yhtäjaksoinen aika CV-tilassa aurinkokäytössä</translation>
    </message>
    <message>
        <source>Temps maximum passé quotidiennement dans l&apos;état CV</source>
        <translation>Suurin päivittäinen aika CV-tilassa</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>Configurateur</source>
        <translation>Konfiguraattori</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Määritä</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profiili</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Tekstinäyttö</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur texte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Tekstinäyttö&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur numérique&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Numeronäyttö&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Module radar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Tutkamoduuli&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Communication&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Tiedonsiirto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Numeronäyttö</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Kaksivärinen</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Yksivärinen</translation>
    </message>
    <message>
        <source>Symbole alternatif</source>
        <translation>Vaihtoehtosymboli</translation>
    </message>
    <message>
        <source>Rappel danger</source>
        <translation>Vaaramuistutus</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Hymiö</translation>
    </message>
    <message>
        <source>Module radar</source>
        <translation>Tutkamoduuli</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antenni</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Tiedonsiirto</translation>
    </message>
    <message>
        <source>Modem GPRS</source>
        <translation>GPRS-modeemi</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Lisäasetukset</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Määritykset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>défaut</source>
        <translation>oletus</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Virheellinen tiedostomuoto</translation>
    </message>
    <message>
        <source>Bad serialization key</source>
        <translation>Virheellinen sarjallistamisavain</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>Tiedoston avausvirhe</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas pu être enregistrés dans %1 :
%2</source>
        <translation>Profiileja ei voitu tallentaa kohteeseen %1:
%2</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Ei yhteyttä</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Yksivärinen</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Vaara</translation>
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
        <translation>Profiilitiedosto %1 on vajaa, eikä sitä voitu lukea: sen profiileja ei tarjota.

Se säilytetään nimellä %2 seuraavassa tallennuksessa.</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas été enregistrés : le fichier incomplet %1 n&apos;a pas pu être conservé sous le nom %2 :
%3</source>
        <translation>Profiileja ei tallennettu: vajaata tiedostoa %1 ei voitu säilyttää nimellä %2:
%3</translation>
    </message>
</context>
<context>
    <name>CountImpactParser</name>
    <message>
        <source>File open error</source>
        <translation>Tiedoston avausvirhe</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Tiedoston kirjoitusvirhe</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Virheellinen tiedostomuoto</translation>
    </message>
</context>
<context>
    <name>DialogCRC</name>
    <message>
        <source>Calc CRC</source>
        <translation>Laske CRC</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Syöte</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Laske</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Muoto</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Desimaali</translation>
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
        <translation>Algoritmi</translation>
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
        <translation>Näyttö aikaväleittäin</translation>
    </message>
    <message>
        <source>JOURS</source>
        <translation>PÄIVÄT</translation>
    </message>
    <message>
        <source>lundi</source>
        <translation>maanantai</translation>
    </message>
    <message>
        <source>mardi</source>
        <translation>tiistai</translation>
    </message>
    <message>
        <source>mercredi</source>
        <translation>keskiviikko</translation>
    </message>
    <message>
        <source>jeudi</source>
        <translation>torstai</translation>
    </message>
    <message>
        <source>vendredi</source>
        <translation>perjantai</translation>
    </message>
    <message>
        <source>samedi</source>
        <translation>lauantai</translation>
    </message>
    <message>
        <source>dimanche</source>
        <translation>sunnuntai</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>HEURES DE FONCTIONNEMENT</source>
        <translation>TOIMINTA-AJAT</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Alku</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Loppu</translation>
    </message>
    <message>
        <source>Créneau 1</source>
        <translation>Aikaväli 1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Créneau 2</source>
        <translation>Aikaväli 2</translation>
    </message>
    <message>
        <source>Créneau 3</source>
        <translation>Aikaväli 3</translation>
    </message>
    <message>
        <source>Créneau 4</source>
        <translation>Aikaväli 4</translation>
    </message>
    <message>
        <source>Fonctionnement radar limité à ces créneaux</source>
        <translation>Näyttö toimii vain näinä aikaväleinä</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalenteri</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>KYNNYKSET</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Pienin näyttönopeus</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Värinvaihtonopeus</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Varoituskynnys ennen punaista näyttöä</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Vilkkumisen laukaisunopeus</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Näytön estonopeus</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Releen laukaisunopeus</translation>
    </message>
    <message>
        <source>MODE COMPLEMENTAIRE</source>
        <translation>LISÄTILA</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Vaihtoehtoinen näyttö käytössä</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>VIESTIT</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Viesti nro 1</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Viesti nro 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Viesti nro 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Viesti nro 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Viesti nro 5</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt; font-weight:600; color:#0000ff;&quot;&gt;Dynaaminen näyttö&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse de clignotement:</source>
        <translation>Vilkkumisnopeus:</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Hidas</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Keski</translation>
    </message>
    <message>
        <source>Rapide</source>
        <translation>Nopea</translation>
    </message>
    <message>
        <source>Durée du cycle:</source>
        <translation>Jakson kesto:</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Période de clignotement:</source>
        <translation>Vilkkumisjakso:</translation>
    </message>
</context>
<context>
    <name>ExtendedScheduler</name>
    <message>
        <source>Slot inactif</source>
        <translation>Passiivinen aikaväli</translation>
    </message>
    <message>
        <source>Calendrier annuel</source>
        <translation>Vuosikalenteri</translation>
    </message>
    <message>
        <source>Le calendrier n&apos;a pas pu être enregistré ; les jours enregistrés sont inchangés.</source>
        <translation>Kalenteria ei voitu tallentaa; tallennetut päivät ovat ennallaan.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;FLASH-VIESTIN ASETUKSET&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message flash sera affiché dès que la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;mesurée sera compatible avec la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;associée au message sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Flash-viesti näytetään heti, kun &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;mitattu nopeus vastaa valittuun &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;viestiin liitettyä nopeutta.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Type de flash</source>
        <translation>Flash-tyyppi</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Yksi</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Kaksi</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Kolme</translation>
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
        <translation>Liike vasemmalle</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Liike oikealle</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Liike ylös</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Liike alas</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Hajonta vasemmalle</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Hajonta oikealle</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Hajonta ylös</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Hajonta alas</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>Keskeltä sivuille</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>Sivuilta keskelle</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>Keskeltä ylös/alas</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>Ylhäältä/alhaalta keskelle</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Vilkkuminen</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Mode continu</source>
        <translation>Jatkuva tila</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Kiitos</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Varovasti</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Hidasta</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Vaara</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Hymy</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Surunaama</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Hidastetöyssy</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>Koulumuistutus</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Risteys</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Oikea mutka</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Vasen mutka</translation>
    </message>
    <message>
        <source>Virages droite/gauche</source>
        <translation>Mutkat oikealle/vasemmalle</translation>
    </message>
    <message>
        <source>Virages gauche/droite</source>
        <translation>Mutkat vasemmalle/oikealle</translation>
    </message>
    <message>
        <source>Zone 30</source>
        <translation>30-alue</translation>
    </message>
    <message>
        <source>Zone 50</source>
        <translation>50-alue</translation>
    </message>
    <message>
        <source>Zone 70</source>
        <translation>70-alue</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Liian kovaa</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>Le fichier image

%1

 est introuvable ?</source>
        <translation type="vanished">Kuvatiedostoa

%1

 ei löydy?</translation>
    </message>
</context>
<context>
    <name>LogAuthentication</name>
    <message>
        <source>Authentification</source>
        <translation>Todennus</translation>
    </message>
</context>
<context>
    <name>Luminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Kirkkaus</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Minimi:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Maksimi:</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Näkyvä</translation>
    </message>
    <message>
        <source>Ambre/Vert</source>
        <translation>Keltainen/vihreä</translation>
    </message>
    <message>
        <source>Luminosité de l&apos;affichage:</source>
        <translation>Näytön kirkkaus:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Ympäristön kirkkaus</translation>
    </message>
    <message>
        <source>Luminosité émise</source>
        <translation>Tuotettu kirkkaus</translation>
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
        <translation>Liitä laite ja käynnistä tunnistus</translation>
    </message>
    <message>
        <source>Recharger les paramètres stockés dans le radar</source>
        <translation>Lataa uudelleen nopeusnäyttöön tallennetut parametrit</translation>
    </message>
    <message>
        <source>Rafaîchir</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Détection automatique d&apos;un équipement&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Laitteen automaattinen tunnistus&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Détection équipement</source>
        <translation>Laitteen tunnistus</translation>
    </message>
    <message>
        <source>Détecter</source>
        <translation>Tunnista</translation>
    </message>
    <message>
        <source>Statistiques disponibles dans votre radar</source>
        <translation>Nopeusnäytössä olevat tilastot</translation>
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
        <source>Mode</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Effacer les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Poista tilastot&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Statistiques disponibles sur cet ordinateur</source>
        <translation>Tällä tietokoneella olevat tilastot</translation>
    </message>
    <message>
        <source>Mesures totales</source>
        <translation>Mittauksia yhteensä</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>päivää</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Télécharger les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Lataa tilastot&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Télécharger les statistiques</source>
        <translation>Lataa tilastot</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Récupérer les statistiques depuis VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Hae tilastot VYR-MOBILE-sovelluksesta&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Statistiques VYR-MOBILE</source>
        <translation>VYR-MOBILE-tilastot</translation>
    </message>
    <message>
        <source>Détecter le matériel</source>
        <translation>Tunnista laite</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Version logicielle</source>
        <translation>Ohjelmistoversio</translation>
    </message>
    <message>
        <source>MATERIEL</source>
        <translation>LAITE</translation>
    </message>
    <message>
        <source>Identification:</source>
        <translation>Tunnistus:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>KYNNYKSET</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Pienin näyttönopeus</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Värinvaihtonopeus</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Varoituskynnys ennen punaista näyttöä</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Vilkkumisen laukaisunopeus</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Näytön estonopeus</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Releen laukaisunopeus</translation>
    </message>
    <message>
        <source>Affichage tricolore (vert / ambre / rouge )</source>
        <translation>Kolmivärinen näyttö (vihreä / keltainen / punainen )</translation>
    </message>
    <message>
        <source>STATISTIQUES</source>
        <translation>TILASTOT</translation>
    </message>
    <message>
        <source>Simple sens</source>
        <translation>Yksi suunta</translation>
    </message>
    <message>
        <source>Double sens</source>
        <translation>Molemmat suunnat</translation>
    </message>
    <message>
        <source>ESPION</source>
        <translation>VAKOILU</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Fréquence </source>
        <translation>Taajuus </translation>
    </message>
    <message>
        <source>1/10 sec</source>
        <translation>1/10 sec</translation>
    </message>
    <message>
        <source>MODES COMPLEMENTAIRES</source>
        <translation>LISÄTILAT</translation>
    </message>
    <message>
        <source>Affichage par créneaux</source>
        <translation>Näyttö aikaväleittäin</translation>
    </message>
    <message>
        <source>Type d&apos;affichage alternatif :</source>
        <translation>Vaihtoehtoisen näytön tyyppi:</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Vaihtoehtoinen näyttö käytössä</translation>
    </message>
    <message>
        <source>Fonction panneau dynamique</source>
        <translation>Dynaamisen taulun toiminto</translation>
    </message>
    <message>
        <source>Affichage ambre uniquement</source>
        <translation>Vain keltainen näyttö</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>VIESTIT</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Viesti nro 1</translation>
    </message>
    <message>
        <source>Flash actif</source>
        <translation>Flash käytössä</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Viesti nro 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Viesti nro 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Viesti nro 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Viesti nro 5</translation>
    </message>
    <message>
        <source>Mode flash</source>
        <translation>Flash-tila</translation>
    </message>
    <message>
        <source>HORLOGE</source>
        <translation>KELLO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;CONFIGURATION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;MÄÄRITYKSET&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Asento 1</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Asento 2</translation>
    </message>
    <message>
        <source>Position 3</source>
        <translation>Asento 3</translation>
    </message>
    <message>
        <source>Position 4</source>
        <translation>Asento 4</translation>
    </message>
    <message>
        <source>Position 5</source>
        <translation>Asento 5</translation>
    </message>
    <message>
        <source>Position custom</source>
        <translation>Mukautettu asento</translation>
    </message>
    <message>
        <source>Position Custom Bis</source>
        <translation>Mukautettu asento bis</translation>
    </message>
    <message>
        <source>DUREES</source>
        <translation>KESTOT</translation>
    </message>
    <message>
        <source>Maintien du relais</source>
        <translation>Releen pito</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Affichage de la vitesse</source>
        <translation>Nopeuden näyttö</translation>
    </message>
    <message>
        <source>Affichage complémentaire</source>
        <translation>Lisänäyttö</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Affichage désactivé</source>
        <translation>Näyttö pois</translation>
    </message>
    <message>
        <source>Affichage du message</source>
        <translation>Viestin näyttö</translation>
    </message>
    <message>
        <source>Durée de clignotement</source>
        <translation>Vilkkumisen kesto</translation>
    </message>
    <message>
        <source>LOGICIEL</source>
        <translation>OHJELMISTO</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versio:</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>MESSAGE N° 6</source>
        <translation>VIESTI NRO 6</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Teksti:</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>MÄÄRITYKSET</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Tutkan vahvistus</translation>
    </message>
    <message>
        <source>Délai auto-extinction</source>
        <translation>Sammutusviive</translation>
    </message>
    <message>
        <source>x  5 sec.</source>
        <translation>x  5 sec.</translation>
    </message>
    <message>
        <source>Affichage mise sous tension</source>
        <translation>Näyttö virran kytkeytyessä</translation>
    </message>
    <message>
        <source>LUMINOSITE</source>
        <translation>KIRKKAUS</translation>
    </message>
    <message>
        <source>Rouge:</source>
        <translation>Punainen:</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Vert/Ambre:</source>
        <translation>Vihreä/keltainen:</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Muuta</translation>
    </message>
    <message>
        <source>Environnement</source>
        <translation>Ympäristö</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>Testaa</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>AKKU</translation>
    </message>
    <message>
        <source>niveau normal</source>
        <translation>normaali taso</translation>
    </message>
    <message>
        <source>1/10 Volts</source>
        <translation>1/10 Volts</translation>
    </message>
    <message>
        <source>Desactivation message</source>
        <translation>Viesti pois</translation>
    </message>
    <message>
        <source>niveau bas</source>
        <translation>matala taso</translation>
    </message>
    <message>
        <source>sécurité</source>
        <translation>turvataso</translation>
    </message>
    <message>
        <source>BUS</source>
        <translation>VÄYLÄ</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Tutka</translation>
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
        <translation>Numeronäyttö:</translation>
    </message>
    <message>
        <source>Affichage messagerie</source>
        <translation>Viestinäyttö</translation>
    </message>
    <message>
        <source>FONCTIONS</source>
        <translation>TOIMINNOT</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluuttinen</translation>
    </message>
    <message>
        <source>Différential</source>
        <translation>Differentiaalinen</translation>
    </message>
    <message>
        <source>Unités</source>
        <translation>Yksiköt</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mailit</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>SEURAAMUKSET</translation>
    </message>
    <message>
        <source>Dépassement</source>
        <translation>Ylitys</translation>
    </message>
    <message>
        <source>points perdus</source>
        <translation>menetetyt pisteet</translation>
    </message>
    <message>
        <source>SIMULATION</source>
        <translation>SIMULOINTI</translation>
    </message>
    <message>
        <source>Vitesse de départ</source>
        <translation>Alkunopeus</translation>
    </message>
    <message>
        <source>Vitesse d&apos;arrivée</source>
        <translation>Loppunopeus</translation>
    </message>
    <message>
        <source>Pas d&apos;incrémentation de la vitesse</source>
        <translation>Nopeuden lisäysaskel</translation>
    </message>
    <message>
        <source>Nombre d&apos;affichage / pas</source>
        <translation>Näyttöjä / askel</translation>
    </message>
    <message>
        <source>CONSOLE</source>
        <translation>KONSOLI</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>PORT SETTINGS</source>
        <translation>PORTIN ASETUKSET</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Open port</source>
        <translation>Avaa portti</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>AVAA</translation>
    </message>
    <message>
        <source>Close port</source>
        <translation>Sulje portti</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SULJE</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Siirtonopeus</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Pariteetti</translation>
    </message>
    <message>
        <source>Flowcontrol</source>
        <translation>Vuonohjaus</translation>
    </message>
    <message>
        <source>Apply port settings</source>
        <translation>Käytä portin asetuksia</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>KÄYTÄ</translation>
    </message>
    <message>
        <source>Cancel new settings </source>
        <translation>Peruuta uudet asetukset </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>PERUUTA</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Viestit</translation>
    </message>
    <message>
        <source>TRANSFERT</source>
        <translation>SIIRTO</translation>
    </message>
    <message>
        <source>Ecrasement des anciennes commandes</source>
        <translation>Vanhojen komentojen korvaus</translation>
    </message>
    <message>
        <source>Mise à l&apos;heure du radar</source>
        <translation>Nopeusnäytön kellon asetus</translation>
    </message>
    <message>
        <source>Effacement automatique des statistiques</source>
        <translation>Tilastojen automaattinen poisto</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>RADARS ENREGISTRES</source>
        <translation>TALLENNETUT NOPEUSNÄYTÖT</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Odottaa</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Alku</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Loppu</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Paramètrer</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Alusta</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>LOKI</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Télécharger les messages dans le radar</source>
        <translation>Lataa viestit nopeusnäyttöön</translation>
    </message>
    <message>
        <source>LISTE DES MESSAGES</source>
        <translation>VIESTILUETTELO</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Malli</translation>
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
        <translation>Kirkkaus:</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Kirkas</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Himmeä</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Initialise les messages avec les paramètres usine</source>
        <translation>Palauttaa viestien tehdasparametrit</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>VIESTI</translation>
    </message>
    <message>
        <source>texte:</source>
        <translation>teksti:</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Hyväksy</translation>
    </message>
    <message>
        <source>Symbole:</source>
        <translation>Symboli:</translation>
    </message>
    <message>
        <source>- aucun -</source>
        <translation>- ei mitään -</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Kiitos</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Varovasti</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Hidasta</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Vaara</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Hymy</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Surunaama</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Hidastetöyssy</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>Koulumuistutus</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Risteys</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Oikea mutka</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Vasen mutka</translation>
    </message>
    <message>
        <source>Succession de virages D/G</source>
        <translation>Mutkia peräkkäin O/V</translation>
    </message>
    <message>
        <source>Succession de virage G/D</source>
        <translation>Mutkia peräkkäin V/O</translation>
    </message>
    <message>
        <source>Limitation 30</source>
        <translation>Rajoitus 30</translation>
    </message>
    <message>
        <source>Limitation 50</source>
        <translation>Rajoitus 50</translation>
    </message>
    <message>
        <source>Limitation 70</source>
        <translation>Rajoitus 70</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Liian kovaa</translation>
    </message>
    <message>
        <source>dump</source>
        <translation>dump</translation>
    </message>
    <message>
        <source>Effet:</source>
        <translation>Tehoste:</translation>
    </message>
    <message>
        <source>Mouvement vers la gauche</source>
        <translation>Liike vasemmalle</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Liike oikealle</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Liike ylös</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Liike alas</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Hajonta vasemmalle</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Hajonta oikealle</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Hajonta ylös</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Hajonta alas</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>Keskeltä sivuille</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>Sivuilta keskelle</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>Keskeltä ylös/alas</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>Ylhäältä/alhaalta keskelle</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Vilkkuminen</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Actualiser la tension de la batterie</source>
        <translation>Päivitä akun jännite</translation>
    </message>
    <message>
        <source>Horloge</source>
        <translation>Kello</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Synchronise l&apos;horloge du radar </source>
        <translation>Synkronoi nopeusnäytön kellon </translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Kello</translation>
    </message>
    <message>
        <source>Décalage horaire radar</source>
        <translation>Nopeusnäytön aikaero</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Actualiser la valeur de température</source>
        <translation>Päivitä lämpötilan arvo</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Lämpö</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>Lancer un test GPRS complet</source>
        <translation>Käynnistä täydellinen GPRS-testi</translation>
    </message>
    <message>
        <source>Serveur Vasktel</source>
        <translation>Vasktel-palvelin</translation>
    </message>
    <message>
        <source>Tester la connexion Internet et la connexion avec le serveur Vasktel</source>
        <translation>Testaa Internet-yhteys ja yhteys Vasktel-palvelimeen</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Kirkkaus</translation>
    </message>
    <message>
        <source>Actualiser la valeur de luminosité (long)</source>
        <translation>Päivitä kirkkausarvo (hidas)</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Todennus</translation>
    </message>
    <message>
        <source>Code bluetooth</source>
        <translation>Bluetooth-koodi</translation>
    </message>
    <message>
        <source>Sélecteur</source>
        <translation>Valitsin</translation>
    </message>
    <message>
        <source>Diagnostic détaillé de votre équipement</source>
        <translation>Laitteen yksityiskohtainen diagnostiikka</translation>
    </message>
    <message>
        <source>Diagnostic matériel</source>
        <translation>Laitediagnostiikka</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Intégre les données de votre application mobile dans la base de données Statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Lisää mobiilisovelluksen tiedot tilastotietokantaan&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Historique des transmissions avec le matériel</source>
        <translation>Laitteen tiedonsiirtohistoria</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>Envoyer le rapport d&apos;audit au Service Après-Vente.</source>
        <translation>Lähetä auditointiraportti huoltoon.</translation>
    </message>
    <message>
        <source>Transmettre</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Numeronäyttö</translation>
    </message>
    <message>
        <source>Antenne radar</source>
        <translation>Tutkan antenni</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Sisäinen kello</translation>
    </message>
    <message>
        <source>Mémoire</source>
        <translation>Muisti</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Tekstinäyttö</translation>
    </message>
    <message>
        <source>Connexion GPRS</source>
        <translation>GPRS-yhteys</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Varattu</translation>
    </message>
    <message>
        <source>Test du matériel</source>
        <translation>Laitetesti</translation>
    </message>
    <message>
        <source>Identification modem</source>
        <translation>Modeemin tunnistetiedot</translation>
    </message>
    <message>
        <source>Identification SIM</source>
        <translation>SIM-tunnistetiedot</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modeemi</translation>
    </message>
    <message>
        <source>Carte SIM</source>
        <translation>SIM-kortti</translation>
    </message>
    <message>
        <source>Type de connexion</source>
        <translation>Yhteystyyppi</translation>
    </message>
    <message>
        <source>Qualité de réception</source>
        <translation>Vastaanoton laatu</translation>
    </message>
    <message>
        <source>Connexion internet</source>
        <translation>Internet-yhteys</translation>
    </message>
    <message>
        <source>Serveur principal</source>
        <translation>Pääpalvelin</translation>
    </message>
    <message>
        <source>Serveur secondaire</source>
        <translation>Varapalvelin</translation>
    </message>
    <message>
        <source>Test avancée de la connexion GPRS</source>
        <translation>GPRS-yhteyden laajennettu testi</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostiikka</translation>
    </message>
    <message>
        <source>Envoyer les paramètres</source>
        <translation>Lähetä parametrit</translation>
    </message>
    <message>
        <source>Vos données dans le Cloud</source>
        <translation>Tietosi pilvessä</translation>
    </message>
    <message>
        <source>Connexion sur VyrWeb</source>
        <translation>Yhteys VyrWebiin</translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation>VyrWeb</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Jakso</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le volume de données à transmettre pouvant être important, vous pouvez l&apos;optimiser en sélectionnant les données correspondant à votre besoin.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Vous pourrez bien entendu compléter le téléchargement ultérieurement.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Siirrettävän datan määrä voi olla suuri, joten voit pienentää sitä valitsemalla vain tarvitsemasi tiedot.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Voit tietenkin jatkaa latausta myöhemmin.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Une année</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>6 mois</source>
        <translation>6 kuukautta</translation>
    </message>
    <message>
        <source>3 mois</source>
        <translation>3 kuukautta</translation>
    </message>
    <message>
        <source>Dernier mois</source>
        <translation>Viime kuukausi</translation>
    </message>
    <message>
        <source>Dernière semaine</source>
        <translation>Viime viikko</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>Non synchronisé</source>
        <translation>Ei synkronoitu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Numéro série</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Tunnistetiedot</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synkronointi</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>VyrCom</source>
        <translation>VyrCom</translation>
    </message>
    <message>
        <source>Serveur</source>
        <translation>Palvelin</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>Alkaen</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>Asti</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Toiminta</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synkronoi</translation>
    </message>
    <message>
        <source>Calendriers disponibles</source>
        <translation>Käytettävissä olevat kalenterit</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalenteri</translation>
    </message>
    <message>
        <source>Jour courant</source>
        <translation>Nykyinen päivä</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Dernier jour du calendrier</source>
        <translation>Kalenterin viimeinen päivä</translation>
    </message>
    <message>
        <source>Fuseau horaire du radar</source>
        <translation>Nopeusnäytön aikavyöhyke</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Aikavälit</translation>
    </message>
    <message>
        <source>Calendriers</source>
        <translation>Kalenterit</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Mode debug activé au démarrage

Vous ne devriez pas diffuser cette version.

</source>
        <translation>Virheenkorjaustila käytössä käynnistyksessä

Tätä versiota ei pidä jakaa.

</translation>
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
        <source>&amp;Ouvrir</source>
        <translation>&amp;Avaa</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Charger les paramètres</source>
        <translation>Lataa parametrit</translation>
    </message>
    <message>
        <source>Enregi&amp;strer</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres</source>
        <translation>Tallenna parametrit</translation>
    </message>
    <message>
        <source>&amp;Réinitialiser</source>
        <translation>&amp;Nollaa</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Paramétres par défaut</source>
        <translation>Oletusparametrit</translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Effacer les statistiques du radar</source>
        <translation>Poista nopeusnäytön tilastot</translation>
    </message>
    <message>
        <source>&amp;Paramètrage</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Määritykset</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Kieli</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Langue du logiciel</source>
        <translation>Ohjelmiston kieli</translation>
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
        <source>&amp;Aide</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>Ouvrir un fichier de paramètres</source>
        <translation>Avaa parametritiedosto</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration</source>
        <translation>Tallenna määritykset</translation>
    </message>
    <message>
        <source>Tester le matériel</source>
        <translation>Testaa laite</translation>
    </message>
    <message>
        <source>Charger une configuration</source>
        <translation>Lataa määritykset</translation>
    </message>
    <message>
        <source>Recharger les paramètres</source>
        <translation>Lataa parametrit uudelleen</translation>
    </message>
    <message>
        <source>Configuration du matériel</source>
        <translation>Laitteen määritykset</translation>
    </message>
    <message>
        <source>à propos de %1</source>
        <translation>tietoja ohjelmasta %1</translation>
    </message>
    <message>
        <source>Langage</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Langue:</source>
        <translation>Kieli:</translation>
    </message>
    <message>
        <source>CODE BLUETOOTH</source>
        <translation>BLUETOOTH-KOODI</translation>
    </message>
    <message>
        <source>Votre radar pédagogique est équipé d&apos;un code Bluetooth unique&lt;br/&gt;Ce code est nécessaire pour le premier appairage avec votre ordinateur/smartphone</source>
        <translation>Nopeusnäytössäsi on yksilöllinen Bluetooth-koodi&lt;br/&gt;Koodia tarvitaan ensimmäiseen paritukseen tietokoneen/älypuhelimen kanssa</translation>
    </message>
    <message>
        <source>Nom du radar:</source>
        <translation>Nopeusnäytön nimi:</translation>
    </message>
    <message>
        <source>Identifiant :</source>
        <translation>Tunnus:</translation>
    </message>
    <message>
        <source>Code bluetooth:</source>
        <translation>Bluetooth-koodi:</translation>
    </message>
    <message>
        <source>Vous disposez de plusieurs radars ? Indiquez son emplacement&lt;br/&gt;sur ce document pour mieux vous y retrouver !</source>
        <translation>Onko sinulla useita nopeusnäyttöjä? Merkitse sen sijainti&lt;br/&gt;tähän asiakirjaan, niin löydät sen helpommin!</translation>
    </message>
    <message>
        <source>Document à conserver précieusement</source>
        <translation>Säilytä tämä asiakirja huolellisesti</translation>
    </message>
    <message>
        <source>Code BlueTooth</source>
        <translation>Bluetooth-koodi</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF Documents (*.pdf)</translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation>PostScript-muoto (.ps) ei ole käytettävissä: valitse tiedostonimi, jonka pääte on .pdf.</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Suoritusvirhe</translation>
    </message>
    <message>
        <source>L&apos;écriture du fichier %1 a échoué</source>
        <translation>Tiedoston %1 kirjoittaminen epäonnistui</translation>
    </message>
    <message>
        <source>L&apos;ouverture du fichier %1 a échoué</source>
        <translation>Tiedoston %1 avaaminen epäonnistui</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>Portti avattu</translation>
    </message>
    <message>
        <source>Port not opened</source>
        <translation>Porttia ei avattu</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Portti suljettu</translation>
    </message>
    <message>
        <source>Opération impossible, aucun matériel n&apos;est connecté</source>
        <translation>Toiminto ei ole mahdollinen: laitetta ei ole liitetty</translation>
    </message>
    <message>
        <source>Désirez-vous lancer une détection automatique du matériel ?
</source>
        <translation>Käynnistetäänkö laitteen automaattinen tunnistus?
</translation>
    </message>
    <message>
        <source>Le mot de passe de session n&apos;a pas pu être enregistré</source>
        <translation>Istunnon salasanaa ei voitu tallentaa</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <translation>Alustus</translation>
    </message>
    <message>
        <source>Recherche:</source>
        <translation>Haku:</translation>
    </message>
    <message>
        <source>Ouverture du port &apos;%1&apos;...</source>
        <translation>Avataan porttia &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Waiting for port open completion</source>
        <translation>Odotetaan portin avautumista</translation>
    </message>
    <message>
        <source>Interrogation du port &apos;%1&apos;...</source>
        <translation>Kysellään porttia &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Aucun matériel n&apos;a été détecté ?

Pouvez-vous :

1. Vérifier que les pilotes USB/Bluetooth sont installés,

2. Vérifier que l&apos;appareil est sous tension,

3. Relancer le test de détection.

</source>
        <translation>Laitetta ei tunnistettu?

Tee seuraavat toimet:

1. Tarkista, että USB-/Bluetooth-ajurit on asennettu,

2. Tarkista, että laitteeseen on kytketty virta,

3. Käynnistä tunnistustesti uudelleen.

</translation>
    </message>
    <message>
        <source>VyrCom %1 n&apos;est pas compatible avec le logiciel embarqué de votre radar (%2)&lt;br/&gt;&lt;br/&gt;Vous pouvez installer la dernière version de VyrCom  en vous connectant &lt;br/&gt;sur le site </source>
        <translation>VyrCom %1 ei ole yhteensopiva nopeusnäytön laiteohjelmiston kanssa (%2)&lt;br/&gt;&lt;br/&gt;VyrComin uusimman version voi asentaa &lt;br/&gt;sivustolta </translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;Cette mise  à jour vous permettra de bénéficier des toutes dernières évolutions &lt;br/&gt;et de garantir un paramétrage optimal de votre équipement.</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Päivitys tuo käyttöön uusimmat parannukset &lt;br/&gt;ja varmistaa laitteen parhaat asetukset.</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <translation>Sisäinen virhe - ota yhteyttä jälleenmyyjään</translation>
    </message>
    <message>
        <source>Vyrcom Server</source>
        <translation>Vyrcom Server</translation>
    </message>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>Palvelinta ei voitu käynnistää: %1.</translation>
    </message>
    <message>
        <source>Réinitialisation du matériel</source>
        <translation>Laitteen nollaus</translation>
    </message>
    <message>
        <source>Reset en cours (%1 sec.) ...</source>
        <translation>Nollaus käynnissä (%1 s) ...</translation>
    </message>
    <message>
        <source>Vérification des paramètres</source>
        <translation>Parametrien tarkistus</translation>
    </message>
    <message>
        <source>Le gain du radar a été modifié.&lt;br/&gt;Ancienne valeur : &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Nouvelle valeur : &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>Tutkan vahvistusta on muutettu.&lt;br/&gt;Vanha arvo: &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Uusi arvo: &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Voitko tarkistaa sen?</translation>
    </message>
    <message>
        <source>Les délais de gestion d&apos;affichage ont été modifiés.&lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>Näytön ohjauksen viiveitä on muutettu.&lt;br/&gt;Voitko tarkistaa ne?</translation>
    </message>
    <message>
        <source>&amp;Calc Timeout</source>
        <translation>&amp;Laske aikakatkaisu</translation>
    </message>
    <message>
        <source>Ca&amp;lc CRC</source>
        <translation>&amp;Laske CRC</translation>
    </message>
    <message>
        <source>Fichier d&apos;échange</source>
        <translation>Tiedonsiirtotiedosto</translation>
    </message>
    <message>
        <source>Enregistrer les échanges...</source>
        <translation>Tallenna tiedonsiirto...</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas été modifié : le changer pourrait effacer des statistiques qui ne sont pas enregistrées.</source>
        <translation>Nopeusnäytön tallennustilaa ei muutettu: sen muuttaminen voisi poistaa tilastoja, joita ei ole tallennettu.</translation>
    </message>
    <message>
        <source>Paramètrage effectué
</source>
        <translation>Asetukset tehty
</translation>
    </message>
    <message>
        <source>Modem inaccessible</source>
        <translation>Modeemiin ei saada yhteyttä</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de la carte SIM ...</source>
        <translation>Tarkistetaan SIM-kortin tila ...</translation>
    </message>
    <message>
        <source>Vérification du type de connexion et mesure de la qualité ...</source>
        <translation>Tarkistetaan yhteystyyppi ja mitataan laatu ...</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de connexion GPRS ...</source>
        <translation>Tarkistetaan GPRS-yhteyden tila ...</translation>
    </message>
    <message>
        <source>Echec de la connexion</source>
        <translation>Yhteys epäonnistui</translation>
    </message>
    <message>
        <source>Vérification de la connexion au serveur Internet...</source>
        <translation>Tarkistetaan yhteys Internet-palvelimeen...</translation>
    </message>
    <message>
        <source>Diagnostic avancé de la connexion GPRS</source>
        <translation>GPRS-yhteyden laajennettu diagnostiikka</translation>
    </message>
    <message>
        <source>Démarrage du test ...</source>
        <translation>Testi käynnistyy ...</translation>
    </message>
    <message>
        <source>Vérification présence modem ...</source>
        <translation>Tarkistetaan, onko modeemi paikalla ...</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Nopeuden korjaus</translation>
    </message>
    <message>
        <source>Valeur:</source>
        <translation>Arvo:</translation>
    </message>
    <message>
        <source>Ce radar est paramétré en mode espion.</source>
        <translation>Nopeusnäytön parametrit on asetettu vakoilutilaan.</translation>
    </message>
    <message>
        <source>Les statistiques de vitesse sont enregistrées mais ne sont pas affichées pour le public.</source>
        <translation>Nopeustilastot tallennetaan, mutta niitä ei näytetä yleisölle.</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge ...</source>
        <translation>Varoituskynnys ennen punaista näyttöä ...</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement ...</source>
        <translation>Vilkkumisen laukaisunopeus ...</translation>
    </message>
    <message>
        <source>Cliquer sur OK
pour terminer le test</source>
        <translation>Lopeta testi
valitsemalla OK</translation>
    </message>
    <message>
        <source>Les paramètres de luminosité ont été transmis
et seront pris en compte dans quelques secondes

Une séquence de test va être déclenchée.</source>
        <translation>Kirkkausparametrit on lähetetty
ja ne tulevat voimaan muutaman sekunnin kuluttua

Testijakso käynnistetään.</translation>
    </message>
    <message>
        <source>Délai auto-extinction (x 5 sec.):</source>
        <translation>Automaattisen sammutuksen viive (x 5 s):</translation>
    </message>
    <message>
        <source>Seuil d&apos;auto-extinction %1 sec. transmis au matériel.

</source>
        <translation>Automaattisen sammutuksen kynnys %1 s lähetetty laitteeseen.

</translation>
    </message>
    <message>
        <source>L&apos;utilisation de l&apos;affichage ambre uniquement va écraser vos paramètres de vitesse,

souhaitez-vous poursuivre ?

</source>
        <translation>Pelkän keltaisen näytön käyttö korvaa nopeusparametrit,

haluatko jatkaa?

</translation>
    </message>
    <message>
        <source>Fuseau horaire</source>
        <translation>Aikavyöhyke</translation>
    </message>
    <message>
        <source>Voulez-vous mettre à jour votre produit avec le fuseau horaire

&apos;%1&apos;</source>
        <translation>Haluatko päivittää tuotteeseen aikavyöhykkeen

&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas été transmis au matériel.</source>
        <translation>Aikavyöhykettä ei lähetetty laitteeseen.</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas pu être enregistré pour ce produit.</source>
        <translation>Aikavyöhykettä ei voitu tallentaa tälle tuotteelle.</translation>
    </message>
    <message>
        <source>bin File (*.bin);;All Files (*)</source>
        <translation>bin File (*.bin);;All Files (*)</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres...</source>
        <translation>Tallenna parametrit...</translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement des données</source>
        <translation>Virhe tietojen tallennuksessa</translation>
    </message>
    <message>
        <source>Erreur de chargement des données</source>
        <translation>Virhe tietojen latauksessa</translation>
    </message>
    <message>
        <source>Les caractéristiques actuelles de l&apos;antenne radar sont&lt;br/&gt;incompatibles avec celles que vous venez de charger.&lt;br/&gt;&lt;br/&gt;Les paramètres spécifiques de l&apos;antenne radar sont conservés.&lt;br/&gt;</source>
        <translation>Tutkan antennin nykyiset ominaisuudet ovat&lt;br/&gt;ristiriidassa juuri ladattujen kanssa.&lt;br/&gt;&lt;br/&gt;Tutkan antennin omat parametrit säilytetään.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Création radar</source>
        <translation>Nopeusnäytön luonti</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Hymiö</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pisteet</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>Aucun</source>
        <comment>Main</comment>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Acquisition des paramètres matériels effectuée</source>
        <translation>Laitteen parametrien luku valmis</translation>
    </message>
    <message>
        <source>&lt;b&gt;Optimisation&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Votre équipement contient des statistiques échues&lt;br/&gt;qui ne sont plus exploitables.&lt;br/&gt;&lt;br/&gt;Voulez-vous les effacer pour optimiser le temps de&lt;br/&gt;téléchargement des statistiques futures ?&lt;br/&gt;</source>
        <translation>&lt;b&gt;Optimointi&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Laitteessa on vanhentuneita tilastoja,&lt;br/&gt;joita ei voi enää käyttää.&lt;br/&gt;&lt;br/&gt;Poistetaanko ne, jotta tulevien tilastojen&lt;br/&gt;latausaika lyhenee?&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Défaut sur l&apos;antenne radar
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Tutkan antennin vika
laitetta ei ehkä ole määritetty oikein.</translation>
    </message>
    <message>
        <source>Des erreurs de transmission se sont produites,
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Tiedonsiirrossa tapahtui virheitä,
laitetta ei ehkä ole määritetty oikein.</translation>
    </message>
    <message>
        <source>Vous allez réinitialiser les paramètres.

Désirez-vous continuer ?
</source>
        <translation>Parametrit palautetaan alkutilaan.

Haluatko jatkaa?
</translation>
    </message>
    <message>
        <source>Mph</source>
        <translation>Mph</translation>
    </message>
    <message>
        <source>Le matériel a été correctement configuré</source>
        <translation>Laite on määritetty oikein</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information indisponible pour ce matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Tieto ei ole saatavilla tälle laitteelle&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Votre matériel fonctionne correctement</source>
        <translation>Laite toimii oikein</translation>
    </message>
    <message>
        <source>Votre matériel présente des erreurs</source>
        <translation>Laitteessa on virheitä</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 Volts&lt;BR/&gt;Maximum: %2 Volts&lt;/html&gt;</source>
        <translation>&lt;html&gt;Minimi: %1 V&lt;BR/&gt;Maksimi: %2 V&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 °C&lt;BR/&gt;Maximum: %2 °C&lt;/html&gt;</source>
        <translation>&lt;html&gt;Minimi: %1 °C&lt;BR/&gt;Maksimi: %2 °C&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aucun modem GPRS détecté</source>
        <translation>GPRS-modeemia ei tunnistettu</translation>
    </message>
    <message>
        <source>Qualité de transmission GPRS optimale</source>
        <translation>GPRS-tiedonsiirron laatu optimaalinen</translation>
    </message>
    <message>
        <source>Qualité de transmission bonne : %1</source>
        <translation>Tiedonsiirron laatu hyvä: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission basse: %1</source>
        <translation>Tiedonsiirron laatu heikko: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission moyenne: %1</source>
        <translation>Tiedonsiirron laatu keskitasoa: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Tiedonsiirron laatu (%1) huono, ota yhteyttä Vasktelin huoltoon laajennettua auditointia varten</translation>
    </message>
    <message>
        <source>Contacter le S.A.V. Vasktel pour un diagnostic avancé des communications GPRS</source>
        <translation>Ota yhteyttä Vasktelin huoltoon GPRS-tiedonsiirron laajennettua diagnostiikkaa varten</translation>
    </message>
    <message>
        <source>Qualité de luminosité optimale</source>
        <translation>Kirkkauden laatu optimaalinen</translation>
    </message>
    <message>
        <source>Qualité de luminosité (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Kirkkauden laatu (%1) huono, ota yhteyttä Vasktelin huoltoon laajennettua auditointia varten</translation>
    </message>
    <message>
        <source>vide</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>Connexion avec le serveur Vasktel correcte</source>
        <translation>Yhteys Vasktel-palvelimeen toimii</translation>
    </message>
    <message>
        <source>Pas de connexion avec le serveur Vasktel</source>
        <translation>Ei yhteyttä Vasktel-palvelimeen</translation>
    </message>
    <message>
        <source>Diminuer</source>
        <translation>Pienennä</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <translation>Suurenna</translation>
    </message>
    <message>
        <source>Aligner à gauche</source>
        <translation>Tasaa vasemmalle</translation>
    </message>
    <message>
        <source>Centrer horizontalement</source>
        <translation>Keskitä vaakasuunnassa</translation>
    </message>
    <message>
        <source>Aligner à droite</source>
        <translation>Tasaa oikealle</translation>
    </message>
    <message>
        <source>Caler en haut</source>
        <translation>Tasaa ylös</translation>
    </message>
    <message>
        <source>Centrer verticalement</source>
        <translation>Keskitä pystysuunnassa</translation>
    </message>
    <message>
        <source>Caler en bas</source>
        <translation>Tasaa alas</translation>
    </message>
    <message>
        <source>Changer la police</source>
        <translation>Vaihda fontti</translation>
    </message>
    <message>
        <source>Importer une image</source>
        <translation>Tuo kuva</translation>
    </message>
    <message>
        <source>Envoyer les messages</source>
        <translation>Lähetä viestit</translation>
    </message>
    <message>
        <source>Charger une configuration de messages</source>
        <translation>Lataa viestimääritykset</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration de messages</source>
        <translation>Tallenna viestimääritykset</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Avaa kuva</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>DEMARRAGE</source>
        <translation>KÄYNNISTYS</translation>
    </message>
    <message>
        <source>Opération impossible, Type d&apos;afficheur inconnu</source>
        <translation>Toiminto ei ole mahdollinen: tuntematon näyttötyyppi</translation>
    </message>
    <message>
        <source>Chargement incomplet : le matériel n&apos;a pas accepté %1.</source>
        <translation>Lataus kesken (%1): laite ei hyväksynyt tietoja.</translation>
    </message>
    <message>
        <source>le message %1</source>
        <translation>viesti %1</translation>
    </message>
    <message>
        <source>Chargement terminé

</source>
        <translation>Lataus valmis

</translation>
    </message>
    <message>
        <source>l&apos;heure</source>
        <translation>kellonaika</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>kirkkaus</translation>
    </message>
    <message>
        <source>Chargement des messages terminé
</source>
        <translation>Viestien lataus valmis
</translation>
    </message>
    <message>
        <source>Vous allez effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>Nykyiset viestit poistetaan.
Haluatko jatkaa?

</translation>
    </message>
    <message>
        <source>Le changement de resolution va effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>Tarkkuuden muutos poistaa nykyiset viestit.
Haluatko jatkaa?

</translation>
    </message>
    <message>
        <source>Charger les messages</source>
        <translation>Lataa viestit</translation>
    </message>
    <message>
        <source>Enregistrer les messages...</source>
        <translation>Tallenna viestit...</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits : les messages par défaut sont rétablis.</source>
        <translation>Viestejä ei voitu kääntää: oletusviestit palautettu.</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits dans la nouvelle langue.</source>
        <translation>Viestejä ei voitu kääntää uudelle kielelle.</translation>
    </message>
    <message>
        <source>Vérification ...</source>
        <comment>mainwindow</comment>
        <translation>Tarkistetaan ...</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas encore de &lt;i&gt;compte VyrWeb&lt;/i&gt; pour ce radar. merci de contacter votre revendeur local.&lt;BR/&gt;</source>
        <comment>statistics upload</comment>
        <translation>Sinulla ei vielä ole &lt;i&gt;VyrWeb-tiliä&lt;/i&gt; tälle nopeusnäytölle. Ota yhteyttä paikalliseen jälleenmyyjään.&lt;BR/&gt;</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas télécharger de statistiques sur la plateforme VyrCloud pour ce radar, contactez votre revendeur s&apos;il s&apos;agit d&apos;une anomalie</source>
        <translation>Tämän nopeusnäytön tilastoja ei voi ladata VyrCloud-alustalle; jos kyseessä on virhe, ota yhteyttä jälleenmyyjään</translation>
    </message>
    <message>
        <source>Ce radar est verrouillé : ses statistiques ne peuvent pas être envoyées.</source>
        <translation>Nopeusnäyttö on lukittu: sen tilastoja ei voi lähettää.</translation>
    </message>
    <message>
        <source>Une tâche est en cours pour ce radar : ses statistiques seront envoyées quand elle sera terminée.</source>
        <translation>Nopeusnäytöllä on käynnissä tehtävä: sen tilastot lähetetään, kun tehtävä on valmis.</translation>
    </message>
    <message>
        <source>L&apos;envoi des statistiques n&apos;est pas autorisé pour ce radar.</source>
        <translation>Tämän nopeusnäytön tilastojen lähettäminen ei ole sallittua.</translation>
    </message>
    <message>
        <source>Contacte le serveur</source>
        <translation>Yhdistetään palvelimeen</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <comment>statistics</comment>
        <translation>Alustus</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Tilastojen lataus alustalle</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <translation>Tilastojen lataus alustalle</translation>
    </message>
    <message>
        <source>Téléchargement effectué</source>
        <comment>statistics</comment>
        <translation>Lataus alustalle valmis</translation>
    </message>
    <message>
        <source>Statistiques téléchargées</source>
        <translation>Tilastot ladattu alustalle</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Virhe tilastojen latauksessa alustalle</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics upload</comment>
        <translation>Virhe tilastojen latauksessa alustalle</translation>
    </message>
    <message>
        <source>Pas d&apos;information</source>
        <comment>task</comment>
        <translation>Ei tietoja</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>mainwindow</comment>
        <translation>Käsittely valmis</translation>
    </message>
    <message>
        <source>Les statistiques du radar &apos; %1&apos; ont été mises à jour sur VyrWeb</source>
        <comment>maindow</comment>
        <translation>Nopeusnäytön &apos; %1&apos; tilastot on päivitetty VyrWebiin</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>mainwindow</comment>
        <translation>Ei käsittelyä käynnissä</translation>
    </message>
    <message>
        <source>Connexion sur le serveur</source>
        <comment>mainwindow</comment>
        <translation>Muodostetaan yhteys palvelimeen</translation>
    </message>
    <message>
        <source>Contrôle connexion serveur Vasktel</source>
        <comment>mainwindow</comment>
        <translation>Vasktel-palvelinyhteyden tarkistus</translation>
    </message>
    <message>
        <source>Préparation du rapport d&apos;audit</source>
        <comment>mainwindow</comment>
        <translation>Auditointiraportin valmistelu</translation>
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
        <translation>Auditointiraporttia ei voitu valmistella kohteessa %1; mitään ei lähetetty.
</translation>
    </message>
    <message>
        <source>Téléchargement du rapport %1 sur le serveur ...</source>
        <comment>mainwindow</comment>
        <translation>Ladataan raporttia %1 palvelimelle ...</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport
Veuillez vérifier votre connexion Internet puis refaire une tentative

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Virhe raportin lähetyksessä
Tarkista Internet-yhteys ja yritä uudelleen

Jos ongelma jatkuu, ota yhteyttä Vasktelin huoltoon
</translation>
    </message>
    <message>
        <source>Le rapport a été téléchargé sur le serveur et va être examiné par le S.A.V. Vasktel qui vous recontactera.
</source>
        <comment>mainwindow</comment>
        <translation>Raportti on ladattu palvelimelle, ja Vasktelin huolto tarkastaa sen ja ottaa sinuun yhteyttä.
</translation>
    </message>
    <message>
        <source>Une nouvelle version de l&apos;application est disponible : %1
Souhaitez-vous mettre à jour votre logiciel ?

</source>
        <comment>mainwindow</comment>
        <translation>Sovelluksesta on saatavilla uusi versio: %1
Haluatko päivittää ohjelmiston?

</translation>
    </message>
    <message>
        <source>Oui</source>
        <comment>mainwindow</comment>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Non</source>
        <comment>mainwindow</comment>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Téléchargement en cours : ...</source>
        <comment>mainwindow</comment>
        <translation>Lataus käynnissä: ...</translation>
    </message>
    <message>
        <source>Téléchargement en cours : %1%</source>
        <comment>mainwindow</comment>
        <translation>Lataus käynnissä: %1%</translation>
    </message>
    <message>
        <source>Une erreur est survenue pendant le téléchargement, veuillez réessayer ultérieurement ou contacter votre support technique.</source>
        <comment>mainwindow</comment>
        <translation>Latauksen aikana tapahtui virhe, yritä myöhemmin uudelleen tai ota yhteyttä tekniseen tukeen.</translation>
    </message>
    <message>
        <source>jour</source>
        <translation>päivä</translation>
    </message>
    <message>
        <source>Le titre et la description de la campagne n&apos;ont pas pu être enregistrés.</source>
        <translation>Kampanjan otsikkoa ja kuvausta ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Opération indisponible suite à un défaut de l&apos;antenne radar</source>
        <comment>download</comment>
        <translation>Toiminto ei ole käytettävissä tutkan antennin vian vuoksi</translation>
    </message>
    <message>
        <source>Transfert incomplet : certains jours n&apos;ont pas pu être enregistrés.

%1</source>
        <translation>Siirto kesken: joitakin päiviä ei voitu tallentaa.

%1</translation>
    </message>
    <message>
        <source>Forcer le téléchargement des statistiques ?</source>
        <translation>Pakotetaanko tilastojen lataus?</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu.</source>
        <translation>Nopeusnäytön tilastoyhteenvetoa ei voitu lukea.</translation>
    </message>
    <message>
        <source>Le radar ne contient pas de statistiques</source>
        <translation>Nopeusnäytössä ei ole tilastoja</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques : aucun téléchargement.

Les statistiques du radar sont conservées.</source>
        <translation>Tämän nopeusnäytön nimellä sen tilastoja ei voi tallentaa: ei latausta.

Nopeusnäytön tilastot säilytetään.</translation>
    </message>
    <message>
        <source>Transfert terminé

Voulez-vous effacer les statistiques ?
</source>
        <translation>Siirto valmis

Poistetaanko tilastot?
</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

Les statistiques du radar sont conservées.</source>
        <translation type="vanished">Tilastotietokantaa %1 ei voi avata.

Nopeusnäytön tilastot säilytetään.</translation>
    </message>
    <message>
        <source>Téléchargement</source>
        <translation>Lataus</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Mise en cache: %1</source>
        <translation>Välimuistiin tallennus: %1</translation>
    </message>
    <message>
        <source>Téléchargement: %1</source>
        <translation>Lataus: %1</translation>
    </message>
    <message>
        <source>Téléchargement interrompu : les statistiques du radar sont conservées.</source>
        <translation>Lataus keskeytetty: nopeusnäytön tilastot säilytetään.</translation>
    </message>
    <message>
        <source>Les statistiques du radar sont conservées.</source>
        <translation>Nopeusnäytön tilastot säilytetään.</translation>
    </message>
    <message>
        <source>Voulez-vous effacer les statistiques ?
</source>
        <translation>Poistetaanko tilastot?
</translation>
    </message>
    <message>
        <source>Initialisation des statistiques en cours
Cette opération peut prendre quelques minutes...</source>
        <translation>Tilastoja alustetaan
Tämä voi kestää muutaman minuutin...</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué</source>
        <translation>Tilastot poistettu</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques a échoué.
</source>
        <translation>Tilastojen poisto epäonnistui.
</translation>
    </message>
    <message>
        <source>Charger les fichiers</source>
        <translation>Lataa tiedostot</translation>
    </message>
    <message>
        <source>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</source>
        <translation>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</translation>
    </message>
    <message>
        <source>L&apos;archive %1 n&apos;a pas pu être décompressée : aucune statistique n&apos;a été importée.</source>
        <translation>Arkistoa %1 ei voitu purkaa: tilastoja ei tuotu.</translation>
    </message>
    <message>
        <source>Importation</source>
        <translation>Tuonti</translation>
    </message>
    <message>
        <source>Importation: %1</source>
        <translation>Tuonti: %1</translation>
    </message>
    <message>
        <source>Enregistrement: %1</source>
        <translation>Tallennus: %1</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;enregistrement des statistiques</source>
        <translation>Virhe tilastojen tallennuksessa</translation>
    </message>
    <message>
        <source>Les fichiers mêlent plusieurs formats de statistiques : aucun n&apos;a été importé.</source>
        <translation>Tiedostoissa on useita tilastomuotoja: mitään ei tuotu.</translation>
    </message>
    <message>
        <source>Importation annulée : %1 fichier(s) sur %2 enregistré(s).</source>
        <translation>Tuonti peruttu: %1/%2 tiedostoa tallennettu.</translation>
    </message>
    <message>
        <source>%1 fichier(s) sur %2 n&apos;ont pas pu être enregistrés.</source>
        <translation>%1/%2 tiedostoa ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Importation terminée,

les statistiques sont disponibles dans le répertoire:

%1</source>
        <translation>Tuonti valmis,

tilastot ovat kansiossa:

%1</translation>
    </message>
    <message>
        <source>Votre radar ne contient pas de statistiques</source>
        <translation>Nopeusnäytössäsi ei ole tilastoja</translation>
    </message>
    <message>
        <source>Le matériel a refusé le nouveau mode d&apos;enregistrement des statistiques : il garde son mode actuel.</source>
        <translation>Laite hylkäsi tilastojen uuden tallennustilan: se pitää nykyisen tilansa.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas répondu : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation type="vanished">Laite ei vastannut: tilastojen tallennustilaa ei muutettu.</translation>
    </message>
    <message>
        <source>Erreur de chargement des données

Le fichier n&apos;a pas été chargé : %1.</source>
        <translation>Virhe tietojen latauksessa

Tiedostoa ei ladattu: %1.</translation>
    </message>
    <message>
        <source>Les paramètres ont été transmis, mais leur relecture a échoué :
les valeurs du matériel n&apos;ont pas pu être vérifiées.</source>
        <translation>Parametrit on lähetetty, mutta niiden takaisinluku epäonnistui:
laitteen arvoja ei voitu tarkistaa.</translation>
    </message>
    <message>
        <source>Ces paramètres n&apos;ont pas été envoyés : le matériel ne les a pas donnés à la lecture et ils n&apos;ont été ni chargés, ni réinitialisés, ni modifiés depuis.

%1</source>
        <translation>Näitä parametreja ei lähetetty: laite ei antanut niitä luettaessa, eikä niitä ole sen jälkeen ladattu, palautettu eikä muutettu.

%1</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Tilastot poistettu

Tilastotietokanta ei voinut merkitä sitä: ennen poistoa lasketut kuluvan päivän ajoneuvot voivat puuttua seuraavan latauksen jälkeen.</translation>
    </message>
    <message>
        <source>%1 fichier(s) n&apos;ont ajouté aucun véhicule, la base les contenait déjà : %2</source>
        <translation>%1 tiedosto(a) ei lisännyt yhtään ajoneuvoa, tietokanta sisälsi ne jo: %2</translation>
    </message>
    <message>
        <source>Liaison perdue</source>
        <translation>Yhteys katkesi</translation>
    </message>
    <message>
        <source>Un réglage de la liaison série enregistré dans %1 n&apos;est pas valable : la valeur par défaut est utilisée.
</source>
        <translation>Tiedostoon %1 tallennettu sarjayhteyden asetus ei kelpaa: oletusarvoa käytetään.
</translation>
    </message>
    <message>
        <source>La liaison avec le radar a été perdue.

Vérifiez le câble ou la liaison Bluetooth et l&apos;alimentation du radar, puis relancez la détection.</source>
        <translation>Yhteys nopeusnäyttöön katkesi.

Tarkista kaapeli tai Bluetooth-yhteys ja nopeusnäytön virransyöttö ja käynnistä sitten tunnistus uudelleen.</translation>
    </message>
    <message>
        <source>

1 paramètre du matériel n&apos;a pas pu être lu.</source>
        <translation>

Laitteen 1 parametria ei voitu lukea.</translation>
    </message>
    <message>
        <source>

%1 paramètres du matériel n&apos;ont pas pu être lus.</source>
        <translation>

Laitteen %1 parametria ei voitu lukea.</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">Tämän nopeusnäytön &lt;i&gt;VyrWeb-tiliä&lt;/i&gt; ei voitu tarkistaa: alusta ei vastannut.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">Tämän nopeusnäytön yhteystyyppiä ei voitu tarkistaa: alusta ei vastannut.</translation>
    </message>
    <message>
        <source>Liste des statistiques non lue</source>
        <comment>mainwindow</comment>
        <translation>Tilastoluetteloa ei luettu</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : la plateforme n&apos;a pas répondu.</source>
        <translation type="vanished">Ei tiedetä, saako tämä nopeusnäyttö lähettää tilastoja: alusta ei vastannut.</translation>
    </message>
    <message>
        <source>La liste des statistiques que la plateforme détient pour ce radar n&apos;a pas pu être lue : rien n&apos;est envoyé, pour ne pas envoyer une seconde fois les mêmes jours.</source>
        <translation>Tilastoluetteloa, joka alustalla on tälle nopeusnäytölle, ei voitu lukea: mitään ei lähetetä, jotta samoja päiviä ei lähetetä kahdesti.</translation>
    </message>
    <message>
        <source>La recherche des mises à jour n&apos;a pas abouti : %1</source>
        <comment>mainwindow</comment>
        <translation>Päivitysten haku epäonnistui: %1</translation>
    </message>
    <message>
        <source>le fichier %1 n&apos;a pas pu être remplacé (%2)</source>
        <translation>tiedostoa %1 ei voitu korvata (%2)</translation>
    </message>
    <message>
        <source>La langue n&apos;a pas pu être changée : %1.</source>
        <translation>Kieltä ei voitu vaihtaa: %1.</translation>
    </message>
    <message>
        <source>Détectez d&apos;abord un matériel, ou ouvrez un fichier de paramètres, pour accéder à cette page</source>
        <translation>Tunnista ensin laite tai avaa parametritiedosto päästäksesi tälle sivulle</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être lu : %2</source>
        <translation>Tiedostoa %1 ei voitu lukea: %2</translation>
    </message>
    <message>
        <source>Les échanges n&apos;ont pas pu être enregistrés dans %1 : %2</source>
        <translation>Viestintää ei voitu tallentaa tiedostoon %1: %2</translation>
    </message>
    <message>
        <source>Les réglages de ligne ne sont pas appliqués : le port garde ceux que la détection a choisis (CANCEL les réaffiche)</source>
        <translation>Linja-asetuksia ei käytetä: portti pitää tunnistuksen valitsemat asetukset (CANCEL näyttää ne uudelleen)</translation>
    </message>
    <message>
        <source>Aucun port n&apos;est choisi : choisissez celui du matériel dans la liste « Port ».</source>
        <translation>Porttia ei ole valittu: valitse laitteen portti luettelosta « Port ».</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information inconnue : elle n&apos;a pas encore été lue dans le matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Tuntematon tieto: sitä ei ole vielä luettu laitteesta&lt;/html&gt;</translation>
    </message>
    <message>
        <source>La base de statistiques de ce matériel n&apos;a pas pu être ouverte : %1</source>
        <translation>Tämän laitteen tilastotietokantaa ei voitu avata: %1</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

%2Les statistiques du radar sont conservées.</source>
        <translation>Tilastotietokantaa %1 ei voi avata.

%2Tutkan tilastot säilyvät.</translation>
    </message>
    <message>
        <source>L&apos;archive %1 contient plus qu&apos;un dossier de statistiques ne peut contenir : elle n&apos;a pas été décompressée et aucune statistique n&apos;a été importée.</source>
        <translation>Arkisto %1 sisältää enemmän kuin tilastokansio voi sisältää: sitä ei purettu eikä tilastoja tuotu.</translation>
    </message>
    <message>
        <source>le fichier de langue %1 est introuvable</source>
        <translation>kielitiedostoa %1 ei löydy</translation>
    </message>
    <message>
        <source>lu en partie, des enregistrements ont été refusés</source>
        <translation>luettu osittain, osa tietueista hylättiin</translation>
    </message>
    <message>
        <source>plus de véhicules qu&apos;un jour ne peut en compter, rien n&apos;en est enregistré</source>
        <translation>enemmän ajoneuvoja kuin päivään mahtuu, yhtäkään ei tallennettu</translation>
    </message>
    <message>
        <source>lu mais non enregistré</source>
        <translation>luettu mutta ei tallennettu</translation>
    </message>
    <message>
        <source>non lu</source>
        <translation>ei luettu</translation>
    </message>
    <message>
        <source>Jours non lus en entier :
%1</source>
        <translation>Päivät, joita ei luettu kokonaan:
%1</translation>
    </message>
    <message>
        <source>L&apos;effacement n&apos;a pas été fait : les statistiques du radar sont conservées.</source>
        <translation>Poistoa ei tehty: tutka säilyttää tilastonsa.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.

%1</source>
        <translation type="vanished">Tutkan tilastoja ei voitu lukea uudelleen ennen poistoa.

%1</translation>
    </message>
    <message>
        <source>Ces paramètres ont été lus, mais n&apos;ont pas été envoyés : ils portent aussi la valeur de « %1 », que le matériel n&apos;a pas donnée à la lecture.

%2</source>
        <translation>Nämä parametrit luettiin, mutta niitä ei lähetetty: ne sisältävät myös arvon ”%1”, jota laite ei antanut luettaessa.

%2</translation>
    </message>
    <message>
        <source>Type de connexion non vérifié : %1</source>
        <comment>mainwindow</comment>
        <translation>Yhteystyyppiä ei tarkistettu: %1</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>Tämän nopeusnäytön &lt;i&gt;VyrWeb-tiliä&lt;/i&gt; ei voitu tarkistaa: %1.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>Tämän nopeusnäytön yhteystyyppiä ei voitu tarkistaa: %1.</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : %1.</source>
        <translation>Ei tiedetä, saako tämä nopeusnäyttö lähettää tilastoja: %1.</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport : %1.

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Virhe raportin lähetyksessä: %1.

Jos ongelma jatkuu, ota yhteyttä Vasktelin huoltoon
</translation>
    </message>
    <message>
        <source>Un matériel a répondu sur le port %1, mais trop lentement : ses réponses arrivent après le temps d&apos;attente.

Pouvez-vous :

1. Vérifier la liaison avec l&apos;appareil (câble USB, distance Bluetooth),

2. Relancer le test de détection.

</source>
        <translation>Laite vastasi portin %1 kautta, mutta liian hitaasti: sen vastaukset saapuvat odotusajan jälkeen.

Tee seuraavat toimet:

1. Tarkista yhteys laitteeseen (USB-kaapeli, Bluetooth-etäisyys),

2. Käynnistä tunnistustesti uudelleen.

</translation>
    </message>
    <message>
        <source>Vitesse : %1 bauds</source>
        <translation>Nopeus: %1 baudia</translation>
    </message>
    <message>
        <source>Jours enregistrés : %1 sur %2.</source>
        <translation>Tallennetut päivät: %1/%2.</translation>
    </message>
    <message>
        <source>Les autres restent dans le radar pour le prochain téléchargement.</source>
        <translation>Muut jäävät nopeusnäyttöön seuraavaa latausta varten.</translation>
    </message>
    <message>
        <source>Décompression : %1 fichier(s) sur %2</source>
        <translation>Purku: %1/%2 tiedostoa</translation>
    </message>
    <message>
        <source>L&apos;état de votre matériel n&apos;a pas encore été lu</source>
        <translation>Laitteen tilaa ei ole vielä luettu</translation>
    </message>
    <message>
        <source>Statistiques non reçues par la plateforme</source>
        <comment>statistics upload</comment>
        <translation>Alusta ei vastaanottanut tilastoja</translation>
    </message>
    <message>
        <source>La plateforme ne montre aucun traitement de cet envoi : les statistiques envoyées n&apos;ont pas été gardées</source>
        <comment>statistics upload</comment>
        <translation>Alusta ei näytä tämän lähetyksen käsittelyä: lähetettyjä tilastoja ei säilytetty</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : ses statistiques sont conservées.</source>
        <translation>Tutkan kelloa ei voitu lukea: sen tilastot säilytetään.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être lue.</source>
        <translation>Tutkan päiväluetteloa ei voitu lukea.</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques.</source>
        <translation>Tämän tutkan nimellä sen tilastoja ei voi tallentaa.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.</source>
        <translation>Tilastotietokantaa %1 ei voi avata.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.</source>
        <translation>Tutkan tilastoja ei voitu lukea uudelleen ennen poistoa.</translation>
    </message>
    <message>
        <source>Ces jours ne peuvent pas être enregistrés en entier ; l&apos;effacement les perdra :
%1

Voulez-vous quand même effacer les statistiques ?</source>
        <translation>Näitä päiviä ei voi tallentaa kokonaan; poisto hävittää ne:
%1

Haluatko silti poistaa tilastot?</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter l&apos;effacement du radar : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Tilastotietokanta ei voinut merkitä tutkan poistoa: ennen poistoa lasketut kuluvan päivän ajoneuvot voivat puuttua seuraavan latauksen jälkeen.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas pu être lu : ses statistiques sont conservées.</source>
        <translation>Tutkan tallennustilaa ei voitu lukea: sen tilastot säilytetään.</translation>
    </message>
    <message>
        <source>Envoi des statistiques non confirmé</source>
        <comment>statistics upload</comment>
        <translation>Tilastojen lähetystä ei vahvistettu</translation>
    </message>
    <message>
        <source>La réponse de la plateforme a été perdue et ses traitements ne permettent pas de savoir si elle a reçu les statistiques : l&apos;archive envoyée est gardée</source>
        <comment>statistics upload</comment>
        <translation>Alustan vastaus katosi, eikä sen käsittelyistä voi päätellä, vastaanottiko se tilastot: lähetetty arkisto säilytetään</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le mode d&apos;enregistrement du radar : ses statistiques sont conservées.</source>
        <translation>Tilastotietokanta ei voinut merkitä tutkan tallennustilaa: sen tilastot säilytetään.</translation>
    </message>
    <message>
        <source>Lecture des statistiques du radar interrompue.</source>
        <translation>Tutkan tilastojen luku keskeytetty.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être relu avant l&apos;effacement.</source>
        <translation>Tutkan tilastojen yhteenvetoa ei voitu lukea uudelleen ennen poistoa.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être relue avant l&apos;effacement.</source>
        <translation>Tutkan päiväluetteloa ei voitu lukea uudelleen ennen poistoa.</translation>
    </message>
    <message>
        <source>Un effacement précédent du radar n&apos;est pas encore confirmé.</source>
        <translation>Tutkan aiempaa poistoa ei ole vielä vahvistettu.</translation>
    </message>
    <message>
        <source>Le résumé du radar donne son dernier jour avant son premier (le %1) : son horloge a été changée, et les jours qu&apos;il garde ne peuvent pas tous être lus.</source>
        <translation>Tutkan yhteenveto antaa viimeisen päivänsä ennen ensimmäistä (%1): sen kelloa on muutettu, eikä kaikkia sen säilyttämiä päiviä voi lukea.</translation>
    </message>
    <message>
        <source>Les jours du radar ne concordent pas : sa liste en donne %1 et en annonce %2, son résumé en compte %3, %4 ont été lus.</source>
        <translation>Tutkan päivät eivät täsmää: sen luettelo antaa %1 ja ilmoittaa %2, yhteenveto laskee %3, luettiin %4.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le changement du mode d&apos;enregistrement du radar : il sera noté au prochain téléchargement.</source>
        <translation>Tilastotietokanta ei voinut merkitä tutkan tallennustilan muutosta: se merkitään seuraavassa latauksessa.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne permet pas d&apos;établir si le radar a effacé ses statistiques lors d&apos;un effacement non confirmé : rien n&apos;est téléchargé ni effacé.</source>
        <translation>Tilastotietokannasta %1 ei voi todeta, poistiko tutka tilastonsa vahvistamattomassa poistossa: mitään ei ladata eikä poisteta.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, a bien été fait : il est maintenant enregistré.</source>
        <translation>Tilastojen poisto %1, jota tutka ei ollut vahvistanut, tehtiin: se on nyt merkitty.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, n&apos;a pas été fait : le radar a conservé ses statistiques.</source>
        <translation>Tilastojen poistoa %1, jota tutka ei ollut vahvistanut, ei tehty: tutka säilytti tilastonsa.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation>Tutkan tilastojen yhteenvetoa ei voitu lukea: tutkan vahvistamaton poisto on selvitettävä ennen latausta.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques : il les a peut-être effacées.

Le prochain contact avec le radar établira s&apos;il l&apos;a fait, avant tout téléchargement.</source>
        <translation>Tutka ei vahvistanut tilastojen poistoa: se on ehkä poistanut ne.

Seuraava yhteys tutkaan selvittää ennen latausta, tekikö se sen.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter cette demande : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Tilastotietokanta ei voinut merkitä tätä pyyntöä: kuluvan päivän ennen poistoa lasketut ajoneuvot voivat puuttua seuraavan latauksen jälkeen.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation>Tutkan kelloa ei voitu lukea: tilastojen tallennustilaa ei muutettu.</translation>
    </message>
    <message>
        <source>Les statistiques du jour en cours n&apos;ont pas pu être lues sur le radar : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation type="vanished">Kuluvan päivän tilastoja ei voitu lukea tutkasta: tutkan vahvistamaton poisto on selvitettävä ennen latausta.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques du %1, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il l&apos;a fait :</source>
        <translation>Tutkanäyttö ei vahvistanut %1 pyydettyä tilastojen poistoa, eikä sen sisällöstä voi päätellä, tekikö se sen:</translation>
    </message>
    <message>
        <source>Effacement fait</source>
        <translation>Poisto tehty</translation>
    </message>
    <message>
        <source>Effacement non fait</source>
        <translation>Poistoa ei tehty</translation>
    </message>
    <message>
        <source>« %1 » : une ligne d&apos;effacement est écrite à ce moment ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>”%1”: poistorivi kirjoitetaan tuolle hetkelle; nämä päivät tallennetaan uudelleen sellaisina kuin tutkanäyttö ne antaa, kahteen kertaan, jos se oli säilyttänyt ne.</translation>
    </message>
    <message>
        <source>« %1 » : aucune ligne d&apos;effacement n&apos;est écrite ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>”%1”: poistoriviä ei kirjoiteta; jos se oli poistanut ne, sen jälkeen lasketut ajoneuvot näiden päivien jo tallennetuilla aikaväleillä jäisivät pois.</translation>
    </message>
    <message>
        <source>Rien n&apos;est téléchargé ni effacé tant que ce n&apos;est pas établi.</source>
        <translation>Mitään ei ladata eikä poisteta, ennen kuin tämä on selvitetty.</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas donné ce jour, ou sa réponse n&apos;a pas pu être lue</source>
        <translation>tutkanäyttö ei antanut tätä päivää, tai sen vastausta ei voitu lukea</translation>
    </message>
    <message>
        <source>le radar donne pour ce jour plus de véhicules qu&apos;un jour ne peut en compter</source>
        <translation>tutkanäyttö antaa tälle päivälle enemmän ajoneuvoja kuin päivään mahtuu</translation>
    </message>
    <message numerus="yes">
        <source>%n enregistrement(s) de ce jour refusé(s) à la lecture</source>
        <translation>
            <numerusform>%n tämän päivän tietue hylättiin luettaessa</numerusform>
            <numerusform>%n tämän päivän tietuetta hylättiin luettaessa</numerusform>
        </translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : %2.</source>
        <translation>päivän %1 tilastoja ei voitu verrata tallennettuihin: %2.</translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : aucun véhicule enregistré n&apos;a été compté avant ce moment.</source>
        <translation>päivän %1 tilastoja ei voitu verrata tallennettuihin: yhtään tallennettua ajoneuvoa ei laskettu ennen tuota hetkeä.</translation>
    </message>
    <message>
        <source>Aucun jour n&apos;est enregistré sur cet ordinateur depuis le dernier effacement.</source>
        <translation>Tälle tietokoneelle ei ole tallennettu yhtään päivää viimeisen poiston jälkeen.</translation>
    </message>
    <message>
        <source>Jours enregistrés sur cet ordinateur depuis le dernier effacement : %1.</source>
        <translation>Tälle tietokoneelle viimeisen poiston jälkeen tallennetut päivät: %1.</translation>
    </message>
    <message>
        <source>Qu&apos;a fait le radar ? (Annuler : rien n&apos;est téléchargé ni effacé.)</source>
        <translation>Mitä tutkanäyttö teki? (Peruuta: mitään ei ladata eikä poisteta.)</translation>
    </message>
    <message>
        <source>Le radar enregistre maintenant ses statistiques autrement que lors du dernier téléchargement, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il a vidé sa mémoire à ce changement :</source>
        <translation>Tutkanäyttö tallentaa nyt tilastonsa eri tavalla kuin viimeisellä latauksella, eikä sen sisällöstä voi päätellä, tyhjensikö se muistinsa tässä muutoksessa:</translation>
    </message>
    <message>
        <source>Mémoire vidée</source>
        <translation>Muisti tyhjennetty</translation>
    </message>
    <message>
        <source>Mémoire conservée</source>
        <translation>Muisti säilytetty</translation>
    </message>
    <message>
        <source>« %1 » : un effacement est noté à ce changement ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>”%1”: tähän muutokseen merkitään poisto; nämä päivät tallennetaan uudelleen sellaisina kuin tutkanäyttö ne antaa, kahteen kertaan, jos se oli säilyttänyt ne.</translation>
    </message>
    <message>
        <source>« %1 » : aucun effacement n&apos;est noté ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>”%1”: poistoa ei merkitä; jos se oli poistanut ne, sen jälkeen lasketut ajoneuvot näiden päivien jo tallennetuilla aikaväleillä jäisivät pois.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas confirmé le nouveau mode d&apos;enregistrement des statistiques : il l&apos;a peut-être pris. La prochaine lecture du radar le dira.</source>
        <translation>Laite ei vahvistanut tilastojen uutta tallennustilaa: se on ehkä ottanut sen käyttöön. Nopeusnäytön seuraava luku kertoo sen.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : celui du radar n&apos;a pas pu être lu.</source>
        <translation>Tilastojen tallennustilaa ei lähetetty: nopeusnäytön tilaa ei voitu lukea.</translation>
    </message>
    <message>
        <source>étendu</source>
        <translation>laajennettu</translation>
    </message>
    <message>
        <source>condensé</source>
        <translation>tiivistetty</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : le radar enregistre en mode %1, période %2, et non en mode %3, période %4. Ce mode ne change que par la fenêtre « Statistiques », qui enregistre d&apos;abord les statistiques du radar.</source>
        <translation>Tilastojen tallennustilaa ei lähetetty: nopeusnäyttö tallentaa tilassa %1, jakso %2, eikä tilassa %3, jakso %4. Tämä tila muuttuu vain ikkunassa « Tilastot », joka tallentaa ensin nopeusnäytön tilastot.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : son heure n&apos;a pas pu être lue, et les jours enregistrés qu&apos;un réglage en arrière rouvrirait ne peuvent pas être connus.</source>
        <translation>Nopeusnäytön kelloa ei asetettu: sen aikaa ei voitu lukea, eikä voida tietää, mitkä tallennetut päivät taaksepäin asettaminen avaisi uudelleen.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : la nouvelle heure le ramènerait sur des jours déjà enregistrés (du %1 au %2), et la base de statistiques n&apos;a pas pu noter qu&apos;ils sont à relire.%3</source>
        <translation>Nopeusnäytön kelloa ei asetettu: uusi aika veisi sen takaisin jo tallennettuihin päiviin (%1–%2), eikä tilastotietokanta voinut merkitä, että ne on luettava uudelleen.%3</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas répondu à temps</source>
        <translation>nopeusnäyttö ei vastannut ajoissa</translation>
    </message>
    <message>
        <source>La base de statistiques %1 n&apos;a pas pu noter la demande d&apos;effacement avant son envoi.</source>
        <translation>Tilastotietokanta %1 ei voinut merkitä poistopyyntöä ennen sen lähettämistä.</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : le prochain contact avec le radar l&apos;établira, avant tout téléchargement.</source>
        <translation>Tilastot poistettu

Tilastotietokanta ei voinut merkitä sitä: seuraava yhteys tutkaan selvittää sen ennen latausta.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : l&apos;effacement des statistiques du %1 a bien été fait, il est maintenant enregistré.</source>
        <translation>Tutka vastasi odotuksen päätyttyä: tilastojen poisto %1 tehtiin, se on nyt merkitty.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : il a refusé l&apos;effacement des statistiques du %1, ses statistiques sont conservées.</source>
        <translation>Tutka vastasi odotuksen päätyttyä: se kieltäytyi tilastojen poistosta %1, sen tilastot säilytetään.</translation>
    </message>
</context>
<context>
    <name>MaxSpeed</name>
    <message>
        <source>Paramétrage</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RAPPEL DANGER&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;VAARAMUISTUTUS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DECLENCHEMENT AFFICHAGE</source>
        <translation>NÄYTÖN LAUKAISU</translation>
    </message>
    <message>
        <source>Dépassement vitesse limite</source>
        <translation>Nopeusrajoituksen ylitys</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;affiché en alternance avec l&apos;affichage &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;vitesse excessive&apos;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Vaaramuistutusviesti näytetään &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;vuorotellen &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;liian suuri nopeus&apos; -näytön kanssa.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dépassement vitesse de blocage</source>
        <translation>Estonopeuden ylitys</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est affiché &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;uniquement quand la vitesse mesurée &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;dépasse le seuil de blocage (record de &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;vitesse).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Vaaramuistutusviesti näytetään &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;vain, kun mitattu nopeus &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;ylittää estokynnyksen &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;(nopeusennätys).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Valitse nopeusnäytön&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;malli seuraavasta luettelosta:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Merlon</source>
        <translation>Merlon</translation>
    </message>
    <message>
        <source>Merlon Smiley / Rappel danger</source>
        <translation>Merlon Smiley / Vaaramuistutus</translation>
    </message>
    <message>
        <source>Module messagerie</source>
        <translation>Viestimoduuli</translation>
    </message>
</context>
<context>
    <name>PlatformFailure</name>
    <message>
        <source>la plateforme n&apos;a pas pu être jointe</source>
        <comment>platform reply</comment>
        <translation>alustaan ei saatu yhteyttä</translation>
    </message>
    <message>
        <source>la plateforme a refusé la demande (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>alusta hylkäsi pyynnön (HTTP %1)</translation>
    </message>
    <message>
        <source>la plateforme a répondu par une erreur (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>alusta vastasi virheellä (HTTP %1)</translation>
    </message>
    <message>
        <source>la réponse de la plateforme a été perdue</source>
        <comment>platform reply</comment>
        <translation>alustan vastaus katosi</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas répondu à temps</source>
        <comment>platform reply</comment>
        <translation>alusta ei vastannut ajoissa</translation>
    </message>
    <message>
        <source>le certificat de la plateforme a été refusé</source>
        <comment>platform reply</comment>
        <translation>alustan varmenne hylättiin</translation>
    </message>
    <message>
        <source>la réponse de la plateforme n&apos;a pas pu être lue</source>
        <comment>platform reply</comment>
        <translation>alustan vastausta ei voitu lukea</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas encore répondu</source>
        <comment>platform reply</comment>
        <translation>alusta ei ole vielä vastannut</translation>
    </message>
</context>
<context>
    <name>PortSelect</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Tiedonsiirtoportin valinta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez sélectionner le port de communication&lt;br/&gt;à utiliser puis cliquer sur OK pour lancer la &lt;br/&gt;connexion sur le radar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valitse käytettävä tiedonsiirtoportti&lt;br/&gt;ja aloita yhteys nopeusnäyttöön &lt;br/&gt;valitsemalla OK.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Portti:</translation>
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
        <translation>Käsittely käynnissä ...%1 X %2</translation>
    </message>
    <message>
        <source>Checking internet connection</source>
        <translation>Tarkistetaan Internet-yhteyttä</translation>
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
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parametrit</translation>
    </message>
    <message>
        <source>Revendeur</source>
        <translation>Jälleenmyyjä</translation>
    </message>
    <message>
        <source>Usine</source>
        <translation>Tehdas</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Tiedonsiirto</translation>
    </message>
    <message>
        <source>Programmation</source>
        <translation>Ohjelmointi</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Viestit</translation>
    </message>
    <message>
        <source>Synthèse</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostiikka</translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation>VyrWeb</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalenteri</translation>
    </message>
    <message>
        <source>Une instance de VyrCom est déjà en cours d&apos;exécution:
Une demande d&apos;arrêt va etre envoyée automatiquement
Cliquer sur OK pour continuer ...
</source>
        <translation>VyrCom on jo käynnissä:
Lopetuspyyntö lähetetään automaattisesti
Jatka valitsemalla OK ...
</translation>
    </message>
    <message>
        <source>La demande d&apos;arrêt de l&apos;instance VyrCom précédente a échoué
</source>
        <translation>Edellisen VyrCom-instanssin lopetuspyyntö epäonnistui
</translation>
    </message>
    <message>
        <source>Chargement des fichiers de langue</source>
        <translation>Kielitiedostojen lataus</translation>
    </message>
    <message>
        <source>Chargement du thème</source>
        <translation>Teeman lataus</translation>
    </message>
    <message>
        <source>Initialisations ...</source>
        <translation>Alustetaan ...</translation>
    </message>
    <message>
        <source>Recherche connexion Internet</source>
        <translation>Etsitään Internet-yhteyttä</translation>
    </message>
    <message>
        <source>Recherche des mises à jour ...</source>
        <translation>Etsitään päivityksiä ...</translation>
    </message>
    <message>
        <source>Vérification VyrWeb ...</source>
        <translation>Tarkistetaan VyrWeb ...</translation>
    </message>
    <message>
        <source>Recherche d&apos;un matériel</source>
        <translation>Etsitään laitetta</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Intégration des données ...</source>
        <comment>task</comment>
        <translation>Lisätään tietoja ...</translation>
    </message>
    <message>
        <source>Calcul des statistiques ...</source>
        <comment>task</comment>
        <translation>Lasketaan tilastoja ...</translation>
    </message>
    <message>
        <source>Traitement en cours ...</source>
        <comment>task</comment>
        <translation>Käsitellään ...</translation>
    </message>
    <message>
        <source>Traitement Ok</source>
        <comment>task</comment>
        <translation>Käsittely OK</translation>
    </message>
    <message>
        <source>Traitement en attente</source>
        <comment>task</comment>
        <translation>Käsittely odottaa</translation>
    </message>
    <message>
        <source>Traitement en cours</source>
        <comment>task</comment>
        <translation>Käsittely käynnissä</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Käsittely epäonnistui</translation>
    </message>
    <message>
        <source>Seuils de vitesse</source>
        <translation>Nopeuskynnykset</translation>
    </message>
    <message>
        <source>Bus et niveaux de communication</source>
        <translation>Tiedonsiirtoväylä ja -tasot</translation>
    </message>
    <message>
        <source>Gestion d&apos;alimentation</source>
        <translation>Virranhallinta</translation>
    </message>
    <message>
        <source>Seuils de vitesse Custom</source>
        <translation>Mukautetut nopeuskynnykset</translation>
    </message>
    <message>
        <source>Mode d&apos;affichage</source>
        <translation>Näyttötila</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Sisäinen kello</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Tutkan vahvistus</translation>
    </message>
    <message>
        <source>Délais de gestion affichage</source>
        <translation>Näytön ohjauksen viiveet</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Tunnistetiedot</translation>
    </message>
    <message>
        <source>Plages horaires</source>
        <translation>Aikajaksot</translation>
    </message>
    <message>
        <source>Nombre de points</source>
        <translation>Pisteiden määrä</translation>
    </message>
    <message>
        <source>Mode de test</source>
        <translation>Testitila</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse</source>
        <translation>Luku: nopeuskynnykset</translation>
    </message>
    <message>
        <source>Acquisition: Bus et niveaux de communication</source>
        <translation>Luku: tiedonsiirtoväylä ja -tasot</translation>
    </message>
    <message>
        <source>Acquisition: Gestion d&apos;alimentation</source>
        <translation>Luku: virranhallinta</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse Custom</source>
        <translation>Luku: mukautetut nopeuskynnykset</translation>
    </message>
    <message>
        <source>Acquisition: Mode d&apos;affichage</source>
        <translation>Luku: näyttötila</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne</source>
        <translation>Luku: sisäinen kello</translation>
    </message>
    <message>
        <source>Acquisition: Gain du radar</source>
        <translation>Luku: tutkan vahvistus</translation>
    </message>
    <message>
        <source>Acquisition: Délais de gestion affichage</source>
        <translation>Luku: näytön ohjauksen viiveet</translation>
    </message>
    <message>
        <source>Acquisition: Identification</source>
        <translation>Luku: tunnistetiedot</translation>
    </message>
    <message>
        <source>Acquisition: Plages horaires</source>
        <translation>Luku: aikajaksot</translation>
    </message>
    <message>
        <source>Acquisition: Nombre de points</source>
        <translation>Luku: pisteiden määrä</translation>
    </message>
    <message>
        <source>Informations statistiques</source>
        <translation>Tilastotiedot</translation>
    </message>
    <message>
        <source>Acquisition globale des statistiques</source>
        <translation>Tilastojen täydellinen luku</translation>
    </message>
    <message>
        <source>Effacement des statistiques</source>
        <translation>Tilastojen poisto</translation>
    </message>
    <message>
        <source>Acquisition des statistiques par fragments</source>
        <translation>Tilastojen luku osissa</translation>
    </message>
    <message>
        <source>Selection d&apos;un radar</source>
        <translation>Nopeusnäytön valinta</translation>
    </message>
    <message>
        <source>Effacement du fichier de configuration</source>
        <translation>Määritystiedoston poisto</translation>
    </message>
    <message>
        <source>Demande de mise à l&apos;heure</source>
        <translation>Kellonajan asetuspyyntö</translation>
    </message>
    <message>
        <source>Modification du nombre de radars gérés</source>
        <translation>Hallittujen nopeusnäyttöjen määrän muutos</translation>
    </message>
    <message>
        <source>Lecture de l&apos;ID sélectionné</source>
        <translation>Valitun ID:n luku</translation>
    </message>
    <message>
        <source>Lecture du fichier de configuration du radar</source>
        <translation>Nopeusnäytön määritystiedoston luku</translation>
    </message>
    <message>
        <source>Liste des radars enregistrés</source>
        <translation>Tallennettujen nopeusnäyttöjen luettelo</translation>
    </message>
    <message>
        <source>Lecture version du logiciel interne</source>
        <translation>Sisäisen ohjelmiston version luku</translation>
    </message>
    <message>
        <source>Stockage commande de configuration</source>
        <translation>Määrityskomennon tallennus</translation>
    </message>
    <message>
        <source>Réinitialisation mémoire</source>
        <translation>Muistin nollaus</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Kirkkaus</translation>
    </message>
    <message>
        <source>Acquisition: luminosité</source>
        <translation>Luku: kirkkaus</translation>
    </message>
    <message>
        <source>Seuils de luminosité</source>
        <translation>Kirkkauskynnykset</translation>
    </message>
    <message>
        <source>Acquisition: seuils de luminosité</source>
        <translation>Luku: kirkkauskynnykset</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Nopeuden korjaus</translation>
    </message>
    <message>
        <source>Acquisition: offset de vitesse</source>
        <translation>Luku: nopeuden korjaus</translation>
    </message>
    <message>
        <source>Numéro de série produit</source>
        <translation>Tuotteen sarjanumero</translation>
    </message>
    <message>
        <source>Acquisition: modèle de radar</source>
        <translation>Luku: nopeusnäytön malli</translation>
    </message>
    <message>
        <source>Acquisition: modèle de module messagerie</source>
        <translation>Luku: viestimoduulin malli</translation>
    </message>
    <message>
        <source>Acquisition: modèle de mémoire</source>
        <translation>Luku: muistin malli</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques</source>
        <translation>Tilastojen tallennustila</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques</source>
        <translation>Luku: tilastojen tallennustila</translation>
    </message>
    <message>
        <source>Vérifications auto-configuration</source>
        <translation>Automaattisen määrityksen tarkistukset</translation>
    </message>
    <message>
        <source>Chargement messages prédéfinis</source>
        <translation>Valmiiden viestien lataus</translation>
    </message>
    <message>
        <source>Gestion mode de mesure</source>
        <translation>Mittaustilan hallinta</translation>
    </message>
    <message>
        <source>Acquisition mode de mesure</source>
        <translation>Mittaustilan luku</translation>
    </message>
    <message>
        <source>Mode espion</source>
        <translation>Vakoilutila</translation>
    </message>
    <message>
        <source>Mode de test entrant/sortant</source>
        <translation>Testitila lähestyvät/loittonevat</translation>
    </message>
    <message>
        <source>Chargement des messages</source>
        <translation>Viestien lataus</translation>
    </message>
    <message>
        <source>Luminosité avancée</source>
        <translation>Kirkkauden lisäasetukset</translation>
    </message>
    <message>
        <source>Vitesse intermédiaire (ambre)</source>
        <translation>Välinopeus (keltainen)</translation>
    </message>
    <message>
        <source>Vérification vitesse intermédiaire (ambre)</source>
        <translation>Välinopeuden tarkistus (keltainen)</translation>
    </message>
    <message>
        <source>Seuil batterie alternance niveau puissance</source>
        <translation>Akun kynnys tehotason vaihdolle</translation>
    </message>
    <message>
        <source>Vérification seuil batterie niveau puissance</source>
        <translation>Akun tehotasokynnyksen tarkistus</translation>
    </message>
    <message>
        <source>Vérification mode espion</source>
        <translation>Vakoilutilan tarkistus</translation>
    </message>
    <message>
        <source>Configuration des afficheurs</source>
        <translation>Näyttöjen määritys</translation>
    </message>
    <message>
        <source>Anomalies panneau numérique</source>
        <translation>Numeronäytön viat</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Ympäristön kirkkaus</translation>
    </message>
    <message>
        <source>Anomalies panneau texte</source>
        <translation>Tekstinäytön viat</translation>
    </message>
    <message>
        <source>Test du modem</source>
        <translation>Modeemitesti</translation>
    </message>
    <message>
        <source>Diagnostic connexion GPRS</source>
        <translation>GPRS-yhteyden diagnostiikka</translation>
    </message>
    <message>
        <source>Acquisition modele materiel</source>
        <translation>Laitemallin luku</translation>
    </message>
    <message>
        <source>Acquisition : mode dynamique</source>
        <translation>Luku: dynaaminen tila</translation>
    </message>
    <message>
        <source>Mode dynamique</source>
        <translation>Dynaaminen tila</translation>
    </message>
    <message>
        <source>Gestion liste serveurs GPRS</source>
        <translation>GPRS-palvelinluettelon hallinta</translation>
    </message>
    <message>
        <source>Acquisition liste serveur GPRS</source>
        <translation>GPRS-palvelinluettelon luku</translation>
    </message>
    <message>
        <source>Acquisition des defauts</source>
        <translation>Vikojen luku</translation>
    </message>
    <message>
        <source>Gestion configuration GPRS</source>
        <translation>GPRS-määritysten hallinta</translation>
    </message>
    <message>
        <source>Acquisition configuration GPRS</source>
        <translation>GPRS-määritysten luku</translation>
    </message>
    <message>
        <source>Gestion alimentation GPRS</source>
        <translation>GPRS-virranhallinta</translation>
    </message>
    <message>
        <source>Acquisition gestion alimentation GPRS</source>
        <translation>GPRS-virranhallinnan luku</translation>
    </message>
    <message>
        <source>Gestion mode d&apos;affichage</source>
        <translation>Näyttötilan hallinta</translation>
    </message>
    <message>
        <source>Acquisition mode affichage</source>
        <translation>Näyttötilan luku</translation>
    </message>
    <message>
        <source>Acquisition temperature interne</source>
        <translation>Sisälämpötilan luku</translation>
    </message>
    <message>
        <source>Acquisition tensions batterie</source>
        <translation>Akkujännitteiden luku</translation>
    </message>
    <message>
        <source>Acquisition luminosité ambiante</source>
        <translation>Ympäristön kirkkauden luku</translation>
    </message>
    <message>
        <source>Fermeture de session</source>
        <translation>Istunnon sulkeminen</translation>
    </message>
    <message>
        <source>Acquisition Luminosité avancée</source>
        <translation>Kirkkauden lisäasetusten luku</translation>
    </message>
    <message>
        <source>Acquisition position</source>
        <translation>Asennon luku</translation>
    </message>
    <message>
        <source> Mode flash position custom</source>
        <translation> Flash-tila, mukautettu asento</translation>
    </message>
    <message>
        <source>Acquisition Mode flash position custom</source>
        <translation>Flash-tilan mukautetun asennon luku</translation>
    </message>
    <message>
        <source>Acquisition Mot de configuration</source>
        <translation>Määrityssanan luku</translation>
    </message>
    <message>
        <source> Mot de configuration</source>
        <translation> Määrityssana</translation>
    </message>
    <message>
        <source>Réinitialisation matérielle</source>
        <translation>Laitteiston nollaus</translation>
    </message>
    <message>
        <source>Parametrage avance comptage</source>
        <translation>Laskennan lisäasetukset</translation>
    </message>
    <message>
        <source>Acquisition parametres avance comptage</source>
        <translation>Laskennan lisäparametrien luku</translation>
    </message>
    <message>
        <source>Acquisition mode ambre uniquement</source>
        <translation>Pelkän keltaisen tilan luku</translation>
    </message>
    <message>
        <source>Parametrage mode ambre uniquement</source>
        <translation>Pelkän keltaisen tilan asetukset</translation>
    </message>
    <message>
        <source>Acquisition Identification SIM</source>
        <translation>SIM-tunnistetietojen luku</translation>
    </message>
    <message>
        <source>Acquisition Identification module GPRS</source>
        <translation>GPRS-moduulin tunnistetietojen luku</translation>
    </message>
    <message>
        <source>Acquisition etat mise à jour logiciel</source>
        <translation>Ohjelmistopäivityksen tilan luku</translation>
    </message>
    <message>
        <source>Acquisition version firmware detaillee</source>
        <translation>Firmwaren tarkan version luku</translation>
    </message>
    <message>
        <source>Acquisition statut peripheriques</source>
        <translation>Oheislaitteiden tilan luku</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Todennus</translation>
    </message>
    <message>
        <source>Parametrage du calendrier</source>
        <translation>Kalenterin asetukset</translation>
    </message>
    <message>
        <source>Acquisition calendrier etendu</source>
        <translation>Laajennetun kalenterin luku</translation>
    </message>
    <message>
        <source>Parametrage des slots</source>
        <translation>Aikavälien asetukset</translation>
    </message>
    <message>
        <source>Acquisition definition des slots</source>
        <translation>Aikavälien määritysten luku</translation>
    </message>
    <message>
        <source>Parametrage de la TimeZone</source>
        <translation>Aikavyöhykkeen asetukset</translation>
    </message>
    <message>
        <source>Acquisition TimeZone</source>
        <translation>Aikavyöhykkeen luku</translation>
    </message>
    <message>
        <source>Heure de connexion</source>
        <translation>Yhteysaika</translation>
    </message>
    <message>
        <source>Paramètrage Heure de connexion</source>
        <translation>Yhteysajan asetukset</translation>
    </message>
    <message>
        <source>Acquisition période de remontée des défauts</source>
        <translation>Vikojen raportointijakson luku</translation>
    </message>
    <message>
        <source>Acquisition position GPS</source>
        <translation>GPS-sijainnin luku</translation>
    </message>
    <message>
        <source>Acquisition serveur GPRS secondaire</source>
        <translation>GPRS-varapalvelimen luku</translation>
    </message>
    <message>
        <source>Serveur GPRS secondaire</source>
        <translation>GPRS-varapalvelin</translation>
    </message>
    <message>
        <source>Liste statistiques mémorisées</source>
        <translation>Tallennettujen tilastojen luettelo</translation>
    </message>
    <message>
        <source>Acquisition des statistiques radar</source>
        <translation>Nopeusnäytön tilastojen luku</translation>
    </message>
    <message>
        <source>Récupération des messages</source>
        <translation>Viestien haku</translation>
    </message>
    <message>
        <source>Récupération metadata afficheurs texte</source>
        <translation>Tekstinäyttöjen metatietojen haku</translation>
    </message>
    <message>
        <source>Récupération paramètre chargeur batterie</source>
        <translation>Akkulaturin parametrien haku</translation>
    </message>
    <message>
        <source>Liste statistiques energetiques memorisées</source>
        <translation>Tallennettujen energiatilastojen luettelo</translation>
    </message>
    <message>
        <source>Lecture statistiques energetiques memorisées</source>
        <translation>Tallennettujen energiatilastojen luku</translation>
    </message>
    <message>
        <source>Effacement statistiques energetiques memorisées</source>
        <translation>Tallennettujen energiatilastojen poisto</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques avancée</source>
        <translation>Luku: tilastojen laajennettu tallennustila</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques avancée</source>
        <translation>Tilastojen laajennettu tallennustila</translation>
    </message>
    <message>
        <source>Horloge interne (seconds)</source>
        <translation>Sisäinen kello (sekunnit)</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne (seconds)</source>
        <translation>Luku: sisäinen kello (sekunnit)</translation>
    </message>
    <message>
        <source>Récupération status chargeur batterie</source>
        <translation>Akkulaturin tilan haku</translation>
    </message>
    <message>
        <source>Test de débit transmission</source>
        <translation>Tiedonsiirtonopeuden testi</translation>
    </message>
    <message>
        <source>Initialisation mise à jour firmware</source>
        <translation>Firmware-päivityksen aloitus</translation>
    </message>
    <message>
        <source>Teléchargement du firmware</source>
        <translation>Firmwaren lataus</translation>
    </message>
    <message>
        <source>Teléchargement du firmware optimise</source>
        <translation>Optimoidun firmwaren lataus</translation>
    </message>
    <message>
        <source>Status mise à jour du firmware</source>
        <translation>Firmware-päivityksen tila</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <comment>firmware support</comment>
        <translation>Sisäinen virhe - ota yhteyttä jälleenmyyjään</translation>
    </message>
    <message>
        <source>Le logiciel version %1 de votre radar n&apos;est plus supporté par cette version de VyrCom.&lt;br/&gt;&lt;br/&gt;Nous vous remercions de contacter le support technique.</source>
        <translation>Nopeusnäytön ohjelmistoversiota %1 ei enää tueta tässä VyrCom-versiossa.&lt;br/&gt;&lt;br/&gt;Ota yhteyttä tekniseen tukeen.</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Modem :</source>
        <translation>Modeemi:</translation>
    </message>
    <message>
        <source>Afficheur texte :</source>
        <translation>Tekstinäyttö:</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Fabricant afficheur numérique :</source>
        <translation>Numeronäytön valmistaja:</translation>
    </message>
    <message>
        <source>Couleur afficheur numérique :</source>
        <translation>Numeronäytön väri:</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Kaksivärinen</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Yksivärinen</translation>
    </message>
    <message>
        <source>Symbole alternatif :</source>
        <translation>Vaihtoehtoinen symboli:</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Hymiö</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Vaara</translation>
    </message>
    <message>
        <source>Fabricant afficheur texte :</source>
        <translation>Tekstinäytön valmistaja:</translation>
    </message>
    <message>
        <source>Type de module radar :</source>
        <translation>Tutkamoduulin tyyppi:</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>tuntematon</translation>
    </message>
    <message>
        <source>Carte SIM OK</source>
        <translation>SIM-kortti OK</translation>
    </message>
    <message>
        <source>Carte SIM absente</source>
        <translation>Ei SIM-korttia</translation>
    </message>
    <message>
        <source>Code pin incorrect</source>
        <translation>Väärä PIN-koodi</translation>
    </message>
    <message>
        <source>Carte SIM en erreur</source>
        <translation>SIM-korttivirhe</translation>
    </message>
    <message>
        <source>Pas de réseau</source>
        <translation>Ei verkkoa</translation>
    </message>
    <message>
        <source>Mode standard</source>
        <translation>Vakiotila</translation>
    </message>
    <message>
        <source>Mode roaming</source>
        <translation>Verkkovierailutila</translation>
    </message>
    <message>
        <source>Echec de connexion</source>
        <translation>Yhteys epäonnistui</translation>
    </message>
    <message>
        <source>Niveau de réception=%1</source>
        <translation>Vastaanottotaso=%1</translation>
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
        <translation>VYR-MOBILE-sovellus</translation>
    </message>
    <message>
        <source>Serveur VyrWeb</source>
        <comment>Calendar origin</comment>
        <translation>VyrWeb-palvelin</translation>
    </message>
    <message>
        <source>Logiciel VyrCom</source>
        <comment>Calendar origin</comment>
        <translation>VyrCom-ohjelmisto</translation>
    </message>
    <message>
        <source>Aucune requete enregistree</source>
        <translation>Ei tallennettuja pyyntöjä</translation>
    </message>
    <message>
        <source>Requete enregistree</source>
        <translation>Pyyntö tallennettu</translation>
    </message>
    <message>
        <source>Telechargement commencé et mis en pause</source>
        <translation>Lataus aloitettu ja keskeytetty</translation>
    </message>
    <message>
        <source>Erreur de connexion au serveur FTP</source>
        <translation>Yhteysvirhe FTP-palvelimeen</translation>
    </message>
    <message>
        <source>Fichier corrompu</source>
        <translation>Vioittunut tiedosto</translation>
    </message>
    <message>
        <source>Probleme de memoire flash</source>
        <translation>Flash-muistin ongelma</translation>
    </message>
    <message>
        <source>Nombre de cycle R/W sur Flash externe trop grand</source>
        <translation>Liian monta R/W-jaksoa ulkoisessa flash-muistissa</translation>
    </message>
    <message>
        <source>limite consommation GPRS atteinte</source>
        <translation>GPRS-käytön raja saavutettu</translation>
    </message>
    <message>
        <source>Fichier telecharge en attente d&apos;analyse/conversion</source>
        <translation>Ladattu tiedosto odottaa analyysia/muunnosta</translation>
    </message>
    <message>
        <source>Fichier verifie, en attente de conversion</source>
        <translation>Tiedosto tarkistettu, odottaa muunnosta</translation>
    </message>
    <message>
        <source>Fichier pret pour ecriture en memoire externe</source>
        <translation>Tiedosto valmis kirjoitettavaksi ulkoiseen muistiin</translation>
    </message>
    <message>
        <source>Status inconnu</source>
        <comment>audit gprs</comment>
        <translation>Tuntematon tila</translation>
    </message>
    <message>
        <source>Batterie            :</source>
        <translation>Akku                :</translation>
    </message>
    <message>
        <source>Afficheur numérique :</source>
        <translation>Numeronäyttö        :</translation>
    </message>
    <message>
        <source>Radar               :</source>
        <translation>Tutka               :</translation>
    </message>
    <message>
        <source>Horloge             :</source>
        <translation>Kello               :</translation>
    </message>
    <message>
        <source>Mémoire             :</source>
        <translation>Muisti              :</translation>
    </message>
    <message>
        <source>Afficheur texte     :</source>
        <translation>Tekstinäyttö        :</translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture du fichier %1 </source>
        <translation>Virhe avattaessa tiedostoa %1 </translation>
    </message>
    <message>
        <source>Rapport d&apos;audit système Vasktel</source>
        <translation>Vasktel-järjestelmän auditointiraportti</translation>
    </message>
    <message>
        <source>Version engine : %1</source>
        <translation>Moottorin versio: %1</translation>
    </message>
    <message>
        <source>Vasktel, radars pédagogiques et afficheurs de vitesse</source>
        <translation>Vasktel, nopeusnäytöt ja nopeustaulut</translation>
    </message>
    <message>
        <source>Confidentialité : </source>
        <translation>Luottamuksellisuus: </translation>
    </message>
    <message>
        <source>Ces informations sont confidentielles et ne seront pas communiquées à des tiers</source>
        <translation>Nämä tiedot ovat luottamuksellisia, eikä niitä luovuteta kolmansille osapuolille</translation>
    </message>
    <message>
        <source>Vous pouvez contacter le Service Après-vente Vasktel pour plus d&apos;informations.</source>
        <translation>Lisätietoja saat Vasktelin huollosta.</translation>
    </message>
    <message>
        <source>Nous contacter:</source>
        <translation>Yhteystiedot:</translation>
    </message>
    <message>
        <source>Service Après-vente Vasktel</source>
        <translation>Vasktelin huolto</translation>
    </message>
    <message>
        <source>Joignez ce rapport à votre demande ; les coordonnées du service figurent dans la documentation livrée avec le radar.</source>
        <translation>Liitä tämä raportti pyyntöösi; huollon yhteystiedot löytyvät nopeusnäytön mukana toimitetusta dokumentaatiosta.</translation>
    </message>
    <message>
        <source>Date de production du rapport : </source>
        <translation>Raportin päivämäärä: </translation>
    </message>
    <message>
        <source>Version logiciel VyrCom : </source>
        <translation>VyrCom-ohjelmiston versio: </translation>
    </message>
    <message>
        <source> revision </source>
        <translation> revisio </translation>
    </message>
    <message>
        <source> du </source>
        <translation> päivätty </translation>
    </message>
    <message>
        <source>OS : </source>
        <translation>OS: </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Versio: </translation>
    </message>
    <message>
        <source>Version logiciel radar : </source>
        <translation>Nopeusnäytön ohjelmistoversio: </translation>
    </message>
    <message>
        <source>Numéro de série : </source>
        <translation>Sarjanumero: </translation>
    </message>
    <message>
        <source>Nom du radar : </source>
        <translation>Nopeusnäytön nimi: </translation>
    </message>
    <message>
        <source>Etat du matériel</source>
        <translation>Laitteen tila</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Vika</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audit : </source>
        <translation>Auditointi: </translation>
    </message>
    <message>
        <source>Fichier d&apos;audit détaillé</source>
        <translation>Yksityiskohtainen auditointitiedosto</translation>
    </message>
    <message>
        <source>Fin du rapport</source>
        <translation>Raportin loppu</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Huolto</translation>
    </message>
    <message>
        <source>Vos fichiers de statistiques ont été déplacés dans le répertoire
 %1 

</source>
        <translation>Tilastotiedostot on siirretty kansioon
 %1 

</translation>
    </message>
    <message>
        <source>%1 fichier(s) déplacé(s) et %2 répertoire(s) créé(s)
</source>
        <translation>Siirrettyjä tiedostoja: %1, luotuja kansioita: %2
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
        <translation>LATAUS KESKEYTETTY

Tämä parametritiedosto ei ole yhteensopiva
tämän VYRCOM-version kanssa.
</translation>
    </message>
    <message>
        <source>le numéro du mode %1</source>
        <translation>tilan %1 numero</translation>
    </message>
    <message>
        <source>la vitesse changement de couleur du mode %1</source>
        <translation>tilan %1 värinvaihtonopeus</translation>
    </message>
    <message>
        <source>la vitesse minimum d&apos;affichage du mode %1</source>
        <translation>tilan %1 pienin näyttönopeus</translation>
    </message>
    <message>
        <source>la vitesse de blocage de l&apos;affichage du mode %1</source>
        <translation>tilan %1 näytön estonopeus</translation>
    </message>
    <message>
        <source>la vitesse déclenchement clignotement du mode %1</source>
        <translation>tilan %1 vilkkumisen laukaisunopeus</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du relais du mode %1</source>
        <translation>tilan %1 releen laukaisunopeus</translation>
    </message>
    <message>
        <source>la durée d&apos;activation du relais du mode %1</source>
        <translation>tilan %1 releen aktivointiaika</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage de la vitesse du mode %1</source>
        <translation>tilan %1 nopeuden näyttöaika</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage complémentaire du mode %1</source>
        <translation>tilan %1 lisänäytön kesto</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage du message du mode %1</source>
        <translation>tilan %1 viestin näyttöaika</translation>
    </message>
    <message>
        <source>la durée de clignotement du mode %1</source>
        <translation>tilan %1 vilkkumisen kesto</translation>
    </message>
    <message>
        <source>le nombre de points %1</source>
        <translation>pisteiden %1 määrä</translation>
    </message>
    <message>
        <source>la vitesse des points %1</source>
        <translation>pisteiden %1 nopeus</translation>
    </message>
    <message>
        <source>la référence de vitesse</source>
        <translation>nopeuden viitearvo</translation>
    </message>
    <message>
        <source>l&apos;affichage alternatif</source>
        <translation>vaihtoehtoinen näyttö</translation>
    </message>
    <message>
        <source>l&apos;unité de vitesse</source>
        <translation>nopeuden yksikkö</translation>
    </message>
    <message>
        <source>le gain du radar</source>
        <translation>tutkan vahvistus</translation>
    </message>
    <message>
        <source>le délai d&apos;auto-extinction</source>
        <translation>automaattisen sammutuksen viive</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage à la mise sous tension</source>
        <translation>näyttöaika virran kytkeytyessä</translation>
    </message>
    <message>
        <source>le seuil de batterie bonne</source>
        <translation>akun hyvän tason kynnys</translation>
    </message>
    <message>
        <source>le seuil de batterie faible</source>
        <translation>akun heikon tason kynnys</translation>
    </message>
    <message>
        <source>le seuil d&apos;extinction</source>
        <translation>sammutuskynnys</translation>
    </message>
    <message>
        <source>le seuil de niveau de puissance</source>
        <translation>tehotason kynnys</translation>
    </message>
    <message>
        <source>la vitesse de début du test</source>
        <translation>testin alkunopeus</translation>
    </message>
    <message>
        <source>la vitesse de fin du test</source>
        <translation>testin loppunopeus</translation>
    </message>
    <message>
        <source>le pas de vitesse du test</source>
        <translation>testin nopeusaskel</translation>
    </message>
    <message>
        <source>la vitesse du test</source>
        <translation>testin nopeus</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>kirkkaus</translation>
    </message>
    <message>
        <source>le seuil bas de luminosité %1</source>
        <translation>kirkkauden alakynnys %1</translation>
    </message>
    <message>
        <source>le seuil haut de luminosité %1</source>
        <translation>kirkkauden yläkynnys %1</translation>
    </message>
    <message>
        <source>l&apos;offset de vitesse</source>
        <translation>nopeuden korjaus</translation>
    </message>
    <message>
        <source>le sens des statistiques</source>
        <translation>tilastojen suunta</translation>
    </message>
    <message>
        <source>la résolution de l&apos;afficheur texte</source>
        <translation>tekstinäytön tarkkuus</translation>
    </message>
    <message>
        <source>le seuil d&apos;avertissement du mode %1</source>
        <translation>tilan %1 varoituskynnys</translation>
    </message>
    <message>
        <source>le mode espion</source>
        <translation>vakoilutila</translation>
    </message>
    <message>
        <source>la fréquence du mode espion</source>
        <translation>vakoilutilan taajuus</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du flash</source>
        <translation>flashin laukaisunopeus</translation>
    </message>
    <message>
        <source>la pause avant le flash</source>
        <translation>tauko ennen flashia</translation>
    </message>
    <message>
        <source>la durée du flash</source>
        <translation>flashin kesto</translation>
    </message>
    <message>
        <source>la pause après le flash</source>
        <translation>tauko flashin jälkeen</translation>
    </message>
    <message>
        <source>la puissance du flash</source>
        <translation>flashin teho</translation>
    </message>
    <message>
        <source>le message du flash</source>
        <translation>flashin viesti</translation>
    </message>
    <message>
        <source>%1 vaut %2, hors de %3 à %4</source>
        <translation>%1 on %2, välin %3–%4 ulkopuolella</translation>
    </message>
    <message>
        <source>la révision du logiciel interne</source>
        <translation>sisäisen ohjelmiston versio</translation>
    </message>
    <message>
        <source>la vitesse du message %1 du mode %2</source>
        <translation>tilan %2 viestin %1 nopeus</translation>
    </message>
    <message>
        <source>la luminosité ambiante de la courbe %1</source>
        <translation>käyrän %1 ympäristön kirkkaus</translation>
    </message>
    <message>
        <source>le niveau de la courbe %1</source>
        <translation>käyrän %1 taso</translation>
    </message>
    <message>
        <source>le message standard du flash</source>
        <translation>vakio-flash-viesti</translation>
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
        <translation>Näytä käynnistettäessä</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>La page %1 n&apos;a pas pu être chargée.</source>
        <translation>Sivua %1 ei voitu ladata.</translation>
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
        <translation>Malli:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versio:</translation>
    </message>
    <message>
        <source>Seuil economie d&apos;énergie:</source>
        <translation>Energiansäästön kynnys:</translation>
    </message>
    <message>
        <source>Niveau maximum du signal</source>
        <translation>Signaalin enimmäistaso</translation>
    </message>
    <message>
        <source>Seuil de détection des mesures:</source>
        <translation>Mittausten tunnistuskynnys:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Mode économie d&apos;énergie désactivé&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Energiansäästötila pois&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;TUTKAN ASETUKSET&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;TUTKAN ASETUKSET&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modèle:</source>
        <translation>Malli:</translation>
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
        <translation>Versio:</translation>
    </message>
    <message>
        <source>Portée du radar:</source>
        <translation>Tutkan kantama:</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Lyhyt</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Keskipitkä</translation>
    </message>
    <message>
        <source>Longue</source>
        <translation>Pitkä</translation>
    </message>
    <message>
        <source>Règlages manuels</source>
        <translation>Manuaaliset asetukset</translation>
    </message>
    <message>
        <source>Mode économie d&apos;énergie</source>
        <translation>Energiansäästötila</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimise la consommation électrique du radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;A noter&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: L&apos;activation de ce mode ralentit &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;légèrement le temps de réaction du radar  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;lorsqu&apos;un véhicule est à l&apos;approche.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimoi tutkan virrankulutuksen.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;Huomaa&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: tämän tilan käyttöönotto hidastaa &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;hieman tutkan reaktioaikaa,  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;kun ajoneuvo lähestyy.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parametrit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Paramètre(s) incorrect(s), please check.</source>
        <translation>Virheellisiä parametreja, tarkista.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Tiedonsiirtoportin valinta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Veuillez sélectionner votre matériel dans la liste &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;ci-dessous et cliquer sur OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Valitse laite alla olevasta luettelosta&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;ja valitse OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Lisäasetukset</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>SlotEditor</name>
    <message>
        <source>Créneau</source>
        <translation>Aikaväli</translation>
    </message>
</context>
<context>
    <name>SlotSelector</name>
    <message>
        <source>Créneaux</source>
        <translation>Aikavälit</translation>
    </message>
    <message>
        <source>Créneaux horaires</source>
        <translation>Aikavälit</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Aikaväli</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>uusi</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être enregistré.</source>
        <translation>Aikaväliä &apos;%1&apos; ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; est utilisé, vous devez tout d&apos;abord supprimer les calendriers.</source>
        <translation>Aikaväli &apos;%1&apos; on käytössä, poista ensin kalenterit.</translation>
    </message>
    <message>
        <source>Vous allez effacer la définition de créneaux:
 &apos;%1&apos; 
Voulez-vous continuer ?</source>
        <translation>Aikavälimääritys poistetaan:
 &apos;%1&apos; 
Haluatko jatkaa?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être supprimé.</source>
        <translation>Aikaväliä &apos;%1&apos; ei voitu poistaa.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistiques</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;STOCKAGE DES STATISTIQUES&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;TILASTOJEN TALLENNUS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>MODE DU RADAR</source>
        <translation>NOPEUSNÄYTÖN TILA</translation>
    </message>
    <message>
        <source>Etendu</source>
        <translation>Laajennettu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Enregistre à la seconde près l&apos;heure de&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;chaque relevé. Recommandé pour des&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; campagnes de mesures ponctuelles.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tallentaa jokaisen lukeman ajan&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;sekunnin tarkkuudella. Suositellaan&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; kertaluonteisiin mittauskampanjoihin.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Condensé</source>
        <translation>Tiivistetty</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Regoupe les mesures par vitesse sur des &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;tranches de 30 minutes. Adapté pour &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;connaître l&apos;évolution des comportements&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;sur des périodes de plusieurs mois.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ryhmittelee mittaukset nopeuden mukaan &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;30 minuutin jaksoihin. Sopii &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;käyttäytymisen muutosten seurantaan&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;usean kuukauden aikana.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enregistrer les données existantes</source>
        <translation>Tallenna nykyiset tiedot</translation>
    </message>
</context>
<context>
    <name>StatsDatabase</name>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de données.</source>
        <translation>Tiedosto %1 ei ole tietokanta.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est endommagée : elle n&apos;a été ni lue ni modifiée.</source>
        <translation>Tilastotietokanta %1 on vaurioitunut: sitä ei luettu eikä muutettu.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il contient la table %2 d&apos;un autre programme. Il n&apos;a pas été modifié.</source>
        <translation>Tiedosto %1 ei ole tilastotietokanta: se sisältää toisen ohjelman taulun %2. Sitä ei muutettu.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est utilisée par un autre programme : elle n&apos;a pas été modifiée.</source>
        <translation>Tilastotietokanta %1 on toisen ohjelman käytössä: sitä ei muutettu.</translation>
    </message>
</context>
<context>
    <name>TestMsg</name>
    <message>
        <source>Paramétrage</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;MESSAGE DE TEST&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;TESTIVIESTI&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Teksti:</translation>
    </message>
    <message>
        <source>Allumer toutes les LED</source>
        <translation>Sytytä kaikki LEDit</translation>
    </message>
</context>
<context>
    <name>Utils::FileUtils</name>
    <message>
        <source>Refusing to remove root directory.</source>
        <translation>Juurihakemiston poistaminen estetty.</translation>
    </message>
    <message>
        <source>Refusing to remove your home directory.</source>
        <translation>Kotihakemiston poistaminen estetty.</translation>
    </message>
    <message>
        <source>Failed to remove directory &quot;%1&quot;.</source>
        <translation>Hakemiston &quot;%1&quot; poistaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Failed to remove file &quot;%1&quot;.</source>
        <translation>Tiedoston &quot;%1&quot; poistaminen epäonnistui.</translation>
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
        <translation>Alustetaan ...</translation>
    </message>
    <message>
        <source>Interrogation serveur ...</source>
        <comment>task</comment>
        <translation>Kysellään palvelinta ...</translation>
    </message>
    <message>
        <source>Erreur communication ...</source>
        <comment>task</comment>
        <translation>Tiedonsiirtovirhe ...</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>task</comment>
        <translation>Käsittely valmis</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Käsittely epäonnistui</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>task</comment>
        <translation>Ei käsittelyä käynnissä</translation>
    </message>
</context>
<context>
    <name>VyrFleet</name>
    <message>
        <source>Téléchargement du logiciel...</source>
        <translation>Ohjelmiston lataus...</translation>
    </message>
    <message>
        <source>Abandonner</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Envoi du logiciel %1</source>
        <translation>Lähetetään ohjelmistoa %1</translation>
    </message>
    <message>
        <source>Paquet %1/%2 (total=%3)</source>
        <translation>Paketti %1/%2 (yhteensä=%3)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Langues</source>
        <translation>Kielet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez la langue que vous souhaitez utiliser pour VyrCom.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pourrez toujours modifier ce choix plus tard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valitse kieli, jota haluat käyttää VyrComissa.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Voit muuttaa valintaa myöhemmin.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Kielet</translation>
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
        <translation>Indeksoidaan %p%</translation>
    </message>
</context>
<context>
    <name>extendedScheduler</name>
    <message>
        <source>Calendrier annuel</source>
        <translation>Vuosikalenteri</translation>
    </message>
</context>
<context>
    <name>qorvController</name>
    <message>
        <source>File open error</source>
        <translation>Tiedoston avausvirhe</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Virheellinen tiedostomuoto</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Tiedoston kirjoitusvirhe</translation>
    </message>
    <message>
        <source>Radar</source>
        <comment>controller</comment>
        <translation>Tutka</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>ping</comment>
        <translation>Tiedonsiirtovirhe</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>ping</comment>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>account</comment>
        <translation>Tiedonsiirtovirhe</translation>
    </message>
    <message>
        <source>Json parse error</source>
        <comment>account</comment>
        <translation>JSON-jäsennysvirhe</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Account check</comment>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>Report</comment>
        <translation>Tiedonsiirtovirhe</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>server connection</comment>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>task</comment>
        <translation>Tiedonsiirtovirhe</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Lock check</comment>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Current position not available</source>
        <comment>recorded location</comment>
        <translation>Nykyinen sijainti ei saatavilla</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>recorded location</comment>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>report upload</comment>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Interrogation du serveur...</source>
        <translation>Kysellään palvelinta...</translation>
    </message>
    <message>
        <source>Etat d&apos;avancement des integrations...</source>
        <translation>Integrointien eteneminen...</translation>
    </message>
    <message>
        <source>Ouverture d&apos;une session...</source>
        <translation>Avataan istunto...</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>stats</comment>
        <translation>Tiedonsiirtovirhe</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics list</comment>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Progress check</comment>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics upload</comment>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Radar inconnu</source>
        <comment>statistics upload</comment>
        <translation>Tuntematon nopeusnäyttö</translation>
    </message>
    <message>
        <source>Envoi des statistiques</source>
        <translation>Tilastojen lähetys</translation>
    </message>
    <message>
        <source>Aucun répertoire de statistiques pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>Tälle nopeusnäytölle ei ole tilastokansiota</translation>
    </message>
    <message>
        <source>L&apos;archive des statistiques n&apos;a pas pu être créée</source>
        <comment>statistics upload</comment>
        <translation>Tilastoarkistoa ei voitu luoda</translation>
    </message>
    <message>
        <source>Refusé par la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Alusta hylkäsi (HTTP %1)</translation>
    </message>
    <message>
        <source>Erreur de la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Alustan virhe (HTTP %1)</translation>
    </message>
    <message>
        <source>Réponse perdue : la plateforme a peut-être reçu les statistiques</source>
        <comment>statistics upload</comment>
        <translation>Vastaus katosi: alusta on ehkä vastaanottanut tilastot</translation>
    </message>
    <message>
        <source>Une tâche de la plateforme est en cours pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>Tälle nopeusnäytölle on käynnissä alustan tehtävä</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#00007f;&quot;&gt;TIEDONSIIRTO&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Emission:</source>
        <translation>Lähetetty:</translation>
    </message>
    <message>
        <source>Erreur:</source>
        <translation>Virhe:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synkronointi</translation>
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
