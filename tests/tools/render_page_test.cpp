// SPDX-License-Identifier: GPL-3.0-or-later
// The page as render_page draws it, against committed reference pictures; and the legend
// block drawn through the Qt back-end. LOBIREX_UPDATE_REFERENCE=1 writes new references.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/graph_file.h"
#include "core/legend.h"
#include "core/startup_defaults.h"
#include "support/reference_image.h"
#include "support/run_program.h"
#include "support/sample_axis.h"
#include "support/scripted_services.h"
#include "tools/page_render.h"

namespace lobirex {
namespace {

const gdi::QtFontCatalog& catalog() {
  testing::guiApp();
  static const gdi::QtFontCatalog c;
  return c;
}

void expectMatchesReference(const QImage& actual, const char* name) {
  testing::expectMatchesReference(actual, QString::fromUtf8(LOBIREX_TOOLS_DATA), name, 0.005);
}

// A small page: a rectangular axis with a three-row legend, and every kind of drawing
// object, one of them owned by a hidden axis.
std::unique_ptr<core::Document> fixturePage() {
  using namespace core;
  auto doc = std::make_unique<Document>();
  applyStartupDefaults(*doc, 200.0f, 140.0f);
  doc->AxisCount = 2;
  for (int a = 1; a <= 2; ++a) {
    Axis& ax = doc->axes[static_cast<std::size_t>(a)];
    ax.AxisKind = stored(AxisKind::Rect);
    ax.RectFrameLeft = 20;
    ax.RectFrameBottom = 20;
    ax.RectFrameWidth = 100;
    ax.RectFrameHeight = 80;
    ax.LegendShown = kTrue;
    ax.LegendFontName = "ＭＳ Ｐゴシック";
    ax.LegendFontSize = 3.5f;
    ax.LegendLineLength = 12;
    ax.LegendFrameOn = kTrue;
    ax.LegendFillOn = kTrue;
    ax.LegendFillColor = 0xE0FFFF;
    ax.LegendCount = 3;
    ax.legendEntries[1] = {"測定値 H面", kTrue};
    ax.legendEntries[2] = {"E-plane", kTrue};
    ax.legendEntries[3] = {"規格", kTrue};
  }
  doc->axes[2].AxisShown = kFalse;
  doc->TraceCount = 3;
  doc->PoolAngle.assign(7, 0.0f);
  doc->PoolAmp.assign(7, 0.0f);
  doc->PoolNext = 7;
  for (int t = 1; t <= 3; ++t) {
    doc->traces[static_cast<std::size_t>(t)].TraceStart = 2 * t - 1;
    doc->traces[static_cast<std::size_t>(t)].TracePoints = 2;
  }
  const std::array<ColorRef, 3> colors = {0x0000FF, 0xC00000, 0x008000};
  for (int s = 1; s <= 3; ++s) {
    SeriesStyle& st = doc->series[static_cast<std::size_t>(s)];
    st.SeriesLineType = static_cast<std::int16_t>(s == 3 ? kLineDashDot : s);
    st.SeriesLineColor = colors[static_cast<std::size_t>(s - 1)];
    st.SeriesLineWidth = 0.4f;
    st.SeriesMarkerType = static_cast<std::int16_t>(s == 2 ? kMarkerCircle : kMarkerNone);
    st.SeriesMarkerSize = 2;
    st.SeriesMarkerFill = kTrue;
    st.SeriesMarkerInColor = 0x00FFFF;
    st.SeriesMarkerOutColor = colors[1];
  }
  for (int s = 4; s <= kMaxSeries; ++s) doc->series[static_cast<std::size_t>(s)].SeriesAxisNo = 0;

  doc->LineCount = 4;
  for (int i = 1; i <= 4; ++i) {
    LineObject& l = doc->lines[static_cast<std::size_t>(i)];
    const float y = 125.0f - 8.0f * static_cast<float>(i);
    l = LineObject{130, y, 180, y + 4};
    l.LineArrowKind = static_cast<std::int16_t>((i - 1) % 3);
    l.LineWidth = 0.3f * static_cast<float>(i);
    l.LineAxis = i == 4 ? 2 : 1;  // the last belongs to the hidden axis
  }
  doc->RectCount = 2;
  doc->rects[1] = RectObject{130, 60, 155, 80, 0x000000, 0.5f, kFalse, kWhite, 1};
  doc->rects[2] = RectObject{160, 60, 185, 80, 0xFF0000, 0.3f, kTrue, 0xC0C0FF, 1};
  doc->EllipseCount = 2;
  doc->ellipses[1] = EllipseObject{130, 35, 155, 55, 0x000000, 0.3f, kFalse, kWhite, 1};
  doc->ellipses[2] = EllipseObject{160, 35, 185, 55, 0x008000, 0.6f, kTrue, 0xC0FFC0, 1};
  doc->TextCount = 4;
  const char* texts[] = {"横書き Text\r\n二行目", "上向き 90", "逆さ 180", "下向き 270"};
  const float xs[] = {25, 75, 190, 60};
  const float ys[] = {130, 30, 15, 30};
  for (int i = 1; i <= 4; ++i) {
    TextObject& t = doc->texts[static_cast<std::size_t>(i)];
    t.TextString = texts[i - 1];
    t.TextX1 = xs[i - 1];
    t.TextY1 = ys[i - 1];
    t.TextFontName = "ＭＳ Ｐゴシック";
    t.TextFontSize = 4.0f;
    t.TextColor = i == 1 ? 0x800000 : 0x000000;
    t.TextBold = i == 1 ? kTrue : kFalse;
    t.TextDirection = static_cast<std::int16_t>((i - 1) * 90);
    t.TextAxis = 1;
  }
  return doc;
}

// One axis of each kind on a landscape page, each with steps, a trace of its own through a
// series, titles and (for two of them) a legend: a graph file as a user saves it.
std::unique_ptr<core::Document> everyAxisKindPage() {
  using namespace core;
  auto doc = std::make_unique<Document>();
  applyStartupDefaults(*doc, 297.0f, 210.0f);
  for (int s = 1; s <= kMaxSeries; ++s) doc->series[static_cast<std::size_t>(s)].SeriesAxisNo = 0;
  constexpr double kPi = 3.14159265358979;
  auto addSeries = [&](int a, ColorRef color, std::int16_t lineType, auto level, float first,
                       float last, float step) {
    const int t = ++doc->TraceCount;
    TraceRecord& tr = doc->traces[static_cast<std::size_t>(t)];
    tr.TraceStart = doc->PoolNext;
    int n = 0;
    for (float x = first; x <= last + 1e-3f; x += step, ++n) {
      doc->PoolAngle.push_back(x);
      doc->PoolAmp.push_back(level(static_cast<double>(x)));
    }
    tr.TracePoints = n;
    doc->PoolNext += n;
    SeriesStyle& st = doc->series[static_cast<std::size_t>(t)];
    st.SeriesAxisNo = static_cast<std::int16_t>(a);
    st.SeriesDataNo = static_cast<std::int16_t>(t);
    st.SeriesLineColor = color;
    st.SeriesLineType = lineType;
    st.SeriesLineWidth = 0.35f;
  };
  auto axis = [&](int a, const char* title) -> Axis& {
    Axis& ax = doc->axes[static_cast<std::size_t>(a)];
    ax.MainTitleText = title;
    return ax;
  };

  Axis& rect = axis(1, "Rectangular");
  rect.RectXLeft = -180;
  rect.RectXRight = 180;
  rect.RectXStep = 60;
  rect.RectXMinorStep = 20;
  rect.RectYTop = 0;
  rect.RectYBottom = -40;
  rect.RectYStep = 10;
  rect.RectYMinorStep = 10;
  rect.RectFrameWidth = 110;
  rect.RectFrameHeight = 60;
  rect.AxisGridStyle = 2;  // dotted grid
  rect.AngleTitleText = "Angle (deg.)";
  rect.AmpTitleText = "dB";

  // Both circles: 0 .. -30 dB in 10 dB rings, radials every 30 degrees, dotted grid.
  auto polarAxis = [&](int a, const char* title, float radius) -> Axis& {
    Axis& ax = axis(a, title);
    ax.PolarRadius = radius;
    ax.PolarAmpOuter = 0;
    ax.PolarAmpCenter = -30;
    ax.PolarAmpStep = ax.PolarAmpMinorStep = 10;
    ax.PolarAngleStep = ax.PolarAngleMinorStep = 30;
    ax.AxisGridStyle = 6;
    return ax;
  };
  Axis& polar = polarAxis(2, "Polar circle", 38);
  Axis& half = polarAxis(3, "Half circle", 45);
  half.PolarTopAngle = 90;

  Axis& smith = axis(4, "Smith chart");
  smith.PolarRadius = 36;
  smith.PolarAmpOuter = 1;
  smith.AxisGridStyle = kLineSolid;
  smith.SmithGridPreset = 1;

  doc->AxisCount = 4;
  doc->CurrentAxis = 1;
  // Placed on the four quarters of the page after the defaults centered them.
  testing::initAxis(*doc, 1, AxisKind::Rect, {25, 130});
  testing::initAxis(*doc, 2, AxisKind::Polar, {220, 150});
  testing::initAxis(*doc, 3, AxisKind::HalfPolar, {80, 35});
  testing::initAxis(*doc, 4, AxisKind::Smith, {220, 55});
  for (Axis* ax : {&rect, &polar, &half, &smith}) ax->RebuildScaleLabels = kTrue;
  rect.LegendShown = kTrue;
  rect.LegendCount = 1;
  rect.legendEntries[1] = {"Co-pol.", kTrue};
  smith.LegendShown = kTrue;
  smith.LegendCount = 1;
  smith.legendEntries[1] = {"S11", kTrue};

  auto beam = [kPi](double deg) {
    const double u = deg * kPi / 180.0;
    return static_cast<float>(std::max(-40.0, 20.0 * std::log10(std::fabs(std::cos(u)) + 1e-3)));
  };
  addSeries(1, 0xC00000, kLineSolid, beam, -180, 180, 2);
  addSeries(2, 0x0000C0, kLineSolid, beam, 0, 360, 2);
  addSeries(
      3, 0x008000, kLineLongDash, [&](double deg) { return beam(deg - 90); }, 0, 180, 2);
  // A reflection coefficient circling from the short towards the match: phase, magnitude.
  addSeries(
      4, 0x800080, kLineSolid, [](double deg) { return static_cast<float>(0.9 - deg / 900); }, -180,
      540, 5);
  return doc;
}

// Runs render_page; returns its exit status and what it wrote to the standard error.
int runRenderPage(const std::vector<std::string>& args, std::string& err) {
  const testing::ProgramRun run = testing::runProgram(LOBIREX_RENDER_PAGE, args);
  err = run.out;
  return run.exit;
}

TEST(RenderPageTest, FixturePageMatchesTheReference) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string in = dir.filePath("fixture.lxc").toStdString();
  const std::string out = dir.filePath("fixture.png").toStdString();
  ui::ScriptedMessageService messages;
  ASSERT_TRUE(core::SaveGraphFile(*fixturePage(), in, messages).ok());
  std::string err;
  ASSERT_EQ(runRenderPage({in, out, "--zoom", "150"}, err), 0) << err;
  const QImage page(QString::fromStdString(out));
  ASSERT_FALSE(page.isNull());
  // 220 x 160 mm at 150 %, 96 dots per inch.
  EXPECT_EQ(page.width(), 1248);
  expectMatchesReference(page, "fixture_page.png");
}

// A saved graph file with one axis of every kind, through the program itself.
TEST(RenderPageTest, EveryAxisKindFromAGraphFileMatchesTheReference) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string in = dir.filePath("kinds.lxc").toStdString();
  const std::string out = dir.filePath("kinds.png").toStdString();
  auto doc = everyAxisKindPage();
  {
    // The file keeps the scale labels, not the request to build them: the program has drawn
    // the page (a measuring pass is enough) before a user saves it.
    QImage scratch(64, 64, QImage::Format_RGB32);
    testing::PageRenderer(scratch, catalog()).measure(*doc);
    for (int a = 1; a <= 4; ++a)
      ASSERT_GT(doc->axes[static_cast<std::size_t>(a)].ScaleLabelCount, 0) << "axis " << a;
  }
  ui::ScriptedMessageService messages;
  ASSERT_TRUE(core::SaveGraphFile(*doc, in, messages).ok());
  std::string err;
  ASSERT_EQ(runRenderPage({in, out, "--zoom", "75"}, err), 0) << err;
  const QImage page(QString::fromStdString(out));
  ASSERT_FALSE(page.isNull());
  expectMatchesReference(page, "every_axis_kind.png");
}

