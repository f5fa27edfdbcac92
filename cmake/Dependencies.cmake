# Every third-party library comes from a Debian package (see test.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(OpenAL REQUIRED)
find_package(CURL REQUIRED)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
add_library(tm_bullet INTERFACE)
target_include_directories(tm_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
# Only collision detection is used; the dynamics libraries stay out of the link.
target_link_libraries(tm_bullet INTERFACE BulletCollision LinearMath)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(tm_recast INTERFACE)
target_include_directories(tm_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(tm_recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_library(STB_LIBRARY stb REQUIRED)
add_library(tm_stb INTERFACE)
target_include_directories(tm_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
target_link_libraries(tm_stb INTERFACE ${STB_LIBRARY})

# --- Ogg Vorbis encoding, for the sound synthesis tool (tools/synth) ---
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
