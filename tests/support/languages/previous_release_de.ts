<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The German translation of an older release, as the copy a user's language choice made
     before an update: older words, and none of the texts the release added since. -->
<TS version="2.1" language="de_DE" sourcelanguage="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Seuils de vitesse</source>
        <translation>Geschwindigkeitsgrenzen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Critères</source>
        <translation>Auswahlkriterien</translation>
    </message>
</context>
</TS>