// With LOBIREX_SHOTS set, the every-kind page with each axis' legend at position n, for a
// look beside the pictures of the legend position dialogs (a kind that offers fewer
// positions draws its legend at 1).
TEST(RenderPageTest, LegendAtEveryPosition) {
  const char* shots = std::getenv("LOBIREX_SHOTS");
  if (!shots) GTEST_SKIP() << "set LOBIREX_SHOTS to a folder";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto doc = everyAxisKindPage();
  for (int a = 1; a <= 4; ++a) {
    core::Axis& ax = doc->axes[static_cast<std::size_t>(a)];
    ax.LegendShown = core::kTrue;
    ax.LegendFrameOn = core::kTrue;
    ax.LegendCount = 1;
    ax.legendEntries[1] = {"Legend " + std::to_string(a), core::kTrue};
  }
  ui::ScriptedMessageService messages;
  for (int n = 1; n <= 16; ++n) {
    for (int a = 1; a <= 4; ++a) doc->axes[static_cast<std::size_t>(a)].LegendPosition = n;
    const std::string in = dir.filePath("legend.lxc").toStdString();
    const std::string out = std::string(shots) + "/legend_position_" + std::to_string(n) + ".png";
    ASSERT_TRUE(core::SaveGraphFile(*doc, in, messages).ok());
    std::string err;
    ASSERT_EQ(runRenderPage({in, out, "--zoom", "50"}, err), 0) << err;
  }
}

