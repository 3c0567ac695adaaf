// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/emf_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/text/cp932.h"

namespace lobirex::gdi {

namespace {

// Record types of the enhanced metafile.
enum : std::uint32_t {
  kHeader = 1,
  kPolyline = 4,
  kSetWindowExtEx = 9,
  kSetWindowOrgEx = 10,
  kSetViewportExtEx = 11,
  kSetViewportOrgEx = 12,
  kEof = 14,
  kSetMapMode = 17,
  kSetBkMode = 18,
  kSetTextAlign = 22,
  kSetTextColor = 24,
  kSetBkColor = 25,
  kMoveToEx = 27,
  kSaveDc = 33,
  kRestoreDc = 34,
  kSelectObject = 37,
  kCreatePen = 38,
  kCreateBrushIndirect = 39,
  kDeleteObject = 40,
  kEllipse = 42,
  kRectangle = 43,
  kLineTo = 54,
  kExtCreateFontIndirectW = 82,
  kExtTextOutW = 84,
};

constexpr std::uint32_t kStockFlag = 0x80000000u;
constexpr std::uint32_t kHeaderSize = 108;

// The stock number a player knows a device's initial object by.
std::uint32_t stockNumberOf(Handle h) {
  if (h == Device::stockObject(StockObject::WhiteBrush)) return kStockFlag | 0;
  if (h == Device::stockObject(StockObject::HollowBrush)) return kStockFlag | 5;
  if (h == Device::stockObject(StockObject::BlackPen)) return kStockFlag | 7;
  if (h == Device::stockObject(StockObject::NullPen)) return kStockFlag | 8;
  if (h == Device::stockObject(StockObject::SystemFont)) return kStockFlag | 13;
  return 0;
}

// UTF-8 to UTF-16 code units; a malformed byte becomes U+FFFD.
std::u16string utf16Of(std::string_view s) {
  std::u16string out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    std::uint32_t cp = 0xFFFD;
    std::size_t len = 1;
    if (b < 0x80) {
      cp = b;
    } else if ((b >> 5) == 6 && i + 1 < s.size()) {
      cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
      len = 2;
    } else if ((b >> 4) == 14 && i + 2 < s.size()) {
      cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
      len = 3;
    } else if ((b >> 3) == 30 && i + 3 < s.size()) {
      cp = ((b & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
           ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
      len = 4;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += len;
  }
  return out;
}

// Byte length of the UTF-8 sequence that starts with `b`.
std::size_t utf8Length(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b >> 5) == 6) return 2;
  if ((b >> 4) == 14) return 3;
  if ((b >> 3) == 30) return 4;
  return 1;
}

}  // namespace

EmfWriter::EmfWriter(const TextMeasurer& measurer, const DeviceCaps& reference)
    : MetafileDevice(measurer, 1), m_reference(reference) {  // index 0 is the metafile
  // The header's room: it is written over once the records are all there.
  m_records.data().resize(kHeaderSize, 0);
}

DeviceCaps EmfWriter::caps() const {
  DeviceCaps c = m_reference;
  c.kind = DeviceKind::Metafile;
  return c;
}

void EmfWriter::record(std::uint32_t type, const metafile::Bytes& params) {
  m_records.u32(type);
  m_records.u32(static_cast<std::uint32_t>(8 + params.size()));
  m_records.raw(
      std::string_view(reinterpret_cast<const char*>(params.data().data()), params.data().size()));
  ++m_recordCount;
}

void EmfWriter::recordInts(std::uint32_t type, std::initializer_list<std::int32_t> values) {
  metafile::Bytes p;
  for (std::int32_t v : values) p.i32(v);
  record(type, p);
}

int EmfWriter::writeCreate(const LogPen& pen) {
  const int slot = m_table.add();
  recordInts(kCreatePen, {slot, static_cast<std::int32_t>(pen.style), pen.width, 0,
                          static_cast<std::int32_t>(pen.color)});
  return slot;
}

int EmfWriter::writeCreate(const LogBrush& brush) {
  const int slot = m_table.add();
  recordInts(kCreateBrushIndirect, {slot, static_cast<std::int32_t>(brush.style),
                                    static_cast<std::int32_t>(brush.color), 0});
  return slot;
}

int EmfWriter::writeCreate(const LogFont& f) {
  const int slot = m_table.add();
  metafile::Bytes p;
  p.i32(slot);
  p.i32(f.height);
  p.i32(f.width);
  p.i32(f.escapement);
  p.i32(f.orientation);
  p.i32(f.weight);
  p.u8(f.italic);
  p.u8(f.underline);
  p.u8(f.strikeOut);
  p.u8(f.charSet);
  p.u8(f.outPrecision);
  p.u8(f.clipPrecision);
  p.u8(f.quality);
  p.u8(f.pitchAndFamily);
  std::u16string face = utf16Of(text::utf8PrefixWithinCp932Bytes(f.faceName, 31));
  face.resize(32, u'\0');
  for (char16_t ch : face) p.u16(static_cast<std::uint16_t>(ch));
  record(kExtCreateFontIndirectW, p);
  return slot;
}

void EmfWriter::include(Point logical) {
  const Point d = toDevice(logical);
  includeDevice(d.x, d.y);
}

void EmfWriter::includeDevice(double x, double y) {
  // Held to the 32-bit range the header's fields have (a NaN counts as 0).
  auto field = [](double v) {
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v >= kMin ? std::min(v, kMax) : (v < kMin ? kMin : 0.0));
  };
  // A hair's breadth is forgiven, so that a turned box is not widened by rounding noise.
  constexpr double kHair = 1e-6;
  const std::int32_t left = field(std::floor(x + kHair));
  const std::int32_t right = field(std::ceil(x - kHair));
  const std::int32_t top = field(std::floor(y + kHair));
  const std::int32_t bottom = field(std::ceil(y - kHair));
  if (!m_hasBounds) {
    m_left = left;
    m_right = right;
    m_top = top;
    m_bottom = bottom;
    m_hasBounds = true;
    return;
  }
  m_left = std::min(m_left, left);
  m_right = std::max(m_right, right);
  m_top = std::min(m_top, top);
  m_bottom = std::max(m_bottom, bottom);
}

