# What is installed, and the Debian package that scripts/package makes of it.

include(GNUInstallDirs)
install(TARGETS quorvane)
install(FILES packaging/quorvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/pictures/quorvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvane)
install(DIRECTORY docs DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_CONTACT "Quorvane maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Membership register, dues and cash book of a trade union")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A desktop program in Chinese, for one computer or for several that share a\nPostgreSQL database.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plug-ins, fonts and icons are loaded at run time, where the search for linked libraries does not see them.
# Outside a desktop of its own, xdg-utils tells a file's type by `file`.
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
  breeze-icon-theme file fonts-noto-cjk fonts-wqy-microhei libqt6sql6-psql libqt6sql6-sqlite qt6-qpa-plugins
  qt6-translations-l10n xdg-utils)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-calc")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fcitx5-frontend-qt6, postgresql, sqlcipher")
include(CPack)
