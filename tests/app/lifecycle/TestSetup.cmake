# The built host is run here many times over; the test needs it built first.
add_dependencies(${name}_tests tarnwick)
target_compile_definitions(${name}_tests PRIVATE TARNWICK_HOST_EXECUTABLE="$<TARGET_FILE:tarnwick>")
