# The play scripts are run through the host's own sources, in-process. Each test is one shard of
# one script's restarts: its reference run and a share of the restarts.
file(GLOB _host_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/*.cpp)
list(FILTER _host_sources EXCLUDE REGEX "/main\\.cpp$")
target_sources(${name}_tests PRIVATE ${_host_sources})
target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/host)
set(test_properties TIMEOUT 1800 ENVIRONMENT "TARNWICK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
