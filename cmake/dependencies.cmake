# The libraries that Quorvane stands on. scripts/packages.txt names their Debian packages.

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Sql PrintSupport Charts Svg)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Pq REQUIRED IMPORTED_TARGET libpq)
pkg_check_modules(XlsxWriter REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

# SQLCipher has SQLite's symbol names. Linked statically and kept out of the dynamic symbol table, it
# leaves Qt's SQLite driver on the system's own, newer SQLite.
find_library(SQLCIPHER_ARCHIVE libsqlcipher.a REQUIRED)
add_library(SqlCipher INTERFACE)
target_link_libraries(SqlCipher INTERFACE ${SQLCIPHER_ARCHIVE} OpenSSL::Crypto Threads::Threads ${CMAKE_DL_LIBS})
target_link_options(SqlCipher INTERFACE "LINKER:--exclude-libs,libsqlcipher.a")
target_compile_definitions(SqlCipher INTERFACE SQLITE_HAS_CODEC)
