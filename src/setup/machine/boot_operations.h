// SPDX-License-Identifier: GPL-3.0-or-later
// Work left for the machine's next boot: files replaced or deleted while they were in use.
// On the NT family the machine keeps a pending list in its state folder; on the older
// family the installer writes (Win)WININIT.INI, whose [Rename] section the boot carries out.
#pragma once

#include <vector>

#include "setup/machine/path_mapper.h"
#include "setup/machine/setup_root.h"
#include "setup/script/setup_text.h"

namespace lobirex::setup {

// Replace `to` by `from`, or delete `from` (a file, or an empty folder) when `to` is empty.
struct PendingOperation {
  Text from;
  Text to;
  bool operator==(const PendingOperation&) const = default;
};

std::vector<PendingOperation> readPendingOperations(const SetupRoot& root);
// Adds one operation at the end of the list; false when the list cannot be written.
bool addPendingOperation(const SetupRoot& root, const PendingOperation& op);

// Carries out the pending list and, on the older family, WININIT.INI (then kept as
// WININIT.BAK), in their order, as a boot does; both are gone afterwards. An operation that
// fails is skipped. Returns the number of failed operations.
int runBootOperations(const SetupRoot& root, const PathMapper& mapper);

}  // namespace lobirex::setup
