# Makes a fresh data directory DIR holding the save SAVE, and the remote configuration CONFIG when one is given.
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
file(COPY_FILE "${SAVE}" "${DIR}/prefs.json")
if(CONFIG)
  file(COPY_FILE "${CONFIG}" "${DIR}/remote-config.json")
endif()
