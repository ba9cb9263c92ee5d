# Usage: cmake -D output=FILE -D epoch=FILE -P build_time.cmake
# Writes the source of the library's time stamp: the time now, or the SOURCE_DATE_EPOCH held in the epoch file.
file(READ ${epoch} seconds)
if(seconds)
  set(ENV{SOURCE_DATE_EPOCH} ${seconds})
else()
  unset(ENV{SOURCE_DATE_EPOCH})
endif()
string(TIMESTAMP time "%Y-%m-%dT%H:%M:%SZ" UTC)
file(WRITE ${output} "// Written when the library is linked.
#include \"zindaradsp/skel.h\"

const char libzindaradsp_skel_engg_ts[87] = \"${time}\";
")
