#pragma once
// The faces metafile text is drawn with: the standard PostScript faces that
// libwmf falls back to, read once from the URW fonts and kept for the life of
// the process. libwmf's own font setup reads a font map and opens a font file
// for every metafile it draws; the picture decoder helper can open no file
// once it serves, so its faces are loaded before, and every metafile takes
// them from here.

struct _wmfAPI;

namespace tavlero::pictures {

// Reads the faces (the first call only). False when a face could not be read:
// a metafile whose text needs it is then refused.
bool loadWmfFonts();

// Makes a metafile reader made by wmf_lite_create map its fonts to the loaded
// faces, choosing them as libwmf does by name, weight and slant. The faces
// are shared: one metafile draws at a time (see readWmf).
void useWmfFonts(_wmfAPI* api);

}  // namespace tavlero::pictures
