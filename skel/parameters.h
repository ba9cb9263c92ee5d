// The kinds of parameter that flat layouts are made of.
//
//                    primary input        buffers         primary output    the wrapper receives
//   Scalar<T>        T                                                      T
//   Scalar<T, Word>  T                                                      T, extended to Word
//   ByAddress<T>     T                                                      const T*
//   Out<T>                                                T                 T*, zeroed
//   Seeded<T>        T                                    T                 T*, holding the input
//   In<T>            count                in                                const T*, count
//   InWritten<T>     count                in                                T*, count
//   OutArray<T>      count                out                               T*, count
//   InOut<T>         in count, out count  in, out                           T*, count of the output buffer
//
// An array is only passed on, and its wrapper tests it, except the input part of an in/out array: the stub copies from
// that itself, so one at address 0 is refused unless it has no elements to copy.
#pragma once

#include <tuple>

#include "skel/walk.h"

namespace zdr {

// A parameter has these steps, and the stub takes every parameter through one before it starts the next:
//
//   measure     adds what it takes from a call to the layout's footprint
//   take        takes its slots and buffers, and checks its counts
//   prepare     moves data, once every count has passed
//   arguments   is what the wrapper receives for it
//   finish      writes back, after the wrapper has succeeded
struct Parameter {
  static bool prepare() { return true; }
  static void finish(PrimaryOutput& /*output*/) {}
};

constexpr Result verdict(bool wellFormed) { return wellFormed ? RESULT_OK : RESULT_BAD_ARGUMENTS; }

template <class T, class Word = T>
class Scalar : public Parameter {
 public:
  static constexpr void measure(Footprint& footprint) { place<T>(footprint.primaryInput); }
  ZDR_INLINE Result take(Walk& walk) {
    value_ = walk.slot<T>();
    return RESULT_OK;
  }
  ZDR_INLINE std::tuple<Word> arguments() const { return Word{*value_}; }

 private:
  Slot<T> value_;
};

template <class T>
class ByAddress : public Parameter {
 public:
  static constexpr void measure(Footprint& footprint) { place<T>(footprint.primaryInput); }
  ZDR_INLINE Result take(Walk& walk) {
    value_ = *walk.slot<T>();
    return RESULT_OK;
  }
  ZDR_INLINE std::tuple<const T*> arguments() const { return &value_; }

 private:
  T value_{};
};

template <class T>
class Out : public Parameter {
 public:
  static constexpr void measure(Footprint& footprint) { place<T>(footprint.primaryOutput); }
  static Result take(Walk& /*walk*/) { return RESULT_OK; }
  ZDR_INLINE std::tuple<T*> arguments() { return &value_; }
  ZDR_INLINE void finish(PrimaryOutput& output) const { output.append(value_); }

 protected:
  T value_{};
};

template <class T>
class Seeded : public Out<T> {
 public:
  static constexpr void measure(Footprint& footprint) {
    place<T>(footprint.primaryInput);
    Out<T>::measure(footprint);
  }
  ZDR_INLINE Result take(Walk& walk) {
    this->value_ = *walk.slot<T>();
    return RESULT_OK;
  }
};

enum class Side { kInput, kOutput };
// Whether the stub copies from the array itself, or only passes it on.
enum class Use { kPassedOn, kCopied };

template <class T, Side kSide, Use kUse = Use::kPassedOn>
class Array : public Parameter {
 public:
  static constexpr void measure(Footprint& footprint) {
    place<u32>(footprint.primaryInput);
    ++(kSide == Side::kInput ? footprint.inputs : footprint.outputs);
  }
  ZDR_INLINE Result take(Walk& walk) {
    count_ = walk.slot<u32>();
    Entries& entries = kSide == Side::kInput ? walk.inputs : walk.outputs;
    entry_ = kUse == Use::kCopied ? entries.template copiedFrom<T>(count()) : entries.template take<T>(count());
    return verdict(entry_ != nullptr);
  }
  ZDR_INLINE std::tuple<T*, u32> arguments() const { return {data(), count()}; }

  T* data() const { return toPointer<T>(entry_->address); }
  u32 count() const { return *count_; }

 private:
  Slot<u32> count_;
  const ArgumentEntry* entry_ = nullptr;
};

template <class T>
using In = Array<const T, Side::kInput>;
template <class T>
using InWritten = Array<T, Side::kInput>;
template <class T>
using OutArray = Array<T, Side::kOutput>;

template <class T>
class InOut : public Parameter {
 public:
  static constexpr void measure(Footprint& footprint) {
    Source::measure(footprint);
    OutArray<T>::measure(footprint);
  }
  ZDR_INLINE Result take(Walk& walk) { return verdict(in_.take(walk) == RESULT_OK && out_.take(walk) == RESULT_OK); }
  ZDR_INLINE bool prepare() const {
    if (in_.count() > out_.count()) return false;
    copyBytes(out_.data(), in_.data(), std::size_t{in_.count()} * sizeof(T));
    return true;
  }
  ZDR_INLINE std::tuple<T*, u32> arguments() const { return out_.arguments(); }

 private:
  using Source = Array<const T, Side::kInput, Use::kCopied>;

  Source in_;
  OutArray<T> out_;
};

using U8 = Scalar<u8>;
// For a wrapper that tests the value: it takes a word, so that a direct caller's value is not cut before the test.
using U8AsU32 = Scalar<u8, u32>;
using S8 = Scalar<s8>;
using U16 = Scalar<u16>;
using S16 = Scalar<s16>;
using U32 = Scalar<u32>;
using S32 = Scalar<s32>;
using Status = Out<s32>;  // receives what the vision function returns

}  // namespace zdr
