// SPDX-License-Identifier: GPL-3.0-or-later
// Our metafiles read by programs written apart from ours, as installed by the project's
// script: libwmf's wmf2gd draws the Windows metafile, whose picture must agree with our PNG
// copy; emf2svg-conv turns the enhanced metafile into SVG, whose shapes must stand where the
// page puts them. A missing program skips its test, saying which package brings it.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/graph_file.h"
#include "core/metafile_export.h"
#include "core/startup_defaults.h"
#include "support/metafile_reader.h"
#include "support/reference_image.h"
#include "support/run_program.h"
#include "support/sample_axis.h"
#include "support/scripted_services.h"
#include "tools/page_render.h"

namespace lobirex {
namespace {

// Runs a program; returns its exit status and what it wrote to both outputs.
int run(const std::string& program, const std::vector<std::string>& args, std::string& out) {
  const testing::ProgramRun r = testing::runProgram(program, args);
  out = r.out;
  return r.exit;
}

std::vector<std::uint8_t> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The page's shapes in page millimetres (y upward), as the fixture places them.
struct Box {
  float x1, y1, x2, y2;
};
constexpr Box kAxisFrame{20, 20, 120, 100};
constexpr Box kLine{130, 110, 180, 120};
constexpr Box kHollowRect{130, 60, 155, 80};
constexpr Box kFilledRect{160, 60, 185, 80};
constexpr Box kHollowEllipse{130, 30, 155, 50};
constexpr Box kSecondEllipse{160, 30, 185, 50};
constexpr core::ColorRef kRectFill = 0xC0C0FF;     // pink
constexpr core::ColorRef kEllipseFill = 0x40C040;  // green
constexpr core::ColorRef kTraceColor = 0xC00000;   // dark blue

// The trace's amplitude (dB) at an angle (degrees); the axis runs -180..180 by 0..-40 dB.
float traceLevel(float deg) {
  return -20.0f + 15.0f * std::cos(deg * 3.14159265f / 180.0f);
}
// Where the trace's point at `deg` lies on the page.
std::array<float, 2> tracePoint(float deg) {
  return {kAxisFrame.x1 + (deg + 180.0f) / 360.0f * (kAxisFrame.x2 - kAxisFrame.x1),
          kAxisFrame.y1 + (traceLevel(deg) + 40.0f) / 40.0f * (kAxisFrame.y2 - kAxisFrame.y1)};
}

// A page without a single letter: a rectangular axis with its grid but without scale numbers
// or titles, one trace, a line and the four closed shapes, two of them filled. libwmf never
// fills an ellipse (its fill of a whole ellipse is a chord from 0 to 360 degrees, which is
// empty), so the picture it reads gets a hollow second ellipse.
std::unique_ptr<core::Document> textFreePage(bool fillSecondEllipse) {
  using namespace core;
  auto doc = std::make_unique<Document>();
  applyStartupDefaults(*doc, 200.0f, 140.0f);
  doc->AxisCount = 1;
  doc->CurrentAxis = 1;
  Axis& ax = doc->axes[1];
  ax.RectXLeft = -180;
  ax.RectXRight = 180;
  ax.RectXStep = 60;
  ax.RectXMinorStep = 20;
  ax.RectYTop = 0;
  ax.RectYBottom = -40;
  ax.RectYStep = 10;
  ax.RectYMinorStep = 10;
  ax.AxisGridStyle = kLineSolid;
  testing::initAxis(*doc, 1, AxisKind::Rect, {kAxisFrame.x1, kAxisFrame.y1});
  ax.RectFrameWidth = kAxisFrame.x2 - kAxisFrame.x1;
  ax.RectFrameHeight = kAxisFrame.y2 - kAxisFrame.y1;
  ax.RebuildScaleLabels = kFalse;
  ax.ScaleLabelCount = 0;
  ax.MainTitleShown = ax.SubTitleShown = ax.AngleTitleShown = ax.AmpTitleShown = kFalse;
  ax.LegendShown = kFalse;

  for (int s = 1; s <= kMaxSeries; ++s) doc->series[static_cast<std::size_t>(s)].SeriesAxisNo = 0;
  doc->PoolAngle.assign(1, 0.0f);  // the pool counts from 1
  doc->PoolAmp.assign(1, 0.0f);
  for (int i = 0; i <= 36; ++i) {
    const float deg = -180.0f + 10.0f * static_cast<float>(i);
    doc->PoolAngle.push_back(deg);
    doc->PoolAmp.push_back(traceLevel(deg));
  }
  doc->PoolNext = 38;
  doc->TraceCount = 1;
  doc->traces[1].TraceStart = 1;
  doc->traces[1].TracePoints = 37;
  SeriesStyle& st = doc->series[1];
  st.SeriesAxisNo = 1;
  st.SeriesDataNo = 1;
  st.SeriesLineColor = kTraceColor;
  st.SeriesLineWidth = 0.5f;

  doc->LineCount = 1;
  doc->lines[1] = LineObject{kLine.x1, kLine.y1, kLine.x2, kLine.y2};
  doc->lines[1].LineWidth = 0.5f;
  doc->lines[1].LineAxis = 1;
  auto rect = [](const Box& b, ColorRef line, std::int16_t fill, ColorRef color) {
    return RectObject{b.x1, b.y1, b.x2, b.y2, line, 0.4f, fill, color, 1};
  };
  auto ellipse = [](const Box& b, ColorRef line, std::int16_t fill, ColorRef color) {
    return EllipseObject{b.x1, b.y1, b.x2, b.y2, line, 0.4f, fill, color, 1};
  };
  doc->RectCount = 2;
  doc->rects[1] = rect(kHollowRect, kBlack, kFalse, kWhite);
  doc->rects[2] = rect(kFilledRect, 0xFF0000, kTrue, kRectFill);
  doc->EllipseCount = 2;
  doc->ellipses[1] = ellipse(kHollowEllipse, kBlack, kFalse, kWhite);
  doc->ellipses[2] =
      ellipse(kSecondEllipse, 0x008000, fillSecondEllipse ? kTrue : kFalse, kEllipseFill);
  return doc;
}

// The box of everything drawn (page mm) as the picture's measuring pass finds it in a file:
// the picture is that box plus 5 % on each side.
core::GraphExtents measuredExtent(const std::string& file) {
  testing::guiApp();
  auto doc = std::make_unique<core::Document>();
  core::applyStartupDefaults(*doc);
  ui::ScriptedMessageService messages;
  EXPECT_TRUE(core::LoadGraphFile(*doc, file, messages).ok());
  const gdi::QtFontCatalog catalog;
  QImage window(testing::PageRenderer::imageSizeFor(*doc, 100), QImage::Format_RGB32);
  testing::PageRenderer renderer(window, catalog);
  const core::PageContext ctx = renderer.context(*doc);
  core::measurePictureExtent(ctx);
  return ctx.state.Extents;
}

class MetafileReadersTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  std::string path(const std::string& name) const {
    return dir.filePath(QString::fromStdString(name)).toStdString();
  }
  // Saves the page and has export_page write it as `name`.lxc and `name`.`ext` per extension.
  void exportPage(const core::Document& doc, const std::string& name,
                  std::initializer_list<const char*> exts) {
    ui::ScriptedMessageService messages;
    ASSERT_TRUE(core::SaveGraphFile(doc, path(name + ".lxc"), messages).ok());
    for (const char* ext : exts) {
      std::string out;
      ASSERT_EQ(run(LOBIREX_EXPORT_PAGE, {path(name + ".lxc"), path(name + "." + ext)}, out), 0)
          << out;
    }
  }

