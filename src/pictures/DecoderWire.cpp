#include "pictures/DecoderWire.h"

namespace tavlero::pictures::wire {

bool isWireFormat(std::uint32_t format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

QImage::Format wireFormatFor(const QImage& image) {
  if (isWireFormat(static_cast<std::uint32_t>(image.format()))) return image.format();
  return image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

bool replyFits(const Reply& reply, const PictureLimits& limits, QString* why) {
  auto refuse = [why](const char* text) {
    if (why) *why = QString::fromLatin1(text);
    return false;
  };
  if (reply.magic != kReplyMagic) return refuse("The picture decoder answered out of turn.");
  if (reply.format == 0) {
    return reply.errorBytes <= kMaxErrorBytes || refuse("The picture decoder answered out of turn.");
  }
  if (!isWireFormat(reply.format)) return refuse("The picture decoder answered out of turn.");
  // Held twice at most here: the picture and the window's copy of it.
  if (!fitsLimits(limits, reply.width, reply.height, kRasterCopies)) return refuse("The picture is too large.");
  return true;
}

}  // namespace tavlero::pictures::wire
