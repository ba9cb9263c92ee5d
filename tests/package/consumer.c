#include <stdio.h>
#include <zindaradsp.h>

/* The least that a process must supply. */
void ZEP_debug(const char* text, int32_t level, const char* file, int32_t line) {
  printf("%s:%d: 0x%X %s\n", file, (int)line, (unsigned)level, text);
}
uint64_t ZEP_perf_get_pcycles(void) { return 0; }
uint64_t freeRunningTimer(void) { return 0; }

int main(void) {
  const uint8_t bytes[] = {0xFF, 0x01};
  int32_t bits = 0;
  if (zindaradsp_skel_invoke(ZDR_CALL_WORD(1U, 0U, 0U), NULL) != RESULT_OK) return 1;
  if (zindaradsp_zdrBitCountu8Q(bytes, 2, 2, &bits) != RESULT_OK) return 1;
  return bits != 9;
}
