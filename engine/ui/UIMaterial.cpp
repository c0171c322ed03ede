/*
 * Supplies the texture and colour for a graphic with a material override. Both methods honour
 * grayscale, so textured pixels and vertex colours lose their hue together.
 */
#include "engine/ui/UIMaterial.h"

namespace engine {

// Null gives null. A grey copy belongs to this material, and a rebuild destroys the previous one,
// so fetch the pointer anew rather than keep it.
Texture2D* UIMaterial::Resolve(const std::shared_ptr<Texture2D>& source) const {
  if (!source || !grayscale) return source.get();
  GreyCopy& copy = greyCopies_[source.get()];
  // The map key is a bare address that a later texture may reuse; the weak reference tells the two
  // apart.
  const bool stale = copy.source.expired() || copy.source.lock() != source || copy.version != source->version() ||
                     !copy.grey || copy.grey->width() != source->width() || copy.grey->height() != source->height();
  if (stale) {
    copy.source = source;
    copy.version = source->version();
    copy.grey = std::make_unique<Texture2D>(source->width(), source->height(), source->format());
    copy.grey->filterMode = source->filterMode;
    copy.grey->wrapMode = source->wrapMode;
    const std::uint8_t* in = source->data();
    std::uint8_t* out = copy.grey->data();
    const std::size_t count = static_cast<std::size_t>(source->width()) * static_cast<std::size_t>(source->height());
    for (std::size_t i = 0; i < count; ++i) {
      const float luminance = 0.299f * in[4 * i] + 0.587f * in[4 * i + 1] + 0.114f * in[4 * i + 2];
      // Adding 0.5 rounds to nearest: pure green gives 149.685 and is stored as 150.
      const auto grey = static_cast<std::uint8_t>(luminance + 0.5f);
      out[4 * i] = out[4 * i + 1] = out[4 * i + 2] = grey;
      out[4 * i + 3] = in[4 * i + 3];
    }
    copy.grey->Apply();
  }
  return copy.grey.get();
}

Color UIMaterial::Apply(Color vertex) const {
  Color c = vertex * color;
  if (grayscale) {
    const float g = c.grayscale();
    c = {g, g, g, c.a};
  }
  return c;
}

}  // namespace engine
