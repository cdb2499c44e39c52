set(TORVANE_AD_TOKEN "" CACHE STRING "The free edition's application token for the advertising service")
set(TORVANE_AD_SECRET "" CACHE STRING "The free edition's application secret for the advertising service")
set(TORVANE_WIKI_PAGE "https://example.org/torvane/wiki/heroes" CACHE STRING "The heroes page of the game's wiki")
set(TORVANE_ISSUES_PAGE "https://example.org/torvane/issues" CACHE STRING "The page on which players report issues")

# Gives a target the definitions of torvane/setting/BuildSettings.h. They are written to a source file, since as compiler
# flags the token and the secret would show in build logs.
function(add_build_settings target)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/BuildSettings.cpp")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BuildSettings.cpp.in" "${source}" @ONLY)
    target_sources(${target} PRIVATE "${source}")
endfunction()
