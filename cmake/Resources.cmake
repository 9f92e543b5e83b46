set(QUORVEL_RESOURCES ${PROJECT_SOURCE_DIR}/src/resources)
set(QUORVEL_LANGUAGES English German)

# Compiles resource scripts, as one unit, into an object file.
function(quorvel_compile_resources object)
    cmake_parse_arguments(arg "" "" "SCRIPTS;DEFINES;DEPENDS" ${ARGN})
    list(TRANSFORM arg_DEFINES PREPEND -D)
    set(tool ${PROJECT_SOURCE_DIR}/tools/compile_resources.py)
    add_custom_command(OUTPUT ${object}
        COMMAND Python3::Interpreter ${tool} --cc ${CMAKE_C_COMPILER} --windres ${CMAKE_RC_COMPILER}
            -I ${PROJECT_SOURCE_DIR}/src ${arg_DEFINES} -o ${object} ${arg_SCRIPTS}
        DEPENDS ${tool} ${arg_SCRIPTS} ${arg_DEPENDS}
        DEPFILE ${object}.d
        VERBATIM)
endfunction()

# What a module carries in every language: its version, its pictures and, for a program, the manifest.
function(quorvel_module_resources target file description objectVariable)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
    configure_file(${QUORVEL_RESOURCES}/version.rc.in ${work}/version.rc @ONLY)
    set(scripts ${work}/version.rc)
    if(file MATCHES "\\.EXE$")
        list(APPEND scripts ${QUORVEL_RESOURCES}/manifest.rc)
    endif()
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${QUORVEL_RESOURCES}/pictures/${target}/*.svg)
    if(drawings)
        set(tool ${PROJECT_SOURCE_DIR}/tools/render_pictures.py)
        add_custom_command(OUTPUT ${work}/pictures.rc
            COMMAND Python3::Interpreter ${tool} module ${QUORVEL_RESOURCES}/pictures/${target} ${work}
            DEPENDS ${tool} ${drawings}
            VERBATIM)
        list(APPEND scripts ${work}/pictures.rc)
    endif()
    quorvel_compile_resources(${work}/resources.obj SCRIPTS ${scripts} DEPENDS ${QUORVEL_RESOURCES}/program.manifest)
    set(${objectVariable} ${work}/resources.obj PARENT_SCOPE)
endfunction()

# The scripts of src/resources/<folder> as Language/<language>/<stem>.DLL, once for each language.
function(quorvel_resource_library stem folder)
    file(GLOB scripts CONFIGURE_DEPENDS ${QUORVEL_RESOURCES}/${folder}/*.rc)
    if(NOT scripts)
        return()
    endif()
    foreach(language IN LISTS QUORVEL_LANGUAGES)
        set(target ${stem}_${language})
        string(TOUPPER QV_${language} define)
        quorvel_compile_resources(${CMAKE_CURRENT_BINARY_DIR}/${target}.obj SCRIPTS ${scripts} DEFINES ${define})
        add_library(${target} MODULE ${CMAKE_CURRENT_BINARY_DIR}/${target}.obj)
        set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${stem} SUFFIX .DLL LINKER_LANGUAGE C
            LIBRARY_OUTPUT_DIRECTORY ${QUORVEL_SHIP_DIR}/Language/${language})
        target_link_options(${target} PRIVATE -nostdlib -Wl,--entry,0 -s)
        add_dependencies(shipped ${target})
    endforeach()
endfunction()

# The entries of src/resources/help/<folder> as Help/<language>/<stem>.html, once for each language.
function(quorvel_help_page stem folder)
    file(GLOB entries CONFIGURE_DEPENDS ${QUORVEL_RESOURCES}/help/${folder}/*.html)
    if(NOT entries)
        return()
    endif()
    set(tool ${PROJECT_SOURCE_DIR}/tools/build_help.py)
    set(template ${QUORVEL_RESOURCES}/help/page.html)
    foreach(language IN LISTS QUORVEL_LANGUAGES)
        set(page ${QUORVEL_SHIP_DIR}/Help/${language}/${stem}.html)
        add_custom_command(OUTPUT ${page}
            COMMAND Python3::Interpreter ${tool} ${language} ${template} ${page} ${entries}
            DEPENDS ${tool} ${template} ${entries}
            VERBATIM)
        add_custom_target(help_${stem}_${language} DEPENDS ${page})
        add_dependencies(shipped help_${stem}_${language})
    endforeach()
endfunction()
