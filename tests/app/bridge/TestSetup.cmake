# The bridge tests: a Java VM in the test process with the host stand-ins and the callers below on
# its class path, and the game's native library for Java to load. The executable takes the game
# and the engine from that library (it comes first on the link line, so the static copies are not
# pulled in) and exports its own symbols: the library Java loads and the test share one task
# queue, one director and one set of managers. Under the sanitizers the VM handles SIGSEGV itself
# and its allocations look like leaks.
include(UseJava)
file(GLOB bridge_test_java_sources ${dir}/java/tarnwick/bridgetest/*.java)
add_jar(bridge_test_java SOURCES ${bridge_test_java_sources}
  INCLUDE_JARS tarnwick_host_java OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/bridge_test_java)
get_target_property(bridge_test_jar bridge_test_java JAR_FILE)

add_dependencies(${name}_tests tarnwick_host_java bridge_test_java tarnwick_native)
get_target_property(bridge_test_libraries ${name}_tests LINK_LIBRARIES)
set_target_properties(${name}_tests PROPERTIES ENABLE_EXPORTS ON
  LINK_LIBRARIES "tarnwick_native;${bridge_test_libraries}")
target_compile_definitions(${name}_tests PRIVATE
  TARNWICK_HOST_JAR="${TARNWICK_HOST_JAR}"
  TARNWICK_BRIDGE_TEST_JAR="${bridge_test_jar}"
  TARNWICK_NATIVE_LIBRARY="$<TARGET_FILE:tarnwick_native>")
if(TARNWICK_SANITIZE)
  list(APPEND test_properties ENVIRONMENT_MODIFICATION
    "ASAN_OPTIONS=set:handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
endif()
