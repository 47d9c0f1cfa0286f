# Translations of vyrcom and Vyrgraph. French is the source language of both programs; the
# seven other languages of the interface have their translation sources in the tree, one
# file per program and language (translations/vyrcom_de.ts ...), which translators edit.
#
# The build first brings those files up to date with the source texts (lupdate, once per
# program and only when a source file changed), then compiles each into the file the
# language menu copies, lang/<program>_<code>.qm beside the programs, and warns about every
# file that still has texts without a finished translation. The framework's own qt_<code>.qm
# goes into lang/ too, with the catalogues it loads.
#
# lupdate keeps the translation of a text that disappeared from the sources, marked
# "vanished", so that a text that comes back (or was changed by mistake) finds it again;
# lrelease never compiles vanished or unfinished translations, so an unchecked guess never
# reaches the window (the French text shows instead). Files carry no source locations, and
# lupdate does not copy a translation to the same text in other contexts as a guess, so a
# build rewrites them byte for byte unless a source text changed.
find_package(Qt5 5.15 REQUIRED COMPONENTS LinguistTools)

set(VYR_LANGUAGE_CODES fr en es de pl nl fi it)
set(VYR_TRANSLATED_CODES ${VYR_LANGUAGE_CODES})
list(REMOVE_ITEM VYR_TRANSLATED_CODES fr)
set(VYR_LANGUAGE_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/lang)
set(VYR_TS_SOURCE_DIR ${PROJECT_SOURCE_DIR}/translations)
set(VYR_TS_DIR ${CMAKE_BINARY_DIR}/translations)
set(VYR_RELEASE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/ReleaseTranslation.cmake)

# vyrcom's own folders: everything but Vyrgraph, the bridge program and the resources.
set(vyrcom_translation_folders ${VYR_FOLDERS})
list(REMOVE_ITEM vyrcom_translation_folders graph bridge resources)
set(vyrgraph_translation_folders graph)

# French needs no translation: its file holds the language alone, so that the language
# menu copies it like any other and the start-up detection recognises it.
file(GENERATE OUTPUT ${VYR_TS_DIR}/french.ts CONTENT
"<?xml version=\"1.0\" encoding=\"utf-8\"?>
<!DOCTYPE TS>
<TS version=\"2.1\" language=\"fr_FR\" sourcelanguage=\"fr\">
</TS>
")

set(vyr_translation_outputs)
foreach(program vyrcom vyrgraph)
  set(sources)
  foreach(folder ${${program}_translation_folders})
    if(EXISTS ${PROJECT_SOURCE_DIR}/${folder})
      file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.ui)
      list(APPEND sources ${folder_sources})
    endif()
  endforeach()
  # Files include the headers of other folders by their bare names (the MainWindow files of
  # every folder include the shell's header): lupdate needs them to know each class.
  set(include_options -I ${PROJECT_SOURCE_DIR})
  set(header_dirs)
  foreach(source ${sources})
    if(source MATCHES "\\.h$")
      get_filename_component(header_dir ${source} DIRECTORY)
      list(APPEND header_dirs ${header_dir})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES header_dirs)
  list(SORT header_dirs)
  foreach(header_dir ${header_dirs})
    list(APPEND include_options -I ${header_dir})
  endforeach()
  list(SORT sources)
  # The source list goes to lupdate in a file: the command line would be too long.
  list(JOIN sources "\n" source_lines)
  file(GENERATE OUTPUT ${VYR_TS_DIR}/${program}_sources.lst CONTENT "${source_lines}\n")

  set(ts_files)
  foreach(code ${VYR_TRANSLATED_CODES})
    list(APPEND ts_files ${VYR_TS_SOURCE_DIR}/${program}_${code}.ts)
  endforeach()
  # One lupdate per program writes all its languages: the .ts files are sources of the
  # tree, not outputs (a clean must never delete them), so a stamp tells ninja it ran.
  set(stamp ${VYR_TS_DIR}/${program}_lupdate.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND Qt5::lupdate -silent -locations none -source-language fr -disable-heuristic sametext
            ${include_options}
            @${VYR_TS_DIR}/${program}_sources.lst -ts ${ts_files}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${VYR_TS_DIR}/${program}_sources.lst
    COMMENT "Updating the translation sources of ${program}"
    VERBATIM)

  foreach(code ${VYR_LANGUAGE_CODES})
    set(qm ${VYR_LANGUAGE_DIR}/${program}_${code}.qm)
    if(code STREQUAL "fr")
      set(ts ${VYR_TS_DIR}/french.ts)
      set(ts_depends ${ts})
    else()
      set(ts ${VYR_TS_SOURCE_DIR}/${program}_${code}.ts)
      set(ts_depends ${ts} ${stamp})
    endif()
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VYR_LANGUAGE_DIR}
      COMMAND ${CMAKE_COMMAND} -DLRELEASE=$<TARGET_FILE:Qt5::lrelease> -DTS=${ts} -DQM=${qm}
              -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${VYR_RELEASE_SCRIPT}
      DEPENDS ${ts_depends} ${VYR_RELEASE_SCRIPT}
      COMMENT "Compiling ${program}_${code}.qm"
      VERBATIM)
    list(APPEND vyr_translation_outputs ${qm})
  endforeach()
endforeach()

# The framework's qt_<code>.qm is a catalogue that loads its companions from its own
# directory: copy those beside it.
get_target_property(qmake_location Qt5::qmake IMPORTED_LOCATION)
execute_process(COMMAND ${qmake_location} -query QT_INSTALL_TRANSLATIONS
  OUTPUT_VARIABLE qt_translations_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(code ${VYR_LANGUAGE_CODES})
  foreach(catalogue qt qtbase qtscript qtmultimedia qtxmlpatterns)
    set(file ${qt_translations_dir}/${catalogue}_${code}.qm)
    if(EXISTS ${file})
      add_custom_command(OUTPUT ${VYR_LANGUAGE_DIR}/${catalogue}_${code}.qm
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${VYR_LANGUAGE_DIR}/${catalogue}_${code}.qm
        DEPENDS ${file} VERBATIM)
      list(APPEND vyr_translation_outputs ${VYR_LANGUAGE_DIR}/${catalogue}_${code}.qm)
    elseif(catalogue STREQUAL "qt")
      message(WARNING "No framework translation ${file} (package qttranslations5-l10n)")
    endif()
  endforeach()
endforeach()

add_custom_target(vyr_translations ALL DEPENDS ${vyr_translation_outputs})
add_dependencies(vyrcom vyr_translations)
