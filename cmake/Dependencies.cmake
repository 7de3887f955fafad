# Installed libraries, each as the target PkgConfig::<name>. Header-only ones need no entry.
find_package(PkgConfig REQUIRED)

macro(funglings_require NAME)
    pkg_check_modules(${NAME} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endmacro()

funglings_require(curl libcurl)
funglings_require(fmt fmt)
funglings_require(gles glesv2)
funglings_require(mixer SDL2_mixer)
funglings_require(pango pangocairo)
funglings_require(pictures libpng libwebp)
funglings_require(rsvg librsvg-2.0)
funglings_require(sdl sdl2)
funglings_require(secret libsecret-1)
funglings_require(spdlog spdlog)
funglings_require(yaml yaml-cpp)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_program(FLATC flatc REQUIRED)