void EmfWriter::includeText(Point at, Size extent) {
  const double w = extent.cx * std::abs(scaleX());
  const double h = extent.cy * std::abs(scaleY());
  const unsigned align = state().textAlign;
  double x0 = 0;
  if ((align & ta::kHorizontalMask) == ta::kCenter) {
    x0 = -w / 2;
  } else if ((align & ta::kHorizontalMask) == ta::kRight) {
    x0 = -w;
  }
  // Down from the reference point to the cell's foot; from the baseline the split between
  // ascent and descent is not known here, so a whole cell is taken each way.
  double y0 = 0, y1 = h;
  if ((align & ta::kVerticalMask) == ta::kBottom) {
    y0 = -h;
    y1 = 0;
  } else if ((align & ta::kVerticalMask) == ta::kBaseline) {
    y0 = -h;
  }
  // Escapement runs counter-clockwise as seen; device y grows downward.
  const double turn = -currentFont().escapement / 10.0 * 3.14159265358979323846 / 180.0;
  const double c = std::cos(turn), s = std::sin(turn);
  const Point d = toDevice(at);
  for (const double lx : {x0, x0 + w})
    for (const double ly : {y0, y1}) includeDevice(d.x + lx * c - ly * s, d.y + lx * s + ly * c);
}

void EmfWriter::textRecord(const Call& c) {
  const std::u16string units = utf16Of(c.text);
  // Advance of each character from our measurement, so that players lay the text out as we
  // measured it: the differences of the rounded widths of ever longer prefixes.
  std::vector<std::int32_t> dx;
  dx.reserve(units.size());
  std::int32_t before = 0;
  for (std::size_t i = 0; i < c.text.size();) {
    const std::size_t len = utf8Length(static_cast<unsigned char>(c.text[i]));
    i = std::min(c.text.size(), i + len);
    const std::int32_t width = textExtent(std::string_view(c.text).substr(0, i)).cx;
    dx.push_back(width - before);
    if (len == 4) dx.push_back(0);  // the second half of a surrogate pair
    before = width;
  }
  dx.resize(units.size(), 0);
  const Size whole{before, measureInLogicalFont(m_measurer, currentFont(), c.text).cy};
  includeText({c.a[0], c.a[1]}, whole);

  const std::uint32_t stringBytes = static_cast<std::uint32_t>(units.size() * 2);
  const std::uint32_t paddedString = (stringBytes + 3) / 4 * 4;
  constexpr std::uint32_t kOffString = 76;
  metafile::Bytes p;
  for (int i = 0; i < 4; ++i) p.i32(0);  // bounds, ignored by players
  p.u32(1);                              // compatible graphics mode
  p.f32(0);
  p.f32(0);
  p.i32(c.a[0]);
  p.i32(c.a[1]);
  p.u32(static_cast<std::uint32_t>(units.size()));
  p.u32(kOffString);
  p.u32(0);                              // no options
  for (int i = 0; i < 4; ++i) p.i32(0);  // no clipping rectangle
  p.u32(kOffString + paddedString);
  for (char16_t ch : units) p.u16(static_cast<std::uint16_t>(ch));
  p.padTo(4);
  for (std::int32_t d : dx) p.i32(d);
  record(kExtTextOutW, p);
}

