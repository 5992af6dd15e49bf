# Bakes assets/ into <build>/assets, where the programs look for it.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(BAKED ${PROJECT_BINARY_DIR}/assets)
set(BAKE_CACHE ${PROJECT_SOURCE_DIR}/build/bake-cache)
file(MAKE_DIRECTORY ${BAKED}/fonts)
file(GLOB bakers CONFIGURE_DEPENDS tools/bake/*.py)

# A folder with a baker of its name is baked; the others are data, and are used as they stand.
file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(folder ${folders})
  set(source ${PROJECT_SOURCE_DIR}/assets/${folder})
  set(baker ${PROJECT_SOURCE_DIR}/tools/bake/${folder}.py)
  if(EXISTS ${baker})
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${source}/*)
    add_custom_command(
      OUTPUT ${BAKED}/${folder}/index.json
      COMMAND Python3::Interpreter ${baker} ${source} ${BAKED}/${folder} ${BAKE_CACHE}
      DEPENDS ${inputs} ${bakers}
      COMMENT "Baking assets/${folder}")
    list(APPEND indexes ${BAKED}/${folder}/index.json)
    install(DIRECTORY ${BAKED}/${folder} DESTINATION share/dravola)
  else()
    file(CREATE_LINK ${source} ${BAKED}/${folder} SYMBOLIC)
    install(DIRECTORY ${source} DESTINATION share/dravola)
  endif()
endforeach()
add_custom_target(assets ALL DEPENDS ${indexes})

foreach(font Mplus1-ExtraBold.otf Comfortaa-Bold.ttf NotoSansCJK-Bold.ttc)
  find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts
            PATH_SUFFIXES opentype/mplus truetype/comfortaa opentype/noto)
  file(CREATE_LINK ${FONT_${font}} ${BAKED}/fonts/${font} SYMBOLIC)
  install(FILES ${FONT_${font}} DESTINATION share/dravola/fonts)
endforeach()
