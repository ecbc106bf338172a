# Helpers that turn a folder into a target.

# Lets `target` and its users include the current folder's headers as "<name>/...". Only that folder
# becomes visible, not its siblings, so an include that points to a higher layer does not compile.
function(zendral_publish_headers target name folder)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Adds the C++ files below `folder` to `target`, except a main.cpp.
function(zendral_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# Makes the library zendral_<name> of the folder <name>. It may use the layers declared before it.
function(zendral_layer name)
    set(target zendral_${name})
    get_property(below GLOBAL PROPERTY ZENDRAL_LAYERS)
    list(TRANSFORM below PREPEND zendral_)

    add_library(${target} STATIC)
    zendral_add_sources(${target} ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    zendral_publish_headers(${target} ${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    target_link_libraries(${target} PUBLIC ${below} ${ARGN})
    qt_extract_metatypes(${target} OUTPUT_FILES metatypes)

    set_property(GLOBAL APPEND PROPERTY ZENDRAL_LAYERS ${name})
    set_property(GLOBAL APPEND PROPERTY ZENDRAL_METATYPES ${metatypes})
endfunction()
