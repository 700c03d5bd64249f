# SPDX-License-Identifier: MIT
# The distribution's hardening flags (what dpkg-buildflags gives with hardening=+all, and
# the stack-clash and control-flow protection newer releases add), in every build type:
# a plain `cmake -DCMAKE_BUILD_TYPE=Release`, the presets and the package alike.
# _FORTIFY_SOURCE only acts with optimisation, so it is defined for the optimised types.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

option(TICKARO_HARDENING "Build with the distribution's hardening flags" ON)
if(NOT TICKARO_HARDENING)
    return()
endif()

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
foreach(_flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "TICKARO_HAS${_flag}" _var)
    check_cxx_compiler_flag(${_flag} ${_var})
    if(${_var})
        add_compile_options(${_flag})
    endif()
endforeach()

# A sanitizer's interceptors take the place of the checked functions; those builds are
# not optimised anyway.
if(NOT TICKARO_SANITIZE)
    # As options, in this order: a toolchain's own definition is replaced, not redefined.
    add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

add_link_options(LINKER:-z,relro LINKER:-z,now)