  QTemporaryDir dir;
};

// A colour as SVG writes it.
QString svgColor(core::ColorRef c) {
  return QStringLiteral("#%1%2%3")
      .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
      .toUpper();
}

// A program of the independent readers; empty when it is not installed.
std::string reader(const char* program) {
  return QStandardPaths::findExecutable(QString::fromUtf8(program)).toStdString();
}

// ---- The Windows metafile through libwmf.

// libwmf loads one of the standard PostScript faces for every font record, text or none, and
// gives up without them (they come with fonts-urw-base35, which the program does not need).
// The Liberation faces the project installs stand in under the file names libwmf looks for.
bool lendFontsToLibwmf(const QString& folder) {
  const QString liberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
  if (!QDir().mkpath(folder)) return false;
  const std::array<std::array<const char*, 2>, 3> families = {{{"NimbusMonoPS", "LiberationMono"},
                                                               {"NimbusSans", "LiberationSans"},
                                                               {"NimbusRoman", "LiberationSerif"}}};
  bool ok = true;
  for (const auto& [wanted, ours] : families)
    for (const char* style : {"Regular", "Italic", "Bold", "BoldItalic"})
      ok &= QFile::link(liberation + ours + "-" + style + ".ttf",
                        folder + "/" + wanted + "-" + style + ".t1");
  ok &= QFile::link(liberation + "LiberationSerif-Regular.ttf", folder + "/StandardSymbolsPS.t1");
  return ok;
}

// Ink: pixels visibly not white, an unpainted transparent pixel counting as white.
std::vector<bool> inkOf(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  std::vector<bool> ink(static_cast<std::size_t>(argb.width()) * argb.height());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb p = row[x];
      const int away = std::max({255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p)});
      ink[static_cast<std::size_t>(y) * argb.width() + x] = qAlpha(p) >= 128 && away > 48;
    }
  }
  return ink;
}

