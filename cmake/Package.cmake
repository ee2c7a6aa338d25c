# SPDX-License-Identifier: MIT
# The Debian package, made by `cpack -G DEB` from the install rules (tools/make-deb drives
# it): its control fields, and its dependencies found by dpkg-shlibdeps from the binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shroomguard)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Shroomguard developers")
set(CPACK_PACKAGE_CONTACT "${SG_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five-lane tower-defence game")
# Lines as Debian shows them; CPack indents them.
set(CPACK_PACKAGE_DESCRIPTION "\
Creatures come in waves down the five lanes of a field; you buy defenders
with mushrooms and place them on the cells of the lanes. Workers grow more
mushrooms, archers and riflemen shoot, warriors swing their axes, fences and
barrels hold the creatures up, and the torch girl lights barrels that blow up
whole packs. A campaign of 40 levels scores each won level with one to three
stars; the endless mode runs until you lose.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories made for the package's own files; set here so the umask of the machine
# that builds it cannot change them.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SG_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The one dependency no tool can read from the binary: the font, which the game finds
# through fontconfig at run time (src/platform/sdl/FontFile.cpp).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")

include(CPack)
