# Sounds are kept as Csound sources and rendered by the build.
find_program(CSOUND csound REQUIRED)

# Adds a target that turns every SOURCE_DIR/**/NAME.csd into OUTPUT_DIR/**/NAME.ogg.
function(add_sounds target source_dir output_dir)
    set(render "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/render_sound.cmake")
    file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE "${source_dir}" "${source_dir}/*.csd")
    file(GLOB_RECURSE instruments CONFIGURE_DEPENDS "${source_dir}/*.inc")
    set(outputs "")
    foreach(score IN LISTS scores)
        string(REGEX REPLACE "\\.csd$" "" name "${score}")
        add_custom_command(
            OUTPUT "${output_dir}/${name}.ogg"
            COMMAND "${CMAKE_COMMAND}" "-DCSOUND=${CSOUND}" "-DSOURCE=${source_dir}/${score}"
                    "-DINCLUDE_DIR=${source_dir}" "-DOUTPUT=${output_dir}/${name}.ogg" -P "${render}"
            DEPENDS "${source_dir}/${score}" ${instruments} "${render}"
            COMMENT "Rendering sound ${name}"
            VERBATIM)
        list(APPEND outputs "${output_dir}/${name}.ogg")
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
