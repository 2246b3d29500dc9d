# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all):
# stack protector and stack clash protection, fortified libc calls, control-flow
# protection, position-independent executables, read-only relocations bound at
# start. Every build takes them but the sanitizers' (whose own checks these
# would get in the way of); fortifying needs the optimiser, so a Debug build
# goes without it.
if(NOT KELEVAN_SANITIZE)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  # Not on every architecture (control-flow protection is Intel's).
  include(CheckCXXCompilerFlag)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "KELEVAN_HAS${flag}" known)
    check_cxx_compiler_flag(${flag} ${known})
    if(${known})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
  # Every object of ours is compiled with -fcf-protection, but Debian 12's C
  # start files (crt1.o, crti.o, crtn.o) carry no control-flow note, so the
  # linker would drop the program's: mark it explicitly. Until the C library
  # is marked too, it keeps these protections off at run time anyway.
  if(KELEVAN_HAS_fcf_protection)
    add_link_options(-Wl,-z,ibt -Wl,-z,shstk)
  endif()
endif()

# A release build names no folder of the machine it was built on, so that two
# builds from different places are the same to the byte.
add_compile_options("$<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=;-ffile-prefix-map=${CMAKE_BINARY_DIR}/=>")
