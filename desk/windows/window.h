#pragma once

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <span>

#include "core/lib/base/text.h"
#include "desk/windows/place.h"

namespace zu::desk {

using Lines = std::span<const TextView>;

QString ToQt(TextView text);
QRect ToQt(Place place);
/// The lines as one text.
QString Joined(Lines lines);

/// Gives all windows one look on every desktop, since their controls have no room to grow.
void SetUpLook();

/// A font by the name that the user sees. "Courier" stands for a fixed-width font with Greek letters.
QFont FontNamed(const QString& name);
inline constexpr TextView courier = u"Courier";

/// A window of fixed size whose controls stand at fixed places. It is hidden, never closed.
class Window : public QDialog {
public:
    using Action = std::function<void()>;

    /// Escape does nothing.
    void reject() override {}

protected:
    /// A window with an `owner` keeps the user out of all the others while it is shown.
    Window(QWidget* owner, TextView caption, Place place, Qt::WindowFlags frameButtons = {});

    template <typename Control>
    Control* add(Place place) {
        auto* control = new Control(this);  // the window owns it
        control->setGeometry(ToQt(place));
        return control;
    }
    QLabel* addLabel(TextView caption, Place place);
    QPushButton* addButton(TextView caption, Place place, Action action);

    /// Without one, the frame cannot close the window.
    void setCloseAction(Action action) { closeAction_ = std::move(action); }

private:
    void closeEvent(QCloseEvent* event) override;

    Action closeAction_;
};

}  // namespace zu::desk
