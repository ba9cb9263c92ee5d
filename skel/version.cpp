// Data for the tools that inspect a firmware image. Nothing in the library reads them. The time stamp is written
// apart, by build_time.cmake, whenever the library is linked.
#include "zindaradsp/skel.h"

const VersionNote so_ver = {sizeof so_ver.name, 0, 0, "lib.ver.1.0.0.libzindaradsp_skel.so:1.7.1.1.0"};
const uint32_t zindaradsp_skel_invoke_mezo_version = 10047;
