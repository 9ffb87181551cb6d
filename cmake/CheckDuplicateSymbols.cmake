# Fails when one symbol has a strong definition in more than one object of the given archives.
# A static archive does not complain about such a pair: the linker takes whichever object it
# pulls first, so a stand-in body left next to the real one can silently win.
# Run with -DNM=<nm> -DARCHIVES=<a.a;b.a;...>.
if(NOT NM OR NOT ARCHIVES)
  message(FATAL_ERROR "NM and ARCHIVES must be given")
endif()
set(seen_names "")
set(dups "")
foreach(archive IN LISTS ARCHIVES)
  if(NOT EXISTS ${archive})
    message(FATAL_ERROR "no such archive: ${archive}")
  endif()
  # -A names the archive member in front of every line: "archive:member: addr T symbol".
  execute_process(COMMAND ${NM} -A -g --defined-only ${archive}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${archive}: ${err}")
  endif()
  string(REPLACE ";" "\\;" out "${out}")
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line IN LISTS lines)
    # Strong definitions only: text, data, bss, read-only. Weak (W, V), unique (u) and
    # indirect symbols are meant to be merged.
    if(line MATCHES "^(.*):[ ]*[0-9a-fA-F]* ([TDBR]) (.+)$")
      set(where "${CMAKE_MATCH_1}")
      set(sym "${CMAKE_MATCH_3}")
      string(MAKE_C_IDENTIFIER "${sym}" key)
      if(DEFINED first_${key})
        list(APPEND dups "${sym}\n    ${first_${key}}\n    ${where}")
      else()
        set(first_${key} "${where}")
      endif()
    endif()
  endforeach()
endforeach()
if(dups)
  list(REMOVE_DUPLICATES dups)
  list(JOIN dups "\n  " text)
  message(FATAL_ERROR "Symbols defined twice in the core's archives:\n  ${text}")
endif()
