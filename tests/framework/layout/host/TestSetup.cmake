# The band height and the tablet flag come from the host: a Java VM in the test process with the
# host stand-ins on its class path. Under the sanitizers the VM handles SIGSEGV itself and its
# own allocations look like leaks.
add_dependencies(${name}_tests tarnwick_host_java)
target_compile_definitions(${name}_tests PRIVATE TARNWICK_HOST_JAR="${TARNWICK_HOST_JAR}")
if(TARNWICK_SANITIZE)
  list(APPEND test_properties ENVIRONMENT_MODIFICATION
    "ASAN_OPTIONS=set:handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
endif()
