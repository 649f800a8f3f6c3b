# What the page's program carries in a lighter form than the desktop's, file by file, made at
# build time into the build folder:
#   kwendo_page_forms(<out> <folder> <tool...> -- TYPE NAME FILE [TYPE NAME FILE ...])
# gives the same list with each FILE made by `<tool...> FILE <folder>/<its name>`.
function(kwendo_page_forms out folder)
  list(FIND ARGN -- split)
  list(SUBLIST ARGN 0 ${split} tool)
  list(GET tool 0 script)
  math(EXPR first "${split} + 1")
  list(SUBLIST ARGN ${first} -1 args)
  set(made "")
  list(LENGTH args n)
  foreach(i RANGE 0 ${n} 3)
    if(i LESS n)
      list(SUBLIST args ${i} 3 triple)
      list(GET triple 2 file)
      get_filename_component(stem ${file} NAME)
      set(form ${CMAKE_BINARY_DIR}/${folder}/${stem})
      add_custom_command(OUTPUT ${form}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/${folder}
        COMMAND ${tool} ${file} ${form}
        DEPENDS ${file} ${script} VERBATIM)
      list(REMOVE_AT triple 2)
      list(APPEND made ${triple} ${form})
    endif()
  endforeach()
  set(${out} ${made} PARENT_SCOPE)
endfunction()
