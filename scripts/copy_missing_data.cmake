# Copies each default data file from FROM into TO where TO has no file of that name: a user's
# own copy is never replaced, and one removed comes back at the next build.
file(GLOB files "${FROM}/*")
foreach(f ${files})
  get_filename_component(name "${f}" NAME)
  if(NOT EXISTS "${TO}/${name}")
    file(COPY "${f}" DESTINATION "${TO}")
    message(STATUS "Put the default ${name} beside the program")
  endif()
endforeach()
