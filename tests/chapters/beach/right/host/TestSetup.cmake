# The hut places its view by the band height and the tablet flag the host reports: a Java VM in
# the test process with the host stand-ins on its class path.
include(${PROJECT_SOURCE_DIR}/tests/framework/play/host/TestSetup.cmake)
