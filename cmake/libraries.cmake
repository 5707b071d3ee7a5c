# The libraries under the engine. packages.txt lists the Debian packages that hold them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM REQUIRED sdl2 SDL2_image glesv2 bullet openal freetype2 libutf8proc libcurl fmt spdlog)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

# Only their headers and binaries are taken: their own compiler flags would not match the precompiled header.
add_library(platform INTERFACE)
target_include_directories(platform SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS})
target_link_libraries(platform INTERFACE ${PLATFORM_LINK_LIBRARIES} ${TINYGLTF_LIBRARY})
