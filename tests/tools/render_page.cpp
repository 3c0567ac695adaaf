// SPDX-License-Identifier: GPL-3.0-or-later
// render_page IN.lxc OUT.png [--zoom PERCENT]
// Reads a graph file over the start-up document and writes its page, as the main window
// draws it at the zoom (10..1000, 100 by default), as a PNG. A test-support program.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "tools/graph_input.h"
#include "tools/page_render.h"

namespace {

int fail(const std::string& message) {
  std::cerr << "render_page: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lobirex;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string in, out;
  int zoom = 100;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--zoom") {
      if (++i >= argc) return fail("--zoom needs a percentage");
      char* end = nullptr;
      const long z = std::strtol(argv[i], &end, 10);
      if (end == argv[i] || *end != '\0' || z < 10 || z > 1000)
        return fail("the zoom must be a whole percentage from 10 to 1000");
      zoom = static_cast<int>(z);
    } else if (in.empty()) {
      in = arg;
    } else if (out.empty()) {
      out = arg;
    } else {
      return fail("usage: render_page IN.lxc OUT.png [--zoom PERCENT]");
    }
  }
  if (in.empty() || out.empty()) return fail("usage: render_page IN.lxc OUT.png [--zoom PERCENT]");

  QGuiApplication app(argc, argv);
  std::string error;
  const std::unique_ptr<core::Document> doc = testing::readToolGraph(in, error);
  if (!doc) return fail(error);

  const gdi::QtFontCatalog catalog;
  QImage image(testing::PageRenderer::imageSizeFor(*doc, zoom), QImage::Format_RGB32);
  {
    testing::PageRenderer renderer(image, catalog);
    renderer.render(*doc, zoom);
  }
  if (!image.save(QString::fromStdString(out), "PNG")) return fail(out + ": cannot be written");
  return 0;
}
