# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time, after the resource library is in place: records the install folder and the library's
# checksum in the machine-wide settings, as mirtovan-install does, so that the installed reader starts at once
# for every user (a user's own record still wins). Honours DESTDIR and an install-time --prefix.
#
# The settings go where the installed reader reads them: /etc/xdg/mirtovan for the /usr prefix (the default
# XDG_CONFIG_DIRS), else <prefix>/etc/xdg/mirtovan, which the reader finds beside its <prefix>/bin.
#
# In: MIRTOVAN_INSTALLER (the built mirtovan-install), MIRTOVAN_INSTALL_DATADIR (share, or absolute).

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR CMAKE_INSTALL_PREFIX STREQUAL "/")
  set(settings_dir /etc/xdg/mirtovan)
else()
  set(settings_dir ${CMAKE_INSTALL_PREFIX}/etc/xdg/mirtovan)
endif()
if(IS_ABSOLUTE "${MIRTOVAN_INSTALL_DATADIR}")
  set(install_dir ${MIRTOVAN_INSTALL_DATADIR}/mirtovan)
else()
  set(install_dir ${CMAKE_INSTALL_PREFIX}/${MIRTOVAN_INSTALL_DATADIR}/mirtovan)
endif()

set(staging)
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  set(staging --destdir "$ENV{DESTDIR}")
endif()
set(hive "$ENV{DESTDIR}${settings_dir}/HKEY_LOCAL_MACHINE.ini")
message(STATUS "Recording: ${hive} (install folder ${install_dir})")
execute_process(
  COMMAND "${MIRTOVAN_INSTALLER}" ${staging} --registry-dir "${settings_dir}" "${install_dir}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Recording the install folder failed:\n${errors}")
endif()
# A staged install ships no lock file: the first writer on the machine makes its own.
if(staging)
  file(REMOVE "${hive}.lock")
endif()
# Listed with the installed files, so that what install_manifest.txt names can be removed.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${hive}")
