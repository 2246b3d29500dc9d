// Writes the game's window icon as a PNG for the desktop entry.
// Usage: kelevan_iconpng <icon resource or file> <out.png>
#include <QGuiApplication>
#include <QImage>

int main(int argc, char *argv[]) {
    if (argc != 3)
        return 2;
    QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull())
        return 1;
    return icon.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
