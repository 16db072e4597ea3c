# The wide ncurses library. The program does not link it: the terminal
# backend loads it with dlopen when a run starts on a real terminal, so a
# headless run never pays for loading it. Its headers are still used for the
# types and constants. Sets
#   VOCATO_CURSES_SONAME          the name the library is loaded by (libncursesw.so.6)
#   VOCATO_CURSES_DEBIAN_PACKAGE  the Debian package that holds it (libncursesw6)
#   VOCATO_CURSES_ABI             the library's major version (6)
set(CURSES_NEED_NCURSES TRUE)
set(CURSES_NEED_WIDE TRUE)
find_package(Curses REQUIRED)

# The soname recorded in the ELF library `library`. A development link that is
# a linker script (Debian's "INPUT(libncursesw.so.6 -ltinfo)") is followed to
# the ncursesw library it names.
function(vocato_curses_soname library out_var)
  file(READ "${library}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    file(READ "${library}" script LIMIT 4096)
    if(NOT script MATCHES "([^ \t\n()]*libncursesw[^ \t\n()]*)")
      message(FATAL_ERROR "${library} is neither a library nor a linker script naming libncursesw")
    endif()
    set(named "${CMAKE_MATCH_1}")
    if(NOT IS_ABSOLUTE "${named}")
      get_filename_component(directory "${library}" DIRECTORY)
      set(named "${directory}/${named}")
    endif()
    set(library "${named}")
  endif()
  if(NOT CMAKE_OBJDUMP)
    message(FATAL_ERROR "objdump is needed to read the soname of ${library}")
  endif()
  execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${library}"
                  OUTPUT_VARIABLE headers RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT headers MATCHES "SONAME +([^ \t\n]+)")
    message(FATAL_ERROR "cannot read the soname of ${library}")
  endif()
  set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

vocato_curses_soname("${CURSES_NCURSES_LIBRARY}" VOCATO_CURSES_SONAME)
if(NOT VOCATO_CURSES_SONAME MATCHES "^(lib.*)\\.so\\.([0-9]+)$")
  message(FATAL_ERROR "the ncurses soname ${VOCATO_CURSES_SONAME} has no major version")
endif()
set(curses_base_name "${CMAKE_MATCH_1}")
set(VOCATO_CURSES_ABI "${CMAKE_MATCH_2}")
# Debian names a library's package after its soname: libfoo.so.6 is in
# libfoo6, and a name that ends in a digit takes a hyphen (libfoo2-6).
if(curses_base_name MATCHES "[0-9]$")
  set(VOCATO_CURSES_DEBIAN_PACKAGE "${curses_base_name}-${VOCATO_CURSES_ABI}")
else()
  set(VOCATO_CURSES_DEBIAN_PACKAGE "${curses_base_name}${VOCATO_CURSES_ABI}")
endif()
