// Plays the application processor: marshals a few calls and sends them through the remote entry.
#include <cstdio>
#include <cstdlib>

#include "host/remote.h"

namespace {

using host::Buffer;
using host::Call;
using host::Message;

enum MethodId : u32 { kProbeTime = 3, kDotProduct = 5, kBitCount = 27, kBitwiseNot = 45, kGetVersion = 511 };

void send(const Message& message, Result expected = RESULT_OK) {
  const Result result = message.send();
  if (result != RESULT_OK) std::printf("  result 0x%08X\n", static_cast<u32>(result));
  if (result != expected) std::exit(EXIT_FAILURE);
}

// Sends a call whose last parameter is its only output scalar.
template <class T = u32>
T ask(Call call) {
  call.result(sizeof(T));
  const Message message = call.message();
  send(message);
  return message.output(0).get<T>(0);
}

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // keeps its lines in order with the error reports
  std::puts("Each call below is marshalled as the application processor would send it. The indented lines in");
  std::puts("brackets are the library's own trace, which the stand-in support library prints.\n");
  const Buffer a = Buffer::of<u8>({1, 2, 3, 4});
  const Buffer b = Buffer::of<u8>({10, 20, 30, 40});
  const Call dotProduct = Call(kDotProduct).in(a, 4).in(b, 4).slot(4);

  std::puts("Version");
  const Buffer text(32);
  send(Call(kGetVersion).inOut(text, text.size()).message());
  std::printf("  %s\n", zdr::toPointer<const char>(text.address()));

  std::puts("Dot product of (1 2 3 4) and (10 20 30 40)");
  std::printf("  %u\n", ask(dotProduct));

  std::puts("Bits set in (1 2 3 4)");
  std::printf("  %u\n", ask(Call(kBitCount).in(a, 4).slot(4)));

  std::puts("Bitwise not of the 2 x 2 image (1 2 / 3 4)");
  const Buffer inverse(4);
  ask(Call(kBitwiseNot).in(a, 4).slot(2).slot(2).slot(0).inOut(inverse, 4).slot(0));
  std::printf("  %u %u / %u %u\n", inverse.get<u8>(0), inverse.get<u8>(1), inverse.get<u8>(2), inverse.get<u8>(3));

  std::puts("The dot product again, profiled over 1000 runs");
  std::puts("  (the probe's line says that it has cleared the totals; the dot product's then gives its time)");
  ask<u64>(Call(kProbeTime).slot(0).slot(1000));
  ask(dotProduct);
  std::printf("  %llu microseconds\n", static_cast<unsigned long long>(ask<u64>(Call(kProbeTime).slot(1).slot(0))));

  std::puts("A malformed call: 5 elements in a buffer of 4");
  std::puts("  (it must be refused, with 0x8000040E: bad arguments, before the vision library is called)");
  Call overlong = Call(kDotProduct).in(a, 5).in(b, 5).slot(5);
  overlong.result();
  send(overlong.message(), RESULT_BAD_ARGUMENTS);
  std::puts("\nEvery call came back as it should.");
}
