// SPDX-License-Identifier: GPL-3.0-or-later
// Any input either expands to exactly the size its header promises, the same whole or in
// pieces, or is refused; and any input, compressed by the test encoder, expands back to
// itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "setup/script/lz_expand.h"
#include "setup/script/szdd_encoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lobirex::setup;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const LzResult whole = expandLz(bytes);
  SzddHeader header;
  if (readSzddHeader(bytes, header) == SzddKind::Szdd) {
    if (whole.error == 0 && whole.bytes.size() != header.size) std::abort();
    SzddDecoder decoder(header.size);
    std::string pieces;
    bool ok = true;
    for (std::size_t i = kSzddHeaderSize; i < size && ok; i += 5)
      ok = decoder.feed(bytes.substr(i, 5), pieces);
    ok = ok && decoder.finish();
    if (ok != (whole.error == 0) || (ok && pieces != whole.bytes)) std::abort();
  } else if (whole.error == 0 && whole.bytes != bytes) {
    std::abort();
  }
  const LzResult back = expandLz(testing::szddEncode(bytes));
  if (back.error != 0 || back.bytes != bytes) std::abort();
  return 0;
}