TEST(RenderPageTest, BadInputEndsWithStatusOneAndAMessage) {
  QTemporaryDir dir;
  const std::string out = dir.filePath("x.png").toStdString();
  std::string err;
  EXPECT_EQ(runRenderPage({"/nonexistent/none.lxc", out}, err), 1);
  EXPECT_NE(err.find("none.lxc"), std::string::npos) << err;

  const std::string in = dir.filePath("ok.lxc").toStdString();
  ui::ScriptedMessageService messages;
  ASSERT_TRUE(core::SaveGraphFile(*fixturePage(), in, messages).ok());
  EXPECT_EQ(runRenderPage({in, out, "--zoom", "5"}, err), 1);
  EXPECT_EQ(runRenderPage({in, out, "--zoom", "12x"}, err), 1);
  EXPECT_EQ(runRenderPage({in}, err), 1);
  EXPECT_NE(err.find("usage"), std::string::npos) << err;
  EXPECT_EQ(runRenderPage({in, "/nonexistent/dir/x.png"}, err), 1);
  EXPECT_EQ(runRenderPage({in, out, "--zoom", "10"}, err), 0) << err;
}

// The legend block through the Qt back-end, with a graph pass that draws only the legend.
TEST(RenderPageTest, LegendSheetMatchesTheReference) {
  auto doc = fixturePage();
  doc->axes[1].LegendOffsetX = 0;
  core::AxisGraphPasses passes;
  int anchor = 0;
  passes[core::AxisKind::Rect] = [&anchor](const core::PageContext& ctx, std::int16_t a) {
    // Three blocks: top-left, centered and bottom-right anchors on one point each.
    const float at[3][2] = {{25, 95}, {70, 60}, {115, 25}};
    for (std::int16_t k : {1, 5, 9}) {
      const auto& p = at[anchor++ % 3];
      core::DrawLegend(ctx, a, k, p[0], p[1]);
    }
  };
  QImage image(testing::PageRenderer::imageSizeFor(*doc, 100), QImage::Format_RGB32);
  {
    testing::PageRenderer renderer(image, catalog(), passes);
    doc->LineCount = doc->RectCount = doc->EllipseCount = doc->TextCount = 0;
    renderer.render(*doc, 100);
  }
  expectMatchesReference(image, "legend_sheet.png");
}

// The image follows the paper up to its side limit, whatever the paper: a huge or damaged
// size is held at the limit (or the floor), never wrapped by an integer overflow.
TEST(RenderPageTest, ImageSizeSaturatesForAnyPaper) {
  auto doc = std::make_unique<core::Document>();
  const struct {
    float mm;
    int side;
  } cases[] = {{1e38f, 8192},
               {3.4e38f, 8192},
               {std::numeric_limits<float>::infinity(), 8192},
               {std::nanf(""), 16},
               {-1e38f, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mm);
    doc->PaperWidthMm = doc->PaperHeightMm = c.mm;
    const QSize size = testing::PageRenderer::imageSizeFor(*doc, 1000);
    EXPECT_EQ(size.width(), c.side);
    EXPECT_EQ(size.height(), c.side);
  }
}

}  // namespace
}  // namespace lobirex