QRect inkBox(const QImage& image) {
  const std::vector<bool> ink = inkOf(image);
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (ink[static_cast<std::size_t>(y) * image.width() + x]) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Share of a's ink with ink of b within `radius` pixels (images of one size).
double inkNearShare(const QImage& a, const QImage& b, int radius) {
  const std::vector<bool> inkA = inkOf(a), inkB = inkOf(b);
  const int w = a.width(), h = a.height();
  long long total = 0, near = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!inkA[static_cast<std::size_t>(y) * w + x]) continue;
      ++total;
      bool found = false;
      for (int dy = -radius; dy <= radius && !found; ++dy)
        for (int dx = -radius; dx <= radius && !found; ++dx) {
          const int u = x + dx, v = y + dy;
          found = dx * dx + dy * dy <= radius * radius && u >= 0 && v >= 0 && u < w && v < h &&
                  inkB[static_cast<std::size_t>(v) * w + u];
        }
      if (found) ++near;
    }
  return total == 0 ? 0.0 : static_cast<double>(near) / static_cast<double>(total);
}

TEST_F(MetafileReadersTest, LibwmfDrawsOurWindowsMetafileAsOurPngShowsIt) {
  const std::string wmf2gd = reader("wmf2gd");
  if (wmf2gd.empty()) GTEST_SKIP() << "wmf2gd is not installed (package libwmf-bin)";
  exportPage(*textFreePage(false), "page", {"wmf", "png"});
  const testsupport::DecodedMetafile decoded = testsupport::decodeWmf(readAll(path("page.wmf")));
  ASSERT_TRUE(decoded.problems.empty());
  for (const std::string& call : decoded.calls) ASSERT_NE(call.rfind("TextOut", 0), 0u) << call;

  const QImage ours(QString::fromStdString(path("page.png")));
  ASSERT_FALSE(ours.isNull());
  const QRect ourInk = inkBox(ours);
  ASSERT_FALSE(ourInk.isEmpty());

  // libwmf draws what the records cover, without the picture's margin: asked for the size our
  // ink takes, it draws at our scale.
  const QString fonts = dir.filePath(QStringLiteral("fonts"));
  ASSERT_TRUE(lendFontsToLibwmf(fonts));
  std::string out;
  ASSERT_EQ(
      run(wmf2gd,
          {"--wmf-fontdir=" + fonts.toStdString(), "--maxwidth=" + std::to_string(ourInk.width()),
           "--maxheight=" + std::to_string(ourInk.height()), "--maxpect", "-o", path("libwmf.png"),
           path("page.wmf")},
          out),
      0)
      << out;
  const QImage theirs(QString::fromStdString(path("libwmf.png")));
  ASSERT_FALSE(theirs.isNull()) << out;
  const QRect theirInk = inkBox(theirs);
  ASSERT_FALSE(theirInk.isEmpty());

  // The two drawings laid over each other by their ink, at one size.
  const QImage a = ours.copy(ourInk);
  const QImage b = theirs.copy(theirInk).scaled(ourInk.size(), Qt::IgnoreAspectRatio);
  const double oursNearTheirs = inkNearShare(a, b, 2);
  const double theirsNearOurs = inkNearShare(b, a, 2);
  if (oursNearTheirs < 0.95 || theirsNearOurs < 0.95) {
    a.save(QDir::temp().filePath(QStringLiteral("metafile_readers_ours.png")));
    b.save(QDir::temp().filePath(QStringLiteral("metafile_readers_libwmf.png")));
  }
  EXPECT_GE(oursNearTheirs, 0.95) << "see metafile_readers_*.png in "
                                  << QDir::tempPath().toStdString();
  EXPECT_GE(theirsNearOurs, 0.95);

  // The filled rectangle is filled: libwmf fills a box only when its corners come in device
  // order.
  const core::GraphExtents e = measuredExtent(path("page.lxc"));
  const float fx =
      ((kFilledRect.x1 + kFilledRect.x2) / 2 - e.ExtentMinX) / (e.ExtentMaxX - e.ExtentMinX);
  const float fy =
      (e.ExtentMaxY - (kFilledRect.y1 + kFilledRect.y2) / 2) / (e.ExtentMaxY - e.ExtentMinY);
  const QColor centre = b.pixelColor(static_cast<int>(fx * static_cast<float>(b.width() - 1)),
                                     static_cast<int>(fy * static_cast<float>(b.height() - 1)));
  EXPECT_EQ(centre.name().toStdString(), svgColor(kRectFill).toLower().toStdString());
}

