// The wrappers' error path. This file also lends its name to every log message: see kSourceName.
#include "platform/vision/services.h"
#include "wrappers/frame.h"

namespace zdr {
namespace {

Result report(Site site, s32 line, Result result) {
  zdr_err_printf(site.exportedName(), line);
  return result;
}

}  // namespace

Result refuse(s32 line, Site site) { return report(site, line, RESULT_BAD_ARGUMENTS); }
Result fail(s32 line, Site site) { return report(site, line, RESULT_CHECK_FAILED); }
Result reportNoMemory(s32 line, Site site) { return report(site, line, RESULT_NO_MEMORY); }

}  // namespace zdr
