# Installing the program as a desktop application, and its Debian package.
#
# `cmake --install` lays out, under the prefix:
#   bin/tavrolex            the program
#   share/tavrolex/         what it ships with: data module, book abbreviations, font, help, and the
#                           licences; the program finds them as ../share/tavrolex from its own folder
#   share/applications/     the desktop entry
#   share/icons/hicolor/    the application icon, SVG and PNG
#   share/metainfo/         the AppStream description
#   share/man/              the manual page, English and Russian
# The default prefix is ~/.local, so that the program is on the user's PATH (~/.local/bin) and in
# the user's menu. When XDG_DATA_HOME names another data home, the desktop entry, icons and
# metainfo go there, where the desktop looks for them; the program's own files stay in the prefix.
#
# `cpack -G DEB` packages the same rules with the program and its files together in /opt/tavrolex,
# a link /usr/bin/tavrolex, and the rest in /usr/share, plus what a Debian package carries
# (copyright, changelog, the font for all users, the marker that keeps the program from writing
# into /opt).

if(NOT TAVROLEX_UI)
  message(STATUS "Install rules need the program: configure with TAVROLEX_UI=ON")
  return()
endif()

set(_data_dir share)
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND DEFINED ENV{HOME})
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local" CACHE PATH "Install prefix" FORCE)
  if(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
    # A data home of the user's own choice, named relative to the prefix.
    file(RELATIVE_PATH _data_dir "${CMAKE_INSTALL_PREFIX}" "$ENV{XDG_DATA_HOME}")
  endif()
endif()
set(TAVROLEX_INSTALL_DATA_DIR ${_data_dir} CACHE STRING
    "Folder of applications/, icons/ and metainfo/, relative to the install prefix")
set(TAVROLEX_PACKAGE_MAINTAINER "" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\"; empty: taken from DEBFULLNAME and DEBEMAIL when packaging")
if(TAVROLEX_PACKAGE_MAINTAINER MATCHES "@example\\.org>$")
  # An earlier default that build trees may still hold: an address nobody reads.
  set_property(CACHE TAVROLEX_PACKAGE_MAINTAINER PROPERTY VALUE "")
endif()
set(TAVROLEX_SCREENSHOT_URL "" CACHE STRING
    "Web address where data/desktop/screenshots/main-window.png is published, for the metainfo; empty while it is not")
if(TAVROLEX_SCREENSHOT_URL AND NOT TAVROLEX_SCREENSHOT_URL MATCHES "^https://[^ <>&\"']+\\.png$")
  message(FATAL_ERROR "TAVROLEX_SCREENSHOT_URL must be an https address of a PNG: ${TAVROLEX_SCREENSHOT_URL}")
endif()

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

# The metainfo's optional parts: a home page and a screenshot only where they really exist
# (AppStream takes nothing but a web address for a screenshot).
set(TAVROLEX_METAINFO_URL "")
if(TAVROLEX_HOMEPAGE)
  set(TAVROLEX_METAINFO_URL "  <url type=\"homepage\">${TAVROLEX_HOMEPAGE}</url>")
endif()
set(TAVROLEX_METAINFO_SCREENSHOTS "")
if(TAVROLEX_SCREENSHOT_URL)
  string(JOIN "\n" TAVROLEX_METAINFO_SCREENSHOTS
    "  <screenshots>"
    "    <screenshot type=\"default\">"
    "      <caption>John 1 interlinear, beside the Synodal text</caption>"
    "      <image type=\"source\" width=\"1280\" height=\"900\">${TAVROLEX_SCREENSHOT_URL}</image>"
    "    </screenshot>"
    "  </screenshots>")
endif()
configure_file(${_desktop_src}/${TAVROLEX_APP_ID}.metainfo.xml.in ${_install_tmp}/metainfo.xml @ONLY)
file(READ ${_install_tmp}/metainfo.xml _metainfo)
string(REGEX REPLACE "\n[ ]*\n" "\n" _metainfo "${_metainfo}")
file(CONFIGURE OUTPUT ${_install_tmp}/${TAVROLEX_APP_ID}.metainfo.xml CONTENT "${_metainfo}" @ONLY)

configure_file(${PROJECT_SOURCE_DIR}/data/man/tavrolex.1.in ${_install_tmp}/man/man1/tavrolex.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/man/tavrolex.ru.1.in ${_install_tmp}/man/ru/man1/tavrolex.1 @ONLY)

# Where things go is decided when installing, not when configuring, so that the package can put
# the program elsewhere (CPACK_CUSTOM_INSTALL_VARIABLES below) from the same build tree. The
# install-time blocks below read what they need of the configuration from these variables.
install(CODE "
  if(NOT DEFINED TAVROLEX_BIN_DIR)
    set(TAVROLEX_BIN_DIR bin)
  endif()
  if(NOT DEFINED TAVROLEX_PROGRAM_DATA_DIR)
    set(TAVROLEX_PROGRAM_DATA_DIR share/tavrolex)
  endif()
  if(NOT DEFINED TAVROLEX_DATA_DIR)
    set(TAVROLEX_DATA_DIR \"${TAVROLEX_INSTALL_DATA_DIR}\")
  endif()
  if(NOT DEFINED TAVROLEX_MAN_DIR)
    set(TAVROLEX_MAN_DIR share/man)
  endif()
  set(TAVROLEX_APP_ID \"${TAVROLEX_APP_ID}\")
  set(TAVROLEX_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(TAVROLEX_SOURCE_DATA \"${PROJECT_SOURCE_DIR}/data\")
  set(TAVROLEX_INSTALL_TMP \"${_install_tmp}\")
  set(TAVROLEX_STRIP \"${CMAKE_STRIP}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(TAVROLEX_CHANGELOG_DATE \"${TAVROLEX_CHANGELOG_DATE}\")
")

# The program, and the files it looks for as ../share/tavrolex (in the package: beside it).
install(TARGETS tavrolex RUNTIME DESTINATION "\${TAVROLEX_BIN_DIR}")
install(FILES ${PROGRAM_DIR}/Mirtosa.dll ${PROGRAM_DIR}/Books.ini ${PROGRAM_DIR}/Nelko.ttf
              ${PROJECT_SOURCE_DIR}/data/Nelko-OFL.txt ${PROJECT_SOURCE_DIR}/data/ATTRIBUTION.md
        DESTINATION "\${TAVROLEX_PROGRAM_DATA_DIR}")
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/data/help)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help/ DESTINATION "\${TAVROLEX_PROGRAM_DATA_DIR}")
endif()
# The program's licence beside the others; the package has its copyright file instead.
install(CODE [[
  if(NOT TAVROLEX_DEBIAN_PACKAGE)
    file(INSTALL "${TAVROLEX_SOURCE_DIR}/LICENSE"
         DESTINATION "${CMAKE_INSTALL_PREFIX}/${TAVROLEX_PROGRAM_DATA_DIR}")
  endif()
]])

# The manual pages, English and Russian, where man finds them from the program's bin/ (the
# package's compressed, as Debian has them).
install(CODE [[
  foreach(_page man1/tavrolex.1 ru/man1/tavrolex.1)
    set(_file "${TAVROLEX_INSTALL_TMP}/man/${_page}")
    if(TAVROLEX_DEBIAN_PACKAGE)
      execute_process(COMMAND gzip -9nc INPUT_FILE "${_file}" OUTPUT_FILE "${_file}.gz" COMMAND_ERROR_IS_FATAL ANY)
      set(_file "${_file}.gz")
    endif()
    get_filename_component(_section "${_page}" DIRECTORY)
    file(INSTALL "${_file}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${TAVROLEX_MAN_DIR}/${_section}")
  endforeach()
]])

# The desktop entry starts the program by its absolute path, known only now (the package's by its
# name on the PATH). The program finds its files itself, so the entry sets no working folder.
install(CODE [[
  if(DEFINED TAVROLEX_DESKTOP_EXEC)
    set(_program "${TAVROLEX_DESKTOP_EXEC}")
  else()
    cmake_path(SET _program NORMALIZE "${CMAKE_INSTALL_PREFIX}/${TAVROLEX_BIN_DIR}/tavrolex")
    cmake_path(ABSOLUTE_PATH _program NORMALIZE)
  endif()
  # Exec takes a quoted argument when the path has reserved characters; the key is then a
  # desktop-entry string, whose backslashes are doubled.
  if(_program MATCHES "[^A-Za-z0-9_./+-]")
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" _program "${_program}")
    set(_program "\"${_program}\"")
  endif()
  string(REPLACE "\\" "\\\\" _program "${_program}")
  string(REPLACE "%" "%%" TAVROLEX_DESKTOP_EXEC "${_program}")
  set(_entry "${TAVROLEX_INSTALL_TMP}/applications/${TAVROLEX_APP_ID}.desktop")
  configure_file("${TAVROLEX_SOURCE_DATA}/desktop/${TAVROLEX_APP_ID}.desktop.in" "${_entry}" @ONLY)
  file(INSTALL "${_entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${TAVROLEX_DATA_DIR}/applications")
]])
install(DIRECTORY ${_desktop_src}/icons/ DESTINATION "\${TAVROLEX_DATA_DIR}/icons")
install(FILES ${_install_tmp}/${TAVROLEX_APP_ID}.metainfo.xml
        DESTINATION "\${TAVROLEX_DATA_DIR}/metainfo")

# What only the Debian package carries: the link on the PATH, the marker that tells the program
# the folder is the package's (so settings go to each user's config folder, even for root), the
# machine-readable copyright file, the changelog, lintian's notes on what is so by design, and the
# Greek font in the system's font folder, so that no user is asked to install it.
install(CODE [[
  if(TAVROLEX_DEBIAN_PACKAGE)
    set(_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    cmake_path(SET _program_dir NORMALIZE "/${TAVROLEX_BIN_DIR}")
    file(MAKE_DIRECTORY "${_root}/usr/bin")
    file(CREATE_LINK "${_program_dir}/tavrolex" "${_root}/usr/bin/tavrolex" SYMBOLIC)
    file(WRITE "${_root}${_program_dir}/installed-by-package"
         "This folder belongs to the Debian package tavrolex and is never written by the program.\n"
         "Each user's settings are kept in ~/.config/tavrolex/ (tavrolex.ini), and so are the user's\n"
         "own book abbreviations (Books.ini), which take precedence over the Books.ini here.\n")

    set(_doc "${TAVROLEX_INSTALL_TMP}/debian")
    configure_file("${TAVROLEX_SOURCE_DATA}/desktop/debian-changelog.in" "${_doc}/changelog" @ONLY)
    execute_process(COMMAND gzip -9nc INPUT_FILE "${_doc}/changelog"
                    OUTPUT_FILE "${_doc}/changelog.gz" COMMAND_ERROR_IS_FATAL ANY)
    set(_share "${CMAKE_INSTALL_PREFIX}/${TAVROLEX_DATA_DIR}")
    file(INSTALL "${TAVROLEX_SOURCE_DATA}/desktop/debian-copyright" DESTINATION "${_share}/doc/tavrolex"
         RENAME copyright)
    file(INSTALL "${_doc}/changelog.gz" DESTINATION "${_share}/doc/tavrolex")
    file(INSTALL "${TAVROLEX_SOURCE_DATA}/desktop/lintian-overrides"
         DESTINATION "${_share}/lintian/overrides" RENAME tavrolex)
    set(_fonts "$ENV{DESTDIR}${_share}/fonts/truetype/tavrolex")
    file(MAKE_DIRECTORY "${_fonts}")
    cmake_path(SET _data_dir NORMALIZE "/${TAVROLEX_PROGRAM_DATA_DIR}")
    file(CREATE_LINK "${_data_dir}/Nelko.ttf" "${_fonts}/Nelko.ttf" SYMBOLIC)
    # Stripped as Debian strips its own packages; CPACK_STRIP_FILES leaves sections lintian flags.
    execute_process(COMMAND "${TAVROLEX_STRIP}" --remove-section=.comment --remove-section=.note
                            --strip-unneeded "${_root}${_program_dir}/tavrolex"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
]])

# `cmake --build build --target uninstall` removes what the last install put down.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the installed program")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrolex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tavrolex Explorer developers")
if(TAVROLEX_PACKAGE_MAINTAINER)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVROLEX_PACKAGE_MAINTAINER}")
endif()
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageMaintainer.cmake)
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
    TAVROLEX_BIN_DIR=opt/tavrolex TAVROLEX_PROGRAM_DATA_DIR=opt/tavrolex TAVROLEX_DATA_DIR=usr/share
    TAVROLEX_MAN_DIR=usr/share/man TAVROLEX_DESKTOP_EXEC=tavrolex TAVROLEX_DEBIAN_PACKAGE=ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(TAVROLEX_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TAVROLEX_HOMEPAGE}")
endif()
# dpkg-shlibdeps finds the Qt, C++ and C libraries; the Qt platform plugins are loaded at run time
# and so are named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)

# The installed layout, from a fresh prefix with a space in it (the Exec key's quoting), with the
# desktop entry and metainfo validated when the validators are installed (else said so).
if(TAVROLEX_TESTS)
  find_program(TAVROLEX_PYTHON3 python3 HINTS /usr/bin REQUIRED)
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -E env CMAKE=${CMAKE_COMMAND}
                   ${TAVROLEX_PYTHON3} -B ${_desktop_src}/check_install.py
                   ${CMAKE_BINARY_DIR} "${CMAKE_BINARY_DIR}/install check"
                   ${TAVROLEX_INSTALL_DATA_DIR})
  # The Debian package, with lintian when it is installed.
  add_test(NAME package_contents
           COMMAND ${CMAKE_COMMAND} -E env CPACK=${CMAKE_CPACK_COMMAND}
                   ${TAVROLEX_PYTHON3} -B ${_desktop_src}/check_package.py
                   ${CMAKE_BINARY_DIR} "${CMAKE_BINARY_DIR}/package check")
  # Both install the build tree; one at a time.
  set_tests_properties(install_layout package_contents PROPERTIES LABELS install RESOURCE_LOCK install_tree)
endif()
