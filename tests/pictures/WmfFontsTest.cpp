// Metafile text is drawn in the faces libwmf itself would choose for each
// font, though from faces loaded once rather than by libwmf's own font setup.

#include "pictures/PictureLimits.h"
#include "pictures/WmfReader.h"

#include "pictures/PictureFixtures.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <cstdlib>

// After Qt's headers: libwmf defines U8 and U16 as macros.
#include <libwmf/api.h>
#include <libwmf/gd.h>

namespace tavlero::pictures {
namespace {

// The metafile as libwmf draws it with its own font setup (its built-in
// table of faces: no ghostscript font map is read), as PNG decoded by Qt.
QImage drawnWithLibwmfsOwnFonts(QByteArray data) {
  wmfAPI_Options options{};
  options.function = wmf_gd_function;
  char noFontMap[] = "/nonexistent/Fontmap";
  options.gs_fontmap_file = noFontMap;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG | WMF_OPT_GS_FONTMAP;
  wmfAPI* api = nullptr;
  if (wmf_api_create(&api, flags, &options) != wmf_E_None) return {};
  char* png = nullptr;
  size_t pngBytes = 0;
  FILE* stream = open_memstream(&png, &pngBytes);
  wmfD_Rect box{};
  unsigned int width = 0;
  unsigned int height = 0;
  bool drawn = wmf_mem_open(api, reinterpret_cast<unsigned char*>(data.data()), data.size()) == wmf_E_None &&
               wmf_scan(api, 0, &box) == wmf_E_None && wmf_display_size(api, &width, &height, 96, 96) == wmf_E_None;
  if (drawn) {
    wmf_gd_t* device = WMF_GD_GetData(api);
    device->type = wmf_gd_png;
    device->file = stream;
    device->flags |= WMF_GD_OUTPUT_FILE;
    device->width = width;
    device->height = height;
    device->bbox = box;
    drawn = wmf_play(api, 0, &box) == wmf_E_None;
  }
  wmf_api_destroy(api);
  std::fclose(stream);
  QImage image;
  if (drawn) image.loadFromData(QByteArray(png, qsizetype(pngBytes)), "png");
  std::free(png);
  return image;
}

TEST(WmfFontsTest, TextIsDrawnInTheFacesLibwmfChooses) {
  const QByteArray text = test::WmfWriter::textInFaces();
  const QImage libwmfs = drawnWithLibwmfsOwnFonts(text);
  QString error;
  const QImage ours = readWmf(text, PictureLimits{}, &error);
  ASSERT_FALSE(libwmfs.isNull());
  ASSERT_FALSE(ours.isNull()) << error.toStdString();
  EXPECT_EQ(ours.convertToFormat(QImage::Format_ARGB32), libwmfs.convertToFormat(QImage::Format_ARGB32));
  // Every line has its text drawn.
  for (int line = 0; line < 4; ++line) {
    int dark = 0;
    for (int y = line * 45 + 10; y < line * 45 + 45; ++y)
      for (int x = 0; x < ours.width(); ++x) dark += qGray(ours.pixel(x, y)) < 100;
    EXPECT_GT(dark, 200) << "line " << line;
  }
}

}  // namespace
}  // namespace tavlero::pictures
