# Run by `cmake --install`: writes the desktop entry from its template with
# the installed program's full path, which only the install step knows (the
# prefix may be given there). A launcher searches only its own PATH, where
# the prefix's bin folder need not be.
# In: TAVLERO_DESKTOP_TEMPLATE, CMAKE_INSTALL_PREFIX (and DESTDIR from the environment).
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/bin/tavlero")
# Quoted as an Exec argument (", `, $ and \ escaped, % doubled), then
# backslashes escaped again for the file's string value.
string(REPLACE "\\" "\\\\" quoted "${program}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "\$" "\\\$" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
string(REPLACE "\\" "\\\\" quoted "\"${quoted}\"")

file(READ "${TAVLERO_DESKTOP_TEMPLATE}" entry)
string(REPLACE "@TAVLERO_PROGRAM@" "${quoted}" entry "${entry}")
set(folder "$ENV{DESTDIR}${prefix}/share/applications")
message(STATUS "Installing: ${folder}/tavlero.desktop")
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${folder}/tavlero.desktop" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${prefix}/share/applications/tavlero.desktop")
