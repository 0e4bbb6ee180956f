#include "about_window.h"

#include <array>

#include "card_controls.h"
#include "picture_label.h"
#include "pictures.h"

namespace windows {

namespace {
struct Placed {
    const char* name;
    const char* content;  // a label's text, or an image's picture
    QRect geometry;
};

constexpr std::array<Placed, 3> kHeadings{{
    {"Label1", "Requirements Team", {40, 208, 209, 33}},
    {"Label8", "Design Team", {256, 208, 137, 33}},
    {"Label4", "Implementation Team", {448, 208, 225, 33}},
}};

// Each column's team, leader first.
constexpr std::array<Placed, 10> kNames{{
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

constexpr std::array<Placed, 8> kPictures{{
    {"Image1", "about_banner", {32, 0, 644, 201}},
    {"Image4", "portrait_image4", {72, 280, 97, 89}},
    {"Image3", "portrait_image3", {64, 456, 105, 97}},
    {"Image5", "portrait_image5", {272, 280, 81, 89}},
    {"Image7", "portrait_image7", {264, 408, 97, 89}},
    {"Image8", "portrait_image8", {504, 272, 97, 89}},
    {"Image2", "portrait_image2", {504, 392, 97, 89}},
    {"Image6", "portrait_image6", {504, 512, 97, 89}},
}};

QLabel* placedText(QWidget& window, const Placed& placed, const QFont& font) {
    QLabel* label = addLabel(window, QString::fromLatin1(placed.name), placed.geometry,
                             Qt::AlignLeft | Qt::AlignTop, font);
    label->setText(QString::fromLatin1(placed.content));
    return label;
}
}  // namespace

AboutWindow::AboutWindow() {
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(715, 830);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(cardFont(11, false));

    for (const Placed& placed : kPictures)
        placePicture(this, QString::fromLatin1(placed.name), placed.geometry, true)
            ->setPixmap(picture(QString::fromLatin1(placed.content)));
    for (const Placed& placed : kHeadings) placedText(*this, placed, cardFont(18, true));
    for (const Placed& placed : kNames) placedText(*this, placed, font())->setWordWrap(true);
    addButton(*this, QStringLiteral("Command1"), QStringLiteral("Ok"), {280, 680, 81, 33},
              [this] { clickOk(); });
}

void AboutWindow::clickOk() { hide(); }

}  // namespace windows
