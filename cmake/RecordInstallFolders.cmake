# Run by `cmake --install` before anything is installed: notes the folders
# the install is about to make (those of its folders, and of their parents up
# to the prefix, that do not exist yet) in install_folders.txt beside
# install_manifest.txt, deepest first. The uninstall removes those of them
# that removing the installed files leaves empty, and no other folder. A
# folder noted by an earlier install into the same prefix stays noted while
# it is there.
# In: TAVLERO_SHARE_SOURCE (the shipped data), TAVLERO_FOLDERS_FILE,
# CMAKE_INSTALL_PREFIX (and DESTDIR from the environment).
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

# The folders the install rules of src/ and data/ write into.
set(targets bin share/applications share/icons/hicolor/128x128/apps share/tavlero)
file(GLOB_RECURSE shipped LIST_DIRECTORIES true RELATIVE "${TAVLERO_SHARE_SOURCE}" "${TAVLERO_SHARE_SOURCE}/*")
foreach(entry IN LISTS shipped)
  if(IS_DIRECTORY "${TAVLERO_SHARE_SOURCE}/${entry}")
    list(APPEND targets "share/tavlero/${entry}")
  endif()
endforeach()

set(made)
if(EXISTS "${TAVLERO_FOLDERS_FILE}")
  file(STRINGS "${TAVLERO_FOLDERS_FILE}" earlier)
  foreach(folder IN LISTS earlier)
    string(FIND "${folder}/" "${prefix}/" at)
    if(at EQUAL 0 AND IS_DIRECTORY "$ENV{DESTDIR}${folder}")
      list(APPEND made "${folder}")
    endif()
  endforeach()
endif()
foreach(target IN LISTS targets)
  set(folder "${prefix}/${target}")
  while(NOT EXISTS "$ENV{DESTDIR}${folder}")
    list(APPEND made "${folder}")
    get_filename_component(parent "${folder}" DIRECTORY)
    if(parent STREQUAL folder)
      break()
    endif()
    set(folder "${parent}")
  endwhile()
endforeach()

# A folder's path sorts after its parent's, so the reverse order is deepest first.
list(REMOVE_DUPLICATES made)
list(SORT made ORDER DESCENDING)
list(JOIN made "\n" text)
if(made)
  string(APPEND text "\n")
endif()
file(WRITE "${TAVLERO_FOLDERS_FILE}" "${text}")
