# The game's pictures and sounds by language, from assets/.
#   KWENDO_LANGUAGES: the languages besides German.
#   KWENDO_GERMAN: German's recordings and worded pictures, those another language brings its
#     own of; KWENDO_SHARED: the rest (the board, the cells, the hidden pictures, the sounds
#     without words), which every language shares. Both as TYPE NAME FILE triples.
#   kwendo_packs(out folder): the page's packs, in the folder: kwendo.pack with what every
#     language shares, and each language's own, kwendo-<language>.pack.
get_filename_component(KWENDO_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(KWENDO_ASSETS ${KWENDO_ROOT}/assets)
set(KWENDO_LANGUAGES en fr es it)

# Each file by its type and name: the German ones in assets/, another language's under
# assets/<type>/<language>/, with German names; as TYPE NAME FILE triples in `out`.
function(kwendo_language_resources out language)
  set(pictures ${KWENDO_ASSETS}/pictures/${language})
  file(GLOB files CONFIGURE_DEPENDS ${pictures}/*.bmp ${pictures}/*.jpg ${pictures}/*.ico
       ${KWENDO_ASSETS}/sounds/${language}/*.wav)
  set(args "")
  foreach(f ${files})
    get_filename_component(stem "${f}" NAME_WE)
    get_filename_component(ext "${f}" LAST_EXT)
    string(TOUPPER "${ext}" ext)
    if(ext STREQUAL ".WAV")
      set(type WAVE)
    elseif(ext STREQUAL ".JPG")
      set(type JPEG)
    elseif(ext STREQUAL ".ICO")
      set(type ICON)
    else()
      set(type BITMAP)
    endif()
    list(APPEND args ${type} ${stem} ${f})
  endforeach()
  set(${out} ${args} PARENT_SCOPE)
endfunction()

set(worded "")
foreach(language ${KWENDO_LANGUAGES})
  kwendo_language_resources(own ${language})
  list(LENGTH own n)
  foreach(i RANGE 1 ${n} 3)
    if(i LESS n)
      list(GET own ${i} name)
      list(APPEND worded ${name})
    endif()
  endforeach()
endforeach()
kwendo_language_resources(german "")
set(KWENDO_SHARED "")
set(KWENDO_GERMAN "")
list(LENGTH german n)
foreach(i RANGE 0 ${n} 3)
  if(i LESS n)
    list(SUBLIST german ${i} 3 triple)
    list(GET triple 1 name)
    if(name IN_LIST worded)
      list(APPEND KWENDO_GERMAN ${triple})
    else()
      list(APPEND KWENDO_SHARED ${triple})
    endif()
  endif()
endforeach()

# One pack for the page, of TYPE NAME FILE triples (web/make_pack.py compresses each file).
function(kwendo_pack pack)
  set(files ${ARGN})
  list(FILTER files INCLUDE REGEX "/")
  add_custom_command(OUTPUT ${pack}
    COMMAND /usr/bin/python3 ${KWENDO_ROOT}/web/make_pack.py ${pack} ${ARGN}
    DEPENDS ${KWENDO_ROOT}/web/make_pack.py ${KWENDO_ROOT}/web/compress.py ${files} VERBATIM)
endfunction()

# A language's pack holds its own files, and German's where it keeps a German one (English's
# Start): no language needs another's pack.
function(kwendo_packs out folder)
  kwendo_pack(${folder}/kwendo.pack ${KWENDO_SHARED})
  set(packs ${folder}/kwendo.pack)
  foreach(language de ${KWENDO_LANGUAGES})
    if(language STREQUAL "de")
      set(own ${KWENDO_GERMAN})
    else()
      kwendo_language_resources(own ${language})
      list(LENGTH KWENDO_GERMAN n)
      foreach(i RANGE 0 ${n} 3)
        if(i LESS n)
          list(SUBLIST KWENDO_GERMAN ${i} 3 triple)
          list(GET triple 1 name)
          if(NOT name IN_LIST own)
            list(APPEND own ${triple})
          endif()
        endif()
      endforeach()
    endif()
    kwendo_pack(${folder}/kwendo-${language}.pack ${own})
    list(APPEND packs ${folder}/kwendo-${language}.pack)
  endforeach()
  set(${out} ${packs} PARENT_SCOPE)
endfunction()