// ---- The enhanced metafile through emf2svg.

// An SVG's size and its shapes in its own pixels, group translations applied.
struct SvgShape {
  QString kind;                   // "rect", "ellipse" or "path"
  double x1, y1, x2, y2;          // box (rect, ellipse) or first and last vertex (path)
  std::vector<QPointF> vertices;  // path only
  QString fill, stroke;
};
struct Svg {
  double width = 0, height = 0;
  std::vector<SvgShape> shapes;
  QString problem;
};

Svg readSvg(const QString& file) {
  Svg svg;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {0, 0, {}, QStringLiteral("cannot open")};
  QXmlStreamReader xml(&f);
  std::vector<QPointF> offsets = {QPointF()};
  auto text = [&](const char* name) {
    return xml.attributes().value(QLatin1String(name)).toString();
  };
  auto number = [&](const char* name) { return text(name).toDouble(); };
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == u"g") offsets.pop_back();
    if (token != QXmlStreamReader::StartElement) continue;
    const QPointF at = offsets.back();
    const QStringView name = xml.name();
    const QString fill = text("fill");
    const QString stroke = text("stroke");
    if (name == u"svg") {
      svg.width = number("width");
      svg.height = number("height");
    } else if (name == u"g") {
      QPointF offset = at;
      const QString transform = text("transform");
      if (!transform.isEmpty()) {
        static const QRegularExpression translate(
            QStringLiteral(R"(^translate\(\s*([-\d.]+)\s*,\s*([-\d.]+)\s*\)$)"));
        const QRegularExpressionMatch m = translate.match(transform);
        if (!m.hasMatch()) svg.problem = QStringLiteral("unexpected transform ") + transform;
        offset += QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
      }
      offsets.push_back(offset);
    } else if (name == u"rect") {
      const double left = number("x") + at.x();
      const double top = number("y") + at.y();
      svg.shapes.push_back({QStringLiteral("rect"),
                            left,
                            top,
                            left + number("width"),
                            top + number("height"),
                            {},
                            fill,
                            stroke});
    } else if (name == u"ellipse") {
      const double cx = number("cx") + at.x(), cy = number("cy") + at.y();
      const double rx = number("rx"), ry = number("ry");
      svg.shapes.push_back(
          {QStringLiteral("ellipse"), cx - rx, cy - ry, cx + rx, cy + ry, {}, fill, stroke});
    } else if (name == u"path") {
      static const QRegularExpression vertex(QStringLiteral(R"(([-\d.]+)\s*,\s*([-\d.]+))"));
      SvgShape s{QStringLiteral("path"), 0, 0, 0, 0, {}, fill, stroke};
      auto it = vertex.globalMatch(text("d"));
      while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        s.vertices.push_back(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) + at);
      }
      if (s.vertices.empty()) continue;
      s.x1 = s.vertices.front().x();
      s.y1 = s.vertices.front().y();
      s.x2 = s.vertices.back().x();
      s.y2 = s.vertices.back().y();
      svg.shapes.push_back(std::move(s));
    }
  }
  if (xml.hasError()) svg.problem = xml.errorString();
  return svg;
}

