<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr">
<context>
    <name>CsvFile</name>
    <message>
        <source>Open CSV file</source>
        <translation>Abrir archivo CSV</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>Database manager</source>
        <translation>Gestor de bases de datos</translation>
    </message>
    <message>
        <source>Error opening %1 : %2 </source>
        <translation>Error al abrir %1: %2 </translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de données SQLite.</source>
        <translation>El archivo %1 no es una base de datos SQLite.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il n&apos;a pas de table des mesures. Il n&apos;a pas été modifié.</source>
        <translation>El archivo %1 no es una base de datos de estadísticas: no tiene tabla de mediciones. No se ha modificado.</translation>
    </message>
    <message>
        <source>Configuration...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Lecture...</source>
        <translation>Lectura...</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il contient la table %2 d&apos;un autre programme. Il n&apos;a pas été modifié.</source>
        <translation>El archivo %1 no es una base de datos de estadísticas: contiene la tabla %2 de otro programa. No se ha modificado.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est endommagée : elle n&apos;a été ni lue ni modifiée.</source>
        <translation>La base de datos de estadísticas %1 está dañada: no se ha leído ni modificado.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est utilisée par un autre programme : elle n&apos;a pas été modifiée.</source>
        <translation>La base de datos de estadísticas %1 está en uso por otro programa: no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>PickerV</name>
    <message>
        <source> %1 véhicules/h</source>
        <translation> %1 vehículos/h</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Statistiques</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Base de données</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Vérification de la structure ...</source>
        <translation>Comprobando la estructura ...</translation>
    </message>
    <message>
        <source>Vérification des campagnes ...&lt;br/&gt;Ce traitement peut prendre du temps mais&lt;br/&gt;est effectué une seule fois&lt;br/&gt;</source>
        <translation>Comprobando las campañas ...&lt;br/&gt;Este procesamiento puede tardar un tiempo, pero&lt;br/&gt;solo se realiza una vez&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Mise à jour des campagnes</source>
        <translation>Actualización de las campañas</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>SpeedArea bad file format</source>
        <translation>SpeedArea: formato de archivo incorrecto</translation>
    </message>
    <message>
        <source>SpeedArea bad serialization key</source>
        <translation>SpeedArea: clave de serialización incorrecta</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SpeedArea</name>
    <message>
        <source>Zone 30 km/h</source>
        <translation>Zona 30 km/h</translation>
    </message>
    <message>
        <source>Zone 50 km/h</source>
        <translation>Zona 50 km/h</translation>
    </message>
    <message>
        <source>Zone 70 km/h</source>
        <translation>Zona 70 km/h</translation>
    </message>
    <message>
        <source>Zone 90 km/h</source>
        <translation>Zona 90 km/h</translation>
    </message>
    <message>
        <source>Zone 110 km/h</source>
        <translation>Zona 110 km/h</translation>
    </message>
    <message>
        <source>Urban 25 mph</source>
        <translation>Urbano 25 mph</translation>
    </message>
    <message>
        <source>Urban 30 mph</source>
        <translation>Urbano 30 mph</translation>
    </message>
    <message>
        <source>Freeway urban</source>
        <translation>Autovía urbana</translation>
    </message>
    <message>
        <source>Freeway rural</source>
        <translation>Autovía interurbana</translation>
    </message>
</context>
<context>
    <name>StatisticsSet</name>
    <message>
        <source>Erreur à l&apos;exportation</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Ouverture du fichier %1 en écriture impossible</source>
        <translation>No se puede abrir el archivo %1 para escritura</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>sentido</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Ouverture %1 impossible</source>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Connexion base de données...</source>
        <translation>Conectando con la base de datos...</translation>
    </message>
    <message>
        <source>Vérification de la base de données</source>
        <translation>Comprobación de la base de datos</translation>
    </message>
    <message>
        <source>Examen des données</source>
        <translation>Examen de los datos</translation>
    </message>
    <message>
        <source>La base de données %1 est vide</source>
        <translation>La base de datos %1 está vacía</translation>
    </message>
    <message>
        <source>Chargement...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Lecture de la base de données %1 interrompue : %2</source>
        <translation>Lectura de la base de datos %1 interrumpida: %2</translation>
    </message>
    <message>
        <source>La base de donnée %1 ne contient pas de statistiques</source>
        <translation>La base de datos %1 no contiene estadísticas</translation>
    </message>
    <message>
        <source>%1 mesures illisibles ignorées</source>
        <translation>%1 mediciones ilegibles ignoradas</translation>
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
        <translation>Información sobre la campaña de estadísticas</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#000000;&quot;&gt;Campaña&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>(Du %1 au %2)</source>
        <translation>(Del %1 al %2)</translation>
    </message>
