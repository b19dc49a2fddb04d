#pragma once

#include "panels/HelpTexts.h"

// The help pages of pictures: after an outline in the picture dialog (1076),
// after an insertion (1077), and on moving and changing a clip (1078).
std::optional<HelpContent> pictureHelpContent(Page page);

// The link of the outline help that selects the last clip.
inline const QString kLastClipLink = QStringLiteral("1076");
