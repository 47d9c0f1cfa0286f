<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="fr">
<context>
    <name>AdvLuminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Ambre</source>
        <translation>Bursztynowy</translation>
    </message>
    <message>
        <source>Niveau energie haut</source>
        <translation>Wysoki poziom energii</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Niveau energie bas</source>
        <translation>Niski poziom energii</translation>
    </message>
    <message>
        <source>Afficheur</source>
        <translation>Wyświetlacz</translation>
    </message>
    <message>
        <source>Numérique</source>
        <translation>Numeryczny</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Eclairement extérieur (en Lux)</source>
        <translation>Natężenie oświetlenia zewnętrznego (w luksach)</translation>
    </message>
    <message>
        <source>Puissance d&apos;affichage (%)</source>
        <translation>Moc wyświetlania (%)</translation>
    </message>
</context>
<context>
    <name>AnalogClock</name>
    <message>
        <source>Analog Clock</source>
        <translation>Zegar analogowy</translation>
    </message>
</context>
<context>
    <name>Audit</name>
    <message>
        <source>Audit</source>
        <translation>Audyt</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Paquet</source>
        <translation>Pakiet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Réponse</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Inicjalizuj</translation>
    </message>
    <message>
        <source>Effectué</source>
        <translation>Wykonano</translation>
    </message>
    <message>
        <source>a échoué</source>
        <translation>nie powiodło się</translation>
    </message>
</context>
<context>
    <name>BleAuthentication</name>
    <message>
        <source>Authentification bluetooth</source>
        <translation>Uwierzytelnianie Bluetooth</translation>
    </message>
</context>
<context>
    <name>BootLoader</name>
    <message>
        <source>Configurateur VYRCOM</source>
        <translation>Konfigurator VYRCOM</translation>
    </message>
    <message>
        <source>Version microcontrolleur</source>
        <translation>Wersja mikrokontrolera</translation>
    </message>
    <message>
        <source>Version logiciel</source>
        <comment>bootloader</comment>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;MISE A JOUR DU LOGICIEL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;AKTUALIZACJA OPROGRAMOWANIA&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SOURCES</source>
        <translation>ŹRÓDŁA</translation>
    </message>
    <message>
        <source>Fichier mémoire flash :</source>
        <translation>Plik pamięci flash:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Fichier composant eeprom :</source>
        <translation>Plik układu EEPROM:</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programuj</translation>
    </message>
    <message>
        <source>Effacement des anciens logiciels</source>
        <translation>Usuwanie starego oprogramowania</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Fichier programme Flash</source>
        <translation>Plik programu Flash</translation>
    </message>
    <message>
        <source>Fichier programme EEprom</source>
        <translation>Plik programu EEPROM</translation>
    </message>
    <message>
        <source>Programmation du matériel</source>
        <translation>Programowanie urządzenia</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Sauvegarde du logiciel</source>
        <translation>Kopia zapasowa oprogramowania</translation>
    </message>
    <message>
        <source>Opération impossible, utilitaire de programmation introuvable</source>
        <translation>Operacja niemożliwa: nie znaleziono narzędzia do programowania</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Détail de la procédure:

</source>
        <translation>Przebieg procedury:

</translation>
    </message>
    <message>
        <source>1. Appuyer simultanément sur le bouton ON/OFF et MODE.
</source>
        <translation>1. Naciśnij jednocześnie przyciski ON/OFF i MODE.
</translation>
    </message>
    <message>
        <source>2. Attendre que la led verte clignote.
</source>
        <translation>2. Poczekaj, aż zielona dioda LED zacznie migać.
</translation>
    </message>
    <message>
        <source>3. Relâcher l’appui sur les boutons ON/OFF et MODE....
</source>
        <translation>3. Zwolnij przyciski ON/OFF i MODE....
</translation>
    </message>
    <message>
        <source>1- Positionnez le sélecteur sur &apos;OFF&apos; puis attendez dix secondes.

</source>
        <translation>1- Ustaw przełącznik w pozycji &apos;OFF&apos;, a następnie odczekaj dziesięć sekund.

</translation>
    </message>
    <message>
        <source>2- Sélectionnez une autre position puis retournez sur la position &apos;OFF&apos;

</source>
        <translation>2- Wybierz inną pozycję, a następnie wróć do pozycji &apos;OFF&apos;

</translation>
    </message>
    <message>
        <source>3- Lancer la procédure dans les vingt secondes suivantes...

</source>
        <translation>3- Uruchom procedurę w ciągu następnych dwudziestu sekund...

</translation>
    </message>
    <message>
        <source>
Souhaitez-vous poursuivre ?</source>
        <translation>
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Programmation effectuée</source>
        <translation>Programowanie zakończone</translation>
    </message>
    <message>
        <source>La programmation a échoué</source>
        <translation>Programowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Sauvegarde effectuée</source>
        <translation>Kopia zapasowa wykonana</translation>
    </message>
    <message>
        <source>La sauvegarde a échoué</source>
        <translation>Tworzenie kopii zapasowej nie powiodło się</translation>
    </message>
    <message>
        <source>Interrompre</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Błąd wykonania</translation>
    </message>
</context>
<context>
    <name>CalendarSelector</name>
    <message>
        <source>Calendriers</source>
        <translation>Kalendarze</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Przedziały czasowe</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Debut validité</source>
        <translation>Ważny od</translation>
    </message>
    <message>
        <source>Fin validité</source>
        <translation>Ważny do</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nouveau calendrier</source>
        <comment>Calendar creation</comment>
        <translation>Nowy kalendarz</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar creation name</comment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être créé.</source>
        <translation>Nie udało się utworzyć kalendarza &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar rename</comment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être renommé.</source>
        <translation>Nie udało się zmienić nazwy kalendarza &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Vous allez effacer le calendrier %1.
Voulez-vous continuer ?</source>
        <translation>Kalendarz %1 zostanie usunięty.
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être entièrement supprimé.</source>
        <translation>Nie udało się całkowicie usunąć kalendarza &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Exporter un calendrier</source>
        <comment>Calendar exportation</comment>
        <translation>Eksportuj kalendarz</translation>
    </message>
    <message>
        <source>Calendar file(*.vyrcl)</source>
        <translation>Calendar file(*.vyrcl)</translation>
    </message>
    <message>
        <source>Exportation effectuée</source>
        <comment>Calendar exportation</comment>
        <translation>Eksport zakończony</translation>
    </message>
    <message>
        <source>L&apos;exportation a échoué</source>
        <comment>Calendar exportation</comment>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Importer un calendrier</source>
        <comment>Calendar importation</comment>
        <translation>Importuj kalendarz</translation>
    </message>
    <message>
        <source>L&apos;importation a échoué</source>
        <comment>Calendar importation</comment>
        <translation>Import nie powiódł się</translation>
    </message>
    <message>
        <source>Importation effectuée</source>
        <comment>Calendar importation</comment>
        <translation>Import zakończony</translation>
    </message>
</context>
<context>
    <name>Campaign</name>
    <message>
        <source>Statistiques</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Informations sur la campagne statistiques</source>
        <translation>Informacje o kampanii statystycznej</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Data rozpoczęcia</translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation>Data zakończenia</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>ChgcRec</name>
    <message>
        <source>Courant de préconditionnement (CC)</source>
        <translation>Prąd ładowania wstępnego (CC)</translation>
    </message>
    <message>
        <source>Courant de charge nominal</source>
        <translation>Znamionowy prąd ładowania</translation>
    </message>
    <message>
        <source>Courant de détection de fin de charge</source>
        <translation>Prąd wykrywania końca ładowania</translation>
    </message>
    <message>
        <source>Tension nécessaire au courant de préconditionnement</source>
        <translation>Napięcie wymagane dla prądu ładowania wstępnego</translation>
    </message>
    <message>
        <source>Tension pour commencer un nouveau cycle de charge</source>
        <translation>Napięcie rozpoczęcia nowego cyklu ładowania</translation>
    </message>
    <message>
        <source>Tension nominale de charge boost en état CV</source>
        <translation>Znamionowe napięcie ładowania boost w stanie CV</translation>
    </message>
    <message>
        <source>Tension nominale de charge maintien en état FLOAT</source>
        <translation>Znamionowe napięcie ładowania podtrzymującego w stanie FLOAT</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge Float (pack 6 cellules)</source>
        <translation>Wsp. temperaturowy napięcia ładowania Float (pakiet 6 ogniw)</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge boost (pack 6 cellules)</source>
        <translation>Wsp. temperaturowy napięcia ładowania boost (pakiet 6 ogniw)</translation>
    </message>
    <message>
        <source>Température positive de coupure de la charge</source>
        <translation>Dodatnia temperatura odcięcia ładowania</translation>
    </message>
    <message>
        <source>Température positive de reprise de la charge</source>
        <translation>Dodatnia temperatura wznowienia ładowania</translation>
    </message>
    <message>
        <source>Température négative de coupure de la charge</source>
        <translation>Ujemna temperatura odcięcia ładowania</translation>
    </message>
    <message>
        <source>Température négative de reprise de la charge</source>
        <translation>Ujemna temperatura wznowienia ładowania</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CC</source>
        <translation>Maksymalny czas nieprzerwanej pracy w stanie CC</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CV en mode secteur</source>
        <translation>Maksymalny czas nieprzerwanej pracy w stanie CV w trybie sieciowym</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interuption dans l&apos;état CV en mode solaire</source>
        <translation>Maksymalny czas nieprzerwanej pracy w stanie CV w trybie solarnym</translation>
    </message>
    <message>
        <source>Temps maximum passé quotidiennement dans l&apos;état CV</source>
        <translation>Maksymalny dzienny czas w stanie CV</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Wyświetlacz tekstowy</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Połączony</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur texte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Wyświetlacz tekstowy&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur numérique&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Wyświetlacz numeryczny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Module radar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Moduł radarowy&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Communication&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Komunikacja&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Wyświetlacz numeryczny</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Dwukolorowy</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Jednobarwny</translation>
    </message>
    <message>
        <source>Symbole alternatif</source>
        <translation>Symbol alternatywny</translation>
    </message>
    <message>
        <source>Rappel danger</source>
        <translation>Przypomnienie o niebezpieczeństwie</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Buźka</translation>
    </message>
    <message>
        <source>Module radar</source>
        <translation>Moduł radarowy</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antena</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <source>Modem GPRS</source>
        <translation>Modem GPRS</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>défaut</source>
        <translation>domyślny</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Nieprawidłowy format pliku</translation>
    </message>
    <message>
        <source>Bad serialization key</source>
        <translation>Nieprawidłowy klucz serializacji</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>Błąd otwarcia pliku</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas pu être enregistrés dans %1 :
%2</source>
        <translation>Nie udało się zapisać profili w %1:
%2</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Rozłączony</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Monochromatyczny</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Niebezpieczeństwo</translation>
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
        <translation>Plik profili %1 jest niekompletny i nie udało się go odczytać: jego profile nie są proponowane.

Zostanie zachowany pod nazwą %2 przy następnym zapisie.</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas été enregistrés : le fichier incomplet %1 n&apos;a pas pu être conservé sous le nom %2 :
%3</source>
        <translation>Profile nie zostały zapisane: nie udało się zachować niekompletnego pliku %1 pod nazwą %2:
%3</translation>
    </message>
</context>
<context>
    <name>CountImpactParser</name>
    <message>
        <source>File open error</source>
        <translation>Błąd otwarcia pliku</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Błąd zapisu pliku</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Nieprawidłowy format pliku</translation>
    </message>
</context>
<context>
    <name>DialogCRC</name>
    <message>
        <source>Calc CRC</source>
        <translation>Oblicz CRC</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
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
        <translation>Dziesiętny</translation>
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
        <translation>Algorytm</translation>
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
        <translation>Wyświetlanie w przedziałach czasowych</translation>
    </message>
    <message>
        <source>JOURS</source>
        <translation>DNI</translation>
    </message>
    <message>
        <source>lundi</source>
        <translation>poniedziałek</translation>
    </message>
    <message>
        <source>mardi</source>
        <translation>wtorek</translation>
    </message>
    <message>
        <source>mercredi</source>
        <translation>środa</translation>
    </message>
    <message>
        <source>jeudi</source>
        <translation>czwartek</translation>
    </message>
    <message>
        <source>vendredi</source>
        <translation>piątek</translation>
    </message>
    <message>
        <source>samedi</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>dimanche</source>
        <translation>niedziela</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>HEURES DE FONCTIONNEMENT</source>
        <translation>GODZINY PRACY</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Créneau 1</source>
        <translation>Przedział czasowy 1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Créneau 2</source>
        <translation>Przedział czasowy 2</translation>
    </message>
    <message>
        <source>Créneau 3</source>
        <translation>Przedział czasowy 3</translation>
    </message>
    <message>
        <source>Créneau 4</source>
        <translation>Przedział czasowy 4</translation>
    </message>
    <message>
        <source>Fonctionnement radar limité à ces créneaux</source>
        <translation>Radar tylko w tych przedziałach czasowych</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>PROGI</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Minimalna prędkość wyświetlania</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Prędkość zmiany koloru</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Próg ostrzeżenia przed wyświetleniem na czerwono</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Prędkość włączenia migania</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Prędkość blokady wyświetlania</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Prędkość załączenia przekaźnika</translation>
    </message>
    <message>
        <source>MODE COMPLEMENTAIRE</source>
        <translation>TRYB DODATKOWY</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Włączenie wyświetlania alternatywnego</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>KOMUNIKATY</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Komunikat nr 1</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Komunikat nr 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Komunikat nr 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Komunikat nr 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Komunikat nr 5</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt; font-weight:600; color:#0000ff;&quot;&gt;Wyświetlanie dynamiczne&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse de clignotement:</source>
        <translation>Prędkość migania:</translation>
    </message>
    <message>
        <source>Lent</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Rapide</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Durée du cycle:</source>
        <translation>Czas trwania cyklu:</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Période de clignotement:</source>
        <translation>Okres migania:</translation>
    </message>
</context>
<context>
    <name>ExtendedScheduler</name>
    <message>
        <source>Slot inactif</source>
        <translation>Nieaktywny przedział</translation>
    </message>
    <message>
        <source>Calendrier annuel</source>
        <translation>Kalendarz roczny</translation>
    </message>
    <message>
        <source>Le calendrier n&apos;a pas pu être enregistré ; les jours enregistrés sont inchangés.</source>
        <translation>Nie udało się zapisać kalendarza; zapisane dni pozostały bez zmian.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;USTAWIENIA KOMUNIKATU FLASH&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message flash sera affiché dès que la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;mesurée sera compatible avec la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;associée au message sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Komunikat flash zostanie wyświetlony, gdy tylko &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;zmierzona prędkość będzie zgodna z prędkością &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;przypisaną do wybranego komunikatu.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Type de flash</source>
        <translation>Typ flash</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Pojedynczy</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Podwójny</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Potrójny</translation>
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
        <translation>Ruch w lewo</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Ruch w prawo</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Ruch w górę</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Ruch w dół</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Rozproszenie w lewo</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Rozproszenie w prawo</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Rozproszenie w górę</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Rozproszenie w dół</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>Od środka na boki</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>Z boków do środka</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>Od środka w górę/dół</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>Z góry/dołu do środka</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Miganie</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Mode continu</source>
        <translation>Tryb ciągły</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Dziękujemy</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Ostrożnie</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Zwolnij</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Niebezpieczeństwo</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Uśmiech</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Smutna buźka</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Próg zwalniający</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>Uwaga szkoła</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Skrzyżowanie</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Zakręt w prawo</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Zakręt w lewo</translation>
    </message>
    <message>
        <source>Virages droite/gauche</source>
        <translation>Zakręty w prawo/w lewo</translation>
    </message>
    <message>
        <source>Virages gauche/droite</source>
        <translation>Zakręty w lewo/w prawo</translation>
    </message>
    <message>
        <source>Zone 30</source>
        <translation>Strefa 30</translation>
    </message>
    <message>
        <source>Zone 50</source>
        <translation>Strefa 50</translation>
    </message>
    <message>
        <source>Zone 70</source>
        <translation>Strefa 70</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Za szybko</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Le fichier image

%1

 est introuvable ?</source>
        <translation type="vanished">Plik obrazu

%1

 nie został znaleziony?</translation>
    </message>
</context>
<context>
    <name>LogAuthentication</name>
    <message>
        <source>Authentification</source>
        <translation>Uwierzytelnianie</translation>
    </message>
