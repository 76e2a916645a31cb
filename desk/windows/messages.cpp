/*
 * Puts every message through one box, ShowBox, which blocks until the user answers. The other
 * functions only compose its text, each adding to a simpler one: a failure or a file error becomes
 * a plain message.
 */
#include "desk/windows/messages.h"

#include <QMessageBox>

#include "platform/unicode.h"

namespace zu::desk {
namespace {

int ShowBox(QWidget* owner, TextView title, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, ToQt(title), text, buttons, owner);
    // Otherwise Qt guesses the format, and a path or cause that looks like markup would be
    // rendered as such.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // The button is null unless the caller asked for Cancel.
    if (auto* cancel = box.button(QMessageBox::Cancel)) cancel->setText("Άκυρο");
    return box.exec();
}

}  // namespace

void ShowMessage(QWidget* owner, TextView message) {
    ShowBox(owner, u"ZU-DESK", ToQt(message), QMessageBox::Ok);
}

void ShowFailure(QWidget* owner, TextView message) {
    ShowMessage(owner, Text(message) + u"\nΔοκιμάστε πάλι.");
}

void ShowFileError(QWidget* owner, TextView message, const FileError& error) {
    ShowMessage(owner, Text(message) + u"\n" + FromUtf8(error.path().native()) + u": " + error.reason());
}

// Only a FileError is handled; anything else passes to the caller.
void KeepSetting(QWidget* owner, const Window::Action& write) {
    try {
        write();
    } catch (const FileError& error) {
        ShowFileError(owner, u"Η ρύθμιση δεν φυλάχθηκε.", error);
    }
}

bool AskNote(QWidget* owner, Lines note) {
    // Escape counts as Cancel, so only OK goes on.
    return ShowBox(owner, u"Βοηθητικό Υπόμνημα", Joined(note), QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

}  // namespace zu::desk
