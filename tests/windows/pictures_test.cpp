// Every picture the windows name exists, renders at its own pixel size and shows something.
#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QSet>

#include "windows/board_geometry.h"
#include "windows/pictures.h"
#include "windows/svg_picture.h"

namespace windows {

namespace {

// One picture the windows ask for by name, with the exact pixel size its layout expects.
struct Expected {
    QString name;
    QSize size;
};

// Pads the number to two digits: numbered("square_", 7) gives "square_07" and numbered("chip_",
// 13) gives "chip_13".
QString numbered(const char* prefix, int n) {
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n, 2, 10, QLatin1Char('0'));
}

// The pictures the windows use, at the sizes their layouts are drawn for: the squares' faces at the sizes
// the board lays them out.
QList<Expected> contract() {
    // Totals 40 squares, 14 tokens, 14 chips, 6 dice, 12 property cards and 30 single pictures,
    // 116 names in all. Both the rendering test and the embedding test read this one list.
    QList<Expected> all;
    for (int n = 0; n < 40; ++n) all.append({numbered("square_", n), faceSize(n)});
    for (int t = 0; t < 14; ++t) {
        // Token 11 alone is 70 pixels tall; every other token is 64 by 64.
        all.append({numbered("token_", t), t == 11 ? QSize(64, 70) : QSize(64, 64)});
        all.append({numbered("chip_", t), {10, 8}});
    }
    for (int d = 1; d <= 6; ++d) all.append({QStringLiteral("die_%1").arg(d), {151, 127}});
    for (int c = 0; c < 12; ++c) all.append({numbered("card_property_", c), {201, 299}});
    const QList<Expected> single = {
        {"board_centre", kCentreSize},     {"hotel_upright", {12, 21}},
        {"hotel_lying", {21, 12}},         {"mortgage_rows", {100, 100}},
        {"mortgage_left", {100, 100}},     {"mortgage_right", {100, 100}},
        {"card_trade_answer", {202, 306}}, {"card_trade_offer", {202, 306}},
        {"card_jfl", {223, 295}},          {"card_income_tax", {223, 295}},
        {"card_luxury_tax", {223, 295}},   {"panel_players", {182, 191}},
        {"panel_message", {189, 196}},     {"panel_filler", {182, 120}},
        {"panel_current", {182, 120}},     {"turn_bar", {202, 27}},
        {"start_background", {600, 400}},  {"type_computer_active", {154, 50}},
        {"type_computer_grey", {154, 50}}, {"type_human_active", {154, 50}},
        {"type_human_grey", {154, 50}},    {"gameover_background", {600, 491}},
        {"about_banner", {708, 185}},      {"portrait_image2", {193, 206}},
        {"portrait_image3", {193, 188}},   {"portrait_image4", {164, 195}},
        {"portrait_image5", {148, 177}},   {"portrait_image6", {216, 226}},
        {"portrait_image7", {191, 238}},   {"portrait_image8", {146, 153}},
    };
    return all + single;
}

}  // namespace

TEST(Pictures, EveryPictureRendersAtItsOwnSizeAndIsNotBlank) {
    for (const Expected& expected : contract()) {
        SCOPED_TRACE(expected.name.toStdString());
        const QImage image = picture(expected.name).toImage();
        ASSERT_EQ(image.size(), expected.size);
        int drawn = 0;
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) > 0) ++drawn;
                colours.insert(pixel);
            }
        }
        // More than a quarter of the pixels must have some opacity. A die has 151 × 127 = 19177
        // pixels, so it needs at least 4795 drawn.
        EXPECT_GT(drawn, image.width() * image.height() / 4);
        // A blank or single-fill image has fewer than three distinct pixel values, with fully
        // transparent pixels counting as values too.
        EXPECT_GE(colours.size(), 3);
    }
}

TEST(Pictures, NothingIsEmbeddedBeyondThePicturesTheWindowsName) {
    QSet<QString> named;
    // The names are compared as sets, so an embedded file the list does not name fails just as a
    // named picture that is missing does.
    for (const Expected& expected : contract()) named.insert(expected.name + QStringLiteral(".svg"));
    const QStringList embedded = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    EXPECT_EQ(QSet<QString>(embedded.begin(), embedded.end()), named);
}

// Pictures are drawn once and then shared.
TEST(Pictures, ASecondRequestGivesTheSameCachedPixmap) {
    // Equal cache keys mean both calls returned the same pixmap data, not two renderings.
    EXPECT_EQ(picture(QStringLiteral("die_3")).cacheKey(), picture(QStringLiteral("die_3")).cacheKey());
}

TEST(Pictures, AnUnknownNameGivesAnEmptyOnePixelPictureInsteadOfFailing) {
    // Callers get a fully transparent single pixel here rather than a null pixmap.
    const QPixmap missing = picture(QStringLiteral("no_such_picture"));
    EXPECT_EQ(missing.size(), QSize(1, 1));
    EXPECT_EQ(qAlpha(missing.toImage().pixel(0, 0)), 0);
}

// The start window's pictures come drawn at build time: each has the very pixels its SVG draws now.
TEST(Pictures, APictureDrawnAtBuildTimeHasThePixelsOfItsSvg) {
    // Every pre-rendered PNG is checked, not only the start background the assertion requires.
    const QStringList rendered = QDir(QStringLiteral(":/rendered")).entryList(QDir::Files);
    ASSERT_TRUE(rendered.contains(QStringLiteral("start_background.png")));
    for (const QString& file : rendered) {
        SCOPED_TRACE(file.toStdString());
        // chopped(4) drops ".png", leaving the name used both for the SVG path and for picture().
        const QString name = file.chopped(4);
        const QImage fromSvg = renderSvg(QStringLiteral(":/pictures/%1.svg").arg(name));
        ASSERT_FALSE(fromSvg.isNull());
        // The pixmap is converted to the SVG rendering's format first, so only pixel values are
        // compared.
        EXPECT_EQ(picture(name).toImage().convertToFormat(fromSvg.format()), fromSvg);
    }
}

}  // namespace windows
