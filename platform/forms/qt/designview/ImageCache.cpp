/*
 * Reads each file's image once and keeps it, failed reads included. Returned references stay valid
 * as new entries are added to the map.
 */
#include "platform/forms/qt/designview/ImageCache.h"

namespace platform::forms::qt::designview {

const QImage& ImageCache::image(const QString& path)
{
    auto found = m_images.find(path);
    if (found == m_images.end())
        found = m_images.emplace(path, path.isEmpty() ? QImage() : QImage(path)).first;
    return found->second;
}

}  // namespace platform::forms::qt::designview
