# Run by CPack after it made the packages (CPACK_POST_BUILD_SCRIPTS): finishes each .deb.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    execute_process(COMMAND python3 ${CPACK_VR_FINISH_DEB} ${package} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
