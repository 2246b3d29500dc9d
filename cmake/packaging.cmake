# The Debian package: cpack -G DEB in a build tree gives kelevan_<version>_<arch>.deb.
# The install rules (tools/desktop) already lay the files out where Debian puts games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelevan)
set(CPACK_PACKAGE_VENDOR "Kelevan developers")
set(CPACK_PACKAGE_CONTACT "${KELEVAN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese waitress fighting game")
set(CPACK_PACKAGE_DESCRIPTION [=[
You are a part-time waitress who wants to become a full-time employee. Type
your name, compose an attack pattern and a defence pattern from three moves
each, then fight the five ranked staff members one after another, from fifth
place up to first. Each match plays itself out from the four patterns; how
far you get decides your place in the staff ranking.

The game (ケレヴァン) speaks Japanese, its own language, on Japanese desktops
and English on all others.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kelevan.jp/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the libraries do not name them: the screens' faces
# (IPA Gothic and Mincho, Liberation Serif, which either Liberation package
# has). The X11 platform and picture format plugins come with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-liberation | fonts-liberation2")
# Native Wayland, for a Wayland desktop without XWayland (the game prefers X11),
# Qt's own texts for the message boxes' buttons in the game's languages, which
# read in English without them, and the faces of the Chinese and Korean texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, fonts-wqy-microhei, fonts-nanum")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Reproducible: the same source gives the same package, wherever and whenever it
# is built. Every time stamp in it is noon of the release date (unless the
# builder gives SOURCE_DATE_EPOCH, as Debian's tools do): the package's own,
# and those rcc stores for the embedded pictures and sounds, which would
# otherwise be the files' times in the checkout. The folders CPack makes on its
# own, such as ./usr/, and the package's own members get the same modes as ours
# whatever the builder's umask.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(CPACK_KELEVAN_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND date -u -d "${KELEVAN_RELEASE_DATE} 12:00" +%s
    OUTPUT_VARIABLE CPACK_KELEVAN_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY RULE_LAUNCH_CUSTOM
  "env SOURCE_DATE_EPOCH=${CPACK_KELEVAN_SOURCE_DATE_EPOCH}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpackproject.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpackpostbuild.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
