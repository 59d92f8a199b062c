// The translation's only contact with the outside: bytes come from a
// ByteSource and the output goes to a Sink. The driver backs them with real
// files; tests back them with strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rdgen {

// A grammar file read sequentially, with the end-of-input rule of the tool:
// the input ends where no byte is left or at the first 0x1A (Ctrl-Z) byte,
// which is never consumed. Reading goes through an inline window over the
// implementation's buffer, so a byte costs no virtual call.
class ByteSource {
 public:
  static constexpr int kEnd = -1;
  static constexpr unsigned char kEndOfFileMark = 0x1A;

  virtual ~ByteSource() = default;

  // The next byte without consuming it, or kEnd.
  int Peek() {
    if (next_ == end_ && !Refill()) return kEnd;
    return *next_ == kEndOfFileMark ? kEnd : *next_;
  }
  bool AtEnd() { return Peek() == kEnd; }
  // Consumes and returns the next byte, or returns kEnd and consumes nothing.
  int Read() {
    const int c = Peek();
    if (c != kEnd) ++next_;
    return c;
  }

  // The bytes that can be read now without a further refill; empty only
  // when no byte is left. It may hold the 0x1A end mark, at which a bulk
  // scan must stop.
  std::string_view Window() {
    if (next_ == end_) Refill();
    return {reinterpret_cast<const char*>(next_),
            static_cast<std::size_t>(end_ - next_)};
  }
  // Gives back the byte that Read() has just returned.
  void Unread() { --next_; }
  // Consumes `count` bytes of Window().
  void Skip(std::size_t count) { next_ += count; }

  // 1-based position of the next byte to be read.
  int64_t Position() const { return window_offset_ + (next_ - window_) + 1; }
  virtual void SetPosition(int64_t position) = 0;
  // Keeps the bytes from `position` on at hand, so that SetPosition can go
  // back to them even where the input cannot seek (a pipe); 0 keeps none.
  virtual void KeepFrom(int64_t position) { (void)position; }

 protected:
  // Makes at least one further byte available in the window; false when
  // nothing is left.
  virtual bool Refill() = 0;

  const unsigned char* window_ = nullptr;
  const unsigned char* next_ = nullptr;
  const unsigned char* end_ = nullptr;
  int64_t window_offset_ = 0;  // 0-based offset of window_[0] in the input
};

// A grammar held in memory; the text must outlive the source.
// Skips a UTF-8 byte-order mark (EF BB BF) when it stands at the very start
// of `source`; editors write it, and no grammar byte means it.
void SkipByteOrderMark(ByteSource& source);

class StringSource final : public ByteSource {
 public:
  explicit StringSource(std::string_view text);
  // Reads `text` from its start from now on.
  void Reset(std::string_view text);
  void SetPosition(int64_t position) override;

 protected:
  bool Refill() override { return false; }
};

class Sink {
 public:
  virtual ~Sink() = default;
  virtual void Write(std::string_view bytes) = 0;
  // The same for bytes the sink may keep; a sink that writes from a buffer
  // of its own takes them without a copy, and may leave in `bytes` a spent
  // buffer of its own, empty, for the caller to fill again.
  virtual void WriteOwned(std::string&& bytes) { Write(bytes); }
  // True when a failure to write shows only at a later call (the sink
  // writes behind), so that callers gain nothing by writing in small steps.
  virtual bool WritesBehind() const { return false; }
  // The bytes written so far end a rule's FUNCTIONs (or the message line
  // of a fatal stop): a sink that fails later may cut itself back to here.
  virtual void EndOfRule() { EndOfRuleBefore(0); }
  // The same for the place `bytes_back` bytes before the end of what was
  // written so far.
  virtual void EndOfRuleBefore(std::size_t bytes_back) { (void)bytes_back; }
};

// Keeps nothing: for runs that want only an outcome.
class NullSink final : public Sink {
 public:
  void Write(std::string_view) override {}
};

class StringSink final : public Sink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

}  // namespace rdgen
