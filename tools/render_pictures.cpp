// Draws SVG pictures into PNG files at build time, with the program's own drawing, so that a window can show
// them without drawing SVG first:  render_pictures <output-dir> <picture.svg>...
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "windows/svg_picture.h"

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_pictures <output-dir> <picture.svg>...\n");
        return 2;
    }
    // The pictures' text needs the fonts, which need an application; no display is needed.
    char name[] = "render_pictures";
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char* arguments[] = {name, platform, offscreen, nullptr};
    int argumentCount = 3;
    QGuiApplication app(argumentCount, arguments);

    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_pictures: cannot make %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString svg = QString::fromLocal8Bit(argv[i]);
        const QImage image = windows::renderSvg(svg);
        const QString png = output.filePath(QFileInfo(svg).completeBaseName() + QStringLiteral(".png"));
        if (image.isNull() || !image.save(png, "PNG")) {
            std::fprintf(stderr, "render_pictures: cannot render %s into %s\n", argv[i], qPrintable(png));
            return 1;
        }
    }
    return 0;
}
