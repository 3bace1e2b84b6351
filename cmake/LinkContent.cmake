# cmake -DFROM=<game folder> -DTO=<game folder> -P LinkContent.cmake
# Links each content file of one build's game folder into another's, leaving out the programs, which each build
# makes for itself.
if(NOT EXISTS ${FROM}/data)
    message(FATAL_ERROR "${FROM} holds no content yet: build that preset's content target first")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${FROM} ${FROM}/*)
list(FILTER files EXCLUDE REGEX "^(Quelm|Ventrel|editor\\.so)$")
foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH folder)
    file(MAKE_DIRECTORY ${TO}/${folder})
    file(CREATE_LINK ${FROM}/${file} ${TO}/${file} SYMBOLIC)
endforeach()
