<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr">
<context>
    <name>AdvLuminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Ambre</source>
        <translation>Ámbar</translation>
    </message>
    <message>
        <source>Niveau energie haut</source>
        <translation>Nivel de energía alto</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Niveau energie bas</source>
        <translation>Nivel de energía bajo</translation>
    </message>
    <message>
        <source>Afficheur</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Numérique</source>
        <translation>Numérica</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Eclairement extérieur (en Lux)</source>
        <translation>Iluminancia exterior (en lux)</translation>
    </message>
    <message>
        <source>Puissance d&apos;affichage (%)</source>
        <translation>Potencia de visualización (%)</translation>
    </message>
</context>
<context>
    <name>AnalogClock</name>
    <message>
        <source>Analog Clock</source>
        <translation>Reloj analógico</translation>
    </message>
</context>
<context>
    <name>Audit</name>
    <message>
        <source>Audit</source>
        <translation>Auditoría</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Paquet</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Réponse</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Inicializar</translation>
    </message>
    <message>
        <source>Effectué</source>
        <translation>Realizado</translation>
    </message>
    <message>
        <source>a échoué</source>
        <translation>fallido</translation>
    </message>
</context>
<context>
    <name>BleAuthentication</name>
    <message>
        <source>Authentification bluetooth</source>
        <translation>Autenticación Bluetooth</translation>
    </message>
</context>
<context>
    <name>BootLoader</name>
    <message>
        <source>Configurateur VYRCOM</source>
        <translation>Configurador VYRCOM</translation>
    </message>
    <message>
        <source>Version microcontrolleur</source>
        <translation>Versión del microcontrolador</translation>
    </message>
    <message>
        <source>Version logiciel</source>
        <comment>bootloader</comment>
        <translation>Versión del software</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;MISE A JOUR DU LOGICIEL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600; color:#0000ff;&quot;&gt;ACTUALIZACIÓN DEL SOFTWARE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SOURCES</source>
        <translation>FUENTES</translation>
    </message>
    <message>
        <source>Fichier mémoire flash :</source>
        <translation>Archivo de memoria flash:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Fichier composant eeprom :</source>
        <translation>Archivo componente EEPROM:</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Effacement des anciens logiciels</source>
        <translation>Borrado del software anterior</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fichier programme Flash</source>
        <translation>Archivo de programa flash</translation>
    </message>
    <message>
        <source>Fichier programme EEprom</source>
        <translation>Archivo de programa EEPROM</translation>
    </message>
    <message>
        <source>Programmation du matériel</source>
        <translation>Programación del equipo</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Sauvegarde du logiciel</source>
        <translation>Copia de seguridad del software</translation>
    </message>
    <message>
        <source>Opération impossible, utilitaire de programmation introuvable</source>
        <translation>Operación imposible: no se encuentra la utilidad de programación</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Détail de la procédure:

</source>
        <translation>Detalle del procedimiento:

</translation>
    </message>
    <message>
        <source>1. Appuyer simultanément sur le bouton ON/OFF et MODE.
</source>
        <translation>1. Pulse simultáneamente el botón ON/OFF y el botón de modo (MODE).
</translation>
    </message>
    <message>
        <source>2. Attendre que la led verte clignote.
</source>
        <translation>2. Espere a que el LED verde parpadee.
</translation>
    </message>
    <message>
        <source>3. Relâcher l’appui sur les boutons ON/OFF et MODE....
</source>
        <translation>3. Suelte el botón ON/OFF y el botón de modo (MODE)....
</translation>
    </message>
    <message>
        <source>1- Positionnez le sélecteur sur &apos;OFF&apos; puis attendez dix secondes.

</source>
        <translation>1- Coloque el selector en &apos;OFF&apos; y espere diez segundos.

</translation>
    </message>
    <message>
        <source>2- Sélectionnez une autre position puis retournez sur la position &apos;OFF&apos;

</source>
        <translation>2- Seleccione otra posición y vuelva a la posición &apos;OFF&apos;

</translation>
    </message>
    <message>
        <source>3- Lancer la procédure dans les vingt secondes suivantes...

</source>
        <translation>3- Inicie el procedimiento en los veinte segundos siguientes...

</translation>
    </message>
    <message>
        <source>
Souhaitez-vous poursuivre ?</source>
        <translation>
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Programmation effectuée</source>
        <translation>Programación realizada</translation>
    </message>
    <message>
        <source>La programmation a échoué</source>
        <translation>La programación ha fallado</translation>
    </message>
    <message>
        <source>Sauvegarde effectuée</source>
        <translation>Copia de seguridad realizada</translation>
    </message>
    <message>
        <source>La sauvegarde a échoué</source>
        <translation>La copia de seguridad ha fallado</translation>
    </message>
    <message>
        <source>Interrompre</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Error de ejecución</translation>
    </message>
</context>
<context>
    <name>CalendarSelector</name>
    <message>
        <source>Calendriers</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Franjas horarias</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Debut validité</source>
        <translation>Válido desde</translation>
    </message>
    <message>
        <source>Fin validité</source>
        <translation>Válido hasta</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Nouveau calendrier</source>
        <comment>Calendar creation</comment>
        <translation>Nuevo calendario</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar creation name</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être créé.</source>
        <translation>No se ha podido crear el calendario &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Nom</source>
        <comment>Calendar rename</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être renommé.</source>
        <translation>No se ha podido cambiar el nombre del calendario &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Vous allez effacer le calendrier %1.
Voulez-vous continuer ?</source>
        <translation>Va a borrar el calendario %1.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Le calendrier &apos;%1&apos; n&apos;a pas pu être entièrement supprimé.</source>
        <translation>No se ha podido eliminar por completo el calendario &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Exporter un calendrier</source>
        <comment>Calendar exportation</comment>
        <translation>Exportar un calendario</translation>
    </message>
    <message>
        <source>Calendar file(*.vyrcl)</source>
        <translation>Archivo de calendario (*.vyrcl)</translation>
    </message>
    <message>
        <source>Exportation effectuée</source>
        <comment>Calendar exportation</comment>
        <translation>Exportación realizada</translation>
    </message>
    <message>
        <source>L&apos;exportation a échoué</source>
        <comment>Calendar exportation</comment>
        <translation>La exportación ha fallado</translation>
    </message>
    <message>
        <source>Importer un calendrier</source>
        <comment>Calendar importation</comment>
        <translation>Importar un calendario</translation>
    </message>
    <message>
        <source>L&apos;importation a échoué</source>
        <comment>Calendar importation</comment>
        <translation>La importación ha fallado</translation>
    </message>
    <message>
        <source>Importation effectuée</source>
        <comment>Calendar importation</comment>
        <translation>Importación realizada</translation>
    </message>
</context>
<context>
    <name>Campaign</name>
    <message>
        <source>Statistiques</source>
        <translation>Estadísticas</translation>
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
    <name>ChgcRec</name>
    <message>
        <source>Courant de préconditionnement (CC)</source>
        <translation>Corriente de preacondicionamiento (CC)</translation>
    </message>
    <message>
        <source>Courant de charge nominal</source>
        <translation>Corriente de carga nominal</translation>
    </message>
    <message>
        <source>Courant de détection de fin de charge</source>
        <translation>Corriente de detección de fin de carga</translation>
    </message>
    <message>
        <source>Tension nécessaire au courant de préconditionnement</source>
        <translation>Tensión necesaria para la corriente de preacondicionamiento</translation>
    </message>
    <message>
        <source>Tension pour commencer un nouveau cycle de charge</source>
        <translation>Tensión para iniciar un nuevo ciclo de carga</translation>
    </message>
    <message>
        <source>Tension nominale de charge boost en état CV</source>
        <translation>Tensión nominal de carga boost en estado CV</translation>
    </message>
    <message>
        <source>Tension nominale de charge maintien en état FLOAT</source>
        <translation>Tensión nominal de carga de mantenimiento en estado FLOAT</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge Float (pack 6 cellules)</source>
        <translation>Coef. de temperatura para la tensión de carga float (pack de 6 celdas)</translation>
    </message>
    <message>
        <source>Coef. température pour tension de charge boost (pack 6 cellules)</source>
        <translation>Coef. de temperatura para la tensión de carga boost (pack de 6 celdas)</translation>
    </message>
    <message>
        <source>Température positive de coupure de la charge</source>
        <translation>Temperatura positiva de corte de la carga</translation>
    </message>
    <message>
        <source>Température positive de reprise de la charge</source>
        <translation>Temperatura positiva de reanudación de la carga</translation>
    </message>
    <message>
        <source>Température négative de coupure de la charge</source>
        <translation>Temperatura negativa de corte de la carga</translation>
    </message>
    <message>
        <source>Température négative de reprise de la charge</source>
        <translation>Temperatura negativa de reanudación de la carga</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CC</source>
        <translation>Tiempo máximo sin interrupción en estado CC</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interruption dans l&apos;état CV en mode secteur</source>
        <translation>Tiempo máximo sin interrupción en estado CV en modo red</translation>
    </message>
    <message>
        <source>Temps maximum passé sans interuption dans l&apos;état CV en mode solaire</source>
        <translation>Tiempo máximo sin interrupción en estado CV en modo solar</translation>
    </message>
    <message>
        <source>Temps maximum passé quotidiennement dans l&apos;état CV</source>
        <translation>Tiempo máximo diario en estado CV</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>Configurateur</source>
        <translation>Configurador</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Pantalla de texto</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur texte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Pantalla de texto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Afficheur numérique&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Pantalla numérica&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Module radar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Módulo de radar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Communication&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#55ffff;&quot;&gt;Comunicación&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Pantalla numérica</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Bicolor</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>Symbole alternatif</source>
        <translation>Símbolo alternativo</translation>
    </message>
    <message>
        <source>Rappel danger</source>
        <translation>Aviso de peligro</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Module radar</source>
        <translation>Módulo de radar</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antena</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>Modem GPRS</source>
        <translation>Módem GPRS</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>défaut</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Formato de archivo incorrecto</translation>
    </message>
    <message>
        <source>Bad serialization key</source>
        <translation>Clave de serialización incorrecta</translation>
    </message>
    <message>
        <source>File open error</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas pu être enregistrés dans %1 :
%2</source>
        <translation>No se han podido guardar los perfiles en %1:
%2</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Peligro</translation>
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
        <translation>El archivo de perfiles %1 está incompleto y no se ha podido leer: sus perfiles no se ofrecen.

Se conservará con el nombre %2 en el próximo guardado.</translation>
    </message>
    <message>
        <source>Les profils n&apos;ont pas été enregistrés : le fichier incomplet %1 n&apos;a pas pu être conservé sous le nom %2 :
%3</source>
        <translation>Los perfiles no se han guardado: el archivo incompleto %1 no se ha podido conservar con el nombre %2:
%3</translation>
    </message>
</context>
<context>
    <name>CountImpactParser</name>
    <message>
        <source>File open error</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Error de escritura del archivo</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Formato de archivo incorrecto</translation>
    </message>
</context>
<context>
    <name>DialogCRC</name>
    <message>
        <source>Calc CRC</source>
        <translation>Calcular CRC</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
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
        <translation>Visualización por franjas horarias</translation>
    </message>
    <message>
        <source>JOURS</source>
        <translation>DÍAS</translation>
    </message>
    <message>
        <source>lundi</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>mardi</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>mercredi</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>jeudi</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>vendredi</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>samedi</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>dimanche</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>HEURES DE FONCTIONNEMENT</source>
        <translation>HORAS DE FUNCIONAMIENTO</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Créneau 1</source>
        <translation>Franja horaria 1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Créneau 2</source>
        <translation>Franja horaria 2</translation>
    </message>
    <message>
        <source>Créneau 3</source>
        <translation>Franja horaria 3</translation>
    </message>
    <message>
        <source>Créneau 4</source>
        <translation>Franja horaria 4</translation>
    </message>
    <message>
        <source>Fonctionnement radar limité à ces créneaux</source>
        <translation>Radar activo solo en estas franjas horarias</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>UMBRALES</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Velocidad mínima de visualización</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Velocidad de cambio de color</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Umbral de aviso antes de la visualización en rojo</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Velocidad de activación del parpadeo</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Velocidad de bloqueo de la visualización</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Velocidad de activación del relé</translation>
    </message>
    <message>
        <source>MODE COMPLEMENTAIRE</source>
        <translation>MODO COMPLEMENTARIO</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Activar visualización alternativa</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MENSAJES</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Mensaje n.º 1</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Mensaje n.º 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Mensaje n.º 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Mensaje n.º 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Mensaje n.º 5</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt; font-weight:600; color:#0000ff;&quot;&gt;Visualización dinámica&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse de clignotement:</source>
        <translation>Velocidad de parpadeo:</translation>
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
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Durée du cycle:</source>
        <translation>Duración del ciclo:</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Période de clignotement:</source>
        <translation>Periodo de parpadeo:</translation>
    </message>
</context>
<context>
    <name>ExtendedScheduler</name>
    <message>
        <source>Slot inactif</source>
        <translation>Franja inactiva</translation>
    </message>
    <message>
        <source>Calendrier annuel</source>
        <translation>Calendario anual</translation>
    </message>
    <message>
        <source>Le calendrier n&apos;a pas pu être enregistré ; les jours enregistrés sont inchangés.</source>
        <translation>No se ha podido guardar el calendario; los días guardados no se han modificado.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;CONFIGURACIÓN DEL MENSAJE FLASH&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message flash sera affiché dès que la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;mesurée sera compatible avec la vitesse &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;associée au message sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;El mensaje flash se mostrará en cuanto la velocidad &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;medida coincida con la velocidad &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;asociada al mensaje seleccionado.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Type de flash</source>
        <translation>Tipo de flash</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doble</translation>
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
        <translation>Movimiento hacia la izquierda</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Movimiento hacia la derecha</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Movimiento hacia arriba</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Movimiento hacia abajo</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Dispersión hacia la izquierda</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Dispersión hacia la derecha</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Dispersión hacia arriba</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Dispersión hacia abajo</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>Del centro hacia los lados</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>De los lados hacia el centro</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>Del centro hacia arriba/abajo</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>De arriba/abajo hacia el centro</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Mode continu</source>
        <translation>Modo continuo</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Gracias</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Precaución</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Despacio</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Peligro</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Sonrisa</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Mueca</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Resalto</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>Aviso de colegio</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersección</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Curva a la derecha</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Curva a la izquierda</translation>
    </message>
    <message>
        <source>Virages droite/gauche</source>
        <translation>Curvas derecha/izquierda</translation>
    </message>
    <message>
        <source>Virages gauche/droite</source>
        <translation>Curvas izquierda/derecha</translation>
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
        <translation>Demasiado rápido</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Le fichier image

%1

 est introuvable ?</source>
        <translation type="vanished">¿El archivo de imagen

%1

 no se encuentra?</translation>
    </message>
</context>
<context>
    <name>LogAuthentication</name>
    <message>
        <source>Authentification</source>
        <translation>Autenticación</translation>
    </message>
