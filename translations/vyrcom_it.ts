<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="fr">
<context>
    <name>AdvLuminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Ambre</source>
        <translation>Ambra</translation>
    </message>
    <message>
        <source>Niveau energie haut</source>
        <translation>Livello di energia alto</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Niveau energie bas</source>
        <translation>Livello di energia basso</translation>
    </message>
    <message>
        <source>Afficheur</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Numérique</source>
        <translation>Numerico</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Eclairement extérieur (en Lux)</source>
        <translation>Illuminamento esterno (in lux)</translation>
    </message>
    <message>
        <source>Puissance d&apos;affichage (%)</source>
        <translation>Potenza di visualizzazione (%)</translation>
    </message>
</context>
<context>
    <name>AnalogClock</name>
    <message>
        <source>Analog Clock</source>
        <translation>Orologio analogico</translation>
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
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Paquet</source>
        <translation>Pacchetto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Réponse</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Inizializza</translation>
    </message>
    <message>
        <source>Effectué</source>
        <translation>Eseguito</translation>
    </message>
    <message>
        <source>a échoué</source>
        <translation>non riuscito</translation>
    </message>
</context>
<context>
    <name>BleAuthentication</name>
    <message>
        <source>Authentification bluetooth</source>
        <translation>Autenticazione Bluetooth</translation>
    </message>
</context>
<context>
    <name>BootLoader</name>
    <message>
        <source>Configurateur VYRCOM</source>
        <translation>Configuratore VYRCOM</translation>
    </message>
    <message>
        <source>Version microcontrolleur</source>
        <translation>Versione del microcontrollore</translation>
    </message>
    <message>
        <source>Version logiciel</source>
        <comment>bootloader</comment>
        <translation>Versione del software</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;MISE A JOUR DU LOGICIEL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;AGGIORNAMENTO DEL SOFTWARE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SOURCES</source>
        <translation>SORGENTI</translation>
    </message>
    <message>
        <source>Fichier mémoire flash :</source>
        <translation>File memoria flash:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Fichier composant eeprom :</source>
        <translation>File componente EEPROM:</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Effacement des anciens logiciels</source>
        <translation>Cancellazione del software precedente</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Fichier programme Flash</source>
        <translation>File di programma flash</translation>
    </message>
    <message>
        <source>Fichier programme EEprom</source>
        <translation>File di programma EEPROM</translation>
    </message>
    <message>
        <source>Programmation du matériel</source>
        <translation>Programmazione del dispositivo</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Sauvegarde du logiciel</source>
        <translation>Backup del software</translation>
    </message>
    <message>
        <source>Opération impossible, utilitaire de programmation introuvable</source>
        <translation>Operazione impossibile: utilità di programmazione non trovata</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Détail de la procédure:

</source>
        <translation>Dettagli della procedura:

</translation>
    </message>
    <message>
        <source>1. Appuyer simultanément sur le bouton ON/OFF et MODE.
</source>
        <translation>1. Premere contemporaneamente il pulsante ON/OFF e il pulsante di modalità (MODE).
</translation>
    </message>
    <message>
        <source>2. Attendre que la led verte clignote.
</source>
        <translation>2. Attendere che il LED verde lampeggi.
</translation>
    </message>
    <message>
        <source>3. Relâcher l’appui sur les boutons ON/OFF et MODE....
</source>
        <translation>3. Rilasciare il pulsante ON/OFF e il pulsante di modalità (MODE)....
</translation>
    </message>
    <message>
        <source>1- Positionnez le sélecteur sur &apos;OFF&apos; puis attendez dix secondes.

</source>
        <translation>1- Posizionare il selettore su &apos;OFF&apos;, quindi attendere dieci secondi.

</translation>
    </message>
    <message>
        <source>2- Sélectionnez une autre position puis retournez sur la position &apos;OFF&apos;

</source>
        <translation>2- Selezionare un&apos;altra posizione, quindi tornare alla posizione &apos;OFF&apos;

</translation>
    </message>
    <message>
        <source>3- Lancer la procédure dans les vingt secondes suivantes...

</source>
        <translation>3- Avviare la procedura entro i venti secondi successivi...

</translation>
    </message>
    <message>
        <source>
Souhaitez-vous poursuivre ?</source>
        <translation>
Si desidera continuare?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Programmation effectuée</source>
        <translation>Programmazione eseguita</translation>
    </message>
    <message>
        <source>La programmation a échoué</source>
        <translation>Programmazione non riuscita</translation>
    </message>
    <message>
        <source>Sauvegarde effectuée</source>
        <translation>Backup eseguito</translation>
    </message>
    <message>
        <source>La sauvegarde a échoué</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <source>Interrompre</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Errore di esecuzione</translation>
    </message>
</context>
<context>
    <name>CalendarSelector</name>
    <message>
        <source>Calendriers</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Fasce orarie</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Debut validité</source>
        <translation>Valido dal</translation>
    </message>
    <message>
        <source>Fin validité</source>
        <translation>Valido fino al</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nouveau calendrier</source>
        <comment>Calendar creation</comment>
        <translation>Nuovo calendario</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar creation name</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être créé.</source>
        <translation>Impossibile creare il calendario &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar rename</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être renommé.</source>
        <translation>Impossibile rinominare il calendario &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Vous allez effacer le calendrier %1.
Voulez-vous continuer ?</source>
        <translation>Si sta per cancellare il calendario %1.
Continuare?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être entièrement supprimé.</source>
        <translation>Impossibile eliminare completamente il calendario &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Exporter un calendrier</source>
        <comment>Calendar exportation</comment>
        <translation>Esporta un calendario</translation>
    </message>
    <message>
        <source>Calendar file(*.vyrcl)</source>
        <translation>File di calendario (*.vyrcl)</translation>
    </message>
    <message>
        <source>Exportation effectuée</source>
        <comment>Calendar exportation</comment>
        <translation>Esportazione eseguita</translation>
    </message>
    <message>
        <source>L&apos;exportation a échoué</source>
        <comment>Calendar exportation</comment>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Importer un calendrier</source>
        <comment>Calendar importation</comment>
        <translation>Importa un calendario</translation>
    </message>
    <message>
        <source>L&apos;importation a échoué</source>
        <comment>Calendar importation</comment>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>Importation effectuée</source>
        <comment>Calendar importation</comment>
        <translation>Importazione eseguita</translation>
    </message>
</context>
<context>
    <name>Campaign</name>
    <message>
        <source>Statistiques</source>
        <translation>Statistiche</translation>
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
    <name>ChgcRec</name>
    <message>
        <source>Courant de préconditionnement (CC)</source>
        <translation>Corrente di precondizionamento (CC)</translation>
    </message>
    <message>
        <source>Courant de charge nominal</source>
        <translation>Corrente di carica nominale</translation>
    </message>
    <message>
        <source>Courant de détection de fin de charge</source>
        <translation>Corrente di rilevamento di fine carica</translation>
    </message>
    <message>
        <source>Tension nécessaire au courant de préconditionnement</source>
        <translation>Tensione necessaria per la corrente di precondizionamento</translation>
    </message>
    <message>
        <source>Tension pour commencer un nouveau cycle de charge</source>
        <translation>Tensione per avviare un nuovo ciclo di carica</translation>
    </message>
    <message>
        <source>Tension nominale de charge boost en état CV</source>
        <translation>Tensione nominale di carica boost nello stato CV</translation>
    </message>
    <message>
        <source>Tension nominale de charge maintien en état FLOAT</source>
        <translation>Tensione nominale di carica di mantenimento nello stato FLOAT</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge Float (pack 6 cellules)</source>
        <translation>Coeff. di temperatura per la tensione di carica float (pacco da 6 celle)</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge boost (pack 6 cellules)</source>
        <translation>Coeff. di temperatura per la tensione di carica boost (pacco da 6 celle)</translation>
    </message>
    <message>
        <source>Température positive de coupure de la charge</source>
        <translation>Temperatura positiva di interruzione della carica</translation>
    </message>
    <message>
        <source>Température positive de reprise de la charge</source>
        <translation>Temperatura positiva di ripresa della carica</translation>
    </message>
    <message>
        <source>Température négative de coupure de la charge</source>
        <translation>Temperatura negativa di interruzione della carica</translation>
    </message>
    <message>
        <source>Température négative de reprise de la charge</source>
        <translation>Temperatura negativa di ripresa della carica</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CC</source>
        <translation>Tempo massimo senza interruzione nello stato CC</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CV en mode secteur</source>
        <translation>Tempo massimo senza interruzione nello stato CV in modalità rete</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interuption dans l&apos;état CV en mode solaire</source>
        <translation>Tempo massimo senza interruzione nello stato CV in modalità solare</translation>
    </message>
    <message>
        <source>Temps maximum passé quotidiennement dans l&apos;état CV</source>
        <translation>Tempo massimo giornaliero nello stato CV</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>Configurateur</source>
        <translation>Configuratore</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Display di testo</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur texte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Display di testo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur numérique&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Display numerico&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Module radar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Modulo radar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Communication&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Comunicazione&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Display numerico</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Bicolore</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromatico</translation>
    </message>
    <message>
        <source>Symbole alternatif</source>
        <translation>Simbolo alternativo</translation>
    </message>
    <message>
        <source>Rappel danger</source>
        <translation>Richiamo di pericolo</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Module radar</source>
        <translation>Modulo radar</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>Modem GPRS</source>
        <translation>Modem GPRS</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>défaut</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Formato di file non valido</translation>
    </message>
    <message>
        <source>Bad serialization key</source>
        <translation>Chiave di serializzazione non valida</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>Errore di apertura del file</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas pu être enregistrés dans %1 :
%2</source>
        <translation>Impossibile salvare i profili in %1:
%2</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Monocromatico</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Pericolo</translation>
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
        <translation>Il file dei profili %1 è incompleto e non è stato possibile leggerlo: i suoi profili non vengono proposti.

Verrà conservato con il nome %2 al prossimo salvataggio.</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas été enregistrés : le fichier incomplet %1 n&apos;a pas pu être conservé sous le nom %2 :
%3</source>
        <translation>I profili non sono stati salvati: impossibile conservare il file incompleto %1 con il nome %2:
%3</translation>
    </message>
</context>
<context>
    <name>CountImpactParser</name>
    <message>
        <source>File open error</source>
        <translation>Errore di apertura del file</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Errore di scrittura del file</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Formato di file non valido</translation>
    </message>
</context>
<context>
    <name>DialogCRC</name>
    <message>
        <source>Calc CRC</source>
        <translation>Calcola CRC</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimale</translation>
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
        <translation>Algoritmo</translation>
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
        <translation>Visualizzazione per fasce orarie</translation>
    </message>
    <message>
        <source>JOURS</source>
        <translation>GIORNI</translation>
    </message>
    <message>
        <source>lundi</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>mardi</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>mercredi</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>jeudi</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>vendredi</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>samedi</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>dimanche</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>HEURES DE FONCTIONNEMENT</source>
        <translation>ORE DI FUNZIONAMENTO</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Créneau 1</source>
        <translation>Fascia oraria 1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Créneau 2</source>
        <translation>Fascia oraria 2</translation>
    </message>
    <message>
        <source>Créneau 3</source>
        <translation>Fascia oraria 3</translation>
    </message>
    <message>
        <source>Créneau 4</source>
        <translation>Fascia oraria 4</translation>
    </message>
    <message>
        <source>Fonctionnement radar limité à ces créneaux</source>
        <translation>Radar attivo solo in queste fasce orarie</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>SOGLIE</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Velocità minima di visualizzazione</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Velocità di cambio colore</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Soglia di avviso prima della visualizzazione in rosso</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Velocità di attivazione del lampeggio</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Velocità di blocco della visualizzazione</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Velocità di attivazione del relè</translation>
    </message>
    <message>
        <source>MODE COMPLEMENTAIRE</source>
        <translation>MODALITÀ AGGIUNTIVA</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Attivazione visualizzazione alternativa</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MESSAGGI</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Messaggio n. 1</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Messaggio n. 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Messaggio n. 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Messaggio n. 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Messaggio n. 5</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt; font-weight:600; color:#0000ff;&quot;&gt;Visualizzazione dinamica&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse de clignotement:</source>
        <translation>Velocità di lampeggio:</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Rapide</source>
        <translation>Rapida</translation>
    </message>
    <message>
        <source>Durée du cycle:</source>
        <translation>Durata del ciclo:</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Période de clignotement:</source>
        <translation>Periodo di lampeggio:</translation>
    </message>
</context>
<context>
    <name>ExtendedScheduler</name>
    <message>
        <source>Slot inactif</source>
        <translation>Fascia inattiva</translation>
    </message>
    <message>
        <source>Calendrier annuel</source>
        <translation>Calendario annuale</translation>
    </message>
    <message>
        <source>Le calendrier n&apos;a pas pu être enregistré ; les jours enregistrés sont inchangés.</source>
        <translation>Impossibile salvare il calendario; i giorni salvati restano invariati.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;IMPOSTAZIONI DEL MESSAGGIO FLASH&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message flash sera affiché dès que la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;mesurée sera compatible avec la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;associée au message sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Il messaggio flash verrà visualizzato non appena &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;la velocità misurata corrisponderà alla velocità &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;associata al messaggio selezionato.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Type de flash</source>
        <translation>Tipo di flash</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppio</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triplo</translation>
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
        <translation>Movimento verso sinistra</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Movimento verso destra</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Movimento verso l&apos;alto</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Movimento verso il basso</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Dispersione verso sinistra</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Dispersione verso destra</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Dispersione verso l&apos;alto</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Dispersione verso il basso</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>Dal centro verso i lati</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>Dai lati verso il centro</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>Dal centro verso l&apos;alto/il basso</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>Dall&apos;alto/dal basso verso il centro</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Lampeggio</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Pagina intera</translation>
    </message>
    <message>
        <source>Mode continu</source>
        <translation>Modalità continua</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Grazie</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Prudenza</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Rallentare</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Pericolo</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Sorriso</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Smorfia</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Dosso</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>Richiamo scuola</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Incrocio</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Curva a destra</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Curva a sinistra</translation>
    </message>
    <message>
        <source>Virages droite/gauche</source>
        <translation>Curve destra/sinistra</translation>
    </message>
    <message>
        <source>Virages gauche/droite</source>
        <translation>Curve sinistra/destra</translation>
    </message>
    <message>
        <source>Zone 30</source>
        <translation>Zona 30</translation>
    </message>
    <message>
        <source>Zone 50</source>
        <translation>Zona 50</translation>
    </message>
    <message>
        <source>Zone 70</source>
        <translation>Zona 70</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Troppo veloce</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Le fichier image

%1

 est introuvable ?</source>
        <translation type="vanished">Il file immagine

%1

 non è stato trovato?</translation>
    </message>
</context>
<context>
    <name>LogAuthentication</name>
    <message>
        <source>Authentification</source>
        <translation>Autenticazione</translation>
    </message>
