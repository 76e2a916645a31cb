#pragma once

#include "desk/windows/window.h"
#include "platform/file_error.h"

namespace zu::desk {

inline constexpr TextView noSuchFile = u"Δεν υπάρχει το αρχείο αυτό.";

/// A message box with only an OK button.
void ShowMessage(QWidget* owner, TextView message);
/// The message, and under it the advice to try again.
void ShowFailure(QWidget* owner, TextView message);
/// What could not be done, and under it the file and the cause.
void ShowFileError(QWidget* owner, TextView message, const FileError& error);

/// Runs `write`, which changes the settings file, and tells the user when that fails.
void KeepSetting(QWidget* owner, const Window::Action& write);

/// Shows an explanatory note with OK and Cancel. Returns whether to go on.
bool AskNote(QWidget* owner, Lines note);

}  // namespace zu::desk
