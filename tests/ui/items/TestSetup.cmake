# The host's play-script commands for the inventory are tested in-process.
target_sources(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/host/PlayScript.cpp)
target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/host)
