# One library for each folder of the source tree, named for its path: SDK/GEN/Base is SDK.GEN.Base.

# The complete, movable game: programs and content.
set(QUELM_GAME_DIR ${PROJECT_BINARY_DIR}/game)

# Reading these once halves the time to compile. The fuzz preset does without, and so notices a missing include.
set(QUELM_COMMON_HEADERS <algorithm> <array> <bit> <cmath> <functional> <map> <memory> <optional> <span> <string>
                         <variant> <vector> <fmt/core.h>)
add_library(common_headers OBJECT ${CMAKE_CURRENT_LIST_DIR}/Empty.cpp)
target_link_libraries(common_headers PRIVATE fmt::fmt)
target_precompile_headers(common_headers PRIVATE ${QUELM_COMMON_HEADERS})

# quelm_library(<folder> [USES <folder or library>...] [PRIVATE <library>...] [READS <header>...] [ORDER <folder>...])
# Takes every source of the folder and of its subfolders, except a program's Main.cpp. READS names single headers of
# folders that it does not use, and ORDER the floors of its subfolders from the bottom up: cmake/check-includes.py
# holds the includes to both.
function(quelm_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;PRIVATE;READS;ORDER")
    string(REPLACE "/" "." target ${folder})
    string(REPLACE "/" "." uses "${ARG_USES}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${uses} PRIVATE ${ARG_PRIVATE})
        target_precompile_headers(${target} REUSE_FROM common_headers)
        set_property(GLOBAL APPEND PROPERTY QUELM_FOLDERS ${folder})
    else()
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${uses})
    endif()
endfunction()

# quelm_program(<name> <folder> <output folder>)
# The folder's Main.cpp, linked with the folder's library.
function(quelm_program name folder output)
    string(REPLACE "/" "." library ${folder})
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/Main.cpp)
    target_link_libraries(${name} PRIVATE ${library})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${output})
endfunction()
