#pragma once
// The shipped quote library, Quotes.kvx: the program's quotes, the first
// sixty of them owning a drawn thumbnail each and the next hundred and twenty
// sharing one, plus the quote sounds those thumbnails name. Like the other
// databases it carries a freshly salted password check, so it is compared by
// its rows and by the pictures its thumbnails decode to, not by its bytes.

#include "Sounds.h"

#include <QImage>
#include <QString>
#include <vector>

namespace tavlero::datagen {

constexpr int kShippedThumbnails = 60;

// Thumbnail n (1..60), drawn to suit its name in the thumbnail name table.
QImage quoteThumbnail(int n);

// Adds the quote sounds to the shipped files.
void appendQuoteFiles(std::vector<NamedFile>& files);

// Writes Quotes.kvx when its content differs; 0, or 1 when it could not be written.
int writeQuotesLibrary(const QString& directory);

// 0 when Quotes.kvx holds what it should; otherwise says so and returns 1.
int checkQuotesLibrary(const QString& directory);

}  // namespace tavlero::datagen
