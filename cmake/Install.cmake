# Installing the program as a desktop application, and its Debian package.
#
# `cmake --install` lays out, under the prefix:
#   share/tavrolex/        the program folder: the program and every file it looks up beside itself
#   share/applications/    the desktop entry (Path= is the program folder: "Books.ini" and
#                          "Nelko.ttf" are looked up by bare name in the current folder)
#   share/icons/hicolor/   the application icon, SVG and PNG
#   share/metainfo/        the AppStream description
# The default prefix is ~/.local (or the data home itself when XDG_DATA_HOME is set), so the
# program folder sits in the user's data home and the program appears in the user's menu. Any
# other prefix works the same way.
#
# `cpack -G DEB` packages the same rules with the program folder in /opt/tavrolex and the rest in
# /usr/share, plus what a Debian package carries (copyright, changelog, the font for all users).

if(NOT TAVROLEX_UI)
  message(STATUS "Install rules need the program: configure with TAVROLEX_UI=ON")
  return()
endif()

set(_data_dir share)
set(_program_dir share/tavrolex)
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  if(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
    # A data home of the user's own choice is the prefix itself.
    set(CMAKE_INSTALL_PREFIX "$ENV{XDG_DATA_HOME}" CACHE PATH "Install prefix" FORCE)
    set(_data_dir .)
    set(_program_dir tavrolex)
  elseif(DEFINED ENV{HOME})
    set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local" CACHE PATH "Install prefix" FORCE)
  endif()
endif()
set(TAVROLEX_INSTALL_DATA_DIR ${_data_dir} CACHE STRING
    "Folder of applications/, icons/ and metainfo/, relative to the install prefix")
set(TAVROLEX_INSTALL_PROGRAM_DIR ${_program_dir} CACHE STRING
    "Program folder, relative to the install prefix")
set(TAVROLEX_PACKAGE_MAINTAINER "Tavrolex Explorer developers <tavrolex@example.org>" CACHE STRING
    "Maintainer field of the Debian package")

set(TAVROLEX_APP_ID org.tavrolex.explorer)
set(_desktop_src ${PROJECT_SOURCE_DIR}/data/desktop)
set(_install_tmp ${CMAKE_BINARY_DIR}/install-files)

# The release date in the metainfo and the Debian changelog: that of the last commit, so that
# the same sources give the same files.
execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%cs%n%cD
                OUTPUT_VARIABLE _commit_dates OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE _git_failed ERROR_QUIET)
if(NOT _git_failed AND _commit_dates MATCHES "^([0-9-]+)\n(.+)$")
  set(TAVROLEX_RELEASE_DATE ${CMAKE_MATCH_1})
  set(TAVROLEX_CHANGELOG_DATE ${CMAKE_MATCH_2})
