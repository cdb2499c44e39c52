# Gives a target the definition of platform::embeddedFiles(): every file below FOLDER under its relative path, and each
# of FILES, written NAME=PATH, under its name. The assembler includes the bytes, which is fifty times faster than
# compiling them as arrays.
function(embed_files target)
    cmake_parse_arguments(EMBED "" "FOLDER" "FILES" ${ARGN})
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE "${EMBED_FOLDER}" "${EMBED_FOLDER}/*")
    foreach(name IN LISTS names)
        list(APPEND EMBED_FILES "${name}=${EMBED_FOLDER}/${name}")
    endforeach()

    set(index 0)
    foreach(entry IN LISTS EMBED_FILES)
        string(REGEX MATCH "^([^=]+)=(.+)$" _ "${entry}")
        set(begin "embeddedBegin${index}")
        set(end "embeddedEnd${index}")
        string(APPEND ASSEMBLY "${begin}: .incbin \"${CMAKE_MATCH_2}\"\n${end}:\n")
        string(APPEND DECLARATIONS "extern \"C\" const char ${begin}[], ${end}[];\n")
        string(APPEND ROWS "        {\"${CMAKE_MATCH_1}\", ${begin}, ${end}},\n")
        list(APPEND paths "${CMAKE_MATCH_2}")
        math(EXPR index "${index} + 1")
    endforeach()

    set(source "${CMAKE_CURRENT_BINARY_DIR}/EmbeddedFiles.cpp")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbeddedFiles.cpp.in" "${source}" @ONLY)
    set_source_files_properties("${source}" PROPERTIES OBJECT_DEPENDS "${paths}")
    target_sources(${target} PRIVATE "${source}")
endfunction()
