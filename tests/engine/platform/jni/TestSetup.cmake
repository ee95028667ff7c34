# The Java VM tests: the host stand-ins and a probe class on the VM's class path, a probe library
# with a native entry point and the native library itself to load, and, under the sanitizers, the
# options a VM needs (it handles SIGSEGV itself; its own allocations look like leaks).
include(UseJava)
add_jar(jni_probe_java SOURCES ${dir}/probe/tarnwick/probe/NativeProbe.java
  INCLUDE_JARS tarnwick_host_java OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/jni_probe)
get_target_property(jni_probe_jar jni_probe_java JAR_FILE)
add_library(jni_probe SHARED ${dir}/probe/ProbeEntryPoints.cpp ${TARNWICK_JNI_ONLOAD_SOURCE})
target_link_libraries(jni_probe PRIVATE engine tarnwick_warnings)

add_dependencies(${name}_tests tarnwick_host_java jni_probe_java jni_probe tarnwick_native)
target_compile_definitions(${name}_tests PRIVATE
  TARNWICK_HOST_JAR="${TARNWICK_HOST_JAR}"
  TARNWICK_PROBE_JAR="${jni_probe_jar}"
  TARNWICK_PROBE_LIBRARY="$<TARGET_FILE:jni_probe>"
  TARNWICK_NATIVE_LIBRARY="$<TARGET_FILE:tarnwick_native>")
if(TARNWICK_SANITIZE)
  list(APPEND test_properties ENVIRONMENT_MODIFICATION
    "ASAN_OPTIONS=set:handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
endif()
