# The whole game through the host's own sources, in-process, on the screens a host reports: a Java
# VM in the test process with the host stand-ins, whose answers the host sets for each run. Under
# the sanitizers the VM handles SIGSEGV itself and its own allocations look like leaks. Each
# screen plays the whole game, as long as tests/chapters/whole_game takes.
file(GLOB _host_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/*.cpp)
list(FILTER _host_sources EXCLUDE REGEX "/main\\.cpp$")
target_sources(${name}_tests PRIVATE ${_host_sources})
target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/host)
add_dependencies(${name}_tests tarnwick_host_java)
target_compile_definitions(${name}_tests PRIVATE TARNWICK_HOST_JAR="${TARNWICK_HOST_JAR}")
set(test_properties TIMEOUT 1800 ENVIRONMENT "TARNWICK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
if(TARNWICK_SANITIZE)
  list(APPEND test_properties ENVIRONMENT_MODIFICATION
    "ASAN_OPTIONS=set:handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
endif()
