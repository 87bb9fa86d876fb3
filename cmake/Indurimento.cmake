# The hardening Debian gives its own packages (dpkg-buildflags with
# hardening=+all), for every optimised build: fortified C library calls want
# optimisation, and the sanitizer and fuzz builds bring checks of their own.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

option(GARVELO_INDURIMENTO "Harden optimised builds as Debian's packages are" ON)
if(NOT GARVELO_INDURIMENTO)
  return()
endif()

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(Ottimizzata "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
# -fcf-protection exists on x86 only; what the compiler lacks is left out.
# -Werror=format-security means nothing without -Wformat: the two are
# checked, and given, together.
# Windows probes every large stack allocation page by page already, and
# mingw-w64's compiler fails on -fstack-clash-protection with its unwinding
# tables.
set(Opzioni -fstack-protector-strong -fcf-protection "-Wformat -Werror=format-security" -Wdate-time)
if(NOT WIN32)
  list(APPEND Opzioni -fstack-clash-protection)
endif()
foreach(Opzione IN LISTS Opzioni)
  string(MAKE_C_IDENTIFIER "GARVELO_HA${Opzione}" Variabile)
  check_cxx_compiler_flag("${Opzione}" ${Variabile})
  if(${Variabile})
    separate_arguments(Parti UNIX_COMMAND "${Opzione}")
    add_compile_options("$<${Ottimizzata}:${Parti}>")
  endif()
endforeach()
# Debian's level, unless the packager's flags name one or the compiler
# defines one itself: theirs is kept, and no redefinition is warned about.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -O2)
check_cxx_source_compiles("#ifndef _FORTIFY_SOURCE
#error none
#endif
int main() { return 0; }" GARVELO_FORTIFY_DEL_COMPILATORE)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT GARVELO_FORTIFY_DEL_COMPILATORE AND NOT "${CMAKE_CXX_FLAGS}" MATCHES "_FORTIFY_SOURCE")
  add_compile_options($<${Ottimizzata}:-D_FORTIFY_SOURCE=2>)
endif()
if(WIN32)
  # mingw-w64 keeps the stack protector's and the fortified calls' checks in
  # libssp, which the compiler links after everything else when told of the
  # protector. Windows' own defences (ASLR, DEP, high-entropy addresses) are
  # the linker's defaults; ELF's relocation hardening has no PE counterpart.
  add_link_options($<${Ottimizzata}:-fstack-protector-strong>)
else()
  add_link_options($<${Ottimizzata}:LINKER:-z,relro> $<${Ottimizzata}:LINKER:-z,now>)
endif()
