#include "platform/sound/AudioBackend.h"

#include "platform/sound/SdlAudioBackend.h"

namespace tavlero {
namespace {

AudioBackend* current = nullptr;

// Made on first use, so a program that never sounds never opens a device.
SdlAudioBackend& processBackend() {
  static SdlAudioBackend backend;
  return backend;
}

}  // namespace

AudioBackend& audioBackend() { return current ? *current : processBackend(); }

void setAudioBackend(AudioBackend* backend) { current = backend; }

}  // namespace tavlero
