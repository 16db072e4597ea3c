# The Debian package (cpack -G DEB on the release build): the program, its
# PDF module (/usr/lib/vocato), its data files, the manual page and the bash
# completion under /usr, with the run-time dependencies that dpkg-shlibdeps
# reads off the program and the module, and the terminal library, which the
# program loads with dlopen where dpkg-shlibdeps cannot see it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vocato)
set(CPACK_PACKAGE_VENDOR "Vocato!")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven résumé writer")
set(CPACK_PACKAGE_DESCRIPTION
    "Vocato! keeps the working history of a job seeker, or of up to ten job seekers on one data \
drive, in full-screen forms on an 80x25 text screen, and composes résumés in three formats that \
are shown, printed or written to a text file. Histories are exported and imported as JSON Resume \
documents.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# vocato_VERSION_ARCH.deb, as Debian names packages.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vocato! developers <developers@vocato.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Merged with the computed list. Every function the terminal backend takes
# from the library is in all its releases of this major version, so that is
# the bound dpkg-shlibdeps would give.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VOCATO_CURSES_DEBIAN_PACKAGE} (>= ${VOCATO_CURSES_ABI})")
# lp prints on a CUPS printer; without it printing goes to a spool file.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client, bash-completion")
# The PDF résumé is set in DejaVu Serif; without it, in the serif font
# fontconfig gives.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
include(CPack)
