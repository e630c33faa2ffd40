# Read by cpack once per generator: the portable zip marks itself as portable.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_CUSTOM_INSTALL_VARIABLES "OSTRYX_PORTABLE=ON")
endif()
