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
foreach(Opzione IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection
                         -Wformat -Werror=format-security)
  string(MAKE_C_IDENTIFIER "GARVELO_HA${Opzione}" Variabile)
  check_cxx_compiler_flag(${Opzione} ${Variabile})
  if(${Variabile})
    add_compile_options($<${Ottimizzata}:${Opzione}>)
  endif()
endforeach()
# Debian's level; a toolchain that defines a level of its own is overridden
# rather than warned about.
add_compile_options($<${Ottimizzata}:-U_FORTIFY_SOURCE> $<${Ottimizzata}:-D_FORTIFY_SOURCE=2>)
add_link_options($<${Ottimizzata}:LINKER:-z,relro> $<${Ottimizzata}:LINKER:-z,now>)