</context>
<context>
    <name>Luminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Maksimum:</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Ambre/Vert</source>
        <translation>Bursztynowy/zielony</translation>
    </message>
    <message>
        <source>Luminosité de l&apos;affichage:</source>
        <translation>Jasność wyświetlania:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Jasność otoczenia</translation>
    </message>
    <message>
        <source>Luminosité émise</source>
        <translation>Jasność emitowana</translation>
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
        <translation>Podłącz urządzenie i uruchom wykrywanie</translation>
    </message>
    <message>
        <source>Recharger les paramètres stockés dans le radar</source>
        <translation>Wczytaj ponownie parametry zapisane w radarze</translation>
    </message>
    <message>
        <source>Rafaîchir</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Détection automatique d&apos;un équipement&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Automatyczne wykrywanie urządzenia&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Détection équipement</source>
        <translation>Wykrywanie urządzenia</translation>
    </message>
    <message>
        <source>Détecter</source>
        <translation>Wykryj</translation>
    </message>
    <message>
        <source>Statistiques disponibles dans votre radar</source>
        <translation>Statystyki dostępne w radarze</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Data początku</translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation>Data końca</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Effacer les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Usuń statystyki&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Statistiques disponibles sur cet ordinateur</source>
        <translation>Statystyki dostępne na tym komputerze</translation>
    </message>
    <message>
        <source>Mesures totales</source>
        <translation>Łączna liczba pomiarów</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Télécharger les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Pobierz statystyki&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Télécharger les statistiques</source>
        <translation>Pobierz statystyki</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Récupérer les statistiques depuis VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Pobierz statystyki z VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Statistiques VYR-MOBILE</source>
        <translation>Statystyki VYR-MOBILE</translation>
    </message>
    <message>
        <source>Détecter le matériel</source>
        <translation>Wykryj urządzenie</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Version logicielle</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>MATERIEL</source>
        <translation>URZĄDZENIE</translation>
    </message>
    <message>
        <source>Identification:</source>
        <translation>Identyfikacja:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>PROGI</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Minimalna prędkość wyświetlania</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Prędkość zmiany koloru</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Próg ostrzeżenia przed wyświetleniem na czerwono</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Prędkość włączenia migania</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Prędkość blokady wyświetlania</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Prędkość załączenia przekaźnika</translation>
    </message>
    <message>
        <source>Affichage tricolore (vert / ambre / rouge )</source>
        <translation>Wyświetlanie trójkolorowe (zielony / bursztynowy / czerwony )</translation>
    </message>
    <message>
        <source>STATISTIQUES</source>
        <translation>STATYSTYKI</translation>
    </message>
    <message>
        <source>Simple sens</source>
        <translation>Jeden kierunek</translation>
    </message>
    <message>
        <source>Double sens</source>
        <translation>Oba kierunki</translation>
    </message>
    <message>
        <source>ESPION</source>
        <translation>SZPIEG</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Fréquence </source>
        <translation>Częstotliwość </translation>
    </message>
    <message>
        <source>1/10 sec</source>
        <translation>1/10 sec</translation>
    </message>
    <message>
        <source>MODES COMPLEMENTAIRES</source>
        <translation>TRYBY DODATKOWE</translation>
    </message>
    <message>
        <source>Affichage par créneaux</source>
        <translation>Wyświetlanie w przedziałach czasowych</translation>
    </message>
    <message>
        <source>Type d&apos;affichage alternatif :</source>
        <translation>Typ wyświetlania alternatywnego:</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Włączenie wyświetlania alternatywnego</translation>
    </message>
    <message>
        <source>Fonction panneau dynamique</source>
        <translation>Funkcja tablicy dynamicznej</translation>
    </message>
    <message>
        <source>Affichage ambre uniquement</source>
        <translation>Tylko wyświetlanie bursztynowe</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>KOMUNIKATY</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Komunikat nr 1</translation>
    </message>
    <message>
        <source>Flash actif</source>
        <translation>Flash włączony</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Komunikat nr 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Komunikat nr 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Komunikat nr 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Komunikat nr 5</translation>
    </message>
    <message>
        <source>Mode flash</source>
        <translation>Tryb flash</translation>
    </message>
    <message>
        <source>HORLOGE</source>
        <translation>ZEGAR</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;CONFIGURATION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;KONFIGURACJA&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Pozycja 1</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Pozycja 2</translation>
    </message>
    <message>
        <source>Position 3</source>
        <translation>Pozycja 3</translation>
    </message>
    <message>
        <source>Position 4</source>
        <translation>Pozycja 4</translation>
    </message>
    <message>
        <source>Position 5</source>
        <translation>Pozycja 5</translation>
    </message>
    <message>
        <source>Position custom</source>
        <translation>Pozycja własna</translation>
    </message>
    <message>
        <source>Position Custom Bis</source>
        <translation>Pozycja własna bis</translation>
    </message>
    <message>
        <source>DUREES</source>
        <translation>CZASY TRWANIA</translation>
    </message>
    <message>
        <source>Maintien du relais</source>
        <translation>Podtrzymanie przekaźnika</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Affichage de la vitesse</source>
        <translation>Wyświetlanie prędkości</translation>
    </message>
    <message>
        <source>Affichage complémentaire</source>
        <translation>Wyświetlanie dodatkowe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Affichage désactivé</source>
        <translation>Wyświetlanie wyłączone</translation>
    </message>
    <message>
        <source>Affichage du message</source>
        <translation>Wyświetlanie komunikatu</translation>
    </message>
    <message>
        <source>Durée de clignotement</source>
        <translation>Czas migania</translation>
    </message>
    <message>
        <source>LOGICIEL</source>
        <translation>OPROGRAMOWANIE</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>MESSAGE N° 6</source>
        <translation>KOMUNIKAT NR 6</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>KONFIGURACJA</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Wzmocnienie radaru</translation>
    </message>
    <message>
        <source>Délai auto-extinction</source>
        <translation>Opóźnienie wyłączenia</translation>
    </message>
    <message>
        <source>x  5 sec.</source>
        <translation>x  5 sec.</translation>
    </message>
    <message>
        <source>Affichage mise sous tension</source>
        <translation>Wyświetlanie po włączeniu</translation>
    </message>
    <message>
        <source>LUMINOSITE</source>
        <translation>JASNOŚĆ</translation>
    </message>
    <message>
        <source>Rouge:</source>
        <translation>Czerwony:</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Vert/Ambre:</source>
        <translation>Zielony/bursztyn:</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Environnement</source>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>AKUMULATOR</translation>
    </message>
    <message>
        <source>niveau normal</source>
        <translation>poziom normalny</translation>
    </message>
    <message>
        <source>1/10 Volts</source>
        <translation>1/10 Volts</translation>
    </message>
    <message>
        <source>Desactivation message</source>
        <translation>Wyłączenie komunikatu</translation>
    </message>
    <message>
        <source>niveau bas</source>
        <translation>niski poziom</translation>
    </message>
    <message>
        <source>sécurité</source>
        <translation>bezpieczeństwo</translation>
    </message>
    <message>
        <source>BUS</source>
        <translation>MAGISTRALA</translation>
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
        <translation>Wyświetlanie numeryczne:</translation>
    </message>
    <message>
        <source>Affichage messagerie</source>
        <translation>Wyświetlanie komunikatów</translation>
    </message>
    <message>
        <source>FONCTIONS</source>
        <translation>FUNKCJE</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Bezwzględny</translation>
    </message>
    <message>
        <source>Différential</source>
        <translation>Różnicowy</translation>
    </message>
    <message>
        <source>Unités</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mile</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>SANKCJE</translation>
    </message>
    <message>
        <source>Dépassement</source>
        <translation>Przekroczenie</translation>
    </message>
    <message>
        <source>points perdus</source>
        <translation>punkty karne</translation>
    </message>
    <message>
        <source>SIMULATION</source>
        <translation>SYMULACJA</translation>
    </message>
    <message>
        <source>Vitesse de départ</source>
        <translation>Prędkość początkowa</translation>
    </message>
    <message>
        <source>Vitesse d&apos;arrivée</source>
        <translation>Prędkość końcowa</translation>
    </message>
    <message>
        <source>Pas d&apos;incrémentation de la vitesse</source>
        <translation>Krok zwiększania prędkości</translation>
    </message>
    <message>
        <source>Nombre d&apos;affichage / pas</source>
        <translation>Liczba wyświetleń / krok</translation>
    </message>
    <message>
        <source>CONSOLE</source>
        <translation>KONSOLA</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>PORT SETTINGS</source>
        <translation>USTAWIENIA PORTU</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Open port</source>
        <translation>Otwórz port</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OTWÓRZ</translation>
    </message>
    <message>
        <source>Close port</source>
        <translation>Zamknij port</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parzystość</translation>
    </message>
    <message>
        <source>Flowcontrol</source>
        <translation>Przepływ</translation>
    </message>
    <message>
        <source>Apply port settings</source>
        <translation>Zastosuj ustawienia portu</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ZASTOSUJ</translation>
    </message>
    <message>
        <source>Cancel new settings </source>
        <translation>Anuluj nowe ustawienia </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>TRANSFERT</source>
        <translation>PRZESYŁANIE</translation>
    </message>
    <message>
        <source>Ecrasement des anciennes commandes</source>
        <translation>Nadpisanie starych poleceń</translation>
    </message>
    <message>
        <source>Mise à l&apos;heure du radar</source>
        <translation>Ustawienie zegara radaru</translation>
    </message>
    <message>
        <source>Effacement automatique des statistiques</source>
        <translation>Automatyczne usuwanie statystyk</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>RADARS ENREGISTRES</source>
        <translation>ZAPISANE RADARY</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Wolumen</translation>
    </message>
    <message>
        <source>Paramètrer</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Inicjalizuj</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>DZIENNIK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Télécharger les messages dans le radar</source>
        <translation>Prześlij komunikaty do radaru</translation>
    </message>
    <message>
        <source>LISTE DES MESSAGES</source>
        <translation>LISTA KOMUNIKATÓW</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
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
        <translation>Jasność:</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Initialise les messages avec les paramètres usine</source>
        <translation>Przywraca fabryczne parametry komunikatów</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>KOMUNIKAT</translation>
    </message>
    <message>
        <source>texte:</source>
        <translation>tekst:</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Symbole:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>- aucun -</source>
        <translation>- brak -</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Dziękujemy</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Ostrożnie</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Zwolnij</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Niebezpieczeństwo</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Uśmiech</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Smutna buźka</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Próg zwalniający</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>Uwaga szkoła</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Skrzyżowanie</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Zakręt w prawo</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Zakręt w lewo</translation>
    </message>
    <message>
        <source>Succession de virages D/G</source>
        <translation>Seria zakrętów P/L</translation>
    </message>
    <message>
        <source>Succession de virage G/D</source>
        <translation>Seria zakrętów L/P</translation>
    </message>
    <message>
        <source>Limitation 30</source>
        <translation>Ograniczenie 30</translation>
    </message>
    <message>
        <source>Limitation 50</source>
        <translation>Ograniczenie 50</translation>
    </message>
    <message>
        <source>Limitation 70</source>
        <translation>Ograniczenie 70</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Za szybko</translation>
    </message>
    <message>
        <source>dump</source>
        <translation>dump</translation>
    </message>
    <message>
        <source>Effet:</source>
        <translation>Efekt:</translation>
    </message>
    <message>
        <source>Mouvement vers la gauche</source>
        <translation>Ruch w lewo</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Ruch w prawo</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Ruch w górę</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Ruch w dół</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Rozproszenie w lewo</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Rozproszenie w prawo</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Rozproszenie w górę</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Rozproszenie w dół</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>Od środka na boki</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>Z boków do środka</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>Od środka w górę/dół</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>Z góry/dołu do środka</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Miganie</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Akumulator</translation>
    </message>
    <message>
        <source>Actualiser la tension de la batterie</source>
        <translation>Odśwież napięcie akumulatora</translation>
    </message>
    <message>
        <source>Horloge</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Synchronise l&apos;horloge du radar </source>
        <translation>Synchronizuje zegar radaru </translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Décalage horaire radar</source>
        <translation>Różnica czasu radaru</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Actualiser la valeur de température</source>
        <translation>Odśwież wartość temperatury</translation>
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
        <translation>Uruchom pełny test GPRS</translation>
    </message>
    <message>
        <source>Serveur Vasktel</source>
        <translation>Serwer Vasktel</translation>
    </message>
    <message>
        <source>Tester la connexion Internet et la connexion avec le serveur Vasktel</source>
        <translation>Testuj połączenie internetowe i połączenie z serwerem Vasktel</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Actualiser la valeur de luminosité (long)</source>
        <translation>Odśwież wartość jasności (długo)</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Uwierzytelnianie</translation>
    </message>
    <message>
        <source>Code bluetooth</source>
        <translation>Kod Bluetooth</translation>
    </message>
    <message>
        <source>Sélecteur</source>
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>Diagnostic détaillé de votre équipement</source>
        <translation>Szczegółowa diagnostyka urządzenia</translation>
    </message>
    <message>
        <source>Diagnostic matériel</source>
        <translation>Diagnostyka urządzenia</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Intégre les données de votre application mobile dans la base de données Statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Dodaje dane z aplikacji mobilnej do bazy danych statystyk&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Historique des transmissions avec le matériel</source>
        <translation>Historia transmisji z urządzeniem</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Envoyer le rapport d&apos;audit au Service Après-Vente.</source>
        <translation>Wyślij raport z audytu do serwisu.</translation>
    </message>
    <message>
        <source>Transmettre</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Wyświetlacz numeryczny</translation>
    </message>
    <message>
        <source>Antenne radar</source>
        <translation>Antena radaru</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Zegar wewnętrzny</translation>
    </message>
    <message>
        <source>Mémoire</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Wyświetlacz tekstowy</translation>
    </message>
    <message>
        <source>Connexion GPRS</source>
        <translation>Połączenie GPRS</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Zarezerwowane</translation>
    </message>
    <message>
        <source>Test du matériel</source>
        <translation>Test urządzenia</translation>
    </message>
    <message>
        <source>Identification modem</source>
        <translation>Identyfikacja modemu</translation>
    </message>
    <message>
        <source>Identification SIM</source>
        <translation>Identyfikacja SIM</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Carte SIM</source>
        <translation>Karta SIM</translation>
    </message>
    <message>
        <source>Type de connexion</source>
        <translation>Typ połączenia</translation>
    </message>
    <message>
        <source>Qualité de réception</source>
        <translation>Jakość odbioru</translation>
    </message>
    <message>
        <source>Connexion internet</source>
        <translation>Połączenie internetowe</translation>
    </message>
    <message>
        <source>Serveur principal</source>
        <translation>Serwer główny</translation>
    </message>
    <message>
        <source>Serveur secondaire</source>
        <translation>Serwer zapasowy</translation>
    </message>
    <message>
        <source>Test avancée de la connexion GPRS</source>
        <translation>Zaawansowany test połączenia GPRS</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Envoyer les paramètres</source>
        <translation>Wyślij parametry</translation>
    </message>
    <message>
        <source>Vos données dans le Cloud</source>
        <translation>Twoje dane w chmurze</translation>
    </message>
    <message>
        <source>Connexion sur VyrWeb</source>
        <translation>Połączenie z VyrWeb</translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation>VyrWeb</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le volume de données à transmettre pouvant être important, vous pouvez l&apos;optimiser en sélectionnant les données correspondant à votre besoin.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Vous pourrez bien entendu compléter le téléchargement ultérieurement.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ponieważ ilość przesyłanych danych może być duża, można ją zmniejszyć, wybierając tylko potrzebne dane.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Oczywiście pobieranie można dokończyć później.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Une année</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>6 mois</source>
        <translation>6 miesięcy</translation>
    </message>
    <message>
        <source>3 mois</source>
        <translation>3 miesiące</translation>
    </message>
    <message>
        <source>Dernier mois</source>
        <translation>Ostatni miesiąc</translation>
    </message>
    <message>
        <source>Dernière semaine</source>
        <translation>Ostatni tydzień</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Non synchronisé</source>
        <translation>Niezsynchronizowany</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Numéro série</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identyfikacja</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>VyrCom</source>
        <translation>VyrCom</translation>
    </message>
    <message>
        <source>Serveur</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Calendriers disponibles</source>
        <translation>Dostępne kalendarze</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Jour courant</source>
        <translation>Bieżący dzień</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Dernier jour du calendrier</source>
        <translation>Ostatni dzień kalendarza</translation>
    </message>
    <message>
        <source>Fuseau horaire du radar</source>
        <translation>Strefa czasowa radaru</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Przedziały czasowe</translation>
    </message>
    <message>
        <source>Calendriers</source>
        <translation>Kalendarze</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Mode debug activé au démarrage

