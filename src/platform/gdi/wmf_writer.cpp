// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/wmf_writer.h"

#include <algorithm>

#include "platform/text/cp932.h"

namespace lobirex::gdi {

namespace {

// Record functions of the 16-bit metafile.
enum : std::uint16_t {
  kEof = 0x0000,
  kSaveDc = 0x001E,
  kSetBkColor = 0x0201,
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kRestoreDc = 0x0127,
  kSetTextAlign = 0x012E,
  kSelectObject = 0x012D,
  kDeleteObject = 0x01F0,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kSetViewportOrg = 0x020D,
  kSetViewportExt = 0x020E,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kCreatePen = 0x02FA,
  kCreateFont = 0x02FB,
  kCreateBrush = 0x02FC,
  kPolyline = 0x0325,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kTextOut = 0x0521,
};

constexpr std::uint8_t kShiftJisCharset = 128;
constexpr std::uint8_t kDefaultCharset = 1;

}  // namespace

// Records go to the writer's own memory sink: m_sink defaults to &m_own, whose first kHeaderBytes
// are held back so that toBytes() can write the header there last.
WmfWriter::WmfWriter(const TextMeasurer& measurer) : MetafileDevice(measurer, 0) {}

WmfWriter::WmfWriter(const TextMeasurer& measurer, metafile::ByteSink& sink)
    : MetafileDevice(measurer, 0), m_sink(&sink) {}

// Reports 1440 dots per inch on both axes, so one logical unit is the 1/1440 inch the measurer
// answers in. The pen width limit is the largest value a signed 16-bit record field holds.
DeviceCaps WmfWriter::caps() const {
  DeviceCaps c;
  c.kind = DeviceKind::Metafile;
  c.dpiX = 1440;
  c.dpiY = 1440;
  c.maxPenWidth = 32767;
  return c;
}

// Once finish() has run, every later call is dropped, so the end record stays last. Each record is
// counted into m_recordBytes and m_maxRecordWords, which header() reports.
void WmfWriter::record(std::uint16_t function, const metafile::Bytes& params) {
  if (m_finished) return;
  // The size is counted in 16-bit words: 3 for the 32-bit size and the function, plus the
  // parameters rounded up. For example, 5 parameter bytes give 3 + 3 = 6 words, and padTo(2)
  // brings the 11 bytes written to 12.
  const std::uint32_t words = static_cast<std::uint32_t>(3 + (params.size() + 1) / 2);
  m_record.clear();
  m_record.u32(words);
  m_record.u16(function);
  m_record.raw(
      std::string_view(reinterpret_cast<const char*>(params.data().data()), params.data().size()));
  m_record.padTo(2);
  m_sink->append(m_record.view());
  m_recordBytes += m_record.size();
  m_maxRecordWords = std::max(m_maxRecordWords, words);
}

// Each argument becomes one signed 16-bit parameter through saturate16, in the order given. This
// suits records whose parameters are all words; colours, which are 32-bit, go through record()
// directly.
void WmfWriter::recordWords(std::uint16_t function, std::initializer_list<std::int64_t> words) {
  metafile::Bytes p;
  for (std::int64_t w : words) p.i16(metafile::saturate16(w));
  record(function, p);
}

// The width goes in as x and a zero as y. The slot that m_table.add() returns is the index that
// later select and delete records name.
int WmfWriter::writeCreate(const LogPen& pen) {
  metafile::Bytes p;
  p.u16(static_cast<std::uint16_t>(pen.style));
  p.i16(metafile::saturate16(pen.width));
  p.i16(0);
  p.u32(pen.color);
  record(kCreatePen, p);
  return m_table.add();
}

int WmfWriter::writeCreate(const LogBrush& brush) {
  metafile::Bytes p;
  p.u16(static_cast<std::uint16_t>(brush.style));
  p.u32(brush.color);
  p.u16(0);  // no hatch
  record(kCreateBrush, p);
  return m_table.add();
}

int WmfWriter::writeCreate(const LogFont& f) {
  metafile::Bytes p;
  p.i16(metafile::saturate16(f.height));
  p.i16(metafile::saturate16(f.width));
  p.i16(metafile::saturate16(f.escapement));
  p.i16(metafile::saturate16(f.orientation));
  p.i16(metafile::saturate16(f.weight));
  p.u8(f.italic);
  p.u8(f.underline);
  p.u8(f.strikeOut);
  // The home system's "default" character set means Shift-JIS; say so, so that players
  // elsewhere decode the text.
  p.u8(f.charSet == kDefaultCharset ? kShiftJisCharset : f.charSet);
  p.u8(f.outPrecision);
  p.u8(f.clipPrecision);
  p.u8(f.quality);
  p.u8(f.pitchAndFamily);
  // The face name's stored bytes are followed by a zero byte that ends the name.
  p.raw(metafile::storedFaceBytes(f.faceName));
  p.u8(0);
  record(kCreateFont, p);
  return m_table.add();
}

void WmfWriter::writeSelect(int index) {
  recordWords(kSelectObject, {index});
}

void WmfWriter::writeDelete(int index) {
  recordWords(kDeleteObject, {index});
}

// The first selection of an initial object records a create for it from its own description and
// remembers the slot in m_standIns. Each later selection of the same handle reuses that slot, so
// the object is created once. A handle that is neither pen, brush nor font records nothing.
void WmfWriter::writeSelectInitial(Handle stock) {
  auto it = m_standIns.find(stock);
  if (it == m_standIns.end()) {
    // Described by the object itself: a surface-fill call comes before the state changes.
    int slot = 0;
    if (const LogPen* pen = penOf(stock))
      slot = writeCreate(*pen);
    else if (const LogBrush* brush = brushOf(stock))
      slot = writeCreate(*brush);
    else if (const LogFont* font = fontOf(stock))
      slot = writeCreate(*font);
    else
      return;
    it = m_standIns.emplace(stock, slot).first;
  }
  writeSelect(it->second);
}

void WmfWriter::onCall(const Call& c) {
  if (recordObjectCall(c)) return;
  switch (c.op) {
    case Op::SetMapMode:
      recordWords(kSetMapMode, {c.a[0]});
      break;
    case Op::SetWindowOrg:
      // Parameters are stored last argument first, so y comes before x. The same order holds for
      // the other origin, extent and point records.
      recordWords(kSetWindowOrg, {c.a[1], c.a[0]});
      break;
    case Op::SetWindowExt:
      recordWords(kSetWindowExt, {c.a[1], c.a[0]});
      break;
    case Op::SetViewportOrg:
      recordWords(kSetViewportOrg, {c.a[1], c.a[0]});
      break;
    case Op::SetViewportExt:
      recordWords(kSetViewportExt, {c.a[1], c.a[0]});
      break;
    case Op::SaveDC:
      recordWords(kSaveDc, {});
      break;
    case Op::RestoreDC:
      recordWords(kRestoreDc, {c.a[0]});
      break;
    case Op::SetTextColor: {
      metafile::Bytes p;
      p.u32(static_cast<std::uint32_t>(c.a[0]));
      record(kSetTextColor, p);
      break;
    }
    case Op::SetBkColor: {
      metafile::Bytes p;
      p.u32(static_cast<std::uint32_t>(c.a[0]));
      record(kSetBkColor, p);
      break;
    }
    case Op::SetBkMode:
      recordWords(kSetBkMode, {c.a[0]});
      break;
    case Op::SetTextAlign:
      recordWords(kSetTextAlign, {c.a[0]});
      break;
    case Op::MoveTo:
      recordWords(kMoveTo, {c.a[1], c.a[0]});
      break;
    case Op::LineTo:
      recordWords(kLineTo, {c.a[1], c.a[0]});
      break;
    case Op::Polyline: {
      // A record holds at most 32767 points; longer lines continue from their last point.
      constexpr std::size_t kMax = 32767;
      const std::vector<Point>& pts = c.points;
      // The `start == 0` case lets a one-point line still give one record; an empty line gives
      // none. For 70000 points, the records cover 0..32766, 32766..65532 and 65532..69999, each
      // starting on the point where the last one ended.
      for (std::size_t start = 0; start + 1 < pts.size() || (start == 0 && !pts.empty());) {
        const std::size_t n = std::min(kMax, pts.size() - start);
        metafile::Bytes p;
        // The count n is at most kMax, so it fits the signed 16-bit field.
        p.i16(static_cast<std::int16_t>(n));
        for (std::size_t i = start; i < start + n; ++i) {
          p.i16(metafile::saturate16(pts[i].x));
          p.i16(metafile::saturate16(pts[i].y));
        }
        record(kPolyline, p);
        if (start + n >= pts.size()) break;
        start += n - 1;
      }
      break;
    }
    case Op::Rectangle:
    case Op::Ellipse: {
      const std::array<std::int32_t, 4> box = deviceOrderedBox(c);
      // The four box values are written in reverse order, as for every other word record.
      recordWords(c.op == Op::Rectangle ? kRectangle : kEllipse, {box[3], box[2], box[1], box[0]});
      break;
    }
    case Op::TextOut: {
      // Empty text leaves no record.
      if (c.text.empty()) break;
      std::string bytes = text::cp932FromUtf8(c.text);
      // The byte count must fit a signed 16-bit field.
      if (bytes.size() > 32767) bytes.resize(32767);
      metafile::Bytes p;
      p.i16(static_cast<std::int16_t>(bytes.size()));
      p.raw(bytes);
      // The string is padded to a word boundary before the y and x coordinates that follow it.
      p.padTo(2);
      p.i16(metafile::saturate16(c.a[1]));
      p.i16(metafile::saturate16(c.a[0]));
      record(kTextOut, p);
      break;
    }
    default:
      break;  // measuring, clearing and the window's own font leave no record
  }
}

void WmfWriter::finish() {
  if (m_finished) return;
  // m_finished is set only after this record, because record() drops everything once the flag is
  // set.
  record(kEof, metafile::Bytes());
  m_finished = true;
}

std::array<std::uint8_t, WmfWriter::kHeaderBytes> WmfWriter::header() const {
  // The end record counts whether or not it is written yet.
  const std::uint64_t recordWords = m_recordBytes / 2 + (m_finished ? 0 : 3);
  metafile::Bytes h;
  h.u16(1);  // in memory
  h.u16(9);  // header size in words
  h.u16(0x0300);
  h.u32(static_cast<std::uint32_t>(9 + recordWords));
  // The largest number of objects in the table at once, capped to what the 16-bit field holds.
  h.u16(static_cast<std::uint16_t>(std::min(m_table.peak(), 0xFFFF)));
  h.u32(m_maxRecordWords);
  h.u16(0);
  std::array<std::uint8_t, kHeaderBytes> out{};
  std::copy(h.data().begin(), h.data().end(), out.begin());
  return out;
}

// finish() comes first, so the header counts the end record as written. The header then replaces
// the room held at the front of m_own. Streaming to an outside sink leaves m_own empty apart from
// that room.
std::vector<std::uint8_t> WmfWriter::toBytes() && {
  finish();
  m_own.overwriteFront(header());
  return m_own.take();
}

std::array<std::uint8_t, WmfWriter::kPlaceableBytes> WmfWriter::placeableHeader(
    std::int16_t right, std::int16_t bottom, std::uint16_t unitsPerInch) {
  metafile::Bytes h;
  h.u32(0x9AC6CDD7u);
  h.u16(0);  // handle
  h.i16(0);
  h.i16(0);
  h.i16(right);
  h.i16(bottom);
  h.u16(unitsPerInch);
  h.u32(0);
  std::uint16_t sum = 0;
  // The checksum is the XOR of the ten little-endian 16-bit words in the 20 bytes before it.
  for (std::size_t i = 0; i < 20; i += 2)
    sum ^= static_cast<std::uint16_t>(h.data()[i] | (h.data()[i + 1] << 8));
  h.u16(sum);
  std::array<std::uint8_t, kPlaceableBytes> out{};
  std::copy(h.data().begin(), h.data().end(), out.begin());
  return out;
}

}  // namespace lobirex::gdi
