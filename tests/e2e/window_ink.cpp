// Counts the dark pixels of an X window as the X server shows it, so that an
// end-to-end test can see what a window draws without asking the program.
// Usage: window_ink WINDOW_ID (decimal, as xdotool prints it); prints the count.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bool ok = false;
    const WId window = argc == 2 ? QString::fromLocal8Bit(argv[1]).toULongLong(&ok) : 0;
    if (!ok) {
        std::fprintf(stderr, "usage: window_ink WINDOW_ID\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage image = screen ? screen->grabWindow(window).toImage() : QImage();
    if (image.isNull()) {
        std::fprintf(stderr, "window_ink: no picture of window %s\n", argv[1]);
        return 1;
    }
    long dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 96;
    }
    std::printf("%ld\n", dark);
    return 0;
}
