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
