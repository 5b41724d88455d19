# SDL2 backend: window, drawing, input, text, images and sound for the desktop build.
# Only this folder sees SDL.
# OGG is decoded with libvorbisfile (a dependency of libsdl2-mixer-dev): SDL_mixer only
# decodes once it owns the audio device, and the mixer here opens the device itself.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TOLVANE_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf vorbisfile)
tolvane_module(NAME engine_sdl DIR engine/sdl
               DEPS engine_base engine_runtime engine_world engine_ui engine_assets PkgConfig::TOLVANE_SDL)