TEST_F(MetafileReadersTest, Emf2svgReadsOurEnhancedMetafileWithThePagesShapesInPlace) {
  const std::string emf2svg = reader("emf2svg-conv");
  if (emf2svg.empty()) GTEST_SKIP() << "emf2svg-conv is not installed (package emf2svg)";
  exportPage(*textFreePage(true), "page", {"emf"});
  const testsupport::DecodedMetafile decoded = testsupport::decodeEmf(readAll(path("page.emf")));
  ASSERT_TRUE(decoded.problems.empty());
  for (const std::string& call : decoded.calls) ASSERT_NE(call.rfind("TextOut", 0), 0u) << call;

  std::string out;
  ASSERT_EQ(run(emf2svg, {"-i", path("page.emf"), "-o", path("page.svg")}, out), 0) << out;
  const Svg svg = readSvg(dir.filePath(QStringLiteral("page.svg")));
  ASSERT_TRUE(svg.problem.isEmpty()) << svg.problem.toStdString();

  // emf2svg sizes the SVG by the header's bounds, what is drawn: the picture without its
  // 5 % margins, at the 96 dots per inch of the screen the picture was made for.
  const core::GraphExtents e = measuredExtent(path("page.lxc"));
  const double pxPerMm = 96.0 / 25.4;
  const double w = (e.ExtentMaxX - e.ExtentMinX) * pxPerMm;
  const double h = (e.ExtentMaxY - e.ExtentMinY) * pxPerMm;
  EXPECT_NEAR(svg.width, w, 0.01 * w);
  EXPECT_NEAR(svg.height, h, 0.01 * h);
  // The picture's frame is that drawing plus its margins (0.01 mm).
  EXPECT_NEAR(decoded.frameRight, (e.ExtentMaxX - e.ExtentMinX) * 110.0, 0.01 * w / pxPerMm * 110);
  EXPECT_NEAR(decoded.frameBottom, (e.ExtentMaxY - e.ExtentMinY) * 110.0, 0.01 * h / pxPerMm * 110);

  // Where a page point lands in the SVG; within 1 % of the SVG's size.
  auto svgX = [&](double mm) { return (mm - e.ExtentMinX) * pxPerMm; };
  auto svgY = [&](double mm) { return (e.ExtentMaxY - mm) * pxPerMm; };
  const double tolX = 0.01 * svg.width, tolY = 0.01 * svg.height;
  auto near = [&](double x, double y, double mmX, double mmY) {
    return std::abs(x - svgX(mmX)) <= tolX && std::abs(y - svgY(mmY)) <= tolY;
  };
  // A rectangle or ellipse by its box, top-left first as SVG needs it (a negative size draws
  // nothing); a line by its ends, in either order.
  auto find = [&](const char* kind, const Box& b) -> const SvgShape* {
    const bool line = std::string_view(kind) == "path";
    for (const SvgShape& s : svg.shapes) {
      if (s.kind != QLatin1String(kind)) continue;
      if (!line && near(s.x1, s.y1, b.x1, b.y2) && near(s.x2, s.y2, b.x2, b.y1)) return &s;
      if (line && near(s.x1, s.y1, b.x1, b.y1) && near(s.x2, s.y2, b.x2, b.y2)) return &s;
      if (line && near(s.x2, s.y2, b.x1, b.y1) && near(s.x1, s.y1, b.x2, b.y2)) return &s;
    }
    return nullptr;
  };

  struct Expected {
    const char* what;
    const char* kind;
    Box box;
    QString fill;
  };
  const std::vector<Expected> shapes = {
      {"hollow rectangle", "rect", kHollowRect, QStringLiteral("none")},
      {"filled rectangle", "rect", kFilledRect, svgColor(kRectFill)},
      {"hollow ellipse", "ellipse", kHollowEllipse, QStringLiteral("none")},
      {"filled ellipse", "ellipse", kSecondEllipse, svgColor(kEllipseFill)},
      {"line", "path", kLine, {}},
      {"axis frame, left", "path", {20, 20, 20, 100}, {}},
      {"axis frame, right", "path", {120, 20, 120, 100}, {}},
      {"axis frame, bottom", "path", {20, 20, 120, 20}, {}},
      {"axis frame, top", "path", {20, 100, 120, 100}, {}},
  };
  for (const Expected& x : shapes) {
    const SvgShape* s = find(x.kind, x.box);
    ASSERT_NE(s, nullptr) << x.what << " missing from the SVG";
    if (!x.fill.isEmpty()) {
      EXPECT_EQ(s->fill, x.fill) << x.what;
    }
  }

  // Every point of the trace, in the trace's colour.
  std::vector<QPointF> traced;
  for (const SvgShape& s : svg.shapes)
    if (s.kind == QLatin1String("path") && s.stroke == svgColor(kTraceColor))
      traced.insert(traced.end(), s.vertices.begin(), s.vertices.end());
  for (int i = 0; i <= 36; ++i) {
    const auto [mmX, mmY] = tracePoint(-180.0f + 10.0f * static_cast<float>(i));
    EXPECT_TRUE(std::any_of(traced.begin(), traced.end(),
                            [&](const QPointF& p) { return near(p.x(), p.y(), mmX, mmY); }))
        << "trace point " << i << " at " << mmX << ", " << mmY << " mm";
  }
}

