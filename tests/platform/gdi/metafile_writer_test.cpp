// SPDX-License-Identifier: GPL-3.0-or-later
// The two metafile writers: byte layouts checked against hand-worked values, the record
// structure checked by a reader written apart from them, and every call coming back as the
// recording device saw it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>

#include "platform/gdi/emf_writer.h"
#include "platform/gdi/recording_device.h"
#include "platform/gdi/wmf_writer.h"
#include "support/heap_in_use.h"
#include "support/metafile_reader.h"

namespace lobirex::gdi {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One of everything the page pass does: mapping, saved states, tools created, selected,
// put back and deleted, text state, every shape, a Japanese face and text.
void drawSequence(Device& dev) {
  dev.setMapMode(MapMode::Anisotropic);
  dev.setWindowOrg({0, 0});
  dev.setWindowExt({11225, 7483});
  dev.saveDC();
  const Handle pen = dev.createPen({PenStyle::Solid, 57, rgb(255, 0, 0)});
  const Handle oldPen = dev.selectObject(pen);
  dev.moveTo({100, 200});
  dev.lineTo({1100, 200});
  const Handle brush = dev.createBrush({BrushStyle::Solid, rgb(0, 128, 255)});
  const Handle oldBrush = dev.selectObject(brush);
  dev.rectangle(10, 20, 3000, 2000);
  dev.ellipse(500, 600, 1500, 1600);
  dev.selectObject(oldBrush);
  dev.deleteObject(brush);
  const Point pts[] = {{0, 0}, {40000, -40000}, {300, 400}};
  dev.polyline(pts);
  dev.selectObject(oldPen);
  dev.deleteObject(pen);
  LogFont f;
  f.height = -282;
  f.escapement = 900;
  f.weight = 700;
  f.charSet = 1;
  f.faceName = "ＭＳ Ｐゴシック";
  const Handle font = dev.createFont(f);
  const Handle oldFont = dev.selectObject(font);
  dev.setTextColor(rgb(0, 0, 255));
  dev.setBkMode(BkMode::Transparent);
  dev.setTextAlign(ta::kCenter | ta::kBottom);
  dev.textOut({2000, 3000}, "座標軸 1");
  dev.selectObject(oldFont);
  dev.deleteObject(font);
  dev.restoreDC(-1);
}

std::vector<std::string> recorded() {
  RecordingDevice rec;
  drawSequence(rec);
  return testsupport::normalisedCalls(rec.calls(), false);
}

TEST(PlaceableHeader, BoxAndChecksumAsWorkedByHand) {
  struct Case {
    std::int16_t right, bottom;
    std::uint16_t checksum;
  } cases[] = {{11225, 7483, 0x6453}, {9354, 6236, 0x6E67}};
  for (const Case& c : cases) {
    const std::array<std::uint8_t, 22> h = WmfWriter::placeableHeader(c.right, c.bottom, 1440);
    ASSERT_EQ(h.size(), 22u);
    EXPECT_THAT(std::vector<std::uint8_t>(h.begin(), h.begin() + 6),
                ElementsAre(0xD7, 0xCD, 0xC6, 0x9A, 0, 0));
    EXPECT_EQ(h[10] | (h[11] << 8), c.right);
    EXPECT_EQ(h[12] | (h[13] << 8), c.bottom);
    EXPECT_EQ(h[14] | (h[15] << 8), 1440);
    EXPECT_EQ(h[20] | (h[21] << 8), c.checksum);
  }
}

TEST(WmfWriter, SmallSequenceGoldenBytes) {
  FixedPitchMeasurer m;
  WmfWriter w(m);
  const Handle pen = w.createPen({PenStyle::Dot, 3, 0x00112233});
  const Handle old = w.selectObject(pen);
  w.lineTo({-5, 70000});
  w.selectObject(old);  // the initial pen: a stand-in is created and selected
  w.deleteObject(pen);
  const std::vector<std::uint8_t> expected = {
      // header: memory, 9 words, version 3, 45 words in all, 2 objects, largest record 8
      0x01, 0x00, 0x09, 0x00, 0x00, 0x03, 0x2D, 0x00, 0x00, 0x00, 0x02, 0x00, 0x08, 0x00, 0x00,
      0x00, 0x00, 0x00,
      // CreatePenIndirect: dot, width 3, color
      0x08, 0x00, 0x00, 0x00, 0xFA, 0x02, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x33, 0x22, 0x11,
      0x00,
      // SelectObject 0
      0x04, 0x00, 0x00, 0x00, 0x2D, 0x01, 0x00, 0x00,
      // LineTo y saturated to 32767, x -5
      0x05, 0x00, 0x00, 0x00, 0x13, 0x02, 0xFF, 0x7F, 0xFB, 0xFF,
      // the stand-in of the initial pen (solid black, width 0) in slot 1, selected
      0x08, 0x00, 0x00, 0x00, 0xFA, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x04, 0x00, 0x00, 0x00, 0x2D, 0x01, 0x01, 0x00,
      // DeleteObject 0
      0x04, 0x00, 0x00, 0x00, 0xF0, 0x01, 0x00, 0x00,
      // end
      0x03, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(std::move(w).toBytes(), expected);
}

// Records streamed to a sink, with the header put before them at the end, are the bytes the
// writer keeps in memory.
TEST(WmfWriter, StreamedRecordsAndHeaderAreTheMetafileInMemory) {
  FixedPitchMeasurer m;
  WmfWriter kept(m);
  metafile::MemorySink sink;
  WmfWriter streamed(m, sink);
  drawSequence(kept);
  drawSequence(streamed);
  streamed.finish();
  const std::array<std::uint8_t, WmfWriter::kHeaderBytes> header = streamed.header();
  std::vector<std::uint8_t> bytes(header.begin(), header.end());
  const std::vector<std::uint8_t> records = sink.take();
  bytes.insert(bytes.end(), records.begin(), records.end());
  EXPECT_EQ(bytes, std::move(kept).toBytes());
}

// A large picture costs its size once: the bytes handed over are those the records were
// written into, and the writer keeps no copy beside them.
TEST(MetafileWriters, HandOverTheirRecordsWithoutACopy) {
  const std::optional<std::size_t> before = lobirex::testing::heapInUse();
  if (!before) GTEST_SKIP() << "the allocator does not tell what it holds";
  FixedPitchMeasurer m;
  EmfWriter emf(m, DeviceCaps{});
  WmfWriter wmf(m);
  for (std::int32_t i = 0; i < 100000; ++i) {  // 1.6 MB and 1 MB of records
    emf.lineTo({i, i});
    wmf.lineTo({i % 30000, i % 20000});
  }
  const std::vector<std::uint8_t> e = std::move(emf).toBytes();
  const std::vector<std::uint8_t> w = std::move(wmf).toBytes();
  ASSERT_GT(e.size(), 1'600'000u);
  ASSERT_GT(w.size(), 1'000'000u);
  // Beside the pictures only the writers' small tables are left.
  EXPECT_LT(*lobirex::testing::heapInUse() - *before, e.capacity() + w.capacity() + 64 * 1024);
}

TEST(WmfWriter, FullSequenceReadsBackAsRecorded) {
  FixedPitchMeasurer m;
  WmfWriter w(m);
  drawSequence(w);
  const testsupport::DecodedMetafile d = testsupport::decodeWmf(std::move(w).toBytes());
  EXPECT_THAT(d.problems, IsEmpty());
  RecordingDevice rec;
  drawSequence(rec);
  EXPECT_EQ(d.calls, testsupport::normalisedCalls(rec.calls(), true));
}

// The window's own fill, set and taken away again: the player must end with the hollow
// brush, not with the fill it had (the call comes before the device's state changes).
TEST(MetafileWriters, TheSurfaceFillComesBackHollow) {
  auto draw = [](Device& dev) {
    dev.setSurfaceFill(rgb(1, 2, 3));
    dev.rectangle(0, 0, 10, 10);
    dev.setSurfaceFill(std::nullopt);
    dev.rectangle(20, 20, 30, 30);
  };
  FixedPitchMeasurer m;
  RecordingDevice rec;
  draw(rec);
  WmfWriter wmf(m);
  draw(wmf);
  const testsupport::DecodedMetafile w = testsupport::decodeWmf(std::move(wmf).toBytes());
  EXPECT_THAT(w.problems, IsEmpty());
  EXPECT_EQ(w.calls, testsupport::normalisedCalls(rec.calls(), true));
  EmfWriter emf(m, DeviceCaps{});
  draw(emf);
  const testsupport::DecodedMetafile e = testsupport::decodeEmf(std::move(emf).toBytes());
  EXPECT_THAT(e.problems, IsEmpty());
  EXPECT_EQ(e.calls, testsupport::normalisedCalls(rec.calls(), false));
}

TEST(WmfWriter, FontRecordStoresShiftJisFaceAndCharset) {
  FixedPitchMeasurer m;
  WmfWriter w(m);
  LogFont f;
  f.charSet = 1;
  // 17 double-byte characters: 34 bytes, cut to 30 on a character boundary.
  f.faceName = "ああああああああああああああああａ";
  w.selectObject(w.createFont(f));
  const std::vector<std::uint8_t> b = std::move(w).toBytes();
  // The font record follows the header: size, function, then the LOGFONT.
  const std::size_t logfont = 18 + 6;
  EXPECT_EQ(b[logfont + 13], 128);  // the home code page, said as Shift-JIS
  std::string face(reinterpret_cast<const char*>(&b[logfont + 18]));
  EXPECT_EQ(face.size(), 30u);
}

TEST(WmfWriter, ObjectsTakeTheLowestFreeSlot) {
  FixedPitchMeasurer m;
  WmfWriter w(m);
  const Handle a = w.createPen({});
  const Handle b = w.createBrush({});
  w.deleteObject(a);
  w.createFont({});  // takes slot 0 again
  const std::vector<std::uint8_t> bytes = std::move(w).toBytes();
  const testsupport::DecodedMetafile d = testsupport::decodeWmf(bytes);
  EXPECT_THAT(d.problems, IsEmpty());
  EXPECT_EQ(bytes[10], 2);  // at most two objects at once
  (void)b;
}

TEST(EmfWriter, FullSequenceReadsBackAsRecorded) {
  FixedPitchMeasurer m;
  DeviceCaps screen;
  screen.widthPx = 1920;
  screen.heightPx = 1080;
  EmfWriter w(m, screen);
  w.setFrame(19800, 13200);
  drawSequence(w);
  const std::vector<std::uint8_t> bytes = std::move(w).toBytes();
  const testsupport::DecodedMetafile d = testsupport::decodeEmf(bytes);
  EXPECT_THAT(d.problems, IsEmpty());
  EXPECT_EQ(d.calls, recorded());
  EXPECT_EQ(d.frameRight, 19800);
  EXPECT_EQ(d.frameBottom, 13200);
  auto i32 = [&](std::size_t at) {
    return static_cast<std::int32_t>(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                                     (bytes[at + 3] << 24));
  };
  // Reference device: 1920 x 1080 pixels at 96 dpi is 508 x 286 mm.
  EXPECT_EQ(i32(72), 1920);
  EXPECT_EQ(i32(76), 1080);
  EXPECT_EQ(i32(80), 508);
  EXPECT_EQ(i32(84), 286);
}

TEST(EmfWriter, TextCarriesOneAdvancePerCharacterSummingToItsWidth) {
  FixedPitchMeasurer m;  // half an em per CP932 byte
  DeviceCaps screen;
  screen.widthPx = 100;
  screen.heightPx = 100;
  EmfWriter w(m, screen);
  LogFont f;
  f.height = -200;  // 10 points: an em of 200 units
  w.selectObject(w.createFont(f));
  w.textOut({0, 0}, "aあb");
  const std::vector<std::uint8_t> b = std::move(w).toBytes();
  const testsupport::DecodedMetafile d = testsupport::decodeEmf(b);
  ASSERT_THAT(d.problems, IsEmpty());
  // Find the text record and read its advances.
  std::size_t at = 0;
  while (at < b.size() && b[at] != 84) at += b[at + 4] | (b[at + 5] << 8);
  ASSERT_LT(at, b.size());
  auto u32 = [&](std::size_t p) {
    return static_cast<std::uint32_t>(b[p] | (b[p + 1] << 8) | (b[p + 2] << 16) | (b[p + 3] << 24));
  };
  const std::uint32_t chars = u32(at + 8 + 36);
  const std::uint32_t offDx = u32(at + 8 + 64);
  ASSERT_EQ(chars, 3u);
  EXPECT_EQ(u32(at + offDx), 100u);
  EXPECT_EQ(u32(at + offDx + 4), 200u);
  EXPECT_EQ(u32(at + offDx + 8), 100u);
}

// The parameters of the first record of `function` in a 16-bit metafile without its
// placeable header, as signed words.
std::vector<int> wmfParams(const std::vector<std::uint8_t>& b, std::uint16_t function) {
  for (std::size_t at = 18; at + 6 <= b.size();) {
    const std::size_t words = b[at] | (b[at + 1] << 8) | (b[at + 2] << 16);
    if ((b[at + 4] | (b[at + 5] << 8)) == function) {
      std::vector<int> out;
      for (std::size_t i = 0; i + 3 < words; ++i)
        out.push_back(static_cast<std::int16_t>(b[at + 6 + 2 * i] | (b[at + 7 + 2 * i] << 8)));
      return out;
    }
    if (words < 3) break;
    at += 2 * words;
  }
  return {};
}

// The parameters of the first record of `type` in an enhanced metafile, as signed 32-bit values.
std::vector<std::int32_t> emfParams(const std::vector<std::uint8_t>& b, std::uint32_t type) {
  auto u32 = [&](std::size_t p) {
    return static_cast<std::uint32_t>(b[p] | (b[p + 1] << 8) | (b[p + 2] << 16) | (b[p + 3] << 24));
  };
  for (std::size_t at = 0; at + 8 <= b.size();) {
    const std::uint32_t size = u32(at + 4);
    if (u32(at) == type) {
      std::vector<std::int32_t> out;
      for (std::size_t i = 8; i + 4 <= size; i += 4)
        out.push_back(static_cast<std::int32_t>(u32(at + i)));
      return out;
    }
    if (size < 8) break;
    at += size;
  }
  return {};
}

// A box given upside down or right to left is written with its corners in the order they take
// on the device, which players that fill only a box in that order (libwmf) need; the shape
// stays the same for the graphics interface, which sorts the corners itself.
TEST(MetafileWriters, BoxesAreWrittenInDeviceOrder) {
  FixedPitchMeasurer m;
  WmfWriter wmf(m);
  wmf.rectangle(100, 200, 10, 20);
  wmf.ellipse(10, 200, 100, 20);
  const std::vector<std::uint8_t> w = std::move(wmf).toBytes();
  // Parameters bottom, right, top, left.
  EXPECT_THAT(wmfParams(w, 0x041B), ElementsAre(200, 100, 20, 10));
  EXPECT_THAT(wmfParams(w, 0x0418), ElementsAre(200, 100, 20, 10));

  // The page's mapping of an enhanced metafile turns y upward: the box's top on the device is
  // its larger logical y.
  EmfWriter emf(m, DeviceCaps{});
  emf.setMapMode(MapMode::Anisotropic);
  emf.setWindowExt({1000, 1000});
  emf.setViewportExt({100, -100});
  emf.rectangle(10, 20, 100, 200);
  emf.ellipse(100, 200, 10, 20);
  const std::vector<std::uint8_t> e = std::move(emf).toBytes();
  EXPECT_THAT(emfParams(e, 43), ElementsAre(10, 200, 100, 20));
  EXPECT_THAT(emfParams(e, 42), ElementsAre(10, 200, 100, 20));
  EXPECT_THAT(testsupport::decodeEmf(e).problems, IsEmpty());
}

// The header's bounds hold each text where players draw it: placed by its alignment and
// turned by its escapement about the reference point. Readers that crop the picture to the
// bounds (emf2svg) otherwise cut off a centred or right-aligned title.
TEST(EmfWriter, BoundsHoldTextAsAlignedAndTurned) {
  struct Case {
    unsigned align;
    std::int32_t escapement;
    std::array<std::int32_t, 4> bounds;  // left, top, right, bottom in pixels
  } cases[] = {
      {ta::kLeft | ta::kTop, 0, {50, 50, 90, 70}},
      {ta::kCenter | ta::kTop, 0, {30, 50, 70, 70}},
      {ta::kRight | ta::kBottom, 0, {10, 30, 50, 50}},
      {ta::kLeft | ta::kTop, 900, {50, 10, 70, 50}},        // running upward
      {ta::kCenter | ta::kBottom, 2700, {50, 30, 70, 70}},  // running downward
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "align " << c.align << ", escapement " << c.escapement);
    FixedPitchMeasurer m;  // half an em per CP932 byte
    EmfWriter w(m, DeviceCaps{});
    // The page's mapping: a tenth of a pixel per unit, y upward.
    w.setMapMode(MapMode::Anisotropic);
    w.setWindowExt({1000, 1000});
    w.setViewportExt({100, -100});
    LogFont f;
    f.height = -200;  // 10 points: 200 units high, "aあb" 400 units wide
    f.escapement = c.escapement;
    w.selectObject(w.createFont(f));
    w.setTextAlign(c.align);
    w.textOut({500, -500}, "aあb");  // at pixel (50, 50)
    const std::vector<std::int32_t> header = emfParams(std::move(w).toBytes(), 1);
    ASSERT_GE(header.size(), 4u);
    EXPECT_THAT(std::vector<std::int32_t>(header.begin(), header.begin() + 4),
                ElementsAreArray(c.bounds));
  }
}

TEST(EmfWriter, EmptyPictureHasEmptyBounds) {
  FixedPitchMeasurer m;
  EmfWriter w(m, DeviceCaps{});
  const testsupport::DecodedMetafile d = testsupport::decodeEmf(std::move(w).toBytes());
  EXPECT_THAT(d.problems, IsEmpty());
  EXPECT_EQ(d.records, 2);
}

}  // namespace
}  // namespace lobirex::gdi
