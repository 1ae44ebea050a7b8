# SPDX-License-Identifier: MIT
# `cpack -G DEB`: one package of everything the install rules put into the prefix. Its library
# dependencies are computed from the binaries by dpkg-shlibdeps: Qt Multimedia for the ignitions'
# sound among them (it plays through the desktop's sound server, and is silent without one).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kurbelschau")
set(CPACK_PACKAGE_CONTACT "Kurbelschau developers <dev@kurbelschau.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching animation of the four-stroke cycle of V engines")
# Debian shows the body as written: lines stay under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Kurbelschau shows a V engine from V4 to V12 as a turning 3-D model in one
window: pistons, connecting rods and crankshaft move together, a translucent
gas column above every piston is coloured by the phase of its working cycle,
and a large digit names the cylinder that fired last. The model can be turned,
zoomed and stopped at each ignition, and drawn as faces or lines.

It is meant for teaching how a V engine works; its texts are German.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so no library scan finds them: the faces the panel is laid out for (with
# other faces captions are cut off), and Qt's German for its key names and standard dialogs.
# The computed dependencies are added to these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
