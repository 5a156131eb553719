#pragma once
// What the game and its picture decoder helper say to each other over one
// socket: a request names a file and the limits to decode it under; the reply
// is a small header followed by the refusal's text or the picture's pixels,
// 32 bits a pixel, row after row. Both ends are built from this header, and
// the game checks every reply against the limits before it takes memory.

#include "pictures/PictureLimits.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <type_traits>

namespace tavlero::pictures::wire {

constexpr std::uint32_t kRequestMagic = 0x54565251;  // "TVRQ"
constexpr std::uint32_t kReplyMagic = 0x54565250;    // "TVRP"
constexpr std::uint32_t kMaxPathBytes = 16384;
constexpr std::uint32_t kMaxErrorBytes = 1024;

// Both ends are one build, so the limits travel as the plain struct they are.
struct Request {
  std::uint32_t magic = kRequestMagic;
  std::uint32_t pathBytes = 0;  // the path's UTF-8 bytes follow
  PictureLimits limits;
};
static_assert(std::is_trivially_copyable_v<Request>);

struct Reply {
  std::uint32_t magic = kReplyMagic;
  std::uint32_t format = 0;      // a QImage::Format of 32 bits a pixel; 0 for a refusal
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t errorBytes = 0;  // a refusal's UTF-8 text follows
  std::uint32_t retiring = 0;    // the helper leaves after this reply
};

// Formats a reply may carry: each 4 bytes a pixel, so a row is width x 4 bytes.
bool isWireFormat(std::uint32_t format);
// The format the helper sends a decoded picture in.
QImage::Format wireFormatFor(const QImage& image);

// The picture a reply header announces, checked against the limits before a
// byte of it is read; the reason in *why when it is refused.
bool replyFits(const Reply& reply, const PictureLimits& limits, QString* why);

}  // namespace tavlero::pictures::wire
