#pragma once

#include <string>

#include "platform/file_error.h"

namespace zu::desk {

/// Hides the printers, the desktop and the screen scale of the machine from this process and its children.
void HideHostSettings();

/// The text of a PDF in its layout, with a form feed after each page.
std::string TextOfPdf(const Path& path);

}  // namespace zu::desk