</context>
<context>
    <name>vyrgraph::CsvFile</name>
    <message>
        <source>Importation</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Lecture du fichier %1 impossible : %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Emplacement</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Le fichier %1 est vide ou n&apos;est pas un fichier texte.</source>
        <translation>El archivo %1 está vacío o no es un archivo de texto.</translation>
    </message>
    <message>
        <source>Le fichier %1 se termine dans un champ entre guillemets : un guillemet n&apos;est pas fermé.</source>
        <translation>El archivo %1 termina dentro de un campo entre comillas: faltan unas comillas de cierre.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun enregistrement de zone valide.</source>
        <translation>El archivo %1 no contiene ningún registro de zona válido.</translation>
    </message>
    <message>
        <source>%1 enregistrement(s) du fichier %2 ignoré(s) : nombre de champs incorrect ou vitesse invalide.</source>
        <translation>%1 registro(s) del archivo %2 ignorado(s): número de campos incorrecto o velocidad no válida.</translation>
    </message>
    <message>
        <source>Le fichier %1 contient un octet nul à la position %2 : la suite du fichier n&apos;a pas été lue.</source>
        <translation>El archivo %1 contiene un byte nulo en la posición %2: el resto del archivo no se ha leído.</translation>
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
        <translation>Gráfico de las velocidades medias</translation>
    </message>
    <message>
        <source>Nombre de véhicules par heure</source>
        <translation>Número de vehículos por hora</translation>
    </message>
    <message>
        <source>Répartition par plage de vitesses</source>
        <translation>Distribución por rango de velocidades</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Seleccione los gráficos que desea &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;incluir en el informe.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tableau détaillé des mesures</source>
        <translation>Tabla detallada de las mediciones</translation>
    </message>
    <message>
        <source>Graphique des vitesses  Maximales</source>
        <translation>Gráfico de las velocidades máximas</translation>
    </message>
    <message>
        <source>graphique des percentiles</source>
        <translation>gráfico de los percentiles</translation>
    </message>
