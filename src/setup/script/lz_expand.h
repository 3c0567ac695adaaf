// SPDX-License-Identifier: GPL-3.0-or-later
// Expansion of SZDD-compressed files, the LZ format in which installation media ship
// files such as "SETUP.EX_". Anything else passes through unchanged, so a package may mix
// compressed and plain files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lobirex::setup {

// "SZDD" 88 F0 27 33, the mode 'A', the missing last character of the name, the expanded
// size as a little-endian u32.
constexpr std::size_t kSzddHeaderSize = 14;

struct SzddHeader {
  char missingChar = 0;
  std::uint32_t size = 0;
};

enum class SzddKind {
  Plain,      // not compressed: copied as it is
  Szdd,       // a valid header
  BadHeader,  // the signature is there but the header is cut short or of another mode
};

// Classifies the first bytes of a file (at least kSzddHeaderSize of them when there are).
SzddKind readSzddHeader(std::string_view head, SzddHeader& header);

// The LZSS stream after the header: a 4096-byte window preset to blanks with writing at
// 4080; each control byte gives eight items, lowest bit first, 1 for a literal byte and 0
// for a two-byte reference to 3..18 bytes of the window. Feed the stream in pieces of any
// size; the decoder never produces more than the header's size.
class SzddDecoder {
 public:
  explicit SzddDecoder(std::uint32_t expectedSize);

  // Appends what `data` expands to onto `out`. False once the stream would expand beyond
  // the expected size; the decoder stays failed.
  bool feed(std::string_view data, std::string& out);
  // True when the stream ended cleanly (no reference cut in half) with exactly the
  // expected size produced.
  bool finish() const;
  std::uint64_t produced() const { return m_produced; }

 private:
  unsigned char m_window[4096];
  unsigned m_pos = 4080;
  unsigned m_control = 0;
  int m_bits = 0;
  int m_pendingLow = -1;  // first byte of a reference whose second byte is still to come
  std::uint64_t m_produced = 0;
  std::uint64_t m_expected;
  bool m_failed = false;
};

struct LzResult {
  int error = 0;  // 0, or the Win32 code of corrupt data
  std::string bytes;
};

// Expands a whole file held in memory; a plain file comes back as it is.
LzResult expandLz(std::string_view file);

// Expands the file open for reading at `sourceFd` into the one open for writing at
// `destFd`, a piece at a time; a plain file is copied. Returns 0 or the Win32 code of corrupt
// data or of the read or write that failed.
int expandLzFile(int sourceFd, int destFd);

// The name the file `fileName` (CP932, without folder) expands to: a single-byte "_" at
// its end stands for the missing character recorded in the header, used only when it is a
// printable character allowed in a name. Other names come back unchanged.
std::string expandedFileName(std::string_view fileName, std::string_view head);

}  // namespace lobirex::setup
