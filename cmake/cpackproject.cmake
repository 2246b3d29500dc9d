# Read by cpack when it makes the package: its time stamps come from
# SOURCE_DATE_EPOCH, which the project derives from its release date.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_KELEVAN_SOURCE_DATE_EPOCH}")
endif()
