# Read by cpack when it makes the package. The maintainer of a package is whoever builds it: named
# as Debian's own tools name them (DEBFULLNAME and DEBEMAIL, else NAME and EMAIL), unless the build
# was configured with TAVROLEX_PACKAGE_MAINTAINER. There is no address to fall back on.
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  set(_name "$ENV{DEBFULLNAME}")
  if(_name STREQUAL "")
    set(_name "$ENV{NAME}")
  endif()
  set(_mail "$ENV{DEBEMAIL}")
  if(_mail STREQUAL "")
    set(_mail "$ENV{EMAIL}")
  endif()
  # DEBEMAIL may carry the name too: "Name <address>".
  if(_mail MATCHES "^(.*[^ ]) *<([^<>]+)>$")
    set(_name "${CMAKE_MATCH_1}")
    set(_mail "${CMAKE_MATCH_2}")
  endif()
  if(_name STREQUAL "" OR NOT _mail MATCHES "^[^@ <>]+@[^@ <>]+$")
    message(FATAL_ERROR "The package needs a maintainer: set DEBFULLNAME and DEBEMAIL (your name and "
                        "mail address) in the environment, or configure with "
                        "-DTAVROLEX_PACKAGE_MAINTAINER=\"Name <address>\".")
  endif()
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${_name} <${_mail}>")
endif()
list(APPEND CPACK_CUSTOM_INSTALL_VARIABLES "TAVROLEX_PACKAGE_MAINTAINER=${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