Vous ne devriez pas diffuser cette version.

</source>
        <translation>Tryb debugowania włączony przy uruchomieniu

Nie należy rozpowszechniać tej wersji.

</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>Arrête l&apos;application</source>
        <translation>Zamyka aplikację</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Charger les paramètres</source>
        <translation>Wczytaj parametry</translation>
    </message>
    <message>
        <source>Enregi&amp;strer</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres</source>
        <translation>Zapisz parametry</translation>
    </message>
    <message>
        <source>&amp;Réinitialiser</source>
        <translation>&amp;Resetuj</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Paramétres par défaut</source>
        <translation>Parametry domyślne</translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Effacer les statistiques du radar</source>
        <translation>Usuń statystyki radaru</translation>
    </message>
    <message>
        <source>&amp;Paramètrage</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Langue du logiciel</source>
        <translation>Język oprogramowania</translation>
    </message>
    <message>
        <source>&amp;A propos de %1</source>
        <translation>&amp;O programie %1</translation>
    </message>
    <message>
        <source>CTRL+A</source>
        <translation>CTRL+A</translation>
    </message>
    <message>
        <source>A propos de l&apos;application</source>
        <translation>O aplikacji</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Ouvrir un fichier de paramètres</source>
        <translation>Otwórz plik parametrów</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration</source>
        <translation>Zapisz konfigurację</translation>
    </message>
    <message>
        <source>Tester le matériel</source>
        <translation>Testuj urządzenie</translation>
    </message>
    <message>
        <source>Charger une configuration</source>
        <translation>Wczytaj konfigurację</translation>
    </message>
    <message>
        <source>Recharger les paramètres</source>
        <translation>Wczytaj ponownie parametry</translation>
    </message>
    <message>
        <source>Configuration du matériel</source>
        <translation>Konfiguracja urządzenia</translation>
    </message>
    <message>
        <source>à propos de %1</source>
        <translation>o programie %1</translation>
    </message>
    <message>
        <source>Langage</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Langue:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>CODE BLUETOOTH</source>
        <translation>KOD BLUETOOTH</translation>
    </message>
    <message>
        <source>Votre radar pédagogique est équipé d&apos;un code Bluetooth unique&lt;br/&gt;Ce code est nécessaire pour le premier appairage avec votre ordinateur/smartphone</source>
        <translation>Radar prędkości ma unikalny kod Bluetooth&lt;br/&gt;Ten kod jest potrzebny do pierwszego parowania z komputerem/smartfonem</translation>
    </message>
    <message>
        <source>Nom du radar:</source>
        <translation>Nazwa radaru:</translation>
    </message>
    <message>
        <source>Identifiant :</source>
        <translation>Identyfikator:</translation>
    </message>
    <message>
        <source>Code bluetooth:</source>
        <translation>Kod Bluetooth:</translation>
    </message>
    <message>
        <source>Vous disposez de plusieurs radars ? Indiquez son emplacement&lt;br/&gt;sur ce document pour mieux vous y retrouver !</source>
        <translation>Masz kilka radarów? Zapisz jego lokalizację&lt;br/&gt;na tym dokumencie, aby łatwiej go odnaleźć!</translation>
    </message>
    <message>
        <source>Document à conserver précieusement</source>
        <translation>Dokument należy starannie przechowywać</translation>
    </message>
    <message>
        <source>Code BlueTooth</source>
        <translation>Kod Bluetooth</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF Documents (*.pdf)</translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation>Format PostScript (.ps) jest niedostępny: wybierz nazwę pliku z rozszerzeniem .pdf.</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Błąd wykonania</translation>
    </message>
    <message>
        <source>L&apos;écriture du fichier %1 a échoué</source>
        <translation>Zapis pliku %1 nie powiódł się</translation>
    </message>
    <message>
        <source>L&apos;ouverture du fichier %1 a échoué</source>
        <translation>Otwarcie pliku %1 nie powiodło się</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>Port otwarty</translation>
    </message>
    <message>
        <source>Port not opened</source>
        <translation>Port nie został otwarty</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Port zamknięty</translation>
    </message>
    <message>
        <source>Opération impossible, aucun matériel n&apos;est connecté</source>
        <translation>Operacja niemożliwa: nie podłączono żadnego urządzenia</translation>
    </message>
    <message>
        <source>Désirez-vous lancer une détection automatique du matériel ?
</source>
        <translation>Czy uruchomić automatyczne wykrywanie urządzenia?
</translation>
    </message>
    <message>
        <source>Le mot de passe de session n&apos;a pas pu être enregistré</source>
        <translation>Nie udało się zapisać hasła sesji</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <translation>Inicjalizacja</translation>
    </message>
    <message>
        <source>Recherche:</source>
        <translation>Wyszukiwanie:</translation>
    </message>
    <message>
        <source>Ouverture du port &apos;%1&apos;...</source>
        <translation>Otwieranie portu &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Waiting for port open completion</source>
        <translation>Oczekiwanie na otwarcie portu</translation>
    </message>
    <message>
        <source>Interrogation du port &apos;%1&apos;...</source>
        <translation>Odpytywanie portu &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Aucun matériel n&apos;a été détecté ?

Pouvez-vous :

1. Vérifier que les pilotes USB/Bluetooth sont installés,

2. Vérifier que l&apos;appareil est sous tension,

3. Relancer le test de détection.

</source>
        <translation>Nie wykryto żadnego urządzenia?

Należy:

1. Sprawdzić, czy sterowniki USB/Bluetooth są zainstalowane,

2. Sprawdzić, czy urządzenie jest włączone,

3. Ponownie uruchomić test wykrywania.

</translation>
    </message>
    <message>
        <source>VyrCom %1 n&apos;est pas compatible avec le logiciel embarqué de votre radar (%2)&lt;br/&gt;&lt;br/&gt;Vous pouvez installer la dernière version de VyrCom  en vous connectant &lt;br/&gt;sur le site </source>
        <translation>VyrCom %1 nie jest zgodny z oprogramowaniem układowym radaru (%2)&lt;br/&gt;&lt;br/&gt;Najnowszą wersję VyrCom można zainstalować, łącząc się &lt;br/&gt;ze stroną </translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;Cette mise  à jour vous permettra de bénéficier des toutes dernières évolutions &lt;br/&gt;et de garantir un paramétrage optimal de votre équipement.</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Ta aktualizacja zapewni najnowsze ulepszenia &lt;br/&gt;i optymalne ustawienia urządzenia.</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <translation>Błąd wewnętrzny - skontaktuj się ze sprzedawcą</translation>
    </message>
    <message>
        <source>Vyrcom Server</source>
        <translation>Vyrcom Server</translation>
    </message>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>Nie można uruchomić serwera: %1.</translation>
    </message>
    <message>
        <source>Réinitialisation du matériel</source>
        <translation>Resetowanie urządzenia</translation>
    </message>
    <message>
        <source>Reset en cours (%1 sec.) ...</source>
        <translation>Resetowanie w toku (%1 s) ...</translation>
    </message>
    <message>
        <source>Vérification des paramètres</source>
        <translation>Sprawdzanie parametrów</translation>
    </message>
    <message>
        <source>Le gain du radar a été modifié.&lt;br/&gt;Ancienne valeur : &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Nouvelle valeur : &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>Wzmocnienie radaru zostało zmienione.&lt;br/&gt;Poprzednia wartość: &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Nowa wartość: &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Czy można to sprawdzić?</translation>
    </message>
    <message>
        <source>Les délais de gestion d&apos;affichage ont été modifiés.&lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>Opóźnienia sterowania wyświetlaniem zostały zmienione.&lt;br/&gt;Czy można to sprawdzić?</translation>
    </message>
    <message>
        <source>&amp;Calc Timeout</source>
        <translation>&amp;Oblicz limit czasu</translation>
    </message>
    <message>
        <source>Ca&amp;lc CRC</source>
        <translation>Ob&amp;licz CRC</translation>
    </message>
    <message>
        <source>Fichier d&apos;échange</source>
        <translation>Plik wymiany danych</translation>
    </message>
    <message>
        <source>Enregistrer les échanges...</source>
        <translation>Zapisz wymianę danych...</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas été modifié : le changer pourrait effacer des statistiques qui ne sont pas enregistrées.</source>
        <translation>Tryb rejestracji radaru nie został zmieniony: jego zmiana mogłaby usunąć niezapisane statystyki.</translation>
    </message>
    <message>
        <source>Paramètrage effectué
</source>
        <translation>Ustawienia zapisane
</translation>
    </message>
    <message>
        <source>Modem inaccessible</source>
        <translation>Modem niedostępny</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de la carte SIM ...</source>
        <translation>Sprawdzanie stanu karty SIM ...</translation>
    </message>
    <message>
        <source>Vérification du type de connexion et mesure de la qualité ...</source>
        <translation>Sprawdzanie typu połączenia i pomiar jakości ...</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de connexion GPRS ...</source>
        <translation>Sprawdzanie stanu połączenia GPRS ...</translation>
    </message>
    <message>
        <source>Echec de la connexion</source>
        <translation>Błąd połączenia</translation>
    </message>
    <message>
        <source>Vérification de la connexion au serveur Internet...</source>
        <translation>Sprawdzanie połączenia z serwerem internetowym...</translation>
    </message>
    <message>
        <source>Diagnostic avancé de la connexion GPRS</source>
        <translation>Zaawansowana diagnostyka połączenia GPRS</translation>
    </message>
    <message>
        <source>Démarrage du test ...</source>
        <translation>Uruchamianie testu ...</translation>
    </message>
    <message>
        <source>Vérification présence modem ...</source>
        <translation>Sprawdzanie obecności modemu ...</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Korekta prędkości</translation>
    </message>
    <message>
        <source>Valeur:</source>
        <translation>Wartość:</translation>
    </message>
    <message>
        <source>Ce radar est paramétré en mode espion.</source>
        <translation>Parametry tego radaru ustawiono na tryb szpiegowski.</translation>
    </message>
    <message>
        <source>Les statistiques de vitesse sont enregistrées mais ne sont pas affichées pour le public.</source>
        <translation>Statystyki prędkości są rejestrowane, ale nie są wyświetlane publicznie.</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge ...</source>
        <translation>Próg ostrzeżenia przed wyświetleniem na czerwono ...</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement ...</source>
        <translation>Prędkość włączenia migania ...</translation>
    </message>
    <message>
        <source>Cliquer sur OK
pour terminer le test</source>
        <translation>Kliknij OK,
aby zakończyć test</translation>
    </message>
    <message>
        <source>Les paramètres de luminosité ont été transmis
et seront pris en compte dans quelques secondes

Une séquence de test va être déclenchée.</source>
        <translation>Parametry jasności zostały przesłane
i zostaną zastosowane w ciągu kilku sekund

Zostanie uruchomiona sekwencja testowa.</translation>
    </message>
    <message>
        <source>Délai auto-extinction (x 5 sec.):</source>
        <translation>Opóźnienie automatycznego wyłączenia (x 5 s):</translation>
    </message>
    <message>
        <source>Seuil d&apos;auto-extinction %1 sec. transmis au matériel.

</source>
        <translation>Próg automatycznego wyłączenia %1 s przesłany do urządzenia.

</translation>
    </message>
    <message>
        <source>L&apos;utilisation de l&apos;affichage ambre uniquement va écraser vos paramètres de vitesse,

souhaitez-vous poursuivre ?

</source>
        <translation>Użycie wyłącznie wyświetlania bursztynowego nadpisze parametry prędkości,

czy chcesz kontynuować?

</translation>
    </message>
    <message>
        <source>Fuseau horaire</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Voulez-vous mettre à jour votre produit avec le fuseau horaire

&apos;%1&apos;</source>
        <translation>Czy zaktualizować produkt, ustawiając strefę czasową

&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas été transmis au matériel.</source>
        <translation>Strefa czasowa nie została przesłana do urządzenia.</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas pu être enregistré pour ce produit.</source>
        <translation>Nie udało się zapisać strefy czasowej dla tego produktu.</translation>
    </message>
    <message>
        <source>bin File (*.bin);;All Files (*)</source>
        <translation>bin File (*.bin);;All Files (*)</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres...</source>
        <translation>Zapisz parametry...</translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement des données</source>
        <translation>Błąd zapisu danych</translation>
    </message>
    <message>
        <source>Erreur de chargement des données</source>
        <translation>Błąd wczytywania danych</translation>
    </message>
    <message>
        <source>Les caractéristiques actuelles de l&apos;antenne radar sont&lt;br/&gt;incompatibles avec celles que vous venez de charger.&lt;br/&gt;&lt;br/&gt;Les paramètres spécifiques de l&apos;antenne radar sont conservés.&lt;br/&gt;</source>
        <translation>Obecne charakterystyki anteny radaru są&lt;br/&gt;niezgodne z właśnie wczytanymi.&lt;br/&gt;&lt;br/&gt;Parametry specyficzne anteny radaru zostają zachowane.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Création radar</source>
        <translation>Tworzenie radaru</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Buźka</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Aucun</source>
        <comment>Main</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Acquisition des paramètres matériels effectuée</source>
        <translation>Odczyt parametrów urządzenia zakończony</translation>
    </message>
    <message>
        <source>&lt;b&gt;Optimisation&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Votre équipement contient des statistiques échues&lt;br/&gt;qui ne sont plus exploitables.&lt;br/&gt;&lt;br/&gt;Voulez-vous les effacer pour optimiser le temps de&lt;br/&gt;téléchargement des statistiques futures ?&lt;br/&gt;</source>
        <translation>&lt;b&gt;Optymalizacja&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Urządzenie zawiera przeterminowane statystyki,&lt;br/&gt;których nie można już wykorzystać.&lt;br/&gt;&lt;br/&gt;Czy usunąć je, aby skrócić czas&lt;br/&gt;pobierania przyszłych statystyk?&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Défaut sur l&apos;antenne radar
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Usterka anteny radaru
urządzenie może być nieprawidłowo skonfigurowane.</translation>
    </message>
    <message>
        <source>Des erreurs de transmission se sont produites,
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Wystąpiły błędy transmisji,
urządzenie może być nieprawidłowo skonfigurowane.</translation>
    </message>
    <message>
        <source>Vous allez réinitialiser les paramètres.

Désirez-vous continuer ?
</source>
        <translation>Parametry zostaną zresetowane.

