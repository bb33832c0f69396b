# cmake -DMODULE=... -DPLUGIN=... -DSQLITE=... -DWORK=... -P SqliteDriverCheckTest.cmake
# The build's check of Qt's SQLite driver on this machine's plugin and libraries.
include(${MODULE})

function(expect plugin library expected what)
    vexa_qsqlite_shares_sqlite(shared "${plugin}" "${library}")
    if(NOT shared STREQUAL expected)
        message(FATAL_ERROR "${what}: got ${shared}, expected ${expected}")
    endif()
endfunction()

# Debian's driver links the system libsqlite3, the one the program links.
expect("${PLUGIN}" "${SQLITE}" TRUE "the system's driver and library")

# Another copy of libsqlite3 is another library, even with the same bytes.
get_filename_component(real "${SQLITE}" REALPATH)
file(MAKE_DIRECTORY ${WORK})
file(COPY ${real} DESTINATION ${WORK})
get_filename_component(name "${real}" NAME)
expect("${PLUGIN}" "${WORK}/${name}" FALSE "a copy of the library")

# A module without libsqlite3 among its dependencies (SQLite built in, or none at all).
expect("${real}" "${SQLITE}" FALSE "a module that does not link libsqlite3")
expect("${WORK}/no-such-plugin.so" "${SQLITE}" FALSE "a missing plugin")
