# Every subsystem folder holds two layers: plain rules (Qt Core at most) at its top level and
# windows below ui/. Each layer is one static library whose sources are the .cpp files of its
# folder, so a rules library cannot reach a widget header: it does not link Qt Widgets.
function(tallvex_layer name dir)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.h")
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# One test executable per test source in a folder. Rules tests run without a window system;
# window tests run on the offscreen platform. Sound always goes to SDL's dummy driver.
function(tallvex_tests dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/test_*.cpp")
  foreach(src ${sources})
    get_filename_component(base "${src}" NAME_WE)
    string(REPLACE "/" "_" prefix "${dir}")
    if(prefix STREQUAL ".")
      set(exe "${base}")
    else()
      set(exe "${prefix}_${base}")
    endif()
    add_executable(${exe} "${src}")
    target_link_libraries(${exe} PRIVATE tv_test_support ${T_LIBS} Qt6::Test)
    add_test(NAME ${exe} COMMAND ${exe})
    set_tests_properties(${exe} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;TALLVEX_PROGRAM_DIR=${TALLVEX_PROGRAM_DIR};TALLVEX_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      TIMEOUT 300)
  endforeach()
endfunction()
