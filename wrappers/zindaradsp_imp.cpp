// The wrappers' error path. This file also lends its name to every log message: see kSourceName.
#include "platform/vision/services.h"
#include "wrappers/frame.h"

namespace zdr {

Result refuse(Site site, s32 line) {
  zdr_err_printf(site.exportedName(), line);
  return RESULT_BAD_ARGUMENTS;
}

Result fail(Site site, s32 line) {
  zdr_err_printf(site.exportedName(), line);
  return RESULT_CHECK_FAILED;
}

}  // namespace zdr
