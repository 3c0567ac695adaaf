// SPDX-License-Identifier: GPL-3.0-or-later
// export_page IN.lxc OUT
// Reads a graph file over the start-up document and writes its picture as the clipboard copy
// and the metafile export make it: a placeable Windows metafile (OUT ending in .wmf), an
// enhanced metafile (.emf) or the PNG copy (.png). A test-support program.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/metafile_export.h"
#include "platform/fs/files.h"
#include "platform/gdi/qt/picture_image.h"
#include "tools/graph_input.h"
#include "tools/page_render.h"
#include "tools/picture_image.h"

namespace {

int fail(const std::string& message) {
  std::cerr << "export_page: " << message << "\n";
  return 1;
}

std::string lowerExtension(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return {};
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lobirex;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const char* usage = "usage: export_page IN.lxc OUT.wmf|OUT.emf|OUT.png";
  if (argc != 3) return fail(usage);
  const std::string in = argv[1], out = argv[2];
  const std::string ext = lowerExtension(out);
  if (ext != "wmf" && ext != "emf" && ext != "png") return fail(usage);

  QGuiApplication app(argc, argv);
  std::string error;
  const std::unique_ptr<core::Document> doc = testing::readToolGraph(in, error);
  if (!doc) return fail(error);

  const gdi::QtFontCatalog catalog;
  QImage window(testing::PageRenderer::imageSizeFor(*doc, 100), QImage::Format_RGB32);
  testing::PageRenderer renderer(window, catalog);
  const core::PageContext ctx = renderer.context(*doc);

  if (ext == "wmf") {
    // Streamed into the file as the export writes it.
    const core::MeasuredPicture picture(ctx);
    if (!picture.wmfDivisor())
      return fail(in + ": the picture is too large for a Windows metafile");
    if (fs::replaceFileAtomically(out, [&](int fd) { return picture.writePlaceableWmf(fd); }) != 0)
      return fail(out + ": cannot be written");
  } else if (ext == "emf") {
    if (!writeBytes(out, core::emfOf(ctx))) return fail(out + ": cannot be written");
  } else {
    // The bytes the clipboard copy offers as its PNG.
    std::vector<std::uint8_t> png;
    try {
      png = gdi::pngBytes(testing::pictureImage(ctx, catalog, testing::PageRenderer::kDpi));
    } catch (const std::bad_alloc&) {
      return fail(in + ": not enough memory for the picture");
    }
    if (!writeBytes(out, png)) return fail(out + ": cannot be written");
  }
  return 0;
}
