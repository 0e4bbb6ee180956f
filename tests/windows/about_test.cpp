// The About window: its layout under the banner, and "Ok" with Help > About.
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "scripted_random.h"
#include "windows/about_window.h"
#include "windows/game_windows.h"
#include "windows/main_window.h"
#include "windows/pictures.h"

namespace windows {

namespace {

class AboutTest : public ::testing::Test {
protected:
    // Finds a child QLabel by its object name and returns null when there is none or it is not a
    // label; callers that dereference it need the control to exist.
    QLabel* label(const char* name) {
        return windows.aboutWindow().findChild<QLabel*>(QString::fromLatin1(name));
    }

    // Declared before windows so that it is built first: windows keeps a pointer to random.source,
    // and reversing the two members would hand it a source that does not exist yet.
    TestRandom random;
    GameWindows windows{1, &random.source};
};

TEST_F(AboutTest, TheWindowIsWhiteWithTheThreeTeamHeadings) {
    AboutWindow& about = windows.aboutWindow();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.size(), QSize(715, 830));
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(about.autoFillBackground());
    const struct {
        const char* name;
        const char* text;
    } headings[] = {
        {"Label1", "Requirements Team"}, {"Label8", "Design Team"}, {"Label4", "Implementation Team"}};
    // ASSERT_NE ends the test at the first missing heading rather than dereferencing a null label
    // on the next lines.
    for (const auto& heading : headings) {
        QLabel* control = label(heading.name);
        ASSERT_NE(control, nullptr) << heading.name;
        EXPECT_EQ(control->text(), QString::fromLatin1(heading.text));
        EXPECT_TRUE(control->font().bold());
        EXPECT_EQ(control->font().pixelSize(), 18);
    }
}

TEST_F(AboutTest, EveryControlStandsWhereTheDesignPutsIt) {
    const struct {
        const char* name;
        QRect geometry;
    } places[] = {
        {"Image1", {32, 0, 644, 201}},    {"Label1", {40, 208, 209, 33}},  {"Label8", {256, 208, 137, 33}},
        {"Label4", {448, 208, 225, 33}},  {"Label11", {56, 248, 169, 25}}, {"Label10", {80, 392, 81, 17}},
        {"Label9", {88, 432, 57, 17}},    {"Image4", {72, 280, 97, 89}},   {"Image3", {64, 456, 105, 97}},
        {"Label7", {264, 248, 113, 25}},  {"Label6", {296, 384, 25, 17}},  {"Label5", {296, 520, 33, 17}},
        {"Image5", {272, 280, 81, 89}},   {"Image7", {264, 408, 97, 89}},  {"Label2", {504, 248, 105, 33}},
        {"Label13", {528, 368, 225, 17}}, {"Label3", {528, 488, 225, 17}}, {"Label12", {528, 616, 225, 33}},
        {"Image8", {504, 272, 97, 89}},   {"Image2", {504, 392, 97, 89}},  {"Image6", {504, 512, 97, 89}},
        {"Command1", {280, 680, 81, 33}},
    };
    for (const auto& place : places) {
        // Searching for QWidget matches labels, pictures and the button alike; geometry() is
        // relative to the About window, so these are positions inside it, not on the screen.
        auto* control = windows.aboutWindow().findChild<QWidget*>(QString::fromLatin1(place.name));
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), place.geometry) << place.name;
    }
}

// Each picture control shows its own picture, stretched; a mix-up of portraits would show here.
TEST_F(AboutTest, TheBannerAndPortraitsShowTheirPicturesStretched) {
    const char* images[][2] = {{"Image1", "about_banner"},    {"Image2", "portrait_image2"},
                               {"Image3", "portrait_image3"}, {"Image4", "portrait_image4"},
                               {"Image5", "portrait_image5"}, {"Image6", "portrait_image6"},
                               {"Image7", "portrait_image7"}, {"Image8", "portrait_image8"}};
    for (const auto& image : images) {
        QLabel* control = label(image[0]);
        EXPECT_TRUE(control->hasScaledContents()) << image[0];
        // Converting both sides to QImage compares pixels, so a different pixmap with the same
        // picture still passes and a swapped portrait fails.
        EXPECT_EQ(control->pixmap().toImage(), picture(QString::fromLatin1(image[1])).toImage()) << image[0];
    }
}

// Names are short enough for their labels: none is cut off at the label's right edge.
TEST_F(AboutTest, EveryNameFitsItsLabel) {
    for (const char* name : {"Label11", "Label10", "Label9", "Label7", "Label6", "Label5", "Label2",
                             "Label13", "Label3", "Label12"}) {
        QLabel* control = label(name);
        EXPECT_FALSE(control->text().isEmpty()) << name;
        // The text's advance in the label's own font must not exceed the label's width; a name
        // longer than the label is clipped at its right edge and fails here.
        EXPECT_LE(control->fontMetrics().horizontalAdvance(control->text()), control->width()) << name;
    }
}

TEST_F(AboutTest, OkHidesTheWindowAndHelpAboutShowsItAgain) {
    MainWindow& main = windows.mainWindow();
    main.clickAbout();
    AboutWindow* about = &windows.aboutWindow();
    EXPECT_TRUE(about->isVisible());
    // A real mouse press and release on Command1 goes through the button's clicked path, as a
    // player's click would.
    QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    // Ok only hides the window: it stays loaded, and the same object is shown again below.
    EXPECT_TRUE(windows.isAboutWindowLoaded());
    main.clickAbout();
    // Same address as before Ok, so Help > About reuses the hidden window rather than building a
    // new one.
    EXPECT_EQ(&windows.aboutWindow(), about);
    EXPECT_TRUE(about->isVisible());
}

}  // namespace

}  // namespace windows
