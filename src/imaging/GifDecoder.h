// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

class ReadOnlyFile;

// The GIF decoder: reads a GIF file up to the end of its first image and gives that image as
// a still picture on the file's canvas; what follows it is not read. A 0-byte file is a
// picture with no image (a null QImage). A canvas or first image beyond the pixel bound, or a
// file that holds more than the byte bound before its first image ends, is refused (see
// PictureLimits) before anything is allocated for it; so is a first image whose compressed
// data hold more clear codes than the bound of clear codes, before giflib decodes them. The
// picture keeps the file's colours as indices into its colour map (Format_Indexed8), a byte a
// pixel; only a canvas that the first image leaves partly bare under a map of 256 colours none
// of which draws nothing comes in full colour.
namespace GifDecoder {

QImage decode(ReadOnlyFile &file);

} // namespace GifDecoder
