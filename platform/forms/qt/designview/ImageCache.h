#pragma once

#include <QImage>
#include <QString>
#include <map>

namespace platform::forms::qt::designview {

// Images of a page by file, read once.
class ImageCache {
public:
    // The image of a file, or a null image when it cannot be read.
    const QImage& image(const QString& path);

private:
    std::map<QString, QImage> m_images;
};

}  // namespace platform::forms::qt::designview
