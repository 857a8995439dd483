# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages of the install components (scripts/package.sh makes them with `cpack -G DEB`):
#   mirtovan          the runtime component: the reader, mirtovan-install, mirtovan-cli, the desktop files, the
#                     man pages, the help document and the resource library, with the machine-wide settings
#                     that record its install folder;
#   mirtovan-samples  the samples component: the seven sample plug-in databases (architecture-independent).
# Packages are made from an install under the /usr prefix, through DESTDIR, so that /etc/xdg is where the
# installed reader looks.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirtovan)
set(CPACK_PACKAGE_VENDOR "Velkarin Solutions")
set(CPACK_PACKAGE_CONTACT "Velkarin Solutions <packages@velkarin.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.velkarin.example/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime samples)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CPACK_PACKAGE_HOMEPAGE_URL})

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME mirtovan)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# The Arabic of imported collections is set in Amiri, which the pages name.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "fonts-hosny-amiri")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS "mirtovan-samples, xdg-utils")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "reader of the classical hadith collections in English translation
Mirtovan reads the classical hadith collections in English translation. One
collection is open at a time: its books are listed in a tree, a whole book
reads as one formatted page, and each collection's information page can be
read and printed. It searches a collection, goes to a hadith by its number,
keeps bookmarks, highlights a marker word, prints, exports a book to text and
hands a hadith to the desktop's mail program.

This package holds the reader, its command-line companion mirtovan-cli, the
installer mirtovan-install and the resource library of pages and pictures.")
# The machine-wide settings that the installation writes are the administrator's to change.
file(WRITE ${CMAKE_BINARY_DIR}/packaging/runtime/conffiles "/etc/xdg/mirtovan/HKEY_LOCAL_MACHINE.ini\n")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/packaging/runtime/conffiles)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_SAMPLES_PACKAGE_NAME mirtovan-samples)
set(CPACK_DEBIAN_SAMPLES_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_SAMPLES_PACKAGE_DEPENDS "mirtovan (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_SAMPLES_DESCRIPTION "sample collections for the Mirtovan hadith reader
Seven sample plug-in databases, one for each collection that Mirtovan reads,
with every book present. Their texts are generated English-like prose, not
hadith: they show how the reader works until real databases are installed.")

include(CPack)
