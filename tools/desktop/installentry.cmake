# Runs at install time: the desktop entry starts the launcher by its absolute
# path, which is known only now (cmake --install --prefix, CPack's /usr).
# Set by the caller: kelevan_entry_template, kelevan_entry_dir, kelevan_launcher_dir
# and kelevan_entry_work (a folder in the build tree).
set(exec "${CMAKE_INSTALL_PREFIX}/${kelevan_launcher_dir}/kelevan")
# The Exec key's rules: "%" is written "%%"; a path with a space or another
# reserved character goes in double quotes, inside which ", `, $ and \ take a
# backslash; and the entry's string escapes then double every backslash.
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[ \t\"'\\><~|&;$*?#()`]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
  string(REPLACE "\\" "\\\\" exec "${exec}")
endif()
set(KELEVAN_LAUNCHER "${exec}")
get_filename_component(name "${kelevan_entry_template}" NAME_WLE)
# One file per destination, so that installs running side by side do not mix.
string(MD5 key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry "${kelevan_entry_work}/entry-${key}/${name}")
configure_file("${kelevan_entry_template}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${kelevan_entry_dir}" TYPE FILE FILES "${entry}")
file(REMOVE_RECURSE "${kelevan_entry_work}/entry-${key}")
