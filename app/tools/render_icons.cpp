// Writes the program's logo as the PNG icons of the desktop's icon theme, painted by the
// same code as the window's icon, so the menu entry and the window always look alike:
//   quenchel-render-icons DIR
// makes DIR/<N>x<N>/apps/quenchel.png for every size the theme's menus and file
// managers ask for. The scalable icon is packaging/quenchel.svg.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdio>

#include "shell/pictures.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("Usage: quenchel-render-icons DIR\n", stderr);
    return 2;
  }
  QGuiApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  constexpr std::array kSizes = {16, 22, 24, 32, 48, 64, 128, 256};
  for (const int size : kSizes) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      quenchel::pictures::PaintLogo(painter, QRectF(0, 0, size, size));
    }
    const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    const QString path = sizeFolder + QStringLiteral("/quenchel.png");
    if (!QDir().mkpath(sizeFolder) || !image.save(path, "PNG")) {
      std::fprintf(stderr, "quenchel-render-icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
