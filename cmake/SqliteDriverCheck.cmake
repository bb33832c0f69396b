# vexa_qsqlite_plugin(<result>)
#
# Sets <result> to the path of Qt's QSQLITE driver plugin, or "" when it is not found.
function(vexa_qsqlite_plugin result)
    set(plugin "")
    if(TARGET Qt5::QSQLiteDriverPlugin)
        get_target_property(plugin Qt5::QSQLiteDriverPlugin LOCATION)
    elseif(TARGET Qt5::qmake)
        get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
        execute_process(COMMAND ${qmake} -query QT_INSTALL_PLUGINS
            OUTPUT_VARIABLE plugin_dir OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE status ERROR_QUIET)
        if(status EQUAL 0)
            set(plugin ${plugin_dir}/sqldrivers/libqsqlite.so)
        endif()
    endif()
    set(${result} "${plugin}" PARENT_SCOPE)
endfunction()

# vexa_qsqlite_shares_sqlite(<result> <plugin> <sqlite library>)
#
# Sets <result> to TRUE when the QSQLITE driver plugin <plugin> is dynamically linked against
# the same shared libsqlite3 as <sqlite library>: only then may the program work on the
# SQLite connection under a Qt connection (the driver's handle) with its own sqlite3_* calls.
# The plugin's dependencies are read with ldd; a plugin that cannot be found or read, one
# with SQLite built in, or one linking another libsqlite3 gives FALSE.
function(vexa_qsqlite_shares_sqlite result plugin sqlite_library)
    set(${result} FALSE PARENT_SCOPE)
    if(NOT plugin OR NOT EXISTS "${plugin}")
        message(STATUS "QSQLITE driver plugin not found: the store writes through QSqlQuery")
        return()
    endif()

    find_program(VEXA_LDD ldd)
    if(NOT VEXA_LDD)
        message(STATUS "ldd not found: the store writes through QSqlQuery")
        return()
    endif()
    execute_process(COMMAND ${VEXA_LDD} ${plugin}
        OUTPUT_VARIABLE dependencies RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0
       OR NOT dependencies MATCHES "libsqlite3\\.so[^ \t]*[ \t]+=>[ \t]+([^ \t\n]+)")
        message(STATUS "${plugin} does not link a shared libsqlite3: "
                       "the store writes through QSqlQuery")
        return()
    endif()
    get_filename_component(driver_sqlite "${CMAKE_MATCH_1}" REALPATH)
    get_filename_component(own_sqlite "${sqlite_library}" REALPATH)
    if(driver_sqlite STREQUAL own_sqlite)
        message(STATUS "QSQLITE links ${driver_sqlite}: the store's bulk writers use its handle")
        set(${result} TRUE PARENT_SCOPE)
    else()
        message(STATUS "QSQLITE links ${driver_sqlite}, not ${own_sqlite}: "
                       "the store writes through QSqlQuery")
    endif()
endfunction()