</context>
<context>
    <name>Luminosity</name>
    <message>
        <source>Luminosité</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Mín.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Ambre/Vert</source>
        <translation>Ámbar/Verde</translation>
    </message>
    <message>
        <source>Luminosité de l&apos;affichage:</source>
        <translation>Luminosidad de la pantalla:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Luminosidad ambiente</translation>
    </message>
    <message>
        <source>Luminosité émise</source>
        <translation>Luminosidad emitida</translation>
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
        <translation>Conecte su equipo e inicie una detección</translation>
    </message>
    <message>
        <source>Recharger les paramètres stockés dans le radar</source>
        <translation>Volver a cargar los parámetros almacenados en el radar</translation>
    </message>
    <message>
        <source>Rafaîchir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Détection automatique d&apos;un équipement&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Detección automática de un equipo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Détection équipement</source>
        <translation>Detección de equipo</translation>
    </message>
    <message>
        <source>Détecter</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>Statistiques disponibles dans votre radar</source>
        <translation>Estadísticas disponibles en su radar</translation>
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
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Effacer les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Borrar las estadísticas&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Statistiques disponibles sur cet ordinateur</source>
        <translation>Estadísticas disponibles en este ordenador</translation>
    </message>
    <message>
        <source>Mesures totales</source>
        <translation>Mediciones totales</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>días</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Télécharger les statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Descargar las estadísticas&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Télécharger les statistiques</source>
        <translation>Descargar las estadísticas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Récupérer les statistiques depuis VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Recuperar las estadísticas de VYR-MOBILE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Statistiques VYR-MOBILE</source>
        <translation>Estadísticas VYR-MOBILE</translation>
    </message>
    <message>
        <source>Détecter le matériel</source>
        <translation>Detectar el equipo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Version logicielle</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>MATERIEL</source>
        <translation>EQUIPO</translation>
    </message>
    <message>
        <source>Identification:</source>
        <translation>Identificación:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/memory-rom.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SEUILS</source>
        <translation>UMBRALES</translation>
    </message>
    <message>
        <source>Vitesse minimum d&apos;affichage</source>
        <translation>Velocidad mínima de visualización</translation>
    </message>
    <message>
        <source>Km/h</source>
        <translation>Km/h</translation>
    </message>
    <message>
        <source>Vitesse changement de couleur</source>
        <translation>Velocidad de cambio de color</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge</source>
        <translation>Umbral de aviso antes de la visualización en rojo</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement</source>
        <translation>Velocidad de activación del parpadeo</translation>
    </message>
    <message>
        <source>Vitesse de blocage de l&apos;affichage</source>
        <translation>Velocidad de bloqueo de la pantalla</translation>
    </message>
    <message>
        <source>Vitesse de déclenchement du relais</source>
        <translation>Velocidad de activación del relé</translation>
    </message>
    <message>
        <source>Affichage tricolore (vert / ambre / rouge )</source>
        <translation>Visualización tricolor (verde / ámbar / rojo )</translation>
    </message>
    <message>
        <source>STATISTIQUES</source>
        <translation>ESTADÍSTICAS</translation>
    </message>
    <message>
        <source>Simple sens</source>
        <translation>Un sentido</translation>
    </message>
    <message>
        <source>Double sens</source>
        <translation>Ambos sentidos</translation>
    </message>
    <message>
        <source>ESPION</source>
        <translation>ESPÍA</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fréquence </source>
        <translation>Frecuencia </translation>
    </message>
    <message>
        <source>1/10 sec</source>
        <translation>1/10 sec</translation>
    </message>
    <message>
        <source>MODES COMPLEMENTAIRES</source>
        <translation>MODOS COMPLEMENTARIOS</translation>
    </message>
    <message>
        <source>Affichage par créneaux</source>
        <translation>Visualización por franjas horarias</translation>
    </message>
    <message>
        <source>Type d&apos;affichage alternatif :</source>
        <translation>Tipo de visualización alternativa:</translation>
    </message>
    <message>
        <source>Activation affichage alternatif</source>
        <translation>Activar visualización alternativa</translation>
    </message>
    <message>
        <source>Fonction panneau dynamique</source>
        <translation>Función de panel dinámico</translation>
    </message>
    <message>
        <source>Affichage ambre uniquement</source>
        <translation>Visualización solo en ámbar</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MENSAJES</translation>
    </message>
    <message>
        <source>Message n° 1</source>
        <translation>Mensaje n.º 1</translation>
    </message>
    <message>
        <source>Flash actif</source>
        <translation>Flash activo</translation>
    </message>
    <message>
        <source>Message n° 2</source>
        <translation>Mensaje n.º 2</translation>
    </message>
    <message>
        <source>Message n° 3</source>
        <translation>Mensaje n.º 3</translation>
    </message>
    <message>
        <source>Message n° 4</source>
        <translation>Mensaje n.º 4</translation>
    </message>
    <message>
        <source>Message n° 5</source>
        <translation>Mensaje n.º 5</translation>
    </message>
    <message>
        <source>Mode flash</source>
        <translation>Modo flash</translation>
    </message>
    <message>
        <source>HORLOGE</source>
        <translation>RELOJ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;CONFIGURATION&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; color:#0000ff;&quot;&gt;AJUSTES&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Posición 1</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Posición 2</translation>
    </message>
    <message>
        <source>Position 3</source>
        <translation>Posición 3</translation>
    </message>
    <message>
        <source>Position 4</source>
        <translation>Posición 4</translation>
    </message>
    <message>
        <source>Position 5</source>
        <translation>Posición 5</translation>
    </message>
    <message>
        <source>Position custom</source>
        <translation>Posición personalizada</translation>
    </message>
    <message>
        <source>Position Custom Bis</source>
        <translation>Posición personalizada bis</translation>
    </message>
    <message>
        <source>DUREES</source>
        <translation>DURACIONES</translation>
    </message>
    <message>
        <source>Maintien du relais</source>
        <translation>Mantenimiento del relé</translation>
    </message>
    <message>
        <source>1/10 sec.</source>
        <translation>1/10 sec.</translation>
    </message>
    <message>
        <source>Affichage de la vitesse</source>
        <translation>Visualización de la velocidad</translation>
    </message>
    <message>
        <source>Affichage complémentaire</source>
        <translation>Visualización complementaria</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/warning.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Affichage désactivé</source>
        <translation>Visualización desactivada</translation>
    </message>
    <message>
        <source>Affichage du message</source>
        <translation>Visualización del mensaje</translation>
    </message>
    <message>
        <source>Durée de clignotement</source>
        <translation>Duración del parpadeo</translation>
    </message>
    <message>
        <source>LOGICIEL</source>
        <translation>SOFTWARE</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>MESSAGE N° 6</source>
        <translation>MENSAJE N.º 6</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Ganancia del radar</translation>
    </message>
    <message>
        <source>Délai auto-extinction</source>
        <translation>Retardo de autoapagado</translation>
    </message>
    <message>
        <source>x  5 sec.</source>
        <translation>x  5 sec.</translation>
    </message>
    <message>
        <source>Affichage mise sous tension</source>
        <translation>Visualización al encender</translation>
    </message>
    <message>
        <source>LUMINOSITE</source>
        <translation>LUMINOSIDAD</translation>
    </message>
    <message>
        <source>Rouge:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Vert/Ambre:</source>
        <translation>Verde/Ámbar:</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Environnement</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>BATERÍA</translation>
    </message>
    <message>
        <source>niveau normal</source>
        <translation>nivel normal</translation>
    </message>
    <message>
        <source>1/10 Volts</source>
        <translation>1/10 Volts</translation>
    </message>
    <message>
        <source>Desactivation message</source>
        <translation>Desactivar mensaje</translation>
    </message>
    <message>
        <source>niveau bas</source>
        <translation>nivel bajo</translation>
    </message>
    <message>
        <source>sécurité</source>
        <translation>seguridad</translation>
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
        <translation>Visualización numérica:</translation>
    </message>
    <message>
        <source>Affichage messagerie</source>
        <translation>Visualización de mensajes</translation>
    </message>
    <message>
        <source>FONCTIONS</source>
        <translation>FUNCIONES</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluto</translation>
    </message>
    <message>
        <source>Différential</source>
        <translation>Diferencial</translation>
    </message>
    <message>
        <source>Unités</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>SANCTIONS</source>
        <translation>SANCIONES</translation>
    </message>
    <message>
        <source>Dépassement</source>
        <translation>Exceso</translation>
    </message>
    <message>
        <source>points perdus</source>
        <translation>puntos perdidos</translation>
    </message>
    <message>
        <source>SIMULATION</source>
        <translation>SIMULACIÓN</translation>
    </message>
    <message>
        <source>Vitesse de départ</source>
        <translation>Velocidad inicial</translation>
    </message>
    <message>
        <source>Vitesse d&apos;arrivée</source>
        <translation>Velocidad final</translation>
    </message>
    <message>
        <source>Pas d&apos;incrémentation de la vitesse</source>
        <translation>Paso de incremento de la velocidad</translation>
    </message>
    <message>
        <source>Nombre d&apos;affichage / pas</source>
        <translation>Número de visualizaciones / paso</translation>
    </message>
    <message>
        <source>CONSOLE</source>
        <translation>CONSOLA</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>PORT SETTINGS</source>
        <translation>AJUSTES DEL PUERTO</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Open port</source>
        <translation>Abrir puerto</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>Close port</source>
        <translation>Cerrar puerto</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Flowcontrol</source>
        <translation>Control de flujo</translation>
    </message>
    <message>
        <source>Apply port settings</source>
        <translation>Aplicar los ajustes del puerto</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
    <message>
        <source>Cancel new settings </source>
        <translation>Cancelar los nuevos ajustes </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>TRANSFERT</source>
        <translation>TRANSFERENCIA</translation>
    </message>
    <message>
        <source>Ecrasement des anciennes commandes</source>
        <translation>Sobrescribir los comandos anteriores</translation>
    </message>
    <message>
        <source>Mise à l&apos;heure du radar</source>
        <translation>Puesta en hora del radar</translation>
    </message>
    <message>
        <source>Effacement automatique des statistiques</source>
        <translation>Borrado automático de las estadísticas</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>RADARS ENREGISTRES</source>
        <translation>RADARES GUARDADOS</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Paramètrer</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Initialiser</source>
        <translation>Inicializar</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>REGISTRO</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Télécharger les messages dans le radar</source>
        <translation>Cargar los mensajes en el radar</translation>
    </message>
    <message>
        <source>LISTE DES MESSAGES</source>
        <translation>LISTA DE MENSAJES</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Modelo</translation>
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
        <translation>Luminosidad:</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Initialise les messages avec les paramètres usine</source>
        <translation>Restablece los mensajes con los parámetros de fábrica</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MENSAJE</translation>
    </message>
    <message>
        <source>texte:</source>
        <translation>texto:</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>Symbole:</source>
        <translation>Símbolo:</translation>
    </message>
    <message>
        <source>- aucun -</source>
        <translation>- ninguno -</translation>
    </message>
    <message>
        <source>Merci</source>
        <translation>Gracias</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Precaución</translation>
    </message>
    <message>
        <source>Ralentir</source>
        <translation>Despacio</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Peligro</translation>
    </message>
    <message>
        <source>Sourire</source>
        <translation>Sonrisa</translation>
    </message>
    <message>
        <source>Grimace</source>
        <translation>Mueca</translation>
    </message>
    <message>
        <source>Ralentisseur</source>
        <translation>Resalto</translation>
    </message>
    <message>
        <source>Rappel école</source>
        <translation>Aviso de colegio</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersección</translation>
    </message>
    <message>
        <source>Virage à droite</source>
        <translation>Curva a la derecha</translation>
    </message>
    <message>
        <source>Virage à gauche</source>
        <translation>Curva a la izquierda</translation>
    </message>
    <message>
        <source>Succession de virages D/G</source>
        <translation>Sucesión de curvas D/I</translation>
    </message>
    <message>
        <source>Succession de virage G/D</source>
        <translation>Sucesión de curvas I/D</translation>
    </message>
    <message>
        <source>Limitation 30</source>
        <translation>Límite 30</translation>
    </message>
    <message>
        <source>Limitation 50</source>
        <translation>Límite 50</translation>
    </message>
    <message>
        <source>Limitation 70</source>
        <translation>Límite 70</translation>
    </message>
    <message>
        <source>Trop vite</source>
        <translation>Demasiado rápido</translation>
    </message>
    <message>
        <source>dump</source>
        <translation>dump</translation>
    </message>
    <message>
        <source>Effet:</source>
        <translation>Efecto:</translation>
    </message>
    <message>
        <source>Mouvement vers la gauche</source>
        <translation>Movimiento hacia la izquierda</translation>
    </message>
    <message>
        <source>Mouvement vers la droite</source>
        <translation>Movimiento hacia la derecha</translation>
    </message>
    <message>
        <source>Mouvement vers le haut</source>
        <translation>Movimiento hacia arriba</translation>
    </message>
    <message>
        <source>Mouvement vers le bas</source>
        <translation>Movimiento hacia abajo</translation>
    </message>
    <message>
        <source>Dispersion vers la gauche</source>
        <translation>Dispersión hacia la izquierda</translation>
    </message>
    <message>
        <source>Dispersion vers la droite</source>
        <translation>Dispersión hacia la derecha</translation>
    </message>
    <message>
        <source>Dispersion vers le haut</source>
        <translation>Dispersión hacia arriba</translation>
    </message>
    <message>
        <source>Dispersion vers le bas</source>
        <translation>Dispersión hacia abajo</translation>
    </message>
    <message>
        <source>Du centre vers les côtés</source>
        <translation>Del centro hacia los lados</translation>
    </message>
    <message>
        <source>Des côtés vers le centre</source>
        <translation>De los lados hacia el centro</translation>
    </message>
    <message>
        <source>Du centre vers le haut/bas</source>
        <translation>Del centro hacia arriba/abajo</translation>
    </message>
    <message>
        <source>Du haut/bas vers le centre</source>
        <translation>De arriba/abajo hacia el centro</translation>
    </message>
    <message>
        <source>Clignotement</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>Pleine page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Batterie</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Actualiser la tension de la batterie</source>
        <translation>Actualizar la tensión de la batería</translation>
    </message>
    <message>
        <source>Horloge</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Synchronise l&apos;horloge du radar </source>
        <translation>Sincroniza el reloj del radar </translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Décalage horaire radar</source>
        <translation>Desfase horario radar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Actualiser la valeur de température</source>
        <translation>Actualizar el valor de temperatura</translation>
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
        <translation>Iniciar una prueba GPRS completa</translation>
    </message>
    <message>
        <source>Serveur Vasktel</source>
        <translation>Servidor Vasktel</translation>
    </message>
    <message>
        <source>Tester la connexion Internet et la connexion avec le serveur Vasktel</source>
        <translation>Probar la conexión a Internet y la conexión con el servidor Vasktel</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Actualiser la valeur de luminosité (long)</source>
        <translation>Actualizar el valor de luminosidad (lento)</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Code bluetooth</source>
        <translation>Código Bluetooth</translation>
    </message>
    <message>
        <source>Sélecteur</source>
        <translation>Selector</translation>
    </message>
    <message>
        <source>Diagnostic détaillé de votre équipement</source>
        <translation>Diagnóstico detallado de su equipo</translation>
    </message>
    <message>
        <source>Diagnostic matériel</source>
        <translation>Diagnóstico del equipo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Intégre les données de votre application mobile dans la base de données Statistiques&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Integra los datos de su aplicación móvil en la base de datos de estadísticas&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Historique des transmissions avec le matériel</source>
        <translation>Historial de las transmisiones con el equipo</translation>
    </message>
    <message>
        <source>Bilan</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Envoyer le rapport d&apos;audit au Service Après-Vente.</source>
        <translation>Enviar el informe de auditoría al servicio posventa.</translation>
    </message>
    <message>
        <source>Transmettre</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/dialog-question-2.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Afficheur numérique</source>
        <translation>Pantalla numérica</translation>
    </message>
    <message>
        <source>Antenne radar</source>
        <translation>Antena del radar</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Reloj interno</translation>
    </message>
    <message>
        <source>Mémoire</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Afficheur texte</source>
        <translation>Pantalla de texto</translation>
    </message>
    <message>
        <source>Connexion GPRS</source>
        <translation>Conexión GPRS</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>Test du matériel</source>
        <translation>Prueba del equipo</translation>
    </message>
    <message>
        <source>Identification modem</source>
        <translation>Identificación del módem</translation>
    </message>
    <message>
        <source>Identification SIM</source>
        <translation>Identificación SIM</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Módem</translation>
    </message>
    <message>
        <source>Carte SIM</source>
        <translation>Tarjeta SIM</translation>
    </message>
    <message>
        <source>Type de connexion</source>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <source>Qualité de réception</source>
        <translation>Calidad de recepción</translation>
    </message>
    <message>
        <source>Connexion internet</source>
        <translation>Conexión a Internet</translation>
    </message>
    <message>
        <source>Serveur principal</source>
        <translation>Servidor principal</translation>
    </message>
    <message>
        <source>Serveur secondaire</source>
        <translation>Servidor secundario</translation>
    </message>
    <message>
        <source>Test avancée de la connexion GPRS</source>
        <translation>Prueba avanzada de la conexión GPRS</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Envoyer les paramètres</source>
        <translation>Enviar los parámetros</translation>
    </message>
    <message>
        <source>Vos données dans le Cloud</source>
        <translation>Sus datos en la nube</translation>
    </message>
    <message>
        <source>Connexion sur VyrWeb</source>
        <translation>Conexión a VyrWeb</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Como el volumen de datos que se van a transmitir puede ser grande, puede optimizarlo seleccionando los datos que necesite.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Por supuesto, podrá completar la carga más adelante.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Une année</source>
        <translation>Un año</translation>
    </message>
    <message>
        <source>6 mois</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>3 mois</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>Dernier mois</source>
        <translation>Último mes</translation>
    </message>
    <message>
        <source>Dernière semaine</source>
        <translation>Última semana</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Non synchronisé</source>
        <translation>No sincronizado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Numéro série</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>VyrCom</source>
        <translation>VyrCom</translation>
    </message>
    <message>
        <source>Serveur</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Au</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Calendriers disponibles</source>
        <translation>Calendarios disponibles</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Jour courant</source>
        <translation>Día actual</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Dernier jour du calendrier</source>
        <translation>Último día del calendario</translation>
    </message>
    <message>
        <source>Fuseau horaire du radar</source>
        <translation>Zona horaria del radar</translation>
    </message>
    <message>
        <source>Créneaux</source>
        <translation>Franjas horarias</translation>
    </message>
    <message>
        <source>Calendriers</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Mode debug activé au démarrage

