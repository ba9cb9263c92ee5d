// A wrapper's identity: the name in its error reports, and the texts and source line of its trace.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "platform/types.h"

namespace zdr {

// How a wrapper is called in its trace. Log readers match on these names, so the irregular ones stay irregular.
struct LogName {
  std::string_view prefix;
  std::string_view stem;  // empty: the exported name less "zindaradsp_" and the final "Q"
  std::string_view suffix;
  bool logsMallocFailure = false;
};

constexpr std::string_view kExportPrefix = "zindaradsp_";

// The log names of zindaradsp_zdrNameQ:
constexpr LogName kLogQ{"", "", "Q"};                     // zdrNameQ
constexpr LogName kLogC{"", "", "C"};                     // zdrNameC
constexpr LogName kLogBare{"", "", ""};                   // zdrName
constexpr LogName kLogV2{"", "", "_v2Q"};                 // zdrName_v2Q
constexpr LogName kLogExportedQ{kExportPrefix, "", "Q"};  // zindaradsp_zdrNameQ
constexpr LogName kLogExportedC{kExportPrefix, "", "C"};  // zindaradsp_zdrNameC

// kLogQ and kLogC, for the wrappers that also need Site::mallocFailureText().
constexpr LogName kLogQAllocating{"", "", "Q", true};
constexpr LogName kLogCAllocating{"", "", "C", true};

// A view of one constant record, joined at compile time. The record holds offsets rather than pointers, so it needs
// no relocation, and a Site travels in one register:
//
//   | line (2 bytes) | offset of each text after the name | name \0 | Entering... \0 | Leaving... \0 | ... |
class Site {
 public:
  explicit constexpr Site(const char* record) : record_(record) {}

  // Clang builds a constant address again on every path that refuses; held in a register, it is built once for all of
  // them. GCC holds it by itself, and only loses a register to the barrier.
  ZDR_INLINE static Site held(const char* record) {
#ifdef __clang__
    asm("" : "+r"(record));
#endif
    return Site(record);
  }

  s32 line() const { return byte(kLineLow) | byte(kLineHigh) << 8; }
  const char* exportedName() const { return record_ + kHeaderSize; }
  const char* enteringText() const { return record_ + byte(kEnteringAt); }
  const char* leavingText() const { return record_ + byte(kLeavingAt); }
  const char* timeFormat() const { return record_ + byte(kTimeFormatAt); }
  const char* mallocFailureText() const { return record_ + byte(kMallocFailureAt); }  // empty unless asked for

  static consteval std::size_t recordSize(std::string_view name, LogName log) { return Writer(name, log, 0).size; }

  template <std::size_t kSize>
  static consteval std::array<char, kSize> record(std::string_view name, LogName log, u16 line) {
    const Writer writer(name, log, line);
    std::array<char, kSize> record{};
    for (std::size_t i = 0; i < kSize; ++i) record[i] = writer.bytes[i];
    return record;
  }

 private:
  enum Header : std::size_t {
    kLineLow,
    kLineHigh,
    kEnteringAt,
    kLeavingAt,
    kMallocFailureAt,
    kTimeFormatAt,
    kHeaderSize
  };

  struct Writer {
    char bytes[512]{};
    std::size_t size = kHeaderSize;

    constexpr Writer(std::string_view name, LogName log, u16 line) {
      if (log.stem.empty()) log.stem = name.substr(kExportPrefix.size(), name.size() - kExportPrefix.size() - 1);
      bytes[kLineLow] = static_cast<char>(line);
      bytes[kLineHigh] = static_cast<char>(line >> 8);
      append({name});
      appendAs(kEnteringAt, {"Entering ", log.prefix, log.stem, log.suffix});
      appendAs(kLeavingAt, {"Leaving ", log.prefix, log.stem, log.suffix});
      if (log.logsMallocFailure) {
        appendAs(kMallocFailureAt, {" ", log.prefix, log.stem, log.suffix, ": Malloc failure in skel"});
      } else {
        appendAs(kMallocFailureAt, {});
      }
      appendAs(kTimeFormatAt, {log.prefix, log.stem, log.suffix, " time: %d, gZdrTime: %d, cycles: %d, loops: %d"});
    }

    constexpr void appendAs(Header offset, std::initializer_list<std::string_view> pieces) {
      if (size > UINT8_MAX) __builtin_trap();  // stops the compiler: the name is too long
      bytes[offset] = static_cast<char>(size);
      append(pieces);
    }

    constexpr void append(std::initializer_list<std::string_view> pieces) {
      for (const std::string_view piece : pieces) {
        for (const char c : piece) bytes[size++] = c;
      }
      bytes[size++] = '\0';
    }
  };

  u8 byte(Header at) const { return static_cast<u8>(record_[at]); }

  const char* record_;
};

}  // namespace zdr

// Declares `site` for the exported function that it stands in. Its line is that wrapper's log line.
#define ZDR_SITE(site, logName)                                                                     \
  constexpr std::string_view site##Name(__func__, sizeof __func__ - 1);                             \
  alignas(1) static constexpr auto site##Record =                                                   \
      zdr::Site::record<zdr::Site::recordSize(site##Name, logName)>(site##Name, logName, __LINE__); \
  const zdr::Site site = zdr::Site::held(site##Record.data())
