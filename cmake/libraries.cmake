find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# Gathers pkg-config packages into one target. Their headers count as system headers, and their own
# definitions are dropped so that one precompiled header fits every target.
function(add_packages name)
    pkg_check_modules(${name} REQUIRED ${ARGN})
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

add_packages(engine_libraries yaml-cpp pugixml bullet-float64 SDL2_image SDL2_ttf kissfft-float vorbisfile)
target_compile_definitions(engine_libraries INTERFACE BT_USE_DOUBLE_PRECISION)

add_packages(platform_libraries sdl2 glesv2 openal sqlite3 nlohmann_json)
