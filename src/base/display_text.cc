/*
 * Turns raw bytes into printable UTF-8 text, reading the whole string as UTF-8 when it is valid
 * and otherwise byte by byte as code page 437. SequenceLength alone judges what a well-formed
 * sequence is; the validity check, the printable test and the conversion loop rely on the length
 * it returns. The conversion decodes without checking, so a string has to pass IsValidUtf8 before
 * it is read as UTF-8. On request it also records, per input byte, what a caret line needs.
 */
#include "base/display_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace rdgen {
namespace {

// Code page 437, bytes 0x80 to 0xFF.
constexpr char16_t kCodePage437[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA,
    0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6,
    0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC,
    0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC,
    0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561,
    0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B,
    0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568,
    0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518,
    0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2,
    0x25A0, 0x00A0,
};

// Has no four-byte form: it serves code page 437 only, whose codes all lie below 0x10000. For
// example, 0x2502 becomes E2 94 82.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The length of the UTF-8 sequence at `at`, or 0 when it is not one.
std::size_t SequenceLength(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  std::size_t length;
  uint32_t code;
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // Must precede the loop, which would otherwise read past the end of a sequence cut short.
  if (at + length > bytes.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by length, to refuse overlong forms: E0 80 AF decodes to 0x2F, below the 0x800 that
  // three bytes require.
  const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || code > 0x10FFFF ||
      (code >= 0xD800 && code <= 0xDFFF))
    return 0;
  return length;
}

bool IsControl(uint32_t code) {
  return code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0);
}

uint32_t CodeOf(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return lead;
  // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  uint32_t code = lead & (0x7F >> sequence.size());
  for (std::size_t i = 1; i < sequence.size(); ++i)
    code = (code << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
  return code;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    // Grammar text is mostly ASCII: eight bytes at a time while it is.
    uint64_t eight;
    if (i + sizeof eight <= bytes.size()) {
      std::memcpy(&eight, bytes.data() + i, sizeof eight);
      // A high bit in any of the eight bytes sends just the next sequence through the slow path;
      // then the fast path is tried again.
      if ((eight & 0x8080808080808080u) == 0) {
        i += sizeof eight;
        continue;
      }
    }
    const std::size_t length = SequenceLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// `at` must lie inside `bytes`. Tabs and line ends count as controls, so they give 0 too.
std::size_t PrintableAt(std::string_view bytes, std::size_t at) {
  const std::size_t length = SequenceLength(bytes, at);
  if (length == 0 || IsControl(CodeOf(bytes.substr(at, length)))) return 0;
  return length;
}

namespace {

// The first `most` characters of `bytes` (0: all of them), read as UTF-8
// or as code page 437; `consumed` is the count of bytes shown. Without
// `for_caret` only the text is made.
DisplayText DisplayAs(std::string_view bytes, bool utf8, bool keep_tabs,
                      std::size_t most, std::size_t& consumed,
                      bool for_caret = true) {
  DisplayText shown;
  std::size_t characters = 0;
  // Runs before the character's own padding is added, so each of its bytes gets the pad length
  // that leads up to it. For the bytes 61 01 62 the entries are 0, 1, 5 and, from the last call,
  // 6.
  auto mark = [&](std::size_t count) {
    if (!for_caret) return;
    for (std::size_t k = 0; k < count; ++k) {
      shown.characters.push_back(characters);
      shown.pad_end.push_back(shown.pad.size());
    }
  };
  std::size_t i = 0;
  while (i < bytes.size() && (most == 0 || characters < most)) {
    // A length of 0 would never advance the loop, hence the need for valid input.
    const std::size_t length = utf8 ? SequenceLength(bytes, i) : 1;
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const uint32_t code = utf8          ? CodeOf(bytes.substr(i, length))
                          : byte < 0x80 ? byte
                                        : kCodePage437[byte - 0x80];
    mark(length);
    if (code == '\t' && keep_tabs) {
      shown.text += '\t';
      // A real tab in the pad keeps the caret aligned whatever the tab width.
      if (for_caret) shown.pad += '\t';
    } else if (IsControl(code) && (utf8 || byte < 0x80)) {
      char hex[12];
      std::snprintf(hex, sizeof hex, "\\x%02X", code);
      shown.text += hex;
      if (for_caret) shown.pad.append(std::string_view(hex).size(), ' ');
    } else {
      if (utf8)
        shown.text.append(bytes.substr(i, length));
      else
        AppendUtf8(shown.text, code);
      if (for_caret) shown.pad += ' ';
    }
    ++characters;
    i += length;
  }
  // One more entry, for a caret just past the last byte shown.
  mark(1);
  consumed = i;
  return shown;
}

}  // namespace

DisplayText Display(std::string_view bytes, bool keep_tabs) {
  std::size_t consumed = 0;
  return DisplayAs(bytes, IsValidUtf8(bytes), keep_tabs, 0, consumed);
}

// Only the characters shown are converted, so that quoting a long text
// costs little more than checking that it is UTF-8.
std::string Shown(std::string_view bytes, std::size_t limit) {
  // The limit counts source characters, so an escape such as \x01 uses up one, not four.
  std::size_t consumed = 0;
  DisplayText shown = DisplayAs(bytes, IsValidUtf8(bytes), false, limit,
                                consumed, /*for_caret=*/false);
  if (consumed < bytes.size()) shown.text += kEllipsis;
  return std::move(shown.text);
}

}  // namespace rdgen
