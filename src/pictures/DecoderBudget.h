#pragma once
// What one picture may cost the picture decoder helper, beyond the limits the
// decoding itself checks: hard limits the kernel enforces on the helper, and
// the wall-clock time after which the game kills it.

namespace tavlero::pictures {

// Address space the helper may take beyond what it holds once started: the
// decoded picture (at most 128 MB under the default limits) and the decoder's
// own buffers.
constexpr long long kDecoderMegabytes = 224;
// Processor time one picture may take, in whole seconds (the kernel's unit).
constexpr long kDecoderCpuSeconds = 2;
// Processor time after which a helper leaves once its reply is sent, so that
// one helper's limit never runs short; the game starts a fresh one.
constexpr long kDecoderLifetimeCpuSeconds = 60;
// From the request to the last byte of the reply.
constexpr int kDecoderWallMilliseconds = 2000;
// From the start of the helper to its first word.
constexpr int kDecoderStartMilliseconds = 10000;

}  // namespace tavlero::pictures
