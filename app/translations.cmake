# Translations of vyrcom and Vyrgraph: lupdate collects the French source texts of each
# program, lrelease writes <program>_<code>.qm for the eight languages of the interface into
# lang/ beside the programs, and the framework's own qt_<code>.qm goes there with the
# catalogues it loads. French is generated like every other code: the language menu copies
# its files like any other. The .ts files are build products; none carries translations yet.
find_package(Qt5 5.15 REQUIRED COMPONENTS LinguistTools)

set(VYR_LANGUAGE_CODES fr en es de pl nl fi it)
set(VYR_LANGUAGE_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/lang)
set(VYR_TS_DIR ${CMAKE_BINARY_DIR}/translations)

# vyrcom's own folders: everything but Vyrgraph, the bridge program and the resources.
set(vyrcom_translation_folders ${VYR_FOLDERS})
list(REMOVE_ITEM vyrcom_translation_folders graph bridge resources)
set(vyrgraph_translation_folders graph)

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
  # The source list goes to lupdate in a file: the command line would be too long.
  list(JOIN sources "\n" source_lines)
  file(GENERATE OUTPUT ${VYR_TS_DIR}/${program}_sources.lst CONTENT "${source_lines}\n")

  set(ts_files)
  set(qm_files)
  set(release_commands)
  foreach(code ${VYR_LANGUAGE_CODES})
    list(APPEND ts_files ${VYR_TS_DIR}/${program}_${code}.ts)
    list(APPEND qm_files ${VYR_LANGUAGE_DIR}/${program}_${code}.qm)
    list(APPEND release_commands COMMAND Qt5::lrelease -silent ${VYR_TS_DIR}/${program}_${code}.ts
         -qm ${VYR_LANGUAGE_DIR}/${program}_${code}.qm)
  endforeach()
  # lupdate names each file's language after its code (vyrcom_de.ts: de_DE), so that every
  # generated .qm differs from the others even without translations.
  add_custom_command(OUTPUT ${qm_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VYR_LANGUAGE_DIR}
    COMMAND Qt5::lupdate -silent -locations none -no-obsolete -source-language fr
            @${VYR_TS_DIR}/${program}_sources.lst -ts ${ts_files}
    ${release_commands}
    DEPENDS ${sources} ${VYR_TS_DIR}/${program}_sources.lst
    COMMENT "Translations of ${program}"
    VERBATIM)
  list(APPEND vyr_translation_outputs ${qm_files})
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
