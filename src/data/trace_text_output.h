// SPDX-License-Identifier: GPL-3.0-or-later
// The trace text output file and the one way the data commands write a whole file.
//
// The file: CP932, CR LF line ends; the trace's path, "Ndat= " and the point count,
// "offset Angle= " and "offset Amplitude= " with the offsets, "Angle, Amplitude", then one
// line per point, angle "," amplitude; every number a number item (one blank or the minus
// sign, the number, one blank; single precision in at most seven significant digits). The
// header lines hold letters, so the data reader's automatic start passes over them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/records.h"
#include "platform/ui/message_service.h"

namespace lobirex::data {

// The bytes of the text output of trace k (1..TraceCount).
std::string traceTextBytes(const core::TraceTable& table, int k);

// Replaces the file atomically with `bytes`: the old file stays whole on any failure. A
// failure shows the disk-error box (two beeps first); Retry writes again, Cancel gives up;
// an error without a table entry still shows a "ディスクエラー" box. True when written.
bool writeWholeFile(ui::MessageService& messages, const std::filesystem::path& path,
                    std::string_view bytes);

}  // namespace lobirex::data