</context>
<context>
    <name>Luminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Rosso</translation>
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
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Ambre/Vert</source>
        <translation>Ambra/Verde</translation>
    </message>
    <message>
        <source>Luminosité de l&apos;affichage:</source>
        <translation>Luminosità della visualizzazione:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Luminosità ambiente</translation>
    </message>
    <message>
        <source>Luminosité émise</source>
        <translation>Luminosità emessa</translation>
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
        <translation>Collegare il dispositivo e avviare un rilevamento</translation>
    </message>
    <message>
        <source>Recharger les paramètres stockés dans le radar</source>
        <translation>Ricarica i parametri memorizzati nel radar</translation>
    </message>
    <message>
        <source>Rafaîchir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Détection automatique d&apos;un équipement&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Rilevamento automatico di un dispositivo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Détection équipement</source>
        <translation>Rilevamento dispositivo</translation>
    </message>
    <message>
        <source>Détecter</source>
        <translation>Rileva</translation>
    </message>
    <message>
        <source>Statistiques disponibles dans votre radar</source>
        <translation>Statistiche disponibili nel radar</translation>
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
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Effacer les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Cancella le statistiche&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Statistiques disponibles sur cet ordinateur</source>
        <translation>Statistiche disponibili su questo computer</translation>
    </message>
    <message>
        <source>Mesures totales</source>
        <translation>Misure totali</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Télécharger les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Scarica le statistiche&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Télécharger les statistiques</source>
        <translation>Scarica le statistiche</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Récupérer les statistiques depuis VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Recupera le statistiche da VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Statistiques VYR-MOBILE</source>
        <translation>Statistiche VYR-MOBILE</translation>
    </message>
    <message>
        <source>Détecter le matériel</source>
        <translation>Rileva il dispositivo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Version logicielle</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>MATERIEL</source>
        <translation>DISPOSITIVO</translation>
    </message>
    <message>
        <source>Identification:</source>
        <translation>Identificazione:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>SOGLIE</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Velocità minima di visualizzazione</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Velocità di cambio colore</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Soglia di avviso prima della visualizzazione in rosso</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Velocità di attivazione del lampeggio</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Velocità di blocco della visualizzazione</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Velocità di attivazione del relè</translation>
    </message>
    <message>
        <source>Affichage tricolore (vert / ambre / rouge )</source>
        <translation>Visualizzazione tricolore (verde / ambra / rosso )</translation>
    </message>
    <message>
        <source>STATISTIQUES</source>
        <translation>STATISTICHE</translation>
    </message>
    <message>
        <source>Simple sens</source>
        <translation>Un senso</translation>
    </message>
    <message>
        <source>Double sens</source>
        <translation>Entrambi i sensi</translation>
    </message>
    <message>
        <source>ESPION</source>
        <translation>SPIA</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fréquence </source>
        <translation>Frequenza </translation>
    </message>
    <message>
        <source>1/10 sec</source>
        <translation>1/10 sec</translation>
    </message>
    <message>
        <source>MODES COMPLEMENTAIRES</source>
        <translation>MODALITÀ AGGIUNTIVE</translation>
    </message>
    <message>
        <source>Affichage par créneaux</source>
        <translation>Visualizzazione per fasce orarie</translation>
    </message>
    <message>
        <source>Type d&apos;affichage alternatif :</source>
        <translation>Tipo di visualizzazione alternativa:</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Attivazione visualizzazione alternativa</translation>
    </message>
    <message>
        <source>Fonction panneau dynamique</source>
        <translation>Funzione pannello dinamico</translation>
    </message>
    <message>
        <source>Affichage ambre uniquement</source>
        <translation>Visualizzazione solo ambra</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MESSAGGI</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Messaggio n. 1</translation>
    </message>
    <message>
        <source>Flash actif</source>
        <translation>Flash attivo</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Messaggio n. 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Messaggio n. 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Messaggio n. 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Messaggio n. 5</translation>
    </message>
    <message>
        <source>Mode flash</source>
        <translation>Modalità flash</translation>
    </message>
    <message>
        <source>HORLOGE</source>
        <translation>OROLOGIO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;CONFIGURATION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;IMPOSTAZIONI&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Posizione 1</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Posizione 2</translation>
    </message>
    <message>
        <source>Position 3</source>
        <translation>Posizione 3</translation>
    </message>
    <message>
        <source>Position 4</source>
        <translation>Posizione 4</translation>
    </message>
    <message>
        <source>Position 5</source>
        <translation>Posizione 5</translation>
    </message>
    <message>
        <source>Position custom</source>
        <translation>Posizione personalizzata</translation>
    </message>
    <message>
        <source>Position Custom Bis</source>
        <translation>Posizione personalizzata bis</translation>
    </message>
    <message>
        <source>DUREES</source>
        <translation>DURATE</translation>
    </message>
    <message>
        <source>Maintien du relais</source>
        <translation>Mantenimento del relè</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Affichage de la vitesse</source>
        <translation>Visualizzazione della velocità</translation>
    </message>
    <message>
        <source>Affichage complémentaire</source>
        <translation>Visualizzazione aggiuntiva</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Affichage désactivé</source>
        <translation>Visualizzazione disattivata</translation>
    </message>
    <message>
        <source>Affichage du message</source>
        <translation>Visualizzazione messaggio</translation>
    </message>
    <message>
        <source>Durée de clignotement</source>
        <translation>Durata del lampeggio</translation>
    </message>
    <message>
        <source>LOGICIEL</source>
        <translation>SOFTWARE</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>MESSAGE N° 6</source>
        <translation>MESSAGGIO N. 6</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>IMPOSTAZIONI</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Guadagno del radar</translation>
    </message>
    <message>
        <source>Délai auto-extinction</source>
        <translation>Ritardo di autospegnimento</translation>
    </message>
    <message>
        <source>x  5 sec.</source>
        <translation>x  5 sec.</translation>
    </message>
    <message>
        <source>Affichage mise sous tension</source>
        <translation>Visualizzazione all&apos;accensione</translation>
    </message>
    <message>
        <source>LUMINOSITE</source>
        <translation>LUMINOSITÀ</translation>
    </message>
    <message>
        <source>Rouge:</source>
        <translation>Rosso:</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Vert/Ambre:</source>
        <translation>Verde/Ambra:</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Environnement</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>BATTERIA</translation>
    </message>
    <message>
        <source>niveau normal</source>
        <translation>livello normale</translation>
    </message>
    <message>
        <source>1/10 Volts</source>
        <translation>1/10 Volts</translation>
    </message>
    <message>
        <source>Desactivation message</source>
        <translation>Disattivazione messaggio</translation>
    </message>
    <message>
        <source>niveau bas</source>
        <translation>livello basso</translation>
    </message>
    <message>
        <source>sécurité</source>
        <translation>sicurezza</translation>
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
        <translation>Visualizzazione numerica:</translation>
    </message>
    <message>
        <source>Affichage messagerie</source>
        <translation>Visualizzazione messaggi</translation>
    </message>
    <message>
        <source>FONCTIONS</source>
        <translation>FUNZIONI</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Assoluto</translation>
    </message>
    <message>
        <source>Différential</source>
        <translation>Differenziale</translation>
    </message>
    <message>
        <source>Unités</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miglia</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>SANZIONI</translation>
    </message>
    <message>
        <source>Dépassement</source>
        <translation>Eccesso</translation>
    </message>
    <message>
        <source>points perdus</source>
        <translation>punti persi</translation>
    </message>
    <message>
        <source>SIMULATION</source>
        <translation>SIMULAZIONE</translation>
    </message>
    <message>
        <source>Vitesse de départ</source>
        <translation>Velocità iniziale</translation>
    </message>
    <message>
        <source>Vitesse d&apos;arrivée</source>
        <translation>Velocità finale</translation>
    </message>
    <message>
        <source>Pas d&apos;incrémentation de la vitesse</source>
        <translation>Passo di incremento della velocità</translation>
    </message>
    <message>
        <source>Nombre d&apos;affichage / pas</source>
        <translation>Numero di visualizzazioni / passo</translation>
    </message>
    <message>
        <source>CONSOLE</source>
        <translation>CONSOLE</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>PORT SETTINGS</source>
        <translation>IMPOSTAZIONI PORTA</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Open port</source>
        <translation>Apri porta</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
    <message>
        <source>Close port</source>
        <translation>Chiudi porta</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CHIUDI</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>Flowcontrol</source>
        <translation>Controllo di flusso</translation>
    </message>
    <message>
        <source>Apply port settings</source>
        <translation>Applica le impostazioni della porta</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APPLICA</translation>
    </message>
    <message>
        <source>Cancel new settings </source>
        <translation>Annulla le nuove impostazioni </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>TRANSFERT</source>
        <translation>TRASFERIMENTO</translation>
    </message>
    <message>
        <source>Ecrasement des anciennes commandes</source>
        <translation>Sovrascrittura dei comandi precedenti</translation>
    </message>
    <message>
        <source>Mise à l&apos;heure du radar</source>
        <translation>Regolazione dell&apos;ora del radar</translation>
    </message>
    <message>
        <source>Effacement automatique des statistiques</source>
        <translation>Cancellazione automatica delle statistiche</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>RADARS ENREGISTRES</source>
        <translation>RADAR SALVATI</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Paramètrer</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Inizializza</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>REGISTRO</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Télécharger les messages dans le radar</source>
        <translation>Carica i messaggi nel radar</translation>
    </message>
    <message>
        <source>LISTE DES MESSAGES</source>
        <translation>ELENCO MESSAGGI</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Modello</translation>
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
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Initialise les messages avec les paramètres usine</source>
        <translation>Ripristina i messaggi con i parametri di fabbrica</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MESSAGGIO</translation>
    </message>
    <message>
        <source>texte:</source>
        <translation>testo:</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Symbole:</source>
        <translation>Simbolo:</translation>
    </message>
    <message>
        <source>- aucun -</source>
        <translation>- nessuno -</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Grazie</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Prudenza</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Rallentare</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Pericolo</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Sorriso</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Smorfia</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Dosso</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>Richiamo scuola</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Incrocio</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Curva a destra</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Curva a sinistra</translation>
    </message>
    <message>
        <source>Succession de virages D/G</source>
        <translation>Serie di curve D/S</translation>
    </message>
    <message>
        <source>Succession de virage G/D</source>
        <translation>Serie di curve S/D</translation>
    </message>
    <message>
        <source>Limitation 30</source>
        <translation>Limite 30</translation>
    </message>
    <message>
        <source>Limitation 50</source>
        <translation>Limite 50</translation>
    </message>
    <message>
        <source>Limitation 70</source>
        <translation>Limite 70</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Troppo veloce</translation>
    </message>
    <message>
        <source>dump</source>
        <translation>dump</translation>
    </message>
    <message>
        <source>Effet:</source>
        <translation>Effetto:</translation>
    </message>
    <message>
        <source>Mouvement vers la gauche</source>
        <translation>Movimento verso sinistra</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Movimento verso destra</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Movimento verso l&apos;alto</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Movimento verso il basso</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Dispersione verso sinistra</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Dispersione verso destra</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Dispersione verso l&apos;alto</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Dispersione verso il basso</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>Dal centro verso i lati</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>Dai lati verso il centro</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>Dal centro verso l&apos;alto/il basso</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>Dall&apos;alto/dal basso verso il centro</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Lampeggio</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Pagina intera</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Actualiser la tension de la batterie</source>
        <translation>Aggiorna la tensione della batteria</translation>
    </message>
    <message>
        <source>Horloge</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Synchronise l&apos;horloge du radar </source>
        <translation>Sincronizza l&apos;orologio del radar </translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Décalage horaire radar</source>
        <translation>Scarto orario radar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Actualiser la valeur de température</source>
        <translation>Aggiorna il valore di temperatura</translation>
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
        <translation>Avvia un test GPRS completo</translation>
    </message>
    <message>
        <source>Serveur Vasktel</source>
        <translation>Server Vasktel</translation>
    </message>
    <message>
        <source>Tester la connexion Internet et la connexion avec le serveur Vasktel</source>
        <translation>Verifica la connessione Internet e la connessione con il server Vasktel</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Actualiser la valeur de luminosité (long)</source>
        <translation>Aggiorna il valore di luminosità (lento)</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>Code bluetooth</source>
        <translation>Codice Bluetooth</translation>
    </message>
    <message>
        <source>Sélecteur</source>
        <translation>Selettore</translation>
    </message>
    <message>
        <source>Diagnostic détaillé de votre équipement</source>
        <translation>Diagnostica dettagliata del dispositivo</translation>
    </message>
    <message>
        <source>Diagnostic matériel</source>
        <translation>Diagnostica del dispositivo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Intégre les données de votre application mobile dans la base de données Statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Integra i dati dell&apos;applicazione mobile nel database delle statistiche&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Historique des transmissions avec le matériel</source>
        <translation>Cronologia delle trasmissioni con il dispositivo</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Envoyer le rapport d&apos;audit au Service Après-Vente.</source>
        <translation>Invia il rapporto di audit all&apos;assistenza post-vendita.</translation>
    </message>
    <message>
        <source>Transmettre</source>
        <translation>Trasmetti</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Display numerico</translation>
    </message>
    <message>
        <source>Antenne radar</source>
        <translation>Antenna radar</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Orologio interno</translation>
    </message>
    <message>
        <source>Mémoire</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Display di testo</translation>
    </message>
    <message>
        <source>Connexion GPRS</source>
        <translation>Connessione GPRS</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Riservato</translation>
    </message>
    <message>
        <source>Test du matériel</source>
        <translation>Test del dispositivo</translation>
    </message>
    <message>
        <source>Identification modem</source>
        <translation>Identificazione modem</translation>
    </message>
    <message>
        <source>Identification SIM</source>
        <translation>Identificazione SIM</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Carte SIM</source>
        <translation>Scheda SIM</translation>
    </message>
    <message>
        <source>Type de connexion</source>
        <translation>Tipo di connessione</translation>
    </message>
    <message>
        <source>Qualité de réception</source>
        <translation>Qualità di ricezione</translation>
    </message>
    <message>
        <source>Connexion internet</source>
        <translation>Connessione Internet</translation>
    </message>
    <message>
        <source>Serveur principal</source>
        <translation>Server principale</translation>
    </message>
    <message>
        <source>Serveur secondaire</source>
        <translation>Server secondario</translation>
    </message>
    <message>
        <source>Test avancée de la connexion GPRS</source>
        <translation>Test avanzato della connessione GPRS</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Envoyer les paramètres</source>
        <translation>Invia i parametri</translation>
    </message>
    <message>
        <source>Vos données dans le Cloud</source>
        <translation>I Suoi dati nel cloud</translation>
    </message>
    <message>
        <source>Connexion sur VyrWeb</source>
        <translation>Connessione a VyrWeb</translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation>VyrWeb</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le volume de données à transmettre pouvant être important, vous pouvez l&apos;optimiser en sélectionnant les données correspondant à votre besoin.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Vous pourrez bien entendu compléter le téléchargement ultérieurement.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Poiché il volume di dati da trasmettere può essere elevato, è possibile ottimizzarlo selezionando i dati necessari.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sarà naturalmente possibile completare il caricamento in seguito.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Une année</source>
        <translation>Un anno</translation>
    </message>
    <message>
        <source>6 mois</source>
        <translation>6 mesi</translation>
    </message>
    <message>
        <source>3 mois</source>
        <translation>3 mesi</translation>
    </message>
    <message>
        <source>Dernier mois</source>
        <translation>Ultimo mese</translation>
    </message>
    <message>
        <source>Dernière semaine</source>
        <translation>Ultima settimana</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Non synchronisé</source>
        <translation>Non sincronizzato</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Numéro série</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Dettagli</translation>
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
        <translation>Dal</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Calendriers disponibles</source>
        <translation>Calendari disponibili</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Jour courant</source>
        <translation>Giorno corrente</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Dernier jour du calendrier</source>
        <translation>Ultimo giorno del calendario</translation>
    </message>
    <message>
        <source>Fuseau horaire du radar</source>
        <translation>Fuso orario del radar</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Fasce orarie</translation>
    </message>
    <message>
        <source>Calendriers</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Mode debug activé au démarrage

Vous ne devriez pas diffuser cette version.

</source>
        <translation>Modalità debug attivata all&apos;avvio

Questa versione non dovrebbe essere distribuita.

