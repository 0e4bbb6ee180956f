#include "select_on_focus.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace windows {

namespace {
class SelectAllOnFocus final : public QObject {
public:
    explicit SelectAllOnFocus(QLineEdit& box) : QObject(&box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_) return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            box_.selectAll();
            firstClickPending_ = true;
            return false;
        case QEvent::MouseButtonPress:
            if (!firstClickPending_ || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
            // The click that brings the focus, or the first one after it came otherwise, would place the
            // cursor and lose the selection: it only selects.
            firstClickPending_ = false;
            box_.selectAll();
            return true;
        case QEvent::KeyPress:
        case QEvent::FocusOut: firstClickPending_ = false; break;
        default: break;
        }
        return false;
    }

private:
    QLineEdit& box_;
    bool firstClickPending_ = false;
};
}  // namespace

void selectAllOnFocus(QLineEdit& box) { box.installEventFilter(new SelectAllOnFocus(box)); }

}  // namespace windows
