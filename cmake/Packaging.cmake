# The Debian package: "cpack -G DEB" in the build folder makes
# pexira_VERSION_ARCH.deb of what "cmake --install" installs, under /usr.

set(CPACK_PACKAGE_NAME pexira)
set(CPACK_PACKAGE_VENDOR "the Pexira! developers")
set(CPACK_PACKAGE_CONTACT "Pexira! developers <developers@pexira.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word processor for Malayalam")
# Lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Pexira! types Malayalam through the Inscript, GIST, Typewriter, Panchari,\n"
    "Varityper phonetic and Panchami keyboard layouts into the 8-bit ML-TT glyph\n"
    "encoding, in the display font ML-Pexira it installs for every program, and\n"
    "saves RTF documents. It converts documents to and from Unicode, HTML and\n"
    "about forty legacy Malayalam font encodings, tells which legacy encoding a\n"
    "text is in, looks words up in an English to Malayalam dictionary,\n"
    "hyphenates, and prints or makes PDFs. The command pexira-cli runs the same\n"
    "conversions, detection, typing and printing from scripts.")
list(JOIN CPACK_PACKAGE_DESCRIPTION "" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: the libraries the programs link, found by dpkg-shlibdeps, and Qt's
# platform plugins and SQLite driver, which the window and the dictionary
# need and no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")

include(CPack)
