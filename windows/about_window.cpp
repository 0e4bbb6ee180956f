/*
 * Builds the fixed 715 × 830 About window from constant tables: the pictures come from
 * kAboutPictures, and the headings and names come from the tables below. Each piece sits at an
 * absolute rectangle and keeps its table name as its object name. An Ok button hides the window.
 */
#include "about_window.h"

#include <array>

#include "about_pictures.h"
#include "card_controls.h"
#include "picture_label.h"
#include "pictures.h"

namespace windows {

namespace {
// One label: its object name, its text and its rectangle in window pixels.
struct PlacedText {
    const char* name;
    const char* text;
    QRect geometry;
};

constexpr std::array<PlacedText, 3> kHeadings{{
    {"Label1", "Requirements Team", {40, 208, 209, 33}},
    {"Label8", "Design Team", {256, 208, 137, 33}},
    {"Label4", "Implementation Team", {448, 208, 225, 33}},
}};

// Each column's team, leader first.
constexpr std::array<PlacedText, 10> kNames{{
    {"Label11", "Maren Tolvik", {56, 248, 169, 25}},
    {"Label10", "Idris Caul", {80, 392, 81, 17}},
    {"Label9", "Sela Ott", {88, 432, 57, 17}},
    {"Label7", "Bram Okonde", {264, 248, 113, 25}},
    {"Label6", "Tiv", {296, 384, 25, 17}},
    {"Label5", "Nesh", {296, 520, 33, 17}},
    {"Label2", "Corin Aldvane", {504, 248, 105, 33}},
    {"Label13", "Petra Lunde-Morrow", {528, 368, 225, 17}},
    {"Label3", "Yusuf Tarrance", {528, 488, 225, 17}},
    {"Label12", "Halvard Quist", {528, 616, 225, 33}},
}};

// Creates a label aligned to the top left, then sets its text, which is read as Latin-1. The label
// is returned so that callers can adjust it.
QLabel* placedText(QWidget& window, const PlacedText& placed, const QFont& font) {
    QLabel* label = addLabel(window, QString::fromLatin1(placed.name), placed.geometry,
                             Qt::AlignLeft | Qt::AlignTop, font);
    label->setText(QString::fromLatin1(placed.text));
    return label;
}
}  // namespace

AboutWindow::AboutWindow() {
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(715, 830);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    // Without auto-fill the white Window palette colour would not be painted.
    setAutoFillBackground(true);
    setFont(cardFont(11, false));

    for (const AboutPicture& placed : kAboutPictures)
        placePicture(this, QString::fromLatin1(placed.name), placed.geometry, true)
            ->setPixmap(picture(QString::fromLatin1(placed.picture)));
    // The labels are created after the pictures, so they stack above any picture they overlap.
    for (const PlacedText& placed : kHeadings) placedText(*this, placed, cardFont(18, true));
    // Names use the window's 11-point font and wrap inside their rectangles.
    for (const PlacedText& placed : kNames) placedText(*this, placed, font())->setWordWrap(true);
    addButton(*this, QStringLiteral("Command1"), QStringLiteral("Ok"), {280, 680, 81, 33},
              [this] { clickOk(); });
}

// The window is only hidden, so it keeps its children and can be shown again.
void AboutWindow::clickOk() { hide(); }

}  // namespace windows
