# Fails the build when a file of the game core includes a Qt header.
string(REPLACE "|" ";" FILES "${FILES}")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt6/|Qt)")
  if(hits)
    message(FATAL_ERROR "The game core must not include Qt: ${file}: ${hits}")
  endif()
endforeach()
