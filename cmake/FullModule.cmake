# The full New Testament module, built from the open corpora in TAVROLEX_CORPORA:
# the importers write the source tables, tavrolex-glosser replaces their English glosses by Russian
# ones taken from the Synodal (with the Russian dictionary npm installs), tavrolex-usage puts each
# lemma's renderings in the Synodal at the head of its lexicon article, then tavrolex-mkdata builds
# Mirtosa.dll from them.
# Everything lands in the build tree; nothing derived from the corpora enters the sources.

option(TAVROLEX_RUSSIAN_GLOSSES "Gloss the full module in Russian (else the English glosses of the source)" ON)

get_filename_component(_corpora "${TAVROLEX_CORPORA}" ABSOLUTE)
if(NOT IS_DIRECTORY "${_corpora}")
  message(FATAL_ERROR "TAVROLEX_CORPORA: no such folder: ${_corpora}")
endif()

find_program(TAVROLEX_PYTHON3 python3 HINTS /usr/bin REQUIRED)

set(_importers ${PROJECT_SOURCE_DIR}/tools/importers)
file(GLOB _importer_scripts CONFIGURE_DEPENDS ${_importers}/*.py)
list(FILTER _importer_scripts EXCLUDE REGEX "/test_[^/]*\\.py$")

# The importer names the corpus files it reads, so the list lives in one place.
execute_process(
  COMMAND ${TAVROLEX_PYTHON3} ${_importers}/make_tables.py --corpora ${_corpora} --out . --list-inputs
  OUTPUT_VARIABLE _corpus_files
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE _listed)
if(NOT _listed EQUAL 0)
  message(FATAL_ERROR "tools/importers/make_tables.py could not list its inputs")
endif()
string(REPLACE "\n" ";" _corpus_files "${_corpus_files}")
foreach(_file IN LISTS _corpus_files)
  if(NOT EXISTS "${_file}")
    message(FATAL_ERROR "TAVROLEX_CORPORA: missing corpus file ${_file}")
  endif()
endforeach()

set(_full_dir ${CMAKE_BINARY_DIR}/full)
# The importers write import/; the module is built from tables/, which differs in greek.tsv and
# dict.tsv.
set(_import_dir ${_full_dir}/import)
set(_tables_dir ${_full_dir}/tables)
set(_table_names greek.tsv synodal.tsv strongs.tsv dict.tsv)
list(TRANSFORM _table_names PREPEND ${_import_dir}/ OUTPUT_VARIABLE _imported)
list(TRANSFORM _table_names PREPEND ${_tables_dir}/ OUTPUT_VARIABLE _tables)
set(_full_module ${_full_dir}/Mirtosa.dll)

add_custom_command(
  OUTPUT ${_imported} ${_import_dir}/import-report.txt
  COMMAND ${TAVROLEX_PYTHON3} ${_importers}/make_tables.py --corpora ${_corpora} --out ${_import_dir}
  DEPENDS ${_importer_scripts} ${_corpus_files}
  COMMENT "Importing the corpora into source tables (report: ${_import_dir}/import-report.txt)"
  VERBATIM)

# An English-Russian dictionary, when one is installed (Debian's mueller7-dict), gives the glosser
# Russian words for the source's English glosses to look for in the Synodal verse; without it the
# glosses are made all the same, by alignment alone.
find_file(TAVROLEX_EN_RU_DICTIONARY mueller7.dict.dz PATHS /usr/share/dictd NO_DEFAULT_PATH
  DOC "English-Russian dictionary in the dict format, for the glosser (optional)")
set(_dictionary_args)
set(_dictionary_depends)
if(TAVROLEX_EN_RU_DICTIONARY)
  set(_dictionary_args --en-ru ${TAVROLEX_EN_RU_DICTIONARY})
  set(_dictionary_depends ${TAVROLEX_EN_RU_DICTIONARY})
endif()

if(TAVROLEX_RUSSIAN_GLOSSES)
  # The OpenCorpora Russian dictionary (npm package az, pinned by tools/importers/morphology's
  # package-lock.json) tells the glosser and the usage tool each Synodal word form's lemma and
  # grammar. npm installs it into the build tree; an exporter writes what it knows of the
  # Synodal's forms as tables.
  find_program(TAVROLEX_NODE NAMES node nodejs)
  find_program(TAVROLEX_NPM npm)
  if(NOT TAVROLEX_NODE OR NOT TAVROLEX_NPM)
    message(FATAL_ERROR "The full module's Russian glosses need the Russian dictionary, which Node.js "
      "and npm install: install the Debian packages nodejs and npm (scripts/install-deps.sh does), "
      "or configure with -DTAVROLEX_RUSSIAN_GLOSSES=OFF for English glosses. The sample module needs neither.")
  endif()
  set(_morphology_source ${PROJECT_SOURCE_DIR}/tools/importers/morphology)
  set(_morphology_dir ${_full_dir}/morphology)
  set(_az_installed ${_morphology_dir}/node_modules/az/package.json)
  add_custom_command(
    OUTPUT ${_az_installed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_morphology_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${_morphology_source}/package.json ${_morphology_source}/package-lock.json
            ${_morphology_dir}
    COMMAND ${TAVROLEX_NPM} ci --ignore-scripts --no-audit --no-fund --loglevel=error
    COMMAND ${CMAKE_COMMAND} -E touch ${_az_installed}
    WORKING_DIRECTORY ${_morphology_dir}
    DEPENDS ${_morphology_source}/package.json ${_morphology_source}/package-lock.json
    COMMENT "Installing the Russian dictionary (npm ci)"
    VERBATIM)
  set(_morphology ${_morphology_dir}/russian-forms.tsv ${_morphology_dir}/russian-lexemes.tsv
      ${_morphology_dir}/morphology-report.txt)
  add_custom_command(
    OUTPUT ${_morphology}
    COMMAND ${TAVROLEX_NODE} ${_morphology_source}/export_morphology.js --synodal ${_import_dir}/synodal.tsv
            --modules ${_morphology_dir}/node_modules --out ${_morphology_dir}
    DEPENDS ${_az_installed} ${_morphology_source}/export_morphology.js ${_import_dir}/synodal.tsv
    COMMENT "Exporting the Russian dictionary's parses of the Synodal (report: ${_morphology_dir}/morphology-report.txt)"
    VERBATIM)
  set(TAVROLEX_AZ_MODULES ${_morphology_dir}/node_modules)
  set(_make_russian
    COMMAND tavrolex-glosser --tables ${_import_dir} --out ${_tables_dir} --morphology ${_morphology_dir}
            ${_dictionary_args}
    COMMAND tavrolex-usage --glossed ${_tables_dir} --dict ${_import_dir}/dict.tsv --out ${_tables_dir}
            --morphology ${_morphology_dir}
    COMMENT "Russian glosses from the Synodal and the renderings heading the articles (reports: ${_tables_dir}/gloss-report.txt, usage-report.txt)")
  set(_russian_depends tavrolex-glosser tavrolex-usage ${_dictionary_depends} ${_morphology})
  set(_caption "Nestle 1904 (русский подстрочник Tavrolex)")
else()
  set(_make_russian
    COMMAND ${CMAKE_COMMAND} -E copy ${_import_dir}/greek.tsv ${_import_dir}/dict.tsv ${_tables_dir}
    COMMENT "English glosses of the source")
  set(_russian_depends)
  set(_caption "Nestle 1904 (английский подстрочник Nestle1904GBI)")
endif()
add_custom_command(
  OUTPUT ${_tables}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_tables_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${_import_dir}/synodal.tsv ${_import_dir}/strongs.tsv ${_tables_dir}
  ${_make_russian}
  DEPENDS ${_imported} ${_russian_depends}
  VERBATIM)

add_custom_command(
  OUTPUT ${_full_module}
  COMMAND tavrolex-mkdata build --tables ${_tables_dir} --out ${_full_module} --caption "${_caption}"
  DEPENDS tavrolex-mkdata ${_tables} ${PROJECT_SOURCE_DIR}/data/nelko-encoding.tsv
  COMMENT "Building the full data module"
  VERBATIM)

add_custom_target(full_module ALL DEPENDS ${_full_module})
set(TAVROLEX_FULL_MODULE ${_full_module})
