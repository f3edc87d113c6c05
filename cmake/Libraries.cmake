find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(cxxopts REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

find_package(box2d REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(Freetype REQUIRED)
find_package(OpenAL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SDL2 REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(SdlImage REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)

# What only the engine may include. None of it appears in a header that the game sees.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    box2d::box2d Fontconfig::Fontconfig Freetype::Freetype nlohmann_json::nlohmann_json OpenAL::OpenAL
    OpenSSL::Crypto PkgConfig::Bullet PkgConfig::Gles PkgConfig::SdlImage PkgConfig::Stb Recast Detour DetourCrowd SDL2::SDL2
    Threads::Threads yaml-cpp ${CMAKE_DL_LIBS})
