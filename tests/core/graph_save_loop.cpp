// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a large graph to the path it is given, over and over, until it is killed: the
// process the kill test stops at random moments. Writes one line to stdout once the
// document is built, so the test starts its clock at the first save.
#include <cstdio>
#include <memory>

#include "core/graph_file.h"
#include "support/scripted_services.h"
#include "support/stress_document.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::unique_ptr<lobirex::core::Document> doc = lobirex::testing::makeStressDocument();
  lobirex::ui::ScriptedMessageService messages;
  std::puts("ready");
  std::fflush(stdout);
  for (;;) {
    if (!lobirex::core::SaveGraphFile(*doc, argv[1], messages).ok()) return 1;
  }
}