</context>
<context>
    <name>vyrgraph::ImportArea</name>
    <message>
        <source>Importation</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600;&quot;&gt;Campañas de estadísticas&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Inverser la sélection</source>
        <translation>Invertir la selección</translation>
    </message>
    <message>
        <source>Tout désélectionner</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Maintenance des données</source>
        <translation>Mantenimiento de los datos</translation>
    </message>
    <message>
        <source>Vous allez effacer la campagne :&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Ces données ne seront pas &lt;u&gt;récupérables&lt;/u&gt;.&lt;br/&gt;&lt;br/&gt;Désirez-vous continuer ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Va a borrar la campaña:&lt;br/&gt;&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Estos datos no serán &lt;u&gt;recuperables&lt;/u&gt;.&lt;br/&gt;&lt;br/&gt;¿Desea continuar?&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>La campagne &lt;b&gt;%1&lt;/b&gt; n&apos;a pas pu être effacée de la base de données %2 : rien n&apos;a été effacé.</source>
        <translation>No se ha podido borrar la campaña &lt;b&gt;%1&lt;/b&gt; de la base de datos %2: no se ha borrado nada.</translation>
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
        <translation>Criterios</translation>
    </message>
    <message>
        <source>Début :</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>dd/MM/yyyy HH:mm</source>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>Fin :</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Vitesse minimale prise en compte :</source>
        <translation>Velocidad mínima considerada:</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Lieu de la mesure:</source>
        <translation>Lugar de la medición:</translation>
    </message>
    <message>
        <source>Commentaire:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Emplacement :</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Gérer les zones de vitesses</source>
        <translation>Gestionar las zonas de velocidad</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Datos</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Inicio de funcionamiento &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Fin de funcionamiento &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#1a8c30;&quot;&gt;Modo de almacenamiento &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Moyennes</source>
        <translation>Medias</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0.493, y1:1, x2:0.5, y2:0.0170455, stop:0 rgba(68, 68, 68, 255), stop:1 rgba(152, 152, 152, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0.493, y1:1, x2:0.5, y2:0.0170455, stop:0 rgba(68, 68, 68, 255), stop:1 rgba(152, 152, 152, 255));</translation>
    </message>
    <message>
        <source>Nombre de véhicules</source>
        <translation>Número de vehículos</translation>
    </message>
    <message>
        <source>Répartitions</source>
        <translation>Distribuciones</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Distribución de los vehículos por rango de velocidad&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Percentiles</source>
        <translation>Percentiles</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Vehículos entrantes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#ff5500;&quot;&gt;Vehículos salientes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Nombre de relevés</source>
        <translation>Número de registros</translation>
    </message>
    <message>
        <source>Nombre véhicules</source>
        <translation>Número de vehículos</translation>
    </message>
    <message>
        <source>Vitesse moyenne</source>
        <translation>Velocidad media</translation>
    </message>
    <message>
        <source>Vitesse maximale</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Sens</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Campagnes</source>
        <translation>Campañas</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Date d&apos;enregistrement:</source>
        <translation>Fecha de registro:</translation>
    </message>
    <message>
        <source>Date de début:</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>Date de fin:</source>
        <translation>Fecha de fin:</translation>
    </message>
    <message>
        <source>Nombre de mesures:</source>
        <translation>Número de mediciones:</translation>
    </message>
    <message>
        <source>Nombre de jours:</source>
        <translation>Número de días:</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Commentaires</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Editer</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>CTRL+O</source>
        <translation>CTRL+O</translation>
    </message>
    <message>
        <source>Ouvre un fichier de statistiques</source>
        <translation>Abre un archivo de estadísticas</translation>
    </message>
    <message>
        <source>&amp;Exporter</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>CTRL+S</source>
        <translation>CTRL+S</translation>
    </message>
    <message>
        <source>Exporte les statistiques dans un fichier</source>
        <translation>Exporta las estadísticas a un archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>Arrête l&apos;application</source>
        <translation>Cierra la aplicación</translation>
    </message>
    <message>
        <source>&amp;Portée</source>
        <translation>&amp;Alcance</translation>
    </message>
    <message>
        <source>CTRL+P</source>
        <translation>CTRL+P</translation>
    </message>
    <message>
        <source>Portée du radar</source>
        <translation>Alcance del radar</translation>
    </message>
    <message>
        <source>&amp;Précision</source>
        <translation>&amp;Precisión</translation>
    </message>
    <message>
        <source>CTRL+F</source>
        <translation>CTRL+F</translation>
    </message>
    <message>
        <source>Interval de temps</source>
        <translation>Intervalo de tiempo</translation>
    </message>
    <message>
        <source>&amp;A propos de %1</source>
        <translation>&amp;Acerca de %1</translation>
    </message>
    <message>
        <source>CTRL+A</source>
        <translation>CTRL+A</translation>
    </message>
    <message>
        <source>A propos de l&apos;application</source>
        <translation>Acerca de la aplicación</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Outils</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;A propos</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>Document PDF</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>rafraichir</source>
        <translation>actualizar</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>à propos %1</source>
        <translation>acerca de %1</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Définition des percentiles &lt;sup&gt;*&lt;/*&gt;&lt;/h3&gt;&lt;hr/&gt;La vitesse &lt;b&gt;V85&lt;/b&gt; définit la vitesse en dessous de laquelle circulent 85 % des VL libres (non contraints par la circulation des autres véhicules).&lt;br/&gt;&lt;br/&gt;Les valeurs &lt;b&gt;V50&lt;/b&gt; et &lt;b&gt;V30&lt;/b&gt; mesurent respectivement les vitesses 50 et 30&lt;br/&gt;&lt;br/&gt;(*) &lt;i&gt;source : SETRA 2008&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;</source>
        <translation>&lt;h3&gt;Definición de los percentiles &lt;sup&gt;*&lt;/*&gt;&lt;/h3&gt;&lt;hr/&gt;La velocidad &lt;b&gt;V85&lt;/b&gt; es la velocidad por debajo de la cual circula el 85 % de los vehículos ligeros en flujo libre (no condicionados por el resto del tráfico).&lt;br/&gt;&lt;br/&gt;Los valores &lt;b&gt;V50&lt;/b&gt; y &lt;b&gt;V30&lt;/b&gt; corresponden respectivamente a la medición de los percentiles de velocidad 50 y 30&lt;br/&gt;&lt;br/&gt;(*) &lt;i&gt;fuente: SETRA 2008&lt;/i&gt;&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Les moyennes sont de type &apos;arithmétiques&apos;.</source>
        <translation>Las medias son de tipo &apos;aritmético&apos;.</translation>
    </message>
    <message>
        <source>Pourcentage de véhicules</source>
        <translation>Porcentaje de vehículos</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>mainwindow</comment>
        <translation> (y más)</translation>
    </message>
    <message>
        <source>Véhicules entrants</source>
        <translation>Vehículos entrantes</translation>
    </message>
    <message>
        <source>Véhicules sortants</source>
        <translation>Vehículos salientes</translation>
    </message>
    <message>
        <source>Sens entrant (%1 %2)</source>
        <translation>Sentido de llegada (%1 %2)</translation>
    </message>
    <message>
        <source>Sens sortant (%1 %2)</source>
        <translation>Sentido de salida (%1 %2)</translation>
    </message>
    <message>
        <source>Véhicules entrant %1</source>
        <translation>Vehículos entrantes %1</translation>
    </message>
    <message>
        <source>Véhicules sortant %1</source>
        <translation>Vehículos salientes %1</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exportation</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Ouverture du fichier %1 en écriture impossible</source>
        <translation>No se puede abrir el archivo %1 para escritura</translation>
    </message>
    <message>
        <source>Comma Separated Value (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</source>
        <translation>El archivo %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>print</comment>
        <translation> (y más)</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Impression indisponible pour ce graphique</source>
        <translation>Impresión no disponible para este gráfico</translation>
    </message>
    <message>
        <source>Rapport d&apos;exploitation</source>
        <translation>Informe de funcionamiento</translation>
    </message>
    <message>
        <source>Aucun graphique à exporter : ouvrez d&apos;abord une base de statistiques.</source>
        <translation>Ningún gráfico que exportar: abra primero una base de datos de estadísticas.</translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation>El formato PostScript (.ps) no está disponible: elija un nombre de archivo con la extensión .pdf.</translation>
    </message>
    <message>
        <source> (et +)</source>
        <comment>exportPdf</comment>
        <translation> (y más)</translation>
    </message>
    <message>
        <source>&lt;td align=left&gt;&lt;b&gt;VYRGRAPH&lt;/b&gt;&lt;br /&gt;Version </source>
        <translation>&lt;td align=left&gt;&lt;b&gt;VYRGRAPH&lt;/b&gt;&lt;br /&gt;Versión </translation>
    </message>
    <message>
        <source>&lt;td align=center&gt;SYNTHESE DES MESURES&lt;/td&gt;</source>
        <translation>&lt;td align=center&gt;RESUMEN DE LAS MEDICIONES&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=left&gt;&lt;b&gt;Référence&amp;nbsp;:&amp;nbsp;</source>
        <translation>&lt;td align=left&gt;&lt;b&gt;Referencia:&amp;nbsp;</translation>
    </message>
    <message>
        <source>&lt;td align=right&gt;Page {page} sur {pages}&lt;/td&gt;</source>
        <translation>&lt;td align=right&gt;Página {page} de {pages}&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td width=20%&gt;&lt;b&gt;Début d&apos;exploitation:&lt;/b&gt;&lt;/td&gt;&lt;td align=left width=45%&gt;</source>
        <translation type="vanished">&lt;td width=20%&gt;&lt;b&gt;Inicio de funcionamiento:&lt;/b&gt;&lt;/td&gt;&lt;td align=left width=45%&gt;</translation>
    </message>
    <message>
        <source>&lt;td width=20%&gt;&lt;b&gt;Fin d&apos;exploitation:&lt;/b&gt;&lt;/td&gt;&lt;td align=left  width=45%&gt;</source>
        <translation type="vanished">&lt;td width=20%&gt;&lt;b&gt;Fin de funcionamiento:&lt;/b&gt;&lt;/td&gt;&lt;td align=left  width=45%&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=left width=20%&gt;&lt;b&gt;Lieu de la mesure:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="vanished">&lt;td align=left width=20%&gt;&lt;b&gt;Lugar de la medición:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=left width=20%&gt;&lt;b&gt;Commentaire:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="vanished">&lt;td align=left width=20%&gt;&lt;b&gt;Comentario:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentiles de vitesse sens entrant&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentiles de velocidad, sentido de llegada&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentiles de vitesse sens sortant&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h4&gt;Percentiles de velocidad, sentido de salida&lt;/h4&gt;&lt;hr&gt;&lt;table width=100%&gt;</translation>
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
        <translation>&lt;body&gt;&lt;h2&gt;Historial de las mediciones&lt;/h2&gt;&lt;hr&gt;&lt;table width=100% class=sample cellspacing=0&gt;</translation>
    </message>
    <message>
        <source>Le rapport %1 n&apos;a pas pu être écrit en entier (disque plein ?). Le fichier précédent est conservé.</source>
        <translation>No se ha podido escribir el informe %1 completo (¿disco lleno?). Se conserva el archivo anterior.</translation>
    </message>
    <message>
        <source>Le rapport a été écrit dans le fichier %1, mais aucun programme n&apos;a pu l&apos;ouvrir : aucune visionneuse de documents PDF n&apos;a été trouvée.</source>
        <translation>El informe se ha escrito en el archivo %1, pero ningún programa ha podido abrirlo: no se ha encontrado ningún visor de documentos PDF.</translation>
    </message>
    <message>
        <source>Charger les statistiques...</source>
        <translation>Cargar las estadísticas...</translation>
    </message>
    <message>
        <source>Base de données (*.db)</source>
        <translation>Base de datos (*.db)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Statistiques indisponibles</source>
        <translation>Estadísticas no disponibles</translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture de la base de données.</source>
        <translation>Error al abrir la base de datos.</translation>
    </message>
    <message>
        <source>Statistiques indisponibles, la base de données est vide</source>
        <translation>Estadísticas no disponibles, la base de datos está vacía</translation>
    </message>
    <message>
        <source>Campagne du %1</source>
        <translation>Campaña del %1</translation>
    </message>
    <message>
        <source>Le mode de stockage des statistiques pour certaines campagnes est
différent du mode de la première campagne sélectionnée.

Ces statistiques créées avec une version de matériel différent ne
peuvent être mélangées et ont été ignorées

</source>
        <translation>El modo de almacenamiento de las estadísticas de algunas campañas es
diferente del modo de la primera campaña seleccionada.

Estas estadísticas, creadas con una versión de hardware diferente,
no se pueden mezclar y se han ignorado

</translation>
    </message>
    <message>
        <source>Des campagnes intermédiaires ont été sélectionnées
automatiquement pour garantir la continuité des données.</source>
        <translation>Se han seleccionado campañas intermedias
automáticamente para garantizar la continuidad de los datos.</translation>
    </message>
    <message>
        <source>Portée du radar (mètres):</source>
        <translation>Alcance del radar (metros):</translation>
    </message>
    <message>
        <source>Seuil de filtrage des mesures (minutes):</source>
        <translation>Umbral de filtrado de las mediciones (minutos):</translation>
    </message>
    <message>
        <source>Diviseur de portée:</source>
        <translation>Divisor de alcance:</translation>
    </message>
    <message>
        <source>Vitesses Moyennes/Maximales indisponibles</source>
        <translation>Velocidades medias/máximas no disponibles</translation>
    </message>
    <message>
        <source>Vitesses moyennes</source>
        <translation>Velocidades medias</translation>
    </message>
    <message>
        <source>Vitesses maximum</source>
        <translation>Velocidades máximas</translation>
    </message>
    <message>
        <source>Véhicules entrants %1</source>
        <translation>Vehículos entrantes %1</translation>
    </message>
    <message>
        <source>Véhicules sortants %1</source>
        <translation>Vehículos salientes %1</translation>
    </message>
    <message>
        <source>Entrant</source>
        <translation>Entrante</translation>
    </message>
    <message>
        <source>Sortant</source>
        <translation>Saliente</translation>
    </message>
    <message>
        <source>Début d&apos;exploitation:</source>
        <translation>Inicio de funcionamiento:</translation>
    </message>
    <message>
        <source>Fin d&apos;exploitation:</source>
        <translation>Fin de funcionamiento:</translation>
    </message>
    <message>
        <source>Statistiques de trafic</source>
        <translation>Estadísticas de tráfico</translation>
    </message>
    <message>
        <source>Aucune statistique à exporter : ouvrez d&apos;abord une base de statistiques.</source>
        <translation>Ninguna estadística que exportar: abra primero una base de datos de estadísticas.</translation>
    </message>
</context>
<context>
    <name>vyrgraph::QorvCampaign</name>
    <message>
        <source>Téléchargement du %1</source>
        <translation>Descarga del %1</translation>
    </message>
    <message>
        <source>Campagne créée automatiquement</source>
        <translation>Campaña creada automáticamente</translation>
    </message>
</context>
<context>
    <name>vyrgraph::SpeedArea</name>
    <message>
        <source>Emplacement</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Zone :</source>
        <translation>Zona:</translation>
    </message>
    <message>
        <source>Ajouter un nouvel emplacement</source>
        <translation>Añadir una nueva ubicación</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Supprimer l&apos;emplacement courant</source>
        <translation>Eliminar la ubicación actual</translation>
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
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Añadir una entrada después de la fila actual&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Supprimer la ligne courante</source>
        <translation>Eliminar la fila actual</translation>
    </message>
    <message>
        <source>Importer des emplacements à partir d&apos;un fichier</source>
        <translation>Importar ubicaciones desde un archivo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restaurer les paramètres par défaut</source>
        <translation>Restaurar los parámetros predeterminados</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nom de l&apos;emplacement:</source>
        <translation>Nombre de la ubicación:</translation>
    </message>
    <message>
        <source>Vous allez supprimer la zone &lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;Etes-vous sûr ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Va a eliminar la zona &lt;b&gt;%1&lt;/b&gt;&lt;br/&gt;¿Está seguro?&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>La zone &lt;b&gt;%1&lt;/b&gt; va être réinitialisée&lt;br/&gt;&lt;br/&gt;Etes-vous sûr ?&lt;br/&gt;&lt;br/&gt;</source>
        <translation>La zona &lt;b&gt;%1&lt;/b&gt; se va a restablecer&lt;br/&gt;&lt;br/&gt;¿Está seguro?&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Ecriture du fichier %1 impossible</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
    <message>
        <source>Veuillez compléter la table</source>
        <translation>Complete la tabla</translation>
    </message>
    <message>
        <source>Les vitesses doivent être contiguës</source>
        <translation>Las velocidades deben ser contiguas</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>Le nombre maximum d&apos;interval est atteint.&lt;br/&gt;Vous ne pouvez plus en ajouter de nouveau.</source>
        <translation>Se ha alcanzado el número máximo de intervalos.&lt;br/&gt;No puede añadir más.</translation>
    </message>
    <message>
        <source>La table ne peut pas être vide.</source>
        <translation>La tabla no puede estar vacía.</translation>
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
        <translation>velocidad</translation>
    </message>
    <message>
        <source>Nombre de véhicules par heure</source>
        <translation>Número de vehículos por hora</translation>
    </message>
    <message>
        <source>Nombre de véhicules</source>
        <translation>Número de vehículos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Nombre de véhicules par tranche de %1 h</source>
        <translation>Número de vehículos por %1 h</translation>
    </message>
    <message>
        <source>Nombre de véhicules par tranche de %1 min</source>
        <translation>Número de vehículos por %1 min</translation>
    </message>
</context>
</TS>
