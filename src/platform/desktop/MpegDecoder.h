#pragma once

#include "platform/sound/Pcm.h"

#include <QByteArray>

/// Decodes at least one frame of MPEG audio, and stops once it has `maxSeconds` of it. Bytes that
/// are not such audio give no samples.
Pcm decodeMpeg(const QByteArray& mpeg, double maxSeconds);
