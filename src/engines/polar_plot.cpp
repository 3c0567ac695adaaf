// SPDX-License-Identifier: GPL-3.0-or-later
#include "engines/polar_plot.h"
