#pragma once
// What the game and its picture decoder helper say to each other over one
// socket. A request carries the opened picture file itself (its descriptor
// passed with the request, so the helper never opens a file), the suffix its
// name claims, the limits to decode it under and the size it is shown at;
// the reply names the request it answers and is a small header followed by
// the refusal's text or the picture's pixels, 32 bits a pixel, row after
// row. Both ends are built from this header, and the game checks every reply
// against the request and its limits before it takes memory.

#include "pictures/PictureLimits.h"
#include "pictures/PictureShown.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <type_traits>

namespace tavlero::pictures::wire {

constexpr std::uint32_t kRequestMagic = 0x54565251;  // "TVRQ"
// A new layout of the reply takes a new magic, so that a helper of another
// build is refused by its first word.
constexpr std::uint32_t kReplyMagic = 0x54565233;    // "TVR3"
constexpr std::uint32_t kMaxErrorBytes = 1024;
constexpr std::size_t kSuffixBytes = 16;
// The serial of the helper's first word, which says it stands and is shut in.
constexpr std::uint32_t kReadySerial = 0;

// Both ends are one build, so the limits travel as the plain structs they are.
struct Request {
  std::uint32_t magic = kRequestMagic;
  std::uint32_t serial = 0;
  PictureLimits limits;
  PictureShown shown;
  char suffix[kSuffixBytes] = {};  // NUL-terminated
};
static_assert(std::is_trivially_copyable_v<Request>);

struct Reply {
  std::uint32_t magic = kReplyMagic;
  std::uint32_t serial = kReadySerial;  // the request answered
  std::uint32_t format = 0;             // a QImage::Format of 32 bits a pixel; 0 for a refusal
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t errorBytes = 0;  // a refusal's UTF-8 text follows
  std::uint32_t retiring = 0;    // the helper leaves after this reply
  std::uint32_t lasting = 0;     // a refusal for what the file holds
  std::uint32_t overTime = 0;    // refused when its processor time ran out
  std::int64_t processorMicroseconds = 0;  // the picture's
  std::int64_t helperMicroseconds = 0;     // the helper's own in all, as it sends this word
};
static_assert(std::is_trivially_copyable_v<Reply>);
static_assert(sizeof(Reply) == 56, "a new layout of the reply takes a new kReplyMagic");

// A request for the file whose name is `name`, zeroed first so that no stray
// bytes of the game's memory cross.
Request makeRequest(std::uint32_t serial, const QString& name, const PictureLimits& limits,
                    const PictureShown& shown);
QString requestSuffix(const Request& request);

// Formats a reply may carry: each 4 bytes a pixel, so a row is width x 4 bytes.
bool isWireFormat(std::uint32_t format);
// The format the helper sends a decoded picture in.
QImage::Format wireFormatFor(const QImage& image);

// The reply header checked against the request it must answer and its
// limits, before a byte of what follows is read; the reason in *why when it
// is refused.
bool replyFits(const Reply& reply, std::uint32_t serial, const PictureLimits& limits, QString* why);

// Sends `size` bytes with the descriptor `fd` attached (the helper's side
// takes it with receiveWithDescriptor). False when the socket fails or stays
// full for `milliseconds`.
bool sendWithDescriptor(int socket, const void* data, std::size_t size, int fd, int milliseconds);
// Reads exactly `size` bytes, blocking; *fd receives the one descriptor sent
// with them (-1 when none came). Extra descriptors are closed.
bool receiveWithDescriptor(int socket, void* data, std::size_t size, int* fd);

}  // namespace tavlero::pictures::wire
