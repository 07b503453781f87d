# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# The hardening Debian's dpkg-buildflags gives its own packages, for every build: the program reads
# whatever text is pasted into it. Each flag goes in only where this compiler or linker takes it,
# and in front of CMAKE_CXX_FLAGS and the linker flags, so that what a packager passes in CXXFLAGS
# or LDFLAGS comes later on the command line and wins.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

set(hardening_compile_flags -fstack-protector-strong -fstack-clash-protection)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    list(APPEND hardening_compile_flags -fcf-protection)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    list(APPEND hardening_compile_flags -mbranch-protection=standard)
endif()
set(hardening_link_flags -Wl,-z,relro -Wl,-z,now)

set(accepted_compile_flags "")
foreach(flag IN LISTS hardening_compile_flags)
    string(MAKE_C_IDENTIFIER "QUANDREL_CXX_TAKES${flag}" result)
    check_cxx_compiler_flag(${flag} ${result})
    if(${result})
        string(APPEND accepted_compile_flags "${flag} ")
    endif()
endforeach()
set(accepted_link_flags "")
foreach(flag IN LISTS hardening_link_flags)
    string(MAKE_C_IDENTIFIER "QUANDREL_LINKER_TAKES${flag}" result)
    check_linker_flag(CXX ${flag} ${result})
    if(${result})
        string(APPEND accepted_link_flags "${flag} ")
    endif()
endforeach()
string(PREPEND CMAKE_CXX_FLAGS "${accepted_compile_flags}")
foreach(kind IN ITEMS EXE SHARED MODULE)
    string(PREPEND CMAKE_${kind}_LINKER_FLAGS "${accepted_link_flags}")
endforeach()

# _FORTIFY_SOURCE checks buffer sizes through the optimiser, so it goes only into the optimised
# build types. A definition that followed the packager's own would be a redefinition, so theirs
# stands alone. ASan intercepts the plain library calls that fortification replaces with checked
# ones, so the sanitizer and fuzz builds go without it.
if(NOT QUANDREL_SANITIZE AND NOT QUANDREL_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    set(CMAKE_REQUIRED_FLAGS "-O2 -D_FORTIFY_SOURCE=3")
    check_cxx_source_compiles([[
        #include <cstring>
        #if __USE_FORTIFY_LEVEL < 3
        #error glibc or the compiler lacks the third level
        #endif
        int main() {}
    ]] QUANDREL_FORTIFY_SOURCE_3)
    unset(CMAKE_REQUIRED_FLAGS)
    if(QUANDREL_FORTIFY_SOURCE_3)
        set(fortify -D_FORTIFY_SOURCE=3)
    else()
        set(fortify -D_FORTIFY_SOURCE=2)
    endif()
    foreach(type IN ITEMS RELEASE RELWITHDEBINFO MINSIZEREL)
        string(PREPEND CMAKE_CXX_FLAGS_${type} "${fortify} ")
    endforeach()
endif()
