// SPDX-License-Identifier: GPL-3.0-or-later
// A file that one writer replaces again and again, each time with content that differs from
// the last only from some byte on: an INI file written a value at a time.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/file_descriptor.h"
#include "platform/fs/temp_files.h"

namespace lobirex::fs {

// Each replace() is atomic for every reader while the system runs, as replaceFileBelow's
// (never through a link, the folders opened without one, the target's mode kept), but it
// creates no new file once the writer has two of its own: the one at the target and a spare
// under a temporary name beside it, holding the version before. The new content goes into
// the spare, from the first byte that differs from what the spare holds, and the two names
// are exchanged. A value added to a large file thus costs a small write, and the system
// neither allocates nor frees a file for it.
// Nothing waits for the disk until flush(). Two limits come with the reuse: this writer must
// be the only one, and a reader that keeps the file open across two replacements may see the
// later one's bytes; a crash of the system (not of the program) before flush() may leave the
// file holding an earlier version, or a mixture of two. A file that another program changed
// meanwhile is noticed and written whole, as new.
class RewrittenFile {
 public:
  // Opens the folder of `relative` below `base`; error() tells whether that worked. With
  // `sweepStaleTemps`, the temporary files that killed replacements of this file left behind
  // are removed on the first replacement.
  RewrittenFile(const std::filesystem::path& base, const std::filesystem::path& relative,
                bool sweepStaleTemps);
  // Removes the spare; the file at the target stays as the last replacement left it.
  ~RewrittenFile();
  RewrittenFile(const RewrittenFile&) = delete;
  RewrittenFile& operator=(const RewrittenFile&) = delete;

  // 0, or the errno of opening the folder.
  int error() const { return m_error; }

  // Replaces the file's content with `bytes`, which equal the previous call's bytes before the
  // byte `changedFrom` (0 when not known). Returns 0 or the errno of the failing step; a
  // failure leaves the file at the target as it was.
  int replace(std::string_view bytes, std::size_t changedFrom);

  // Makes the file at the target durable (its content, then its folder), removes the spare
  // and forgets both: the next replacement writes the whole file again, so a program that
  // changes the file in between loses nothing. Returns 0 or the errno of the file's sync.
  int flush();

 private:
  // One of the writer's own files and what it is known to hold.
  struct Version {
    detail::TempFile file;  // its name is meaningful only while it is the spare
    dev_t device = 0;
    ino_t inode = 0;
    std::size_t same = 0;  // leading bytes equal to the last content given
    std::size_t size = 0;
    timespec modified{};  // after the writer's last write into it
  };

  // Whether what `st` shows is still `v` as the writer left it.
  static bool unchanged(const struct ::stat& st, const Version& v);
  int writeInto(Version& v, std::string_view bytes);
  void dropSpare();

  Fd m_folder;
  std::string m_name;
  int m_error = 0;
  bool m_sweep = false;
  bool m_exchange = true;  // false on a file system without exchanging renames
  mode_t m_mode = 0666;
  bool m_keepMode = false;
  std::optional<Version> m_current;  // at the target
  std::optional<Version> m_spare;    // at m_spare->file.name
};

}  // namespace lobirex::fs
