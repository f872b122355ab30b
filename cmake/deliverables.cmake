# The five build settings and the choices of them that make the four programs.
#
#   GAME_EDITION                  FIRST_EDITION or SECOND_EDITION
#   WITH_FLOOR_CEILING_TEXTURES   a third map plane with floor and ceiling textures
#   WITH_STAR_SKY                 a night sky with stars and a moon
#   WITH_SNOW, WITH_RAIN          weather over the view
#
# Everything but the 3-D view depends on the edition alone (floor textures go with the second
# edition), so it is compiled once per edition; the view and the program's entry point are compiled
# once per program, and only they see the sky and weather settings.

set(VARNAPOR_PROGRAMS "")

set(VARNAPOR_DELIVERABLES
    #  program              | edition        | floors | sky | snow | rain
    "varnapor-first         | FIRST_EDITION  | 0 | 1 | 0 | 0"
    "varnapor-second-snow   | SECOND_EDITION | 1 | 1 | 1 | 0"
    "varnapor-second-rain   | SECOND_EDITION | 1 | 1 | 0 | 1"
    "varnapor-second-plain  | SECOND_EDITION | 1 | 0 | 0 | 0")

file(GLOB_RECURSE VARNAPOR_VIEW_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/view/*.cpp)
file(GLOB_RECURSE VARNAPOR_CORE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
list(FILTER VARNAPOR_CORE_SOURCES EXCLUDE REGEX "/src/view/")
list(REMOVE_ITEM VARNAPOR_CORE_SOURCES ${PROJECT_SOURCE_DIR}/src/game/main.cpp)

# varnapor_core_<edition>: everything but the view, compiled once for the edition.
function(varnapor_add_core edition floors)
    string(TOLOWER ${edition} name)
    string(REPLACE "_edition" "" name ${name})
    set(target varnapor_core_${name})
    add_library(${target} OBJECT ${VARNAPOR_CORE_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${target} PUBLIC GAME_EDITION=${edition}
                                                WITH_FLOOR_CEILING_TEXTURES=${floors})
    target_link_libraries(${target} PUBLIC PkgConfig::SDL)
    set_property(GLOBAL PROPERTY VARNAPOR_FLOORS_${edition} ${floors})
endfunction()

# varnapor_view_<program>: the view with the program's sky and weather.
function(varnapor_add_view program edition sky snow rain)
    string(TOLOWER ${edition} core)
    string(REPLACE "_edition" "" core ${core})
    string(REPLACE "varnapor-" "" name ${program})
    string(REPLACE "-" "_" name ${name})
    set(target varnapor_view_${name})
    add_library(${target} OBJECT ${VARNAPOR_VIEW_SOURCES})
    target_compile_definitions(${target} PUBLIC VARNAPOR_PROGRAM_EFFECTS WITH_STAR_SKY=${sky}
                                                WITH_SNOW=${snow} WITH_RAIN=${rain})
    target_link_libraries(${target} PUBLIC varnapor_core_${core})
endfunction()

varnapor_add_core(FIRST_EDITION 0)
varnapor_add_core(SECOND_EDITION 1)

foreach(row IN LISTS VARNAPOR_DELIVERABLES)
    string(REPLACE " " "" row "${row}")
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 program)
    list(GET fields 1 edition)
    list(GET fields 2 floors)
    list(GET fields 3 sky)
    list(GET fields 4 snow)
    list(GET fields 5 rain)
    get_property(edition_floors GLOBAL PROPERTY VARNAPOR_FLOORS_${edition})
    if(NOT floors EQUAL edition_floors)
        message(FATAL_ERROR "${program}: floor textures must match the edition's core")
    endif()
    varnapor_add_view(${program} ${edition} ${sky} ${snow} ${rain})
    string(REPLACE "varnapor-" "" name ${program})
    string(REPLACE "-" "_" name ${name})
    string(TOLOWER ${edition} core)
    string(REPLACE "_edition" "" core ${core})
    add_executable(${program} ${PROJECT_SOURCE_DIR}/src/game/main.cpp)
    target_link_libraries(${program} PRIVATE varnapor_view_${name} varnapor_core_${core})
    list(APPEND VARNAPOR_PROGRAMS ${program})
endforeach()
