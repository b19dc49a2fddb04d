#pragma once

#include "panels/HelpTexts.h"

#include <optional>

// The help pages of the grid, snap and anchor commands; nothing for other pages.
std::optional<HelpContent> gridHelpContent(Page page);
