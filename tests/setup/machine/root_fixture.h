// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh setup root in a temporary folder, with a setup folder and a sentinel file beside
// it that no Windows path may reach.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "setup/machine/path_mapper.h"
#include "setup/machine/setup_root.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

namespace lobirex::setup::testing {

class RootFixture : public ::testing::Test {
 protected:
  RootFixture() {
    std::filesystem::create_directories(m_temp.path() / "media");
    writeHost(m_temp.path() / "sentinel.txt", "keep me");
    writeHost(m_temp.path() / "media" / "SETUP.INI", "[Title]\r\n");
    auto opened = SetupRoot::open(m_temp.path() / "root");
    if (!opened.root) ADD_FAILURE() << opened.error;
    m_root.emplace(std::move(*opened.root));
    m_mapper.emplace(*m_root, m_temp.path() / "media");
  }

  static void writeHost(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string readHost(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Runs a program of ours with its output in out.txt of the temporary folder; its exit
  // status, or -1 when it did not exit.
  int runProgram(const std::string& program, const std::vector<std::string>& args) {
    const lobirex::testing::ProgramRun run = lobirex::testing::runProgram(program, args);
    writeHost(m_temp.path() / "out.txt", run.out);
    return run.exit;
  }
  std::string output() { return readHost(m_temp.path() / "out.txt"); }

  std::filesystem::path c() const { return m_root->driveFolder('C'); }
  bool sentinelKept() const { return readHost(m_temp.path() / "sentinel.txt") == "keep me"; }
  bool insideRoot(const std::filesystem::path& host) const {
    const auto rel = host.lexically_relative(m_temp.path());
    const auto first = rel.begin();
    return first != rel.end() && (*first == "root" || *first == "media");
  }

  fs::testing::TempFolder m_temp;
  std::optional<SetupRoot> m_root;
  std::optional<PathMapper> m_mapper;
};

}  // namespace lobirex::setup::testing
