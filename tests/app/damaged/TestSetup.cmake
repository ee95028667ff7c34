# The damaged saves are started through the host's own sources, in-process, and played on.
file(GLOB _host_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/*.cpp)
list(FILTER _host_sources EXCLUDE REGEX "/main\\.cpp$")
target_sources(${name}_tests PRIVATE ${_host_sources})
target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/host)
set(test_properties TIMEOUT 600 ENVIRONMENT "TARNWICK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