else()
  string(TIMESTAMP TAVROLEX_RELEASE_DATE "%Y-%m-%d" UTC)
  string(TIMESTAMP TAVROLEX_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()
configure_file(${_desktop_src}/${TAVROLEX_APP_ID}.metainfo.xml.in
               ${_install_tmp}/${TAVROLEX_APP_ID}.metainfo.xml @ONLY)

# Where things go is decided when installing, not when configuring, so that the package can put
# the program folder elsewhere (CPACK_CUSTOM_INSTALL_VARIABLES below) from the same build tree.
# The install-time blocks below read what they need of the configuration from these variables.
install(CODE "
  if(NOT DEFINED TAVROLEX_PROGRAM_DIR)
    set(TAVROLEX_PROGRAM_DIR \"${TAVROLEX_INSTALL_PROGRAM_DIR}\")
  endif()
  if(NOT DEFINED TAVROLEX_DATA_DIR)
    set(TAVROLEX_DATA_DIR \"${TAVROLEX_INSTALL_DATA_DIR}\")
  endif()
  set(TAVROLEX_APP_ID \"${TAVROLEX_APP_ID}\")
  set(TAVROLEX_SOURCE_DATA \"${PROJECT_SOURCE_DIR}/data\")
  set(TAVROLEX_INSTALL_TMP \"${_install_tmp}\")
  set(TAVROLEX_STRIP \"${CMAKE_STRIP}\")
")

# The program folder.
install(TARGETS tavrolex RUNTIME DESTINATION "\${TAVROLEX_PROGRAM_DIR}")
install(FILES ${PROGRAM_DIR}/Mirtosa.dll ${PROGRAM_DIR}/Books.ini ${PROGRAM_DIR}/Nelko.ttf
              ${PROJECT_SOURCE_DIR}/data/Nelko-OFL.txt ${PROJECT_SOURCE_DIR}/data/ATTRIBUTION.md
        DESTINATION "\${TAVROLEX_PROGRAM_DIR}")
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/data/help)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help/ DESTINATION "\${TAVROLEX_PROGRAM_DIR}")
endif()

# The desktop entry names the program folder by its absolute path, known only now.
install(CODE [[
  cmake_path(SET _program_dir NORMALIZE "${CMAKE_INSTALL_PREFIX}/${TAVROLEX_PROGRAM_DIR}")
  cmake_path(ABSOLUTE_PATH _program_dir NORMALIZE)
  string(REGEX REPLACE "(.)/$" "\\1" _program_dir "${_program_dir}")
  set(_program "${_program_dir}/tavrolex")
  # Exec takes a quoted argument when the path has reserved characters; both keys are then
  # desktop-entry strings, whose backslashes are doubled.
  if(_program MATCHES "[^A-Za-z0-9_./+-]")
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" _program "${_program}")
    set(_program "\"${_program}\"")
  endif()
  string(REPLACE "\\" "\\\\" _program "${_program}")
  string(REPLACE "%" "%%" TAVROLEX_DESKTOP_EXEC "${_program}")
  string(REPLACE "\\" "\\\\" TAVROLEX_DESKTOP_PATH "${_program_dir}")
  set(_entry "${TAVROLEX_INSTALL_TMP}/applications/${TAVROLEX_APP_ID}.desktop")
  configure_file("${TAVROLEX_SOURCE_DATA}/desktop/${TAVROLEX_APP_ID}.desktop.in" "${_entry}" @ONLY)
  file(INSTALL "${_entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${TAVROLEX_DATA_DIR}/applications")
]])
install(DIRECTORY ${_desktop_src}/icons/ DESTINATION "\${TAVROLEX_DATA_DIR}/icons")
install(FILES ${_install_tmp}/${TAVROLEX_APP_ID}.metainfo.xml
        DESTINATION "\${TAVROLEX_DATA_DIR}/metainfo")

# What only the Debian package carries: the copyright file (the licences and attributions of what
# it ships), the changelog, lintian's notes on what is so by design, and the Greek font in the
# system's font folder, so that no user is asked to install it.
configure_file(${_desktop_src}/debian-changelog.in ${_install_tmp}/debian/changelog @ONLY)
install(CODE [[
  if(TAVROLEX_DEBIAN_PACKAGE)
    set(_doc "${TAVROLEX_INSTALL_TMP}/debian")
    file(READ "${TAVROLEX_SOURCE_DATA}/desktop/debian-copyright" _text)
    file(WRITE "${_doc}/copyright" "Tavrolex Explorer\n\n${_text}")
    foreach(_part ATTRIBUTION.md Nelko-OFL.txt)
      file(READ "${TAVROLEX_SOURCE_DATA}/${_part}" _text)
      file(APPEND "${_doc}/copyright" "\n-----\n\n${_text}")
    endforeach()
    execute_process(COMMAND gzip -9nc INPUT_FILE "${_doc}/changelog"
                    OUTPUT_FILE "${_doc}/changelog.gz" COMMAND_ERROR_IS_FATAL ANY)
    set(_share "${CMAKE_INSTALL_PREFIX}/${TAVROLEX_DATA_DIR}")
    file(INSTALL "${_doc}/copyright" "${_doc}/changelog.gz" DESTINATION "${_share}/doc/tavrolex")
    file(INSTALL "${TAVROLEX_SOURCE_DATA}/desktop/lintian-overrides"
         DESTINATION "${_share}/lintian/overrides" RENAME tavrolex)
    set(_fonts "$ENV{DESTDIR}${_share}/fonts/truetype/tavrolex")
    file(MAKE_DIRECTORY "${_fonts}")
    file(CREATE_LINK "${_program_dir}/Nelko.ttf" "${_fonts}/Nelko.ttf" SYMBOLIC)
    # Stripped as Debian strips its own packages; CPACK_STRIP_FILES leaves sections lintian flags.
    execute_process(COMMAND "${TAVROLEX_STRIP}" --remove-section=.comment --remove-section=.note
                            --strip-unneeded "$ENV{DESTDIR}${_program_dir}/tavrolex"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
]])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrolex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tavrolex Explorer developers")
set(CPACK_PACKAGE_CONTACT "${TAVROLEX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interlinear Greek New Testament for Russian readers")
# dpkg shows the description as it stands: lines of at most 80 columns, "." for an empty one.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tavrolex Explorer shows the Greek New Testament one chapter at a time as an"
  "interlinear text: every Greek word with its morphology code, Strong's number"
  "and a Russian word-for-word gloss, beside the Russian Synodal translation of"
  "the same verses."
  "."
  "A click on a word shows its lemma, its morphology in Russian words and its"
  "dictionary articles. The texts can be searched by Russian or Greek words,"
  "Strong's numbers and lemmas; words and passages can be copied as rich text or"
  "pictures and chapters exported as metafiles.")
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_CUSTOM_INSTALL_VARIABLES
    TAVROLEX_PROGRAM_DIR=opt/tavrolex TAVROLEX_DATA_DIR=usr/share TAVROLEX_DEBIAN_PACKAGE=ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt, C++ and C libraries; the Qt platform plugins are loaded at run time
# and so are named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)

# The installed layout, from a fresh prefix with a space in it (the Exec key's quoting).
if(TAVROLEX_TESTS)
  find_program(TAVROLEX_PYTHON3 python3 HINTS /usr/bin REQUIRED)
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -E env CMAKE=${CMAKE_COMMAND}
                   ${TAVROLEX_PYTHON3} -B ${_desktop_src}/check_install.py
                   ${CMAKE_BINARY_DIR} "${CMAKE_BINARY_DIR}/install check"
                   ${TAVROLEX_INSTALL_DATA_DIR})
  set_tests_properties(install_layout PROPERTIES LABELS install)
endif()