Vous ne devriez pas diffuser cette version.

</source>
        <translation>Modo de depuración activado al iniciar

No debería distribuir esta versión.

</translation>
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
        <source>&amp;Ouvrir</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Charger les paramètres</source>
        <translation>Cargar los parámetros</translation>
    </message>
    <message>
        <source>Enregi&amp;strer</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres</source>
        <translation>Guardar los parámetros</translation>
    </message>
    <message>
        <source>&amp;Réinitialiser</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Paramétres par défaut</source>
        <translation>Parámetros predeterminados</translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Effacer les statistiques du radar</source>
        <translation>Borrar las estadísticas del radar</translation>
    </message>
    <message>
        <source>&amp;Paramètrage</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Langue du logiciel</source>
        <translation>Idioma del software</translation>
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
        <source>&amp;Aide</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Ouvrir un fichier de paramètres</source>
        <translation>Abrir un archivo de parámetros</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration</source>
        <translation>Guardar la configuración</translation>
    </message>
    <message>
        <source>Tester le matériel</source>
        <translation>Probar el equipo</translation>
    </message>
    <message>
        <source>Charger une configuration</source>
        <translation>Cargar una configuración</translation>
    </message>
    <message>
        <source>Recharger les paramètres</source>
        <translation>Volver a cargar los parámetros</translation>
    </message>
    <message>
        <source>Configuration du matériel</source>
        <translation>Configuración del equipo</translation>
    </message>
    <message>
        <source>à propos de %1</source>
        <translation>acerca de %1</translation>
    </message>
    <message>
        <source>Langage</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Langue:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>CODE BLUETOOTH</source>
        <translation>CÓDIGO BLUETOOTH</translation>
    </message>
    <message>
        <source>Votre radar pédagogique est équipé d&apos;un code Bluetooth unique&lt;br/&gt;Ce code est nécessaire pour le premier appairage avec votre ordinateur/smartphone</source>
        <translation>Su radar pedagógico dispone de un código Bluetooth único&lt;br/&gt;Este código es necesario para el primer emparejamiento con su ordenador/smartphone</translation>
    </message>
    <message>
        <source>Nom du radar:</source>
        <translation>Nombre del radar:</translation>
    </message>
    <message>
        <source>Identifiant :</source>
        <translation>Identificador:</translation>
    </message>
    <message>
        <source>Code bluetooth:</source>
        <translation>Código Bluetooth:</translation>
    </message>
    <message>
        <source>Vous disposez de plusieurs radars ? Indiquez son emplacement&lt;br/&gt;sur ce document pour mieux vous y retrouver !</source>
        <translation>¿Dispone de varios radares? ¡Indique su ubicación&lt;br/&gt;en este documento para identificarlos con facilidad!</translation>
    </message>
    <message>
        <source>Document à conserver précieusement</source>
        <translation>Documento que debe conservarse cuidadosamente</translation>
    </message>
    <message>
        <source>Code BlueTooth</source>
        <translation>Código Bluetooth</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Le format PostScript (.ps) n&apos;est pas disponible : choisissez un nom de fichier en .pdf.</source>
        <translation>El formato PostScript (.ps) no está disponible: elija un nombre de archivo con la extensión .pdf.</translation>
    </message>
    <message>
        <source>Erreur à l&apos;exécution</source>
        <translation>Error de ejecución</translation>
    </message>
    <message>
        <source>L&apos;écriture du fichier %1 a échoué</source>
        <translation>No se ha podido escribir el archivo %1</translation>
    </message>
    <message>
        <source>L&apos;ouverture du fichier %1 a échoué</source>
        <translation>No se ha podido abrir el archivo %1</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>Puerto abierto</translation>
    </message>
    <message>
        <source>Port not opened</source>
        <translation>Puerto no abierto</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Puerto cerrado</translation>
    </message>
    <message>
        <source>Opération impossible, aucun matériel n&apos;est connecté</source>
        <translation>Operación imposible: no hay ningún equipo conectado</translation>
    </message>
    <message>
        <source>Désirez-vous lancer une détection automatique du matériel ?
</source>
        <translation>¿Desea iniciar una detección automática del equipo?
</translation>
    </message>
    <message>
        <source>Le mot de passe de session n&apos;a pas pu être enregistré</source>
        <translation>No se ha podido guardar la contraseña de sesión</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <translation>Inicialización</translation>
    </message>
    <message>
        <source>Recherche:</source>
        <translation>Búsqueda:</translation>
    </message>
    <message>
        <source>Ouverture du port &apos;%1&apos;...</source>
        <translation>Abriendo el puerto &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Waiting for port open completion</source>
        <translation>Esperando a que se abra el puerto</translation>
    </message>
    <message>
        <source>Interrogation du port &apos;%1&apos;...</source>
        <translation>Consultando el puerto &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Aucun matériel n&apos;a été détecté ?

Pouvez-vous :

1. Vérifier que les pilotes USB/Bluetooth sont installés,

2. Vérifier que l&apos;appareil est sous tension,

3. Relancer le test de détection.

</source>
        <translation>¿No se ha detectado ningún equipo?

Por favor:

1. Compruebe que los controladores USB/Bluetooth están instalados,

2. Compruebe que el equipo está encendido,

3. Vuelva a iniciar la prueba de detección.

</translation>
    </message>
    <message>
        <source>VyrCom %1 n&apos;est pas compatible avec le logiciel embarqué de votre radar (%2)&lt;br/&gt;&lt;br/&gt;Vous pouvez installer la dernière version de VyrCom  en vous connectant &lt;br/&gt;sur le site </source>
        <translation>VyrCom %1 no es compatible con el firmware de su radar (%2)&lt;br/&gt;&lt;br/&gt;Puede instalar la última versión de VyrCom  conectándose &lt;br/&gt;al sitio web </translation>
    </message>
    <message>
        <source>&lt;br/&gt;&lt;br/&gt;Cette mise  à jour vous permettra de bénéficier des toutes dernières évolutions &lt;br/&gt;et de garantir un paramétrage optimal de votre équipement.</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Esta actualización le permitirá disfrutar de las últimas mejoras &lt;br/&gt;y garantizar una configuración óptima de su equipo.</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <translation>Error interno - póngase en contacto con su distribuidor</translation>
    </message>
    <message>
        <source>Vyrcom Server</source>
        <translation>Vyrcom Server</translation>
    </message>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>No se puede iniciar el servidor: %1.</translation>
    </message>
    <message>
        <source>Réinitialisation du matériel</source>
        <translation>Reinicialización del equipo</translation>
    </message>
    <message>
        <source>Reset en cours (%1 sec.) ...</source>
        <translation>Reinicialización en curso (%1 s) ...</translation>
    </message>
    <message>
        <source>Vérification des paramètres</source>
        <translation>Comprobación de los parámetros</translation>
    </message>
    <message>
        <source>Le gain du radar a été modifié.&lt;br/&gt;Ancienne valeur : &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Nouvelle valeur : &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>Se ha modificado la ganancia del radar.&lt;br/&gt;Valor anterior: &lt;b&gt;%1&lt;/b&gt; &lt;br/&gt;Valor nuevo: &lt;b&gt;%2&lt;/b&gt; &lt;br/&gt;¿Puede comprobarlo?</translation>
    </message>
    <message>
        <source>Les délais de gestion d&apos;affichage ont été modifiés.&lt;br/&gt;Pouvez-vous vérifier ?</source>
        <translation>Se han modificado los retardos de gestión de la visualización.&lt;br/&gt;¿Puede comprobarlo?</translation>
    </message>
    <message>
        <source>&amp;Calc Timeout</source>
        <translation>&amp;Calcular timeout</translation>
    </message>
    <message>
        <source>Ca&amp;lc CRC</source>
        <translation>Ca&amp;lcular CRC</translation>
    </message>
    <message>
        <source>Fichier d&apos;échange</source>
        <translation>Archivo de intercambio</translation>
    </message>
    <message>
        <source>Enregistrer les échanges...</source>
        <translation>Guardar los intercambios...</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas été modifié : le changer pourrait effacer des statistiques qui ne sont pas enregistrées.</source>
        <translation>No se ha modificado el modo de registro del radar: cambiarlo podría borrar estadísticas que no se han guardado.</translation>
    </message>
    <message>
        <source>Paramètrage effectué
</source>
        <translation>Configuración realizada
</translation>
    </message>
    <message>
        <source>Modem inaccessible</source>
        <translation>Módem inaccesible</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de la carte SIM ...</source>
        <translation>Comprobando el estado de la tarjeta SIM ...</translation>
    </message>
    <message>
        <source>Vérification du type de connexion et mesure de la qualité ...</source>
        <translation>Comprobación del tipo de conexión y medición de la calidad ...</translation>
    </message>
    <message>
        <source>Vérification de l&apos;état de connexion GPRS ...</source>
        <translation>Comprobando el estado de la conexión GPRS ...</translation>
    </message>
    <message>
        <source>Echec de la connexion</source>
        <translation>Fallo de conexión</translation>
    </message>
    <message>
        <source>Vérification de la connexion au serveur Internet...</source>
        <translation>Comprobando la conexión con el servidor de Internet...</translation>
    </message>
    <message>
        <source>Diagnostic avancé de la connexion GPRS</source>
        <translation>Diagnóstico avanzado de la conexión GPRS</translation>
    </message>
    <message>
        <source>Démarrage du test ...</source>
        <translation>Iniciando la prueba ...</translation>
    </message>
    <message>
        <source>Vérification présence modem ...</source>
        <translation>Comprobando la presencia del módem ...</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Compensación de velocidad</translation>
    </message>
    <message>
        <source>Valeur:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Ce radar est paramétré en mode espion.</source>
        <translation>Los parámetros de este radar están configurados en modo espía.</translation>
    </message>
    <message>
        <source>Les statistiques de vitesse sont enregistrées mais ne sont pas affichées pour le public.</source>
        <translation>Las estadísticas de velocidad se registran, pero no se muestran al público.</translation>
    </message>
    <message>
        <source>Seuil d&apos;avertissement avant affichage en rouge ...</source>
        <translation>Umbral de aviso antes de la visualización en rojo ...</translation>
    </message>
    <message>
        <source>Vitesse déclenchement clignotement ...</source>
        <translation>Velocidad de activación del parpadeo ...</translation>
    </message>
    <message>
        <source>Cliquer sur OK
pour terminer le test</source>
        <translation>Haga clic en Aceptar
para terminar la prueba</translation>
    </message>
    <message>
        <source>Les paramètres de luminosité ont été transmis
et seront pris en compte dans quelques secondes

Une séquence de test va être déclenchée.</source>
        <translation>Los parámetros de luminosidad se han transmitido
y se aplicarán en unos segundos

Se va a iniciar una secuencia de prueba.</translation>
    </message>
    <message>
        <source>Délai auto-extinction (x 5 sec.):</source>
        <translation>Retardo de apagado automático (x 5 s):</translation>
    </message>
    <message>
        <source>Seuil d&apos;auto-extinction %1 sec. transmis au matériel.

</source>
        <translation>Umbral de apagado automático de %1 s transmitido al equipo.

</translation>
    </message>
    <message>
        <source>L&apos;utilisation de l&apos;affichage ambre uniquement va écraser vos paramètres de vitesse,

souhaitez-vous poursuivre ?

</source>
        <translation>El uso de la visualización solo en ámbar sobrescribirá sus parámetros de velocidad,

¿desea continuar?

</translation>
    </message>
    <message>
        <source>Fuseau horaire</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Voulez-vous mettre à jour votre produit avec le fuseau horaire

&apos;%1&apos;</source>
        <translation>Actualizar el producto con la zona horaria

&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas été transmis au matériel.</source>
        <translation>La zona horaria no se ha transmitido al equipo.</translation>
    </message>
    <message>
        <source>Le fuseau horaire n&apos;a pas pu être enregistré pour ce produit.</source>
        <translation>No se ha podido guardar la zona horaria para este producto.</translation>
    </message>
    <message>
        <source>bin File (*.bin);;All Files (*)</source>
        <translation>Archivo bin (*.bin);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Enregistrer les paramètres...</source>
        <translation>Guardar los parámetros...</translation>
    </message>
    <message>
        <source>Erreur à l&apos;enregistrement des données</source>
        <translation>Error al guardar los datos</translation>
    </message>
    <message>
        <source>Erreur de chargement des données</source>
        <translation>Error al cargar los datos</translation>
    </message>
    <message>
        <source>Les caractéristiques actuelles de l&apos;antenne radar sont&lt;br/&gt;incompatibles avec celles que vous venez de charger.&lt;br/&gt;&lt;br/&gt;Les paramètres spécifiques de l&apos;antenne radar sont conservés.&lt;br/&gt;</source>
        <translation>Las características actuales de la antena del radar son&lt;br/&gt;incompatibles con las que acaba de cargar.&lt;br/&gt;&lt;br/&gt;Se conservan los parámetros específicos de la antena del radar.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Création radar</source>
        <translation>Creación de radar</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Aucun</source>
        <comment>Main</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Acquisition des paramètres matériels effectuée</source>
        <translation>Lectura de los parámetros del equipo realizada</translation>
    </message>
    <message>
        <source>&lt;b&gt;Optimisation&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Votre équipement contient des statistiques échues&lt;br/&gt;qui ne sont plus exploitables.&lt;br/&gt;&lt;br/&gt;Voulez-vous les effacer pour optimiser le temps de&lt;br/&gt;téléchargement des statistiques futures ?&lt;br/&gt;</source>
        <translation>&lt;b&gt;Optimización&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Su equipo contiene estadísticas caducadas&lt;br/&gt;que ya no se pueden utilizar.&lt;br/&gt;&lt;br/&gt;¿Desea borrarlas para optimizar el tiempo de&lt;br/&gt;descarga de las estadísticas futuras?&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Défaut sur l&apos;antenne radar
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Fallo en la antena del radar
es posible que el equipo no esté configurado correctamente.</translation>
    </message>
    <message>
        <source>Des erreurs de transmission se sont produites,
le matériel n&apos;est peut-être pas correctement configuré.</source>
        <translation>Se han producido errores de transmisión,
es posible que el equipo no esté configurado correctamente.</translation>
    </message>
    <message>
        <source>Vous allez réinitialiser les paramètres.

Désirez-vous continuer ?
</source>
        <translation>Va a restablecer los parámetros.

