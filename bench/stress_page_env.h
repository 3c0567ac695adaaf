// SPDX-License-Identifier: GPL-3.0-or-later
// What the page benchmarks share: an offscreen Qt application, the installed fonts and the
// stress document, built once per benchmark program.
#pragma once

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "platform/gdi/qt/qt_font_catalog.h"
#include "support/stress_document.h"

namespace lobirex::bench {

struct StressPageEnv {
  StressPageEnv() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
    catalog = std::make_unique<gdi::QtFontCatalog>();
    doc = testing::makeStressDocument();
  }
  std::unique_ptr<QGuiApplication> app;
  std::unique_ptr<gdi::QtFontCatalog> catalog;
  std::unique_ptr<core::Document> doc;
};

inline StressPageEnv& env() {
  static StressPageEnv e;
  return e;
}

}  // namespace lobirex::bench