// With LOBIREX_SHOTS set, a page with Japanese text (a title, text objects across and up,
// full- and half-width) through both readers, for a look: the folder gets the metafiles, our
// PNG copy, libwmf's PNG and emf2svg's SVG.
TEST_F(MetafileReadersTest, JapaneseTextThroughBothReadersForALook) {
  const char* shots = std::getenv("LOBIREX_SHOTS");
  if (!shots) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  const std::string wmf2gd = reader("wmf2gd"), emf2svg = reader("emf2svg-conv");
  if (wmf2gd.empty() || emf2svg.empty()) GTEST_SKIP() << "needs libwmf-bin and emf2svg";
  auto doc = textFreePage(true);
  core::Axis& ax = doc->axes[1];
  ax.MainTitleShown = core::kTrue;
  ax.MainTitleText = "放射パターン Ｅ面";
  ax.MainTitleFontSize = 6.0f;
  doc->TextCount = 3;
  const char* texts[] = {"横書き Text 測定値", "上向き 90°", "ｱﾝﾃﾅ 半角ｶﾅ"};
  const char* faces[] = {"ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ ゴシック"};
  const float at[][2] = {{130, 100}, {125, 30}, {130, 90}};
  for (int i = 1; i <= 3; ++i) {
    core::TextObject& t = doc->texts[static_cast<std::size_t>(i)];
    t.TextString = texts[i - 1];
    t.TextFontName = faces[i - 1];
    t.TextFontSize = 5.0f;
    t.TextX1 = at[i - 1][0];
    t.TextY1 = at[i - 1][1];
    t.TextDirection = static_cast<std::int16_t>(i == 2 ? 90 : 0);
    t.TextAxis = 1;
  }
  exportPage(*doc, "japanese", {"wmf", "emf", "png"});
  const QString fonts = dir.filePath(QStringLiteral("fonts"));
  ASSERT_TRUE(lendFontsToLibwmf(fonts));
  const std::string folder = std::string(shots) + "/";
  std::string out;
  for (const char* ext : {".lxc", ".wmf", ".emf", ".png"})
    ASSERT_EQ(run("cp", {path(std::string("japanese") + ext), folder}, out), 0) << out;
  EXPECT_EQ(run(wmf2gd,
                {"--wmf-fontdir=" + fonts.toStdString(), "-o", folder + "japanese_libwmf.png",
                 path("japanese.wmf")},
                out),
            0)
      << out;
  EXPECT_EQ(run(emf2svg, {"-i", path("japanese.emf"), "-o", folder + "japanese_emf2svg.svg"}, out),
            0)
      << out;
}

}  // namespace
}  // namespace lobirex
