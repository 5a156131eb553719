/*
 * Fills and checks the fixed-size headers that cross the socket, and moves bytes along with one
 * open descriptor. A request is built whole in memory, sent with the picture's descriptor on its
 * first bytes, and gathered at the other end until its full size has come. The serial given to
 * makeRequest is the one replyFits must find again in the answer. Nothing is kept here between
 * calls.
 */
#include "pictures/DecoderWire.h"

#include <QFileInfo>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tavlero::pictures::wire {

Request makeRequest(std::uint32_t serial, const QString& name, const PictureLimits& limits,
                    const PictureShown& shown) {
  Request request;
  std::memset(static_cast<void*>(&request), 0, sizeof request);
  request.magic = kRequestMagic;
  request.serial = serial;
  request.limits = limits;
  request.shown = shown;
  // At most 15 bytes are copied into the zeroed 16, so a NUL always ends the suffix: "photo.jpeg"
  // gives "jpeg" and 12 zero bytes.
  const QByteArray suffix = QFileInfo(name).suffix().toLatin1().left(kSuffixBytes - 1);
  std::memcpy(request.suffix, suffix.constData(), std::size_t(suffix.size()));
  return request;
}

QString requestSuffix(const Request& request) {
  // The bounded length keeps the read inside the array even when a request arrives with no NUL in
  // it.
  return QString::fromLatin1(request.suffix, qsizetype(strnlen(request.suffix, kSuffixBytes)));
}

bool isWireFormat(std::uint32_t format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

QImage::Format wireFormatFor(const QImage& image) {
  if (isWireFormat(static_cast<std::uint32_t>(image.format()))) return image.format();
  return image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

bool replyFits(const Reply& reply, std::uint32_t serial, const PictureLimits& limits, QString* why) {
  auto refuse = [why](const char* text) {
    if (why) *why = QString::fromLatin1(text);
    return false;
  };
  const char* outOfTurn = "The picture decoder answered out of turn.";
  // The serial is checked before the format, so a late answer to an earlier picture cannot pass
  // for this one. A refusal then needs only its text length within bounds; its width and height
  // are not looked at.
  if (reply.magic != kReplyMagic || reply.serial != serial) return refuse(outOfTurn);
  if (reply.format == 0) return reply.errorBytes <= kMaxErrorBytes || refuse(outOfTurn);
  if (!isWireFormat(reply.format)) return refuse(outOfTurn);
  // Held twice at most here: the picture and the window's copy of it.
  if (!fitsLimits(limits, reply.width, reply.height, kRasterCopies)) return refuse("The picture is too large.");
  return true;
}

bool sendWithDescriptor(int socket, const void* data, std::size_t size, int fd, int milliseconds) {
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  iovec part{const_cast<void*>(data), size};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  cmsghdr* header = CMSG_FIRSTHDR(&message);
  header->cmsg_level = SOL_SOCKET;
  header->cmsg_type = SCM_RIGHTS;
  header->cmsg_len = CMSG_LEN(sizeof(int));
  std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
  // The descriptor travels with the first byte; the rest follows plainly.
  const auto* at = static_cast<const char*>(data);
  bool first = true;
  while (size > 0) {
    pollfd waiting{socket, POLLOUT, 0};
    // The wait starts anew on each round, so it bounds one stall and not the whole send.
    const int ready = ::poll(&waiting, 1, milliseconds);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    // MSG_DONTWAIT keeps a full socket from blocking past the poll, and MSG_NOSIGNAL turns a
    // closed peer into an error instead of SIGPIPE. `first` stays true through a retry, so the
    // descriptor is still attached to the next attempt.
    const ssize_t put = first ? ::sendmsg(socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT)
                              : ::send(socket, at, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (put < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (put <= 0) return false;
    first = false;
    at += put;
    size -= std::size_t(put);
  }
  return true;
}

bool receiveWithDescriptor(int socket, void* data, std::size_t size, int* fd) {
  *fd = -1;
  auto* at = static_cast<char*>(data);
  while (size > 0) {
    alignas(cmsghdr) char control[CMSG_SPACE(4 * sizeof(int))] = {};
    iovec part{at, size};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t got = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    if (got < 0 && errno == EINTR) continue;
    // Zero means the peer closed before all bytes came. A descriptor already received stays open
    // in *fd even though the result is false.
    if (got <= 0) return false;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
      if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
      // The header's own length is taken off first: where CMSG_LEN(0) is 16, a cmsg_len of 24
      // means two descriptors of 4 bytes.
      const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
      for (std::size_t k = 0; k < count; ++k) {
        int passed = -1;
        std::memcpy(&passed, CMSG_DATA(header) + k * sizeof(int), sizeof passed);
        if (*fd < 0) *fd = passed;
        else ::close(passed);
      }
    }
    at += got;
    size -= std::size_t(got);
  }
  return true;
}

}  // namespace tavlero::pictures::wire
