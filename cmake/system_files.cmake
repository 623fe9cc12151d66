# share/system holds what an installation puts into C:\OZWL: the library files, and for each program a NAME.EXE
# that only names its executable in bin/. A root therefore outlives a rebuilt or moved checkout.
set(system_folder ${CMAKE_BINARY_DIR}/share/system)

get_property(programs GLOBAL PROPERTY vorentis_programs)
foreach(program ${programs})
    string(TOUPPER ${program} dos_name)
    file(CONFIGURE OUTPUT ${system_folder}/${dos_name}.EXE CONTENT "VORENTIS PROGRAM ${program}\n")
endforeach()

file(GLOB library_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/KL*)
foreach(library_file ${library_files})
    configure_file(${library_file} ${system_folder}/ COPYONLY)
endforeach()

# All that a user needs, without the tests.
get_property(executables GLOBAL PROPERTY vorentis_executables)
add_custom_target(system DEPENDS vorentis ${executables})

file(GLOB system_files ${system_folder}/*)
set(diskettes ${CMAKE_BINARY_DIR}/diskettes)
add_custom_command(OUTPUT ${diskettes}/3.5/DISK1/KLDISK3.5
                   COMMAND ${CMAKE_COMMAND} -DSYSTEM=${system_folder} -DOUTPUT=${diskettes}
                           -P ${CMAKE_CURRENT_LIST_DIR}/diskettes.cmake
                   DEPENDS ${system_files} ${CMAKE_CURRENT_LIST_DIR}/diskettes.cmake)
add_custom_target(diskette_sets ALL DEPENDS ${diskettes}/3.5/DISK1/KLDISK3.5)
