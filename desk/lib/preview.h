#pragma once

#include <vector>

#include "desk/lib/line_conversion.h"

namespace zu::desk {

enum class PreviewMode { FirstLines, WholeText };

/// The printout as the main window lists it, with a separator where a page begins.
std::vector<Text> PreviewLines(ConvertedLines printout, PreviewMode mode);

/// The instructions as the help window lists them.
std::vector<Text> GuideLines(const ConvertedLines& guide);

}  // namespace zu::desk
