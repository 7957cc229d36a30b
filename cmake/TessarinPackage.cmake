# cpack -G DEB: one package, tessarin, of everything `cmake --install` puts in
# place, under /usr. The library dependencies are read from the binaries by
# dpkg-shlibdeps; the desktop, MIME and icon caches are refreshed by the dpkg
# triggers of desktop-file-utils, shared-mime-info and the icon theme, so the
# package needs no maintainer scripts.
set(CPACK_PACKAGE_NAME tessarin)
set(CPACK_PACKAGE_VENDOR "Tessarin")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "matrix calculator of exact fractions and complex numbers")
# Lines of the control file's description, which is not wrapped for us.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Tessarin keeps a workbook of sixteen matrices, each up to 8 x 8, and applies"
    "row reduction, inverse, determinant, transpose, sums and products to them,"
    "in exact fractions of 32-bit integers or in complex floating point; exact"
    "arithmetic warns instead of overflowing."
    "The companion tessarin-cli gives the same arithmetic to the shell and"
    "exchanges matrices as CSV, TSV, LaTeX and Matrix Market.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tessarin maintainers <maintainers@tessarin.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TESSARIN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so dpkg-shlibdeps cannot see them;
# libqt6gui6 only recommends them, and without them the window cannot open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# tessarin-cli loads libedit for its interactive mode only, so dpkg-shlibdeps
# cannot see it; without it the prompt works without line editing. Qt's own
# translations (its dialogs, key names) are files read at start; without them
# those stay English while Tessarin's own texts are translated.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libedit2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")

include(CPack)
