#include "pictures/WmfFonts.h"

#include <QByteArray>
#include <QFile>
#include <array>
#include <cstring>

// After Qt's headers: libwmf defines U8 and U16 as macros.
#include <libwmf/api.h>
#include <libwmf/font.h>

namespace tavlero::pictures {
namespace {

// The standard faces and the URW files Debian's libwmf draws them from.
struct StandardFace {
  const char* name;
  const char* file;
};
constexpr std::array<StandardFace, 13> kStandardFaces = {{
    {"Courier", "NimbusMonoPS-Regular.t1"},
    {"Courier-Oblique", "NimbusMonoPS-Italic.t1"},
    {"Courier-Bold", "NimbusMonoPS-Bold.t1"},
    {"Courier-BoldOblique", "NimbusMonoPS-BoldItalic.t1"},
    {"Helvetica", "NimbusSans-Regular.t1"},
    {"Helvetica-Oblique", "NimbusSans-Italic.t1"},
    {"Helvetica-Bold", "NimbusSans-Bold.t1"},
    {"Helvetica-BoldOblique", "NimbusSans-BoldItalic.t1"},
    {"Times-Roman", "NimbusRoman-Regular.t1"},
    {"Times-Italic", "NimbusRoman-Italic.t1"},
    {"Times-Bold", "NimbusRoman-Bold.t1"},
    {"Times-BoldItalic", "NimbusRoman-BoldItalic.t1"},
    {"Symbol", "StandardSymbolsPS.t1"},
}};
constexpr char kFontFolder[] = "/usr/share/fonts/type1/urw-base35/";

// libwmf's choice of face: a metafile face name it knows exactly, else the
// first of these words found in the name, else Times; then the family's
// face for the weight and slant.
struct Family {
  const char* name;
  const char* normal;
  const char* italic;
  const char* bold;
  const char* boldItalic;
};
constexpr Family kFamilies[] = {
    {"Courier", "Courier", "Courier-Oblique", "Courier-Bold", "Courier-BoldOblique"},
    {"Helvetica", "Helvetica", "Helvetica-Oblique", "Helvetica-Bold", "Helvetica-BoldOblique"},
    {"Modern", "Courier", "Courier-Oblique", "Courier-Bold", "Courier-BoldOblique"},
    {"Monotype Corsiva", "Courier", "Courier-Oblique", "Courier-Bold", "Courier-BoldOblique"},
    {"News Gothic", "Helvetica", "Helvetica-Oblique", "Helvetica-Bold", "Helvetica-BoldOblique"},
    {"Symbol", "Symbol", "Symbol", "Symbol", "Symbol"},
    {"System", "Courier", "Courier-Oblique", "Courier-Bold", "Courier-BoldOblique"},
    {"Times", "Times-Roman", "Times-Italic", "Times-Bold", "Times-BoldItalic"},
};
struct NameWord {
  const char* word;
  const char* family;
};
constexpr NameWord kNameWords[] = {
    {"Arial", "Helvetica"},  {"Courier", "Courier"}, {"Fixed", "Courier"},
    {"Helvetica", "Helvetica"}, {"Sans", "Helvetica"}, {"Sym", "Symbol"},
    {"Terminal", "Courier"}, {"Times", "Times"},     {"Wingdings", "Symbol"},
};
constexpr int kBoldAbove = 550;

const Family& familyNamed(const char* name) {
  for (const Family& family : kFamilies)
    if (std::strcmp(family.name, name) == 0) return family;
  return kFamilies[std::size(kFamilies) - 1];
}

const char* standardFaceFor(const wmfFont& font) {
  const char* name = font.lfFaceName ? font.lfFaceName : "";
  const Family* family = nullptr;
  for (const Family& f : kFamilies)
    if (std::strcmp(f.name, name) == 0) family = &f;
  for (const NameWord& w : kNameWords)
    if (!family && std::strstr(name, w.word)) family = &familyNamed(w.family);
  if (!family) family = &familyNamed("Times");
  const bool italic = font.lfItalic == 1;
  if (font.lfWeight > kBoldAbove) return italic ? family->boldItalic : family->bold;
  return italic ? family->italic : family->normal;
}

// The faces with the bytes they are read from (FreeType reads a memory face
// in place), loaded once and kept until the process ends.
class LoadedFaces {
 public:
  LoadedFaces() {
    if (FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      return;
    }
    for (size_t i = 0; i < kStandardFaces.size(); ++i) faces_[i] = load(i);
  }
  ~LoadedFaces() {
    if (library_) FT_Done_FreeType(library_);  // with its faces
  }
  LoadedFaces(const LoadedFaces&) = delete;
  LoadedFaces& operator=(const LoadedFaces&) = delete;

  bool complete() const {
    for (FT_Face face : faces_)
      if (!face) return false;
    return true;
  }
  FT_Face face(const char* name, const char** storedName) const {
    for (size_t i = 0; i < kStandardFaces.size(); ++i) {
      if (std::strcmp(kStandardFaces[i].name, name) != 0) continue;
      *storedName = kStandardFaces[i].name;
      return faces_[i];
    }
    return nullptr;
  }

 private:
  FT_Face load(size_t index) {
    QFile file(QString::fromLatin1(kFontFolder) + QString::fromLatin1(kStandardFaces[index].file));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    bytes_[index] = file.readAll();
    const QByteArray& bytes = bytes_[index];
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(bytes.constData()), FT_Long(bytes.size()),
                           0, &face) != 0)
      return nullptr;
    // The character maps libwmf tries, in its order.
    for (FT_Encoding encoding : {FT_ENCODING_ADOBE_STANDARD, FT_ENCODING_ADOBE_CUSTOM, FT_ENCODING_MS_SYMBOL,
                                 FT_ENCODING_UNICODE})
      if (FT_Select_Charmap(face, encoding) == 0) return face;
    FT_Done_Face(face);
    return nullptr;
  }

  FT_Library library_ = nullptr;
  std::array<QByteArray, kStandardFaces.size()> bytes_;
  std::array<FT_Face, kStandardFaces.size()> faces_{};
};

const LoadedFaces& loadedFaces() {
  static const LoadedFaces faces;
  return faces;
}

// libwmf's font mapper, called for each font a metafile makes: the font
// keeps the chosen face in its user data, as libwmf's own mapper leaves it.
void mapFont(wmfAPI* api, wmfFont* font) {
  if (!font) return;
  if (!font->user_data) {
    font->user_data = wmf_malloc(api, sizeof(wmfIPAFont));  // freed with the reader
    if (!font->user_data) return;
  }
  auto* chosen = static_cast<wmfIPAFont*>(font->user_data);
  const char* name = nullptr;
  chosen->ft_face = loadedFaces().face(standardFaceFor(*font), &name);
  chosen->ps_name = const_cast<char*>(name);
  if (!chosen->ft_face) api->err = wmf_E_BadFile;  // as libwmf, when no face loads
}

}  // namespace

bool loadWmfFonts() { return loadedFaces().complete(); }

void useWmfFonts(wmfAPI* api) {
  auto* data = static_cast<wmfFontData*>(wmf_malloc(api, sizeof(wmfFontData)));
  if (!data) return;  // the reader's error is set; it plays nothing
  data->map = mapFont;
  data->stringwidth = wmf_ipa_font_stringwidth;  // measures with the font's face alone
  data->user_data = nullptr;
  api->font_data = data;
}

}  // namespace tavlero::pictures
