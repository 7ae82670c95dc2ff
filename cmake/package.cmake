# The game's archive: `cpack` in a build folder (or scripts/package) makes one .tar.gz that
# holds the executable, its data folder _Game/ with the dialogs compiled and the two fonts,
# the fonts' licences, and for the desktop a desktop entry, a metainfo file and the icon in
# share/, with install-desktop-entry to put them in the user's menu. The game finds _Game/
# in its working folder, so it is started from the unpacked folder; it writes only to the
# per-user folder, so that folder may be read-only.

# Compiles a data folder's dialogs as the game's first start would.
add_executable(velmora_compile_dialogs "${CMAKE_SOURCE_DIR}/tools/compile_dialogs.cpp")
target_link_libraries(velmora_compile_dialogs PRIVATE velmora_story)

# The fonts and their licences come from Debian's packages.
set(VELMORA_FONTS
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf=font.ttf"
    "/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Regular.otf=font2.ttf")
set(VELMORA_FONT_LICENCES
    "/usr/share/doc/fonts-league-spartan/copyright=League Spartan.txt"
    "/usr/share/doc/fonts-yanone-kaffeesatz/copyright=Yanone Kaffeesatz.txt")

install(TARGETS velmora RUNTIME DESTINATION .)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION _Game)
foreach(entry IN LISTS VELMORA_FONTS)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  install(FILES "${from}" DESTINATION _Game/gfx RENAME "${to}")
endforeach()
foreach(entry IN LISTS VELMORA_FONT_LICENCES)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  install(FILES "${from}" DESTINATION "Font licences" RENAME "${to}")
endforeach()
# The desktop's files, named by the game's desktop id; the icons are the data folder's.
set(VELMORA_DESKTOP_ID invalid.velmora.Velmora)
set(desktop "${CMAKE_SOURCE_DIR}/cmake/desktop")
install(FILES "${desktop}/${VELMORA_DESKTOP_ID}.desktop" DESTINATION share/applications)
install(FILES "${desktop}/${VELMORA_DESKTOP_ID}.metainfo.xml" DESTINATION share/metainfo)
foreach(size 48 64 128 256)
  install(FILES "${CMAKE_SOURCE_DIR}/assets/gfx/icon/Icon${size}.png"
          DESTINATION "share/icons/hicolor/${size}x${size}/apps" RENAME "${VELMORA_DESKTOP_ID}.png")
endforeach()
install(PROGRAMS "${desktop}/install-desktop-entry" DESTINATION .)
# Runs after the data folder is laid out, in the staging folder that is archived.
install(CODE "
  set(game \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/_Game\")
  execute_process(COMMAND \"$<TARGET_FILE:velmora_compile_dialogs>\" \"\${game}\"
                  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR \"The dialogs of \${game} could not be compiled: \${said}\")
  endif()
")

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION 1.0)
set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_FILE_NAME "velmora-${CPACK_PACKAGE_VERSION}-${CMAKE_SYSTEM_NAME}")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
set(CPACK_STRIP_FILES ON)
include(CPack)