¿Desea continuar?
</translation>
    </message>
    <message>
        <source>Mph</source>
        <translation>Mph</translation>
    </message>
    <message>
        <source>Le matériel a été correctement configuré</source>
        <translation>El equipo se ha configurado correctamente</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information indisponible pour ce matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Información no disponible para este equipo&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Votre matériel fonctionne correctement</source>
        <translation>Su equipo funciona correctamente</translation>
    </message>
    <message>
        <source>Votre matériel présente des erreurs</source>
        <translation>Su equipo presenta errores</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 Volts&lt;BR/&gt;Maximum: %2 Volts&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mínimo: %1 V&lt;BR/&gt;Máximo: %2 V&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Minimum : %1 °C&lt;BR/&gt;Maximum: %2 °C&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mínimo: %1 °C&lt;BR/&gt;Máximo: %2 °C&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aucun modem GPRS détecté</source>
        <translation>No se ha detectado ningún módem GPRS</translation>
    </message>
    <message>
        <source>Qualité de transmission GPRS optimale</source>
        <translation>Calidad de transmisión GPRS óptima</translation>
    </message>
    <message>
        <source>Qualité de transmission bonne : %1</source>
        <translation>Calidad de transmisión buena: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission basse: %1</source>
        <translation>Calidad de transmisión baja: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission moyenne: %1</source>
        <translation>Calidad de transmisión media: %1</translation>
    </message>
    <message>
        <source>Qualité de transmission (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Calidad de transmisión (%1) deficiente; póngase en contacto con el servicio posventa de Vasktel para una auditoría avanzada</translation>
    </message>
    <message>
        <source>Contacter le S.A.V. Vasktel pour un diagnostic avancé des communications GPRS</source>
        <translation>Póngase en contacto con el servicio posventa de Vasktel para un diagnóstico avanzado de las comunicaciones GPRS</translation>
    </message>
    <message>
        <source>Qualité de luminosité optimale</source>
        <translation>Calidad de luminosidad óptima</translation>
    </message>
    <message>
        <source>Qualité de luminosité (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé</source>
        <translation>Calidad de luminosidad (%1) deficiente; póngase en contacto con el servicio posventa de Vasktel para una auditoría avanzada</translation>
    </message>
    <message>
        <source>vide</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Connexion avec le serveur Vasktel correcte</source>
        <translation>Conexión con el servidor Vasktel correcta</translation>
    </message>
    <message>
        <source>Pas de connexion avec le serveur Vasktel</source>
        <translation>Sin conexión con el servidor Vasktel</translation>
    </message>
    <message>
        <source>Diminuer</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Aligner à gauche</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Centrer horizontalement</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Aligner à droite</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Caler en haut</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Centrer verticalement</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Caler en bas</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Changer la police</source>
        <translation>Cambiar la fuente</translation>
    </message>
    <message>
        <source>Importer une image</source>
        <translation>Importar una imagen</translation>
    </message>
    <message>
        <source>Envoyer les messages</source>
        <translation>Enviar los mensajes</translation>
    </message>
    <message>
        <source>Charger une configuration de messages</source>
        <translation>Cargar una configuración de mensajes</translation>
    </message>
    <message>
        <source>Sauvegarder la configuration de messages</source>
        <translation>Guardar la configuración de mensajes</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Archivos de imagen (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>DEMARRAGE</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>Opération impossible, Type d&apos;afficheur inconnu</source>
        <translation>Operación imposible: tipo de pantalla desconocido</translation>
    </message>
    <message>
        <source>Chargement incomplet : le matériel n&apos;a pas accepté %1.</source>
        <translation>Carga incompleta: el equipo no ha aceptado %1.</translation>
    </message>
    <message>
        <source>le message %1</source>
        <translation>el mensaje %1</translation>
    </message>
    <message>
        <source>Chargement terminé

</source>
        <translation>Carga finalizada

</translation>
    </message>
    <message>
        <source>l&apos;heure</source>
        <translation>la hora</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>la luminosidad</translation>
    </message>
    <message>
        <source>Chargement des messages terminé
</source>
        <translation>Carga de los mensajes finalizada
</translation>
    </message>
    <message>
        <source>Vous allez effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>Va a borrar los mensajes existentes.
¿Desea continuar?

</translation>
    </message>
    <message>
        <source>Le changement de resolution va effacer les messages existants.
Désirez-vous continuer ?

</source>
        <translation>El cambio de resolución borrará los mensajes existentes.
¿Desea continuar?

</translation>
    </message>
    <message>
        <source>Charger les messages</source>
        <translation>Cargar los mensajes</translation>
    </message>
    <message>
        <source>Enregistrer les messages...</source>
        <translation>Guardar los mensajes...</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits : les messages par défaut sont rétablis.</source>
        <translation>No se han podido traducir los mensajes: se han restablecido los mensajes predeterminados.</translation>
    </message>
    <message>
        <source>Les messages n&apos;ont pas pu être traduits dans la nouvelle langue.</source>
        <translation>No se han podido traducir los mensajes al nuevo idioma.</translation>
    </message>
    <message>
        <source>Vérification ...</source>
        <comment>mainwindow</comment>
        <translation>Comprobando ...</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas encore de &lt;i&gt;compte VyrWeb&lt;/i&gt; pour ce radar. merci de contacter votre revendeur local.&lt;BR/&gt;</source>
        <comment>statistics upload</comment>
        <translation>Todavía no tiene una &lt;i&gt;cuenta VyrWeb&lt;/i&gt; para este radar. Póngase en contacto con su distribuidor local.&lt;BR/&gt;</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas télécharger de statistiques sur la plateforme VyrCloud pour ce radar, contactez votre revendeur s&apos;il s&apos;agit d&apos;une anomalie</source>
        <translation>No puede cargar estadísticas en la plataforma VyrCloud para este radar; póngase en contacto con su distribuidor si se trata de una anomalía</translation>
    </message>
    <message>
        <source>Ce radar est verrouillé : ses statistiques ne peuvent pas être envoyées.</source>
        <translation>Este radar está bloqueado: sus estadísticas no se pueden enviar.</translation>
    </message>
    <message>
        <source>Une tâche est en cours pour ce radar : ses statistiques seront envoyées quand elle sera terminée.</source>
        <translation>Hay una tarea en curso para este radar: sus estadísticas se enviarán cuando termine.</translation>
    </message>
    <message>
        <source>L&apos;envoi des statistiques n&apos;est pas autorisé pour ce radar.</source>
        <translation>El envío de estadísticas no está autorizado para este radar.</translation>
    </message>
    <message>
        <source>Contacte le serveur</source>
        <translation>Contactando con el servidor</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <comment>statistics</comment>
        <translation>Inicialización</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Carga de las estadísticas</translation>
    </message>
    <message>
        <source>Téléchargement des statistiques</source>
        <translation>Carga de las estadísticas</translation>
    </message>
    <message>
        <source>Téléchargement effectué</source>
        <comment>statistics</comment>
        <translation>Carga realizada</translation>
    </message>
    <message>
        <source>Statistiques téléchargées</source>
        <translation>Estadísticas cargadas</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics</comment>
        <translation>Error en la carga de las estadísticas</translation>
    </message>
    <message>
        <source>Erreur téléchargement des statistiques</source>
        <comment>statistics upload</comment>
        <translation>Error en la carga de las estadísticas</translation>
    </message>
    <message>
        <source>Pas d&apos;information</source>
        <comment>task</comment>
        <translation>Sin información</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>mainwindow</comment>
        <translation>Procesamiento finalizado</translation>
    </message>
    <message>
        <source>Les statistiques du radar &apos; %1&apos; ont été mises à jour sur VyrWeb</source>
        <comment>maindow</comment>
        <translation>Las estadísticas del radar &apos; %1&apos; se han actualizado en VyrWeb</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>mainwindow</comment>
        <translation>Ningún procesamiento en curso</translation>
    </message>
    <message>
        <source>Connexion sur le serveur</source>
        <comment>mainwindow</comment>
        <translation>Conexión con el servidor</translation>
    </message>
    <message>
        <source>Contrôle connexion serveur Vasktel</source>
        <comment>mainwindow</comment>
        <translation>Control de la conexión con el servidor Vasktel</translation>
    </message>
    <message>
        <source>Préparation du rapport d&apos;audit</source>
        <comment>mainwindow</comment>
        <translation>Preparación del informe de auditoría</translation>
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
        <translation>No se ha podido preparar el informe de auditoría en %1; no se ha enviado nada.
</translation>
    </message>
    <message>
        <source>Téléchargement du rapport %1 sur le serveur ...</source>
        <comment>mainwindow</comment>
        <translation>Cargando el informe %1 en el servidor ...</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport
Veuillez vérifier votre connexion Internet puis refaire une tentative

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Error al enviar el informe
Compruebe su conexión a Internet y vuelva a intentarlo

Si el problema persiste, puede ponerse en contacto con el servicio posventa de Vasktel
</translation>
    </message>
    <message>
        <source>Le rapport a été téléchargé sur le serveur et va être examiné par le S.A.V. Vasktel qui vous recontactera.
</source>
        <comment>mainwindow</comment>
        <translation>El informe se ha cargado en el servidor y será examinado por el servicio posventa de Vasktel, que se pondrá en contacto con usted.
</translation>
    </message>
    <message>
        <source>Une nouvelle version de l&apos;application est disponible : %1
Souhaitez-vous mettre à jour votre logiciel ?

</source>
        <comment>mainwindow</comment>
        <translation>Hay una nueva versión de la aplicación disponible: %1
¿Desea actualizar su software?

</translation>
    </message>
    <message>
        <source>Oui</source>
        <comment>mainwindow</comment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <comment>mainwindow</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Téléchargement en cours : ...</source>
        <comment>mainwindow</comment>
        <translation>Descarga en curso: ...</translation>
    </message>
    <message>
        <source>Téléchargement en cours : %1%</source>
        <comment>mainwindow</comment>
        <translation>Descarga en curso: %1%</translation>
    </message>
    <message>
        <source>Une erreur est survenue pendant le téléchargement, veuillez réessayer ultérieurement ou contacter votre support technique.</source>
        <comment>mainwindow</comment>
        <translation>Se ha producido un error durante la descarga; vuelva a intentarlo más tarde o póngase en contacto con su soporte técnico.</translation>
    </message>
    <message>
        <source>jour</source>
        <translation>día</translation>
    </message>
    <message>
        <source>Le titre et la description de la campagne n&apos;ont pas pu être enregistrés.</source>
        <translation>No se han podido guardar el título y la descripción de la campaña.</translation>
    </message>
    <message>
        <source>Opération indisponible suite à un défaut de l&apos;antenne radar</source>
        <comment>download</comment>
        <translation>Operación no disponible debido a un fallo de la antena del radar</translation>
    </message>
    <message>
        <source>Transfert incomplet : certains jours n&apos;ont pas pu être enregistrés.

%1</source>
        <translation>Transferencia incompleta: no se han podido guardar algunos días.

%1</translation>
    </message>
    <message>
        <source>Forcer le téléchargement des statistiques ?</source>
        <translation>¿Forzar la descarga de las estadísticas?</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu.</source>
        <translation>No se ha podido leer el resumen de las estadísticas del radar.</translation>
    </message>
    <message>
        <source>Le radar ne contient pas de statistiques</source>
        <translation>El radar no contiene estadísticas</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques : aucun téléchargement.

Les statistiques du radar sont conservées.</source>
        <translation>El nombre de este radar no permite guardar sus estadísticas: no se realiza ninguna descarga.

Se conservan las estadísticas del radar.</translation>
    </message>
    <message>
        <source>Transfert terminé

Voulez-vous effacer les statistiques ?
</source>
        <translation>Transferencia finalizada

¿Desea borrar las estadísticas?
</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

Les statistiques du radar sont conservées.</source>
        <translation type="vanished">No se puede abrir la base de datos de estadísticas %1.

Se conservan las estadísticas del radar.</translation>
    </message>
    <message>
        <source>Téléchargement</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Mise en cache: %1</source>
        <translation>Almacenamiento en caché: %1</translation>
    </message>
    <message>
        <source>Téléchargement: %1</source>
        <translation>Descarga: %1</translation>
    </message>
    <message>
        <source>Téléchargement interrompu : les statistiques du radar sont conservées.</source>
        <translation>Descarga interrumpida: se conservan las estadísticas del radar.</translation>
    </message>
    <message>
        <source>Les statistiques du radar sont conservées.</source>
        <translation>Se conservan las estadísticas del radar.</translation>
    </message>
    <message>
        <source>Voulez-vous effacer les statistiques ?
</source>
        <translation>¿Desea borrar las estadísticas?
</translation>
    </message>
    <message>
        <source>Initialisation des statistiques en cours
Cette opération peut prendre quelques minutes...</source>
        <translation>Inicialización de las estadísticas en curso
Esta operación puede tardar unos minutos...</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué</source>
        <translation>Borrado de las estadísticas realizado</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques a échoué.
</source>
        <translation>El borrado de las estadísticas ha fallado.
</translation>
    </message>
    <message>
        <source>Charger les fichiers</source>
        <translation>Cargar los archivos</translation>
    </message>
    <message>
        <source>VyrMobil (*.dbz *.dbz1);;bin File (*.bin)</source>
        <translation>VyrMobil (*.dbz *.dbz1);;Archivo bin (*.bin)</translation>
    </message>
    <message>
        <source>L&apos;archive %1 n&apos;a pas pu être décompressée : aucune statistique n&apos;a été importée.</source>
        <translation>No se ha podido descomprimir el archivo comprimido %1: no se ha importado ninguna estadística.</translation>
    </message>
    <message>
        <source>Importation</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Importation: %1</source>
        <translation>Importación: %1</translation>
    </message>
    <message>
        <source>Enregistrement: %1</source>
        <translation>Guardando: %1</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;enregistrement des statistiques</source>
        <translation>Error al guardar las estadísticas</translation>
    </message>
    <message>
        <source>Les fichiers mêlent plusieurs formats de statistiques : aucun n&apos;a été importé.</source>
        <translation>Los archivos mezclan varios formatos de estadísticas: no se ha importado ninguno.</translation>
    </message>
    <message>
        <source>Importation annulée : %1 fichier(s) sur %2 enregistré(s).</source>
        <translation>Importación cancelada: %1 de %2 archivo(s) guardado(s).</translation>
    </message>
    <message>
        <source>%1 fichier(s) sur %2 n&apos;ont pas pu être enregistrés.</source>
        <translation>No se han podido guardar %1 de %2 archivo(s).</translation>
    </message>
    <message>
        <source>Importation terminée,

les statistiques sont disponibles dans le répertoire:

%1</source>
        <translation>Importación finalizada,

las estadísticas están disponibles en la carpeta:

%1</translation>
    </message>
    <message>
        <source>Votre radar ne contient pas de statistiques</source>
        <translation>Su radar no contiene estadísticas</translation>
    </message>
    <message>
        <source>Le matériel a refusé le nouveau mode d&apos;enregistrement des statistiques : il garde son mode actuel.</source>
        <translation>El equipo ha rechazado el nuevo modo de registro de las estadísticas: mantiene su modo actual.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas répondu : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation type="vanished">El equipo no ha respondido: no se ha modificado el modo de registro de las estadísticas.</translation>
    </message>
    <message>
        <source>Erreur de chargement des données

Le fichier n&apos;a pas été chargé : %1.</source>
        <translation>Error al cargar los datos

No se ha cargado el archivo: %1.</translation>
    </message>
    <message>
        <source>Les paramètres ont été transmis, mais leur relecture a échoué :
les valeurs du matériel n&apos;ont pas pu être vérifiées.</source>
        <translation>Los parámetros se han transmitido, pero su relectura ha fallado:
no se han podido comprobar los valores del equipo.</translation>
    </message>
    <message>
        <source>Ces paramètres n&apos;ont pas été envoyés : le matériel ne les a pas donnés à la lecture et ils n&apos;ont été ni chargés, ni réinitialisés, ni modifiés depuis.

%1</source>
        <translation>Estos parámetros no se han enviado: el equipo no los proporcionó en la lectura y desde entonces no se han cargado, restablecido ni modificado.

%1</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">Borrado de las estadísticas realizado

La base de datos de estadísticas no ha podido registrarlo: los vehículos del día en curso contados antes del borrado pueden faltar tras la próxima descarga.</translation>
    </message>
    <message>
        <source>%1 fichier(s) n&apos;ont ajouté aucun véhicule, la base les contenait déjà : %2</source>
        <translation>%1 archivo(s) no han añadido ningún vehículo, la base de datos ya los contenía: %2</translation>
    </message>
    <message>
        <source>Liaison perdue</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>Un réglage de la liaison série enregistré dans %1 n&apos;est pas valable : la valeur par défaut est utilisée.
</source>
        <translation>Un ajuste de la línea serie guardado en %1 no es válido: se usa el valor predeterminado.
</translation>
    </message>
    <message>
        <source>La liaison avec le radar a été perdue.

Vérifiez le câble ou la liaison Bluetooth et l&apos;alimentation du radar, puis relancez la détection.</source>
        <translation>Se ha perdido la conexión con el radar.

Compruebe el cable o la conexión Bluetooth y la alimentación del radar y vuelva a iniciar la detección.</translation>
    </message>
    <message>
        <source>

1 paramètre du matériel n&apos;a pas pu être lu.</source>
        <translation>

No se ha podido leer 1 parámetro del equipo.</translation>
    </message>
    <message>
        <source>

%1 paramètres du matériel n&apos;ont pas pu être lus.</source>
        <translation>

No se han podido leer %1 parámetros del equipo.</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">No se ha podido comprobar la &lt;i&gt;cuenta VyrWeb&lt;/i&gt; de este radar: la plataforma no ha respondido.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : la plateforme n&apos;a pas répondu.</source>
        <comment>statistics upload</comment>
        <translation type="vanished">No se ha podido comprobar el tipo de conexión de este radar: la plataforma no ha respondido.</translation>
    </message>
    <message>
        <source>Liste des statistiques non lue</source>
        <comment>mainwindow</comment>
        <translation>Lista de estadísticas no leída</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : la plateforme n&apos;a pas répondu.</source>
        <translation type="vanished">No se sabe si este radar puede enviar estadísticas: la plataforma no ha respondido.</translation>
    </message>
    <message>
        <source>La liste des statistiques que la plateforme détient pour ce radar n&apos;a pas pu être lue : rien n&apos;est envoyé, pour ne pas envoyer une seconde fois les mêmes jours.</source>
        <translation>No se ha podido leer la lista de estadísticas que la plataforma tiene para este radar: no se envía nada, para no enviar dos veces los mismos días.</translation>
    </message>
    <message>
        <source>La recherche des mises à jour n&apos;a pas abouti : %1</source>
        <comment>mainwindow</comment>
        <translation>La búsqueda de actualizaciones ha fallado: %1</translation>
    </message>
    <message>
        <source>le fichier %1 n&apos;a pas pu être remplacé (%2)</source>
        <translation>el archivo %1 no se pudo sustituir (%2)</translation>
    </message>
    <message>
        <source>La langue n&apos;a pas pu être changée : %1.</source>
        <translation>No se pudo cambiar el idioma: %1.</translation>
    </message>
    <message>
        <source>Détectez d&apos;abord un matériel, ou ouvrez un fichier de paramètres, pour accéder à cette page</source>
        <translation>Detecte primero un equipo, o abra un archivo de parámetros, para acceder a esta página</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être lu : %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Les échanges n&apos;ont pas pu être enregistrés dans %1 : %2</source>
        <translation>No se pudieron guardar los intercambios en %1: %2</translation>
    </message>
    <message>
        <source>Les réglages de ligne ne sont pas appliqués : le port garde ceux que la détection a choisis (CANCEL les réaffiche)</source>
        <translation>Los ajustes de línea no se aplican: el puerto conserva los que eligió la detección (CANCEL los vuelve a mostrar)</translation>
    </message>
    <message>
        <source>Aucun port n&apos;est choisi : choisissez celui du matériel dans la liste « Port ».</source>
        <translation>No se ha elegido ningún puerto: elija el del equipo en la lista « Port ».</translation>
    </message>
    <message>
        <source>&lt;html&gt;Information inconnue : elle n&apos;a pas encore été lue dans le matériel&lt;/html&gt;</source>
        <translation>&lt;html&gt;Información desconocida: aún no se ha leído en el equipo&lt;/html&gt;</translation>
    </message>
    <message>
        <source>La base de statistiques de ce matériel n&apos;a pas pu être ouverte : %1</source>
        <translation>No se pudo abrir la base de datos de estadísticas de este equipo: %1</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.

%2Les statistiques du radar sont conservées.</source>
        <translation>La base de datos de estadísticas %1 no se puede abrir.

%2Las estadísticas del radar se conservan.</translation>
    </message>
    <message>
        <source>L&apos;archive %1 contient plus qu&apos;un dossier de statistiques ne peut contenir : elle n&apos;a pas été décompressée et aucune statistique n&apos;a été importée.</source>
        <translation>El archivo %1 contiene más de lo que puede contener una carpeta de estadísticas: no se ha descomprimido y no se ha importado ninguna estadística.</translation>
    </message>
    <message>
        <source>le fichier de langue %1 est introuvable</source>
        <translation>no se encuentra el archivo de idioma %1</translation>
    </message>
    <message>
        <source>lu en partie, des enregistrements ont été refusés</source>
        <translation>leído en parte, se rechazaron algunos registros</translation>
    </message>
    <message>
        <source>plus de véhicules qu&apos;un jour ne peut en compter, rien n&apos;en est enregistré</source>
        <translation>más vehículos de los que caben en un día, no se guarda ninguno</translation>
    </message>
    <message>
        <source>lu mais non enregistré</source>
        <translation>leído pero no guardado</translation>
    </message>
    <message>
        <source>non lu</source>
        <translation>no leído</translation>
    </message>
    <message>
        <source>Jours non lus en entier :
%1</source>
        <translation>Días no leídos por completo:
%1</translation>
    </message>
    <message>
        <source>L&apos;effacement n&apos;a pas été fait : les statistiques du radar sont conservées.</source>
        <translation>No se ha borrado: el radar conserva sus estadísticas.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.

%1</source>
        <translation type="vanished">Las estadísticas del radar no se pudieron volver a leer antes del borrado.

%1</translation>
    </message>
    <message>
        <source>Ces paramètres ont été lus, mais n&apos;ont pas été envoyés : ils portent aussi la valeur de « %1 », que le matériel n&apos;a pas donnée à la lecture.

%2</source>
        <translation>Estos parámetros se han leído, pero no se han enviado: también llevan el valor de «%1», que el equipo no proporcionó en la lectura.

%2</translation>
    </message>
    <message>
        <source>Type de connexion non vérifié : %1</source>
        <comment>mainwindow</comment>
        <translation>Tipo de conexión no comprobado: %1</translation>
    </message>
    <message>
        <source>Le &lt;i&gt;compte VyrWeb&lt;/i&gt; de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>No se ha podido comprobar la &lt;i&gt;cuenta VyrWeb&lt;/i&gt; de este radar: %1.</translation>
    </message>
    <message>
        <source>Le type de connexion de ce radar n&apos;a pas pu être vérifié : %1.</source>
        <comment>statistics upload</comment>
        <translation>No se ha podido comprobar el tipo de conexión de este radar: %1.</translation>
    </message>
    <message>
        <source>Le droit d&apos;envoi des statistiques de ce radar n&apos;est pas connu : %1.</source>
        <translation>No se sabe si este radar puede enviar estadísticas: %1.</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;envoi du rapport : %1.

Si le problème persiste vous pouvez contacter le S.A.V. Vasktel
</source>
        <comment>mainwindow</comment>
        <translation>Error al enviar el informe: %1.

Si el problema persiste, puede ponerse en contacto con el servicio posventa de Vasktel
</translation>
    </message>
    <message>
        <source>Un matériel a répondu sur le port %1, mais trop lentement : ses réponses arrivent après le temps d&apos;attente.

Pouvez-vous :

1. Vérifier la liaison avec l&apos;appareil (câble USB, distance Bluetooth),

2. Relancer le test de détection.

</source>
        <translation>Un equipo ha respondido en el puerto %1, pero demasiado despacio: sus respuestas llegan después del tiempo de espera.

Por favor:

1. Compruebe la conexión con el equipo (cable USB, distancia Bluetooth),

2. Vuelva a iniciar la prueba de detección.

</translation>
    </message>
    <message>
        <source>Vitesse : %1 bauds</source>
        <translation>Velocidad: %1 baudios</translation>
    </message>
    <message>
        <source>Jours enregistrés : %1 sur %2.</source>
        <translation>Días guardados: %1 de %2.</translation>
    </message>
    <message>
        <source>Les autres restent dans le radar pour le prochain téléchargement.</source>
        <translation>Los demás quedan en el radar para la próxima descarga.</translation>
    </message>
    <message>
        <source>Décompression : %1 fichier(s) sur %2</source>
        <translation>Descompresión: %1 de %2 archivo(s)</translation>
    </message>
    <message>
        <source>L&apos;état de votre matériel n&apos;a pas encore été lu</source>
        <translation>El estado de su equipo aún no se ha leído</translation>
    </message>
    <message>
        <source>Statistiques non reçues par la plateforme</source>
        <comment>statistics upload</comment>
        <translation>Estadísticas no recibidas por la plataforma</translation>
    </message>
    <message>
        <source>La plateforme ne montre aucun traitement de cet envoi : les statistiques envoyées n&apos;ont pas été gardées</source>
        <comment>statistics upload</comment>
        <translation>La plataforma no muestra ningún procesamiento de este envío: las estadísticas enviadas no se han conservado</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : ses statistiques sont conservées.</source>
        <translation>No se ha podido leer el reloj del radar: sus estadísticas se conservan.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être lue.</source>
        <translation>No se ha podido leer la lista de días del radar.</translation>
    </message>
    <message>
        <source>Le nom de ce radar ne permet pas d&apos;enregistrer ses statistiques.</source>
        <translation>El nombre de este radar no permite guardar sus estadísticas.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne peut pas être ouverte.</source>
        <translation>No se puede abrir la base de datos de estadísticas %1.</translation>
    </message>
    <message>
        <source>Les statistiques du radar n&apos;ont pas pu être relues avant l&apos;effacement.</source>
        <translation>Las estadísticas del radar no se pudieron volver a leer antes del borrado.</translation>
    </message>
    <message>
        <source>Ces jours ne peuvent pas être enregistrés en entier ; l&apos;effacement les perdra :
%1

Voulez-vous quand même effacer les statistiques ?</source>
        <translation>Estos días no se pueden guardar completos; el borrado los perderá:
%1

¿Desea borrar las estadísticas de todos modos?</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter l&apos;effacement du radar : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">La base de datos de estadísticas no ha podido registrar el borrado del radar: los vehículos del día en curso contados antes del borrado pueden faltar tras la próxima descarga.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement du radar n&apos;a pas pu être lu : ses statistiques sont conservées.</source>
        <translation>No se ha podido leer el modo de registro del radar: sus estadísticas se conservan.</translation>
    </message>
    <message>
        <source>Envoi des statistiques non confirmé</source>
        <comment>statistics upload</comment>
        <translation>Envío de las estadísticas no confirmado</translation>
    </message>
    <message>
        <source>La réponse de la plateforme a été perdue et ses traitements ne permettent pas de savoir si elle a reçu les statistiques : l&apos;archive envoyée est gardée</source>
        <comment>statistics upload</comment>
        <translation>La respuesta de la plataforma se ha perdido y sus procesamientos no permiten saber si ha recibido las estadísticas: el archivo enviado se conserva</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le mode d&apos;enregistrement du radar : ses statistiques sont conservées.</source>
        <translation>La base de datos de estadísticas no ha podido registrar el modo de registro del radar: sus estadísticas se conservan.</translation>
    </message>
    <message>
        <source>Lecture des statistiques du radar interrompue.</source>
        <translation>Lectura de las estadísticas del radar interrumpida.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être relu avant l&apos;effacement.</source>
        <translation>El resumen de las estadísticas del radar no ha podido volver a leerse antes del borrado.</translation>
    </message>
    <message>
        <source>La liste des jours du radar n&apos;a pas pu être relue avant l&apos;effacement.</source>
        <translation>La lista de días del radar no ha podido volver a leerse antes del borrado.</translation>
    </message>
    <message>
        <source>Un effacement précédent du radar n&apos;est pas encore confirmé.</source>
        <translation>Un borrado anterior del radar aún no está confirmado.</translation>
    </message>
    <message>
        <source>Le résumé du radar donne son dernier jour avant son premier (le %1) : son horloge a été changée, et les jours qu&apos;il garde ne peuvent pas tous être lus.</source>
        <translation>El resumen del radar da su último día antes del primero (el %1): su reloj se ha cambiado y no todos los días que guarda pueden leerse.</translation>
    </message>
    <message>
        <source>Les jours du radar ne concordent pas : sa liste en donne %1 et en annonce %2, son résumé en compte %3, %4 ont été lus.</source>
        <translation>Los días del radar no concuerdan: su lista da %1 y anuncia %2, su resumen cuenta %3, se han leído %4.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter le changement du mode d&apos;enregistrement du radar : il sera noté au prochain téléchargement.</source>
        <translation>La base de datos de estadísticas no ha podido registrar el cambio del modo de registro del radar: se registrará en la próxima descarga.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 ne permet pas d&apos;établir si le radar a effacé ses statistiques lors d&apos;un effacement non confirmé : rien n&apos;est téléchargé ni effacé.</source>
        <translation>La base de datos de estadísticas %1 no permite establecer si el radar borró sus estadísticas en un borrado no confirmado: no se descarga ni se borra nada.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, a bien été fait : il est maintenant enregistré.</source>
        <translation>El borrado de las estadísticas del %1, que el radar no había confirmado, sí se realizó: ahora está registrado.</translation>
    </message>
    <message>
        <source>L&apos;effacement des statistiques du %1, que le radar n&apos;avait pas confirmé, n&apos;a pas été fait : le radar a conservé ses statistiques.</source>
        <translation>El borrado de las estadísticas del %1, que el radar no había confirmado, no se realizó: el radar ha conservado sus estadísticas.</translation>
    </message>
    <message>
        <source>Le résumé des statistiques du radar n&apos;a pas pu être lu : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation>El resumen de las estadísticas del radar no ha podido leerse: un borrado que el radar no confirmó debe establecerse antes de cualquier descarga.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques : il les a peut-être effacées.

Le prochain contact avec le radar établira s&apos;il l&apos;a fait, avant tout téléchargement.</source>
        <translation>El radar no ha confirmado el borrado de las estadísticas: puede que las haya borrado.

El próximo contacto con el radar establecerá si lo hizo, antes de cualquier descarga.</translation>
    </message>
    <message>
        <source>La base de statistiques n&apos;a pas pu noter cette demande : les véhicules du jour en cours comptés avant l&apos;effacement peuvent manquer après le prochain téléchargement.</source>
        <translation type="vanished">La base de datos de estadísticas no ha podido registrar esta solicitud: los vehículos del día en curso contados antes del borrado pueden faltar tras la próxima descarga.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas pu être lue : le mode d&apos;enregistrement des statistiques n&apos;a pas été modifié.</source>
        <translation>El reloj del radar no ha podido leerse: el modo de registro de las estadísticas no se ha modificado.</translation>
    </message>
    <message>
        <source>Les statistiques du jour en cours n&apos;ont pas pu être lues sur le radar : un effacement que le radar n&apos;a pas confirmé reste à établir avant tout téléchargement.</source>
        <translation type="vanished">Las estadísticas del día en curso no han podido leerse en el radar: un borrado que el radar no confirmó debe establecerse antes de cualquier descarga.</translation>
    </message>
    <message>
        <source>Le radar n&apos;a pas confirmé l&apos;effacement des statistiques du %1, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il l&apos;a fait :</source>
        <translation>El radar no confirmó el borrado de las estadísticas del %1, y lo que conserva no permite establecer si lo hizo:</translation>
    </message>
    <message>
        <source>Effacement fait</source>
        <translation>Borrado hecho</translation>
    </message>
    <message>
        <source>Effacement non fait</source>
        <translation>Borrado no hecho</translation>
    </message>
    <message>
        <source>« %1 » : une ligne d&apos;effacement est écrite à ce moment ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>«%1»: se escribe una fila de borrado en ese momento; estos días se registran de nuevo tal como el radar los da, por duplicado si los había conservado.</translation>
    </message>
    <message>
        <source>« %1 » : aucune ligne d&apos;effacement n&apos;est écrite ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>«%1»: no se escribe ninguna fila de borrado; si los había borrado, los vehículos contados desde entonces en las franjas horarias ya registradas de estos días se abandonarían.</translation>
    </message>
    <message>
        <source>Rien n&apos;est téléchargé ni effacé tant que ce n&apos;est pas établi.</source>
        <translation>No se descarga ni se borra nada mientras no se establezca.</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas donné ce jour, ou sa réponse n&apos;a pas pu être lue</source>
        <translation>el radar no dio este día, o su respuesta no pudo leerse</translation>
    </message>
    <message>
        <source>le radar donne pour ce jour plus de véhicules qu&apos;un jour ne peut en compter</source>
        <translation>el radar da para este día más vehículos de los que un día puede contar</translation>
    </message>
    <message numerus="yes">
        <source>%n enregistrement(s) de ce jour refusé(s) à la lecture</source>
        <translation>
            <numerusform>%n registro de este día rechazado en la lectura</numerusform>
            <numerusform>%n registros de este día rechazados en la lectura</numerusform>
        </translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : %2.</source>
        <translation>las estadísticas del %1 no pudieron compararse con las registradas: %2.</translation>
    </message>
    <message>
        <source>les statistiques du %1 n&apos;ont pas pu être comparées avec celles enregistrées : aucun véhicule enregistré n&apos;a été compté avant ce moment.</source>
        <translation>las estadísticas del %1 no pudieron compararse con las registradas: ningún vehículo registrado se contó antes de ese momento.</translation>
    </message>
    <message>
        <source>Aucun jour n&apos;est enregistré sur cet ordinateur depuis le dernier effacement.</source>
        <translation>No hay ningún día registrado en este ordenador desde el último borrado.</translation>
    </message>
    <message>
        <source>Jours enregistrés sur cet ordinateur depuis le dernier effacement : %1.</source>
        <translation>Días registrados en este ordenador desde el último borrado: %1.</translation>
    </message>
    <message>
        <source>Qu&apos;a fait le radar ? (Annuler : rien n&apos;est téléchargé ni effacé.)</source>
        <translation>¿Qué hizo el radar? (Cancelar: no se descarga ni se borra nada.)</translation>
    </message>
    <message>
        <source>Le radar enregistre maintenant ses statistiques autrement que lors du dernier téléchargement, et ce qu&apos;il garde ne permet pas d&apos;établir s&apos;il a vidé sa mémoire à ce changement :</source>
        <translation>El radar registra ahora sus estadísticas de otro modo que en la última descarga, y lo que conserva no permite establecer si vació su memoria en ese cambio:</translation>
    </message>
    <message>
        <source>Mémoire vidée</source>
        <translation>Memoria vaciada</translation>
    </message>
    <message>
        <source>Mémoire conservée</source>
        <translation>Memoria conservada</translation>
    </message>
    <message>
        <source>« %1 » : un effacement est noté à ce changement ; ces jours sont enregistrés à nouveau tels que le radar les donne, en double s&apos;il les avait gardés.</source>
        <translation>«%1»: se anota un borrado en ese cambio; estos días se registran de nuevo tal como el radar los da, por duplicado si los había conservado.</translation>
    </message>
    <message>
        <source>« %1 » : aucun effacement n&apos;est noté ; s&apos;il les avait effacés, les véhicules comptés depuis dans les créneaux déjà enregistrés de ces jours seraient abandonnés.</source>
        <translation>«%1»: no se anota ningún borrado; si los había borrado, los vehículos contados desde entonces en las franjas horarias ya registradas de estos días se abandonarían.</translation>
    </message>
    <message>
        <source>Le matériel n&apos;a pas confirmé le nouveau mode d&apos;enregistrement des statistiques : il l&apos;a peut-être pris. La prochaine lecture du radar le dira.</source>
        <translation>El equipo no ha confirmado el nuevo modo de registro de las estadísticas: quizá lo haya adoptado. La próxima lectura del radar lo dirá.</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : celui du radar n&apos;a pas pu être lu.</source>
        <translation>No se ha enviado el modo de registro de las estadísticas: no se pudo leer el del radar.</translation>
    </message>
    <message>
        <source>étendu</source>
        <translation>extendido</translation>
    </message>
    <message>
        <source>condensé</source>
        <translation>condensado</translation>
    </message>
    <message>
        <source>Le mode d&apos;enregistrement des statistiques n&apos;a pas été envoyé : le radar enregistre en mode %1, période %2, et non en mode %3, période %4. Ce mode ne change que par la fenêtre « Statistiques », qui enregistre d&apos;abord les statistiques du radar.</source>
        <translation>No se ha enviado el modo de registro de las estadísticas: el radar registra en modo %1, período %2, y no en modo %3, período %4. Este modo solo cambia desde la ventana « Estadísticas », que primero guarda las estadísticas del radar.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : son heure n&apos;a pas pu être lue, et les jours enregistrés qu&apos;un réglage en arrière rouvrirait ne peuvent pas être connus.</source>
        <translation>No se ha ajustado el reloj del radar: no se pudo leer su hora, y no se pueden conocer los días registrados que un ajuste hacia atrás volvería a abrir.</translation>
    </message>
    <message>
        <source>L&apos;horloge du radar n&apos;a pas été réglée : la nouvelle heure le ramènerait sur des jours déjà enregistrés (du %1 au %2), et la base de statistiques n&apos;a pas pu noter qu&apos;ils sont à relire.%3</source>
        <translation>No se ha ajustado el reloj del radar: la nueva hora lo llevaría de vuelta a días ya registrados (del %1 al %2), y la base de datos de estadísticas no pudo anotar que deben volver a leerse.%3</translation>
    </message>
    <message>
        <source>le radar n&apos;a pas répondu à temps</source>
        <translation>el radar no respondió a tiempo</translation>
    </message>
    <message>
        <source>La base de statistiques %1 n&apos;a pas pu noter la demande d&apos;effacement avant son envoi.</source>
        <translation>La base de datos de estadísticas %1 no ha podido anotar la solicitud de borrado antes de su envío.</translation>
    </message>
    <message>
        <source>Effacement des statistiques effectué

La base de statistiques n&apos;a pas pu le noter : le prochain contact avec le radar l&apos;établira, avant tout téléchargement.</source>
        <translation>Borrado de las estadísticas realizado

La base de datos de estadísticas no ha podido anotarlo: el próximo contacto con el radar lo establecerá, antes de cualquier descarga.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : l&apos;effacement des statistiques du %1 a bien été fait, il est maintenant enregistré.</source>
        <translation>El radar ha respondido después del fin de la espera: el borrado de las estadísticas del %1 sí se realizó, ahora está registrado.</translation>
    </message>
    <message>
        <source>Le radar a répondu après la fin de l&apos;attente : il a refusé l&apos;effacement des statistiques du %1, ses statistiques sont conservées.</source>
        <translation>El radar ha respondido después del fin de la espera: ha rechazado el borrado de las estadísticas del %1, sus estadísticas se conservan.</translation>
    </message>
</context>
<context>
    <name>MaxSpeed</name>
    <message>
        <source>Paramétrage</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;RAPPEL DANGER&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;AVISO DE PELIGRO&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DECLENCHEMENT AFFICHAGE</source>
        <translation>ACTIVACIÓN DE LA VISUALIZACIÓN</translation>
    </message>
    <message>
        <source>Dépassement vitesse limite</source>
        <translation>Exceso de la velocidad límite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;affiché en alternance avec l&apos;affichage &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;vitesse excessive&apos;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;El mensaje de aviso de peligro se &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;muestra alternándose con la visualización &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&apos;velocidad excesiva&apos;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dépassement vitesse de blocage</source>
        <translation>Exceso de la velocidad de bloqueo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Le message de rappel danger est affiché &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;uniquement quand la vitesse mesurée &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;dépasse le seuil de blocage (record de &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;vitesse).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;El mensaje de aviso de peligro solo se muestra &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;cuando la velocidad medida &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;supera el umbral de bloqueo (récord de &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;velocidad).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Seleccione el modelo de su&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;radar en la lista siguiente:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Merlon</source>
        <translation>Merlon</translation>
    </message>
    <message>
        <source>Merlon Smiley / Rappel danger</source>
        <translation>Merlon Smiley / Aviso de peligro</translation>
    </message>
    <message>
        <source>Module messagerie</source>
        <translation>Módulo de mensajes</translation>
    </message>
</context>
<context>
    <name>PlatformFailure</name>
    <message>
        <source>la plateforme n&apos;a pas pu être jointe</source>
        <comment>platform reply</comment>
        <translation>no se ha podido contactar con la plataforma</translation>
    </message>
    <message>
        <source>la plateforme a refusé la demande (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>la plataforma ha rechazado la solicitud (HTTP %1)</translation>
    </message>
    <message>
        <source>la plateforme a répondu par une erreur (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>la plataforma ha respondido con un error (HTTP %1)</translation>
    </message>
    <message>
        <source>la réponse de la plateforme a été perdue</source>
        <comment>platform reply</comment>
        <translation>se ha perdido la respuesta de la plataforma</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas répondu à temps</source>
        <comment>platform reply</comment>
        <translation>la plataforma no ha respondido a tiempo</translation>
    </message>
    <message>
        <source>le certificat de la plateforme a été refusé</source>
        <comment>platform reply</comment>
        <translation>se ha rechazado el certificado de la plataforma</translation>
    </message>
    <message>
        <source>la réponse de la plateforme n&apos;a pas pu être lue</source>
        <comment>platform reply</comment>
        <translation>no se ha podido leer la respuesta de la plataforma</translation>
    </message>
    <message>
        <source>la plateforme n&apos;a pas encore répondu</source>
        <comment>platform reply</comment>
        <translation>la plataforma todavía no ha respondido</translation>
    </message>
</context>
<context>
    <name>PortSelect</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Selección del puerto de comunicación</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/images/logo.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez sélectionner le port de communication&lt;br/&gt;à utiliser puis cliquer sur OK pour lancer la &lt;br/&gt;connexion sur le radar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccione el puerto de comunicación&lt;br/&gt;que desea utilizar y haga clic en Aceptar para iniciar la &lt;br/&gt;conexión con el radar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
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
        <translation>Procesando ...%1 X %2</translation>
    </message>
    <message>
        <source>Checking internet connection</source>
        <translation>Comprobando la conexión a Internet</translation>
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
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Revendeur</source>
        <translation>Distribuidor</translation>
    </message>
    <message>
        <source>Usine</source>
        <translation>Fábrica</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Programmation</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Synthèse</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnóstico</translation>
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
        <translation>Ya se está ejecutando una instancia de VyrCom:
Se enviará automáticamente una solicitud de cierre
Haga clic en Aceptar para continuar ...
</translation>
    </message>
    <message>
        <source>La demande d&apos;arrêt de l&apos;instance VyrCom précédente a échoué
</source>
        <translation>La solicitud de cierre de la instancia anterior de VyrCom ha fallado
</translation>
    </message>
    <message>
        <source>Chargement des fichiers de langue</source>
        <translation>Cargando los archivos de idioma</translation>
    </message>
    <message>
        <source>Chargement du thème</source>
        <translation>Cargando el tema</translation>
    </message>
    <message>
        <source>Initialisations ...</source>
        <translation>Inicializando ...</translation>
    </message>
    <message>
        <source>Recherche connexion Internet</source>
        <translation>Buscando conexión a Internet</translation>
    </message>
    <message>
        <source>Recherche des mises à jour ...</source>
        <translation>Buscando actualizaciones ...</translation>
    </message>
    <message>
        <source>Vérification VyrWeb ...</source>
        <translation>Comprobando VyrWeb ...</translation>
    </message>
    <message>
        <source>Recherche d&apos;un matériel</source>
        <translation>Buscando un equipo</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vyrcom</source>
        <translation>Vyrcom</translation>
    </message>
    <message>
        <source>Intégration des données ...</source>
        <comment>task</comment>
        <translation>Integrando los datos ...</translation>
    </message>
    <message>
        <source>Calcul des statistiques ...</source>
        <comment>task</comment>
        <translation>Calculando las estadísticas ...</translation>
    </message>
    <message>
        <source>Traitement en cours ...</source>
        <comment>task</comment>
        <translation>Procesando ...</translation>
    </message>
    <message>
        <source>Traitement Ok</source>
        <comment>task</comment>
        <translation>Procesamiento correcto</translation>
    </message>
    <message>
        <source>Traitement en attente</source>
        <comment>task</comment>
        <translation>Procesamiento en espera</translation>
    </message>
    <message>
        <source>Traitement en cours</source>
        <comment>task</comment>
        <translation>Procesamiento en curso</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Procesamiento fallido</translation>
    </message>
    <message>
        <source>Seuils de vitesse</source>
        <translation>Umbrales de velocidad</translation>
    </message>
    <message>
        <source>Bus et niveaux de communication</source>
        <translation>Bus y niveles de comunicación</translation>
    </message>
    <message>
        <source>Gestion d&apos;alimentation</source>
        <translation>Gestión de la alimentación</translation>
    </message>
    <message>
        <source>Seuils de vitesse Custom</source>
        <translation>Umbrales de velocidad personalizados</translation>
    </message>
    <message>
        <source>Mode d&apos;affichage</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>Horloge interne</source>
        <translation>Reloj interno</translation>
    </message>
    <message>
        <source>Gain du radar</source>
        <translation>Ganancia del radar</translation>
    </message>
    <message>
        <source>Délais de gestion affichage</source>
        <translation>Retardos de gestión de la visualización</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Plages horaires</source>
        <translation>Intervalos horarios</translation>
    </message>
    <message>
        <source>Nombre de points</source>
        <translation>Número de puntos</translation>
    </message>
    <message>
        <source>Mode de test</source>
        <translation>Modo de prueba</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse</source>
        <translation>Lectura: umbrales de velocidad</translation>
    </message>
    <message>
        <source>Acquisition: Bus et niveaux de communication</source>
        <translation>Lectura: bus y niveles de comunicación</translation>
    </message>
    <message>
        <source>Acquisition: Gestion d&apos;alimentation</source>
        <translation>Lectura: gestión de la alimentación</translation>
    </message>
    <message>
        <source>Acquisition: Seuils de vitesse Custom</source>
        <translation>Lectura: umbrales de velocidad personalizados</translation>
    </message>
    <message>
        <source>Acquisition: Mode d&apos;affichage</source>
        <translation>Lectura: modo de visualización</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne</source>
        <translation>Lectura: reloj interno</translation>
    </message>
    <message>
        <source>Acquisition: Gain du radar</source>
        <translation>Lectura: ganancia del radar</translation>
    </message>
    <message>
        <source>Acquisition: Délais de gestion affichage</source>
        <translation>Lectura: retardos de gestión de la visualización</translation>
    </message>
    <message>
        <source>Acquisition: Identification</source>
        <translation>Lectura: identificación</translation>
    </message>
    <message>
        <source>Acquisition: Plages horaires</source>
        <translation>Lectura: intervalos horarios</translation>
    </message>
    <message>
        <source>Acquisition: Nombre de points</source>
        <translation>Lectura: número de puntos</translation>
    </message>
    <message>
        <source>Informations statistiques</source>
        <translation>Información de estadísticas</translation>
    </message>
    <message>
        <source>Acquisition globale des statistiques</source>
        <translation>Lectura global de las estadísticas</translation>
    </message>
    <message>
        <source>Effacement des statistiques</source>
        <translation>Borrado de las estadísticas</translation>
    </message>
    <message>
        <source>Acquisition des statistiques par fragments</source>
        <translation>Lectura de las estadísticas por fragmentos</translation>
    </message>
    <message>
        <source>Selection d&apos;un radar</source>
        <translation>Selección de un radar</translation>
    </message>
    <message>
        <source>Effacement du fichier de configuration</source>
        <translation>Borrado del archivo de configuración</translation>
    </message>
    <message>
        <source>Demande de mise à l&apos;heure</source>
        <translation>Solicitud de puesta en hora</translation>
    </message>
    <message>
        <source>Modification du nombre de radars gérés</source>
        <translation>Modificación del número de radares gestionados</translation>
    </message>
    <message>
        <source>Lecture de l&apos;ID sélectionné</source>
        <translation>Lectura del ID seleccionado</translation>
    </message>
    <message>
        <source>Lecture du fichier de configuration du radar</source>
        <translation>Lectura del archivo de configuración del radar</translation>
    </message>
    <message>
        <source>Liste des radars enregistrés</source>
        <translation>Lista de los radares guardados</translation>
    </message>
    <message>
        <source>Lecture version du logiciel interne</source>
        <translation>Lectura de la versión del software interno</translation>
    </message>
    <message>
        <source>Stockage commande de configuration</source>
        <translation>Almacenamiento de un comando de configuración</translation>
    </message>
    <message>
        <source>Réinitialisation mémoire</source>
        <translation>Reinicialización de la memoria</translation>
    </message>
    <message>
        <source>Luminosité</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Acquisition: luminosité</source>
        <translation>Lectura: luminosidad</translation>
    </message>
    <message>
        <source>Seuils de luminosité</source>
        <translation>Umbrales de luminosidad</translation>
    </message>
    <message>
        <source>Acquisition: seuils de luminosité</source>
        <translation>Lectura: umbrales de luminosidad</translation>
    </message>
    <message>
        <source>Offset de vitesse</source>
        <translation>Compensación de velocidad</translation>
    </message>
    <message>
        <source>Acquisition: offset de vitesse</source>
        <translation>Lectura: compensación de velocidad</translation>
    </message>
    <message>
        <source>Numéro de série produit</source>
        <translation>Número de serie del producto</translation>
    </message>
    <message>
        <source>Acquisition: modèle de radar</source>
        <translation>Lectura: modelo de radar</translation>
    </message>
    <message>
        <source>Acquisition: modèle de module messagerie</source>
        <translation>Lectura: modelo de módulo de mensajes</translation>
    </message>
    <message>
        <source>Acquisition: modèle de mémoire</source>
        <translation>Lectura: modelo de memoria</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques</source>
        <translation>Modo de registro de estadísticas</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques</source>
        <translation>Lectura: modo de registro de estadísticas</translation>
    </message>
    <message>
        <source>Vérifications auto-configuration</source>
        <translation>Comprobaciones de autoconfiguración</translation>
    </message>
    <message>
        <source>Chargement messages prédéfinis</source>
        <translation>Carga de los mensajes predefinidos</translation>
    </message>
    <message>
        <source>Gestion mode de mesure</source>
        <translation>Gestión del modo de medición</translation>
    </message>
    <message>
        <source>Acquisition mode de mesure</source>
        <translation>Lectura del modo de medición</translation>
    </message>
    <message>
        <source>Mode espion</source>
        <translation>Modo espía</translation>
    </message>
    <message>
        <source>Mode de test entrant/sortant</source>
        <translation>Modo de prueba entrante/saliente</translation>
    </message>
    <message>
        <source>Chargement des messages</source>
        <translation>Carga de los mensajes</translation>
    </message>
    <message>
        <source>Luminosité avancée</source>
        <translation>Luminosidad avanzada</translation>
    </message>
    <message>
        <source>Vitesse intermédiaire (ambre)</source>
        <translation>Velocidad intermedia (ámbar)</translation>
    </message>
    <message>
        <source>Vérification vitesse intermédiaire (ambre)</source>
        <translation>Comprobación de la velocidad intermedia (ámbar)</translation>
    </message>
    <message>
        <source>Seuil batterie alternance niveau puissance</source>
        <translation>Umbral de batería para alternar el nivel de potencia</translation>
    </message>
    <message>
        <source>Vérification seuil batterie niveau puissance</source>
        <translation>Comprobación del umbral de batería del nivel de potencia</translation>
    </message>
    <message>
        <source>Vérification mode espion</source>
        <translation>Comprobación del modo espía</translation>
    </message>
    <message>
        <source>Configuration des afficheurs</source>
        <translation>Configuración de las pantallas</translation>
    </message>
    <message>
        <source>Anomalies panneau numérique</source>
        <translation>Anomalías del panel numérico</translation>
    </message>
    <message>
        <source>Luminosité ambiante</source>
        <translation>Luminosidad ambiente</translation>
    </message>
    <message>
        <source>Anomalies panneau texte</source>
        <translation>Anomalías del panel de texto</translation>
    </message>
    <message>
        <source>Test du modem</source>
        <translation>Prueba del módem</translation>
    </message>
    <message>
        <source>Diagnostic connexion GPRS</source>
        <translation>Diagnóstico de la conexión GPRS</translation>
    </message>
    <message>
        <source>Acquisition modele materiel</source>
        <translation>Lectura del modelo del equipo</translation>
    </message>
    <message>
        <source>Acquisition : mode dynamique</source>
        <translation>Lectura: modo dinámico</translation>
    </message>
    <message>
        <source>Mode dynamique</source>
        <translation>Modo dinámico</translation>
    </message>
    <message>
        <source>Gestion liste serveurs GPRS</source>
        <translation>Gestión de la lista de servidores GPRS</translation>
    </message>
    <message>
        <source>Acquisition liste serveur GPRS</source>
        <translation>Lectura de la lista de servidores GPRS</translation>
    </message>
    <message>
        <source>Acquisition des defauts</source>
        <translation>Lectura de los fallos</translation>
    </message>
    <message>
        <source>Gestion configuration GPRS</source>
        <translation>Gestión de la configuración GPRS</translation>
    </message>
    <message>
        <source>Acquisition configuration GPRS</source>
        <translation>Lectura de la configuración GPRS</translation>
    </message>
    <message>
        <source>Gestion alimentation GPRS</source>
        <translation>Gestión de la alimentación GPRS</translation>
    </message>
    <message>
        <source>Acquisition gestion alimentation GPRS</source>
        <translation>Lectura de la gestión de la alimentación GPRS</translation>
    </message>
    <message>
        <source>Gestion mode d&apos;affichage</source>
        <translation>Gestión del modo de visualización</translation>
    </message>
    <message>
        <source>Acquisition mode affichage</source>
        <translation>Lectura del modo de visualización</translation>
    </message>
    <message>
        <source>Acquisition temperature interne</source>
        <translation>Lectura de la temperatura interna</translation>
    </message>
    <message>
        <source>Acquisition tensions batterie</source>
        <translation>Lectura de las tensiones de la batería</translation>
    </message>
    <message>
        <source>Acquisition luminosité ambiante</source>
        <translation>Lectura de la luminosidad ambiente</translation>
    </message>
    <message>
        <source>Fermeture de session</source>
        <translation>Cierre de sesión</translation>
    </message>
    <message>
        <source>Acquisition Luminosité avancée</source>
        <translation>Lectura de la luminosidad avanzada</translation>
    </message>
    <message>
        <source>Acquisition position</source>
        <translation>Lectura de la posición</translation>
    </message>
    <message>
        <source> Mode flash position custom</source>
        <translation> Modo flash posición personalizada</translation>
    </message>
    <message>
        <source>Acquisition Mode flash position custom</source>
        <translation>Lectura del modo flash posición personalizada</translation>
    </message>
    <message>
        <source>Acquisition Mot de configuration</source>
        <translation>Lectura de la palabra de configuración</translation>
    </message>
    <message>
        <source> Mot de configuration</source>
        <translation> Palabra de configuración</translation>
    </message>
    <message>
        <source>Réinitialisation matérielle</source>
        <translation>Reinicialización del hardware</translation>
    </message>
    <message>
        <source>Parametrage avance comptage</source>
        <translation>Configuración avanzada del conteo</translation>
    </message>
    <message>
        <source>Acquisition parametres avance comptage</source>
        <translation>Lectura de los parámetros avanzados de conteo</translation>
    </message>
    <message>
        <source>Acquisition mode ambre uniquement</source>
        <translation>Lectura del modo solo ámbar</translation>
    </message>
    <message>
        <source>Parametrage mode ambre uniquement</source>
        <translation>Configuración del modo solo ámbar</translation>
    </message>
    <message>
        <source>Acquisition Identification SIM</source>
        <translation>Lectura de la identificación SIM</translation>
    </message>
    <message>
        <source>Acquisition Identification module GPRS</source>
        <translation>Lectura de la identificación del módulo GPRS</translation>
    </message>
    <message>
        <source>Acquisition etat mise à jour logiciel</source>
        <translation>Lectura del estado de la actualización del software</translation>
    </message>
    <message>
        <source>Acquisition version firmware detaillee</source>
        <translation>Lectura de la versión detallada del firmware</translation>
    </message>
    <message>
        <source>Acquisition statut peripheriques</source>
        <translation>Lectura del estado de los periféricos</translation>
    </message>
    <message>
        <source>Authentification</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Parametrage du calendrier</source>
        <translation>Configuración del calendario</translation>
    </message>
    <message>
        <source>Acquisition calendrier etendu</source>
        <translation>Lectura del calendario extendido</translation>
    </message>
    <message>
        <source>Parametrage des slots</source>
        <translation>Configuración de las franjas</translation>
    </message>
    <message>
        <source>Acquisition definition des slots</source>
        <translation>Lectura de la definición de las franjas</translation>
    </message>
    <message>
        <source>Parametrage de la TimeZone</source>
        <translation>Configuración de la zona horaria</translation>
    </message>
    <message>
        <source>Acquisition TimeZone</source>
        <translation>Lectura de la zona horaria</translation>
    </message>
    <message>
        <source>Heure de connexion</source>
        <translation>Hora de conexión</translation>
    </message>
    <message>
        <source>Paramètrage Heure de connexion</source>
        <translation>Configuración de la hora de conexión</translation>
    </message>
    <message>
        <source>Acquisition période de remontée des défauts</source>
        <translation>Lectura del periodo de notificación de fallos</translation>
    </message>
    <message>
        <source>Acquisition position GPS</source>
        <translation>Lectura de la posición GPS</translation>
    </message>
    <message>
        <source>Acquisition serveur GPRS secondaire</source>
        <translation>Lectura del servidor GPRS secundario</translation>
    </message>
    <message>
        <source>Serveur GPRS secondaire</source>
        <translation>Servidor GPRS secundario</translation>
    </message>
    <message>
        <source>Liste statistiques mémorisées</source>
        <translation>Lista de estadísticas almacenadas</translation>
    </message>
    <message>
        <source>Acquisition des statistiques radar</source>
        <translation>Lectura de las estadísticas del radar</translation>
    </message>
    <message>
        <source>Récupération des messages</source>
        <translation>Recuperación de los mensajes</translation>
    </message>
    <message>
        <source>Récupération metadata afficheurs texte</source>
        <translation>Recuperación de los metadatos de las pantallas de texto</translation>
    </message>
    <message>
        <source>Récupération paramètre chargeur batterie</source>
        <translation>Recuperación de los parámetros del cargador de batería</translation>
    </message>
    <message>
        <source>Liste statistiques energetiques memorisées</source>
        <translation>Lista de estadísticas energéticas almacenadas</translation>
    </message>
    <message>
        <source>Lecture statistiques energetiques memorisées</source>
        <translation>Lectura de las estadísticas energéticas almacenadas</translation>
    </message>
    <message>
        <source>Effacement statistiques energetiques memorisées</source>
        <translation>Borrado de las estadísticas energéticas almacenadas</translation>
    </message>
    <message>
        <source>Acquisition: mode enreg. statistiques avancée</source>
        <translation>Lectura: modo de registro de estadísticas avanzado</translation>
    </message>
    <message>
        <source>Mode d&apos;enregistrement statistiques avancée</source>
        <translation>Modo de registro de estadísticas avanzado</translation>
    </message>
    <message>
        <source>Horloge interne (seconds)</source>
        <translation>Reloj interno (segundos)</translation>
    </message>
    <message>
        <source>Acquisition: Horloge interne (seconds)</source>
        <translation>Lectura: reloj interno (segundos)</translation>
    </message>
    <message>
        <source>Récupération status chargeur batterie</source>
        <translation>Recuperación del estado del cargador de batería</translation>
    </message>
    <message>
        <source>Test de débit transmission</source>
        <translation>Prueba de tasa de transmisión</translation>
    </message>
    <message>
        <source>Initialisation mise à jour firmware</source>
        <translation>Inicialización de la actualización del firmware</translation>
    </message>
    <message>
        <source>Teléchargement du firmware</source>
        <translation>Carga del firmware</translation>
    </message>
    <message>
        <source>Teléchargement du firmware optimise</source>
        <translation>Carga optimizada del firmware</translation>
    </message>
    <message>
        <source>Status mise à jour du firmware</source>
        <translation>Estado de la actualización del firmware</translation>
    </message>
    <message>
        <source>Erreur interne - contactez votre revendeur</source>
        <comment>firmware support</comment>
        <translation>Error interno - póngase en contacto con su distribuidor</translation>
    </message>
    <message>
        <source>Le logiciel version %1 de votre radar n&apos;est plus supporté par cette version de VyrCom.&lt;br/&gt;&lt;br/&gt;Nous vous remercions de contacter le support technique.</source>
        <translation>La versión %1 del software de su radar ya no es compatible con esta versión de VyrCom.&lt;br/&gt;&lt;br/&gt;Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Modem :</source>
        <translation>Módem:</translation>
    </message>
    <message>
        <source>Afficheur texte :</source>
        <translation>Pantalla de texto:</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fabricant afficheur numérique :</source>
        <translation>Fabricante de la pantalla numérica:</translation>
    </message>
    <message>
        <source>Couleur afficheur numérique :</source>
        <translation>Color de la pantalla numérica:</translation>
    </message>
    <message>
        <source>Bicolore</source>
        <translation>Bicolor</translation>
    </message>
    <message>
        <source>Monochrone</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>Symbole alternatif :</source>
        <translation>Símbolo alternativo:</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Peligro</translation>
    </message>
    <message>
        <source>Fabricant afficheur texte :</source>
        <translation>Fabricante de la pantalla de texto:</translation>
    </message>
    <message>
        <source>Type de module radar :</source>
        <translation>Tipo de módulo de radar:</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Carte SIM OK</source>
        <translation>Tarjeta SIM correcta</translation>
    </message>
    <message>
        <source>Carte SIM absente</source>
        <translation>Sin tarjeta SIM</translation>
    </message>
    <message>
        <source>Code pin incorrect</source>
        <translation>Código PIN incorrecto</translation>
    </message>
    <message>
        <source>Carte SIM en erreur</source>
        <translation>Error de la tarjeta SIM</translation>
    </message>
    <message>
        <source>Pas de réseau</source>
        <translation>Sin red</translation>
    </message>
    <message>
        <source>Mode standard</source>
        <translation>Modo estándar</translation>
    </message>
    <message>
        <source>Mode roaming</source>
        <translation>Modo itinerancia</translation>
    </message>
    <message>
        <source>Echec de connexion</source>
        <translation>Fallo de conexión</translation>
    </message>
    <message>
        <source>Niveau de réception=%1</source>
        <translation>Nivel de recepción=%1</translation>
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
        <translation>Aplicación VYR-MOBILE</translation>
    </message>
    <message>
        <source>Serveur VyrWeb</source>
        <comment>Calendar origin</comment>
        <translation>Servidor VyrWeb</translation>
    </message>
    <message>
        <source>Logiciel VyrCom</source>
        <comment>Calendar origin</comment>
        <translation>Software VyrCom</translation>
    </message>
    <message>
        <source>Aucune requete enregistree</source>
        <translation>Ninguna solicitud registrada</translation>
    </message>
    <message>
        <source>Requete enregistree</source>
        <translation>Solicitud registrada</translation>
    </message>
    <message>
        <source>Telechargement commencé et mis en pause</source>
        <translation>Descarga iniciada y en pausa</translation>
    </message>
    <message>
        <source>Erreur de connexion au serveur FTP</source>
        <translation>Error de conexión con el servidor FTP</translation>
    </message>
    <message>
        <source>Fichier corrompu</source>
        <translation>Archivo dañado</translation>
    </message>
    <message>
        <source>Probleme de memoire flash</source>
        <translation>Problema de memoria flash</translation>
    </message>
    <message>
        <source>Nombre de cycle R/W sur Flash externe trop grand</source>
        <translation>Demasiados ciclos de L/E en la flash externa</translation>
    </message>
    <message>
        <source>limite consommation GPRS atteinte</source>
        <translation>límite de consumo GPRS alcanzado</translation>
    </message>
    <message>
        <source>Fichier telecharge en attente d&apos;analyse/conversion</source>
        <translation>Archivo descargado en espera de análisis/conversión</translation>
    </message>
    <message>
        <source>Fichier verifie, en attente de conversion</source>
        <translation>Archivo comprobado, en espera de conversión</translation>
    </message>
    <message>
        <source>Fichier pret pour ecriture en memoire externe</source>
        <translation>Archivo listo para su escritura en la memoria externa</translation>
    </message>
    <message>
        <source>Status inconnu</source>
        <comment>audit gprs</comment>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Batterie            :</source>
        <translation>Batería             :</translation>
    </message>
    <message>
        <source>Afficheur numérique :</source>
        <translation>Pantalla numérica   :</translation>
    </message>
    <message>
        <source>Radar               :</source>
        <translation>Radar               :</translation>
    </message>
    <message>
        <source>Horloge             :</source>
        <translation>Reloj               :</translation>
    </message>
    <message>
        <source>Mémoire             :</source>
        <translation>Memoria             :</translation>
    </message>
    <message>
        <source>Afficheur texte     :</source>
        <translation>Pantalla de texto   :</translation>
    </message>
    <message>
        <source>Erreur à l&apos;ouverture du fichier %1 </source>
        <translation>Error al abrir el archivo %1 </translation>
    </message>
    <message>
        <source>Rapport d&apos;audit système Vasktel</source>
        <translation>Informe de auditoría del sistema Vasktel</translation>
    </message>
    <message>
        <source>Version engine : %1</source>
        <translation>Versión del motor: %1</translation>
    </message>
    <message>
        <source>Vasktel, radars pédagogiques et afficheurs de vitesse</source>
        <translation>Vasktel, radares pedagógicos y pantallas de velocidad</translation>
    </message>
    <message>
        <source>Confidentialité : </source>
        <translation>Confidencialidad: </translation>
    </message>
    <message>
        <source>Ces informations sont confidentielles et ne seront pas communiquées à des tiers</source>
        <translation>Esta información es confidencial y no se comunicará a terceros</translation>
    </message>
    <message>
        <source>Vous pouvez contacter le Service Après-vente Vasktel pour plus d&apos;informations.</source>
        <translation>Puede ponerse en contacto con el servicio posventa de Vasktel para obtener más información.</translation>
    </message>
    <message>
        <source>Nous contacter:</source>
        <translation>Contacto:</translation>
    </message>
    <message>
        <source>Service Après-vente Vasktel</source>
        <translation>Servicio posventa de Vasktel</translation>
    </message>
    <message>
        <source>Joignez ce rapport à votre demande ; les coordonnées du service figurent dans la documentation livrée avec le radar.</source>
        <translation>Adjunte este informe a su solicitud; los datos de contacto del servicio figuran en la documentación entregada con el radar.</translation>
    </message>
    <message>
        <source>Date de production du rapport : </source>
        <translation>Fecha de elaboración del informe: </translation>
    </message>
    <message>
        <source>Version logiciel VyrCom : </source>
        <translation>Versión del software VyrCom: </translation>
    </message>
    <message>
        <source> revision </source>
        <translation> revisión </translation>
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
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Version logiciel radar : </source>
        <translation>Versión del software del radar: </translation>
    </message>
    <message>
        <source>Numéro de série : </source>
        <translation>Número de serie: </translation>
    </message>
    <message>
        <source>Nom du radar : </source>
        <translation>Nombre del radar: </translation>
    </message>
    <message>
        <source>Etat du matériel</source>
        <translation>Estado del equipo</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Audit : </source>
        <translation>Auditoría: </translation>
    </message>
    <message>
        <source>Fichier d&apos;audit détaillé</source>
        <translation>Archivo de auditoría detallado</translation>
    </message>
    <message>
        <source>Fin du rapport</source>
        <translation>Fin del informe</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Vos fichiers de statistiques ont été déplacés dans le répertoire
 %1 

</source>
        <translation>Sus archivos de estadísticas se han trasladado a la carpeta
 %1 

</translation>
    </message>
    <message>
        <source>%1 fichier(s) déplacé(s) et %2 répertoire(s) créé(s)
</source>
        <translation>Archivos trasladados: %1, carpetas creadas: %2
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
        <translation>CARGA INTERRUMPIDA

Este archivo de parámetros no es compatible
con esta versión de VYRCOM.
</translation>
    </message>
    <message>
        <source>le numéro du mode %1</source>
        <translation>el número del modo %1</translation>
    </message>
    <message>
        <source>la vitesse changement de couleur du mode %1</source>
        <translation>la velocidad de cambio de color del modo %1</translation>
    </message>
    <message>
        <source>la vitesse minimum d&apos;affichage du mode %1</source>
        <translation>la velocidad mínima de visualización del modo %1</translation>
    </message>
    <message>
        <source>la vitesse de blocage de l&apos;affichage du mode %1</source>
        <translation>la velocidad de bloqueo de la visualización del modo %1</translation>
    </message>
    <message>
        <source>la vitesse déclenchement clignotement du mode %1</source>
        <translation>la velocidad de activación del parpadeo del modo %1</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du relais du mode %1</source>
        <translation>la velocidad de activación del relé del modo %1</translation>
    </message>
    <message>
        <source>la durée d&apos;activation du relais du mode %1</source>
        <translation>la duración de activación del relé del modo %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage de la vitesse du mode %1</source>
        <translation>la duración de visualización de la velocidad del modo %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage complémentaire du mode %1</source>
        <translation>la duración de visualización complementaria del modo %1</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage du message du mode %1</source>
        <translation>la duración de visualización del mensaje del modo %1</translation>
    </message>
    <message>
        <source>la durée de clignotement du mode %1</source>
        <translation>la duración del parpadeo del modo %1</translation>
    </message>
    <message>
        <source>le nombre de points %1</source>
        <translation>el número de puntos %1</translation>
    </message>
    <message>
        <source>la vitesse des points %1</source>
        <translation>la velocidad de los puntos %1</translation>
    </message>
    <message>
        <source>la référence de vitesse</source>
        <translation>la referencia de velocidad</translation>
    </message>
    <message>
        <source>l&apos;affichage alternatif</source>
        <translation>la visualización alternativa</translation>
    </message>
    <message>
        <source>l&apos;unité de vitesse</source>
        <translation>la unidad de velocidad</translation>
    </message>
    <message>
        <source>le gain du radar</source>
        <translation>la ganancia del radar</translation>
    </message>
    <message>
        <source>le délai d&apos;auto-extinction</source>
        <translation>el retardo de apagado automático</translation>
    </message>
    <message>
        <source>la durée d&apos;affichage à la mise sous tension</source>
        <translation>la duración de visualización al encender</translation>
    </message>
    <message>
        <source>le seuil de batterie bonne</source>
        <translation>el umbral de batería buena</translation>
    </message>
    <message>
        <source>le seuil de batterie faible</source>
        <translation>el umbral de batería baja</translation>
    </message>
    <message>
        <source>le seuil d&apos;extinction</source>
        <translation>el umbral de apagado</translation>
    </message>
    <message>
        <source>le seuil de niveau de puissance</source>
        <translation>el umbral de nivel de potencia</translation>
    </message>
    <message>
        <source>la vitesse de début du test</source>
        <translation>la velocidad de inicio de la prueba</translation>
    </message>
    <message>
        <source>la vitesse de fin du test</source>
        <translation>la velocidad de fin de la prueba</translation>
    </message>
    <message>
        <source>le pas de vitesse du test</source>
        <translation>el paso de velocidad de la prueba</translation>
    </message>
    <message>
        <source>la vitesse du test</source>
        <translation>la velocidad de la prueba</translation>
    </message>
    <message>
        <source>la luminosité</source>
        <translation>la luminosidad</translation>
    </message>
    <message>
        <source>le seuil bas de luminosité %1</source>
        <translation>el umbral bajo de luminosidad %1</translation>
    </message>
    <message>
        <source>le seuil haut de luminosité %1</source>
        <translation>el umbral alto de luminosidad %1</translation>
    </message>
    <message>
        <source>l&apos;offset de vitesse</source>
        <translation>la compensación de velocidad</translation>
    </message>
    <message>
        <source>le sens des statistiques</source>
        <translation>el sentido de las estadísticas</translation>
    </message>
    <message>
        <source>la résolution de l&apos;afficheur texte</source>
        <translation>la resolución de la pantalla de texto</translation>
    </message>
    <message>
        <source>le seuil d&apos;avertissement du mode %1</source>
        <translation>el umbral de advertencia del modo %1</translation>
    </message>
    <message>
        <source>le mode espion</source>
        <translation>el modo espía</translation>
    </message>
    <message>
        <source>la fréquence du mode espion</source>
        <translation>la frecuencia del modo espía</translation>
    </message>
    <message>
        <source>la vitesse de déclenchement du flash</source>
        <translation>la velocidad de activación del flash</translation>
    </message>
    <message>
        <source>la pause avant le flash</source>
        <translation>la pausa antes del flash</translation>
    </message>
    <message>
        <source>la durée du flash</source>
        <translation>la duración del flash</translation>
    </message>
    <message>
        <source>la pause après le flash</source>
        <translation>la pausa después del flash</translation>
    </message>
    <message>
        <source>la puissance du flash</source>
        <translation>la potencia del flash</translation>
    </message>
    <message>
        <source>le message du flash</source>
        <translation>el mensaje del flash</translation>
    </message>
    <message>
        <source>%1 vaut %2, hors de %3 à %4</source>
        <translation>%1 vale %2, fuera de %3 a %4</translation>
    </message>
    <message>
        <source>la révision du logiciel interne</source>
        <translation>la revisión del software interno</translation>
    </message>
    <message>
        <source>la vitesse du message %1 du mode %2</source>
        <translation>la velocidad del mensaje %1 del modo %2</translation>
    </message>
    <message>
        <source>la luminosité ambiante de la courbe %1</source>
        <translation>la luminosidad ambiente de la curva %1</translation>
    </message>
    <message>
        <source>le niveau de la courbe %1</source>
        <translation>el nivel de la curva %1</translation>
    </message>
    <message>
        <source>le message standard du flash</source>
        <translation>el mensaje flash estándar</translation>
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
        <translation>Mostrar al iniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>La page %1 n&apos;a pas pu être chargée.</source>
        <translation>No se ha podido cargar la página %1.</translation>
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
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Seuil economie d&apos;énergie:</source>
        <translation>Umbral de ahorro de energía:</translation>
    </message>
    <message>
        <source>Niveau maximum du signal</source>
        <translation>Nivel máximo de la señal</translation>
    </message>
    <message>
        <source>Seuil de détection des mesures:</source>
        <translation>Umbral de detección de las mediciones:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Mode économie d&apos;énergie désactivé&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#ff5500;&quot;&gt;Modo de ahorro de energía desactivado&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;CONFIGURACIÓN DEL RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;PARAMETRAGE DU RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;CONFIGURACIÓN DEL RADAR&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modèle:</source>
        <translation>Modelo:</translation>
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
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Portée du radar:</source>
        <translation>Alcance del radar:</translation>
    </message>
    <message>
        <source>Faible</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Longue</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Règlages manuels</source>
        <translation>Ajustes manuales</translation>
    </message>
    <message>
        <source>Mode économie d&apos;énergie</source>
        <translation>Modo de ahorro de energía</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimise la consommation électrique du radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;A noter&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: L&apos;activation de ce mode ralentit &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;légèrement le temps de réaction du radar  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;lorsqu&apos;un véhicule est à l&apos;approche.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Optimiza el consumo eléctrico del radar.&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; font-weight:600; color:#00aa00;&quot;&gt;Nota&lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;: la activación de este modo ralentiza &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;ligeramente el tiempo de reacción del radar  &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;cuando se aproxima un vehículo.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Paramètre(s) incorrect(s), please check.</source>
        <translation>Parámetro(s) incorrecto(s), compruébelo(s).</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Choix du port de communication</source>
        <translation>Selección del puerto de comunicación</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Veuillez sélectionner votre matériel dans la liste &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;ci-dessous et cliquer sur OK&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot; font-family:&apos;Titillium Web&apos;; font-size:8pt;&quot;&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;Seleccione su equipo en la lista siguiente&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;;&quot;&gt;y haga clic en Aceptar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Avancé</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SlotEditor</name>
    <message>
        <source>Créneau</source>
        <translation>Franja horaria</translation>
    </message>
</context>
<context>
    <name>SlotSelector</name>
    <message>
        <source>Créneaux</source>
        <translation>Franjas horarias</translation>
    </message>
    <message>
        <source>Créneaux horaires</source>
        <translation>Franjas horarias</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Franja</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>nouveau</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être enregistré.</source>
        <translation>No se ha podido guardar la franja horaria &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; est utilisé, vous devez tout d&apos;abord supprimer les calendriers.</source>
        <translation>La franja horaria &apos;%1&apos; está en uso; primero debe eliminar los calendarios.</translation>
    </message>
    <message>
        <source>Vous allez effacer la définition de créneaux:
 &apos;%1&apos; 
Voulez-vous continuer ?</source>
        <translation>Va a borrar la definición de franjas horarias:
 &apos;%1&apos; 
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Le créneau &apos;%1&apos; n&apos;a pas pu être supprimé.</source>
        <translation>No se ha podido eliminar la franja horaria &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistiques</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;STOCKAGE DES STATISTIQUES&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;ALMACENAMIENTO DE LAS ESTADÍSTICAS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>MODE DU RADAR</source>
        <translation>MODO DEL RADAR</translation>
    </message>
    <message>
        <source>Etendu</source>
        <translation>Extendido</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Enregistre à la seconde près l&apos;heure de&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;chaque relevé. Recommandé pour des&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; campagnes de mesures ponctuelles.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Registra al segundo la hora de&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;cada lectura. Recomendado para&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt; campañas de medición puntuales.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Condensé</source>
        <translation>Condensado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Regoupe les mesures par vitesse sur des &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;tranches de 30 minutes. Adapté pour &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;connaître l&apos;évolution des comportements&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;sur des périodes de plusieurs mois.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Agrupa las mediciones por velocidad en &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;tramos de 30 minutos. Adecuado para &lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;conocer la evolución de los comportamientos&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;justify&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;en periodos de varios meses.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enregistrer les données existantes</source>
        <translation>Guardar los datos existentes</translation>
    </message>
</context>
<context>
    <name>StatsDatabase</name>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de données.</source>
        <translation>El archivo %1 no es una base de datos.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est endommagée : elle n&apos;a été ni lue ni modifiée.</source>
        <translation>La base de datos de estadísticas %1 está dañada: no se ha leído ni modificado.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une base de statistiques : il contient la table %2 d&apos;un autre programme. Il n&apos;a pas été modifié.</source>
        <translation>El archivo %1 no es una base de datos de estadísticas: contiene la tabla %2 de otro programa. No se ha modificado.</translation>
    </message>
    <message>
        <source>La base de statistiques %1 est utilisée par un autre programme : elle n&apos;a pas été modifiée.</source>
        <translation>La base de datos de estadísticas %1 está en uso por otro programa: no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>TestMsg</name>
    <message>
        <source>Paramétrage</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;MESSAGE DE TEST&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; font-weight:600; color:#0000ff;&quot;&gt;MENSAJE DE PRUEBA&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Texte:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Allumer toutes les LED</source>
        <translation>Encender todos los LED</translation>
    </message>
</context>
<context>
    <name>Utils::FileUtils</name>
    <message>
        <source>Refusing to remove root directory.</source>
        <translation>No se permite eliminar el directorio raíz.</translation>
    </message>
    <message>
        <source>Refusing to remove your home directory.</source>
        <translation>No se permite eliminar su directorio personal.</translation>
    </message>
    <message>
        <source>Failed to remove directory &quot;%1&quot;.</source>
        <translation>No se ha podido eliminar la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to remove file &quot;%1&quot;.</source>
        <translation>No se ha podido eliminar el archivo &quot;%1&quot;.</translation>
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
        <translation>Inicializando ...</translation>
    </message>
    <message>
        <source>Interrogation serveur ...</source>
        <comment>task</comment>
        <translation>Consultando el servidor ...</translation>
    </message>
    <message>
        <source>Erreur communication ...</source>
        <comment>task</comment>
        <translation>Error de comunicación ...</translation>
    </message>
    <message>
        <source>Traitement terminé</source>
        <comment>task</comment>
        <translation>Procesamiento finalizado</translation>
    </message>
    <message>
        <source>Traitement en echec</source>
        <comment>task</comment>
        <translation>Procesamiento fallido</translation>
    </message>
    <message>
        <source>Pas de traitement en cours</source>
        <comment>task</comment>
        <translation>Ningún procesamiento en curso</translation>
    </message>
</context>
<context>
    <name>VyrFleet</name>
    <message>
        <source>Téléchargement du logiciel...</source>
        <translation>Descargando el software...</translation>
    </message>
    <message>
        <source>Abandonner</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Envoi du logiciel %1</source>
        <translation>Envío del software %1</translation>
    </message>
    <message>
        <source>Paquet %1/%2 (total=%3)</source>
        <translation>Paquete %1/%2 (total=%3)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Langues</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez la langue que vous souhaitez utiliser pour VyrCom.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pourrez toujours modifier ce choix plus tard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccione el idioma que desea utilizar en VyrCom.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Podrá modificar esta elección más adelante en cualquier momento.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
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
        <translation>Indexando %p%</translation>
    </message>
</context>
<context>
    <name>extendedScheduler</name>
    <message>
        <source>Calendrier annuel</source>
        <translation>Calendario anual</translation>
    </message>
</context>
<context>
    <name>qorvController</name>
    <message>
        <source>File open error</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>Bad file format</source>
        <translation>Formato de archivo incorrecto</translation>
    </message>
    <message>
        <source>File write error</source>
        <translation>Error de escritura del archivo</translation>
    </message>
    <message>
        <source>Radar</source>
        <comment>controller</comment>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>ping</comment>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>ping</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Communication error</source>
        <comment>account</comment>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Json parse error</source>
        <comment>account</comment>
        <translation>Error de análisis JSON</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Account check</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>Report</comment>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>server connection</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>task</comment>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Lock check</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Current position not available</source>
        <comment>recorded location</comment>
        <translation>Posición actual no disponible</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>recorded location</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>report upload</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Interrogation du serveur...</source>
        <translation>Consultando el servidor...</translation>
    </message>
    <message>
        <source>Etat d&apos;avancement des integrations...</source>
        <translation>Progreso de las integraciones...</translation>
    </message>
    <message>
        <source>Ouverture d&apos;une session...</source>
        <translation>Abriendo una sesión...</translation>
    </message>
    <message>
        <source>Erreur de communication</source>
        <comment>stats</comment>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics list</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>Progress check</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statistics upload</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Radar inconnu</source>
        <comment>statistics upload</comment>
        <translation>Radar desconocido</translation>
    </message>
    <message>
        <source>Envoi des statistiques</source>
        <translation>Envío de las estadísticas</translation>
    </message>
    <message>
        <source>Aucun répertoire de statistiques pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>No hay ninguna carpeta de estadísticas para este radar</translation>
    </message>
    <message>
        <source>L&apos;archive des statistiques n&apos;a pas pu être créée</source>
        <comment>statistics upload</comment>
        <translation>No se ha podido crear el archivo comprimido de las estadísticas</translation>
    </message>
    <message>
        <source>Refusé par la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Rechazado por la plataforma (HTTP %1)</translation>
    </message>
    <message>
        <source>Erreur de la plateforme (HTTP %1)</source>
        <comment>platform reply</comment>
        <translation>Error de la plataforma (HTTP %1)</translation>
    </message>
    <message>
        <source>Réponse perdue : la plateforme a peut-être reçu les statistiques</source>
        <comment>statistics upload</comment>
        <translation>Respuesta perdida: es posible que la plataforma haya recibido las estadísticas</translation>
    </message>
    <message>
        <source>Une tâche de la plateforme est en cours pour ce radar</source>
        <comment>statistics upload</comment>
        <translation>Hay una tarea de la plataforma en curso para este radar</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt; color:#00007f;&quot;&gt;TRANSMISIÓN&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Emission:</source>
        <translation>Enviados:</translation>
    </message>
    <message>
        <source>Erreur:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
