/*
 * Gives the front end's windows their common look and behaviour: fixed places in twips, labels,
 * buttons that wrap their captions, and a close action. SetUpLook sets the style, palette and font
 * for the whole application, and Window applies what depends on the owner and place of each
 * window.
 */
#include "desk/windows/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zu::desk {
namespace {

/// A button whose caption goes on in a second line where it must.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

private:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionButton look;
        initStyleOption(&look);
        // The style draws the button without its caption, which is then drawn over it with
        // wrapping. Trimming removes the spaces that pad some captions, which would push the text
        // off centre.
        look.text.clear();
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, look);
        painter.drawItemText(rect(), Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(),
                             text().trimmed(), QPalette::ButtonText);
    }
};

}  // namespace

QString ToQt(TextView text) {
    return QStringView(text).toString();
}

// Each number is rounded by itself: {2160, 3120, 855, 375} becomes {180, 260, 71, 31}.
QRect ToQt(Place place) {
    return {Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height)};
}

QString Joined(Lines lines) {
    QStringList strings;
    for (const TextView line : lines) strings.append(ToQt(line));
    return strings.join(u'\n');
}

void SetUpLook() {
    QApplication::setStyle("Fusion");
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Highlight, QColor(16, 62, 140));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(80, 80, 80));
    QApplication::setPalette(palette);

    QFont font("Liberation Sans");
    // Set in pixels because the preview reads font().pixelSize(), which is -1 for a font sized in
    // points.
    font.setPixelSize(13);
    QApplication::setFont(font);
}

QFont FontNamed(const QString& name) {
    // The name courier stands for Liberation Mono, with any monospaced font as the fallback. The
    // result has no size of its own, so callers set one.
    if (name != ToQt(courier)) return QFont(name);
    QFont font("Liberation Mono");
    font.setStyleHint(QFont::Monospace);
    return font;
}

// An owner makes the window a modal dialog; without one it stands alone. CustomizeWindowHint drops
// the default title bar buttons, leaving those in frameButtons.
Window::Window(QWidget* owner, TextView caption, Place place, Qt::WindowFlags frameButtons) : QDialog(owner) {
    setWindowFlags((owner ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   frameButtons);
    setModal(owner != nullptr);
    setWindowTitle(ToQt(caption));
    setGeometry(ToQt(place));
    setFixedSize(ToQt(place).size());
}

QLabel* Window::addLabel(TextView caption, Place place) {
    auto* label = add<QLabel>(place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(ToQt(caption));
    return label;
}

QPushButton* Window::addButton(TextView caption, Place place, Action action) {
    auto* button = add<WrappingButton>(place);
    button->setText(ToQt(caption));
    connect(button, &QPushButton::clicked, this, std::move(action));
    return button;
}

// Without a close action the request is refused, and the window must be dismissed by its own
// controls.
void Window::closeEvent(QCloseEvent* event) {
    if (closeAction_) closeAction_();
    event->setAccepted(closeAction_ != nullptr);
}

}  // namespace zu::desk
