# A library sees only its own folder and the folders of the libraries it links, while every source keeps spelling
# its includes "discovery/X.h". The include directory a folder gets is a folder of the build tree that holds
# nothing but a link, named like the source folder, to that folder: handing it on to a target shows that one folder.

# Sets out_var to the include directory that shows the project's folder `folder` alone.
function(ostryx_folder_include_dir folder out_var)
  set(dir ${PROJECT_BINARY_DIR}/include/${folder})
  # A nested folder ("app/widgets") keeps its whole path below the include directory.
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${dir}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  set(${out_var} ${dir} PARENT_SCOPE)
endfunction()

# Makes the library target see its own folder, and whatever links it see that folder too.
function(ostryx_library_folder target folder)
  ostryx_folder_include_dir(${folder} dir)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${dir})
  else()
    target_include_directories(${target} PUBLIC ${dir})
  endif()
endfunction()
