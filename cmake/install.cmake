# The program looks for its data at ../share/calvorinth, so the installed tree can be moved as a whole.
install(TARGETS calvorinth DESTINATION bin)
install(DIRECTORY data/ DESTINATION share/calvorinth PATTERN sounds EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/sounds DESTINATION share/calvorinth FILES_MATCHING PATTERN *.ogg)
install(FILES data/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME calvorinth.svg)

# The entry names the program in full, and the prefix is only known when installing.
install(CODE "configure_file(\"${CMAKE_CURRENT_LIST_DIR}/calvorinth.desktop.in\"
                             \"${PROJECT_BINARY_DIR}/calvorinth.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/calvorinth.desktop DESTINATION share/applications)
