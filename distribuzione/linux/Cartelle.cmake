# Run by cpack once the files are in place and before they are packed: every
# folder open to every user, as the package's folders must be, whatever the
# umask of whoever builds it, which cpack's own folders follow.
file(GLOB_RECURSE Cartelle LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(Cartella IN LISTS Cartelle)
  if(IS_DIRECTORY "${Cartella}" AND NOT IS_SYMLINK "${Cartella}")
    file(CHMOD "${Cartella}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
