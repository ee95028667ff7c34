# The bars need the host's band height: a Java VM in the test process with the host stand-ins on
# its class path (as for the play scene's own bars).
include(${PROJECT_SOURCE_DIR}/tests/framework/play/host/TestSetup.cmake)