void EmfWriter::onCall(const Call& c) {
  if (recordObjectCall(c)) return;
  switch (c.op) {
    case Op::SetMapMode:
      recordInts(kSetMapMode, {c.a[0]});
      break;
    case Op::SetWindowOrg:
      recordInts(kSetWindowOrgEx, {c.a[0], c.a[1]});
      break;
    case Op::SetWindowExt:
      recordInts(kSetWindowExtEx, {c.a[0], c.a[1]});
      break;
    case Op::SetViewportOrg:
      recordInts(kSetViewportOrgEx, {c.a[0], c.a[1]});
      break;
    case Op::SetViewportExt:
      recordInts(kSetViewportExtEx, {c.a[0], c.a[1]});
      break;
    case Op::SaveDC:
      recordInts(kSaveDc, {});
      break;
    case Op::RestoreDC:
      recordInts(kRestoreDc, {c.a[0]});
      break;
    case Op::SetTextColor:
      recordInts(kSetTextColor, {c.a[0]});
      break;
    case Op::SetBkColor:
      recordInts(kSetBkColor, {c.a[0]});
      break;
    case Op::SetBkMode:
      recordInts(kSetBkMode, {c.a[0]});
      break;
    case Op::SetTextAlign:
      recordInts(kSetTextAlign, {c.a[0]});
      break;
    case Op::MoveTo:
      recordInts(kMoveToEx, {c.a[0], c.a[1]});
      break;
    case Op::LineTo:
      include(state().position);
      include({c.a[0], c.a[1]});
      recordInts(kLineTo, {c.a[0], c.a[1]});
      break;
    case Op::Polyline: {
      if (c.points.empty()) break;
      std::int32_t l = c.points[0].x, t = c.points[0].y, r = l, b = t;
      for (const Point& pt : c.points) {
        l = std::min(l, pt.x);
        r = std::max(r, pt.x);
        t = std::min(t, pt.y);
        b = std::max(b, pt.y);
        include(pt);
      }
      metafile::Bytes p;
      p.i32(l);
      p.i32(t);
      p.i32(r);
      p.i32(b);
      p.u32(static_cast<std::uint32_t>(c.points.size()));
      for (const Point& pt : c.points) {
        p.i32(pt.x);
        p.i32(pt.y);
      }
      record(kPolyline, p);
      break;
    }
    case Op::Rectangle:
    case Op::Ellipse: {
      const std::array<std::int32_t, 4> box = deviceOrderedBox(c);
      include({box[0], box[1]});
      include({box[2], box[3]});
      recordInts(c.op == Op::Rectangle ? kRectangle : kEllipse, {box[0], box[1], box[2], box[3]});
      break;
    }
    case Op::TextOut:
      if (!c.text.empty()) textRecord(c);
      break;
    default:
      break;
  }
}

void EmfWriter::writeSelect(int index) {
  recordInts(kSelectObject, {index});
}

void EmfWriter::writeDelete(int index) {
  recordInts(kDeleteObject, {index});
}

void EmfWriter::writeSelectInitial(Handle initial) {
  if (const std::uint32_t stock = stockNumberOf(initial); stock != 0)
    recordInts(kSelectObject, {static_cast<std::int32_t>(stock)});
}

std::vector<std::uint8_t> EmfWriter::toBytes() && {
  constexpr std::uint32_t kEofSize = 20;
  const std::uint32_t total = static_cast<std::uint32_t>(m_records.size()) + kEofSize;
  metafile::Bytes out;
  out.u32(kHeader);
  out.u32(kHeaderSize);
  if (m_hasBounds) {
    out.i32(m_left);
    out.i32(m_top);
    out.i32(m_right);
    out.i32(m_bottom);
  } else {
    out.i32(0);
    out.i32(0);
    out.i32(-1);
    out.i32(-1);
  }
  out.i32(0);
  out.i32(0);
  out.i32(m_frameRight);
  out.i32(m_frameBottom);
  out.u32(0x464D4520u);  // " EMF"
  out.u32(0x00010000u);
  out.u32(total);
  out.u32(m_recordCount + 2);
  out.u16(static_cast<std::uint16_t>(std::min(std::max(m_table.peak(), 1), 0xFFFF)));
  out.u16(0);
  out.u32(0);  // no description
  out.u32(0);
  out.u32(0);  // no palette
  out.i32(m_reference.widthPx);
  out.i32(m_reference.heightPx);
  // The reference device's size in millimetres, from its logical resolution (what a screen
  // reports of its physical size is often wrong).
  const double mmX = m_reference.widthPx * 25.4 / m_reference.dpiX;
  const double mmY = m_reference.heightPx * 25.4 / m_reference.dpiY;
  out.i32(static_cast<std::int32_t>(std::lround(mmX)));
  out.i32(static_cast<std::int32_t>(std::lround(mmY)));
  out.u32(0);  // no pixel format
  out.u32(0);
  out.u32(0);  // not OpenGL
  out.u32(static_cast<std::uint32_t>(std::lround(mmX * 1000)));
  out.u32(static_cast<std::uint32_t>(std::lround(mmY * 1000)));
  // The header goes into the room left for it, the end record after the records: the bytes
  // the records were written into are the picture.
  std::vector<std::uint8_t>& bytes = m_records.data();
  std::copy(out.data().begin(), out.data().end(), bytes.begin());
  m_records.u32(kEof);
  m_records.u32(kEofSize);
  m_records.u32(0);   // no palette entries
  m_records.u32(16);  // where they would start
  m_records.u32(kEofSize);
  return std::exchange(bytes, {});
}

}  // namespace lobirex::gdi
