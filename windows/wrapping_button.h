// A push button whose caption wraps onto several lines inside the button, centred.
#pragma once

#include <QPushButton>

namespace windows {

class WrappingButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace windows
