# The target `assets` turns the sources in assets/ and title/ into the resources that the programs read.
set(ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
add_custom_target(assets ALL)

# lumenfort_asset_step(NAME SCRIPT INPUT_GLOB...): runs `tools/SCRIPT ASSET_DIR` when an input has changed.
# The step is also the target assets_NAME.
function(lumenfort_asset_step name script)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARGN})
  set(stamp ${CMAKE_BINARY_DIR}/assets_${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${PROJECT_SOURCE_DIR}/tools
            ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/${script} ${ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/tools/${script} ${PROJECT_SOURCE_DIR}/tools/pipeline.py
            ${PROJECT_SOURCE_DIR}/tools/png_pack.py
    COMMENT "Making resources: ${name}")
  add_custom_target(assets_${name} DEPENDS ${stamp})
  add_dependencies(assets assets_${name})
endfunction()

lumenfort_asset_step(files copy_files.py assets/layouts/* assets/effects/* assets/rigs/* assets/data/*)

lumenfort_asset_step(sprites build_sprites.py assets/art/*.svg)

lumenfort_asset_step(maps build_maps.py assets/art/maps/*.json)

lumenfort_asset_step(items build_items.py title/gears.tsv title/ingredients.tsv title/skills.tsv
                     assets/art/ui/battle/skill_*.svg)

lumenfort_asset_step(figures build_figures.py assets/art/figures/* assets/rigs/*)

lumenfort_asset_step(texts build_texts.py assets/text/*.tsv)

lumenfort_asset_step(title build_title.py title/* assets/text/nick_names.tsv)
add_test(NAME title_tables COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/test_build_title.py)

lumenfort_asset_step(audio build_audio.py assets/audio/* tools/audio_*.py)

# The resource builders' own tests, run by CTest with the rest.
add_test(NAME audio_tools COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${PROJECT_SOURCE_DIR}/tools
         ${PYTHON} -B -m unittest audio_test)
set_tests_properties(audio_tools PROPERTIES WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools)
add_test(NAME png_pack COMMAND ${PYTHON} -B -m unittest test_png_pack)
set_tests_properties(png_pack PROPERTIES WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools)
add_test(NAME audio_clips COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${PROJECT_SOURCE_DIR}/tools
         LUMENFORT_ASSET_DIR=${ASSET_DIR} ${PYTHON} -B -m unittest test_audio_clips)
set_tests_properties(audio_clips PROPERTIES WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools)
