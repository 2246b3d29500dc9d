# Runs at install time: the desktop entry starts the launcher by its absolute
# path, which is known only now (cmake --install --prefix, CPack's /usr).
# Set by the caller: kelevan_entry_template, kelevan_entry_dir, kelevan_launcher_dir
# and kelevan_entry_work (a folder in the build tree).
set(KELEVAN_LAUNCHER "${CMAKE_INSTALL_PREFIX}/${kelevan_launcher_dir}/kelevan")
get_filename_component(name "${kelevan_entry_template}" NAME_WLE)
# One file per destination, so that installs running side by side do not mix.
string(MD5 key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry "${kelevan_entry_work}/entry-${key}/${name}")
configure_file("${kelevan_entry_template}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${kelevan_entry_dir}" TYPE FILE FILES "${entry}")
file(REMOVE_RECURSE "${kelevan_entry_work}/entry-${key}")
