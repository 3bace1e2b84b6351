# Everything here comes from the system's packages: see packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(THEORA REQUIRED IMPORTED_TARGET theoradec vorbis ogg)  # the movies
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)  # network play
# The editor plug-in's dialogs. A shared object takes the toolkit only with stb's static library.
pkg_check_modules(IMGUI REQUIRED imgui)
find_library(QUELM_IMGUI_STATIC libimgui.a REQUIRED)
find_library(QUELM_STB_STATIC libstb.a REQUIRED)

# For making the content only.
pkg_check_modules(ESPEAK REQUIRED IMPORTED_TARGET espeak-ng)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(THEORA_ENCODER REQUIRED IMPORTED_TARGET theoraenc vorbisenc vorbis ogg)
find_path(QUELM_TYPEFACE_DIR DejaVuSansCondensed-Bold.ttf REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/dejavu dejavu dejavu-sans-fonts TTF truetype)