Czy chcesz kontynuować?
</translation>
    </message>
    <message>
        <source>Mph</source>
        <translation>Mph</translation>
    </message>
    <message>
        <source>Le matériel a été correctement configuré</source>
        <translation>Urządzenie zostało poprawnie skonfigurowane</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information indisponible pour ce matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Informacja niedostępna dla tego urządzenia&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Votre matériel fonctionne correctement</source>
        <translation>Urządzenie działa prawidłowo</translation>
    </message>
    <message>
        <source>Votre matériel présente des erreurs</source>
        <translation>W urządzeniu występują błędy</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 Volts&lt;BR/&gt;Maximum: %2 Volts&lt;/html&gt;</source>
        <translation>&lt;html&gt;Minimum: %1 V&lt;BR/&gt;Maksimum: %2 V&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 °C&lt;BR/&gt;Maximum: %2 °C&lt;/html&gt;</source>
        <translation>&lt;html&gt;Minimum: %1 °C&lt;BR/&gt;Maksimum: %2 °C&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aucun modem GPRS détecté</source>
        <translation>Nie wykryto modemu GPRS</translation>
    </message>
    <message>
        <source>Qualité de transmission GPRS optimale</source>
        <translation>Optymalna jakość transmisji GPRS</translation>
    </message>
    <message>
        <source>Qualité de transmission bonne : %1</source>
        <translation>Dobra jakość transmisji: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission basse: %1</source>
        <translation>Niska jakość transmisji: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission moyenne: %1</source>
        <translation>Średnia jakość transmisji: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Zła jakość transmisji (%1), skontaktuj się z serwisem Vasktel w celu przeprowadzenia zaawansowanego audytu</translation>
    </message>
    <message>
        <source>Contacter le S.A.V. Vasktel pour un diagnostic avancé des communications GPRS</source>
        <translation>Skontaktuj się z serwisem Vasktel w celu zaawansowanej diagnostyki komunikacji GPRS</translation>
    </message>
    <message>
        <source>Qualité de luminosité optimale</source>
        <translation>Optymalna jakość jasności</translation>
    </message>
    <message>
        <source>Qualité de luminosité (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Zła jakość jasności (%1), skontaktuj się z serwisem Vasktel w celu przeprowadzenia zaawansowanego audytu</translation>
    </message>
    <message>
        <source>vide</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>Connexion avec le serveur Vasktel correcte</source>
        <translation>Połączenie z serwerem Vasktel działa prawidłowo</translation>
    </message>
    <message>
        <source>Pas de connexion avec le serveur Vasktel</source>
        <translation>Brak połączenia z serwerem Vasktel</translation>
    </message>
    <message>
        <source>Diminuer</source>
        <translation>Zmniejsz</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Aligner à gauche</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Centrer horizontalement</source>
        <translation>Wyśrodkuj w poziomie</translation>
    </message>
    <message>
        <source>Aligner à droite</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Caler en haut</source>
        <translation>Wyrównaj do góry</translation>
    </message>
    <message>
        <source>Centrer verticalement</source>
        <translation>Wyśrodkuj w pionie</translation>
    </message>
    <message>
        <source>Caler en bas</source>
        <translation>Wyrównaj do dołu</translation>
    </message>
    <message>
        <source>Changer la police</source>
        <translation>Zmień czcionkę</translation>
    </message>
    <message>
        <source>Importer une image</source>
        <translation>Importuj obraz</translation>
    </message>
    <message>
        <source>Envoyer les messages</source>
        <translation>Wyślij komunikaty</translation>
    </message>
    <message>
        <source>Charger une configuration de messages</source>
        <translation>Wczytaj konfigurację komunikatów</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration de messages</source>
        <translation>Zapisz konfigurację komunikatów</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>DEMARRAGE</source>
        <translation>URUCHOMIENIE</translation>
    </message>
    <message>
        <source>Opération impossible, Type d&apos;afficheur inconnu</source>
        <translation>Operacja niemożliwa: nieznany typ wyświetlacza</translation>
    </message>
    <message>
        <source>Chargement incomplet : le matériel n&apos;a pas accepté %1.</source>
        <translation>Niepełne ładowanie (%1): urządzenie nie przyjęło danych.</translation>
    </message>
    <message>
        <source>le message %1</source>
        <translation>komunikat %1</translation>
    </message>
    <message>
        <source>Chargement terminé

</source>
        <translation>Ładowanie zakończone

</translation>
    </message>
    <message>
        <source>l&apos;heure</source>
        <translation>godzina</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>jasność</translation>
    </message>
    <message>
        <source>Chargement des messages terminé
</source>
        <translation>Ładowanie komunikatów zakończone
</translation>
    </message>
    <message>
        <source>Vous allez effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>Istniejące komunikaty zostaną usunięte.
Czy chcesz kontynuować?

</translation>
    </message>
    <message>
        <source>Le changement de resolution va effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>Zmiana rozdzielczości usunie istniejące komunikaty.
Czy chcesz kontynuować?

</translation>
    </message>
    <message>
        <source>Charger les messages</source>
        <translation>Wczytaj komunikaty</translation>
    </message>
    <message>
        <source>Enregistrer les messages...</source>
        <translation>Zapisz komunikaty...</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits : les messages par défaut sont rétablis.</source>
        <translation>Nie udało się przetłumaczyć komunikatów: przywrócono komunikaty domyślne.</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits dans la nouvelle langue.</source>
        <translation>Nie udało się przetłumaczyć komunikatów na nowy język.</translation>
    </message>
    <message>
        <source>Vérification ...</source>
        <comment>mainwindow</comment>
        <translation>Sprawdzanie ...</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas encore de &lt;i&gt;compte VyrWeb&lt;/i&gt; pour ce radar. merci de contacter votre revendeur local.&lt;BR/&gt;</source>
        <comment>statistics upload</comment>
        <translation>Nie masz jeszcze &lt;i&gt;konta VyrWeb&lt;/i&gt; dla tego radaru. Skontaktuj się z lokalnym sprzedawcą.&lt;BR/&gt;</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas télécharger de statistiques sur la plateforme VyrCloud pour ce radar, contactez votre revendeur s&apos;il s&apos;agit d&apos;une anomalie</source>
        <translation>Nie można przesłać statystyk tego radaru na platformę VyrCloud; jeśli to błąd, skontaktuj się ze sprzedawcą</translation>
    </message>
    <message>
        <source>Ce radar est verrouillé : ses statistiques ne peuvent pas être envoyées.</source>
        <translation>Ten radar jest zablokowany: nie można wysłać jego statystyk.</translation>
    </message>
    <message>
        <source>Une tâche est en cours pour ce radar : ses statistiques seront envoyées quand elle sera terminée.</source>
        <translation>Dla tego radaru trwa zadanie: jego statystyki zostaną wysłane po jego zakończeniu.</translation>
    </message>
    <message>
        <source>L&apos;envoi des statistiques n&apos;est pas autorisé pour ce radar.</source>
        <translation>Wysyłanie statystyk tego radaru jest niedozwolone.</translation>
    </message>
    <message>
        <source>Contacte le serveur</source>
        <translation>Łączenie z serwerem</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <comment>statistics</comment>
        <translation>Inicjalizacja</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Wysyłanie statystyk</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <translation>Wysyłanie statystyk</translation>
    </message>
    <message>
        <source>Téléchargement effectué</source>
        <comment>statistics</comment>
        <translation>Wysyłanie zakończone</translation>
    </message>
    <message>
        <source>Statistiques téléchargées</source>
        <translation>Statystyki wysłane</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Błąd wysyłania statystyk</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics upload</comment>
        <translation>Błąd wysyłania statystyk</translation>
    </message>
    <message>
        <source>Pas d&apos;information</source>
        <comment>task</comment>
        <translation>Brak informacji</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>mainwindow</comment>
        <translation>Przetwarzanie zakończone</translation>
    </message>
    <message>
        <source>Les statistiques du radar &apos; %1&apos; ont été mises à jour sur VyrWeb</source>
        <comment>maindow</comment>
        <translation>Statystyki radaru &apos; %1&apos; zostały zaktualizowane w VyrWeb</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>mainwindow</comment>
        <translation>Brak przetwarzania w toku</translation>
    </message>
    <message>
        <source>Connexion sur le serveur</source>
        <comment>mainwindow</comment>
        <translation>Nawiązywanie połączenia z serwerem</translation>
    </message>
    <message>
        <source>Contrôle connexion serveur Vasktel</source>
        <comment>mainwindow</comment>
        <translation>Kontrola połączenia z serwerem Vasktel</translation>
    </message>
    <message>
        <source>Préparation du rapport d&apos;audit</source>
        <comment>mainwindow</comment>
        <translation>Przygotowywanie raportu z audytu</translation>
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
        <translation>Nie udało się przygotować raportu z audytu w %1; nic nie zostało wysłane.
</translation>
    </message>
    <message>
        <source>Téléchargement du rapport %1 sur le serveur ...</source>
        <comment>mainwindow</comment>
        <translation>Przesyłanie raportu %1 na serwer ...</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport
Veuillez vérifier votre connexion Internet puis refaire une tentative

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Błąd podczas wysyłania raportu
Sprawdź połączenie internetowe i spróbuj ponownie

Jeśli problem będzie się powtarzał, skontaktuj się z serwisem Vasktel
</translation>
    </message>
    <message>
        <source>Le rapport a été téléchargé sur le serveur et va être examiné par le S.A.V. Vasktel qui vous recontactera.
</source>
        <comment>mainwindow</comment>
        <translation>Raport został przesłany na serwer i zostanie przeanalizowany przez serwis Vasktel, który nawiąże kontakt.
</translation>
    </message>
    <message>
        <source>Une nouvelle version de l&apos;application est disponible : %1
Souhaitez-vous mettre à jour votre logiciel ?

</source>
        <comment>mainwindow</comment>
        <translation>Dostępna jest nowa wersja aplikacji: %1
Czy chcesz zaktualizować oprogramowanie?

</translation>
    </message>
    <message>
        <source>Oui</source>
        <comment>mainwindow</comment>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Non</source>
        <comment>mainwindow</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Téléchargement en cours : ...</source>
        <comment>mainwindow</comment>
        <translation>Pobieranie w toku: ...</translation>
    </message>
    <message>
        <source>Téléchargement en cours : %1%</source>
        <comment>mainwindow</comment>
        <translation>Pobieranie w toku: %1%</translation>
    </message>
    <message>
        <source>Une erreur est survenue pendant le téléchargement, veuillez réessayer ultérieurement ou contacter votre support technique.</source>
        <comment>mainwindow</comment>
        <translation>Podczas pobierania wystąpił błąd, spróbuj ponownie później lub skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message>
        <source>jour</source>
        <translation>dzień</translation>
    </message>
    <message>
        <source>Le titre et la description de la campagne n&apos;ont pas pu être enregistrés.</source>
        <translation>Nie udało się zapisać tytułu i opisu kampanii.</translation>
    </message>
    <message>
        <source>Opération indisponible suite à un défaut de l&apos;antenne radar</source>
        <comment>download</comment>
        <translation>Operacja niedostępna z powodu usterki anteny radaru</translation>
    </message>
    <message>
        <source>Transfert incomplet : certains jours n&apos;ont pas pu être enregistrés.

%1</source>
        <translation>Niepełny transfer: nie udało się zapisać niektórych dni.

%1</translation>
    </message>
    <message>
        <source>Forcer le téléchargement des statistiques ?</source>
        <translation>Wymusić pobranie statystyk?</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu.</source>
        <translation>Nie udało się odczytać podsumowania statystyk radaru.</translation>
    </message>
    <message>
        <source>Le radar ne contient pas de statistiques</source>
        <translation>Radar nie zawiera statystyk</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques : aucun téléchargement.

Les statistiques du radar sont conservées.</source>
        <translation>Nazwa tego radaru nie pozwala zapisać jego statystyk: nie pobrano danych.

Statystyki radaru zostają zachowane.</translation>
    </message>
    <message>
        <source>Transfert terminé

Voulez-vous effacer les statistiques ?
</source>
        <translation>Transfer zakończony

Czy usunąć statystyki?
</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

Les statistiques du radar sont conservées.</source>
        <translation type="vanished">Nie można otworzyć bazy statystyk %1.

Statystyki radaru zostają zachowane.</translation>
    </message>
    <message>
        <source>Téléchargement</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Mise en cache: %1</source>
        <translation>Buforowanie: %1</translation>
    </message>
    <message>
        <source>Téléchargement: %1</source>
        <translation>Pobieranie: %1</translation>
    </message>
    <message>
        <source>Téléchargement interrompu : les statistiques du radar sont conservées.</source>
        <translation>Pobieranie przerwane: statystyki radaru zostają zachowane.</translation>
    </message>
    <message>
        <source>Les statistiques du radar sont conservées.</source>
        <translation>Statystyki radaru zostają zachowane.</translation>
    </message>
    <message>
        <source>Voulez-vous effacer les statistiques ?
</source>
        <translation>Czy usunąć statystyki?
</translation>
    </message>
    <message>
        <source>Initialisation des statistiques en cours
Cette opération peut prendre quelques minutes...</source>
        <translation>Trwa inicjalizacja statystyk
Ta operacja może potrwać kilka minut...</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué</source>
        <translation>Statystyki zostały usunięte</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques a échoué.
</source>
        <translation>Usuwanie statystyk nie powiodło się.
</translation>
    </message>
    <message>
        <source>Charger les fichiers</source>
        <translation>Wczytaj pliki</translation>
    </message>
    <message>
        <source>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</source>
        <translation>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</translation>
    </message>
    <message>
        <source>L&apos;archive %1 n&apos;a pas pu être décompressée : aucune statistique n&apos;a été importée.</source>
        <translation>Nie udało się rozpakować archiwum %1: nie zaimportowano żadnych statystyk.</translation>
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
        <translation>Zapisywanie: %1</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;enregistrement des statistiques</source>
        <translation>Błąd podczas zapisywania statystyk</translation>
    </message>
    <message>
        <source>Les fichiers mêlent plusieurs formats de statistiques : aucun n&apos;a été importé.</source>
        <translation>Pliki zawierają różne formaty statystyk: żaden nie został zaimportowany.</translation>
    </message>
    <message>
        <source>Importation annulée : %1 fichier(s) sur %2 enregistré(s).</source>
        <translation>Import anulowany: zapisano %1 z %2 plików.</translation>
    </message>
    <message>
        <source>%1 fichier(s) sur %2 n&apos;ont pas pu être enregistrés.</source>
        <translation>Nie udało się zapisać %1 z %2 plików.</translation>
    </message>
    <message>
        <source>Importation terminée,

les statistiques sont disponibles dans le répertoire:

%1</source>
        <translation>Import zakończony,

statystyki są dostępne w folderze:

%1</translation>
    </message>
    <message>
        <source>Votre radar ne contient pas de statistiques</source>
        <translation>Radar nie zawiera statystyk</translation>
    </message>
    <message>
        <source>Le matériel a refusé le nouveau mode d&apos;enregistrement des statistiques : il garde son mode actuel.</source>
        <translation>Urządzenie odrzuciło nowy tryb rejestracji statystyk: zachowuje swój obecny tryb.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas répondu : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation type="vanished">Urządzenie nie odpowiedziało: tryb rejestracji statystyk nie został zmieniony.</translation>
    </message>
    <message>
        <source>Erreur de chargement des données

Le fichier n&apos;a pas été chargé : %1.</source>
        <translation>Błąd wczytywania danych

Plik nie został wczytany: %1.</translation>
    </message>
    <message>
        <source>Les paramètres ont été transmis, mais leur relecture a échoué :
les valeurs du matériel n&apos;ont pas pu être vérifiées.</source>
        <translation>Parametry zostały przesłane, ale ich ponowny odczyt nie powiódł się:
nie udało się sprawdzić wartości urządzenia.</translation>
    </message>
    <message>
        <source>Ces paramètres n&apos;ont pas été envoyés : le matériel ne les a pas donnés à la lecture et ils n&apos;ont été ni chargés, ni réinitialisés, ni modifiés depuis.

%1</source>
        <translation>Te parametry nie zostały wysłane: urządzenie nie podało ich przy odczycie i od tego czasu nie zostały ani wczytane, ani zresetowane, ani zmienione.

%1</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Statystyki zostały usunięte

Baza statystyk nie mogła tego odnotować: po następnym pobraniu może brakować pojazdów bieżącego dnia policzonych przed usunięciem.</translation>
    </message>
    <message>
        <source>%1 fichier(s) n&apos;ont ajouté aucun véhicule, la base les contenait déjà : %2</source>
        <translation>Pliki (%1) nie dodały żadnego pojazdu, baza danych już je zawierała: %2</translation>
    </message>
    <message>
        <source>Liaison perdue</source>
        <translation>Utracono połączenie</translation>
    </message>
    <message>
        <source>Un réglage de la liaison série enregistré dans %1 n&apos;est pas valable : la valeur par défaut est utilisée.
</source>
        <translation>Ustawienie łącza szeregowego zapisane w %1 jest nieprawidłowe: używana jest wartość domyślna.
</translation>
    </message>
    <message>
        <source>La liaison avec le radar a été perdue.

Vérifiez le câble ou la liaison Bluetooth et l&apos;alimentation du radar, puis relancez la détection.</source>
        <translation>Utracono połączenie z radarem.

Sprawdź kabel lub połączenie Bluetooth oraz zasilanie radaru, a następnie ponownie uruchom wykrywanie.</translation>
    </message>
    <message>
        <source>

1 paramètre du matériel n&apos;a pas pu être lu.</source>
        <translation>

Nie udało się odczytać 1 parametru urządzenia.</translation>
    </message>
    <message>
        <source>

%1 paramètres du matériel n&apos;ont pas pu être lus.</source>
        <translation>

Nie udało się odczytać %1 parametrów urządzenia.</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">Nie udało się sprawdzić &lt;i&gt;konta VyrWeb&lt;/i&gt; tego radaru: platforma nie odpowiedziała.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">Nie udało się sprawdzić typu połączenia tego radaru: platforma nie odpowiedziała.</translation>
    </message>
    <message>
        <source>Liste des statistiques non lue</source>
        <comment>mainwindow</comment>
        <translation>Lista statystyk nieodczytana</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : la plateforme n&apos;a pas répondu.</source>
        <translation type="vanished">Nie wiadomo, czy ten radar może wysyłać statystyki: platforma nie odpowiedziała.</translation>
    </message>
    <message>
        <source>La liste des statistiques que la plateforme détient pour ce radar n&apos;a pas pu être lue : rien n&apos;est envoyé, pour ne pas envoyer une seconde fois les mêmes jours.</source>
        <translation>Nie udało się odczytać listy statystyk, które platforma przechowuje dla tego radaru: nic nie zostanie wysłane, aby nie wysłać dwa razy tych samych dni.</translation>
    </message>
    <message>
        <source>La recherche des mises à jour n&apos;a pas abouti : %1</source>
        <comment>mainwindow</comment>
        <translation>Wyszukiwanie aktualizacji nie powiodło się: %1</translation>
    </message>
    <message>
        <source>le fichier %1 n&apos;a pas pu être remplacé (%2)</source>
        <translation>nie udało się zastąpić pliku %1 (%2)</translation>
    </message>
    <message>
        <source>La langue n&apos;a pas pu être changée : %1.</source>
        <translation>Nie udało się zmienić języka: %1.</translation>
    </message>
    <message>
        <source>Détectez d&apos;abord un matériel, ou ouvrez un fichier de paramètres, pour accéder à cette page</source>
        <translation>Najpierw wykryj urządzenie lub otwórz plik parametrów, aby przejść do tej strony</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être lu : %2</source>
        <translation>Nie udało się odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>Les échanges n&apos;ont pas pu être enregistrés dans %1 : %2</source>
        <translation>Nie udało się zapisać wymiany w %1: %2</translation>
    </message>
    <message>
        <source>Les réglages de ligne ne sont pas appliqués : le port garde ceux que la détection a choisis (CANCEL les réaffiche)</source>
        <translation>Ustawienia linii nie są stosowane: port zachowuje ustawienia wybrane przez wykrywanie (CANCEL pokazuje je ponownie)</translation>
    </message>
    <message>
        <source>Aucun port n&apos;est choisi : choisissez celui du matériel dans la liste « Port ».</source>
        <translation>Nie wybrano portu: wybierz port urządzenia z listy « Port ».</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information inconnue : elle n&apos;a pas encore été lue dans le matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Nieznana informacja: nie została jeszcze odczytana z urządzenia&lt;/html&gt;</translation>
    </message>
    <message>
        <source>La base de statistiques de ce matériel n&apos;a pas pu être ouverte : %1</source>
        <translation>Nie udało się otworzyć bazy statystyk tego urządzenia: %1</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

%2Les statistiques du radar sont conservées.</source>
        <translation>Nie można otworzyć bazy statystyk %1.

%2Statystyki radaru są zachowane.</translation>
    </message>
    <message>
        <source>L&apos;archive %1 contient plus qu&apos;un dossier de statistiques ne peut contenir : elle n&apos;a pas été décompressée et aucune statistique n&apos;a été importée.</source>
        <translation>Archiwum %1 zawiera więcej, niż może zawierać folder statystyk: nie zostało rozpakowane i nie zaimportowano żadnych statystyk.</translation>
    </message>
    <message>
        <source>le fichier de langue %1 est introuvable</source>
        <translation>nie znaleziono pliku języka %1</translation>
    </message>
    <message>
        <source>lu en partie, des enregistrements ont été refusés</source>
        <translation>odczytano częściowo, część rekordów odrzucono</translation>
    </message>
    <message>
        <source>plus de véhicules qu&apos;un jour ne peut en compter, rien n&apos;en est enregistré</source>
        <translation>więcej pojazdów, niż może zmieścić jeden dzień, żaden nie został zapisany</translation>
    </message>
    <message>
        <source>lu mais non enregistré</source>
        <translation>odczytano, ale nie zapisano</translation>
    </message>
    <message>
        <source>non lu</source>
        <translation>nie odczytano</translation>
    </message>
    <message>
        <source>Jours non lus en entier :
%1</source>
        <translation>Dni nieodczytane w całości:
%1</translation>
    </message>
    <message>
        <source>L&apos;effacement n&apos;a pas été fait : les statistiques du radar sont conservées.</source>
        <translation>Nie wykonano usuwania: radar zachowuje swoje statystyki.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.

%1</source>
        <translation type="vanished">Nie udało się ponownie odczytać statystyk radaru przed usunięciem.

%1</translation>
    </message>
    <message>
        <source>Ces paramètres ont été lus, mais n&apos;ont pas été envoyés : ils portent aussi la valeur de « %1 », que le matériel n&apos;a pas donnée à la lecture.

%2</source>
        <translation>Te parametry zostały odczytane, ale nie zostały wysłane: zawierają też wartość „%1”, której urządzenie nie podało przy odczycie.

%2</translation>
    </message>
    <message>
        <source>Type de connexion non vérifié : %1</source>
        <comment>mainwindow</comment>
        <translation>Typ połączenia niesprawdzony: %1</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>Nie udało się sprawdzić &lt;i&gt;konta VyrWeb&lt;/i&gt; tego radaru: %1.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>Nie udało się sprawdzić typu połączenia tego radaru: %1.</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : %1.</source>
        <translation>Nie wiadomo, czy ten radar może wysyłać statystyki: %1.</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport : %1.

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Błąd podczas wysyłania raportu: %1.

Jeśli problem będzie się powtarzał, skontaktuj się z serwisem Vasktel
</translation>
    </message>
    <message>
        <source>Un matériel a répondu sur le port %1, mais trop lentement : ses réponses arrivent après le temps d&apos;attente.

Pouvez-vous :

1. Vérifier la liaison avec l&apos;appareil (câble USB, distance Bluetooth),

2. Relancer le test de détection.

</source>
        <translation>Urządzenie odpowiedziało przez port %1, ale zbyt wolno: jego odpowiedzi przychodzą po upływie czasu oczekiwania.

Należy:

1. Sprawdzić połączenie z urządzeniem (kabel USB, odległość Bluetooth),

2. Ponownie uruchomić test wykrywania.

</translation>
    </message>
    <message>
        <source>Vitesse : %1 bauds</source>
        <translation>Prędkość: %1 bodów</translation>
    </message>
    <message>
        <source>Jours enregistrés : %1 sur %2.</source>
        <translation>Zapisane dni: %1 z %2.</translation>
    </message>
    <message>
        <source>Les autres restent dans le radar pour le prochain téléchargement.</source>
        <translation>Pozostałe zostają w radarze do następnego pobierania.</translation>
    </message>
    <message>
        <source>Décompression : %1 fichier(s) sur %2</source>
        <translation>Rozpakowywanie: %1 z %2 plików</translation>
    </message>
    <message>
        <source>L&apos;état de votre matériel n&apos;a pas encore été lu</source>
        <translation>Stan urządzenia nie został jeszcze odczytany</translation>
    </message>
    <message>
        <source>Statistiques non reçues par la plateforme</source>
        <comment>statistics upload</comment>
        <translation>Statystyki nieodebrane przez platformę</translation>
    </message>
    <message>
        <source>La plateforme ne montre aucun traitement de cet envoi : les statistiques envoyées n&apos;ont pas été gardées</source>
        <comment>statistics upload</comment>
        <translation>Platforma nie pokazuje żadnego przetwarzania tego wysłania: wysłane statystyki nie zostały zachowane</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : ses statistiques sont conservées.</source>
        <translation>Nie udało się odczytać zegara radaru: jego statystyki zostają zachowane.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être lue.</source>
        <translation>Nie udało się odczytać listy dni radaru.</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques.</source>
        <translation>Nazwa tego radaru nie pozwala zapisać jego statystyk.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.</source>
        <translation>Nie można otworzyć bazy statystyk %1.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.</source>
        <translation>Nie udało się ponownie odczytać statystyk radaru przed usunięciem.</translation>
    </message>
    <message>
        <source>Ces jours ne peuvent pas être enregistrés en entier ; l&apos;effacement les perdra :
%1

Voulez-vous quand même effacer les statistiques ?</source>
        <translation>Tych dni nie można zapisać w całości; usunięcie spowoduje ich utratę:
%1

Czy mimo to usunąć statystyki?</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter l&apos;effacement du radar : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Baza statystyk nie mogła odnotować usunięcia statystyk radaru: po następnym pobraniu może brakować pojazdów bieżącego dnia policzonych przed usunięciem.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas pu être lu : ses statistiques sont conservées.</source>
        <translation>Nie udało się odczytać trybu rejestracji radaru: jego statystyki zostają zachowane.</translation>
    </message>
    <message>
        <source>Envoi des statistiques non confirmé</source>
        <comment>statistics upload</comment>
        <translation>Wysłanie statystyk niepotwierdzone</translation>
    </message>
    <message>
        <source>La réponse de la plateforme a été perdue et ses traitements ne permettent pas de savoir si elle a reçu les statistiques : l&apos;archive envoyée est gardée</source>
        <comment>statistics upload</comment>
        <translation>Odpowiedź platformy została utracona, a jej przetwarzanie nie pozwala stwierdzić, czy otrzymała statystyki: wysłane archiwum zostaje zachowane</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le mode d&apos;enregistrement du radar : ses statistiques sont conservées.</source>
        <translation>Baza statystyk nie mogła zapisać trybu rejestracji radaru: jego statystyki są zachowane.</translation>
    </message>
    <message>
        <source>Lecture des statistiques du radar interrompue.</source>
        <translation>Odczyt statystyk radaru przerwany.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être relu avant l&apos;effacement.</source>
        <translation>Nie udało się ponownie odczytać podsumowania statystyk radaru przed usunięciem.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être relue avant l&apos;effacement.</source>
        <translation>Nie udało się ponownie odczytać listy dni radaru przed usunięciem.</translation>
    </message>
    <message>
        <source>Un effacement précédent du radar n&apos;est pas encore confirmé.</source>
        <translation>Wcześniejsze usunięcie statystyk radaru nie zostało jeszcze potwierdzone.</translation>
    </message>
    <message>
        <source>Le résumé du radar donne son dernier jour avant son premier (le %1) : son horloge a été changée, et les jours qu&apos;il garde ne peuvent pas tous être lus.</source>
        <translation>Podsumowanie radaru podaje ostatni dzień przed pierwszym (%1): jego zegar został zmieniony i nie wszystkie przechowywane dni można odczytać.</translation>
    </message>
    <message>
        <source>Les jours du radar ne concordent pas : sa liste en donne %1 et en annonce %2, son résumé en compte %3, %4 ont été lus.</source>
        <translation>Dni radaru się nie zgadzają: jego lista podaje %1 i zapowiada %2, podsumowanie liczy %3, odczytano %4.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le changement du mode d&apos;enregistrement du radar : il sera noté au prochain téléchargement.</source>
        <translation>Baza statystyk nie mogła zapisać zmiany trybu rejestracji radaru: zostanie ona zapisana przy następnym pobieraniu.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne permet pas d&apos;établir si le radar a effacé ses statistiques lors d&apos;un effacement non confirmé : rien n&apos;est téléchargé ni effacé.</source>
        <translation>Baza statystyk %1 nie pozwala ustalić, czy radar usunął swoje statystyki przy niepotwierdzonym usunięciu: nic nie zostanie pobrane ani usunięte.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, a bien été fait : il est maintenant enregistré.</source>
        <translation>Usunięcie statystyk z %1, którego radar nie potwierdził, zostało wykonane: jest teraz zapisane.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, n&apos;a pas été fait : le radar a conservé ses statistiques.</source>
        <translation>Usunięcie statystyk z %1, którego radar nie potwierdził, nie zostało wykonane: radar zachował swoje statystyki.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation>Nie udało się odczytać podsumowania statystyk radaru: usunięcie niepotwierdzone przez radar musi zostać ustalone przed każdym pobieraniem.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques : il les a peut-être effacées.

Le prochain contact avec le radar établira s&apos;il l&apos;a fait, avant tout téléchargement.</source>
        <translation>Radar nie potwierdził usunięcia statystyk: mógł je usunąć.

Następne połączenie z radarem ustali, czy to zrobił, przed każdym pobieraniem.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter cette demande : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Baza statystyk nie mogła zapisać tego żądania: pojazdów bieżącego dnia policzonych przed usunięciem może brakować po następnym pobieraniu.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation>Nie udało się odczytać zegara radaru: tryb rejestracji statystyk nie został zmieniony.</translation>
    </message>
    <message>
        <source>Les statistiques du jour en cours n&apos;ont pas pu être lues sur le radar : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation type="vanished">Nie udało się odczytać z radaru statystyk bieżącego dnia: usunięcie niepotwierdzone przez radar musi zostać ustalone przed każdym pobieraniem.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques du %1, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il l&apos;a fait :</source>
        <translation>Radar nie potwierdził usunięcia statystyk z %1, a to, co przechowuje, nie pozwala ustalić, czy to zrobił:</translation>
    </message>
    <message>
        <source>Effacement fait</source>
        <translation>Usunięcie wykonane</translation>
    </message>
    <message>
        <source>Effacement non fait</source>
        <translation>Usunięcie niewykonane</translation>
    </message>
    <message>
        <source>« %1 » : une ligne d&apos;effacement est écrite à ce moment ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>„%1”: w tym momencie zapisywany jest wiersz usunięcia; te dni są zapisywane ponownie tak, jak podaje je radar, podwójnie, jeśli je zachował.</translation>
    </message>
    <message>
        <source>« %1 » : aucune ligne d&apos;effacement n&apos;est écrite ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>„%1”: nie jest zapisywany żaden wiersz usunięcia; jeśli je usunął, pojazdy policzone od tego czasu w już zapisanych przedziałach czasowych tych dni zostałyby porzucone.</translation>
    </message>
    <message>
        <source>Rien n&apos;est téléchargé ni effacé tant que ce n&apos;est pas établi.</source>
        <translation>Nic nie jest pobierane ani usuwane, dopóki nie zostanie to ustalone.</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas donné ce jour, ou sa réponse n&apos;a pas pu être lue</source>
        <translation>radar nie podał tego dnia lub jego odpowiedzi nie można było odczytać</translation>
    </message>
    <message>
        <source>le radar donne pour ce jour plus de véhicules qu&apos;un jour ne peut en compter</source>
        <translation>radar podaje dla tego dnia więcej pojazdów, niż dzień może zliczyć</translation>
    </message>
    <message numerus="yes">
        <source>%n enregistrement(s) de ce jour refusé(s) à la lecture</source>
        <translation>
            <numerusform>%n rekord tego dnia odrzucony przy odczycie</numerusform>
            <numerusform>%n rekordy tego dnia odrzucone przy odczycie</numerusform>
            <numerusform>%n rekordów tego dnia odrzuconych przy odczycie</numerusform>
        </translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : %2.</source>
        <translation>statystyk z %1 nie można było porównać z zapisanymi: %2.</translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : aucun véhicule enregistré n&apos;a été compté avant ce moment.</source>
        <translation>statystyk z %1 nie można było porównać z zapisanymi: żaden zapisany pojazd nie został policzony przed tym momentem.</translation>
    </message>
    <message>
        <source>Aucun jour n&apos;est enregistré sur cet ordinateur depuis le dernier effacement.</source>
        <translation>Od ostatniego usunięcia na tym komputerze nie zapisano żadnego dnia.</translation>
    </message>
    <message>
        <source>Jours enregistrés sur cet ordinateur depuis le dernier effacement : %1.</source>
        <translation>Dni zapisane na tym komputerze od ostatniego usunięcia: %1.</translation>
    </message>
    <message>
        <source>Qu&apos;a fait le radar ? (Annuler : rien n&apos;est téléchargé ni effacé.)</source>
        <translation>Co zrobił radar? (Anuluj: nic nie jest pobierane ani usuwane.)</translation>
    </message>
    <message>
        <source>Le radar enregistre maintenant ses statistiques autrement que lors du dernier téléchargement, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il a vidé sa mémoire à ce changement :</source>
        <translation>Radar rejestruje teraz swoje statystyki inaczej niż przy ostatnim pobieraniu, a to, co przechowuje, nie pozwala ustalić, czy przy tej zmianie opróżnił pamięć:</translation>
    </message>
    <message>
        <source>Mémoire vidée</source>
        <translation>Pamięć opróżniona</translation>
    </message>
    <message>
        <source>Mémoire conservée</source>
        <translation>Pamięć zachowana</translation>
    </message>
    <message>
        <source>« %1 » : un effacement est noté à ce changement ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>„%1”: przy tej zmianie odnotowywane jest usunięcie; te dni są zapisywane ponownie tak, jak podaje je radar, podwójnie, jeśli je zachował.</translation>
    </message>
    <message>
        <source>« %1 » : aucun effacement n&apos;est noté ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>„%1”: nie jest odnotowywane żadne usunięcie; jeśli je usunął, pojazdy policzone od tego czasu w już zapisanych przedziałach czasowych tych dni zostałyby porzucone.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas confirmé le nouveau mode d&apos;enregistrement des statistiques : il l&apos;a peut-être pris. La prochaine lecture du radar le dira.</source>
        <translation>Urządzenie nie potwierdziło nowego trybu rejestracji statystyk: mogło go przyjąć. Następny odczyt radaru to pokaże.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : celui du radar n&apos;a pas pu être lu.</source>
        <translation>Tryb rejestracji statystyk nie został wysłany: nie udało się odczytać trybu radaru.</translation>
    </message>
    <message>
        <source>étendu</source>
        <translation>rozszerzony</translation>
    </message>
    <message>
        <source>condensé</source>
        <translation>skrócony</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : le radar enregistre en mode %1, période %2, et non en mode %3, période %4. Ce mode ne change que par la fenêtre « Statistiques », qui enregistre d&apos;abord les statistiques du radar.</source>
        <translation>Tryb rejestracji statystyk nie został wysłany: radar rejestruje w trybie %1, okres %2, a nie w trybie %3, okres %4. Ten tryb zmienia się tylko w oknie « Statystyki », które najpierw zapisuje statystyki radaru.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : son heure n&apos;a pas pu être lue, et les jours enregistrés qu&apos;un réglage en arrière rouvrirait ne peuvent pas être connus.</source>
        <translation>Zegar radaru nie został ustawiony: nie udało się odczytać jego godziny, a nie można ustalić zapisanych dni, które cofnięcie zegara otworzyłoby ponownie.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : la nouvelle heure le ramènerait sur des jours déjà enregistrés (du %1 au %2), et la base de statistiques n&apos;a pas pu noter qu&apos;ils sont à relire.%3</source>
        <translation>Zegar radaru nie został ustawiony: nowa godzina cofnęłaby go na dni już zapisane (od %1 do %2), a baza statystyk nie mogła zanotować, że trzeba je odczytać ponownie.%3</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas répondu à temps</source>
        <translation>radar nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>La base de statistiques %1 n&apos;a pas pu noter la demande d&apos;effacement avant son envoi.</source>
        <translation>Baza statystyk %1 nie mogła zapisać żądania usunięcia przed jego wysłaniem.</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : le prochain contact avec le radar l&apos;établira, avant tout téléchargement.</source>
        <translation>Statystyki zostały usunięte

Baza statystyk nie mogła tego zapisać: następne połączenie z radarem ustali to przed każdym pobieraniem.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : l&apos;effacement des statistiques du %1 a bien été fait, il est maintenant enregistré.</source>
        <translation>Radar odpowiedział po zakończeniu oczekiwania: usunięcie statystyk z %1 zostało wykonane, jest teraz zapisane.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : il a refusé l&apos;effacement des statistiques du %1, ses statistiques sont conservées.</source>
        <translation>Radar odpowiedział po zakończeniu oczekiwania: odmówił usunięcia statystyk z %1, jego statystyki są zachowane.</translation>
    </message>
</context>
<context>
    <name>MaxSpeed</name>
    <message>
        <source>Paramétrage</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RAPPEL DANGER&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PRZYPOMNIENIE O NIEBEZPIECZEŃSTWIE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DECLENCHEMENT AFFICHAGE</source>
        <translation>WŁĄCZANIE WYŚWIETLANIA</translation>
    </message>
    <message>
        <source>Dépassement vitesse limite</source>
        <translation>Przekroczenie dozwolonej prędkości</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;affiché en alternance avec l&apos;affichage &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;vitesse excessive&apos;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Komunikat przypomnienia o niebezpieczeństwie jest &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;wyświetlany na przemian ze wskazaniem &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;nadmierna prędkość&apos;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dépassement vitesse de blocage</source>
        <translation>Przekroczenie prędkości blokady</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est affiché &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;uniquement quand la vitesse mesurée &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;dépasse le seuil de blocage (record de &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;vitesse).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Komunikat przypomnienia o niebezpieczeństwie jest wyświetlany &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;tylko wtedy, gdy zmierzona prędkość &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;przekracza próg blokady (rekord &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;prędkości).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Wybierz model&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;radaru z poniższej listy:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Merlon</source>
        <translation>Merlon</translation>
    </message>
    <message>
        <source>Merlon Smiley / Rappel danger</source>
        <translation>Merlon Smiley / Przypomnienie o niebezpieczeństwie</translation>
    </message>
    <message>
        <source>Module messagerie</source>
        <translation>Moduł komunikatów</translation>
    </message>
</context>
<context>
    <name>PlatformFailure</name>
    <message>
        <source>la plateforme n&apos;a pas pu être jointe</source>
        <comment>platform reply</comment>
        <translation>nie udało się połączyć z platformą</translation>
    </message>
    <message>
        <source>la plateforme a refusé la demande (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>platforma odrzuciła żądanie (HTTP %1)</translation>
    </message>
    <message>
        <source>la plateforme a répondu par une erreur (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>platforma odpowiedziała błędem (HTTP %1)</translation>
    </message>
    <message>
        <source>la réponse de la plateforme a été perdue</source>
        <comment>platform reply</comment>
        <translation>odpowiedź platformy została utracona</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas répondu à temps</source>
        <comment>platform reply</comment>
        <translation>platforma nie odpowiedziała na czas</translation>
    </message>
    <message>
        <source>le certificat de la plateforme a été refusé</source>
        <comment>platform reply</comment>
        <translation>certyfikat platformy został odrzucony</translation>
    </message>
    <message>
        <source>la réponse de la plateforme n&apos;a pas pu être lue</source>
        <comment>platform reply</comment>
        <translation>nie udało się odczytać odpowiedzi platformy</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas encore répondu</source>
        <comment>platform reply</comment>
        <translation>platforma jeszcze nie odpowiedziała</translation>
    </message>
</context>
<context>
    <name>PortSelect</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Wybór portu komunikacyjnego</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez sélectionner le port de communication&lt;br/&gt;à utiliser puis cliquer sur OK pour lancer la &lt;br/&gt;connexion sur le radar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wybierz port komunikacyjny&lt;br/&gt;do użycia, a następnie kliknij OK, aby nawiązać &lt;br/&gt;połączenie z radarem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Przetwarzanie w toku ...%1 X %2</translation>
    </message>
    <message>
        <source>Checking internet connection</source>
        <translation>Sprawdzanie połączenia internetowego</translation>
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
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Revendeur</source>
        <translation>Sprzedawca</translation>
    </message>
    <message>
        <source>Usine</source>
        <translation>Fabryczne</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmisja</translation>
    </message>
    <message>
        <source>Programmation</source>
        <translation>Programowanie</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>Synthèse</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>VyrWeb</source>
        <translation>VyrWeb</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Une instance de VyrCom est déjà en cours d&apos;exécution:
Une demande d&apos;arrêt va etre envoyée automatiquement
Cliquer sur OK pour continuer ...
</source>
        <translation>Inna instancja VyrCom jest już uruchomiona:
Żądanie zatrzymania zostanie wysłane automatycznie
Kliknij OK, aby kontynuować ...
</translation>
    </message>
    <message>
        <source>La demande d&apos;arrêt de l&apos;instance VyrCom précédente a échoué
</source>
        <translation>Żądanie zatrzymania poprzedniej instancji VyrCom nie powiodło się
</translation>
    </message>
    <message>
        <source>Chargement des fichiers de langue</source>
        <translation>Wczytywanie plików językowych</translation>
    </message>
    <message>
        <source>Chargement du thème</source>
        <translation>Wczytywanie motywu</translation>
    </message>
    <message>
        <source>Initialisations ...</source>
        <translation>Inicjalizacja ...</translation>
    </message>
    <message>
        <source>Recherche connexion Internet</source>
        <translation>Wyszukiwanie połączenia internetowego</translation>
    </message>
    <message>
        <source>Recherche des mises à jour ...</source>
        <translation>Wyszukiwanie aktualizacji ...</translation>
    </message>
    <message>
        <source>Vérification VyrWeb ...</source>
        <translation>Sprawdzanie VyrWeb ...</translation>
    </message>
    <message>
        <source>Recherche d&apos;un matériel</source>
        <translation>Wyszukiwanie urządzenia</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Intégration des données ...</source>
        <comment>task</comment>
        <translation>Dodawanie danych ...</translation>
    </message>
    <message>
        <source>Calcul des statistiques ...</source>
        <comment>task</comment>
        <translation>Obliczanie statystyk ...</translation>
    </message>
    <message>
        <source>Traitement en cours ...</source>
        <comment>task</comment>
        <translation>Przetwarzanie ...</translation>
    </message>
    <message>
        <source>Traitement Ok</source>
        <comment>task</comment>
        <translation>Przetwarzanie OK</translation>
    </message>
    <message>
        <source>Traitement en attente</source>
        <comment>task</comment>
        <translation>Przetwarzanie oczekuje</translation>
    </message>
    <message>
        <source>Traitement en cours</source>
        <comment>task</comment>
        <translation>Przetwarzanie w toku</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Przetwarzanie nie powiodło się</translation>
    </message>
    <message>
        <source>Seuils de vitesse</source>
        <translation>Progi prędkości</translation>
    </message>
    <message>
        <source>Bus et niveaux de communication</source>
        <translation>Magistrala i poziomy komunikacji</translation>
    </message>
    <message>
        <source>Gestion d&apos;alimentation</source>
        <translation>Zarządzanie zasilaniem</translation>
    </message>
    <message>
        <source>Seuils de vitesse Custom</source>
        <translation>Własne progi prędkości</translation>
    </message>
    <message>
        <source>Mode d&apos;affichage</source>
        <translation>Tryb wyświetlania</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Zegar wewnętrzny</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Wzmocnienie radaru</translation>
    </message>
    <message>
        <source>Délais de gestion affichage</source>
        <translation>Opóźnienia sterowania wyświetlaniem</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identyfikacja</translation>
    </message>
    <message>
        <source>Plages horaires</source>
        <translation>Zakresy godzin</translation>
    </message>
    <message>
        <source>Nombre de points</source>
        <translation>Liczba punktów</translation>
    </message>
    <message>
        <source>Mode de test</source>
        <translation>Tryb testowy</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse</source>
        <translation>Odczyt: progi prędkości</translation>
    </message>
    <message>
        <source>Acquisition: Bus et niveaux de communication</source>
        <translation>Odczyt: magistrala i poziomy komunikacji</translation>
    </message>
    <message>
        <source>Acquisition: Gestion d&apos;alimentation</source>
        <translation>Odczyt: zarządzanie zasilaniem</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse Custom</source>
        <translation>Odczyt: własne progi prędkości</translation>
    </message>
    <message>
        <source>Acquisition: Mode d&apos;affichage</source>
        <translation>Odczyt: tryb wyświetlania</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne</source>
        <translation>Odczyt: zegar wewnętrzny</translation>
    </message>
    <message>
        <source>Acquisition: Gain du radar</source>
        <translation>Odczyt: wzmocnienie radaru</translation>
    </message>
    <message>
        <source>Acquisition: Délais de gestion affichage</source>
        <translation>Odczyt: opóźnienia sterowania wyświetlaniem</translation>
    </message>
    <message>
        <source>Acquisition: Identification</source>
        <translation>Odczyt: identyfikacja</translation>
    </message>
    <message>
        <source>Acquisition: Plages horaires</source>
        <translation>Odczyt: zakresy godzin</translation>
    </message>
    <message>
        <source>Acquisition: Nombre de points</source>
        <translation>Odczyt: liczba punktów</translation>
    </message>
    <message>
        <source>Informations statistiques</source>
        <translation>Informacje statystyczne</translation>
    </message>
    <message>
        <source>Acquisition globale des statistiques</source>
        <translation>Pełny odczyt statystyk</translation>
    </message>
    <message>
        <source>Effacement des statistiques</source>
        <translation>Usuwanie statystyk</translation>
    </message>
    <message>
        <source>Acquisition des statistiques par fragments</source>
        <translation>Odczyt statystyk we fragmentach</translation>
    </message>
    <message>
        <source>Selection d&apos;un radar</source>
        <translation>Wybór radaru</translation>
    </message>
    <message>
        <source>Effacement du fichier de configuration</source>
        <translation>Usuwanie pliku konfiguracyjnego</translation>
    </message>
    <message>
        <source>Demande de mise à l&apos;heure</source>
        <translation>Żądanie ustawienia zegara</translation>
    </message>
    <message>
        <source>Modification du nombre de radars gérés</source>
        <translation>Zmiana liczby zarządzanych radarów</translation>
    </message>
    <message>
        <source>Lecture de l&apos;ID sélectionné</source>
        <translation>Odczyt wybranego ID</translation>
    </message>
    <message>
        <source>Lecture du fichier de configuration du radar</source>
        <translation>Odczyt pliku konfiguracyjnego radaru</translation>
    </message>
    <message>
        <source>Liste des radars enregistrés</source>
        <translation>Lista zapisanych radarów</translation>
    </message>
    <message>
        <source>Lecture version du logiciel interne</source>
        <translation>Odczyt wersji oprogramowania wewnętrznego</translation>
    </message>
    <message>
        <source>Stockage commande de configuration</source>
        <translation>Zapisywanie polecenia konfiguracji</translation>
    </message>
    <message>
        <source>Réinitialisation mémoire</source>
        <translation>Reset pamięci</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Acquisition: luminosité</source>
        <translation>Odczyt: jasność</translation>
    </message>
    <message>
        <source>Seuils de luminosité</source>
        <translation>Progi jasności</translation>
    </message>
    <message>
        <source>Acquisition: seuils de luminosité</source>
        <translation>Odczyt: progi jasności</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Korekta prędkości</translation>
    </message>
    <message>
        <source>Acquisition: offset de vitesse</source>
        <translation>Odczyt: korekta prędkości</translation>
    </message>
    <message>
        <source>Numéro de série produit</source>
        <translation>Numer seryjny produktu</translation>
    </message>
    <message>
        <source>Acquisition: modèle de radar</source>
        <translation>Odczyt: model radaru</translation>
    </message>
    <message>
        <source>Acquisition: modèle de module messagerie</source>
        <translation>Odczyt: model modułu komunikatów</translation>
    </message>
    <message>
        <source>Acquisition: modèle de mémoire</source>
        <translation>Odczyt: model pamięci</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques</source>
        <translation>Tryb rejestracji statystyk</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques</source>
        <translation>Odczyt: tryb rejestracji statystyk</translation>
    </message>
    <message>
        <source>Vérifications auto-configuration</source>
        <translation>Kontrole autokonfiguracji</translation>
    </message>
    <message>
        <source>Chargement messages prédéfinis</source>
        <translation>Wczytywanie predefiniowanych komunikatów</translation>
    </message>
    <message>
        <source>Gestion mode de mesure</source>
        <translation>Zarządzanie trybem pomiaru</translation>
    </message>
    <message>
        <source>Acquisition mode de mesure</source>
        <translation>Odczyt trybu pomiaru</translation>
    </message>
    <message>
        <source>Mode espion</source>
        <translation>Tryb szpiegowski</translation>
    </message>
    <message>
        <source>Mode de test entrant/sortant</source>
        <translation>Tryb testowy nadjeżdżające/odjeżdżające</translation>
    </message>
    <message>
        <source>Chargement des messages</source>
        <translation>Wczytywanie komunikatów</translation>
    </message>
    <message>
        <source>Luminosité avancée</source>
        <translation>Jasność zaawansowana</translation>
    </message>
    <message>
        <source>Vitesse intermédiaire (ambre)</source>
        <translation>Prędkość pośrednia (bursztynowy)</translation>
    </message>
    <message>
        <source>Vérification vitesse intermédiaire (ambre)</source>
        <translation>Sprawdzanie prędkości pośredniej (bursztynowy)</translation>
    </message>
    <message>
        <source>Seuil batterie alternance niveau puissance</source>
        <translation>Próg akumulatora przełączania poziomu mocy</translation>
    </message>
    <message>
        <source>Vérification seuil batterie niveau puissance</source>
        <translation>Sprawdzanie progu akumulatora poziomu mocy</translation>
    </message>
    <message>
        <source>Vérification mode espion</source>
        <translation>Sprawdzanie trybu szpiegowskiego</translation>
    </message>
    <message>
        <source>Configuration des afficheurs</source>
        <translation>Konfiguracja wyświetlaczy</translation>
    </message>
    <message>
        <source>Anomalies panneau numérique</source>
        <translation>Usterki tablicy numerycznej</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Jasność otoczenia</translation>
    </message>
    <message>
        <source>Anomalies panneau texte</source>
        <translation>Usterki tablicy tekstowej</translation>
    </message>
    <message>
        <source>Test du modem</source>
        <translation>Test modemu</translation>
    </message>
    <message>
        <source>Diagnostic connexion GPRS</source>
        <translation>Diagnostyka połączenia GPRS</translation>
    </message>
    <message>
        <source>Acquisition modele materiel</source>
        <translation>Odczyt modelu urządzenia</translation>
    </message>
    <message>
        <source>Acquisition : mode dynamique</source>
        <translation>Odczyt: tryb dynamiczny</translation>
    </message>
    <message>
        <source>Mode dynamique</source>
        <translation>Tryb dynamiczny</translation>
    </message>
    <message>
        <source>Gestion liste serveurs GPRS</source>
        <translation>Zarządzanie listą serwerów GPRS</translation>
    </message>
    <message>
        <source>Acquisition liste serveur GPRS</source>
        <translation>Odczyt listy serwerów GPRS</translation>
    </message>
    <message>
        <source>Acquisition des defauts</source>
        <translation>Odczyt usterek</translation>
    </message>
    <message>
        <source>Gestion configuration GPRS</source>
        <translation>Zarządzanie konfiguracją GPRS</translation>
    </message>
    <message>
        <source>Acquisition configuration GPRS</source>
        <translation>Odczyt konfiguracji GPRS</translation>
    </message>
    <message>
        <source>Gestion alimentation GPRS</source>
        <translation>Zarządzanie zasilaniem GPRS</translation>
    </message>
    <message>
        <source>Acquisition gestion alimentation GPRS</source>
        <translation>Odczyt zarządzania zasilaniem GPRS</translation>
    </message>
    <message>
        <source>Gestion mode d&apos;affichage</source>
        <translation>Zarządzanie trybem wyświetlania</translation>
    </message>
    <message>
        <source>Acquisition mode affichage</source>
        <translation>Odczyt trybu wyświetlania</translation>
    </message>
    <message>
        <source>Acquisition temperature interne</source>
        <translation>Odczyt temperatury wewnętrznej</translation>
    </message>
    <message>
        <source>Acquisition tensions batterie</source>
        <translation>Odczyt napięć akumulatora</translation>
    </message>
    <message>
        <source>Acquisition luminosité ambiante</source>
        <translation>Odczyt jasności otoczenia</translation>
    </message>
    <message>
        <source>Fermeture de session</source>
        <translation>Zamykanie sesji</translation>
    </message>
    <message>
        <source>Acquisition Luminosité avancée</source>
        <translation>Odczyt jasności zaawansowanej</translation>
    </message>
    <message>
        <source>Acquisition position</source>
        <translation>Odczyt pozycji</translation>
    </message>
    <message>
        <source> Mode flash position custom</source>
        <translation> Tryb flash, pozycja własna</translation>
    </message>
    <message>
        <source>Acquisition Mode flash position custom</source>
        <translation>Odczyt trybu flash, pozycja własna</translation>
    </message>
    <message>
        <source>Acquisition Mot de configuration</source>
        <translation>Odczyt słowa konfiguracji</translation>
    </message>
    <message>
        <source> Mot de configuration</source>
        <translation> Słowo konfiguracji</translation>
    </message>
    <message>
        <source>Réinitialisation matérielle</source>
        <translation>Reset sprzętowy</translation>
    </message>
    <message>
        <source>Parametrage avance comptage</source>
        <translation>Zaawansowane ustawienia zliczania</translation>
    </message>
    <message>
        <source>Acquisition parametres avance comptage</source>
        <translation>Odczyt zaawansowanych parametrów zliczania</translation>
    </message>
    <message>
        <source>Acquisition mode ambre uniquement</source>
        <translation>Odczyt trybu tylko bursztynowego</translation>
    </message>
    <message>
        <source>Parametrage mode ambre uniquement</source>
        <translation>Ustawienia trybu tylko bursztynowego</translation>
    </message>
    <message>
        <source>Acquisition Identification SIM</source>
        <translation>Odczyt identyfikacji SIM</translation>
    </message>
    <message>
        <source>Acquisition Identification module GPRS</source>
        <translation>Odczyt identyfikacji modułu GPRS</translation>
    </message>
    <message>
        <source>Acquisition etat mise à jour logiciel</source>
        <translation>Odczyt stanu aktualizacji oprogramowania</translation>
    </message>
    <message>
        <source>Acquisition version firmware detaillee</source>
        <translation>Odczyt szczegółowej wersji firmware</translation>
    </message>
    <message>
        <source>Acquisition statut peripheriques</source>
        <translation>Odczyt stanu urządzeń peryferyjnych</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Uwierzytelnianie</translation>
    </message>
    <message>
        <source>Parametrage du calendrier</source>
        <translation>Ustawienia kalendarza</translation>
    </message>
    <message>
        <source>Acquisition calendrier etendu</source>
        <translation>Odczyt rozszerzonego kalendarza</translation>
    </message>
    <message>
        <source>Parametrage des slots</source>
        <translation>Ustawienia przedziałów</translation>
    </message>
    <message>
        <source>Acquisition definition des slots</source>
        <translation>Odczyt definicji przedziałów</translation>
    </message>
    <message>
        <source>Parametrage de la TimeZone</source>
        <translation>Ustawienia strefy czasowej</translation>
    </message>
    <message>
        <source>Acquisition TimeZone</source>
        <translation>Odczyt strefy czasowej</translation>
    </message>
    <message>
        <source>Heure de connexion</source>
        <translation>Godzina połączenia</translation>
    </message>
    <message>
        <source>Paramètrage Heure de connexion</source>
        <translation>Ustawienia godziny połączenia</translation>
    </message>
    <message>
        <source>Acquisition période de remontée des défauts</source>
        <translation>Odczyt okresu raportowania usterek</translation>
    </message>
    <message>
        <source>Acquisition position GPS</source>
        <translation>Odczyt pozycji GPS</translation>
    </message>
    <message>
        <source>Acquisition serveur GPRS secondaire</source>
        <translation>Odczyt zapasowego serwera GPRS</translation>
    </message>
    <message>
        <source>Serveur GPRS secondaire</source>
        <translation>Zapasowy serwer GPRS</translation>
    </message>
    <message>
        <source>Liste statistiques mémorisées</source>
        <translation>Lista zapisanych statystyk</translation>
    </message>
    <message>
        <source>Acquisition des statistiques radar</source>
        <translation>Odczyt statystyk radaru</translation>
    </message>
    <message>
        <source>Récupération des messages</source>
        <translation>Pobieranie komunikatów</translation>
    </message>
    <message>
        <source>Récupération metadata afficheurs texte</source>
        <translation>Pobieranie metadanych wyświetlaczy tekstowych</translation>
    </message>
    <message>
        <source>Récupération paramètre chargeur batterie</source>
        <translation>Pobieranie parametrów ładowarki akumulatora</translation>
    </message>
    <message>
        <source>Liste statistiques energetiques memorisées</source>
        <translation>Lista zapisanych statystyk energetycznych</translation>
    </message>
    <message>
        <source>Lecture statistiques energetiques memorisées</source>
        <translation>Odczyt zapisanych statystyk energetycznych</translation>
    </message>
    <message>
        <source>Effacement statistiques energetiques memorisées</source>
        <translation>Usuwanie zapisanych statystyk energetycznych</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques avancée</source>
        <translation>Odczyt: zaawansowany tryb rejestracji statystyk</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques avancée</source>
        <translation>Zaawansowany tryb rejestracji statystyk</translation>
    </message>
    <message>
        <source>Horloge interne (seconds)</source>
        <translation>Zegar wewnętrzny (sekundy)</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne (seconds)</source>
        <translation>Odczyt: zegar wewnętrzny (sekundy)</translation>
    </message>
    <message>
        <source>Récupération status chargeur batterie</source>
        <translation>Pobieranie stanu ładowarki akumulatora</translation>
    </message>
    <message>
        <source>Test de débit transmission</source>
        <translation>Test szybkości transmisji</translation>
    </message>
    <message>
        <source>Initialisation mise à jour firmware</source>
        <translation>Inicjalizacja aktualizacji firmware</translation>
    </message>
    <message>
        <source>Teléchargement du firmware</source>
        <translation>Przesyłanie firmware</translation>
    </message>
    <message>
        <source>Teléchargement du firmware optimise</source>
        <translation>Przesyłanie zoptymalizowanego firmware</translation>
    </message>
    <message>
        <source>Status mise à jour du firmware</source>
        <translation>Stan aktualizacji firmware</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <comment>firmware support</comment>
        <translation>Błąd wewnętrzny - skontaktuj się ze sprzedawcą</translation>
    </message>
    <message>
        <source>Le logiciel version %1 de votre radar n&apos;est plus supporté par cette version de VyrCom.&lt;br/&gt;&lt;br/&gt;Nous vous remercions de contacter le support technique.</source>
        <translation>Wersja oprogramowania %1 radaru nie jest już obsługiwana przez tę wersję VyrCom.&lt;br/&gt;&lt;br/&gt;Prosimy o kontakt z pomocą techniczną.</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Modem :</source>
        <translation>Modem:</translation>
    </message>
    <message>
        <source>Afficheur texte :</source>
        <translation>Wyświetlacz tekstowy:</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Fabricant afficheur numérique :</source>
        <translation>Producent wyświetlacza numerycznego:</translation>
    </message>
    <message>
        <source>Couleur afficheur numérique :</source>
        <translation>Kolor wyświetlacza numerycznego:</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Dwukolorowy</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Monochromatyczny</translation>
    </message>
    <message>
        <source>Symbole alternatif :</source>
        <translation>Symbol alternatywny:</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Buźka</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Niebezpieczeństwo</translation>
    </message>
    <message>
        <source>Fabricant afficheur texte :</source>
        <translation>Producent wyświetlacza tekstowego:</translation>
    </message>
    <message>
        <source>Type de module radar :</source>
        <translation>Typ modułu radarowego:</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Carte SIM OK</source>
        <translation>Karta SIM OK</translation>
    </message>
    <message>
        <source>Carte SIM absente</source>
        <translation>Brak karty SIM</translation>
    </message>
    <message>
        <source>Code pin incorrect</source>
        <translation>Nieprawidłowy kod PIN</translation>
    </message>
    <message>
        <source>Carte SIM en erreur</source>
        <translation>Błąd karty SIM</translation>
    </message>
    <message>
        <source>Pas de réseau</source>
        <translation>Brak sieci</translation>
    </message>
    <message>
        <source>Mode standard</source>
        <translation>Tryb standardowy</translation>
    </message>
    <message>
        <source>Mode roaming</source>
        <translation>Tryb roamingu</translation>
    </message>
    <message>
        <source>Echec de connexion</source>
        <translation>Błąd połączenia</translation>
    </message>
    <message>
        <source>Niveau de réception=%1</source>
        <translation>Poziom odbioru=%1</translation>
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
        <translation>Aplikacja VYR-MOBILE</translation>
    </message>
    <message>
        <source>Serveur VyrWeb</source>
        <comment>Calendar origin</comment>
        <translation>Serwer VyrWeb</translation>
    </message>
    <message>
        <source>Logiciel VyrCom</source>
        <comment>Calendar origin</comment>
        <translation>Oprogramowanie VyrCom</translation>
    </message>
    <message>
        <source>Aucune requete enregistree</source>
        <translation>Brak zapisanych żądań</translation>
    </message>
    <message>
        <source>Requete enregistree</source>
        <translation>Żądanie zapisane</translation>
    </message>
    <message>
        <source>Telechargement commencé et mis en pause</source>
        <translation>Pobieranie rozpoczęte i wstrzymane</translation>
    </message>
    <message>
        <source>Erreur de connexion au serveur FTP</source>
        <translation>Błąd połączenia z serwerem FTP</translation>
    </message>
    <message>
        <source>Fichier corrompu</source>
        <translation>Uszkodzony plik</translation>
    </message>
    <message>
        <source>Probleme de memoire flash</source>
        <translation>Problem z pamięcią flash</translation>
    </message>
    <message>
        <source>Nombre de cycle R/W sur Flash externe trop grand</source>
        <translation>Zbyt wiele cykli R/W zewnętrznej pamięci flash</translation>
    </message>
    <message>
        <source>limite consommation GPRS atteinte</source>
        <translation>osiągnięto limit użycia GPRS</translation>
    </message>
    <message>
        <source>Fichier telecharge en attente d&apos;analyse/conversion</source>
        <translation>Plik pobrany, oczekuje na analizę/konwersję</translation>
    </message>
    <message>
        <source>Fichier verifie, en attente de conversion</source>
        <translation>Plik sprawdzony, oczekuje na konwersję</translation>
    </message>
    <message>
        <source>Fichier pret pour ecriture en memoire externe</source>
        <translation>Plik gotowy do zapisu w pamięci zewnętrznej</translation>
    </message>
    <message>
        <source>Status inconnu</source>
        <comment>audit gprs</comment>
        <translation>Nieznany stan</translation>
    </message>
    <message>
        <source>Batterie            :</source>
        <translation>Akumulator             :</translation>
    </message>
    <message>
        <source>Afficheur numérique :</source>
        <translation>Wyświetlacz numeryczny :</translation>
    </message>
    <message>
        <source>Radar               :</source>
        <translation>Radar                  :</translation>
    </message>
    <message>
        <source>Horloge             :</source>
        <translation>Zegar                  :</translation>
    </message>
    <message>
        <source>Mémoire             :</source>
        <translation>Pamięć                 :</translation>
    </message>
    <message>
        <source>Afficheur texte     :</source>
        <translation>Wyświetlacz tekstowy   :</translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture du fichier %1 </source>
        <translation>Błąd otwarcia pliku %1 </translation>
    </message>
    <message>
        <source>Rapport d&apos;audit système Vasktel</source>
        <translation>Raport z audytu systemu Vasktel</translation>
    </message>
    <message>
        <source>Version engine : %1</source>
        <translation>Wersja silnika: %1</translation>
    </message>
    <message>
        <source>Vasktel, radars pédagogiques et afficheurs de vitesse</source>
        <translation>Vasktel, radary prędkości i wyświetlacze prędkości</translation>
    </message>
    <message>
        <source>Confidentialité : </source>
        <translation>Poufność: </translation>
    </message>
    <message>
        <source>Ces informations sont confidentielles et ne seront pas communiquées à des tiers</source>
        <translation>Te informacje są poufne i nie zostaną przekazane osobom trzecim</translation>
    </message>
    <message>
        <source>Vous pouvez contacter le Service Après-vente Vasktel pour plus d&apos;informations.</source>
        <translation>Aby uzyskać więcej informacji, skontaktuj się z serwisem Vasktel.</translation>
    </message>
    <message>
        <source>Nous contacter:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>Service Après-vente Vasktel</source>
        <translation>Serwis Vasktel</translation>
    </message>
    <message>
        <source>Joignez ce rapport à votre demande ; les coordonnées du service figurent dans la documentation livrée avec le radar.</source>
        <translation>Dołącz ten raport do zgłoszenia; dane kontaktowe serwisu znajdują się w dokumentacji dostarczonej z radarem.</translation>
    </message>
    <message>
        <source>Date de production du rapport : </source>
        <translation>Data utworzenia raportu: </translation>
    </message>
    <message>
        <source>Version logiciel VyrCom : </source>
        <translation>Wersja oprogramowania VyrCom: </translation>
    </message>
    <message>
        <source> revision </source>
        <translation> rewizja </translation>
    </message>
    <message>
        <source> du </source>
        <translation> z dnia </translation>
    </message>
    <message>
        <source>OS : </source>
        <translation>OS: </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Wersja: </translation>
    </message>
    <message>
        <source>Version logiciel radar : </source>
        <translation>Wersja oprogramowania radaru: </translation>
    </message>
    <message>
        <source>Numéro de série : </source>
        <translation>Numer seryjny: </translation>
    </message>
    <message>
        <source>Nom du radar : </source>
        <translation>Nazwa radaru: </translation>
    </message>
    <message>
        <source>Etat du matériel</source>
        <translation>Stan urządzenia</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Usterka</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audit : </source>
        <translation>Audyt: </translation>
    </message>
    <message>
        <source>Fichier d&apos;audit détaillé</source>
        <translation>Szczegółowy plik audytu</translation>
    </message>
    <message>
        <source>Fin du rapport</source>
        <translation>Koniec raportu</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Vos fichiers de statistiques ont été déplacés dans le répertoire
 %1 

</source>
        <translation>Pliki statystyk zostały przeniesione do folderu
 %1 

</translation>
    </message>
    <message>
        <source>%1 fichier(s) déplacé(s) et %2 répertoire(s) créé(s)
</source>
        <translation>Przeniesione pliki: %1, utworzone foldery: %2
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
        <translation>PRZERWANO WCZYTYWANIE

Ten plik parametrów nie jest zgodny
z tą wersją VYRCOM.
</translation>
    </message>
    <message>
        <source>le numéro du mode %1</source>
        <translation>numer trybu %1</translation>
    </message>
    <message>
        <source>la vitesse changement de couleur du mode %1</source>
        <translation>prędkość zmiany koloru trybu %1</translation>
    </message>
    <message>
        <source>la vitesse minimum d&apos;affichage du mode %1</source>
        <translation>minimalna prędkość wyświetlania trybu %1</translation>
    </message>
    <message>
        <source>la vitesse de blocage de l&apos;affichage du mode %1</source>
        <translation>prędkość blokady wyświetlania trybu %1</translation>
    </message>
    <message>
        <source>la vitesse déclenchement clignotement du mode %1</source>
        <translation>prędkość włączenia migania trybu %1</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du relais du mode %1</source>
        <translation>prędkość załączenia przekaźnika trybu %1</translation>
    </message>
    <message>
        <source>la durée d&apos;activation du relais du mode %1</source>
        <translation>czas załączenia przekaźnika trybu %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage de la vitesse du mode %1</source>
        <translation>czas wyświetlania prędkości trybu %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage complémentaire du mode %1</source>
        <translation>czas wyświetlania dodatkowego trybu %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage du message du mode %1</source>
        <translation>czas wyświetlania komunikatu trybu %1</translation>
    </message>
    <message>
        <source>la durée de clignotement du mode %1</source>
        <translation>czas migania trybu %1</translation>
    </message>
    <message>
        <source>le nombre de points %1</source>
        <translation>liczba punktów %1</translation>
    </message>
    <message>
        <source>la vitesse des points %1</source>
        <translation>prędkość punktów %1</translation>
    </message>
    <message>
        <source>la référence de vitesse</source>
        <translation>odniesienie prędkości</translation>
    </message>
    <message>
        <source>l&apos;affichage alternatif</source>
        <translation>wyświetlanie alternatywne</translation>
    </message>
    <message>
        <source>l&apos;unité de vitesse</source>
        <translation>jednostka prędkości</translation>
    </message>
    <message>
        <source>le gain du radar</source>
        <translation>wzmocnienie radaru</translation>
    </message>
    <message>
        <source>le délai d&apos;auto-extinction</source>
        <translation>opóźnienie automatycznego wyłączenia</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage à la mise sous tension</source>
        <translation>czas wyświetlania po włączeniu zasilania</translation>
    </message>
    <message>
        <source>le seuil de batterie bonne</source>
        <translation>próg dobrego stanu akumulatora</translation>
    </message>
    <message>
        <source>le seuil de batterie faible</source>
        <translation>próg niskiego stanu akumulatora</translation>
    </message>
    <message>
        <source>le seuil d&apos;extinction</source>
        <translation>próg wyłączenia</translation>
    </message>
    <message>
        <source>le seuil de niveau de puissance</source>
        <translation>próg poziomu mocy</translation>
    </message>
    <message>
        <source>la vitesse de début du test</source>
        <translation>prędkość początkowa testu</translation>
    </message>
    <message>
        <source>la vitesse de fin du test</source>
        <translation>prędkość końcowa testu</translation>
    </message>
    <message>
        <source>le pas de vitesse du test</source>
        <translation>krok prędkości testu</translation>
    </message>
    <message>
        <source>la vitesse du test</source>
        <translation>prędkość testu</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>jasność</translation>
    </message>
    <message>
        <source>le seuil bas de luminosité %1</source>
        <translation>dolny próg jasności %1</translation>
    </message>
    <message>
        <source>le seuil haut de luminosité %1</source>
        <translation>górny próg jasności %1</translation>
    </message>
    <message>
        <source>l&apos;offset de vitesse</source>
        <translation>korekta prędkości</translation>
    </message>
    <message>
        <source>le sens des statistiques</source>
        <translation>kierunek statystyk</translation>
    </message>
    <message>
        <source>la résolution de l&apos;afficheur texte</source>
        <translation>rozdzielczość wyświetlacza tekstowego</translation>
    </message>
    <message>
        <source>le seuil d&apos;avertissement du mode %1</source>
        <translation>próg ostrzegawczy trybu %1</translation>
    </message>
    <message>
        <source>le mode espion</source>
        <translation>tryb szpiegowski</translation>
    </message>
    <message>
        <source>la fréquence du mode espion</source>
        <translation>częstotliwość trybu szpiegowskiego</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du flash</source>
        <translation>prędkość wyzwalania lampy flash</translation>
    </message>
    <message>
        <source>la pause avant le flash</source>
        <translation>przerwa przed błyskiem lampy flash</translation>
    </message>
    <message>
        <source>la durée du flash</source>
        <translation>czas trwania błysku lampy flash</translation>
    </message>
    <message>
        <source>la pause après le flash</source>
        <translation>przerwa po błysku lampy flash</translation>
    </message>
    <message>
        <source>la puissance du flash</source>
        <translation>moc lampy flash</translation>
    </message>
    <message>
        <source>le message du flash</source>
        <translation>komunikat flash</translation>
    </message>
    <message>
        <source>%1 vaut %2, hors de %3 à %4</source>
        <translation>%1 wynosi %2, poza zakresem od %3 do %4</translation>
    </message>
    <message>
        <source>la révision du logiciel interne</source>
        <translation>rewizja oprogramowania wewnętrznego</translation>
    </message>
    <message>
        <source>la vitesse du message %1 du mode %2</source>
        <translation>prędkość komunikatu %1 trybu %2</translation>
    </message>
    <message>
        <source>la luminosité ambiante de la courbe %1</source>
        <translation>jasność otoczenia krzywej %1</translation>
    </message>
    <message>
        <source>le niveau de la courbe %1</source>
        <translation>poziom krzywej %1</translation>
    </message>
    <message>
        <source>le message standard du flash</source>
        <translation>standardowy komunikat flash</translation>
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
        <translation>Pokazuj przy uruchomieniu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>La page %1 n&apos;a pas pu être chargée.</source>
        <translation>Nie udało się wczytać strony %1.</translation>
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
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Seuil economie d&apos;énergie:</source>
        <translation>Próg oszczędzania energii:</translation>
    </message>
    <message>
        <source>Niveau maximum du signal</source>
        <translation>Maksymalny poziom sygnału</translation>
    </message>
    <message>
        <source>Seuil de détection des mesures:</source>
        <translation>Próg wykrywania pomiarów:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Mode économie d&apos;énergie désactivé&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Tryb oszczędzania energii wyłączony&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;USTAWIENIA RADARU&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Wzmocnienie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;USTAWIENIA RADARU&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Portée du radar:</source>
        <translation>Zasięg radaru:</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Krótki</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Longue</source>
        <translation>Długi</translation>
    </message>
    <message>
        <source>Règlages manuels</source>
        <translation>Ustawienia ręczne</translation>
    </message>
    <message>
        <source>Mode économie d&apos;énergie</source>
        <translation>Tryb oszczędzania energii</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimise la consommation électrique du radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;A noter&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: L&apos;activation de ce mode ralentit &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;légèrement le temps de réaction du radar  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;lorsqu&apos;un véhicule est à l&apos;approche.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optymalizuje zużycie energii przez radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;Uwaga&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: włączenie tego trybu nieznacznie wydłuża &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;czas reakcji radaru,  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;gdy zbliża się pojazd.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Paramètre(s) incorrect(s), please check.</source>
        <translation>Nieprawidłowe parametry, sprawdź.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Wybór portu komunikacyjnego</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Veuillez sélectionner votre matériel dans la liste &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;ci-dessous et cliquer sur OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Wybierz urządzenie z listy poniżej&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;i kliknij OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SlotEditor</name>
    <message>
        <source>Créneau</source>
        <translation>Przedział czasowy</translation>
    </message>
</context>
<context>
    <name>SlotSelector</name>
    <message>
        <source>Créneaux</source>
        <translation>Przedziały czasowe</translation>
    </message>
    <message>
        <source>Créneaux horaires</source>
        <translation>Przedziały czasowe</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Przedział</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>nowy</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être enregistré.</source>
        <translation>Nie udało się zapisać przedziału czasowego &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; est utilisé, vous devez tout d&apos;abord supprimer les calendriers.</source>
        <translation>Przedział czasowy &apos;%1&apos; jest używany, najpierw należy usunąć kalendarze.</translation>
    </message>
    <message>
        <source>Vous allez effacer la définition de créneaux:
 &apos;%1&apos; 
Voulez-vous continuer ?</source>
        <translation>Definicja przedziałów czasowych zostanie usunięta:
 &apos;%1&apos; 
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être supprimé.</source>
        <translation>Nie udało się usunąć przedziału czasowego &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistiques</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;STOCKAGE DES STATISTIQUES&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PRZECHOWYWANIE STATYSTYK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>MODE DU RADAR</source>
        <translation>TRYB RADARU</translation>
    </message>
    <message>
        <source>Etendu</source>
        <translation>Rozszerzony</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Enregistre à la seconde près l&apos;heure de&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;chaque relevé. Recommandé pour des&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; campagnes de mesures ponctuelles.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Zapisuje z dokładnością do sekundy czas&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;każdego odczytu. Zalecany dla&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; jednorazowych kampanii pomiarowych.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Condensé</source>
        <translation>Skrócony</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Regoupe les mesures par vitesse sur des &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;tranches de 30 minutes. Adapté pour &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;connaître l&apos;évolution des comportements&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;sur des périodes de plusieurs mois.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Grupuje pomiary według prędkości w &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;przedziałach 30-minutowych. Odpowiedni do &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;śledzenia zmian zachowań kierowców&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;w okresach kilkumiesięcznych.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enregistrer les données existantes</source>
        <translation>Zapisz istniejące dane</translation>
    </message>
</context>
<context>
    <name>StatsDatabase</name>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de données.</source>
        <translation>Plik %1 nie jest bazą danych.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est endommagée : elle n&apos;a été ni lue ni modifiée.</source>
        <translation>Baza statystyk %1 jest uszkodzona: nie została ani odczytana, ani zmieniona.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il contient la table %2 d&apos;un autre programme. Il n&apos;a pas été modifié.</source>
        <translation>Plik %1 nie jest bazą statystyk: zawiera tabelę %2 innego programu. Nie został zmieniony.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est utilisée par un autre programme : elle n&apos;a pas été modifiée.</source>
        <translation>Baza statystyk %1 jest używana przez inny program: nie została zmieniona.</translation>
    </message>
</context>
<context>
    <name>TestMsg</name>
    <message>
        <source>Paramétrage</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;MESSAGE DE TEST&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;KOMUNIKAT TESTOWY&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Allumer toutes les LED</source>
        <translation>Zapal wszystkie diody LED</translation>
    </message>
</context>
<context>
    <name>Utils::FileUtils</name>
    <message>
        <source>Refusing to remove root directory.</source>
        <translation>Odmowa usunięcia katalogu głównego.</translation>
    </message>
    <message>
        <source>Refusing to remove your home directory.</source>
        <translation>Odmowa usunięcia katalogu domowego.</translation>
    </message>
    <message>
        <source>Failed to remove directory &quot;%1&quot;.</source>
        <translation>Nie udało się usunąć katalogu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to remove file &quot;%1&quot;.</source>
        <translation>Nie udało się usunąć pliku &quot;%1&quot;.</translation>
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
        <translation>Inicjalizacja ...</translation>
    </message>
    <message>
        <source>Interrogation serveur ...</source>
        <comment>task</comment>
        <translation>Odpytywanie serwera ...</translation>
    </message>
    <message>
        <source>Erreur communication ...</source>
        <comment>task</comment>
        <translation>Błąd komunikacji ...</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>task</comment>
        <translation>Przetwarzanie zakończone</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Przetwarzanie nie powiodło się</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>task</comment>
        <translation>Brak przetwarzania w toku</translation>
    </message>
</context>
<context>
    <name>VyrFleet</name>
    <message>
        <source>Téléchargement du logiciel...</source>
        <translation>Pobieranie oprogramowania...</translation>
    </message>
    <message>
        <source>Abandonner</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Envoi du logiciel %1</source>
        <translation>Wysyłanie oprogramowania %1</translation>
    </message>
    <message>
        <source>Paquet %1/%2 (total=%3)</source>
        <translation>Pakiet %1/%2 (razem=%3)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Langues</source>
        <translation>Języki</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez la langue que vous souhaitez utiliser pour VyrCom.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pourrez toujours modifier ce choix plus tard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wybierz język, którego chcesz używać w VyrCom.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Wybór ten można zawsze zmienić później.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Języki</translation>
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
        <translation>Indeksowanie %p%</translation>
    </message>
</context>
<context>
    <name>extendedScheduler</name>
    <message>
        <source>Calendrier annuel</source>
        <translation>Kalendarz roczny</translation>
    </message>
</context>
<context>
    <name>qorvController</name>
    <message>
        <source>File open error</source>
        <translation>Błąd otwarcia pliku</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Nieprawidłowy format pliku</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Błąd zapisu pliku</translation>
    </message>
    <message>
        <source>Radar</source>
        <comment>controller</comment>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>ping</comment>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>ping</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>account</comment>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>Json parse error</source>
        <comment>account</comment>
        <translation>Błąd parsowania JSON</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Account check</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>Report</comment>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>server connection</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>task</comment>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Lock check</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Current position not available</source>
        <comment>recorded location</comment>
        <translation>Bieżąca pozycja niedostępna</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>recorded location</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>report upload</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Interrogation du serveur...</source>
        <translation>Odpytywanie serwera...</translation>
    </message>
    <message>
        <source>Etat d&apos;avancement des integrations...</source>
        <translation>Postęp integracji...</translation>
    </message>
    <message>
        <source>Ouverture d&apos;une session...</source>
        <translation>Otwieranie sesji...</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>stats</comment>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics list</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Progress check</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics upload</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Radar inconnu</source>
        <comment>statistics upload</comment>
        <translation>Nieznany radar</translation>
    </message>
    <message>
        <source>Envoi des statistiques</source>
        <translation>Wysyłanie statystyk</translation>
    </message>
    <message>
        <source>Aucun répertoire de statistiques pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>Brak folderu statystyk dla tego radaru</translation>
    </message>
    <message>
        <source>L&apos;archive des statistiques n&apos;a pas pu être créée</source>
        <comment>statistics upload</comment>
        <translation>Nie udało się utworzyć archiwum statystyk</translation>
    </message>
    <message>
        <source>Refusé par la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Odrzucone przez platformę (HTTP %1)</translation>
    </message>
    <message>
        <source>Erreur de la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Błąd platformy (HTTP %1)</translation>
    </message>
    <message>
        <source>Réponse perdue : la plateforme a peut-être reçu les statistiques</source>
        <comment>statistics upload</comment>
        <translation>Odpowiedź utracona: platforma mogła otrzymać statystyki</translation>
    </message>
    <message>
        <source>Une tâche de la plateforme est en cours pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>Dla tego radaru trwa zadanie platformy</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#00007f;&quot;&gt;TRANSMISJA&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Emission:</source>
        <translation>Wysłano:</translation>
    </message>
    <message>
        <source>Erreur:</source>
        <translation>Błąd:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizacja</translation>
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
