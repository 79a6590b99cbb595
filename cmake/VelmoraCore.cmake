# The game core, defined once for every build (the desktop's, the tools' and tests', the
# browser's): the game's folders and the platform layer's own files. Each folder gives its
# .cpp files and never those of its subfolders, so a file added to one of these folders
# builds at once, while a new folder, above all a host's under src/hosts/, joins no build
# until it is named here or given a target of its own.
#
#   velmora_add_core(TARGET ROOT)
#
# ROOT is the repository's root. The number texts (src/platform/numbers.cpp) are not part
# of it: they need the standard library's floating-point to_chars, which the browser's lacks,
# and each build links its own (VELMORA_NUMBERS_SOURCE here, the browser host's otherwise).

# The folders under src/ whose files are the core; "." is src/ itself.
set(VELMORA_CORE_FOLDERS . platform state rules play save screens ads art)

# velmora_folder_sources(OUT ROOT FOLDER...): the .cpp files of each folder under ROOT/src,
# without those of its subfolders.
function(velmora_folder_sources out root)
  set(sources)
  foreach(folder ${ARGN})
    if(folder STREQUAL ".")
      file(GLOB found CONFIGURE_DEPENDS ${root}/src/*.cpp)
    else()
      file(GLOB found CONFIGURE_DEPENDS ${root}/src/${folder}/*.cpp)
    endif()
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(velmora_add_core target root)
  velmora_folder_sources(sources ${root} ${VELMORA_CORE_FOLDERS})
  list(REMOVE_ITEM sources ${root}/src/platform/numbers.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root}/src)
endfunction()

# velmora_add_host_kit(TARGET CORE ROOT): what every host shares above the core, the host kit
# of src/hosts/kit (the frame clock, the key table), for each host to link.
function(velmora_add_host_kit target core root)
  velmora_folder_sources(sources ${root} hosts/kit)
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${core})
endfunction()

get_filename_component(VELMORA_NUMBERS_SOURCE ${CMAKE_CURRENT_LIST_DIR}/../src/platform/numbers.cpp
  ABSOLUTE)
