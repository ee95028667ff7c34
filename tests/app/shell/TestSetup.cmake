# The host's own sources (all but its main) are tested in-process, and the built host is run once.
file(GLOB _host_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/*.cpp)
list(FILTER _host_sources EXCLUDE REGEX "/main\\.cpp$")
target_sources(${name}_tests PRIVATE ${_host_sources})
target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/host)
add_dependencies(${name}_tests tarnwick)
target_compile_definitions(${name}_tests PRIVATE TARNWICK_HOST_EXECUTABLE="$<TARGET_FILE:tarnwick>")
