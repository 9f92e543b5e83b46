find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The folder that is handed to users, and the target that fills it.
set(QUORVEL_SHIP_DIR ${PROJECT_BINARY_DIR}/Quorvel)
add_custom_target(shipped ALL)

add_custom_target(layers ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check_layers.py ${PROJECT_SOURCE_DIR}/src
    COMMENT "Checking the includes against the layers and USES")
add_dependencies(shipped layers)

# Adds every folder below the given ones that has a CMakeLists.txt.
function(quorvel_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# Names the current folder's target (src/model/records is model_records) and lists its sources.
function(quorvel_folder nameVariable sourcesVariable)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^(src|tests)/" "" name ${name})
    string(REPLACE / _ name ${name})
    # In a list of libraries, CMake takes the bare word "debug" for a keyword.
    string(REGEX REPLACE "^debug$" debug_modes name ${name})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.c)
    set(${nameVariable} ${name} PARENT_SCOPE)
    set(${sourcesVariable} ${sources} PARENT_SCOPE)
endfunction()

# quorvel_library([WINDOWS] [USES target...] [SOURCES generated...] [EXCLUDE file...])
# The current folder as a static library. WINDOWS leaves it out of the native builds.
function(quorvel_library)
    cmake_parse_arguments(arg WINDOWS "" "USES;SOURCES;EXCLUDE" ${ARGN})
    if(arg_WINDOWS AND NOT WIN32)
        return()
    endif()
    quorvel_folder(name sources)
    list(TRANSFORM arg_EXCLUDE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM sources ${arg_EXCLUDE})
    if(sources OR arg_SOURCES)
        add_library(${name} STATIC ${sources} ${arg_SOURCES})
        target_link_libraries(${name} PUBLIC ${arg_USES})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
    endif()
endfunction()

# quorvel_module(target FILE name DESCRIPTION text [FOLDER subfolder] [CONSOLE] [SOURCES file...] [USES target...])
# A shipped program or DLL, with its version resource and the pictures of src/resources/pictures/<target>.
# SOURCES may name a .def file. CONSOLE makes a program that is started from a command prompt and writes to it.
function(quorvel_module target)
    cmake_parse_arguments(arg "CONSOLE" "FILE;DESCRIPTION;FOLDER" "SOURCES;USES" ${ARGN})
    if(NOT WIN32)
        return()
    endif()
    cmake_path(GET arg_FILE STEM stem)
    cmake_path(GET arg_FILE EXTENSION extension)
    quorvel_module_resources(${target} ${arg_FILE} "${arg_DESCRIPTION}" resources)
    if(extension STREQUAL .EXE AND arg_CONSOLE)
        add_executable(${target} ${arg_SOURCES} ${resources})
    elseif(extension STREQUAL .EXE)
        add_executable(${target} WIN32 ${arg_SOURCES} ${resources})
    else()
        add_library(${target} SHARED ${arg_SOURCES} ${resources})
    endif()
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${stem} SUFFIX ${extension} LINKER_LANGUAGE CXX
        RUNTIME_OUTPUT_DIRECTORY ${QUORVEL_SHIP_DIR}/${arg_FOLDER})
    target_link_libraries(${target} PRIVATE ${arg_USES})
    add_dependencies(shipped ${target})
endfunction()

# quorvel_ship(subfolder file...): copies files into the shipped folder.
function(quorvel_ship folder)
    set(copies)
    foreach(file IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH file)
        cmake_path(GET file FILENAME name)
        set(copy ${QUORVEL_SHIP_DIR}/${folder}/${name})
        add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy} DEPENDS ${file} VERBATIM)
        list(APPEND copies ${copy})
    endforeach()
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME source)
    string(MAKE_C_IDENTIFIER ship_${folder}_from_${source} target)
    add_custom_target(${target} DEPENDS ${copies})
    add_dependencies(shipped ${target})
endfunction()