</translation>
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
        <source>&amp;Ouvrir</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Charger les paramètres</source>
        <translation>Carica i parametri</translation>
    </message>
    <message>
        <source>Enregi&amp;strer</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres</source>
        <translation>Salva i parametri</translation>
    </message>
    <message>
        <source>&amp;Réinitialiser</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Paramétres par défaut</source>
        <translation>Parametri predefiniti</translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Effacer les statistiques du radar</source>
        <translation>Cancella le statistiche del radar</translation>
    </message>
    <message>
        <source>&amp;Paramètrage</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Langue du logiciel</source>
        <translation>Lingua del software</translation>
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
        <source>&amp;Aide</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Ouvrir un fichier de paramètres</source>
        <translation>Apri un file di parametri</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration</source>
        <translation>Salva la configurazione</translation>
    </message>
    <message>
        <source>Tester le matériel</source>
        <translation>Testa il dispositivo</translation>
    </message>
    <message>
        <source>Charger une configuration</source>
        <translation>Carica una configurazione</translation>
    </message>
    <message>
        <source>Recharger les paramètres</source>
        <translation>Ricarica i parametri</translation>
    </message>
    <message>
        <source>Configuration du matériel</source>
        <translation>Configurazione del dispositivo</translation>
    </message>
    <message>
        <source>à propos de %1</source>
        <translation>informazioni su %1</translation>
    </message>
    <message>
        <source>Langage</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Langue:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>CODE BLUETOOTH</source>
        <translation>CODICE BLUETOOTH</translation>
    </message>
    <message>
        <source>Votre radar pédagogique est équipé d&apos;un code Bluetooth unique&lt;br/&gt;Ce code est nécessaire pour le premier appairage avec votre ordinateur/smartphone</source>
        <translation>Il Suo radar pedagogico è dotato di un codice Bluetooth univoco&lt;br/&gt;Questo codice è necessario per il primo abbinamento con il computer/smartphone</translation>
    </message>
    <message>
        <source>Nom du radar:</source>
        <translation>Nome del radar:</translation>
    </message>
    <message>
        <source>Identifiant :</source>
        <translation>Identificativo:</translation>
    </message>
    <message>
        <source>Code bluetooth:</source>
        <translation>Codice Bluetooth:</translation>
    </message>
    <message>
        <source>Vous disposez de plusieurs radars ? Indiquez son emplacement&lt;br/&gt;sur ce document pour mieux vous y retrouver !</source>
        <translation>Dispone di più radar? Ne indichi la posizione&lt;br/&gt;su questo documento per ritrovarli più facilmente!</translation>
    </message>
    <message>
        <source>Document à conserver précieusement</source>
        <translation>Documento da conservare con cura</translation>
    </message>
    <message>
        <source>Code BlueTooth</source>
        <translation>Codice Bluetooth</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation>Il formato PostScript (.ps) non è disponibile: scegliere un nome di file con estensione .pdf.</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Errore di esecuzione</translation>
    </message>
    <message>
        <source>L&apos;écriture du fichier %1 a échoué</source>
        <translation>Scrittura del file %1 non riuscita</translation>
    </message>
    <message>
        <source>L&apos;ouverture du fichier %1 a échoué</source>
        <translation>Apertura del file %1 non riuscita</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>Porta aperta</translation>
    </message>
    <message>
        <source>Port not opened</source>
        <translation>Porta non aperta</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Porta chiusa</translation>
    </message>
    <message>
        <source>Opération impossible, aucun matériel n&apos;est connecté</source>
        <translation>Operazione impossibile: nessun dispositivo collegato</translation>
    </message>
    <message>
        <source>Désirez-vous lancer une détection automatique du matériel ?
</source>
        <translation>Avviare un rilevamento automatico del dispositivo?
</translation>
    </message>
    <message>
        <source>Le mot de passe de session n&apos;a pas pu être enregistré</source>
        <translation>Impossibile salvare la password di sessione</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>Recherche:</source>
        <translation>Ricerca:</translation>
    </message>
    <message>
        <source>Ouverture du port &apos;%1&apos;...</source>
        <translation>Apertura della porta &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Waiting for port open completion</source>
        <translation>In attesa dell&apos;apertura della porta</translation>
    </message>
    <message>
        <source>Interrogation du port &apos;%1&apos;...</source>
        <translation>Interrogazione della porta &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Aucun matériel n&apos;a été détecté ?

Pouvez-vous :

1. Vérifier que les pilotes USB/Bluetooth sont installés,

2. Vérifier que l&apos;appareil est sous tension,

3. Relancer le test de détection.

</source>
        <translation>Nessun dispositivo rilevato?

Si prega di:

1. Verificare che i driver USB/Bluetooth siano installati,

2. Verificare che il dispositivo sia acceso,

3. Ripetere il test di rilevamento.

</translation>
    </message>
    <message>
        <source>VyrCom %1 n&apos;est pas compatible avec le logiciel embarqué de votre radar (%2)&lt;br/&gt;&lt;br/&gt;Vous pouvez installer la dernière version de VyrCom  en vous connectant &lt;br/&gt;sur le site </source>
        <translation>VyrCom %1 non è compatibile con il firmware del radar (%2)&lt;br/&gt;&lt;br/&gt;Può installare l&apos;ultima versione di VyrCom  collegandosi &lt;br/&gt;al sito </translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;Cette mise  à jour vous permettra de bénéficier des toutes dernières évolutions &lt;br/&gt;et de garantir un paramétrage optimal de votre équipement.</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Questo aggiornamento Le permetterà di beneficiare delle ultime novità &lt;br/&gt;e di garantire un&apos;impostazione ottimale del dispositivo.</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <translation>Errore interno - contattare il rivenditore</translation>
    </message>
    <message>
        <source>Vyrcom Server</source>
        <translation>Vyrcom Server</translation>
    </message>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>Impossibile avviare il server: %1.</translation>
    </message>
    <message>
        <source>Réinitialisation du matériel</source>
        <translation>Reinizializzazione del dispositivo</translation>
    </message>
    <message>
        <source>Reset en cours (%1 sec.) ...</source>
        <translation>Reinizializzazione in corso (%1 s) ...</translation>
    </message>
    <message>
        <source>Vérification des paramètres</source>
        <translation>Verifica dei parametri</translation>
    </message>
    <message>
        <source>Le gain du radar a été modifié.&lt;br/&gt;Ancienne valeur : &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Nouvelle valeur : &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>Il guadagno del radar è stato modificato.&lt;br/&gt;Valore precedente: &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Nuovo valore: &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Può verificare?</translation>
    </message>
    <message>
        <source>Les délais de gestion d&apos;affichage ont été modifiés.&lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>I ritardi di gestione della visualizzazione sono stati modificati.&lt;br/&gt;Può verificare?</translation>
    </message>
    <message>
        <source>&amp;Calc Timeout</source>
        <translation>&amp;Calcola timeout</translation>
    </message>
    <message>
        <source>Ca&amp;lc CRC</source>
        <translation>Ca&amp;lcola CRC</translation>
    </message>
    <message>
        <source>Fichier d&apos;échange</source>
        <translation>File di scambio</translation>
    </message>
    <message>
        <source>Enregistrer les échanges...</source>
        <translation>Salva gli scambi...</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas été modifié : le changer pourrait effacer des statistiques qui ne sont pas enregistrées.</source>
        <translation>La modalità di registrazione del radar non è stata modificata: cambiarla potrebbe cancellare statistiche non ancora salvate.</translation>
    </message>
    <message>
        <source>Paramètrage effectué
</source>
        <translation>Impostazione eseguita
</translation>
    </message>
    <message>
        <source>Modem inaccessible</source>
        <translation>Modem non raggiungibile</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de la carte SIM ...</source>
        <translation>Verifica dello stato della scheda SIM ...</translation>
    </message>
    <message>
        <source>Vérification du type de connexion et mesure de la qualité ...</source>
        <translation>Verifica del tipo di connessione e misura della qualità ...</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de connexion GPRS ...</source>
        <translation>Verifica dello stato della connessione GPRS ...</translation>
    </message>
    <message>
        <source>Echec de la connexion</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Vérification de la connexion au serveur Internet...</source>
        <translation>Verifica della connessione al server Internet...</translation>
    </message>
    <message>
        <source>Diagnostic avancé de la connexion GPRS</source>
        <translation>Diagnostica avanzata della connessione GPRS</translation>
    </message>
    <message>
        <source>Démarrage du test ...</source>
        <translation>Avvio del test ...</translation>
    </message>
    <message>
        <source>Vérification présence modem ...</source>
        <translation>Verifica della presenza del modem ...</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Offset di velocità</translation>
    </message>
    <message>
        <source>Valeur:</source>
        <translation>Valore:</translation>
    </message>
    <message>
        <source>Ce radar est paramétré en mode espion.</source>
        <translation>I parametri di questo radar sono impostati in modalità spia.</translation>
    </message>
    <message>
        <source>Les statistiques de vitesse sont enregistrées mais ne sont pas affichées pour le public.</source>
        <translation>Le statistiche di velocità vengono registrate ma non visualizzate al pubblico.</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge ...</source>
        <translation>Soglia di avviso prima della visualizzazione in rosso ...</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement ...</source>
        <translation>Velocità di attivazione del lampeggio ...</translation>
    </message>
    <message>
        <source>Cliquer sur OK
pour terminer le test</source>
        <translation>Fare clic su OK
per terminare il test</translation>
    </message>
    <message>
        <source>Les paramètres de luminosité ont été transmis
et seront pris en compte dans quelques secondes

Une séquence de test va être déclenchée.</source>
        <translation>I parametri di luminosità sono stati trasmessi
e verranno applicati entro pochi secondi

Verrà avviata una sequenza di test.</translation>
    </message>
    <message>
        <source>Délai auto-extinction (x 5 sec.):</source>
        <translation>Ritardo di autospegnimento (x 5 s):</translation>
    </message>
    <message>
        <source>Seuil d&apos;auto-extinction %1 sec. transmis au matériel.

</source>
        <translation>Soglia di autospegnimento di %1 s trasmessa al dispositivo.

</translation>
    </message>
    <message>
        <source>L&apos;utilisation de l&apos;affichage ambre uniquement va écraser vos paramètres de vitesse,

souhaitez-vous poursuivre ?

</source>
        <translation>L&apos;uso della visualizzazione solo ambra sovrascriverà i parametri di velocità,

continuare?

</translation>
    </message>
    <message>
        <source>Fuseau horaire</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Voulez-vous mettre à jour votre produit avec le fuseau horaire

&apos;%1&apos;</source>
        <translation>Aggiornare il prodotto con il fuso orario

&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas été transmis au matériel.</source>
        <translation>Il fuso orario non è stato trasmesso al dispositivo.</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas pu être enregistré pour ce produit.</source>
        <translation>Impossibile salvare il fuso orario per questo prodotto.</translation>
    </message>
    <message>
        <source>bin File (*.bin);;All Files (*)</source>
        <translation>File bin (*.bin);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres...</source>
        <translation>Salva i parametri...</translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement des données</source>
        <translation>Errore durante il salvataggio dei dati</translation>
    </message>
    <message>
        <source>Erreur de chargement des données</source>
        <translation>Errore durante il caricamento dei dati</translation>
    </message>
    <message>
        <source>Les caractéristiques actuelles de l&apos;antenne radar sont&lt;br/&gt;incompatibles avec celles que vous venez de charger.&lt;br/&gt;&lt;br/&gt;Les paramètres spécifiques de l&apos;antenne radar sont conservés.&lt;br/&gt;</source>
        <translation>Le caratteristiche attuali dell&apos;antenna radar sono&lt;br/&gt;incompatibili con quelle appena caricate.&lt;br/&gt;&lt;br/&gt;I parametri specifici dell&apos;antenna radar vengono mantenuti.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Création radar</source>
        <translation>Creazione radar</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Aucun</source>
        <comment>Main</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Acquisition des paramètres matériels effectuée</source>
        <translation>Lettura dei parametri del dispositivo eseguita</translation>
    </message>
    <message>
        <source>&lt;b&gt;Optimisation&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Votre équipement contient des statistiques échues&lt;br/&gt;qui ne sont plus exploitables.&lt;br/&gt;&lt;br/&gt;Voulez-vous les effacer pour optimiser le temps de&lt;br/&gt;téléchargement des statistiques futures ?&lt;br/&gt;</source>
        <translation>&lt;b&gt;Ottimizzazione&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Il dispositivo contiene statistiche scadute&lt;br/&gt;non più utilizzabili.&lt;br/&gt;&lt;br/&gt;Cancellarle per ottimizzare il tempo di&lt;br/&gt;scaricamento delle statistiche future?&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Défaut sur l&apos;antenne radar
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Guasto dell&apos;antenna radar
il dispositivo potrebbe non essere configurato correttamente.</translation>
    </message>
    <message>
        <source>Des erreurs de transmission se sont produites,
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Si sono verificati errori di trasmissione,
il dispositivo potrebbe non essere configurato correttamente.</translation>
    </message>
    <message>
        <source>Vous allez réinitialiser les paramètres.

Désirez-vous continuer ?
</source>
        <translation>Si stanno per reimpostare i parametri.

