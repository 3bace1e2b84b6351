# Every file of content/ is a recipe for Forge, except the .inc files that recipes include. See docs/content.md.

# A build may take the content that another build of the same sources made: the sanitizers' build takes the plain
# build's, which its Forge makes several times faster than theirs.
if(QUELM_CONTENT_FROM)
    add_custom_target(content ALL COMMENT "Linking the content of ${QUELM_CONTENT_FROM}"
                      COMMAND ${CMAKE_COMMAND} -DFROM=${QUELM_CONTENT_FROM} -DTO=${QUELM_GAME_DIR} -P
                              ${CMAKE_CURRENT_LIST_DIR}/LinkContent.cmake)
    return()
endif()

set(content ${PROJECT_SOURCE_DIR}/content)
set(stamps ${PROJECT_BINARY_DIR}/content)

# Forge is linked anew after many a change that leaves it as it was; only a real change remakes the content.
set(forge_in_use ${stamps}/Forge)
add_custom_command(OUTPUT ${forge_in_use} DEPENDS Forge COMMENT "Comparing Forge with the one in use"
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Forge> ${forge_in_use})

# An area takes seconds to make, so it is made again only when the code that shapes, paints or writes it changes.
file(GLOB area_code CONFIGURE_DEPENDS UTILS/Forge/Terrain/* UTILS/Forge/Image/* UTILS/Forge/Textures/*
     UTILS/Forge/Recipe/* SDK/Terrain/Grid.h SDK/Terrain/Patch.h SDK/Terrain/Square.h SDK/Render/Textures/ImageFormat.h
     SDK/Render/Lights/DirectionTable.h)

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${content} ${content}/*)
list(FILTER recipes EXCLUDE REGEX "\\.inc$")

# The front end's pictures show the shapes as ShapeView draws them, so they are made after the shapes.
set(shape_stamps ${recipes})
list(FILTER shape_stamps INCLUDE REGEX "^(shapes/|shaders)")
list(TRANSFORM shape_stamps PREPEND ${stamps}/)
list(TRANSFORM shape_stamps APPEND .made)
foreach(recipe IN LISTS recipes)
    set(stamp ${stamps}/${recipe}.made)
    # The game reads these as they are: data, briefings, lessons' keysets and actions, a campaign's scripts and text
    # files, the editor's settings and the stored chat lines.
    if(recipe MATCHES "\\.(GD|brf|key|act|msf|ini|txt)$" OR recipe MATCHES "^camp/.+\\.(dat|lst)$")
        configure_file(${content}/${recipe} ${QUELM_GAME_DIR}/${recipe} COPYONLY)
        continue()
    endif()
    set(maker ${forge_in_use})
    if(recipe MATCHES "\\.terrain$")
        set(maker ${area_code})
    endif()
    set(after)
    if(recipe MATCHES "^gui/.+\\.texture$")
        set(after ShapeView ${shape_stamps})
    endif()
    set(into ${QUELM_GAME_DIR})
    if(recipe MATCHES "^(iom/.+)\\.tokens$")  # an input map: Forge writes its source, <name>.txt, for Ventrel
        set(into ${stamps})
        set(map ${QUELM_GAME_DIR}/${CMAKE_MATCH_1}.iom)
        cmake_path(GET map PARENT_PATH map_folder)
        add_custom_command(OUTPUT ${map} DEPENDS Ventrel ${stamp} COMMENT "Converting ${recipe}" VERBATIM
                           COMMAND ${CMAKE_COMMAND} -E make_directory ${map_folder}
                           COMMAND Ventrel ${into}/${CMAKE_MATCH_1}.txt ${map})
        list(APPEND made ${map})
    endif()
    add_custom_command(OUTPUT ${stamp} DEPENDS ${maker} ${content}/${recipe} ${after} DEPFILE ${stamp}.d
                       COMMAND Forge ${content} ${recipe} ${into} ${stamp}
                       COMMENT "Making ${recipe}" VERBATIM)
    list(APPEND made ${stamp})
endforeach()
add_custom_target(content ALL DEPENDS ${made})
