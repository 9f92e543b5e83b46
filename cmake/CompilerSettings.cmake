set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)

include_directories(${PROJECT_SOURCE_DIR}/src)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 sees overlapping copies in plain std::string concatenation.
    add_compile_options(-Wno-restrict)
endif()

if(QUORVEL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-Og -g1 ${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
else()
    add_compile_options(-O2)
endif()

if(QUORVEL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(WIN32)
    add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
    add_link_options(-static)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        # Without this, doubles carry 80 bits in registers and round differently from the 64-bit program.
        add_compile_options(-msse2 -mfpmath=sse)
    endif()
endif()

# The folders of the window layer call one another, so the linker must search the libraries as a group.
add_link_options(-Wl,--start-group)
string(APPEND CMAKE_C_STANDARD_LIBRARIES " -Wl,--end-group")
string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -Wl,--end-group")