Continuare?
</translation>
    </message>
    <message>
        <source>Mph</source>
        <translation>Mph</translation>
    </message>
    <message>
        <source>Le matériel a été correctement configuré</source>
        <translation>Il dispositivo è stato configurato correttamente</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information indisponible pour ce matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Informazione non disponibile per questo dispositivo&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Votre matériel fonctionne correctement</source>
        <translation>Il dispositivo funziona correttamente</translation>
    </message>
    <message>
        <source>Votre matériel présente des erreurs</source>
        <translation>Il dispositivo presenta errori</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 Volts&lt;BR/&gt;Maximum: %2 Volts&lt;/html&gt;</source>
        <translation>&lt;html&gt;Minimo: %1 V&lt;BR/&gt;Massimo: %2 V&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 °C&lt;BR/&gt;Maximum: %2 °C&lt;/html&gt;</source>
        <translation>&lt;html&gt;Minimo: %1 °C&lt;BR/&gt;Massimo: %2 °C&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aucun modem GPRS détecté</source>
        <translation>Nessun modem GPRS rilevato</translation>
    </message>
    <message>
        <source>Qualité de transmission GPRS optimale</source>
        <translation>Qualità di trasmissione GPRS ottimale</translation>
    </message>
    <message>
        <source>Qualité de transmission bonne : %1</source>
        <translation>Qualità di trasmissione buona: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission basse: %1</source>
        <translation>Qualità di trasmissione bassa: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission moyenne: %1</source>
        <translation>Qualità di trasmissione media: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Qualità di trasmissione (%1) scarsa, contattare l&apos;assistenza post-vendita Vasktel per un audit avanzato</translation>
    </message>
    <message>
        <source>Contacter le S.A.V. Vasktel pour un diagnostic avancé des communications GPRS</source>
        <translation>Contattare l&apos;assistenza post-vendita Vasktel per una diagnostica avanzata delle comunicazioni GPRS</translation>
    </message>
    <message>
        <source>Qualité de luminosité optimale</source>
        <translation>Qualità della luminosità ottimale</translation>
    </message>
    <message>
        <source>Qualité de luminosité (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Qualità della luminosità (%1) scarsa, contattare l&apos;assistenza post-vendita Vasktel per un audit avanzato</translation>
    </message>
    <message>
        <source>vide</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Connexion avec le serveur Vasktel correcte</source>
        <translation>Connessione con il server Vasktel corretta</translation>
    </message>
    <message>
        <source>Pas de connexion avec le serveur Vasktel</source>
        <translation>Nessuna connessione con il server Vasktel</translation>
    </message>
    <message>
        <source>Diminuer</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Aligner à gauche</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Centrer horizontalement</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>Aligner à droite</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Caler en haut</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Centrer verticalement</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>Caler en bas</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>Changer la police</source>
        <translation>Cambia il carattere</translation>
    </message>
    <message>
        <source>Importer une image</source>
        <translation>Importa un&apos;immagine</translation>
    </message>
    <message>
        <source>Envoyer les messages</source>
        <translation>Invia i messaggi</translation>
    </message>
    <message>
        <source>Charger une configuration de messages</source>
        <translation>Carica una configurazione di messaggi</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration de messages</source>
        <translation>Salva la configurazione di messaggi</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>File immagine (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>DEMARRAGE</source>
        <translation>AVVIO</translation>
    </message>
    <message>
        <source>Opération impossible, Type d&apos;afficheur inconnu</source>
        <translation>Operazione impossibile: tipo di display sconosciuto</translation>
    </message>
    <message>
        <source>Chargement incomplet : le matériel n&apos;a pas accepté %1.</source>
        <translation>Caricamento incompleto: il dispositivo non ha accettato %1.</translation>
    </message>
    <message>
        <source>le message %1</source>
        <translation>il messaggio %1</translation>
    </message>
    <message>
        <source>Chargement terminé

</source>
        <translation>Caricamento completato

</translation>
    </message>
    <message>
        <source>l&apos;heure</source>
        <translation>l&apos;ora</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>la luminosità</translation>
    </message>
    <message>
        <source>Chargement des messages terminé
</source>
        <translation>Caricamento dei messaggi completato
</translation>
    </message>
    <message>
        <source>Vous allez effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>Si stanno per cancellare i messaggi esistenti.
Continuare?

</translation>
    </message>
    <message>
        <source>Le changement de resolution va effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>La modifica della risoluzione cancellerà i messaggi esistenti.
Continuare?

</translation>
    </message>
    <message>
        <source>Charger les messages</source>
        <translation>Carica i messaggi</translation>
    </message>
    <message>
        <source>Enregistrer les messages...</source>
        <translation>Salva i messaggi...</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits : les messages par défaut sont rétablis.</source>
        <translation>Impossibile tradurre i messaggi: sono stati ripristinati i messaggi predefiniti.</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits dans la nouvelle langue.</source>
        <translation>Impossibile tradurre i messaggi nella nuova lingua.</translation>
    </message>
    <message>
        <source>Vérification ...</source>
        <comment>mainwindow</comment>
        <translation>Verifica ...</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas encore de &lt;i&gt;compte VyrWeb&lt;/i&gt; pour ce radar. merci de contacter votre revendeur local.&lt;BR/&gt;</source>
        <comment>statistics upload</comment>
        <translation>Non dispone ancora di un &lt;i&gt;account VyrWeb&lt;/i&gt; per questo radar. Contattare il rivenditore locale.&lt;BR/&gt;</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas télécharger de statistiques sur la plateforme VyrCloud pour ce radar, contactez votre revendeur s&apos;il s&apos;agit d&apos;une anomalie</source>
        <translation>Non è possibile caricare statistiche sulla piattaforma VyrCloud per questo radar, contattare il rivenditore se si tratta di un&apos;anomalia</translation>
    </message>
    <message>
        <source>Ce radar est verrouillé : ses statistiques ne peuvent pas être envoyées.</source>
        <translation>Questo radar è bloccato: le sue statistiche non possono essere inviate.</translation>
    </message>
    <message>
        <source>Une tâche est en cours pour ce radar : ses statistiques seront envoyées quand elle sera terminée.</source>
        <translation>È in corso un&apos;attività per questo radar: le sue statistiche verranno inviate al termine.</translation>
    </message>
    <message>
        <source>L&apos;envoi des statistiques n&apos;est pas autorisé pour ce radar.</source>
        <translation>L&apos;invio delle statistiche non è autorizzato per questo radar.</translation>
    </message>
    <message>
        <source>Contacte le serveur</source>
        <translation>Contatto con il server</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <comment>statistics</comment>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Caricamento delle statistiche</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <translation>Caricamento delle statistiche</translation>
    </message>
    <message>
        <source>Téléchargement effectué</source>
        <comment>statistics</comment>
        <translation>Caricamento eseguito</translation>
    </message>
    <message>
        <source>Statistiques téléchargées</source>
        <translation>Statistiche caricate</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Errore di caricamento delle statistiche</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics upload</comment>
        <translation>Errore di caricamento delle statistiche</translation>
    </message>
    <message>
        <source>Pas d&apos;information</source>
        <comment>task</comment>
        <translation>Nessuna informazione</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>mainwindow</comment>
        <translation>Elaborazione completata</translation>
    </message>
    <message>
        <source>Les statistiques du radar &apos; %1&apos; ont été mises à jour sur VyrWeb</source>
        <comment>maindow</comment>
        <translation>Le statistiche del radar &apos; %1&apos; sono state aggiornate su VyrWeb</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>mainwindow</comment>
        <translation>Nessuna elaborazione in corso</translation>
    </message>
    <message>
        <source>Connexion sur le serveur</source>
        <comment>mainwindow</comment>
        <translation>Connessione al server</translation>
    </message>
    <message>
        <source>Contrôle connexion serveur Vasktel</source>
        <comment>mainwindow</comment>
        <translation>Controllo della connessione al server Vasktel</translation>
    </message>
    <message>
        <source>Préparation du rapport d&apos;audit</source>
        <comment>mainwindow</comment>
        <translation>Preparazione del rapporto di audit</translation>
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
        <translation>Impossibile preparare il rapporto di audit in %1; non è stato inviato nulla.
</translation>
    </message>
    <message>
        <source>Téléchargement du rapport %1 sur le serveur ...</source>
        <comment>mainwindow</comment>
        <translation>Caricamento del rapporto %1 sul server ...</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport
Veuillez vérifier votre connexion Internet puis refaire une tentative

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Errore durante l&apos;invio del rapporto
Verificare la connessione Internet, quindi riprovare

Se il problema persiste, è possibile contattare l&apos;assistenza post-vendita Vasktel
</translation>
    </message>
    <message>
        <source>Le rapport a été téléchargé sur le serveur et va être examiné par le S.A.V. Vasktel qui vous recontactera.
</source>
        <comment>mainwindow</comment>
        <translation>Il rapporto è stato caricato sul server e verrà esaminato dall&apos;assistenza post-vendita Vasktel, che La ricontatterà.
</translation>
    </message>
    <message>
        <source>Une nouvelle version de l&apos;application est disponible : %1
Souhaitez-vous mettre à jour votre logiciel ?

</source>
        <comment>mainwindow</comment>
        <translation>È disponibile una nuova versione dell&apos;applicazione: %1
Aggiornare il software?

</translation>
    </message>
    <message>
        <source>Oui</source>
        <comment>mainwindow</comment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <comment>mainwindow</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Téléchargement en cours : ...</source>
        <comment>mainwindow</comment>
        <translation>Scaricamento in corso: ...</translation>
    </message>
    <message>
        <source>Téléchargement en cours : %1%</source>
        <comment>mainwindow</comment>
        <translation>Scaricamento in corso: %1%</translation>
    </message>
    <message>
        <source>Une erreur est survenue pendant le téléchargement, veuillez réessayer ultérieurement ou contacter votre support technique.</source>
        <comment>mainwindow</comment>
        <translation>Si è verificato un errore durante lo scaricamento, riprovare più tardi o contattare il supporto tecnico.</translation>
    </message>
    <message>
        <source>jour</source>
        <translation>giorno</translation>
    </message>
    <message>
        <source>Le titre et la description de la campagne n&apos;ont pas pu être enregistrés.</source>
        <translation>Impossibile salvare il titolo e la descrizione della campagna.</translation>
    </message>
    <message>
        <source>Opération indisponible suite à un défaut de l&apos;antenne radar</source>
        <comment>download</comment>
        <translation>Operazione non disponibile a causa di un guasto dell&apos;antenna radar</translation>
    </message>
    <message>
        <source>Transfert incomplet : certains jours n&apos;ont pas pu être enregistrés.

%1</source>
        <translation>Trasferimento incompleto: alcuni giorni non sono stati salvati.

%1</translation>
    </message>
    <message>
        <source>Forcer le téléchargement des statistiques ?</source>
        <translation>Forzare lo scaricamento delle statistiche?</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu.</source>
        <translation>Impossibile leggere il riepilogo delle statistiche del radar.</translation>
    </message>
    <message>
        <source>Le radar ne contient pas de statistiques</source>
        <translation>Il radar non contiene statistiche</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques : aucun téléchargement.

Les statistiques du radar sont conservées.</source>
        <translation>Il nome di questo radar non consente di salvarne le statistiche: nessuno scaricamento.

Le statistiche del radar vengono mantenute.</translation>
    </message>
    <message>
        <source>Transfert terminé

Voulez-vous effacer les statistiques ?
</source>
        <translation>Trasferimento completato

Cancellare le statistiche?
</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

Les statistiques du radar sont conservées.</source>
        <translation type="vanished">Impossibile aprire il database di statistiche %1.

Le statistiche del radar vengono mantenute.</translation>
    </message>
    <message>
        <source>Téléchargement</source>
        <translation>Scaricamento</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Mise en cache: %1</source>
        <translation>Memorizzazione in cache: %1</translation>
    </message>
    <message>
        <source>Téléchargement: %1</source>
        <translation>Scaricamento: %1</translation>
    </message>
    <message>
        <source>Téléchargement interrompu : les statistiques du radar sont conservées.</source>
        <translation>Scaricamento interrotto: le statistiche del radar vengono mantenute.</translation>
    </message>
    <message>
        <source>Les statistiques du radar sont conservées.</source>
        <translation>Le statistiche del radar vengono mantenute.</translation>
    </message>
    <message>
        <source>Voulez-vous effacer les statistiques ?
</source>
        <translation>Cancellare le statistiche?
</translation>
    </message>
    <message>
        <source>Initialisation des statistiques en cours
Cette opération peut prendre quelques minutes...</source>
        <translation>Inizializzazione delle statistiche in corso
Questa operazione può richiedere alcuni minuti...</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué</source>
        <translation>Cancellazione delle statistiche eseguita</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques a échoué.
</source>
        <translation>Cancellazione delle statistiche non riuscita.
</translation>
    </message>
    <message>
        <source>Charger les fichiers</source>
        <translation>Carica i file</translation>
    </message>
    <message>
        <source>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</source>
        <translation>VyrMobil (*.dbz *.dbz1);;File bin (*.bin)</translation>
    </message>
    <message>
        <source>L&apos;archive %1 n&apos;a pas pu être décompressée : aucune statistique n&apos;a été importée.</source>
        <translation>Impossibile decomprimere l&apos;archivio %1: nessuna statistica è stata importata.</translation>
    </message>
    <message>
        <source>Importation</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>Importation: %1</source>
        <translation>Importazione: %1</translation>
    </message>
    <message>
        <source>Enregistrement: %1</source>
        <translation>Salvataggio: %1</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;enregistrement des statistiques</source>
        <translation>Errore durante il salvataggio delle statistiche</translation>
    </message>
    <message>
        <source>Les fichiers mêlent plusieurs formats de statistiques : aucun n&apos;a été importé.</source>
        <translation>I file contengono formati di statistiche diversi: nessuno è stato importato.</translation>
    </message>
    <message>
        <source>Importation annulée : %1 fichier(s) sur %2 enregistré(s).</source>
        <translation>Importazione annullata: %1 file su %2 salvati.</translation>
    </message>
    <message>
        <source>%1 fichier(s) sur %2 n&apos;ont pas pu être enregistrés.</source>
        <translation>Impossibile salvare %1 file su %2.</translation>
    </message>
    <message>
        <source>Importation terminée,

les statistiques sont disponibles dans le répertoire:

%1</source>
        <translation>Importazione completata,

le statistiche sono disponibili nella cartella:

%1</translation>
    </message>
    <message>
        <source>Votre radar ne contient pas de statistiques</source>
        <translation>Il radar non contiene statistiche</translation>
    </message>
    <message>
        <source>Le matériel a refusé le nouveau mode d&apos;enregistrement des statistiques : il garde son mode actuel.</source>
        <translation>Il dispositivo ha rifiutato la nuova modalità di registrazione delle statistiche: mantiene la sua modalità attuale.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas répondu : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation type="vanished">Il dispositivo non ha risposto: la modalità di registrazione delle statistiche non è stata modificata.</translation>
    </message>
    <message>
        <source>Erreur de chargement des données

Le fichier n&apos;a pas été chargé : %1.</source>
        <translation>Errore durante il caricamento dei dati

Il file non è stato caricato: %1.</translation>
    </message>
    <message>
        <source>Les paramètres ont été transmis, mais leur relecture a échoué :
les valeurs du matériel n&apos;ont pas pu être vérifiées.</source>
        <translation>I parametri sono stati trasmessi, ma la rilettura non è riuscita:
non è stato possibile verificare i valori del dispositivo.</translation>
    </message>
    <message>
        <source>Ces paramètres n&apos;ont pas été envoyés : le matériel ne les a pas donnés à la lecture et ils n&apos;ont été ni chargés, ni réinitialisés, ni modifiés depuis.

%1</source>
        <translation>Questi parametri non sono stati inviati: il dispositivo non li ha forniti alla lettura e da allora non sono stati né caricati, né reimpostati, né modificati.

%1</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Cancellazione delle statistiche eseguita

Il database di statistiche non ha potuto registrarla: i veicoli del giorno in corso contati prima della cancellazione potrebbero mancare dopo il prossimo scaricamento.</translation>
    </message>
    <message>
        <source>%1 fichier(s) n&apos;ont ajouté aucun véhicule, la base les contenait déjà : %2</source>
        <translation>%1 file non hanno aggiunto alcun veicolo, il database li conteneva già: %2</translation>
    </message>
    <message>
        <source>Liaison perdue</source>
        <translation>Connessione persa</translation>
    </message>
    <message>
        <source>Un réglage de la liaison série enregistré dans %1 n&apos;est pas valable : la valeur par défaut est utilisée.
</source>
        <translation>Un&apos;impostazione della linea seriale salvata in %1 non è valida: viene usato il valore predefinito.
</translation>
    </message>
    <message>
        <source>La liaison avec le radar a été perdue.

Vérifiez le câble ou la liaison Bluetooth et l&apos;alimentation du radar, puis relancez la détection.</source>
        <translation>La connessione con il radar è stata persa.

Verificare il cavo o la connessione Bluetooth e l&apos;alimentazione del radar, quindi riavviare il rilevamento.</translation>
    </message>
    <message>
        <source>

1 paramètre du matériel n&apos;a pas pu être lu.</source>
        <translation>

Impossibile leggere 1 parametro del dispositivo.</translation>
    </message>
    <message>
        <source>

%1 paramètres du matériel n&apos;ont pas pu être lus.</source>
        <translation>

Impossibile leggere %1 parametri del dispositivo.</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">Impossibile verificare l&apos;&lt;i&gt;account VyrWeb&lt;/i&gt; di questo radar: la piattaforma non ha risposto.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">Impossibile verificare il tipo di connessione di questo radar: la piattaforma non ha risposto.</translation>
    </message>
    <message>
        <source>Liste des statistiques non lue</source>
        <comment>mainwindow</comment>
        <translation>Elenco delle statistiche non letto</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : la plateforme n&apos;a pas répondu.</source>
        <translation type="vanished">Non è noto se questo radar possa inviare statistiche: la piattaforma non ha risposto.</translation>
    </message>
    <message>
        <source>La liste des statistiques que la plateforme détient pour ce radar n&apos;a pas pu être lue : rien n&apos;est envoyé, pour ne pas envoyer une seconde fois les mêmes jours.</source>
        <translation>Impossibile leggere l&apos;elenco delle statistiche che la piattaforma detiene per questo radar: non viene inviato nulla, per non inviare due volte gli stessi giorni.</translation>
    </message>
    <message>
        <source>La recherche des mises à jour n&apos;a pas abouti : %1</source>
        <comment>mainwindow</comment>
        <translation>La ricerca degli aggiornamenti non è riuscita: %1</translation>
    </message>
    <message>
        <source>le fichier %1 n&apos;a pas pu être remplacé (%2)</source>
        <translation>il file %1 non ha potuto essere sostituito (%2)</translation>
    </message>
    <message>
        <source>La langue n&apos;a pas pu être changée : %1.</source>
        <translation>Non è stato possibile cambiare la lingua: %1.</translation>
    </message>
    <message>
        <source>Détectez d&apos;abord un matériel, ou ouvrez un fichier de paramètres, pour accéder à cette page</source>
        <translation>Rilevare prima un dispositivo, o aprire un file di parametri, per accedere a questa pagina</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être lu : %2</source>
        <translation>Il file %1 non ha potuto essere letto: %2</translation>
    </message>
    <message>
        <source>Les échanges n&apos;ont pas pu être enregistrés dans %1 : %2</source>
        <translation>Gli scambi non hanno potuto essere salvati in %1: %2</translation>
    </message>
    <message>
        <source>Les réglages de ligne ne sont pas appliqués : le port garde ceux que la détection a choisis (CANCEL les réaffiche)</source>
        <translation>Le impostazioni di linea non sono applicate: la porta mantiene quelle scelte dal rilevamento (CANCEL le mostra di nuovo)</translation>
    </message>
    <message>
        <source>Aucun port n&apos;est choisi : choisissez celui du matériel dans la liste « Port ».</source>
        <translation>Nessuna porta scelta: scegliere la porta del dispositivo nella lista « Port ».</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information inconnue : elle n&apos;a pas encore été lue dans le matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Informazione sconosciuta: non è ancora stata letta dal dispositivo&lt;/html&gt;</translation>
    </message>
    <message>
        <source>La base de statistiques de ce matériel n&apos;a pas pu être ouverte : %1</source>
        <translation>Il database di statistiche di questo dispositivo non ha potuto essere aperto: %1</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

%2Les statistiques du radar sont conservées.</source>
        <translation>Il database di statistiche %1 non può essere aperto.

%2Le statistiche del radar sono conservate.</translation>
    </message>
    <message>
        <source>L&apos;archive %1 contient plus qu&apos;un dossier de statistiques ne peut contenir : elle n&apos;a pas été décompressée et aucune statistique n&apos;a été importée.</source>
        <translation>L&apos;archivio %1 contiene più di quanto possa contenere una cartella di statistiche: non è stato decompresso e nessuna statistica è stata importata.</translation>
    </message>
    <message>
        <source>le fichier de langue %1 est introuvable</source>
        <translation>il file della lingua %1 non è stato trovato</translation>
    </message>
    <message>
        <source>lu en partie, des enregistrements ont été refusés</source>
        <translation>letto in parte, alcuni record sono stati rifiutati</translation>
    </message>
    <message>
        <source>plus de véhicules qu&apos;un jour ne peut en compter, rien n&apos;en est enregistré</source>
        <translation>più veicoli di quanti un giorno ne possa contenere, nessuno registrato</translation>
    </message>
    <message>
        <source>lu mais non enregistré</source>
        <translation>letto ma non registrato</translation>
    </message>
    <message>
        <source>non lu</source>
        <translation>non letto</translation>
    </message>
    <message>
        <source>Jours non lus en entier :
%1</source>
        <translation>Giorni non letti per intero:
%1</translation>
    </message>
    <message>
        <source>L&apos;effacement n&apos;a pas été fait : les statistiques du radar sont conservées.</source>
        <translation>La cancellazione non è stata eseguita: il radar conserva le sue statistiche.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.

%1</source>
        <translation type="vanished">Non è stato possibile rileggere le statistiche del radar prima della cancellazione.

%1</translation>
    </message>
    <message>
        <source>Ces paramètres ont été lus, mais n&apos;ont pas été envoyés : ils portent aussi la valeur de « %1 », que le matériel n&apos;a pas donnée à la lecture.

%2</source>
        <translation>Questi parametri sono stati letti, ma non sono stati inviati: contengono anche il valore di «%1», che il dispositivo non ha fornito alla lettura.

%2</translation>
    </message>
    <message>
        <source>Type de connexion non vérifié : %1</source>
        <comment>mainwindow</comment>
        <translation>Tipo di connessione non verificato: %1</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>Impossibile verificare l&apos;&lt;i&gt;account VyrWeb&lt;/i&gt; di questo radar: %1.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>Impossibile verificare il tipo di connessione di questo radar: %1.</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : %1.</source>
        <translation>Non è noto se questo radar possa inviare statistiche: %1.</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport : %1.

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Errore durante l&apos;invio del rapporto: %1.

Se il problema persiste, è possibile contattare l&apos;assistenza post-vendita Vasktel
</translation>
    </message>
    <message>
        <source>Un matériel a répondu sur le port %1, mais trop lentement : ses réponses arrivent après le temps d&apos;attente.

Pouvez-vous :

1. Vérifier la liaison avec l&apos;appareil (câble USB, distance Bluetooth),

2. Relancer le test de détection.

</source>
        <translation>Un dispositivo ha risposto sulla porta %1, ma troppo lentamente: le sue risposte arrivano dopo il tempo di attesa.

Si prega di:

1. Verificare il collegamento con il dispositivo (cavo USB, distanza Bluetooth),

2. Ripetere il test di rilevamento.

</translation>
    </message>
    <message>
        <source>Vitesse : %1 bauds</source>
        <translation>Velocità: %1 baud</translation>
    </message>
    <message>
        <source>Jours enregistrés : %1 sur %2.</source>
        <translation>Giorni salvati: %1 su %2.</translation>
    </message>
    <message>
        <source>Les autres restent dans le radar pour le prochain téléchargement.</source>
        <translation>Gli altri restano nel radar per il prossimo scaricamento.</translation>
    </message>
    <message>
        <source>Décompression : %1 fichier(s) sur %2</source>
        <translation>Decompressione: %1 file su %2</translation>
    </message>
    <message>
        <source>L&apos;état de votre matériel n&apos;a pas encore été lu</source>
        <translation>Lo stato del dispositivo non è ancora stato letto</translation>
    </message>
    <message>
        <source>Statistiques non reçues par la plateforme</source>
        <comment>statistics upload</comment>
        <translation>Statistiche non ricevute dalla piattaforma</translation>
    </message>
    <message>
        <source>La plateforme ne montre aucun traitement de cet envoi : les statistiques envoyées n&apos;ont pas été gardées</source>
        <comment>statistics upload</comment>
        <translation>La piattaforma non mostra alcuna elaborazione di questo invio: le statistiche inviate non sono state conservate</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : ses statistiques sont conservées.</source>
        <translation>Impossibile leggere l&apos;orologio del radar: le sue statistiche sono conservate.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être lue.</source>
        <translation>Impossibile leggere l&apos;elenco dei giorni del radar.</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques.</source>
        <translation>Il nome di questo radar non consente di registrarne le statistiche.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.</source>
        <translation>Impossibile aprire il database di statistiche %1.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.</source>
        <translation>Non è stato possibile rileggere le statistiche del radar prima della cancellazione.</translation>
    </message>
    <message>
        <source>Ces jours ne peuvent pas être enregistrés en entier ; l&apos;effacement les perdra :
%1

Voulez-vous quand même effacer les statistiques ?</source>
        <translation>Questi giorni non possono essere registrati per intero; la cancellazione li perderà:
%1

Vuoi comunque cancellare le statistiche?</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter l&apos;effacement du radar : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Il database di statistiche non ha potuto registrare la cancellazione del radar: i veicoli del giorno in corso contati prima della cancellazione potrebbero mancare dopo il prossimo scaricamento.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas pu être lu : ses statistiques sont conservées.</source>
        <translation>Impossibile leggere la modalità di registrazione del radar: le sue statistiche sono conservate.</translation>
    </message>
    <message>
        <source>Envoi des statistiques non confirmé</source>
        <comment>statistics upload</comment>
        <translation>Invio delle statistiche non confermato</translation>
    </message>
    <message>
        <source>La réponse de la plateforme a été perdue et ses traitements ne permettent pas de savoir si elle a reçu les statistiques : l&apos;archive envoyée est gardée</source>
        <comment>statistics upload</comment>
        <translation>La risposta della piattaforma è andata persa e le sue elaborazioni non permettono di sapere se ha ricevuto le statistiche: l&apos;archivio inviato viene conservato</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le mode d&apos;enregistrement du radar : ses statistiques sont conservées.</source>
        <translation>Il database di statistiche non ha potuto annotare la modalità di registrazione del radar: le sue statistiche sono conservate.</translation>
    </message>
    <message>
        <source>Lecture des statistiques du radar interrompue.</source>
        <translation>Lettura delle statistiche del radar interrotta.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être relu avant l&apos;effacement.</source>
        <translation>Il riepilogo delle statistiche del radar non ha potuto essere riletto prima della cancellazione.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être relue avant l&apos;effacement.</source>
        <translation>L&apos;elenco dei giorni del radar non ha potuto essere riletto prima della cancellazione.</translation>
    </message>
    <message>
        <source>Un effacement précédent du radar n&apos;est pas encore confirmé.</source>
        <translation>Una cancellazione precedente del radar non è ancora confermata.</translation>
    </message>
    <message>
        <source>Le résumé du radar donne son dernier jour avant son premier (le %1) : son horloge a été changée, et les jours qu&apos;il garde ne peuvent pas tous être lus.</source>
        <translation>Il riepilogo del radar indica il suo ultimo giorno prima del primo (il %1): il suo orologio è stato cambiato e non tutti i giorni che conserva possono essere letti.</translation>
    </message>
    <message>
        <source>Les jours du radar ne concordent pas : sa liste en donne %1 et en annonce %2, son résumé en compte %3, %4 ont été lus.</source>
        <translation>I giorni del radar non concordano: il suo elenco ne dà %1 e ne annuncia %2, il riepilogo ne conta %3, ne sono stati letti %4.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le changement du mode d&apos;enregistrement du radar : il sera noté au prochain téléchargement.</source>
        <translation>Il database di statistiche non ha potuto annotare il cambio della modalità di registrazione del radar: sarà annotato al prossimo scaricamento.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne permet pas d&apos;établir si le radar a effacé ses statistiques lors d&apos;un effacement non confirmé : rien n&apos;est téléchargé ni effacé.</source>
        <translation>Il database di statistiche %1 non permette di stabilire se il radar ha cancellato le sue statistiche in una cancellazione non confermata: nulla viene scaricato né cancellato.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, a bien été fait : il est maintenant enregistré.</source>
        <translation>La cancellazione delle statistiche del %1, che il radar non aveva confermato, è stata eseguita: ora è registrata.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, n&apos;a pas été fait : le radar a conservé ses statistiques.</source>
        <translation>La cancellazione delle statistiche del %1, che il radar non aveva confermato, non è stata eseguita: il radar ha conservato le sue statistiche.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation>Il riepilogo delle statistiche del radar non ha potuto essere letto: una cancellazione che il radar non ha confermato va stabilita prima di qualsiasi scaricamento.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques : il les a peut-être effacées.

Le prochain contact avec le radar établira s&apos;il l&apos;a fait, avant tout téléchargement.</source>
        <translation>Il radar non ha confermato la cancellazione delle statistiche: forse le ha cancellate.

Il prossimo contatto con il radar stabilirà, prima di qualsiasi scaricamento, se l&apos;ha fatto.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter cette demande : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Il database di statistiche non ha potuto annotare questa richiesta: i veicoli del giorno in corso contati prima della cancellazione possono mancare dopo il prossimo scaricamento.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation>L&apos;orologio del radar non ha potuto essere letto: la modalità di registrazione delle statistiche non è stata modificata.</translation>
    </message>
    <message>
        <source>Les statistiques du jour en cours n&apos;ont pas pu être lues sur le radar : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation type="vanished">Le statistiche del giorno in corso non hanno potuto essere lette dal radar: una cancellazione che il radar non ha confermato va stabilita prima di qualsiasi scaricamento.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques du %1, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il l&apos;a fait :</source>
        <translation>Il radar non ha confermato la cancellazione delle statistiche del %1, e ciò che conserva non permette di stabilire se l&apos;ha fatta:</translation>
    </message>
    <message>
        <source>Effacement fait</source>
        <translation>Cancellazione eseguita</translation>
    </message>
    <message>
        <source>Effacement non fait</source>
        <translation>Cancellazione non eseguita</translation>
    </message>
    <message>
        <source>« %1 » : une ligne d&apos;effacement est écrite à ce moment ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>«%1»: viene scritta una riga di cancellazione in quel momento; questi giorni vengono registrati di nuovo come il radar li fornisce, in doppio se li aveva conservati.</translation>
    </message>
    <message>
        <source>« %1 » : aucune ligne d&apos;effacement n&apos;est écrite ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>«%1»: non viene scritta alcuna riga di cancellazione; se li aveva cancellati, i veicoli contati da allora nelle fasce orarie già registrate di questi giorni verrebbero abbandonati.</translation>
    </message>
    <message>
        <source>Rien n&apos;est téléchargé ni effacé tant que ce n&apos;est pas établi.</source>
        <translation>Nulla viene scaricato né cancellato finché non è stabilito.</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas donné ce jour, ou sa réponse n&apos;a pas pu être lue</source>
        <translation>il radar non ha fornito questo giorno, o la sua risposta non ha potuto essere letta</translation>
    </message>
    <message>
        <source>le radar donne pour ce jour plus de véhicules qu&apos;un jour ne peut en compter</source>
        <translation>il radar fornisce per questo giorno più veicoli di quanti un giorno ne possa contare</translation>
    </message>
    <message numerus="yes">
        <source>%n enregistrement(s) de ce jour refusé(s) à la lecture</source>
        <translation>
            <numerusform>%n record di questo giorno rifiutato alla lettura</numerusform>
            <numerusform>%n record di questo giorno rifiutati alla lettura</numerusform>
        </translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : %2.</source>
        <translation>le statistiche del %1 non hanno potuto essere confrontate con quelle registrate: %2.</translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : aucun véhicule enregistré n&apos;a été compté avant ce moment.</source>
        <translation>le statistiche del %1 non hanno potuto essere confrontate con quelle registrate: nessun veicolo registrato è stato contato prima di quel momento.</translation>
    </message>
    <message>
        <source>Aucun jour n&apos;est enregistré sur cet ordinateur depuis le dernier effacement.</source>
        <translation>Nessun giorno è registrato su questo computer dall&apos;ultima cancellazione.</translation>
    </message>
    <message>
        <source>Jours enregistrés sur cet ordinateur depuis le dernier effacement : %1.</source>
        <translation>Giorni registrati su questo computer dall&apos;ultima cancellazione: %1.</translation>
    </message>
    <message>
        <source>Qu&apos;a fait le radar ? (Annuler : rien n&apos;est téléchargé ni effacé.)</source>
        <translation>Che cosa ha fatto il radar? (Annulla: nulla viene scaricato né cancellato.)</translation>
    </message>
    <message>
        <source>Le radar enregistre maintenant ses statistiques autrement que lors du dernier téléchargement, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il a vidé sa mémoire à ce changement :</source>
        <translation>Il radar registra ora le sue statistiche diversamente dall&apos;ultimo scaricamento, e ciò che conserva non permette di stabilire se ha svuotato la sua memoria a questo cambiamento:</translation>
    </message>
    <message>
        <source>Mémoire vidée</source>
        <translation>Memoria svuotata</translation>
    </message>
    <message>
        <source>Mémoire conservée</source>
        <translation>Memoria conservata</translation>
    </message>
    <message>
        <source>« %1 » : un effacement est noté à ce changement ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>«%1»: viene annotata una cancellazione a questo cambiamento; questi giorni vengono registrati di nuovo come il radar li fornisce, in doppio se li aveva conservati.</translation>
    </message>
    <message>
        <source>« %1 » : aucun effacement n&apos;est noté ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>«%1»: non viene annotata alcuna cancellazione; se li aveva cancellati, i veicoli contati da allora nelle fasce orarie già registrate di questi giorni verrebbero abbandonati.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas confirmé le nouveau mode d&apos;enregistrement des statistiques : il l&apos;a peut-être pris. La prochaine lecture du radar le dira.</source>
        <translation>Il dispositivo non ha confermato la nuova modalità di registrazione delle statistiche: forse l&apos;ha adottata. La prossima lettura del radar lo dirà.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : celui du radar n&apos;a pas pu être lu.</source>
        <translation>La modalità di registrazione delle statistiche non è stata inviata: quella del radar non ha potuto essere letta.</translation>
    </message>
    <message>
        <source>étendu</source>
        <translation>estesa</translation>
    </message>
    <message>
        <source>condensé</source>
        <translation>condensata</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : le radar enregistre en mode %1, période %2, et non en mode %3, période %4. Ce mode ne change que par la fenêtre « Statistiques », qui enregistre d&apos;abord les statistiques du radar.</source>
        <translation>La modalità di registrazione delle statistiche non è stata inviata: il radar registra in modalità %1, periodo %2, e non in modalità %3, periodo %4. Questa modalità cambia solo dalla finestra « Statistiche », che prima salva le statistiche del radar.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : son heure n&apos;a pas pu être lue, et les jours enregistrés qu&apos;un réglage en arrière rouvrirait ne peuvent pas être connus.</source>
        <translation>L&apos;orologio del radar non è stato regolato: la sua ora non ha potuto essere letta, e i giorni registrati che una regolazione all&apos;indietro riaprirebbe non possono essere conosciuti.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : la nouvelle heure le ramènerait sur des jours déjà enregistrés (du %1 au %2), et la base de statistiques n&apos;a pas pu noter qu&apos;ils sont à relire.%3</source>
        <translation>L&apos;orologio del radar non è stato regolato: la nuova ora lo riporterebbe su giorni già registrati (dal %1 al %2), e il database di statistiche non ha potuto annotare che sono da rileggere.%3</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas répondu à temps</source>
        <translation>il radar non ha risposto in tempo</translation>
    </message>
    <message>
        <source>La base de statistiques %1 n&apos;a pas pu noter la demande d&apos;effacement avant son envoi.</source>
        <translation>Il database di statistiche %1 non ha potuto annotare la richiesta di cancellazione prima del suo invio.</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : le prochain contact avec le radar l&apos;établira, avant tout téléchargement.</source>
        <translation>Cancellazione delle statistiche eseguita

Il database di statistiche non ha potuto annotarla: il prossimo contatto con il radar lo stabilirà, prima di qualsiasi scaricamento.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : l&apos;effacement des statistiques du %1 a bien été fait, il est maintenant enregistré.</source>
        <translation>Il radar ha risposto dopo la fine dell&apos;attesa: la cancellazione delle statistiche del %1 è stata eseguita, ora è registrata.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : il a refusé l&apos;effacement des statistiques du %1, ses statistiques sont conservées.</source>
        <translation>Il radar ha risposto dopo la fine dell&apos;attesa: ha rifiutato la cancellazione delle statistiche del %1, le sue statistiche sono conservate.</translation>
    </message>
</context>
<context>
    <name>MaxSpeed</name>
    <message>
        <source>Paramétrage</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RAPPEL DANGER&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RICHIAMO DI PERICOLO&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DECLENCHEMENT AFFICHAGE</source>
        <translation>ATTIVAZIONE VISUALIZZAZIONE</translation>
    </message>
    <message>
        <source>Dépassement vitesse limite</source>
        <translation>Superamento del limite di velocità</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;affiché en alternance avec l&apos;affichage &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;vitesse excessive&apos;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Il messaggio di richiamo di pericolo viene &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;visualizzato in alternanza con la visualizzazione &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;velocità eccessiva&apos;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dépassement vitesse de blocage</source>
        <translation>Superamento della velocità di blocco</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est affiché &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;uniquement quand la vitesse mesurée &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;dépasse le seuil de blocage (record de &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;vitesse).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Il messaggio di richiamo di pericolo viene visualizzato &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;solo quando la velocità misurata &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;supera la soglia di blocco (record di &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;velocità).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Selezionare il modello del&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;radar dall&apos;elenco seguente:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Merlon</source>
        <translation>Merlon</translation>
    </message>
    <message>
        <source>Merlon Smiley / Rappel danger</source>
        <translation>Merlon Smiley / Richiamo di pericolo</translation>
    </message>
    <message>
        <source>Module messagerie</source>
        <translation>Modulo messaggi</translation>
    </message>
</context>
<context>
    <name>PlatformFailure</name>
    <message>
        <source>la plateforme n&apos;a pas pu être jointe</source>
        <comment>platform reply</comment>
        <translation>non è stato possibile raggiungere la piattaforma</translation>
    </message>
    <message>
        <source>la plateforme a refusé la demande (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>la piattaforma ha rifiutato la richiesta (HTTP %1)</translation>
    </message>
    <message>
        <source>la plateforme a répondu par une erreur (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>la piattaforma ha risposto con un errore (HTTP %1)</translation>
    </message>
    <message>
        <source>la réponse de la plateforme a été perdue</source>
        <comment>platform reply</comment>
        <translation>la risposta della piattaforma è andata persa</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas répondu à temps</source>
        <comment>platform reply</comment>
        <translation>la piattaforma non ha risposto in tempo</translation>
    </message>
    <message>
        <source>le certificat de la plateforme a été refusé</source>
        <comment>platform reply</comment>
        <translation>il certificato della piattaforma è stato rifiutato</translation>
    </message>
    <message>
        <source>la réponse de la plateforme n&apos;a pas pu être lue</source>
        <comment>platform reply</comment>
        <translation>impossibile leggere la risposta della piattaforma</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas encore répondu</source>
        <comment>platform reply</comment>
        <translation>la piattaforma non ha ancora risposto</translation>
    </message>
</context>
<context>
    <name>PortSelect</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Scelta della porta di comunicazione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez sélectionner le port de communication&lt;br/&gt;à utiliser puis cliquer sur OK pour lancer la &lt;br/&gt;connexion sur le radar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selezionare la porta di comunicazione&lt;br/&gt;da utilizzare, quindi fare clic su OK per avviare la &lt;br/&gt;connessione al radar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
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
        <translation>Elaborazione in corso ...%1 X %2</translation>
    </message>
    <message>
        <source>Checking internet connection</source>
        <translation>Verifica della connessione Internet</translation>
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
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Revendeur</source>
        <translation>Rivenditore</translation>
    </message>
    <message>
        <source>Usine</source>
        <translation>Fabbrica</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Trasmissione</translation>
    </message>
    <message>
        <source>Programmation</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Synthèse</source>
        <translation>Sintesi</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation>VyrWeb</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Une instance de VyrCom est déjà en cours d&apos;exécution:
Une demande d&apos;arrêt va etre envoyée automatiquement
Cliquer sur OK pour continuer ...
</source>
        <translation>Un&apos;istanza di VyrCom è già in esecuzione:
Verrà inviata automaticamente una richiesta di arresto
Fare clic su OK per continuare ...
</translation>
    </message>
    <message>
        <source>La demande d&apos;arrêt de l&apos;instance VyrCom précédente a échoué
</source>
        <translation>Richiesta di arresto dell&apos;istanza precedente di VyrCom non riuscita
</translation>
    </message>
    <message>
        <source>Chargement des fichiers de langue</source>
        <translation>Caricamento dei file di lingua</translation>
    </message>
    <message>
        <source>Chargement du thème</source>
        <translation>Caricamento del tema</translation>
    </message>
    <message>
        <source>Initialisations ...</source>
        <translation>Inizializzazione ...</translation>
    </message>
    <message>
        <source>Recherche connexion Internet</source>
        <translation>Ricerca della connessione Internet</translation>
    </message>
    <message>
        <source>Recherche des mises à jour ...</source>
        <translation>Ricerca degli aggiornamenti ...</translation>
    </message>
    <message>
        <source>Vérification VyrWeb ...</source>
        <translation>Verifica di VyrWeb ...</translation>
    </message>
    <message>
        <source>Recherche d&apos;un matériel</source>
        <translation>Ricerca di un dispositivo</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Intégration des données ...</source>
        <comment>task</comment>
        <translation>Integrazione dei dati ...</translation>
    </message>
    <message>
        <source>Calcul des statistiques ...</source>
        <comment>task</comment>
        <translation>Calcolo delle statistiche ...</translation>
    </message>
    <message>
        <source>Traitement en cours ...</source>
        <comment>task</comment>
        <translation>Elaborazione in corso ...</translation>
    </message>
    <message>
        <source>Traitement Ok</source>
        <comment>task</comment>
        <translation>Elaborazione OK</translation>
    </message>
    <message>
        <source>Traitement en attente</source>
        <comment>task</comment>
        <translation>Elaborazione in attesa</translation>
    </message>
    <message>
        <source>Traitement en cours</source>
        <comment>task</comment>
        <translation>Elaborazione in corso</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Elaborazione non riuscita</translation>
    </message>
    <message>
        <source>Seuils de vitesse</source>
        <translation>Soglie di velocità</translation>
    </message>
    <message>
        <source>Bus et niveaux de communication</source>
        <translation>Bus e livelli di comunicazione</translation>
    </message>
    <message>
        <source>Gestion d&apos;alimentation</source>
        <translation>Gestione dell&apos;alimentazione</translation>
    </message>
    <message>
        <source>Seuils de vitesse Custom</source>
        <translation>Soglie di velocità personalizzate</translation>
    </message>
    <message>
        <source>Mode d&apos;affichage</source>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Orologio interno</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Guadagno del radar</translation>
    </message>
    <message>
        <source>Délais de gestion affichage</source>
        <translation>Ritardi di gestione della visualizzazione</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <source>Plages horaires</source>
        <translation>Intervalli orari</translation>
    </message>
    <message>
        <source>Nombre de points</source>
        <translation>Numero di punti</translation>
    </message>
    <message>
        <source>Mode de test</source>
        <translation>Modalità di test</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse</source>
        <translation>Lettura: soglie di velocità</translation>
    </message>
    <message>
        <source>Acquisition: Bus et niveaux de communication</source>
        <translation>Lettura: bus e livelli di comunicazione</translation>
    </message>
    <message>
        <source>Acquisition: Gestion d&apos;alimentation</source>
        <translation>Lettura: gestione dell&apos;alimentazione</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse Custom</source>
        <translation>Lettura: soglie di velocità personalizzate</translation>
    </message>
    <message>
        <source>Acquisition: Mode d&apos;affichage</source>
        <translation>Lettura: modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne</source>
        <translation>Lettura: orologio interno</translation>
    </message>
    <message>
        <source>Acquisition: Gain du radar</source>
        <translation>Lettura: guadagno del radar</translation>
    </message>
    <message>
        <source>Acquisition: Délais de gestion affichage</source>
        <translation>Lettura: ritardi di gestione della visualizzazione</translation>
    </message>
    <message>
        <source>Acquisition: Identification</source>
        <translation>Lettura: identificazione</translation>
    </message>
    <message>
        <source>Acquisition: Plages horaires</source>
        <translation>Lettura: intervalli orari</translation>
    </message>
    <message>
        <source>Acquisition: Nombre de points</source>
        <translation>Lettura: numero di punti</translation>
    </message>
    <message>
        <source>Informations statistiques</source>
        <translation>Informazioni statistiche</translation>
    </message>
    <message>
        <source>Acquisition globale des statistiques</source>
        <translation>Lettura globale delle statistiche</translation>
    </message>
    <message>
        <source>Effacement des statistiques</source>
        <translation>Cancellazione delle statistiche</translation>
    </message>
    <message>
        <source>Acquisition des statistiques par fragments</source>
        <translation>Lettura delle statistiche per frammenti</translation>
    </message>
    <message>
        <source>Selection d&apos;un radar</source>
        <translation>Selezione di un radar</translation>
    </message>
    <message>
        <source>Effacement du fichier de configuration</source>
        <translation>Cancellazione del file di configurazione</translation>
    </message>
    <message>
        <source>Demande de mise à l&apos;heure</source>
        <translation>Richiesta di regolazione dell&apos;ora</translation>
    </message>
    <message>
        <source>Modification du nombre de radars gérés</source>
        <translation>Modifica del numero di radar gestiti</translation>
    </message>
    <message>
        <source>Lecture de l&apos;ID sélectionné</source>
        <translation>Lettura dell&apos;ID selezionato</translation>
    </message>
    <message>
        <source>Lecture du fichier de configuration du radar</source>
        <translation>Lettura del file di configurazione del radar</translation>
    </message>
    <message>
        <source>Liste des radars enregistrés</source>
        <translation>Elenco dei radar salvati</translation>
    </message>
    <message>
        <source>Lecture version du logiciel interne</source>
        <translation>Lettura della versione del software interno</translation>
    </message>
    <message>
        <source>Stockage commande de configuration</source>
        <translation>Memorizzazione di un comando di configurazione</translation>
    </message>
    <message>
        <source>Réinitialisation mémoire</source>
        <translation>Reinizializzazione della memoria</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Acquisition: luminosité</source>
        <translation>Lettura: luminosità</translation>
    </message>
    <message>
        <source>Seuils de luminosité</source>
        <translation>Soglie di luminosità</translation>
    </message>
    <message>
        <source>Acquisition: seuils de luminosité</source>
        <translation>Lettura: soglie di luminosità</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Offset di velocità</translation>
    </message>
    <message>
        <source>Acquisition: offset de vitesse</source>
        <translation>Lettura: offset di velocità</translation>
    </message>
    <message>
        <source>Numéro de série produit</source>
        <translation>Numero di serie del prodotto</translation>
    </message>
    <message>
        <source>Acquisition: modèle de radar</source>
        <translation>Lettura: modello di radar</translation>
    </message>
    <message>
        <source>Acquisition: modèle de module messagerie</source>
        <translation>Lettura: modello di modulo messaggi</translation>
    </message>
    <message>
        <source>Acquisition: modèle de mémoire</source>
        <translation>Lettura: modello di memoria</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques</source>
        <translation>Modalità di registrazione delle statistiche</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques</source>
        <translation>Lettura: modalità di registrazione statistiche</translation>
    </message>
    <message>
        <source>Vérifications auto-configuration</source>
        <translation>Verifiche di autoconfigurazione</translation>
    </message>
    <message>
        <source>Chargement messages prédéfinis</source>
        <translation>Caricamento dei messaggi predefiniti</translation>
    </message>
    <message>
        <source>Gestion mode de mesure</source>
        <translation>Gestione della modalità di misura</translation>
    </message>
    <message>
        <source>Acquisition mode de mesure</source>
        <translation>Lettura della modalità di misura</translation>
    </message>
    <message>
        <source>Mode espion</source>
        <translation>Modalità spia</translation>
    </message>
    <message>
        <source>Mode de test entrant/sortant</source>
        <translation>Modalità di test in arrivo/in allontanamento</translation>
    </message>
    <message>
        <source>Chargement des messages</source>
        <translation>Caricamento dei messaggi</translation>
    </message>
    <message>
        <source>Luminosité avancée</source>
        <translation>Luminosità avanzata</translation>
    </message>
    <message>
        <source>Vitesse intermédiaire (ambre)</source>
        <translation>Velocità intermedia (ambra)</translation>
    </message>
    <message>
        <source>Vérification vitesse intermédiaire (ambre)</source>
        <translation>Verifica della velocità intermedia (ambra)</translation>
    </message>
    <message>
        <source>Seuil batterie alternance niveau puissance</source>
        <translation>Soglia batteria per l&apos;alternanza del livello di potenza</translation>
    </message>
    <message>
        <source>Vérification seuil batterie niveau puissance</source>
        <translation>Verifica della soglia batteria del livello di potenza</translation>
    </message>
    <message>
        <source>Vérification mode espion</source>
        <translation>Verifica della modalità spia</translation>
    </message>
    <message>
        <source>Configuration des afficheurs</source>
        <translation>Configurazione dei display</translation>
    </message>
    <message>
        <source>Anomalies panneau numérique</source>
        <translation>Anomalie del pannello numerico</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Luminosità ambiente</translation>
    </message>
    <message>
        <source>Anomalies panneau texte</source>
        <translation>Anomalie del pannello di testo</translation>
    </message>
    <message>
        <source>Test du modem</source>
        <translation>Test del modem</translation>
    </message>
    <message>
        <source>Diagnostic connexion GPRS</source>
        <translation>Diagnostica della connessione GPRS</translation>
    </message>
    <message>
        <source>Acquisition modele materiel</source>
        <translation>Lettura del modello del dispositivo</translation>
    </message>
    <message>
        <source>Acquisition : mode dynamique</source>
        <translation>Lettura: modalità dinamica</translation>
    </message>
    <message>
        <source>Mode dynamique</source>
        <translation>Modalità dinamica</translation>
    </message>
    <message>
        <source>Gestion liste serveurs GPRS</source>
        <translation>Gestione dell&apos;elenco dei server GPRS</translation>
    </message>
    <message>
        <source>Acquisition liste serveur GPRS</source>
        <translation>Lettura dell&apos;elenco dei server GPRS</translation>
    </message>
    <message>
        <source>Acquisition des defauts</source>
        <translation>Lettura dei guasti</translation>
    </message>
    <message>
        <source>Gestion configuration GPRS</source>
        <translation>Gestione della configurazione GPRS</translation>
    </message>
    <message>
        <source>Acquisition configuration GPRS</source>
        <translation>Lettura della configurazione GPRS</translation>
    </message>
    <message>
        <source>Gestion alimentation GPRS</source>
        <translation>Gestione dell&apos;alimentazione GPRS</translation>
    </message>
    <message>
        <source>Acquisition gestion alimentation GPRS</source>
        <translation>Lettura della gestione dell&apos;alimentazione GPRS</translation>
    </message>
    <message>
        <source>Gestion mode d&apos;affichage</source>
        <translation>Gestione della modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Acquisition mode affichage</source>
        <translation>Lettura della modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Acquisition temperature interne</source>
        <translation>Lettura della temperatura interna</translation>
    </message>
    <message>
        <source>Acquisition tensions batterie</source>
        <translation>Lettura delle tensioni della batteria</translation>
    </message>
    <message>
        <source>Acquisition luminosité ambiante</source>
        <translation>Lettura della luminosità ambiente</translation>
    </message>
    <message>
        <source>Fermeture de session</source>
        <translation>Chiusura della sessione</translation>
    </message>
    <message>
        <source>Acquisition Luminosité avancée</source>
        <translation>Lettura della luminosità avanzata</translation>
    </message>
    <message>
        <source>Acquisition position</source>
        <translation>Lettura della posizione</translation>
    </message>
    <message>
        <source> Mode flash position custom</source>
        <translation> Modalità flash posizione personalizzata</translation>
    </message>
    <message>
        <source>Acquisition Mode flash position custom</source>
        <translation>Lettura della modalità flash posizione personalizzata</translation>
    </message>
    <message>
        <source>Acquisition Mot de configuration</source>
        <translation>Lettura della parola di configurazione</translation>
    </message>
    <message>
        <source> Mot de configuration</source>
        <translation> Parola di configurazione</translation>
    </message>
    <message>
        <source>Réinitialisation matérielle</source>
        <translation>Reinizializzazione hardware</translation>
    </message>
    <message>
        <source>Parametrage avance comptage</source>
        <translation>Impostazioni avanzate del conteggio</translation>
    </message>
    <message>
        <source>Acquisition parametres avance comptage</source>
        <translation>Lettura dei parametri avanzati di conteggio</translation>
    </message>
    <message>
        <source>Acquisition mode ambre uniquement</source>
        <translation>Lettura della modalità solo ambra</translation>
    </message>
    <message>
        <source>Parametrage mode ambre uniquement</source>
        <translation>Impostazione della modalità solo ambra</translation>
    </message>
    <message>
        <source>Acquisition Identification SIM</source>
        <translation>Lettura dell&apos;identificazione SIM</translation>
    </message>
    <message>
        <source>Acquisition Identification module GPRS</source>
        <translation>Lettura dell&apos;identificazione del modulo GPRS</translation>
    </message>
    <message>
        <source>Acquisition etat mise à jour logiciel</source>
        <translation>Lettura dello stato dell&apos;aggiornamento software</translation>
    </message>
    <message>
        <source>Acquisition version firmware detaillee</source>
        <translation>Lettura della versione dettagliata del firmware</translation>
    </message>
    <message>
        <source>Acquisition statut peripheriques</source>
        <translation>Lettura dello stato delle periferiche</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>Parametrage du calendrier</source>
        <translation>Impostazione del calendario</translation>
    </message>
    <message>
        <source>Acquisition calendrier etendu</source>
        <translation>Lettura del calendario esteso</translation>
    </message>
    <message>
        <source>Parametrage des slots</source>
        <translation>Impostazione delle fasce</translation>
    </message>
    <message>
        <source>Acquisition definition des slots</source>
        <translation>Lettura della definizione delle fasce</translation>
    </message>
    <message>
        <source>Parametrage de la TimeZone</source>
        <translation>Impostazione del fuso orario</translation>
    </message>
    <message>
        <source>Acquisition TimeZone</source>
        <translation>Lettura del fuso orario</translation>
    </message>
    <message>
        <source>Heure de connexion</source>
        <translation>Ora di connessione</translation>
    </message>
    <message>
        <source>Paramètrage Heure de connexion</source>
        <translation>Impostazione dell&apos;ora di connessione</translation>
    </message>
    <message>
        <source>Acquisition période de remontée des défauts</source>
        <translation>Lettura del periodo di segnalazione dei guasti</translation>
    </message>
    <message>
        <source>Acquisition position GPS</source>
        <translation>Lettura della posizione GPS</translation>
    </message>
    <message>
        <source>Acquisition serveur GPRS secondaire</source>
        <translation>Lettura del server GPRS secondario</translation>
    </message>
    <message>
        <source>Serveur GPRS secondaire</source>
        <translation>Server GPRS secondario</translation>
    </message>
    <message>
        <source>Liste statistiques mémorisées</source>
        <translation>Elenco delle statistiche memorizzate</translation>
    </message>
    <message>
        <source>Acquisition des statistiques radar</source>
        <translation>Lettura delle statistiche del radar</translation>
    </message>
    <message>
        <source>Récupération des messages</source>
        <translation>Recupero dei messaggi</translation>
    </message>
    <message>
        <source>Récupération metadata afficheurs texte</source>
        <translation>Recupero dei metadati dei display di testo</translation>
    </message>
    <message>
        <source>Récupération paramètre chargeur batterie</source>
        <translation>Recupero dei parametri del caricatore della batteria</translation>
    </message>
    <message>
        <source>Liste statistiques energetiques memorisées</source>
        <translation>Elenco delle statistiche energetiche memorizzate</translation>
    </message>
    <message>
        <source>Lecture statistiques energetiques memorisées</source>
        <translation>Lettura delle statistiche energetiche memorizzate</translation>
    </message>
    <message>
        <source>Effacement statistiques energetiques memorisées</source>
        <translation>Cancellazione delle statistiche energetiche memorizzate</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques avancée</source>
        <translation>Lettura: modalità di registrazione statistiche avanzata</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques avancée</source>
        <translation>Modalità di registrazione delle statistiche avanzata</translation>
    </message>
    <message>
        <source>Horloge interne (seconds)</source>
        <translation>Orologio interno (secondi)</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne (seconds)</source>
        <translation>Lettura: orologio interno (secondi)</translation>
    </message>
    <message>
        <source>Récupération status chargeur batterie</source>
        <translation>Recupero dello stato del caricatore della batteria</translation>
    </message>
    <message>
        <source>Test de débit transmission</source>
        <translation>Test della velocità di trasmissione</translation>
    </message>
    <message>
        <source>Initialisation mise à jour firmware</source>
        <translation>Inizializzazione dell&apos;aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Teléchargement du firmware</source>
        <translation>Caricamento del firmware</translation>
    </message>
    <message>
        <source>Teléchargement du firmware optimise</source>
        <translation>Caricamento ottimizzato del firmware</translation>
    </message>
    <message>
        <source>Status mise à jour du firmware</source>
        <translation>Stato dell&apos;aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <comment>firmware support</comment>
        <translation>Errore interno - contattare il rivenditore</translation>
    </message>
    <message>
        <source>Le logiciel version %1 de votre radar n&apos;est plus supporté par cette version de VyrCom.&lt;br/&gt;&lt;br/&gt;Nous vous remercions de contacter le support technique.</source>
        <translation>La versione %1 del software del radar non è più supportata da questa versione di VyrCom.&lt;br/&gt;&lt;br/&gt;Si prega di contattare il supporto tecnico.</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Modem :</source>
        <translation>Modem:</translation>
    </message>
    <message>
        <source>Afficheur texte :</source>
        <translation>Display di testo:</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fabricant afficheur numérique :</source>
        <translation>Produttore del display numerico:</translation>
    </message>
    <message>
        <source>Couleur afficheur numérique :</source>
        <translation>Colore del display numerico:</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Bicolore</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Monocromatico</translation>
    </message>
    <message>
        <source>Symbole alternatif :</source>
        <translation>Simbolo alternativo:</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Pericolo</translation>
    </message>
    <message>
        <source>Fabricant afficheur texte :</source>
        <translation>Produttore del display di testo:</translation>
    </message>
    <message>
        <source>Type de module radar :</source>
        <translation>Tipo di modulo radar:</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Carte SIM OK</source>
        <translation>Scheda SIM OK</translation>
    </message>
    <message>
        <source>Carte SIM absente</source>
        <translation>Scheda SIM assente</translation>
    </message>
    <message>
        <source>Code pin incorrect</source>
        <translation>Codice PIN errato</translation>
    </message>
    <message>
        <source>Carte SIM en erreur</source>
        <translation>Errore della scheda SIM</translation>
    </message>
    <message>
        <source>Pas de réseau</source>
        <translation>Nessuna rete</translation>
    </message>
    <message>
        <source>Mode standard</source>
        <translation>Modalità standard</translation>
    </message>
    <message>
        <source>Mode roaming</source>
        <translation>Modalità roaming</translation>
    </message>
    <message>
        <source>Echec de connexion</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Niveau de réception=%1</source>
        <translation>Livello di ricezione=%1</translation>
    </message>
    <message>
        <source>n/a</source>
        <comment>Not valid calendar object</comment>
        <translation>n/d</translation>
    </message>
    <message>
        <source>n/a</source>
        <comment>Not valid calendar</comment>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Application VYR-MOBILE</source>
        <comment>Calendar origin</comment>
        <translation>Applicazione VYR-MOBILE</translation>
    </message>
    <message>
        <source>Serveur VyrWeb</source>
        <comment>Calendar origin</comment>
        <translation>Server VyrWeb</translation>
    </message>
    <message>
        <source>Logiciel VyrCom</source>
        <comment>Calendar origin</comment>
        <translation>Software VyrCom</translation>
    </message>
    <message>
        <source>Aucune requete enregistree</source>
        <translation>Nessuna richiesta registrata</translation>
    </message>
    <message>
        <source>Requete enregistree</source>
        <translation>Richiesta registrata</translation>
    </message>
    <message>
        <source>Telechargement commencé et mis en pause</source>
        <translation>Scaricamento avviato e messo in pausa</translation>
    </message>
    <message>
        <source>Erreur de connexion au serveur FTP</source>
        <translation>Errore di connessione al server FTP</translation>
    </message>
    <message>
        <source>Fichier corrompu</source>
        <translation>File danneggiato</translation>
    </message>
    <message>
        <source>Probleme de memoire flash</source>
        <translation>Problema di memoria flash</translation>
    </message>
    <message>
        <source>Nombre de cycle R/W sur Flash externe trop grand</source>
        <translation>Troppi cicli L/S sulla flash esterna</translation>
    </message>
    <message>
        <source>limite consommation GPRS atteinte</source>
        <translation>limite di consumo GPRS raggiunto</translation>
    </message>
    <message>
        <source>Fichier telecharge en attente d&apos;analyse/conversion</source>
        <translation>File scaricato in attesa di analisi/conversione</translation>
    </message>
    <message>
        <source>Fichier verifie, en attente de conversion</source>
        <translation>File verificato, in attesa di conversione</translation>
    </message>
    <message>
        <source>Fichier pret pour ecriture en memoire externe</source>
        <translation>File pronto per la scrittura nella memoria esterna</translation>
    </message>
    <message>
        <source>Status inconnu</source>
        <comment>audit gprs</comment>
        <translation>Stato sconosciuto</translation>
    </message>
    <message>
        <source>Batterie            :</source>
        <translation>Batteria            :</translation>
    </message>
    <message>
        <source>Afficheur numérique :</source>
        <translation>Display numerico    :</translation>
    </message>
    <message>
        <source>Radar               :</source>
        <translation>Radar               :</translation>
    </message>
    <message>
        <source>Horloge             :</source>
        <translation>Orologio            :</translation>
    </message>
    <message>
        <source>Mémoire             :</source>
        <translation>Memoria             :</translation>
    </message>
    <message>
        <source>Afficheur texte     :</source>
        <translation>Display di testo    :</translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture du fichier %1 </source>
        <translation>Errore durante l&apos;apertura del file %1 </translation>
    </message>
    <message>
        <source>Rapport d&apos;audit système Vasktel</source>
        <translation>Rapporto di audit del sistema Vasktel</translation>
    </message>
    <message>
        <source>Version engine : %1</source>
        <translation>Versione motore: %1</translation>
    </message>
    <message>
        <source>Vasktel, radars pédagogiques et afficheurs de vitesse</source>
        <translation>Vasktel, radar pedagogici e display di velocità</translation>
    </message>
    <message>
        <source>Confidentialité : </source>
        <translation>Riservatezza: </translation>
    </message>
    <message>
        <source>Ces informations sont confidentielles et ne seront pas communiquées à des tiers</source>
        <translation>Queste informazioni sono riservate e non saranno comunicate a terzi</translation>
    </message>
    <message>
        <source>Vous pouvez contacter le Service Après-vente Vasktel pour plus d&apos;informations.</source>
        <translation>Per ulteriori informazioni è possibile contattare l&apos;assistenza post-vendita Vasktel.</translation>
    </message>
    <message>
        <source>Nous contacter:</source>
        <translation>Contatti:</translation>
    </message>
    <message>
        <source>Service Après-vente Vasktel</source>
        <translation>Assistenza post-vendita Vasktel</translation>
    </message>
    <message>
        <source>Joignez ce rapport à votre demande ; les coordonnées du service figurent dans la documentation livrée avec le radar.</source>
        <translation>Allegare questo rapporto alla richiesta; i recapiti del servizio sono riportati nella documentazione fornita con il radar.</translation>
    </message>
    <message>
        <source>Date de production du rapport : </source>
        <translation>Data di produzione del rapporto: </translation>
    </message>
    <message>
        <source>Version logiciel VyrCom : </source>
        <translation>Versione del software VyrCom: </translation>
    </message>
    <message>
        <source> revision </source>
        <translation> revisione </translation>
    </message>
    <message>
        <source> du </source>
        <translation> del </translation>
    </message>
    <message>
        <source>OS : </source>
        <translation>SO: </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>Version logiciel radar : </source>
        <translation>Versione del software del radar: </translation>
    </message>
    <message>
        <source>Numéro de série : </source>
        <translation>Numero di serie: </translation>
    </message>
    <message>
        <source>Nom du radar : </source>
        <translation>Nome del radar: </translation>
    </message>
    <message>
        <source>Etat du matériel</source>
        <translation>Stato del dispositivo</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Guasto</translation>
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
        <translation>File di audit dettagliato</translation>
    </message>
    <message>
        <source>Fin du rapport</source>
        <translation>Fine del rapporto</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Vos fichiers de statistiques ont été déplacés dans le répertoire
 %1 

</source>
        <translation>I file di statistiche sono stati spostati nella cartella
 %1 

</translation>
    </message>
    <message>
        <source>%1 fichier(s) déplacé(s) et %2 répertoire(s) créé(s)
</source>
        <translation>File spostati: %1, cartelle create: %2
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
        <translation>CARICAMENTO INTERROTTO

Questo file di parametri non è compatibile
con questa versione di VYRCOM.
</translation>
    </message>
    <message>
        <source>le numéro du mode %1</source>
        <translation>il numero della modalità %1</translation>
    </message>
    <message>
        <source>la vitesse changement de couleur du mode %1</source>
        <translation>la velocità di cambio colore della modalità %1</translation>
    </message>
    <message>
        <source>la vitesse minimum d&apos;affichage du mode %1</source>
        <translation>la velocità minima di visualizzazione della modalità %1</translation>
    </message>
    <message>
        <source>la vitesse de blocage de l&apos;affichage du mode %1</source>
        <translation>la velocità di blocco della visualizzazione della modalità %1</translation>
    </message>
    <message>
        <source>la vitesse déclenchement clignotement du mode %1</source>
        <translation>la velocità di attivazione del lampeggio della modalità %1</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du relais du mode %1</source>
        <translation>la velocità di attivazione del relè della modalità %1</translation>
    </message>
    <message>
        <source>la durée d&apos;activation du relais du mode %1</source>
        <translation>la durata di attivazione del relè della modalità %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage de la vitesse du mode %1</source>
        <translation>la durata di visualizzazione della velocità della modalità %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage complémentaire du mode %1</source>
        <translation>la durata di visualizzazione aggiuntiva della modalità %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage du message du mode %1</source>
        <translation>la durata di visualizzazione del messaggio della modalità %1</translation>
    </message>
    <message>
        <source>la durée de clignotement du mode %1</source>
        <translation>la durata del lampeggio della modalità %1</translation>
    </message>
    <message>
        <source>le nombre de points %1</source>
        <translation>il numero di punti %1</translation>
    </message>
    <message>
        <source>la vitesse des points %1</source>
        <translation>la velocità dei punti %1</translation>
    </message>
    <message>
        <source>la référence de vitesse</source>
        <translation>il riferimento di velocità</translation>
    </message>
    <message>
        <source>l&apos;affichage alternatif</source>
        <translation>la visualizzazione alternativa</translation>
    </message>
    <message>
        <source>l&apos;unité de vitesse</source>
        <translation>l&apos;unità di velocità</translation>
    </message>
    <message>
        <source>le gain du radar</source>
        <translation>il guadagno del radar</translation>
    </message>
    <message>
        <source>le délai d&apos;auto-extinction</source>
        <translation>il ritardo di autospegnimento</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage à la mise sous tension</source>
        <translation>la durata di visualizzazione all&apos;accensione</translation>
    </message>
    <message>
        <source>le seuil de batterie bonne</source>
        <translation>la soglia di batteria buona</translation>
    </message>
    <message>
        <source>le seuil de batterie faible</source>
        <translation>la soglia di batteria scarica</translation>
    </message>
    <message>
        <source>le seuil d&apos;extinction</source>
        <translation>la soglia di spegnimento</translation>
    </message>
    <message>
        <source>le seuil de niveau de puissance</source>
        <translation>la soglia del livello di potenza</translation>
    </message>
    <message>
        <source>la vitesse de début du test</source>
        <translation>la velocità iniziale del test</translation>
    </message>
    <message>
        <source>la vitesse de fin du test</source>
        <translation>la velocità finale del test</translation>
    </message>
    <message>
        <source>le pas de vitesse du test</source>
        <translation>il passo di velocità del test</translation>
    </message>
    <message>
        <source>la vitesse du test</source>
        <translation>la velocità del test</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>la luminosità</translation>
    </message>
    <message>
        <source>le seuil bas de luminosité %1</source>
        <translation>la soglia bassa di luminosità %1</translation>
    </message>
    <message>
        <source>le seuil haut de luminosité %1</source>
        <translation>la soglia alta di luminosità %1</translation>
    </message>
    <message>
        <source>l&apos;offset de vitesse</source>
        <translation>l&apos;offset di velocità</translation>
    </message>
    <message>
        <source>le sens des statistiques</source>
        <translation>il senso delle statistiche</translation>
    </message>
    <message>
        <source>la résolution de l&apos;afficheur texte</source>
        <translation>la risoluzione del display di testo</translation>
    </message>
    <message>
        <source>le seuil d&apos;avertissement du mode %1</source>
        <translation>la soglia di avvertimento della modalità %1</translation>
    </message>
    <message>
        <source>le mode espion</source>
        <translation>la modalità spia</translation>
    </message>
    <message>
        <source>la fréquence du mode espion</source>
        <translation>la frequenza della modalità spia</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du flash</source>
        <translation>la velocità di attivazione del flash</translation>
    </message>
    <message>
        <source>la pause avant le flash</source>
        <translation>la pausa prima del flash</translation>
    </message>
    <message>
        <source>la durée du flash</source>
        <translation>la durata del flash</translation>
    </message>
    <message>
        <source>la pause après le flash</source>
        <translation>la pausa dopo il flash</translation>
    </message>
    <message>
        <source>la puissance du flash</source>
        <translation>la potenza del flash</translation>
    </message>
    <message>
        <source>le message du flash</source>
        <translation>il messaggio del flash</translation>
    </message>
    <message>
        <source>%1 vaut %2, hors de %3 à %4</source>
        <translation>%1 vale %2, fuori da %3 a %4</translation>
    </message>
    <message>
        <source>la révision du logiciel interne</source>
        <translation>la revisione del software interno</translation>
    </message>
    <message>
        <source>la vitesse du message %1 du mode %2</source>
        <translation>la velocità del messaggio %1 della modalità %2</translation>
    </message>
    <message>
        <source>la luminosité ambiante de la courbe %1</source>
        <translation>la luminosità ambiente della curva %1</translation>
    </message>
    <message>
        <source>le niveau de la courbe %1</source>
        <translation>il livello della curva %1</translation>
    </message>
    <message>
        <source>le message standard du flash</source>
        <translation>il messaggio flash standard</translation>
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
        <translation>Mostra all&apos;avvio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>La page %1 n&apos;a pas pu être chargée.</source>
        <translation>Impossibile caricare la pagina %1.</translation>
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
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Seuil economie d&apos;énergie:</source>
        <translation>Soglia di risparmio energetico:</translation>
    </message>
    <message>
        <source>Niveau maximum du signal</source>
        <translation>Livello massimo del segnale</translation>
    </message>
    <message>
        <source>Seuil de détection des mesures:</source>
        <translation>Soglia di rilevamento delle misure:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Mode économie d&apos;énergie désactivé&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Modalità di risparmio energetico disattivata&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;IMPOSTAZIONI DEL RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;IMPOSTAZIONI DEL RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modèle:</source>
        <translation>Modello:</translation>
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
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Portée du radar:</source>
        <translation>Portata del radar:</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Corta</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Longue</source>
        <translation>Lunga</translation>
    </message>
    <message>
        <source>Règlages manuels</source>
        <translation>Regolazioni manuali</translation>
    </message>
    <message>
        <source>Mode économie d&apos;énergie</source>
        <translation>Modalità di risparmio energetico</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimise la consommation électrique du radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;A noter&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: L&apos;activation de ce mode ralentit &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;légèrement le temps de réaction du radar  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;lorsqu&apos;un véhicule est à l&apos;approche.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ottimizza il consumo elettrico del radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;Nota&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: l&apos;attivazione di questa modalità rallenta &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;leggermente il tempo di reazione del radar  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;quando un veicolo si avvicina.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Paramètre(s) incorrect(s), please check.</source>
        <translation>Parametro/i non valido/i, verificare.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Scelta della porta di comunicazione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Veuillez sélectionner votre matériel dans la liste &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;ci-dessous et cliquer sur OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Selezionare il dispositivo nell&apos;elenco sottostante&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;e fare clic su OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SlotEditor</name>
    <message>
        <source>Créneau</source>
        <translation>Fascia oraria</translation>
    </message>
</context>
<context>
    <name>SlotSelector</name>
    <message>
        <source>Créneaux</source>
        <translation>Fasce orarie</translation>
    </message>
    <message>
        <source>Créneaux horaires</source>
        <translation>Fasce orarie</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Fascia</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>nuovo</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être enregistré.</source>
        <translation>Impossibile salvare la fascia oraria &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; est utilisé, vous devez tout d&apos;abord supprimer les calendriers.</source>
        <translation>La fascia oraria &apos;%1&apos; è in uso, eliminare prima i calendari.</translation>
    </message>
    <message>
        <source>Vous allez effacer la définition de créneaux:
 &apos;%1&apos; 
Voulez-vous continuer ?</source>
        <translation>Si sta per cancellare la definizione delle fasce orarie:
 &apos;%1&apos; 
Continuare?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être supprimé.</source>
        <translation>Impossibile eliminare la fascia oraria &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistiques</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;STOCKAGE DES STATISTIQUES&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;MEMORIZZAZIONE DELLE STATISTICHE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>MODE DU RADAR</source>
        <translation>MODALITÀ DEL RADAR</translation>
    </message>
    <message>
        <source>Etendu</source>
        <translation>Esteso</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Enregistre à la seconde près l&apos;heure de&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;chaque relevé. Recommandé pour des&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; campagnes de mesures ponctuelles.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Registra al secondo l&apos;ora di&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;ogni rilevamento. Consigliato per&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; campagne di misura puntuali.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Condensé</source>
        <translation>Condensato</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Regoupe les mesures par vitesse sur des &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;tranches de 30 minutes. Adapté pour &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;connaître l&apos;évolution des comportements&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;sur des périodes de plusieurs mois.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Raggruppa le misure per velocità su &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;intervalli di 30 minuti. Adatto per &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;conoscere l&apos;evoluzione dei comportamenti&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;su periodi di diversi mesi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enregistrer les données existantes</source>
        <translation>Salva i dati esistenti</translation>
    </message>
</context>
<context>
    <name>StatsDatabase</name>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de données.</source>
        <translation>Il file %1 non è un database.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est endommagée : elle n&apos;a été ni lue ni modifiée.</source>
        <translation>Il database di statistiche %1 è danneggiato: non è stato né letto né modificato.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il contient la table %2 d&apos;un autre programme. Il n&apos;a pas été modifié.</source>
        <translation>Il file %1 non è un database di statistiche: contiene la tabella %2 di un altro programma. Non è stato modificato.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est utilisée par un autre programme : elle n&apos;a pas été modifiée.</source>
        <translation>Il database di statistiche %1 è in uso da un altro programma: non è stato modificato.</translation>
    </message>
</context>
<context>
    <name>TestMsg</name>
    <message>
        <source>Paramétrage</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;MESSAGE DE TEST&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;MESSAGGIO DI TEST&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Allumer toutes les LED</source>
        <translation>Accendi tutti i LED</translation>
    </message>
</context>
<context>
    <name>Utils::FileUtils</name>
    <message>
        <source>Refusing to remove root directory.</source>
        <translation>Non è consentito rimuovere la directory radice.</translation>
    </message>
    <message>
        <source>Refusing to remove your home directory.</source>
        <translation>Non è consentito rimuovere la directory home.</translation>
    </message>
    <message>
        <source>Failed to remove directory &quot;%1&quot;.</source>
        <translation>Impossibile rimuovere la cartella &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to remove file &quot;%1&quot;.</source>
        <translation>Impossibile rimuovere il file &quot;%1&quot;.</translation>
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
        <translation>Inizializzazione ...</translation>
    </message>
    <message>
        <source>Interrogation serveur ...</source>
        <comment>task</comment>
        <translation>Interrogazione del server ...</translation>
    </message>
    <message>
        <source>Erreur communication ...</source>
        <comment>task</comment>
        <translation>Errore di comunicazione ...</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>task</comment>
        <translation>Elaborazione completata</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Elaborazione non riuscita</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>task</comment>
        <translation>Nessuna elaborazione in corso</translation>
    </message>
</context>
<context>
    <name>VyrFleet</name>
    <message>
        <source>Téléchargement du logiciel...</source>
        <translation>Scaricamento del software...</translation>
    </message>
    <message>
        <source>Abandonner</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Envoi du logiciel %1</source>
        <translation>Invio del software %1</translation>
    </message>
    <message>
        <source>Paquet %1/%2 (total=%3)</source>
        <translation>Pacchetto %1/%2 (totale=%3)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Langues</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez la langue que vous souhaitez utiliser pour VyrCom.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pourrez toujours modifier ce choix plus tard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selezionare la lingua da utilizzare per VyrCom.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Sarà sempre possibile modificare questa scelta in seguito.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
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
        <translation>Indicizzazione %p%</translation>
    </message>
</context>
<context>
    <name>extendedScheduler</name>
    <message>
        <source>Calendrier annuel</source>
        <translation>Calendario annuale</translation>
    </message>
</context>
<context>
    <name>qorvController</name>
    <message>
        <source>File open error</source>
        <translation>Errore di apertura del file</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Formato di file non valido</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Errore di scrittura del file</translation>
    </message>
    <message>
        <source>Radar</source>
        <comment>controller</comment>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>ping</comment>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>ping</comment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>account</comment>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>Json parse error</source>
        <comment>account</comment>
        <translation>Errore di analisi JSON</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Account check</comment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>Report</comment>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>server connection</comment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>task</comment>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Lock check</comment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Current position not available</source>
        <comment>recorded location</comment>
        <translation>Posizione attuale non disponibile</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>recorded location</comment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>report upload</comment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Interrogation du serveur...</source>
        <translation>Interrogazione del server...</translation>
    </message>
    <message>
        <source>Etat d&apos;avancement des integrations...</source>
        <translation>Stato di avanzamento delle integrazioni...</translation>
    </message>
    <message>
        <source>Ouverture d&apos;une session...</source>
        <translation>Apertura di una sessione...</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>stats</comment>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics list</comment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Progress check</comment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics upload</comment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Radar inconnu</source>
        <comment>statistics upload</comment>
        <translation>Radar sconosciuto</translation>
    </message>
    <message>
        <source>Envoi des statistiques</source>
        <translation>Invio delle statistiche</translation>
    </message>
    <message>
        <source>Aucun répertoire de statistiques pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>Nessuna cartella di statistiche per questo radar</translation>
    </message>
    <message>
        <source>L&apos;archive des statistiques n&apos;a pas pu être créée</source>
        <comment>statistics upload</comment>
        <translation>Impossibile creare l&apos;archivio delle statistiche</translation>
    </message>
    <message>
        <source>Refusé par la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Rifiutato dalla piattaforma (HTTP %1)</translation>
    </message>
    <message>
        <source>Erreur de la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Errore della piattaforma (HTTP %1)</translation>
    </message>
    <message>
        <source>Réponse perdue : la plateforme a peut-être reçu les statistiques</source>
        <comment>statistics upload</comment>
        <translation>Risposta persa: la piattaforma potrebbe aver ricevuto le statistiche</translation>
    </message>
    <message>
        <source>Une tâche de la plateforme est en cours pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>È in corso un&apos;attività della piattaforma per questo radar</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#00007f;&quot;&gt;TRASMISSIONE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Emission:</source>
        <translation>Inviati:</translation>
    </message>
    <message>
        <source>Erreur:</source>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizzazione</translation>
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
