# SPDX-License-Identifier: MIT
# The program's code that start-up runs, linked first and together. Start-up runs a little
# code in nearly every source file, and the kernel maps the cached pages around each page
# touched (64 KiB at a time), so with the linker's usual layout start-up made nearly all of
# the program's code resident. src/startup.order names the functions start-up runs, then
# those a count adds (bench/startup-order.sh writes it from a profile of the real program);
# lld places them in that order, each function in a section of its own, and drops what
# nothing uses. A function the list does not name is linked after them as before, and a
# name the code no longer has is passed over, so a list that lags behind costs memory,
# never a feature.
#
# Only the program itself is linked so, with lld (package lld) where the compiler can use
# it and not in the sanitizer builds; elsewhere, or with -DTICKARO_STARTUP_LAYOUT=OFF, the
# usual layout, which works the same.
include(CheckLinkerFlag)

option(TICKARO_STARTUP_LAYOUT "Link the program with start-up's code together (needs lld)" ON)
set(TICKARO_STARTUP_LAYOUT_USED OFF)
if(TICKARO_STARTUP_LAYOUT AND NOT TICKARO_SANITIZE)
    check_linker_flag(CXX "-fuse-ld=lld" TICKARO_HAS_LLD)
    if(TICKARO_HAS_LLD)
        set(TICKARO_STARTUP_LAYOUT_USED ON)
        add_compile_options(-ffunction-sections -fdata-sections)
    else()
        message(STATUS "lld not found: the program is linked in the usual layout (more resident memory)")
    endif()
endif()

# tickaro_startup_layout(TARGET ORDER_FILE)
function(tickaro_startup_layout target order)
    if(TICKARO_STARTUP_LAYOUT_USED)
        target_link_options(${target} PRIVATE -fuse-ld=lld LINKER:--symbol-ordering-file=${order}
                            LINKER:--no-warn-symbol-ordering LINKER:--gc-sections)
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
    endif()
endfunction()
