# cmake -DSOURCE=<assets> -DGAME=<_Game> -DFONT=<font> -DFONT2=<font> -P lay_game_data.cmake
#
# Lays the shipped data folder SOURCE as the game's data folder GAME. Only a file whose bytes
# differ is copied, and through a temporary name that is then renamed over it, so a game that
# runs from GAME meanwhile reads each file whole, old or new. The compiled dialogs, which the
# game writes into GAME and never refreshes, are dropped only when a dialog source changed, so
# that the game remakes them.

function(lay from to changed)
  if(EXISTS "${to}")
    file(SHA1 "${from}" old)
    file(SHA1 "${to}" new)
    if(old STREQUAL new)
      set(${changed} FALSE PARENT_SCOPE)
      return()
    endif()
  endif()
  get_filename_component(folder "${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${from}" "${to}.laying")
  file(RENAME "${to}.laying" "${to}")
  set(${changed} TRUE PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
set(dialogs_changed FALSE)
foreach(file IN LISTS files)
  lay("${SOURCE}/${file}" "${GAME}/${file}" changed)
  if(changed AND file MATCHES "(DialogsInput|DialogChars)\\.txt$")
    set(dialogs_changed TRUE)
  endif()
endforeach()
if(dialogs_changed)
  file(REMOVE "${GAME}/Data/Dialogs.Dat")
endif()
# The two fonts, under the names the game opens.
lay("${FONT}" "${GAME}/gfx/font.ttf" changed)
lay("${FONT2}" "${GAME}/gfx/font2.ttf" changed)
