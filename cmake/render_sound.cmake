# Renders one Csound file to Ogg Vorbis:
#   cmake -DCSOUND=... -DSOURCE=x.csd -DINCLUDE_DIR=... -DOUTPUT=x.ogg -P render_sound.cmake
# If CALVORINTH_SOUND_CACHE names a folder, renders are kept there under a hash of all that went into them.
cmake_minimum_required(VERSION 3.25)

# Lists `source` and everything that it includes, however indirectly.
function(list_inputs source result)
    set(found "${source}")
    set(pending "${source}")
    while(pending)
        list(POP_FRONT pending current)
        file(READ "${current}" text)
        string(REGEX MATCHALL "#include[ \t]+\"[^\"]+\"" directives "${text}")
        get_filename_component(folder "${current}" DIRECTORY)
        foreach(directive IN LISTS directives)
            string(REGEX REPLACE ".*\"(.+)\"" "\\1" name "${directive}")
            foreach(path IN ITEMS "${folder}/${name}" "${INCLUDE_DIR}/${name}")
                if(EXISTS "${path}" AND NOT path IN_LIST found)
                    list(APPEND found "${path}")
                    list(APPEND pending "${path}")
                endif()
            endforeach()
        endforeach()
    endwhile()
    set(${result} "${found}" PARENT_SCOPE)
endfunction()

# Files appear under their final name only when whole: builds get interrupted, and may share the cache.
string(RANDOM LENGTH 12 unique)
function(publish from to)
    file(COPY_FILE "${from}" "${to}.${unique}")
    file(RENAME "${to}.${unique}" "${to}")
endfunction()

get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${output_dir}")

list_inputs("${SOURCE}" inputs)
set(hashes "")
foreach(input IN LISTS inputs CMAKE_CURRENT_LIST_FILE CSOUND)
    file(SHA256 "${input}" hash)
    string(APPEND hashes "${hash}")
endforeach()
string(SHA256 key "${hashes}")

set(cache "$ENV{CALVORINTH_SOUND_CACHE}")
if(cache AND EXISTS "${cache}/${key}.ogg")
    publish("${cache}/${key}.ogg" "${OUTPUT}")
    return()
endif()

set(draft "${OUTPUT}.draft")
execute_process(
    COMMAND "${CSOUND}" --nodisplays --messagelevel=4 "--env:INCDIR=${INCLUDE_DIR}" --ogg -o "${draft}" "${SOURCE}"
    INPUT_FILE /dev/null OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${draft}")
    file(REMOVE "${draft}")
    message(FATAL_ERROR "Csound could not render ${SOURCE}:\n${log}")
endif()
file(RENAME "${draft}" "${OUTPUT}")
if(cache)
    file(MAKE_DIRECTORY "${cache}")
    publish("${OUTPUT}" "${cache}/${key}.ogg")
endif()
